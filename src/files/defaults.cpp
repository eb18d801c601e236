#include "files/defaults.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/crystal_block.h"
#include "core/emptytext.h"
#include "core/engine.h"
#include "core/individual.h"
#include "core/messages.h"
#include "core/pathtext.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "files/atomicfile.h"
#include "files/settingsio.h"

namespace vx {

using namespace fld;

namespace {

constexpr int kTextLines = 28;    // of the 30 lines, 29 and 30 are kept in the configuration only
constexpr int kCfgColours = 10;   // crystal colours of configuration line 26
constexpr int kFontChars = 64;    // label font name: 63 characters

// The space group of lines 18 and 19. The record is written with the crystal's, so
// that every copy keeps its layout; what is read there is dropped, since the space
// group belongs to a crystal and never follows from display settings.
struct SpaceGroup {
  int sgnum = cb.sgnum;
  int sgvol1 = cb.sgvol1;
  int sgentry = cb.sgentry;
  Str<64> sgnumstr = cb.sgnumstr;
  Str<64> sghm = cb.sghm;
  Str<64> sghall = cb.sghall;
};

// The record; count is line 21's crystal count: written as the number of colour lines
// that follow in the text file, read only to know how many follow.
struct Defaults {
  std::vector<SLine> lines;
  int count = 0;
  SpaceGroup sg;
};

void build(Defaults& d)
{
  StateBlock& s = sb;
  CrystalBlock& c = cb;
  SpaceGroup& g = d.sg;
  auto add = [&](int num, const char* fmt, Flds f, std::vector<Txt> t = {}, bool whole = false) {
    SLine l;
    l.num = num;
    l.fmt = fmt;
    l.f = std::move(f);
    l.t = std::move(t);
    l.whole = whole;
    d.lines.push_back(std::move(l));
  };
  Fld tx = text("");
  add(1, "%d %d", {val(s.scalemode), val(s.autocen)});
  add(2, "%f %f %f %f %f", {val(s.scalepr), val(s.scalepl), val(s.scalescr), val(c.linewscr), val(c.linewout)});
  add(3, "%d %d %d %d %d %d %d %d %d %d",
      {val(c.clinoinit), val(s.persp), val(c.backedges), val(c.showaxes), val(c.shadezones), val(s.patoff), zero(),
       val(c.axdashed), zero(), zero()});
  add(4, "%d %d %d %d %d %d %d %d %d %d",
      {val(c.zonesectors), val(c.secflag), val(c.secscale), val(c.zonegrowth), val(c.zonepause), val(c.nzones), val(c.sectype),
       val(c.interedges), val(c.markzones), val(c.markzint)});
  add(5, "%d %d %d %d %d %d %d %d %d %d %d %d ",
      {val(c.patfront), val(c.patback), val(c.pataxes), val(c.penfront), val(c.penback), val(c.penaxes), val(c.patnet),
       val(c.patlower), val(c.patupper), val(c.pennet), val(c.penupper), val(c.penlower)});
  add(6, "%d %d %d %d %d %d %d %d %d %d",
      {val(c.patsec1), val(c.patsec2), val(c.patsector), val(c.pensec1), val(c.pensec2), val(c.pensector), val(c.patsecback),
       val(c.pensecback), val(c.markzpat), val(c.markzpen)});
  add(7, "%08lX %08lX %08lX %08lX %08lX %08lX %08lX",
      {val(c.colfront), val(c.colback), val(c.colaxes), val(s.bgcolor), val(c.colnet), val(c.colupper), val(c.collower)});
  add(8, "%08lX %08lX %08lX %08lX %08lX %08lX",
      {val(c.colsec1), val(c.colsec2), val(c.colsector), val(c.markzcol), val(c.colsecback), val(c.xtlcolor(1))});
  add(9, "%f %f %f %f %f %f ",
      {val(s.perspdist), val(s.dashlength), val(s.dashratio), val(s.stangle), val(c.axislen), val(c.axscale)});
  add(10, "%f %f %f %f %f %f %f",
      {val(c.darkangle), val(c.darkshade), val(s.axdisp[0]), val(s.axdisp[1]), val(c.sechgt), val(c.zonetotal),
       val(c.zoneinterval)});
  add(11, "%f %f %f ", {val(c.lightdir[0]), val(c.lightdir[1]), val(c.lightdir[2])});
  add(12, " %5d %5d %5d %5d %5d %5d",
      {val(c.labels), val(c.labparen), val(c.labback), val(c.dispmode), val(c.labfontsize), val(c.labelpen)});
  add(13, " %8.5f %8.5f ", {val(c.laboffx), val(c.laboffy)});
  add(14, " %08lX %08lX", {val(c.collabfront), val(c.collabback)});
  add(15, "%-s", {tx}, {Txt{c.labfontname.s, kFontChars}}, true);
  add(16, "%X %X %X %X %3d %3d %3d ",
      {val(s.anabg), val(s.anacol[1]), val(s.anacol[0]), val(c.colstri), val(c.patstri), val(c.penstri), val(s.anawhite)});
  add(17, "%5d %10f %10f", {val(c.strirand), val(c.strilen), val(c.strigap)});
  add(18, "%d %d %d %d %f %d",
      {val(g.sgnum), val(g.sgvol1), val(g.sgentry), val(c.dhfunc), val(c.dhk), val(c.dhnforms)});
  add(19, "%s %s %s %d %d %d", {tx, tx, tx, val(c.dhmax[0]), val(c.dhmax[1]), val(c.dhmax[2])},
      {TX(g.sgnumstr, true, true), TX(g.sghm, true, true), TX(g.sghall, true, true)});
  add(20, "%d %d %d %d %f %d",
      {val(c.glfaces), val(c.gledges), val(c.glcyl), val(c.glfacecol), val(c.glradius), val(c.showsym)});
  add(21, "%d %d %d", {val(c.symaxcyl), val(c.xtlcolors), val(d.count)});
  add(22, "%f %f %f %f %f", {val(c.matedge[0]), val(c.matedge[1]), val(c.matedge[2]), val(c.matedge[3]), val(c.matedge[4])});
  add(23, "%f %f %f %f %f", {val(c.matface[0]), val(c.matface[1]), val(c.matface[2]), val(c.matface[3]), val(c.matface[4])});
  add(24, "%f %f %f %f %f %f %f %f",
      {val(c.glopacity), val(c.mirropacity), val(c.symaxrad), val(c.symaxscale), val(c.mirscale), val(c.xtlscale3d),
       val(c.mirthick), val(c.axlabscale)});
  add(25, "%X %X %X ", {val(c.colmirror), val(c.colsymax), val(c.colimag)});
  Flds cols;
  for (int n = 1; n <= kCfgColours; n++) cols.push_back(val(c.xtlcolor(n)));
  add(26, "%X %X %X %X %X %X %X %X %X %X", cols);
  add(27, "%3d %3d %3d %3d %3d %3d ",
      {val(c.axpersp), val(c.axinscale), val(c.axlabels), val(c.mirsymb), val(c.patimag), val(c.penimag)});
  add(28, " %8.5f %8.5f ", {val(c.symsize), val(c.axdispz)});
  add(29, " %d %g", {val(c.twinscaleon), val(c.twinscalex)});
  add(30, "%13.5e %d %d %d %d", {val(c.p3dscale), val(c.p3dtype), val(c.p3dapply), val(c.p3dsepstl), val(c.p3dsepobj)});
}

// Crystal colours written: one per crystal, at most the table's 20.
int colourcount() { return lastxtl(); }

// What a line read with n values sets beyond its fields.
void afterline(const SLine& l, int n)
{
  if (l.num == 15 && n > 0 && cb.labfontname == "*") cb.labfontname = "Courier";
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
  // On disk at once: the section holds what the user has just been told is saved, and
  // a program that ends abnormally must not lose it.
  if (ok) ok = cfgflush();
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
  cfgtally("DEFAULTS", missing, short_);
  return true;
}

}  // namespace vx
