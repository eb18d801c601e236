#include "core/formsbar.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/formlist.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "core/viewsettings.h"

namespace vx {

namespace {

// What the bar's fields take: a stereo angle of -10 .. 10 degrees, a perspective
// distance from 2 A on.
constexpr SettingRange kBarStereo{-10.0, 10.0, "Stereo rotation angle out of bounds: from -10 to 10 degrees"};
constexpr SettingRange kBarPersp{2.0, std::numeric_limits<double>::infinity(), "Perspective distance less than 2 A"};

// The stepping keys: one press multiplies or divides by kStep. The larger step holds
// the angle within -10 .. 10 degrees; the smaller one takes any angle, a result
// nearer to 0 than kNearestStereo (other than 0) becoming kNearestStereo on its side.
// The distance steps without bounds: the bar's field checks what it then shows.
constexpr double kStep = 1.2;
constexpr SettingRange kKeyStereoLarger{-10.0, 10.0};
constexpr SettingRange kKeyStereoSmaller = kAnyValue;
constexpr double kNearestStereo = 0.1;
constexpr SettingRange kKeyPersp = kAnyValue;

// The list as entries, line by line. Every line is built from this one walk, so a line
// and what it stands for cannot disagree, also when a crystal has no forms: its header
// then stands alone, right before the next crystal's.
std::vector<FormsBarEntry> entries()
{
  std::vector<FormsBarEntry> out;
  const int n = std::clamp(cb.nform, 0, cb.maxform);
  if (!cb.epion || cb.nxtl < 2) {
    for (int f = 1; f <= n; f++) out.push_back({1, f});
    return out;
  }
  int f = 1;
  for (int c = 1; c <= cb.nxtl; c++) {
    if (c > 1) out.push_back({c, 0});
    const int last = c == cb.nxtl ? n : std::min(cb.formlast(c), n);
    for (; f <= last; f++) out.push_back({c, f});
  }
  return out;
}

}  // namespace

std::string formsbarline(int f)
{
  if (cb.cartmode == 1)
    return unsignedzero("%4.1f", cb.formcart(f, 1)) + " " + unsignedzero("%4.1f", cb.formcart(f, 2)) + " " +
           unsignedzero("%4.1f", cb.formcart(f, 3)) + strformat(" %5.2f", cb.formdist(f));
  std::string hkl = strformat("%d,%d,%d", cb.formhkl(f, 1), cb.formhkl(f, 2), cb.formhkl(f, 3));
  return strformat("%-8s %5.2f", hkl.c_str(), cb.formdist(f));
}

const char* formsbarheading() { return cb.cartmode == 1 ? kCartesianHeading : "Indices - c.d."; }

std::vector<std::string> formsbarlines()
{
  std::vector<std::string> lines;
  for (const FormsBarEntry& e : entries())
    lines.push_back(e.form ? formsbarline(e.form) : strformat("Epi xtl no. %d", e.xtl));
  return lines;
}

FormsBarEntry formsbarentry(int line)
{
  if (line < 0) return {};
  std::vector<FormsBarEntry> all = entries();
  if (line >= static_cast<int>(all.size())) return {};
  return all[static_cast<std::size_t>(line)];
}

int formsbarselection(int sel)
{
  const int lines = static_cast<int>(entries().size());
  return std::clamp(sel, 0, std::max(lines - 1, 0));
}

std::string formsbardeletequestion(const FormsBarEntry& e)
{
  if (e.xtl <= 1) return strformat("Delete form number %d ?", e.form);
  return strformat("Delete form number %d for crystal number %d?", e.form - cb.formfirst(e.xtl) + 1, e.xtl);
}

bool formsbardelete(const FormsBarEntry& e)
{
  if (e.form < 1 || e.form > cb.nform) return false;
  if (ui::question(ui::Ask::YesNo, "", formsbardeletequestion(e)) != ui::Answer::Yes) return false;
  cb.ixtl = e.xtl;
  removeform(e.form);
  return true;
}

std::string barnumber(double value) { return strformat("%7.2f", value); }

std::string barstereoangle(double value)
{
  if (!setstereoangle(value, kBarStereo)) return kBarStereo.refusal;
  sb.stangbar = value;
  return {};
}

std::string barperspective(double value)
{
  if (!setperspdist(value, kBarPersp)) return kBarPersp.refusal;
  return {};
}

bool stereomode() { return sb.drawmode == kDraw2DStereo || sb.drawmode > kDrawGL; }

bool stereolarger()
{
  if (!stereomode()) return false;
  setstereoangle(std::clamp(sb.stangle * kStep, kKeyStereoLarger.lo, kKeyStereoLarger.hi), kKeyStereoLarger);
  return true;
}

bool stereosmaller()
{
  if (!stereomode()) return false;
  double a = sb.stangle / kStep;
  if (a > 0.0 && a < kNearestStereo) a = kNearestStereo;
  if (a < 0.0 && a > -kNearestStereo) a = -kNearestStereo;
  setstereoangle(a, kKeyStereoSmaller);
  return true;
}

bool perspcloser(bool rotating)
{
  if (rotating || !sb.persp) return false;
  setperspdist(sb.perspdist / kStep, kKeyPersp);
  return true;
}

bool perspfurther(bool rotating)
{
  if (rotating || !sb.persp) return false;
  setperspdist(sb.perspdist * kStep, kKeyPersp);
  return true;
}

}  // namespace vx
