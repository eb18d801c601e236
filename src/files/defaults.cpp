#include "files/defaults.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/crystal_block.h"
#include "core/emptytext.h"
#include "core/engine.h"
#include "core/messages.h"
#include "core/state_block.h"
#include "core/textutil.h"
#include "core/ui.h"
#include "files/atomicfile.h"
#include "files/settingsio.h"

namespace vx {

namespace {

constexpr int kLines = 30;        // lines of the record
constexpr int kTextLines = 28;    // lines 29 and 30 are kept in the configuration only
constexpr int kCfgColours = 10;   // crystal colours of configuration line 26
constexpr int kFontChars = 64;    // label font name: 63 characters
constexpr int kTallyLimit = 10;   // configuration errors worth a warning in the log

// The record; count is line 21's crystal count: written as the number of colour lines
// that follow in the text file, read only to know how many follow.
struct Defaults {
  std::vector<SLine> lines;
  int count = 0;
};

void build(Defaults& d)
{
  StateBlock& s = sb;
  CrystalBlock& c = cb;
  auto add = [&](int num, const char* fmt, Flds f, std::vector<Txt> t = {}, bool whole = false) {
    SLine l;
    l.num = num;
    l.fmt = fmt;
    l.f = std::move(f);
    l.t = std::move(t);
    l.whole = whole;
    d.lines.push_back(std::move(l));
  };
  Fld tx = T("");
  add(1, "%d %d", {F(s.scalemode), F(s.autocen)});
  add(2, "%f %f %f %f %f", {F(s.scalepr), F(s.scalepl), F(s.scalescr), F(c.linewscr), F(c.linewout)});
  add(3, "%d %d %d %d %d %d %d %d %d %d",
      {F(c.clinoinit), F(s.persp), F(c.backedges), F(c.showaxes), F(c.shadezones), F(s.patoff), Z(),
       F(c.axdashed), Z(), Z()});
  add(4, "%d %d %d %d %d %d %d %d %d %d",
      {F(c.zonesectors), F(c.secflag), F(c.secscale), F(c.zonegrowth), F(c.zonepause), F(c.nzones), F(c.sectype),
       F(c.interedges), F(c.markzones), F(c.markzint)});
  add(5, "%d %d %d %d %d %d %d %d %d %d %d %d ",
      {F(c.patfront), F(c.patback), F(c.pataxes), F(c.penfront), F(c.penback), F(c.penaxes), F(c.patnet),
       F(c.patlower), F(c.patupper), F(c.pennet), F(c.penupper), F(c.penlower)});
  add(6, "%d %d %d %d %d %d %d %d %d %d",
      {F(c.patsec1), F(c.patsec2), F(c.patsector), F(c.pensec1), F(c.pensec2), F(c.pensector), F(c.patsecback),
       F(c.pensecback), F(c.markzpat), F(c.markzpen)});
  add(7, "%08lX %08lX %08lX %08lX %08lX %08lX %08lX",
      {F(c.colfront), F(c.colback), F(c.colaxes), F(s.bgcolor), F(c.colnet), F(c.colupper), F(c.collower)});
  add(8, "%08lX %08lX %08lX %08lX %08lX %08lX",
      {F(c.colsec1), F(c.colsec2), F(c.colsector), F(c.markzcol), F(c.colsecback), F(c.xtlcolor(1))});
  add(9, "%f %f %f %f %f %f ",
      {F(s.perspdist), F(s.dashlength), F(s.dashratio), F(s.stangle), F(c.axislen), F(c.axscale)});
  add(10, "%f %f %f %f %f %f %f",
      {F(c.darkangle), F(c.darkshade), F(s.axdisp[0]), F(s.axdisp[1]), F(c.sechgt), F(c.zonetotal),
       F(c.zoneinterval)});
  add(11, "%f %f %f ", {F(c.lightdir[0]), F(c.lightdir[1]), F(c.lightdir[2])});
  add(12, " %5d %5d %5d %5d %5d %5d",
      {F(c.labels), F(c.labparen), F(c.labback), F(c.dispmode), F(c.labfontsize), F(c.labelpen)});
  add(13, " %8.5f %8.5f ", {F(c.laboffx), F(c.laboffy)});
  add(14, " %08lX %08lX", {F(c.collabfront), F(c.collabback)});
  add(15, "%-s", {tx}, {Txt{c.labfontname.s, kFontChars}}, true);
  add(16, "%X %X %X %X %3d %3d %3d ",
      {F(s.anabg), F(s.anacol[1]), F(s.anacol[0]), F(c.colstri), F(c.patstri), F(c.penstri), F(s.anawhite)});
  add(17, "%5d %10f %10f", {F(c.strirand), F(c.strilen), F(c.strigap)});
  add(18, "%d %d %d %d %f %d", {F(c.sgnum), F(c.sgvol1), F(c.sgentry), F(c.dhfunc), F(c.dhk), F(c.dhnforms)});
  add(19, "%s %s %s %d %d %d", {tx, tx, tx, F(c.dhmax[0]), F(c.dhmax[1]), F(c.dhmax[2])},
      {TX(c.sgnumstr, true, true), TX(c.sghm, true, true), TX(c.sghall, true, true)});
  add(20, "%d %d %d %d %f %d",
      {F(c.glfaces), F(c.gledges), F(c.glcyl), F(c.glfacecol), F(c.glradius), F(c.showsym)});
  add(21, "%d %d %d", {F(c.symaxcyl), F(c.xtlcolors), F(d.count)});
  add(22, "%f %f %f %f %f", {F(c.matedge[0]), F(c.matedge[1]), F(c.matedge[2]), F(c.matedge[3]), F(c.matedge[4])});
  add(23, "%f %f %f %f %f", {F(c.matface[0]), F(c.matface[1]), F(c.matface[2]), F(c.matface[3]), F(c.matface[4])});
  add(24, "%f %f %f %f %f %f %f %f",
      {F(c.glopacity), F(c.mirropacity), F(c.symaxrad), F(c.symaxscale), F(c.mirscale), F(c.xtlscale3d),
       F(c.mirthick), F(c.axlabscale)});
  add(25, "%X %X %X ", {F(c.colmirror), F(c.colsymax), F(c.colimag)});
  Flds cols;
  for (int n = 1; n <= kCfgColours; n++) cols.push_back(F(c.xtlcolor(n)));
  add(26, "%X %X %X %X %X %X %X %X %X %X", cols);
  add(27, "%3d %3d %3d %3d %3d %3d ",
      {F(c.axpersp), F(c.axinscale), F(c.axlabels), F(c.mirsymb), F(c.patimag), F(c.penimag)});
  add(28, " %8.5f %8.5f ", {F(c.symsize), F(c.axdispz)});
  add(29, " %d %g", {F(c.twinscaleon), F(c.twinscalex)});
  add(30, "%13.5e %d %d %d %d", {F(c.p3dscale), F(c.p3dtype), F(c.p3dapply), F(c.p3dsepstl), F(c.p3dsepobj)});
}

// Crystal colours written: one per crystal, at most the table's 20.
int colourcount() { return cb.nxtl < 0 ? 0 : cb.nxtl > kMaxXtl ? kMaxXtl : cb.nxtl; }

// What a line read with n values sets beyond its fields.
void afterline(const SLine& l, int n)
{
  if (l.num == 15 && n > 0 && cb.labfontname == "*") cb.labfontname = "Courier";
  if (l.num == 18) cb.sgvol1 = 0;
}

std::string key(int num)
{
  char buf[32];
  std::snprintf(buf, sizeof buf, "defaults/line%02d", num);
  return buf;
}

}  // namespace

void writedefaults()
{
  char path[512];
  if (!startpath(path, sizeof path, "DEFAULTS")) {
    msgbox("Error writing DEFAULTS file");
    return;
  }
  Defaults d;
  d.count = colourcount();
  build(d);
  AtomicFile out(path);
  for (const SLine& l : d.lines) {
    if (l.num > kTextLines) break;
    if (l.num == 26) {
      for (int n = 1; n <= d.count; n++) out.printf("%X\n", static_cast<unsigned>(cb.xtlcolor(n)));
      continue;
    }
    if (l.num == 15) {
      char buf[kFontChars + 2];
      starblank(buf, sizeof buf, cb.labfontname.c_str());
      out.put(buf);
      out.put("\n");
      continue;
    }
    out.put(fmtline(l).c_str());
    if (l.num != 11) out.put("\n");  // the light vector shares its line with line 12
  }
  if (!out.ok() || !out.commit()) msgbox("Error writing DEFAULTS file");
}

void readdefaults()
{
  char path[512];
  std::FILE* fp = startpath(path, sizeof path, "DEFAULTS") ? std::fopen(path, "r") : nullptr;
  bool ok = fp != nullptr;
  if (ok) {
    Defaults d;
    build(d);
    Src src(fp);
    for (const SLine& l : d.lines) {
      if (l.num > kTextLines) break;
      if (l.num == 26) {
        // A damaged count must not reach past the colour table: the surplus is read
        // and dropped, so the lines after it still line up.
        int count = d.count;
        if (count > kMaxXtl) limitwarn(kMaxXtl, "crystal colours");
        for (int n = 1; n <= count && ok; n++) {
          int v = 0;
          ok = src.getint(v, true);
          if (ok && n <= kMaxXtl) cb.xtlcolor(n) = v;
        }
        if (!ok) break;
        continue;
      }
      int n = readvals(src, l);
      if (l.num == 15 && n == 0) msgbox("Error on reading V5.5 font string");
      afterline(l, n);
      bool any = l.num <= 10 || (l.num >= 12 && l.num <= 15);
      if (any ? n == 0 : n < nvals(l)) {
        ok = false;
        break;
      }
    }
  }
  if (fp) std::fclose(fp);
  if (!ok) {
    msgbox("Error reading DEFAULTS file");
    writedefaults();
  }
}

bool cfgwritedef()
{
  Defaults d;
  d.count = cb.nxtl;
  build(d);
  bool ok = cfgput("defaults/beginningdefaults", "present");
  for (const SLine& l : d.lines) {
    if (!ok) break;
    ok = cfgput(key(l.num).c_str(), l.num == 15 ? std::string(cb.labfontname.c_str()) : fmtline(l));
  }
  if (!ok) msgbox("Error writing DEFAULTS section of Config file");
  return ok;
}

bool cfgreaddef()
{
  std::string v;
  if (!cfgget("defaults/beginningdefaults", v)) return false;
  Defaults d;
  build(d);
  int missing = 0;
  int short_ = 0;
  for (const SLine& l : d.lines) {
    if (!cfgget(key(l.num).c_str(), v)) {
      missing++;
      continue;
    }
    if (l.num == 15) {
      while (!v.empty() && (v.back() == '\n' || v.back() == '\r')) v.pop_back();
      settext(cb.labfontname.s, kFontChars, v == "*" ? "Courier" : v.c_str());
      continue;
    }
    Src src(v);
    int n = readvals(src, l);
    afterline(l, n);
    bool any = l.num <= 14 || l.num == 26;
    if (any ? n == 0 : n < nvals(l)) short_++;
    if (l.num == 29 && n == 2) settwinscales();
  }
  char msg[120];
  if (missing > kTallyLimit) {
    std::snprintf(msg, sizeof msg, "%d errors in reading DEFAULTS part of Config file - may be invalid", missing);
    ui::log(msg);
  }
  if (short_ > kTallyLimit) {
    std::snprintf(msg, sizeof msg, "%d errors in converting lines in DEFAULTS part of Config file - may be invalid",
                  short_);
    ui::log(msg);
  }
  return true;
}

}  // namespace vx
