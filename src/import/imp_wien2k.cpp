// The WIEN2K structure-file reader. The file is a fixed sequence of lines: title,
// lattice line, calculation mode, cell, one block per inequivalent atom and the
// symmetry operations. Each line is fetched with skipcomment, each field is cut out
// with colfield; a missing line ends the reading with the code of its group.
#include "import/imp_wien2k.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string_view>

#include "core/cstrings.h"
#include "core/messages.h"
#include "core/scanfields.h"
#include "core/state_block.h"
#include "core/textutil.h"
#include "core/ui.h"
#include "import/impback.h"
#include "import/impfields.h"
#include "import/import.h"

namespace vx {

namespace {

constexpr const char* kAtom = "ATOM";
constexpr const char* kNoAtom = "ATOM line not found";

constexpr int kLine = 128;       // the line buffer of skipcomment
constexpr int kField = 127;      // a field as text
constexpr int kTitleMax = 69;
constexpr int kGroupColumn = 31;  // the space-group text, from here to the line end
constexpr double kBohr = 0.529177208;

// The error codes: which group of lines was missing.
constexpr double kCodeTitle = 1.0, kCodeLattice = 2.0, kCodeMode = 3.0, kCodeCell = 4.0;
constexpr double kCodeAtom = 5.0, kCodeAtomBody = 5.1, kCodeOps = 6.0;

// A translation is a multiple of 1/12 of its edge, as every space-group operation has.
// The file writes it to some decimals, cut or rounded: 2/3 as "0.66666667", "0.6667",
// "0.6666", "0.666" or "0.67", 5/12 as "0.4166", "0.417" or "0.41". One written
// exactly ("0.5", "0.25", "1") reads at any decimals; any other needs kFewestDecimals,
// which tell every twelfth from the others; fewer may not ("0.3" is 1/3 and 1/4 cut,
// "0.1" 1/12 rounded and 1/6 cut) and are named. A translation this large is none.
constexpr int kTwelfths = 12;
constexpr int kFewestDecimals = 2;
constexpr int kLargestWhole = 999999;
constexpr const char* kNotTwelfths = "the translation %s is not a multiple of 1/12";
constexpr const char* kFewDecimals = "the translation %s has too few decimals to be read as a multiple of 1/12";
constexpr const char* kNotNumber = "the translation %s is not a number";
constexpr const char* kBadCoefficient = "the coefficient %s of %s is not -1, 0 or 1";
constexpr const char* kBadRotation = "its rotation is not that of a symmetry operation of a crystal in lines %d to %d";
constexpr const char* kOpUnread = "Symmetry operation %d of the file cannot be read: %s";
constexpr const char* kInLine = "%s in line %d";

// The lines of an atom block after its position line.
enum class AtomStep { Multiplicity, Name, Rotation };
constexpr struct {
  AtomStep step;
  double code;
} kAtomSteps[] = {{AtomStep::Multiplicity, kCodeAtomBody},
                  {AtomStep::Name, kCodeAtomBody},
                  {AtomStep::Rotation, kCodeAtom},
                  {AtomStep::Rotation, kCodeAtom},
                  {AtomStep::Rotation, kCodeAtom}};

// One line as read: its text and its length without the line end.
struct Line {
  char buf[kLine] = {};
  int len = 0;
  bool refused = false;  // a line was too long (skipcomment has said so)
  std::string_view field(int column, int width) const { return colfield(buf, len, column - 1, width); }
};

// The next line that is no comment; false at the end of the file and after a line too
// long, which refuses the file.
bool next(Line& l)
{
  const LineRead read = skipcomment(l.buf);
  l.refused = read == LineRead::TooLong;
  if (read != LineRead::Line) return false;
  l.len = linelength(l.buf);
  return true;
}

// The first n decimals of the fraction r/12 (0 <= r < 12), cut; whether the fraction
// goes on past them (rest) and whether it rounds up there (up).
struct Decimals {
  std::string digits;
  bool rest = false, up = false;
};
Decimals twelfthdecimals(int r, std::size_t n)
{
  Decimals d;
  int rem = r;
  for (std::size_t k = 0; k < n; k++) {
    rem *= 10;
    d.digits += static_cast<char>('0' + rem / kTwelfths);
    rem %= kTwelfths;
  }
  d.rest = rem != 0;
  d.up = 2 * rem >= kTwelfths;
  return d;
}

// The digits one unit of their last place higher; false when they run over (all 9s).
bool nextup(std::string& digits)
{
  for (std::size_t k = digits.size(); k-- > 0;) {
    if (digits[k] != '9') {
      digits[k]++;
      return true;
    }
    digits[k] = '0';
  }
  return false;
}

enum class TwelfthRead { Read, NotTwelfths, FewDecimals };

// The multiple k of 1/12 a translation reads as, written (value, as converted) with
// some decimals: the twelfth it is exactly, or, with kFewestDecimals or more, the one
// whose decimals it is, cut or rounded ("0.41", "0.4166" and "0.4167" are 5/12). A number with
// an exponent reads only as an exact twelfth.
TwelfthRead twelfths(std::string_view text, double value, int& k)
{
  std::size_t p = 0;
  const bool negative = p < text.size() && text[p] == '-';
  if (p < text.size() && (text[p] == '-' || text[p] == '+')) p++;
  const std::size_t wholefrom = p;
  while (p < text.size() && text[p] >= '0' && text[p] <= '9') p++;
  std::string_view whole = text.substr(wholefrom, p - wholefrom), decimals;
  if (p < text.size() && text[p] == '.') {
    const std::size_t from = ++p;
    while (p < text.size() && text[p] >= '0' && text[p] <= '9') p++;
    decimals = text.substr(from, p - from);
  }
  if (p != text.size()) {
    const double n = std::round(value * kTwelfths);
    if (!(std::fabs(value) <= kLargestWhole) || n != value * kTwelfths) return TwelfthRead::NotTwelfths;
    k = static_cast<int>(n);
    return TwelfthRead::Read;
  }
  while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
  int units = 0;
  if (!whole.empty() && !(whole.size() <= 6 && intfield(whole, units) && units <= kLargestWhole))
    return TwelfthRead::NotTwelfths;
  auto take = [&](int r) {
    k = (negative ? -1 : 1) * (kTwelfths * units + r);
    return TwelfthRead::Read;
  };
  for (int r = 0; r < kTwelfths; r++) {
    const Decimals d = twelfthdecimals(r, decimals.size());
    if (!d.rest && d.digits == decimals) return take(r);
  }
  bool few = false;
  for (int r = 0; r < kTwelfths; r++) {
    const Decimals d = twelfthdecimals(r, decimals.size());
    std::string rounded = d.digits;
    const bool match = d.digits == decimals || (d.up && nextup(rounded) && rounded == decimals);
    if (match && decimals.size() >= kFewestDecimals) return take(r);
    few = few || match;
  }
  return few ? TwelfthRead::FewDecimals : TwelfthRead::NotTwelfths;
}

// Whether a rotation (rows) is that of a symmetry operation of a crystal: of order 1,
// 2, 3, 4 or 6 on the cell's axes, so its twelfth power is the identity.
bool crystalrotation(const int r[9])
{
  long long p[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int n = 0; n < 12; n++) {
    long long q[9];
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) q[3 * i + j] = p[3 * i] * r[j] + p[3 * i + 1] * r[3 + j] + p[3 * i + 2] * r[6 + j];
    std::copy(q, q + 9, p);
  }
  static constexpr long long kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  return std::equal(p, p + 9, kIdentity);
}

// A field as a number: 0 when it is none.
double realof(std::string_view f)
{
  double v = 0.0;
  return realfield(f, v) ? v : 0.0;
}
int intof(std::string_view f)
{
  int v = 0;
  return intfield(f, v) ? v : 0;
}

// The nearest integer of a real, halves away from zero; 0 for values no element has.
int nearest(double v) { return std::fabs(v) < 1e6 ? static_cast<int>(std::lround(v)) : 0; }

// A symbol with blanks at both ends removed and every run of blanks inside one blank:
// blanks only part a symbol's parts, however many a file pads them with.
std::string oneblank(std::string_view text)
{
  std::string out;
  for (char c : trimmed(text)) {
    if (isblankchar(c) && !out.empty() && out.back() == ' ') continue;
    out += isblankchar(c) ? ' ' : c;
  }
  return out;
}

// The space group from column 31 to the end of the line: the number text up to a "_"
// or to the first blank after a non-blank character, the symbol after it. Without a
// separator nothing is set; a number text or symbol longer than the header holds is
// never taken cut: the space group is ignored, with a warning naming the line.
void rdgroup(const Line& l, ImportHeader* h)
{
  const std::string_view g = l.field(kGroupColumn, l.len);
  bool seen = false;
  std::size_t sep = std::string_view::npos;
  for (std::size_t k = 0; k < g.size(); k++) {
    if (g[k] == '_' || (g[k] == ' ' && seen)) {
      sep = k;
      break;
    }
    if (g[k] != ' ') seen = true;
  }
  if (sep == std::string_view::npos) return;
  const std::string number = trimmed(g.substr(0, sep));
  const std::string symbol = oneblank(g.substr(sep + 1));
  if (number.size() >= sizeof h->numbertext) {
    importerror(strformat("Space-group number longer than %d bytes - space group ignored",
                          static_cast<int>(sizeof h->numbertext) - 1),
                kWarningTitle);
    return;
  }
  if (symbol.size() >= sizeof h->hmsymbol) {
    importerror(strformat("Space-group symbol longer than %d bytes - space group ignored",
                          static_cast<int>(sizeof h->hmsymbol) - 1),
                kWarningTitle);
    return;
  }
  copytext(h->numbertext, sizeof h->numbertext, number);
  h->sgnumber = intof(h->numbertext);
  copytext(h->hmsymbol, sizeof h->hmsymbol, symbol);
}

// The lattice text of the lattice line is the letter alone, in any of its three
// columns, the others blank.
bool oneletter(const char c[4], char letter)
{
  for (int k = 0; k < 3; k++)
    if (c[k] == letter && c[(k + 1) % 3] == ' ' && c[(k + 2) % 3] == ' ') return true;
  return false;
}

// The three letters of the lattice line.
void latticetext(const char* line, int len, char c[4])
{
  std::memcpy(c, "   ", 4);
  colfield(line, len, 0, 3).copy(c, 3);
}

// The angles (alpha, beta, gamma, degrees) the lattice type fixes, or null: H is a
// hexagonal lattice; F, B, CXY and CYZ are right-angled. The cell line of such a file
// may leave its angles 0. P and CXZ (monoclinic) keep the angles written; R is turned
// from hexagonal axes by rdcell.
const double* fixedangles(const char* line, int len, int lattype)
{
  static constexpr double kHexagonal[3] = {90.0, 90.0, 120.0};
  static constexpr double kRight[3] = {90.0, 90.0, 90.0};
  if (lattype == 2 || lattype == 4 || lattype == 5 || lattype == 6) return kRight;
  char c[4];
  latticetext(line, len, c);
  return lattype == 1 && oneletter(c, 'H') ? kHexagonal : nullptr;
}

// The cell line: six fields of ten columns, in bohr, the angles those the lattice
// fixes when it does; an R lattice comes on hexagonal axes and is turned to
// rhombohedral ones (only with a > 0: the ratio c / a; the back end names any other a).
void rdcell(const Line& l, ImportHeader* h, const double* angles)
{
  double c[6];
  for (int k = 0; k < 6; k++) c[k] = realof(l.field(1 + 10 * k, 10));
  if (angles) std::copy(angles, angles + 3, c + 3);
  if (h->lattype == 7 && c[0] > 0.0) {
    const double ratio = c[2] / c[0];
    const double edge = std::sqrt(3.0 * c[0] * c[0] + c[2] * c[2]) / 3.0;
    const double angle = 2.0 * std::asin(3.0 / (2.0 * std::sqrt(3.0 + ratio * ratio))) / sb.degrad;
    c[0] = c[1] = c[2] = edge;
    c[3] = c[4] = c[5] = angle;
  }
  for (int k = 0; k < 3; k++) c[k] *= kBohr;
  for (int k = 0; k < 6; k++)
    if (!std::isfinite(c[k])) return;
  std::memcpy(h->cell, c, sizeof c);
  h->havecell = true;
}

// Reads the lines after the title; the code of the missing line group when one is
// missing, else 0.
double rdbody(Line& l, ImportHeader* h)
{
  // Lattice line.
  if (!next(l)) return kCodeLattice;
  h->lattype = wien2klattice(l.buf, l.len);
  const double* angles = fixedangles(l.buf, l.len, h->lattype);
  const int nsites = intof(l.field(28, 3));
  rdgroup(l, h);
  // Calculation mode, then the cell.
  if (!next(l)) return kCodeMode;
  if (!next(l)) return kCodeCell;
  rdcell(l, h, angles);

  for (int site = 0; site < nsites; site++) {
    if (!next(l)) return kCodeAtom;
    if (std::strncmp(l.buf, kAtom, 4) != 0) ui::message(kMessageTitle, kNoAtom);
    ImportAtom atom{};
    atom.x = realof(l.field(13, 10));
    atom.y = realof(l.field(26, 10));
    atom.z = realof(l.field(39, 10));
    atom.occupancy = 1.0;
    for (const auto& s : kAtomSteps) {
      if (!next(l)) return s.code;
      if (s.step == AtomStep::Multiplicity) {
        const int mult = intof(l.field(16, 6));
        for (int k = 1; k < mult; k++)
          if (!next(l)) return kCodeAtomBody;
      } else if (s.step == AtomStep::Name) {
        l.field(1, 6).copy(atom.label, 6);
        trimblanks(atom.label, 0, 0, 1, 6);
        atom.number = nearest(realof(l.field(56, 10)));
        atomlistadd(atom, nullptr, nullptr);
      }
    }
  }

  if (!next(l)) return kCodeOps;
  const int nops = intof(l.field(1, 4));
  if (nops <= 0) return 0;
  h->haveops = true;
  for (int op = 0; op < nops; op++) {
    std::string text, faults;
    int rotation[9] = {};
    int lines[3] = {};
    for (int row = 0; row < 3; row++) {
      if (!next(l)) return kCodeOps;
      lines[row] = importline();
      if (row) text += ",";
      std::string fault;
      text += wien2krow(l.buf, l.len, &fault, rotation + 3 * row);
      if (!fault.empty()) faults += (faults.empty() ? "" : ", ") + strformat(kInLine, fault.c_str(), lines[row]);
    }
    if (!next(l)) return kCodeOps;  // the index line
    if (faults.empty() && !crystalrotation(rotation)) faults = strformat(kBadRotation, lines[0], lines[2]);
    // An operation that cannot be read (a translation, a coefficient, or the rotation
    // they make) is none of the file's: it is named, and no other is stored in its place.
    if (faults.empty())
      addsymop(text.c_str());
    else
      refusesymop(strformat(kOpUnread, op + 1, faults.c_str()));
  }
  return 0;
}

}  // namespace

int wien2klattice(const char* line, int len)
{
  char c[4];
  latticetext(line, len, c);
  if (!std::strcmp(c, "CYZ")) return 2;
  if (!std::strcmp(c, "CXZ")) return 3;
  if (!std::strcmp(c, "CXY")) return 4;
  constexpr struct {
    char letter;
    int code;
  } kSingle[] = {{'F', 5}, {'B', 6}, {'R', 7}};
  for (const auto& s : kSingle)
    if (oneletter(c, s.letter)) return s.code;
  return 1;
}

std::string wien2krow(const char* line, int len, std::string* fault, int coefficients[3])
{
  static constexpr const char* kAxis[3] = {"x", "y", "z"};
  std::string out, why;
  auto add = [&why](const std::string& text) { why += (why.empty() ? "" : " and ") + text; };
  const std::string written = trimmed(colfield(line, len, 6, kField));
  double t = 0.0;
  int k = 0;
  if (!written.empty() && !realfield(written, t)) {
    add(strformat(kNotNumber, printabletext(written, kField).c_str()));
  } else if (!written.empty()) {
    switch (twelfths(written, t, k)) {
      case TwelfthRead::Read:
        if (k != 0) {
          const int g = std::gcd(std::abs(k), kTwelfths);
          out += std::to_string(k / g);
          if (kTwelfths / g != 1) {
            out += '/';
            out += std::to_string(kTwelfths / g);
          }
        }
        break;
      case TwelfthRead::FewDecimals: add(strformat(kFewDecimals, printabletext(written, kField).c_str())); break;
      case TwelfthRead::NotTwelfths: add(strformat(kNotTwelfths, printabletext(written, kField).c_str())); break;
    }
  }
  for (int a = 0; a < 3; a++) {
    const std::string c = trimmed(colfield(line, len, 2 * a, 2));
    int v = 0;
    if (!c.empty() && !(intfield(c, v) && v >= -1 && v <= 1)) {
      add(strformat(kBadCoefficient, printabletext(c, kField).c_str(), kAxis[a]));
      v = 0;
    }
    if (v) {
      out += v < 0 ? '-' : '+';
      out += kAxis[a];
    }
    if (coefficients) coefficients[a] = v;
  }
  if (fault) *fault = why;
  return out;
}

double readwien2kbody(ImportHeader* h)
{
  *h = ImportHeader{};
  h->nocentre = 1;
  h->lattype = 1;
  Line l;
  // The title line is read to its end: the title keeps its first characters, and no
  // part of a long one comes back as the lattice line.
  if (!readwholeline(l.buf, kLine, impfile)) return kCodeTitle;
  l.len = linelength(l.buf);
  l.field(1, kTitleMax).copy(h->title, kTitleMax);
  const double code = rdbody(l, h);
  return l.refused ? kRefusedLine : code;
}

bool readwien2k(const char*)
{
  if (!beginimport(21)) return false;
  BusyCursor busy;
  ImportHeader h;
  const double code = readwien2kbody(&h);
  if (code != 0.0) {
    busy.off();
    if (code != kRefusedLine) importreaderror(code);
    return false;  // the model goes back
  }
  // The number and symbol are held against the operators, which decide.
  return importfinish(false, h, OpsCheck::Decide);
}

}  // namespace vx
