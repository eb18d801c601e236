// readcryst: the crystal data file, every version from the files without a -110
// record and with the -999 closing record up to 5.83.
//
// Counts and words from the file are bounded by the tables they fill: an excess is
// read and dropped (with a limit warning), so the rest of the file stays in step.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/cell.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/engine.h"
#include "core/engine_classes.h"
#include "core/fills.h"
#include "core/fonts.h"
#include "core/freshstart.h"
#include "core/guests.h"
#include "core/matrix.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/paths.h"
#include "core/scanfields.h"
#include "core/slots.h"
#include "core/state_block.h"
#include "core/textutil.h"
#include "core/twinops.h"
#include "core/ui.h"
#include "files/datafile.h"
#include "files/datafile_records.h"
#include "files/modeltxn.h"

namespace vx {

using namespace fld;

namespace {

constexpr int kLineBuf = 128;       // line buffer of the count of lines in the message of a file cut short
constexpr int kMaxHkl = 999;        // largest Miller index read (three digits): far below what
                                    // overflows h + k in the face and sector arithmetic

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// A marker line: code, i1..i4, the real and i5.
struct Mark {
  int code = 0;
  int i1 = 0, i2 = 0, i3 = 0, i4 = 0, i5 = 0;
  double real = 0.0;
  std::vector<Value> values() const
  {
    return {{false, i1, 0}, {false, i2, 0}, {false, i3, 0}, {false, i4, 0}, {true, 0, real}, {false, i5, 0}};
  }
};

// What the reader has seen so far.
struct ReadState {
  std::FILE* fp;
  const char* path = "";
  std::string damaged;        // why a damaged record refuses the file, empty while none did
  bool haddisplay73 = false;  // a -110 record gave drawmode and modelmode
  bool warnedxtl = false, warnedtwin = false, warnedcp = false;
  bool formfills = false;  // a -312 record with fill colouring 1: fills made from the forms
};

// One line of the file, whole whatever its length, without its line end (CR, LF, CR LF
// or LF CR); false at the end of the file when nothing was read. No part of a long line
// is ever read as a line of its own: the lines the program writes are short, and one
// made longer by hand (a long title, numbers padded with blanks) reads as one line.
bool wholeline(std::FILE* fp, std::string& line) { return readtextline(fp, line) != TextLine::End; }

// Consumes the rest of the current line and its line end.
void endline(std::FILE* fp)
{
  std::string rest;
  readtextline(fp, rest, 0);
}

// Columns a..b (1-based) of a line, as far as the line reaches.
std::string columns(const std::string& line, int a, int b)
{
  const std::string s = line.c_str();
  if (static_cast<int>(s.size()) < a) return "";
  return s.substr(a - 1, b - a + 1);
}

bool finite3(double a, double b, double c) { return std::isfinite(a) && std::isfinite(b) && std::isfinite(c); }

// Refuses the file at the line last read: "Error - line N is not WHAT: PATH" in
// rs.damaged. Returns false, for the record readers to pass up. A line that the end of
// the file cuts short is left to the end-of-file message: the file lacks its closing
// record whatever the line holds.
bool damagedline(ReadState& rs, const char* what)
{
  if (!std::feof(rs.fp)) rs.damaged = strformat("Error - line %d is not %s: %s", textlinenumber(rs.fp), what, rs.path);
  return false;
}

// The blank-separated words of a line. A NUL byte is no blank: it stays in the word it
// breaks, which then reads as no number.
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

// A word that is one whole number within the range of int; false for one too large,
// cut or followed by anything else.
bool wholeint(const std::string& word, int& v)
{
  const char* end = word.data() + word.size();
  const char* first = word.data() + (word.size() > 1 && word[0] == '+' ? 1 : 0);
  auto [last, ec] = std::from_chars(first, end, v);
  return ec == std::errc() && last == end;
}

// A word that is one whole finite real number, in the file's own notation (a decimal
// point, whatever the locale).
bool wholereal(const std::string& word, double& v)
{
  const char* end = word.data() + word.size();
  const char* first = word.data() + (word.size() > 1 && word[0] == '+' ? 1 : 0);
  auto [last, ec] = std::from_chars(first, end, v);
  return ec == std::errc() && last == end && std::isfinite(v);
}

// The fields of a marker line read whole: the code, i1..i4, the real and i5, each a
// number of its own; the label after them is the writer's comment. False for a line cut
// short, a field broken by a NUL byte, or a number too large for its field, which a
// free-form scan would read as another number (99999999999 as 1215752191).
bool wholemark(const std::string& line, Mark& m)
{
  const std::vector<std::string> w = linewords(line);
  return w.size() >= 7 && wholeint(w[0], m.code) && wholeint(w[1], m.i1) && wholeint(w[2], m.i2) &&
         wholeint(w[3], m.i3) && wholeint(w[4], m.i4) && wholereal(w[5], m.real) && wholeint(w[6], m.i5);
}

// The next line of the file as three finite reals and nothing else (the vector or normal
// line of a Cartesian record). False, with rs.damaged naming the line as `what`, when it
// is something else; true with got false at the end of the file (the record loop reports
// it).
bool vectorline(ReadState& rs, double (&v)[3], const char* what, bool& got)
{
  std::string line;
  got = wholeline(rs.fp, line);
  if (!got) return true;
  const std::vector<std::string> w = linewords(line);
  if (w.size() != 3 || !wholereal(w[0], v[0]) || !wholereal(w[1], v[1]) || !wholereal(w[2], v[2]))
    return damagedline(rs, what);
  return true;
}

// Crystal system of crystal n from its cell, compared exactly as read: the file holds
// the numbers the program itself wrote from the cell, so a cell's equal angles and
// lengths come back equal (an imported cell's rounded numbers need the import's
// tolerances instead).
int cellsystem(int n)
{
  double cell[6];
  getcell(n, cell);
  return crystalsystem(cell, 0.0, 0.0).system;
}

// Crystal system of crystal n as its file gives it: the cell's, except that a crystal
// of a trigonal class on hexagonal axes is trigonal, as it was entered (its cell alone
// is a hexagonal one).
int filesystem(int n)
{
  const int sys = cellsystem(n);
  const int ipg = pgclass(cb.xtlclass(n));
  return sys == 6 && ipg >= 9 && ipg <= 13 ? 4 : sys;
}

// Symmetry block of a Cartesian crystal n: file name (the whole line), matrix count
// (with the acentric flag from version 5.819 on) and the matrices, nine values each,
// row by row. Matrices beyond the table are read and dropped. A name longer than its
// record is not kept, with a message: cut, it would name another file.
void readsymblock(ReadState& rs, int n)
{
  std::string line;
  if (!wholeline(rs.fp, line)) return;
  const std::string name = line.c_str();
  if (n < cb.symfile.size()) {
    const std::string why = pathrefusaltext(name, cb.symfile(n).capacity());
    if (!why.empty()) msgbox(why.c_str());
    cb.symfile(n) = why.empty() ? name.c_str() : "";
  }
  int count = 0;
  if (!getint(rs.fp, count)) return;
  if (cb.filever >= 5.819) {
    int acen = 0;
    if (getint(rs.fp, acen) && n < cb.acentric.size()) cb.acentric(n) = acen != 0;
  }
  int keep = n <= kSymMatXtl ? std::clamp(count, 0, kMaxSymMat) : 0;
  if (count > kMaxSymMat) limitwarn(count, "symmetry matrices");
  if (n <= kSymMatXtl) cb.nsymmat(n) = keep;
  for (int m = 1; m <= std::max(count, 0); m++) {
    double v[9];
    for (double& x : v)
      if (!getdbl(rs.fp, x)) return;
    if (m > keep) continue;
    double* a = cb.symmat.ptr(1, m, n);  // column by column, the file row by row
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) a[i + 3 * j] = v[3 * i + j];
  }
}

// Skips form lines up to and including the end-of-forms line. True when it was found.
bool skiptoend(std::FILE* fp, bool cart)
{
  std::string line;
  while (wholeline(fp, line)) {
    double x = 0, y = 0, z = 0;
    if (scanfields(line.c_str(), "%f %f %f", &x, &y, &z) != 3) continue;
    if (cart ? (std::fabs(x - kEndCart) <= sb.eps && std::fabs(y - kEndCart) <= sb.eps &&
                std::fabs(z - kEndCart) <= sb.eps)
             : (x == kEndHkl && y == kEndHkl && z == kEndHkl))
      return true;
  }
  return false;
}

// True, after the message, when one of the n indices read is out of range.
bool badhkl(const int* h, int n)
{
  for (int i = 0; i < n; i++)
    if (h[i] < -kMaxHkl || h[i] > kMaxHkl) {
      char msg[160];
      std::snprintf(msg, sizeof msg,
                    "Miller index %d in the form list out of range (-%d to %d) - forms up to its end line skipped",
                    h[i], kMaxHkl, kMaxHkl);
      msgbox(msg);
      return true;
    }
  return false;
}

// Form list of crystal n. withcolour: the main crystal's lines carry colour and
// pattern. Returns true when the list ended with its end line.
bool readforms(ReadState& rs, int n, bool withcolour)
{
  bool cart = cb.cartmode != 0;
  cb.formfirst(n) = cb.nform + 1;
  cb.formlast(n) = cb.nform;
  std::string line;
  for (;;) {
    // The data file's warning counts the form it reached, one past the table.
    if (!formroom("input forms", 1, Report::Reached)) return skiptoend(rs.fp, cart);
    if (!wholeline(rs.fp, line)) return false;
    double v[4] = {0, 0, 0, 0};
    int h[3] = {0, 0, 0};
    int col[4] = {0, 0, 0, 0};
    int got = cart ? scanfields(line.c_str(), "%f %f %f %f %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &col[0], &col[1],
                                &col[2], &col[3])
                   : scanfields(line.c_str(), "%d %d %d %f %d %d %d %d", &h[0], &h[1], &h[2], &v[3], &col[0], &col[1],
                                &col[2], &col[3]);
    if (!withcolour) got = std::min(got, 4);
    for (int i = 0; i < std::min(got, 4); i++)
      if (!std::isfinite(v[i])) got = i;
    if (got == 0) {
      msgbox("Error in the form list - forms up to its end line skipped");
      return skiptoend(rs.fp, cart);
    }
    if (got >= 3 && (cart ? std::fabs(v[0] - kEndCart) <= sb.eps && std::fabs(v[1] - kEndCart) <= sb.eps &&
                                std::fabs(v[2] - kEndCart) <= sb.eps
                          : h[0] == kEndHkl && h[1] == kEndHkl && h[2] == kEndHkl))
      return true;
    if (!cart && badhkl(h, std::min(got, 3))) return skiptoend(rs.fp, cart);
    int f = ++cb.nform;
    for (int i = 0; i < std::min(got, 3); i++) {
      if (cart)
        cb.formcart(f, i + 1) = v[i];
      else
        cb.formhkl(f, i + 1) = h[i];
    }
    if (got >= 4) cb.formdist(f) = v[3];
    if (got == 8) {
      cb.formcolor(f) = rgbpack(std::clamp(col[0], 0, 255), std::clamp(col[1], 0, 255), std::clamp(col[2], 0, 255));
      cb.formpat(f) = std::clamp(col[3], 0, 15);
    }
    cb.formletter(f) = "";
    cb.formlast(n) = cb.nform;
  }
}

// ----- records -----------------------------------------------------------------------

void rddisplay(ReadState& rs, const Mark& m)
{
  setfields(markdisplay(), m.values());
  std::vector<Line> l = bodydisplay();
  for (int k = 0; k < 5; k++)
    if (!getline(rs.fp, l[k])) return;
  getfields(rs.fp, l[5].f);  // unchecked
}

void rddisplay55(ReadState& rs, const Mark& m)
{
  setfields(markdisplay55(), m.values());
  cb.labfontsize = std::max(fontpoints(cb.labfontsize), 6);
  std::vector<Line> l = bodydisplay55();
  for (int k = 0; k < 3; k++)
    if (!getline(rs.fp, l[k])) return;
  // Line 4: the font name, the whole next line.
  endline(rs.fp);
  std::string font;
  if (!wholeline(rs.fp, font)) return;  // the end of the file, reported by the record loop
  // The face is kept to what labfontname holds: a name to look a font up by, shown.
  cb.labfontname = std::strcmp(font.c_str(), "*") == 0 ? "Courier" : font.c_str();
  if (cb.filever <= 5.49) return;
  for (int k = 4; k < 7; k++)
    if (!getline(rs.fp, l[k])) return;
  if (cb.filever <= 5.61) return;
  if (!getline(rs.fp, l[7])) return;
  Line l9 = l[8];
  l9.f.resize(cb.filever >= 5.825 ? 4 : cb.filever >= 5.805 ? 3 : 2);
  if (!getline(rs.fp, l9)) return;
  if (cb.filever <= 5.71) return;
  Line l10 = l[9];
  if (cb.filever < 5.825) l10.f.resize(1);
  getline(rs.fp, l10);
}

void rdshading(ReadState& rs, const Mark& m)
{
  Flds f = markshading();
  if (cb.filever <= 5.61) {
    f.back() = zero();
    cb.shadeon = 1;
  }
  setfields(f, m.values());
  getfields(rs.fp, bodyshading().f);  // unchecked
}

void rdfills(ReadState& rs, const Mark& m)
{
  int want = std::max(m.i1, 0);
  if (want > cb.maxfill) limitwarn(want, "fills");
  cb.fillcolmode = m.i2;
  cb.noedges = m.i3;
  cb.nfill = 0;
  for (int i = 1; i <= want; i++) {
    int hkl[3] = {0, 0, 0}, item[4] = {0, 0, 0, 0}, col = 0;
    double xyz[3] = {0, 0, 0};
    Flds a = cb.cartmode ? Flds{val(xyz[0]), val(xyz[1]), val(xyz[2])} : Flds{val(hkl[0]), val(hkl[1]), val(hkl[2])};
    Flds b{val(item[0]), val(item[1]), val(item[2]), val(item[3]), rgb(col)};
    if (getfields(rs.fp, a) != 3 || getfields(rs.fp, b) != 7) break;
    if (i > cb.maxfill) continue;
    cb.nfill = i;
    for (int c = 1; c <= 3; c++) {
      cb.fillhkl(c, i) = hkl[c - 1];
      cb.fillcart(c, i) = xyz[c - 1];
    }
    cb.filltype(i) = item[0];
    cb.fillform(i) = item[1];
    cb.fillpat(i) = std::clamp(item[2], 0, 15);
    cb.fillxtl(i) = item[3];
    cb.fillcolor(i) = col;
  }
  rs.formfills = cb.fillcolmode == 1;
}

// Older files (fill colouring 1): every form gets a form fill in its colour and
// pattern, once the whole file is read: a form without a colour takes its crystal's,
// which the records after the fills give. Forms beyond the fill table are warned of
// with the count the file holds, as the fills record is.
void formfills() { makeformfills("fills", true); }

// Growth-rate lines of form k; false when a line was short.
bool rdgrowth(ReadState& rs, int k)
{
  auto& g = cb.growrate;
  if (cb.zonegrowth == 1)
    return getfields(rs.fp, {val(g(1, 1, k)), val(g(2, 1, k)), val(g(3, 1, k)), val(g(4, 1, k))}) == 4 &&
           getfields(rs.fp, {val(g(2, 2, k)), val(g(3, 2, k)), val(g(4, 2, k))}) == 3;
  if (cb.zonegrowth != 2) return true;
  int n = 0;
  if (!getint(rs.fp, n)) return false;
  int keep = std::clamp(n, 0, std::min(cb.maxgrow, g.size(0)));
  if (n > keep) limitwarn(n, "growth intervals");
  cb.nintv(k) = keep;
  for (int j = 1; j <= std::max(n, 0); j++) {
    double r = 0, t = 0;
    if (getfields(rs.fp, {val(r), val(t)}) != 2) return false;
    if (j > keep) continue;
    g(j, 1, k) = r;
    g(j, 2, k) = t;
  }
  return true;
}

void rdsections(ReadState& rs, const Mark& m)
{
  cb.sectype = m.i1;
  cb.secscale = m.i2;
  cb.secflag = m.i3;
  cb.sechgt = m.real;
  if (cb.sectype == 0) return;
  for (const Line& l : bodysectionshead())
    if (!getline(rs.fp, l)) return;
  for (int k = 1; k <= cb.nform; k++)
    if (!rdgrowth(rs, k)) return;
  if (cb.epion)
    for (int n = 2; n <= cb.nxtl; n++)
      if (getfields(rs.fp, {val(cb.epitstart(n)), val(cb.epitend(n))}) != 2) return;
  for (const Line& l : bodysectionstail())
    if (!getline(rs.fp, l)) return;
}

void rdstriations(ReadState& rs, const Mark& m)
{
  int want = std::max(m.i1, 0);
  if (want > kMaxStri) limitwarn(want, "striations");
  cb.nstri = 0;
  if (cb.filever > 5.599 && getfields(rs.fp, {val(cb.strirand), val(cb.strilen), val(cb.strigap)}) != 3) return;
  for (int i = 1; i <= want; i++) {
    int v[7] = {};
    double space = 0;
    if (getfields(rs.fp, {val(v[0]), val(v[1]), val(v[2]), val(v[3]), val(v[4]), val(v[5]), val(v[6]), val(space)}) != 8) return;
    if (i > kMaxStri) continue;
    cb.nstri = i;
    for (int c = 1; c <= 3; c++) {
      cb.strihkl(c, i) = v[c - 1];
      cb.stridir(c, i) = v[c + 2];
    }
    cb.strixtl(i) = v[6];
    cb.strispace(i) = space;
  }
}

void rdletters(ReadState& rs)
{
  char word[64];
  for (int f = 1; f <= cb.nform; f++) {
    if (atmarker(rs.fp) || !getword(rs.fp, word, sizeof word)) return;
    char letter[2] = {word[0] == '#' ? '\0' : word[0], 0};
    cb.formletter(f) = letter;
  }
}

// One blank-free word of the file, whole; false at the end of the file.
bool wholeword(std::FILE* fp, std::string& word)
{
  word.clear();
  int c = 0;
  while ((c = std::fgetc(fp)) != EOF && std::isspace(c)) {}
  while (c != EOF && !std::isspace(c)) {
    word += static_cast<char>(c);
    c = std::fgetc(fp);
  }
  if (c != EOF) std::ungetc(c, fp);
  return !word.empty();
}

void rdspacegroup(ReadState& rs, const Mark& m)
{
  std::string w[3];
  int dh[3] = {0, 0, 0};
  if (atmarker(rs.fp)) return;
  for (auto& s : w)
    if (!wholeword(rs.fp, s)) return;
  // A text longer than its field (the program never writes one) is not kept: cut, it
  // would be another symbol, which the space-group dialog would set.
  for (auto& s : w) {
    const int room = cb.sghm.capacity() - 1;
    if (static_cast<int>(std::strlen(s.c_str())) <= room) continue;
    msgbox(strformat("Space-group text of %d characters is too long to be kept (at most %d):\n%s",
                     static_cast<int>(std::strlen(s.c_str())), room, textstart(s.c_str()).c_str())
               .c_str());
    s = "*";
  }
  int got = getfields(rs.fp, {val(dh[0]), val(dh[1]), val(dh[2])});
  // The data set's own group, with epitaxial crystals too: the writer writes what the
  // data set holds.
  cb.sgnum = m.i1;
  cb.sgvol1 = 0;
  cb.sgentry = m.i3;
  cb.dhfunc = m.i4;
  cb.dhk = m.real;
  cb.dhnforms = m.i5;
  // The writer's "*" stands for an empty text: a crystal without a space group
  // (number 0, no Hall symbol, the new crystal's "P1") reads back as it was written.
  for (auto& s : w)
    if (std::strcmp(s.c_str(), "*") == 0) s = "";
  cb.sgnumstr = w[0].c_str();
  cb.sghm = w[1].c_str();
  cb.sghall = w[2].c_str();
  for (int i = 0; i < got; i++) cb.dhmax[i] = dh[i];
}

void rd3d(ReadState& rs, const Mark& m)
{
  setfields(mark3d(), m.values());
  int count = 0;
  for (const Line& l : body3d(count))
    if (!getline(rs.fp, l)) return;
  // One colour line per crystal counted by the writer; a marker line is never a colour.
  int lines = std::clamp(count, 0, cb.xtlcolor.size() - 1);
  for (int n = 1; n <= lines; n++)
    if (atmarker(rs.fp) || !getline(rs.fp, color3d(n))) return;
}

void rdsymops(ReadState& rs, const Mark& m)
{
  int want = std::max(m.i1, 0);
  if (want > kMaxSymOp) limitwarn(want, "symmetry operators");
  cb.nsymop = 0;
  for (int i = 1; i <= want; i++) {
    double d[3] = {0, 0, 0};
    int code = 0;
    if (getfields(rs.fp, {val(d[0]), val(d[1]), val(d[2]), val(code)}) != 4) return;
    if (i > kMaxSymOp) continue;
    cb.nsymop = i;
    for (int c = 1; c <= 3; c++) cb.symopdir(c, i) = d[c - 1];
    cb.symopcode(i) = code;
  }
}

void rdtwinscale(const Mark& m)
{
  setfields(marktwinscale(), m.values());
  settwinscales();
}

// A reflection (kind 1) or rotation (kind 2) twin law from its marker line. False when
// that line or, in the Cartesian mode, the vector line after it is damaged.
bool rdtwin(ReadState& rs, const std::string& line, int kind)
{
  Mark m;
  if (!wholemark(line, m)) return damagedline(rs, "a twin law");
  double v[3] = {0, 0, 0};
  bool body = true;
  if (cb.cartmode && !vectorline(rs, v, "the vector of a twin law", body)) return false;
  if (cb.ntwin >= maxtwinops()) {
    if (!rs.warnedtwin) limitwarn(cb.ntwin + 1, "twin laws");
    rs.warnedtwin = true;
    return true;
  }
  cb.twinon = 1;
  int t = ++cb.ntwin;
  cb.twinkind(t) = kind;
  if (!cb.cartmode) {
    cb.twinhkl(1, t) = m.i1;
    cb.twinhkl(2, t) = m.i2;
    cb.twinhkl(3, t) = m.i3;
  }
  cb.twinangle(t) = kind == 1 ? 180.0 : m.real;
  cb.twinmode = m.i4;
  cb.edgesinfaces = m.i5;
  if (cb.cartmode && body)
    for (int c = 1; c <= 3; c++) cb.twincart(c, t) = v[c - 1];
  return true;
}

// A new composition plane, or 0 at the capacity.
int newplane(ReadState& rs)
{
  cb.twinon = 1;
  if (cb.ncp >= cb.maxcp) {
    if (!rs.warnedcp) limitwarn(cb.ncp + 1, "composition planes");
    rs.warnedcp = true;
    return 0;
  }
  return ++cb.ncp;
}

// A composition plane from its marker line: kind 1 indexed (-444), kind 2 a rhombic
// section (-555). The plane is the marker's indices and, in the Cartesian mode, the
// normal on the line after; a section carries them when its marker's i4 is set
// (kSectionGiven). A section of an older file, which keeps no plane, takes the indices
// and vector of its law, the law whose axis it holds. False when the marker line or the
// normal line is damaged.
bool rdplane(ReadState& rs, const std::string& line, int kind)
{
  Mark m;
  if (!wholemark(line, m)) return damagedline(rs, "a composition plane");
  const bool given = kind == 1 || m.i4 != 0;
  double v[3] = {0, 0, 0};
  bool body = true;
  if (given && cb.cartmode && !vectorline(rs, v, "the normal of a composition plane", body)) return false;
  const int p = newplane(rs);
  if (p == 0) return true;
  cb.cpkind(p) = kind;
  if (given) {
    cb.cphkl(1, p) = m.i1;
    cb.cphkl(2, p) = m.i2;
    cb.cphkl(3, p) = m.i3;
    if (cb.cartmode && body)
      for (int c = 1; c <= 3; c++) cb.cpcart(c, p) = v[c - 1];
    return true;
  }
  const int law = std::min(p, cb.ntwin);
  if (law < 1) return true;
  for (int c = 1; c <= 3; c++) {
    cb.cphkl(c, p) = cb.twinhkl(c, law);
    cb.cpcart(c, p) = cb.twincart(c, law);
  }
  return true;
}

int parent(int v) { return v >= 0 && v <= kMaxCp ? v : 0; }

// The next number of the file, free-form: its digits up to the first other character.
// 1 when read; 0 when no number follows (only blanks are consumed); -1 when it is too
// large for an int.
int nextwholeint(std::FILE* fp, int& v)
{
  int c = 0;
  while ((c = std::fgetc(fp)) != EOF && std::isspace(c)) {}
  const long at = std::ftell(fp) - (c == EOF ? 0 : 1);
  std::string word;
  if (c == '+' || c == '-') {
    word += static_cast<char>(c);
    c = std::fgetc(fp);
  }
  while (c != EOF && std::isdigit(c)) {
    word += static_cast<char>(c);
    c = std::fgetc(fp);
  }
  if (c != EOF) std::ungetc(c, fp);
  if (word.empty() || !std::isdigit(static_cast<unsigned char>(word.back()))) {
    if (at >= 0) std::fseek(fp, at, SEEK_SET);
    return 0;
  }
  return wholeint(word, v) ? 1 : -1;
}

// True when only blanks are left of the file; otherwise the blanks are consumed.
bool atend(std::FILE* fp)
{
  int c = 0;
  while ((c = std::fgetc(fp)) != EOF && std::isspace(c)) {}
  if (c == EOF) return true;
  std::ungetc(c, fp);
  return false;
}

// Refuses the twin parents at the character the file is at: it is read first, so that
// the line named is the one that holds it, also at the start of a line.
bool damagedparents(ReadState& rs)
{
  std::fgetc(rs.fp);
  return damagedline(rs, "the twin parents");
}

// The twin parents: five in the marker line, up to fifteen more after it. False when
// the marker line, or a word of the continuation, is damaged: each value there is a
// whole number followed by a blank, the end of the file or the next marker.
bool rdtwinparents(ReadState& rs, const std::string& line)
{
  Mark m;
  if (!wholemark(line, m)) return damagedline(rs, "the twin parents");
  int first[kParentsInMarker] = {m.i1, m.i2, m.i3, m.i4, m.i5};
  for (int t = 1; t <= kParentsInMarker; t++) cb.twinparent(t) = parent(first[t - 1]);
  if (cb.ntwin <= kParentsInMarker) return true;
  // The continuation ends without a line end: the next marker may follow at once
  // ("... 0 0-311 ..."), so a negative value is never taken as a parent. Anything
  // else that is no whole number (a fraction, a NUL byte, a word) refuses the file: read
  // up to it, the later parents would stay 0 and the record after them be passed over.
  for (int t = kParentsInMarker + 1; t <= kMaxCp; t++) {
    if (atmarker(rs.fp) || atend(rs.fp)) return true;
    int v = 0;
    const int got = nextwholeint(rs.fp, v);
    if (got <= 0) return damagedparents(rs);
    const int next = std::fgetc(rs.fp);
    if (next == EOF) return true;
    std::ungetc(next, rs.fp);
    if (!std::isspace(next) && !atmarker(rs.fp)) return damagedparents(rs);
    cb.twinparent(t) = parent(v);
  }
  return true;
}

// The host (side 1) or guest (side 2) line of epitaxial crystal k, one line: a word
// ("Face"), the face's three indices (normal), a word ("Vector"), the vector's three and
// the closing word ("(host)", "(guest)"); the words are the writer's comments. False,
// with the line named, when it holds anything else: read on free-form, a line without
// its vector would give the guest's face from the next line. True with got false at
// the end of the file (the record loop reports it).
bool rdepiside(ReadState& rs, int side, int k, bool& got)
{
  std::string line;
  got = wholeline(rs.fp, line);
  if (!got) return true;
  const char* what = side == 1 ? "the host line of an epitaxial crystal" : "the guest line of an epitaxial crystal";
  const std::vector<std::string> w = linewords(line);
  double x = 0.0;
  if (w.size() < 8 || w.size() > 9 || wholereal(w[0], x) || wholereal(w[4], x) || (w.size() == 9 && wholereal(w[8], x)))
    return damagedline(rs, what);
  int hkl[2][3];
  double cart[2][3];
  for (int item = 0; item < 2; item++)
    for (int c = 0; c < 3; c++) {
      const std::string& word = w[1 + 4 * item + c];
      if (cb.cartmode ? !wholereal(word, cart[item][c]) : !wholeint(word, hkl[item][c])) return damagedline(rs, what);
    }
  for (int item = 1; item <= 2; item++)
    for (int c = 1; c <= 3; c++) {
      if (cb.cartmode)
        cb.epicart(c, item, side, k) = cart[item - 1][c - 1];
      else
        cb.epirel(c, item, side, k) = hkl[item - 1][c - 1];
    }
  return true;
}

// The class line of an epitaxial crystal k: class, point-group symbol (blank when the
// crystal has none) and rhombohedral flag, each word whole (a long one is never read on
// as the next). False, with why the file is refused in rs.damaged, when the line holds
// no class.
bool rdepiclass(ReadState& rs, const std::string& line, int k)
{
  std::vector<std::string> w;
  for (std::size_t at = 0; w.size() < 3;) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    w.push_back(line.substr(at, end - at));
    at = end;
  }
  auto integer = [](const std::string& word, int& v) {
    char* end = nullptr;
    const long x = std::strtol(word.c_str(), &end, 10);
    if (end == word.c_str() || *end || x < INT_MIN || x > INT_MAX) return false;
    v = static_cast<int>(x);
    return true;
  };
  int cls = 0, rhomb = 0;
  if (w.empty() || !integer(w[0], cls)) return damagedline(rs, "the class line of an epitaxial crystal");
  cb.xtlclass(k) = cls;
  if (w.size() >= 2) cb.xtlpgsym(k) = w.size() == 3 ? w[1].c_str() : "";
  if (w.size() >= 2 && integer(w.back(), rhomb)) cb.rhombax(k) = rhomb;
  return true;
}

// An epitaxial crystal. False when the record is damaged (rs.damaged says why).
bool rdepitaxy(ReadState& rs, const std::string& marker)
{
  Mark m;
  if (!wholemark(marker, m)) return damagedline(rs, "the first line of an epitaxial crystal");
  if (cb.nxtl >= cb.maxxtl) {
    if (!rs.warnedxtl) limitwarn(cb.nxtl + 1, "crystals");
    rs.warnedxtl = true;
    return true;  // the body lines are passed over by the search for the next marker
  }
  int k = ++cb.nxtl;
  // A fresh slot: its forms run from the end of the table, and it grows through the
  // whole run of the zones unless the sections record says otherwise.
  clearcrystal(k);
  cb.epion = 1;
  cb.epitype(k) = m.i1;
  cb.twinmode = m.i2;
  cb.interedges = m.i4;
  cb.epidist(k) = m.real;
  cb.edgesinfaces = m.i5;

  std::string line;
  if (!wholeline(rs.fp, line)) return true;
  cb.xtltitle(k) = line.c_str();
  if (cb.cartmode) {
    readsymblock(rs, k);
    endline(rs.fp);
  }
  for (int side = 1; side <= 2; side++) {
    bool got = true;
    if (!rdepiside(rs, side, k, got)) return false;
    if (!got) return true;
  }
  if (!wholeline(rs.fp, line)) return true;
  if (!rdepiclass(rs, line, k)) return false;
  if (getfields(rs.fp, {val(cb.cella(k)), val(cb.cellb(k)), val(cb.cellc(k))}) != 3) return true;
  if (getfields(rs.fp, {val(cb.cellal(k)), val(cb.cellbe(k)), val(cb.cellga(k))}) != 3) return true;
  cb.xtlsys(k) = cb.cartmode ? 8 : filesystem(k);
  endline(rs.fp);
  if (!readforms(rs, k, false)) return true;
  double first = 0, along = 0, across = 0;
  if (getfields(rs.fp, {val(first), val(along), val(across)}) != 3) return true;
  cb.epidist(k) = m.real + first;
  cb.epitrans(1, k) = along;
  cb.epitrans(2, k) = across;
  cb.epitrflag(k) = along != 0.0 || across != 0.0;
  return true;
}

// Reads one group of the closing tail free-form. False only when the file ends before
// the group is complete: a value that is no number is passed over as it always was.
bool tailgroup(std::FILE* fp, const Flds& f)
{
  return getfields(fp, f) == nvalues(f) || !std::feof(fp);
}

// Closing tail of -998. False when the file ends inside it.
bool rddonetail(ReadState& rs)
{
  for (const Line& l : taildone())
    if (!tailgroup(rs.fp, l.f)) return false;
  unitmat(sb.keptmat);
  sb.clino = 0;
  cb.orifile = 0;
  return true;
}

// The groups of the -999 tail; the first three values are read into skip and dropped.
std::vector<Flds> oldtail(double (&skip)[3])
{
  Flds mat;
  for (int e = 0; e < 9; e++) mat.push_back(val(cb.filemat[e]));  // column by column
  return {
      {val(skip[0]), val(skip[1]), val(skip[2])},
      mat,
      {val(cb.clinoinit), zero(), zero()},
      {val(sb.origin[0]), val(sb.origin[1]), zeroreal(), zeroreal()},
      {val(cb.labelopaque)},
  };
}

// Closing tail of -999. False when the file ends inside it.
bool rdolddonetail(ReadState& rs)
{
  double skip[3];
  for (const Flds& g : oldtail(skip))
    if (!tailgroup(rs.fp, g)) return false;
  cb.orifile = 1;
  return true;
}

// Values of the tail of closing record code; an unknown closing record has none.
int tailvalues(int code)
{
  int n = 0;
  double skip[3];
  if (code == kRecDone)
    for (const Line& l : taildone()) n += nvalues(l.f);
  if (code == kRecOldDone)
    for (const Flds& g : oldtail(skip)) n += nvalues(g);
  return n;
}

// Passes over the rest of the file as the record loop would find it: true when it
// holds a closing record and the whole tail of it. Nothing is stored.
bool restcomplete(std::FILE* fp)
{
  std::string line;
  for (;;) {
    if (!wholeline(fp, line)) return false;
    int code = 0;
    if (!ismarker(line.c_str()) || scanfields(line.c_str(), "%d", &code) != 1) continue;
    if (code != kRecDone && code != kRecOldDone && code >= kRecLastKnown) continue;
    int want = tailvalues(code);
    for (int i = 0; i < want; i++) {
      double x = 0.0;
      if (!getdbl(fp, x) && std::feof(fp)) return false;
    }
    return true;
  }
}

// Platform font number of a label font (the classic Macintosh numbers).
int fontnumber(const char* name)
{
  static const struct { const char* name; int id; } fonts[] = {
      {"Chicago", 0}, {"Geneva", 3}, {"Monaco", 4}, {"Times", 20}, {"Helvetica", 21}, {"Courier", 22}, {"Symbol", 23},
  };
  for (const auto& f : fonts)
    if (stricmp(name, f.name) == 0) return f.id;
  return 1;  // the application font
}

// Display mode of files without a -110 record.
void mapdispmode()
{
  cb.modelmode = kModelStandard;
  sb.drawmode = kDraw2D;
  switch (cb.dispmode) {
  case 1: cb.modelmode = kModelStereonet; break;
  case 2: sb.drawmode = kDraw2DStereo; break;
  case 3: cb.modelmode = kModelSection; break;
  case 4: sb.drawmode = kDrawAnaglyph; break;
  case 5: sb.drawmode = kDrawGL; break;
  case 6: sb.drawmode = kDrawGLStereo; break;
  default: break;
  }
}

void finish(const ReadState& rs, int& status)
{
  cb.labfontid = fontnumber(cb.labfontname);
  // The file's light is the direction last entered: a reset of the stereo turn goes
  // back to it.
  for (int k = 0; k < 3; k++) cb.lightdir0[k] = cb.lightdir[k];
  if (!rs.haddisplay73) mapdispmode();
  if (cb.nxtl > 1 && !cb.epion) cb.nxtl = 1;
  if (rs.formfills) formfills();
  zonesetup();
  sb.barxtl = 1;
  sb.calcstate = 1;
  status = 0;
}

// Searches the tagged records and reads them up to the closing record and its tail.
// False when the file ends before them, or a damaged record refuses it (rs.damaged).
bool readrecords(ReadState& rs)
{
  std::string line;
  for (;;) {
    if (!wholeline(rs.fp, line)) return false;
    if (!ismarker(line.c_str())) continue;
    Mark m;
    if (scanfields(line.c_str(), "%d %d %d %d %d %f %d", &m.code, &m.i1, &m.i2, &m.i3, &m.i4, &m.real, &m.i5) < 1)
      continue;
    if (!std::isfinite(m.real)) m.real = 0.0;
    bool whole = true;  // false: a damaged record refuses the file
    switch (m.code) {
    case kRecDisplay: rddisplay(rs, m); break;
    case kRecDisplay73: {
      // Hidden-line removal is stored since it was set in the twin samples; files from
      // before carry 0 there and leave the setting as the user has it.
      const int hidelines = sb.hidelines;
      setfields(markdisplay73(), m.values());
      if (m.i3 == 0) sb.hidelines = hidelines;
      rs.haddisplay73 = true;
      break;
    }
    case kRecDisplay55: rddisplay55(rs, m); break;
    // The records of twins and epitaxy refuse a damaged line, naming it.
    case kRecReflTwin: whole = rdtwin(rs, line, 1); break;
    case kRecRotTwin: whole = rdtwin(rs, line, 2); break;
    case kRecRhombic: whole = rdplane(rs, line, 2); break;
    case kRecCompPlane: whole = rdplane(rs, line, 1); break;
    case kRecTwinParents: whole = rdtwinparents(rs, line); break;
    case kRecEpitaxy: whole = rdepitaxy(rs, line); break;
    case kRecShading: rdshading(rs, m); break;
    case kRecFills: rdfills(rs, m); break;
    case kRecSections: rdsections(rs, m); break;
    case kRecStriations: rdstriations(rs, m); break;
    case kRecLetters: rdletters(rs); break;
    case kRecSpaceGroup: rdspacegroup(rs, m); break;
    case kRec3D: rd3d(rs, m); break;
    case kRecSymOps: rdsymops(rs, m); break;
    case kRecTwinScale: rdtwinscale(m); break;
    case kRec3DPrint: setfields(mark3dprint(), m.values()); break;
    case kRecDone: return rddonetail(rs);
    case kRecOldDone: return rdolddonetail(rs);
    default:
      if (m.code < kRecLastKnown) return true;  // an unknown closing record
      break;                                     // an unknown record: passed over
    }
    if (!whole) return false;
  }
}

// The data set is replaced (append 0) or a crystal is added; returns the new crystal.
int prepare(int append)
{
  if (append) {
    cb.nxtl++;
    cb.ixtl = cb.nxtl;
    clearcrystal(cb.nxtl);
    return cb.nxtl;
  }
  // Nothing of the data set before stays that the file does not set.
  resetnewmodel();
  return 1;
}

}  // namespace

namespace {

// "Error - unexpected end of file" for a file cut short, naming the file and the line
// it ends after, its lines counted as the reader reads them.
std::string endoffile(std::FILE* fp, const char* path)
{
  int n = 0;
  char line[kLineBuf];
  std::rewind(fp);
  while (readwholeline(line, kLineBuf, fp)) n++;
  if (n == 0) return strformat("Error - unexpected end of file: %s is empty", path);
  return strformat("Error - unexpected end of file after line %d: %s", n, path);
}

// status 1 with why the file was not read in why (empty when the user declined the mode
// switch or a limit warning has been shown); status 0 when read.
void readfile(int append, const char* path, int& status, std::string& why)
{
  status = 1;
  FilePtr fp(std::fopen(path, "rb"), &std::fclose);
  if (!fp) {
    why = "File open for read failed: " + std::string(path);
    return;
  }
  // 1. Title and header, before anything of the model is touched.
  std::string title, header;
  if (!wholeline(fp.get(), title) || !wholeline(fp.get(), header)) {
    why = endoffile(fp.get(), path);
    return;
  }
  int xclass = 0, rhomb = 0, flag = 0;
  double version = 0.0;
  char pgsym[8] = {};
  scanfields(columns(header, 1, 6).c_str(), "%d", &xclass);
  scanfields(columns(header, 7, 11).c_str(), "%5s", pgsym);
  scanfields(columns(header, 12, 17).c_str(), "%d", &rhomb);
  scanfields(columns(header, 24, 29).c_str(), "%f", &version);
  scanfields(columns(header, 30, 35).c_str(), "%d", &flag);
  if (!std::isfinite(version)) version = 0.0;

  // 2. Mode switch: asked before the open data set is touched, so Cancel loses nothing.
  if (append && cb.nxtl >= cb.maxxtl) {
    limitwarn(cb.nxtl + 1, "crystals");
    return;
  }
  if ((flag != 0) != (cb.cartmode != 0)) {
    const char* q = flag ? "VORIX is in standard mode and this is a DUZUVA file - do you want to switch to DUZUVA mode ?"
                         : "VORIX is in DUZUVA mode and this is a standard file - do you want to switch to standard mode ?";
    if (ui::question(ui::Ask::OkCancel, "", q) != ui::Answer::Ok) return;
    cb.cartmode = flag ? 1 : 0;
  }

  // 3. Crystal n: title, header fields, symmetry block, cell, forms.
  int n = prepare(append);
  cb.xtltitle(n) = title.c_str();
  cb.xtlclass(n) = xclass;
  cb.xtlpgsym(n) = pgsym;
  cb.rhombax(n) = rhomb;
  cb.filever = version;
  ReadState rs{};
  rs.fp = fp.get();
  rs.path = path;
  if (cb.cartmode) {
    readsymblock(rs, n);
    cb.xtlsys(n) = 8;
    endline(rs.fp);
  }
  std::string line;
  double c[6];
  getcell(n, c);
  // A file without its two cell lines of three numbers is no data file (random bytes,
  // a text, a file cut short): refused, so that nothing of it becomes the data set.
  for (int k = 0; k < 6; k += 3) {
    double v[3];
    if (!wholeline(rs.fp, line)) {
      why = endoffile(fp.get(), path);
      return;
    }
    if (scanfields(line.c_str(), "%f %f %f", &v[0], &v[1], &v[2]) != 3 || !finite3(v[0], v[1], v[2])) {
      why = "Error - the unit cell line is not three numbers";
      return;
    }
    std::copy(v, v + 3, c + k);
  }
  setcell(n, c);
  if (!cb.cartmode) cb.xtlsys(n) = filesystem(n);
  // 4. Forms, then the tagged records up to the closing record (an added crystal
  // takes only its forms: the rest is passed over). A file that ends before its
  // closing tail is refused, wherever it was cut.
  bool whole = readforms(rs, n, true) && (append ? restcomplete(rs.fp) : readrecords(rs));
  if (!whole) {
    why = rs.damaged.empty() ? endoffile(fp.get(), path) : rs.damaged;
    return;
  }
  if (append) {
    status = 0;
    return;
  }
  finish(rs, status);
}

}  // namespace

void readcryst(int append, const char* path, int& status, std::string& why)
{
  why.clear();
  ModelTxn txn;
  readfile(append, path, status, why);
  if (status == 0) txn.commit();
}

void readcryst(int append, const char* path, int& status)
{
  std::string why;
  readcryst(append, path, status, why);
  if (!why.empty()) msgbox(why.c_str());
}

}  // namespace vx
