#include "files/deroda.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/crystal_block.h"
#include "core/lengthunit.h"
#include "core/messages.h"
#include "core/palette.h"
#include "core/pathtext.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "core/viewsettings.h"
#include "files/atomicfile.h"
#include "files/patdefault.h"
#include "files/settingsio.h"

namespace vx {

using namespace fld;

namespace {

constexpr int kPatRows = 64;
constexpr int kPalRows = 32;
constexpr int kKeysPerRow = 10;   // SHELX keywords per line of the record
constexpr int kKeyWidth = 4;      // SHELX keywords are four characters wide
constexpr int kExtFirst = 19;     // impext entries of line 33: 0..18
constexpr int kExtLast = 22;      // and of line 49: 19..21
constexpr int kTitleChars = 64;   // label font, title slot 0, text font: 63 characters
constexpr int kLastLine = 51;     // the number of the record's last line

// The record as lines over the fields of the two blocks, for one direction. Values
// that are not kept as they are written (pattern bytes, window flags, extensions read
// all or nothing, the text-font parameters) go through the staging fields here.
struct Deroda {
  std::vector<SLine> lines;
  int pat[kPatRows][8];
  Str<5> ext[kExtLast];
  int par[4];
  double grid[2];  // the grid's half extent as line 31 gives it again
  int nkey = 0;    // the keywords written (storedkeys)
};

// Formats of the configuration copy where they differ from the text file's.
const char* cfgformat(int num)
{
  switch (num) {
  case 1: return "%d %d %d %d %d %d %d %d %d %d";
  case 23: return "%d %d %d %d";
  case 26: return "%d %d %d %d %d";
  case 27: return "%d %d %d %d %d %d %d %d";
  case 30: return "%s";
  case 31: return "%8.5f %8.5f ";
  case 32: return "%5d %5d %5d %5d %5d %5d %5d %5d";
  case 33: return "%s %s %s %s %s %s %s %s %s %s %s %s %s %s %s %s %s %s %s";
  case 34: return "%d";
  case 44: return " %d %d";
  case 46: return "%d %d %d %d %d %d";
  default: return nullptr;
  }
}

void build(Deroda& d, bool cfg, bool writing)
{
  StateBlock& s = sb;
  auto add = [&](int num, const char* fmt, Flds f, std::vector<Txt> t = {}, bool whole = false) {
    SLine l;
    l.num = num;
    l.fmt = fmt;
    if (cfg) {
      if (const char* c = cfgformat(num)) {
        l.fmt = c;
      } else {
        // The same text without its line end: kept in the table's storage below.
        static std::vector<std::string> trimmed(kLastLine + 1);
        std::string& x = trimmed[static_cast<std::size_t>(num)];
        x = fmt;
        if (!x.empty() && x.back() == '\n') x.pop_back();
        l.fmt = x.c_str();
      }
    }
    l.f = std::move(f);
    l.t = std::move(t);
    l.whole = whole;
    d.lines.push_back(std::move(l));
  };
  auto win = [&](int* w) {
    return Flds{val(w[0]), val(w[1]), val(w[2]), val(w[3]), writing ? fixed(w[4] != 0 ? 1 : 0) : val(w[4])};
  };
  Fld tx = text("");

  add(1, "%d %d %d %d %d %d %d %d %d %d \n",
      {val(s.pslandscape), val(s.psdest), val(s.psmono), val(s.pictmono), val(s.prland), val(s.spare01), val(s.units),
       val(s.rastfmt), val(s.rastbits), val(s.maxmem)});
  add(2, "%f %f %f %f %f %f %f \n",
      {val(s.devresx), val(s.devresy), val(s.pspaper[0]), val(s.pspaper[1]), val(s.pspaper[2]), val(s.pspaper[3]), val(s.psres)});
  add(3, "%f %f %f %f %f %f %f %f \n",
      {val(s.pictres), val(s.rastres), val(s.rastsize[0]), val(s.rastsize[1]), val(s.prframe[0]), val(s.prframe[1]),
       val(s.prframe[2]), val(s.prframe[3])});
  add(4, "%f %f %f %f %f %f %f %f\n",
      {val(s.pictsize[0]), val(s.pictsize[1]), val(s.psframe[0]), val(s.psframe[1]), val(s.psframe[2]), val(s.psframe[3]),
       val(s.gridcen[0]), val(s.gridcen[1])});
  Flds tr1, tr2;
  for (int k = 1; k <= 8; k++) tr1.push_back(val(s.pstransfer(k)));
  for (int k = 9; k <= 11; k++) tr2.push_back(val(s.pstransfer(k)));
  add(5, "%f %f %f %f %f %f %f %f \n", tr1);
  add(6, "%f %f %f \n", tr2);
  add(7, "%d %d %d %d %d %d %d %d \n",
      {val(s.pltype), val(s.plpen), val(s.plpenmode), val(s.plspeed), val(s.pldest), val(s.plorient), val(s.spare07), val(s.plkind)});
  add(8, "%f %f %f %f %f %f %f %f \n",
      {val(s.plmax[0]), val(s.plmax[1]), val(s.plunits), val(s.plfinish[0]), val(s.plfinish[1]), val(s.plframe[0]),
       val(s.plframe[1]), val(s.plborder)});
  add(9, "%f %f \n", {val(s.plframe[2]), val(s.plframe[3])});
  add(10, "%-s\n", {tx}, {TX(s.plname, true)}, true);
  add(11, "%-s %-s %-s %-s %-s %-s %-s %-s\n", {tx, tx, tx, tx, tx, tx, tx, tx},
      {TX(s.hpup, true), TX(s.hpdown, true), TX(s.hpterm, true), TX(s.hpraise, true), TX(s.hpspeed, true),
       TX(s.hppen, true), TX(s.hpstart, true), TX(s.hpend, true)});
  add(12, "%f %f %f %f %f %f \n",
      {val(s.circdeg), val(cb.rotinc), val(s.scrres), val(s.gridint), val(cb.dispinc), val(cb.rescinc)});
  add(13, "%f %f %f \n", {val(cb.netrad[0]), val(cb.netrad[1]), val(cb.netrad[2])});
  add(14, "%d %d %d %d %d %d %d %d %d %d %d %d\n",
      {val(cb.dispmode), val(cb.cartmode), val(cb.edgesinfaces), val(s.mono), val(s.picttype), val(cb.startmono), val(s.metric),
       val(s.pspreview), val(s.sounds), val(s.gridpat), val(cb.gridpen), val(s.spare14)});
  add(15, "%08lX %08lX %08lX\n", {zero(), zero(), val(s.colgrid)});
  add(16, "%d %d %d %d\n", {val(s.proutype), val(s.psoutype), val(s.ploutype), val(s.pictdest)});
  add(17, "%d %d %d %d %d %d %d %d %d %d \n",
      {val(s.spare17[0]), val(s.spare17[1]), val(s.autoreplot), zero(), zero(), val(s.labfontsize2), val(s.pscustom),
       val(s.hidelines), val(s.listangles), val(cb.listdetail)});
  add(18, "%f %f \n", {zeroreal(), zeroreal()});
  add(19, "%-s\n", {tx}, {TX(cb.labfontname, true)}, true);
  add(20, "%-s\n", {tx}, {TX(cb.xtltitle(0), true)}, true);
  add(21, "%s %s\n", {tx, tx}, {TX(s.plport, true), TX(s.psport, true)});
  Flds sp22;
  for (int& v : s.spare22) sp22.push_back(val(v));
  add(22, "%d %d %d %d %d %d %d %d\n", sp22);
  add(23, " %d %d %d %d \n", {val(s.spare23[0]), val(s.spare23[1]), val(s.spare23[2]), val(s.barleft)});
  for (int k = 1; k <= kPatRows; k++) {
    Flds row;
    for (int b = 0; b < 8; b++) row.push_back(val(d.pat[k - 1][b]));
    add(24, cfg ? "%4u%4u%4u%4u%4u%4u%4u%4u" : "%4u%4u%4u%4u%4u%4u%4u%4u\n", row);
    d.lines.back().row = k;
  }
  for (int k = 1; k <= kPalRows; k++) {
    auto& c = cb.palette[(k - 1) / 16][(k - 1) % 16];
    add(25, cfg ? "%4d%4d%4d" : "%4d%4d%4d\n", {val(c[0]), val(c[1]), val(c[2])});
    d.lines.back().row = k;
  }
  add(26, " %d %d %d %d %d\n", {val(s.pictbackgr), val(s.psbackgr), val(s.prdirectps), val(s.prbitmap), val(s.pictdepth)});
  add(27, " %d %d %d %d %d %d %d %d\n",
      {val(s.dblbuf), val(s.prcolor), val(s.prbackgr), val(cb.contdelay), val(cb.contaxis), val(s.listextra), val(s.anawhite),
       val(cb.showcpedges)});
  add(28, "%f %f\n", {val(s.continc), val(s.stangbar)});
  add(29, "%08lX %08lX\n", {val(s.anacol[1]), val(s.anacol[0])});
  add(30, " %s\n", {tx}, {Txt{s.workdir.s, static_cast<int>(sizeof s.workdir.s), false, false, true}}, true);
  add(31, " %8.5f %8.5f \n", {val(writing ? s.gridcen[0] : d.grid[0]), val(writing ? s.gridcen[1] : d.grid[1])});
  add(32, " %5d %5d %5d %5d %5d %5d %5d %5d\n",
      {val(s.autoreplot), val(s.barright), val(cb.shadeon), val(s.cursorkind), val(s.spare32), val(s.impsym),
       val(s.impdefaults), val(s.cursormode)});
  Flds e33;
  std::vector<Txt> t33;
  for (int k = 0; k < kExtFirst; k++) {
    e33.push_back(tx);
    t33.push_back(TX(writing ? s.impext[k] : d.ext[k], true));
  }
  add(33, " %s %s %s %s %s %s %s %s %s %s %s %s %s %s %s %s %s %s %s\n", e33, t33);
  add(34, " %d\n", {writing ? val(d.nkey) : val(s.nkeyword)});
  add(35, "", {});  // the keyword rows: see keyrows
  add(36, " %d %d %d %d %d\n", win(s.initwin));
  add(37, " %d %d %d %d %d\n", win(s.grxwin));
  add(38, " %d %d %d %d %d\n", win(s.outwin));
  add(39, " %d %d %d %d %d\n", win(s.secwin));
  add(40, "%s\n", {tx}, {Txt{s.lastdir.s, static_cast<int>(sizeof s.lastdir.s), false, false, true}}, true);
  add(42, " %d %f %f %f %f\n", {val(s.paperid), val(s.margins[0]), val(s.margins[1]), val(s.margins[2]), val(s.margins[3])});
  add(43, " %d %d %d %d %d\n", win(s.txtwin));
  if (cfg)
    add(44, "", {val(s.impchoice), val(s.lstfsize)});
  else
    add(44, " %d\n", {val(s.impchoice)});
  add(45, " %f %f %f %f %d %d %d %d \n",
      {val(s.movsize[0]), val(s.movsize[1]), val(s.movstep), val(s.movtotal), val(s.movaxis), val(s.movfps), val(s.movdpu),
       val(s.movpix)});
  if (cfg)
    add(46, "", {val(s.nosave), val(s.autocalc), val(s.drawmode), val(cb.modelmode), val(s.rotquery), val(s.hwgl)});
  else
    add(46, "%d %d\n", {val(s.nosave), val(s.autocalc)});
  Fld pars[4] = {val(d.par[0]), val(d.par[1]), val(d.par[2]), val(d.par[3])};
  add(47, " %d %d %d %d %d\n", {val(s.txtfont.size), pars[0], pars[1], pars[2], pars[3]});
  add(48, "%-s\n", {tx}, {Txt{s.txtfont.face.s, kTitleChars}}, true);
  add(49, " %s %s %s\n", {tx, tx, tx},
      {TX(writing ? s.impext[19] : d.ext[19], true), TX(writing ? s.impext[20] : d.ext[20], true),
       TX(writing ? s.impext[21] : d.ext[21], true)});
  // Last, so that a record written before it ends where it did and reads as it did:
  // the factor keeps its start-up value there.
  add(50, " %f\n", {val(cb.cursorfac)});
  // The stereo angle of Preferences, after it for the same reason.
  add(51, " %f\n", {val(s.stangpref)});
  // The label font and title slot 0 hold 63 characters in the record.
  for (SLine& l : d.lines)
    if (l.num == 19 || l.num == 20) l.t[0].size = kTitleChars;
}

std::vector<std::string> storedkeys();

void stage(Deroda& d)
{
  d.nkey = static_cast<int>(storedkeys().size());
  for (int k = 0; k < kPatRows; k++)
    for (int b = 0; b < 8; b++) d.pat[k][b] = sb.patstore[static_cast<std::size_t>(k)][static_cast<std::size_t>(b)];
  for (int k = 0; k < kExtLast; k++) d.ext[k] = sb.impext[static_cast<std::size_t>(k)].c_str();
  for (int k = 0; k < 4; k++) d.par[k] = sb.txtfont.par[k];
  for (int k = 0; k < 2; k++) d.grid[k] = sb.gridcen[k];
}

// The nkeyword read from a record, bounded by the keyword table.
void boundkeywords()
{
  if (sb.nkeyword > kMaxKeyword) {
    limitwarn(kMaxKeyword, "SHELX keywords");
    sb.nkeyword = kMaxKeyword;
  }
  if (sb.nkeyword < 0) sb.nkeyword = 0;
}

// The import extensions of types first..last-1 as read; an empty one ("*" in the
// text) keeps the extension the import table gave at start-up.
void keepextensions(const Deroda& d, int first, int last)
{
  for (int k = first; k < last; k++)
    if (d.ext[k].c_str()[0]) sb.impext[static_cast<std::size_t>(k)] = d.ext[k].c_str();
}

// A value as a line written with decimals places gives it.
std::string decimals(double v, int places)
{
  char buf[400];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, places);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

// The grid's half extent is held twice, with six decimals in line 04 and with five in
// line 31. Line 04 gives it as written (six decimals), and line 31 changes it only
// where it says otherwise at its own five decimals: a record that lacks line 31, or
// holds more decimals, then reads back after it is written as it was read.
void gridextent(const Deroda& d, int num, int n)
{
  for (int k = 0; k < 2; k++) {
    double& v = sb.gridcen[k];
    if (num == 4 && n > 6 + k) {
      const std::string six = decimals(v, 6);
      std::from_chars(six.data(), six.data() + six.size(), v);
    }
    if (num == 31 && n > k && decimals(d.grid[k], 5) != decimals(v, 5)) v = d.grid[k];
  }
}

// What a line read with n values sets beyond its fields.
void afterline(Deroda& d, const SLine& l, int n)
{
  switch (l.num) {
  case 2:
    if (n > 0) settingsfallbacks();
    break;
  case 4:
  case 31: gridextent(d, l.num, n); break;
  case 14:
    if (n > 0) {
      sb.mono = cb.startmono;
      setlengthunit(sb.metric);
    }
    break;
  case 24:
    for (int b = 0; b < 8; b++)
      sb.patstore[static_cast<std::size_t>(l.row - 1)][static_cast<std::size_t>(b)] =
          static_cast<unsigned char>(d.pat[l.row - 1][b] & 255);
    break;
  case 25:
    for (int c = 0; c < 3; c++) {
      int& v = cb.palette[(l.row - 1) / 16][(l.row - 1) % 16][c];
      v = v < 0 ? 0 : v > 255 ? 255 : v;
    }
    break;
  case 30:
    if (n > 0) sb.lastdir = sb.workdir.c_str();
    break;
  case 33:
    if (n == kExtFirst) keepextensions(d, 0, kExtFirst);
    break;
  case 34:
    boundkeywords();
    break;
  case 36: sb.initwin[4] = sb.initwin[4] != 0; break;
  case 37: sb.grxwin[4] = sb.grxwin[4] != 0; break;
  case 38: sb.outwin[4] = sb.outwin[4] != 0; break;
  case 39: sb.secwin[4] = sb.secwin[4] != 0; break;
  case 43: sb.txtwin[4] = sb.txtwin[4] != 0; break;
  case 47:
    if (n == 5)
      for (int k = 0; k < 4; k++) sb.txtfont.par[k] = d.par[k];
    break;
  case 48:
    if (n > 0 && sb.txtfont.face == "*") sb.txtfont.face = "courier";
    break;
  case 49:
    if (n == kExtLast - kExtFirst) keepextensions(d, kExtFirst, kExtLast);
    break;
  default: break;
  }
}

// The stored keyword, without the blanks that pad it to four characters.
std::string keyword(int k)
{
  std::string w = sb.keywords(k).c_str();
  while (!w.empty() && w.back() == ' ') w.pop_back();
  return w;
}

// A word that reads as a number, which the record cannot hold as a keyword.
bool numberword(const char* w)
{
  const char* p = w + (w[0] == '+' || w[0] == '-');
  return std::isdigit(static_cast<unsigned char>(p[0])) ||
         (p[0] == '.' && std::isdigit(static_cast<unsigned char>(p[1])));
}

// A byte that cannot stand in a keyword of the record: a blank, which parts the words,
// or a control character (a NUL left by a damaged file).
bool nokeybyte(char c)
{
  const auto b = static_cast<unsigned char>(c);
  return b <= ' ' || b == 0x7F;
}

// A word the keyword rows cannot hold as one keyword that reads back as itself: empty,
// beginning with a control character, holding a blank, or reading as a number.
bool unstorable(const std::string& w)
{
  return w.empty() || numberword(w.c_str()) || std::any_of(w.begin(), w.end(), nokeybyte);
}

// The keywords the record holds, in order, without the blanks that pad them: those
// that read back as themselves (unstorable), at most the table's capacity.
std::vector<std::string> storedkeys()
{
  std::vector<std::string> keys;
  const int n = sb.nkeyword < 0 ? 0 : sb.nkeyword > kMaxKeyword ? kMaxKeyword : sb.nkeyword;
  for (int k = 1; k <= n; k++)
    if (std::string w = keyword(k); !unstorable(w)) keys.push_back(w);
  return keys;
}

// Keyword rows as written: row r holds keywords 10 (r - 1) + 1 to 10 r, each " %s".
std::vector<std::string> keyrows()
{
  std::vector<std::string> rows;
  const std::vector<std::string> keys = storedkeys();
  std::string row;
  for (std::size_t k = 1; k <= keys.size(); k++) {
    row += " " + keys[k - 1];
    if (k % kKeysPerRow == 0 || k == keys.size()) {
      rows.push_back(row);
      row.clear();
    }
  }
  return rows;
}

// The words of a line, parted by blanks (a NUL byte is no blank: it stays in its word).
std::vector<std::string> linewords(const std::string& line)
{
  std::vector<std::string> w;
  std::size_t at = 0;
  auto blank = [](char c) { return c != '\0' && std::isspace(static_cast<unsigned char>(c)); };
  while (at < line.size()) {
    while (at < line.size() && blank(line[at])) at++;
    const std::size_t begin = at;
    while (at < line.size() && !blank(line[at])) at++;
    if (at > begin) w.push_back(line.substr(begin, at - begin));
  }
  return w;
}

// A line that can be the start-up window's, the first after the keyword rows: five
// whole numbers.
bool windowline(const std::string& line)
{
  const std::vector<std::string> w = linewords(line);
  return w.size() == 5 && std::all_of(w.begin(), w.end(), [](const std::string& x) {
           const char* end = x.data() + x.size();
           const char* first = x.data() + (x.size() > 1 && x[0] == '+' ? 1 : 0);
           int v = 0;
           auto [last, ec] = std::from_chars(first, end, v);
           return ec == std::errc() && last == end;
         });
}

// Lines looked at after the count for the window line: more than the rows of the
// largest count, the rows a hand may have added and the four window lines.
constexpr int kLookAhead = 64;
constexpr int kWindowLines = 4;  // the start-up, graphics, results and section windows

// How many of the lines after the count are keyword rows: those before the start-up
// window's line. A line of five whole numbers among the rows the count calls for is a
// row of keywords that read as numbers when the four window lines still follow it.
// Without a window line in sight, the rows are those the count calls for.
int keywordrows(const std::vector<std::string>& ahead, int countrows)
{
  const int n = static_cast<int>(ahead.size());
  for (int i = 0; i < n; i++) {
    if (!windowline(ahead[static_cast<std::size_t>(i)])) continue;
    int run = 1;
    while (i + run < n && windowline(ahead[static_cast<std::size_t>(i + run)])) run++;
    if (i < countrows && run > kWindowLines) continue;
    return i;
  }
  return std::min(countrows, n);
}

// The keyword rows of the text file, after the count (line 34) they follow, ten
// keywords to a row. The rows end at the start-up window's line, whatever they hold
// and whatever the count says (a row added past the count, a count that ends inside a
// row, a count above the keywords the rows hold), so that the lines after them are
// read as the file holds them. The keywords are the first words of the rows, as many as
// the count; one the record could not write back (unstorable: a number, a control
// byte) is passed over, and the count becomes that of the keywords kept. Each is held
// four characters wide, as the import compares them. False at the end of the file.
bool readkeywords(Src& src)
{
  const int claimed = sb.nkeyword;
  const int countrows = claimed > 0 ? (claimed - 1) / kKeysPerRow + 1 : 0;
  const int rows = keywordrows(src.peeklines(kLookAhead), countrows);
  int kept = 0;
  int words = 0;
  for (int r = 0; r < rows; r++) {
    std::string line;
    if (!src.getwhole(line)) {
      sb.nkeyword = kept;
      return false;
    }
    for (const std::string& w : linewords(line)) {
      if (words++ >= claimed) break;
      Str<5> key;
      key = w.c_str();  // four bytes at most, as the table holds it
      if (unstorable(key.c_str())) continue;
      Str<5>& slot = sb.keywords(++kept);
      slot = key.c_str();
      while (static_cast<int>(std::strlen(slot.s)) < kKeyWidth) std::strcat(slot.s, " ");
    }
  }
  sb.nkeyword = kept;
  return true;
}

void loaddefaults()
{
  for (int k = 0; k < kPatRows; k++)
    for (int b = 0; b < 8; b++)
      sb.patstore[static_cast<std::size_t>(k)][static_cast<std::size_t>(b)] = patdefault[k][b];
  defpalette();
}

// The end of both readers: the stereo angle, the stored patterns into the drawing's
// table (also on the first run, so that black edges do not draw white), and the
// working values of zero resolutions.
void finishread()
{
  if (sb.stangle == 0.0) sb.stangle = sb.stangbar;
  cb.patbits = sb.patstore;
  settingsfallbacks();
  sb.derodaok = 1;
}

std::string key(const SLine& l)
{
  char buf[40];
  if (l.row > 0)
    std::snprintf(buf, sizeof buf, "deroda/line%d_%d", l.num, l.row);
  else
    std::snprintf(buf, sizeof buf, "deroda/line%02d", l.num);
  return buf;
}

}  // namespace

namespace {

// A resolution, unit or step from a record must be a positive finite number; anything
// else (zero, negative, NaN, infinite) takes the working value, so that no division
// by it or loop over it reaches the drawing code.
void positive(double& v, double fallback)
{
  if (!(v > 0.0) || !std::isfinite(v)) v = fallback;
}

}  // namespace

void settingsfallbacks()
{
  positive(sb.circdeg, 8.0);
  cb.circstep = sb.degrad * sb.circdeg;
  positive(sb.plunits, 250.0);
  positive(sb.devresx, 300.0);
  positive(sb.devresy, 300.0);
  positive(sb.scrres, 72.0);
  sb.devaspect = sb.devresy / sb.devresx;
}

void keepstereoangle()
{
  if (std::isfinite(sb.stangpref) && kPreferAngle.holds(sb.stangpref))
    sb.stangle = sb.stangpref;
  else
    sb.stangpref = sb.stangle;
}

void derodabuiltin()
{
  loaddefaults();
  finishread();
}

void readderoda()
{
  loaddefaults();
  char path[512];
  std::FILE* fp = startpath(path, sizeof path, "DERODA") ? std::fopen(path, "r") : nullptr;
  if (fp) {
    Deroda d;
    stage(d);
    build(d, false, false);
    Src src(fp);
    for (const SLine& l : d.lines) {
      if (l.num == 35) {
        if (!readkeywords(src)) break;
        continue;
      }
      int n = readvals(src, l);
      afterline(d, l, n);
      bool all = l.num == 42 || l.num == 44 || l.num == 45 || l.num == 46 || l.num == 47;
      if (l.num == 26 || l.num == 33 || l.num == 49) continue;
      if (n == 0 || (all && n < nvals(l))) break;
    }
    std::fclose(fp);
  }
  finishread();
}

void writederoda()
{
  if (!sb.derodaok) return;
  char path[512];
  if (!startpath(path, sizeof path, "DERODA")) {
    msgbox("Error writing DERODA file");
    return;
  }
  Deroda d;
  stage(d);
  build(d, false, true);
  AtomicFile out(path);
  for (const SLine& l : d.lines) {
    if (l.num == 35) {
      for (const std::string& r : keyrows()) out.put((r + "\n").c_str());
      continue;
    }
    std::string s = fmtline(l);
    out.put(s.c_str());
  }
  if (!out.ok() || !out.commit()) msgbox("Error writing DERODA file");
}

bool cfgreadscr()
{
  std::string v;
  if (!cfgget("deroda/beginningderoda", v)) return false;
  loaddefaults();
  Deroda d;
  stage(d);
  build(d, true, false);
  int missing = 0;
  int short_ = 0;
  for (const SLine& l : d.lines) {
    if (l.num == 35) {
      // Each row holds up to ten keywords: a missing row, or a word that cannot be a
      // keyword (unstorable: a damaged byte, a number), leaves no empty slot; the count
      // becomes that of the keywords read.
      const int claimed = sb.nkeyword;
      const int rows = (claimed - 1) / kKeysPerRow + 1;
      int kept = 0;
      for (int r = 1; r <= rows; r++) {
        char k[40];
        std::snprintf(k, sizeof k, "deroda/line35_%d", r);
        if (!cfgget(k, v)) {
          missing++;
          continue;
        }
        Src src(v);
        char w[8];
        for (int i = 1; i <= kKeysPerRow && kept < claimed && src.getword(w, sizeof w); i++) {
          Str<5> key;
          key = w;  // four bytes at most, as the table holds it
          if (!unstorable(key.c_str())) sb.keywords(++kept) = key.c_str();
        }
      }
      sb.nkeyword = kept;
      continue;
    }
    if (!cfgget(key(l).c_str(), v)) {
      missing++;
      continue;
    }
    Src src(v);
    int n = readvals(src, l);
    if (n < nvals(l)) short_++;
    if (l.num == 26 && n == 0) sb.pictbackgr = sb.psbackgr = 0;
    afterline(d, l, n);
  }
  cfgtally("DERODA", missing, short_);
  finishread();
  return true;
}

void cfgwritescr()
{
  Deroda d;
  stage(d);
  build(d, true, true);
  bool ok = cfgput("deroda/beginningderoda", "present");
  for (const SLine& l : d.lines) {
    if (!ok) break;
    if (l.num == 35) {
      std::vector<std::string> rows = keyrows();
      for (std::size_t r = 1; r <= rows.size() && ok; r++) {
        char k[40];
        std::snprintf(k, sizeof k, "deroda/line35_%zu", r);
        ok = cfgput(k, rows[r - 1]);
      }
      continue;
    }
    ok = cfgput(key(l).c_str(), fmtline(l));
  }
  if (!ok) msgbox("Error writing DERODA part of Config file");
}

}  // namespace vx
