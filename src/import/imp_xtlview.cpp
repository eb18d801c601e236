// The XTLVIEW reader. The file is read twice: the first pass lists the data sets (a
// line outside a data set opens one, a line beginning "END" closes it), the second
// walks to the chosen one by its ordinal and reads it: title, a line passed over, the
// "SPACE GROUP" line, the cell line with the symmetry mode, the symmetry block of the
// mode, then the atom list up to "END".
#include "import/imp_xtlview.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "core/cstrings.h"
#include "core/messages.h"
#include "core/scanfields.h"
#include "import/impback.h"
#include "import/impfields.h"
#include "import/import.h"

namespace vx {

namespace {

constexpr const char* kEnd = "END";
constexpr const char* kStop = "STOP";
constexpr const char* kTwoBlanks = "  ";
constexpr const char* kSpaceGroup = "SPACE GROUP";
constexpr const char* kAnions = "ANIONS";
constexpr const char* kIso = "ISO";
constexpr const char* kAnisoB = "ANISOB";
constexpr const char* kAnisoU = "ANISOU";

constexpr int kLine = 128;        // line buffer: lines of up to 126 characters come whole
constexpr int kNameWidth = 31;    // characters of a data-set name
constexpr int kTitleWidth = 80;
constexpr int kSymbolWidth = 10;
constexpr int kMaxVectors = 4;    // centring vectors kept
constexpr int kLabelWidth = 6;

constexpr const char* kCellError = "Error reading cell line";
constexpr const char* kUnknownAxes = "Unknown axis transposition - try using symbol";
constexpr const char* kOpCountError = "Error reading number of symmetry operators";
constexpr const char* kOpRowError = "Error reading symmetry operator line";
constexpr const char* kAtomError = "Error reading coordinates of atom %s";
constexpr const char* kNotFound = "not found";

// The axis transpositions the reader knows: first two rows of the matrix, suffix.
struct Transposition {
  int rows[2][3];
  const char* suffix;
};
constexpr Transposition kTranspositions[] = {
    {{{0, 1, 0}, {0, 0, 1}}, ":cab"},  {{{0, 0, 1}, {1, 0, 0}}, ":bca"},
    {{{1, 0, 0}, {0, 0, 1}}, ":a-cb"}, {{{0, 1, 0}, {1, 0, 0}}, ":ba-c"},
    {{{0, 0, 1}, {0, 1, 0}}, ":-cba"},
};


bool blankline(const char* line)
{
  for (const char* p = line; *p; p++)
    if (!isblankchar(*p)) return false;
  return true;
}

// The next line into buf; an empty line at the end of the file. The first pass has
// refused a file with a line longer than the buffer holds.
bool next(char* buf)
{
  if (readline(buf, kLine, impfile)) return true;
  buf[0] = 0;
  return false;
}

// Whether the line opens a data set; inside tells whether one is open (and is kept
// up to date). Lines beginning with two blanks or "STOP", and blank lines, belong to
// none.
bool opensset(const char* line, bool& inside)
{
  if (startsi(line, kTwoBlanks) || startsi(line, kStop) || blankline(line)) return false;
  if (inside) {
    if (startsi(line, kEnd)) inside = false;
    return false;
  }
  inside = true;
  return true;
}

// First pass: the data sets, named by their first characters, up to the data-set
// limit (adddataset has said so once). Every line is read, so that a line longer than
// the second pass reads refuses the file here: -1 (the message has been shown).
int listsets()
{
  char buf[kLine];
  int count = 0;
  bool inside = false, full = false;
  LineRead got;
  while ((got = readimportline(buf, kLine, impfile)) == LineRead::Line) {
    if (full || !opensset(buf, inside)) continue;
    const std::string name(colfield(buf, linelength(buf), 0, kNameWidth));
    full = !adddataset(name.c_str(), count + 1);
    if (!full) count++;
  }
  return got == LineRead::TooLong ? -1 : count;
}

// The symbol after "SPACE GROUP" in the upper-cased line: leading blanks passed over,
// ":", "=", "(" and ")" dropped, ended by a blank after its first character, the line
// end, or its tenth character.
void spacegroup(char* line, ImportHeader& h)
{
  for (char* p = line; *p; p++) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  const char* at = std::strstr(line, kSpaceGroup);
  if (!at) {
    std::snprintf(h.hmsymbol, sizeof h.hmsymbol, "%s", kNotFound);
    return;
  }
  std::string symbol;
  for (const char* p = at + std::strlen(kSpaceGroup); *p && *p != '\r' && *p != '\n'; p++) {
    if (std::strchr(":=()", *p)) continue;
    if (*p == ' ' || *p == '\t') {
      if (symbol.empty()) continue;
      break;
    }
    symbol += *p;
    if (static_cast<int>(symbol.size()) == kSymbolWidth) break;
  }
  std::snprintf(h.hmsymbol, sizeof h.hmsymbol, "%s", symbol.c_str());
}

// The cell line; the symmetry mode it gives, 1 when the line is not complete.
int rdcell(ImportHeader& h)
{
  char buf[kLine];
  next(buf);
  double c[6] = {};
  int mode = 1;
  const int n = scanfields(buf, " %lf %lf %lf %lf %lf %lf %d", &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &mode);
  if (n < 7 || finiteprefix(c, 6, 6) < 6) {
    importerror(kCellError);
    return 1;
  }
  for (int k = 0; k < 6; k++) h.cell[k] = c[k];
  h.havecell = true;
  return mode;
}

// Centring vectors up to a 0 0 0 line (or an empty line, or the end of the file): the
// lattice of their number; more than the store holds leave it unset.
void rdcentring(ImportHeader& h)
{
  struct Lattice {
    double v[3];
    const char* letter;
    int code;
  };
  static constexpr Lattice kSingle[] = {
      {{0.5, 0.5, 0.5}, "I", 6}, {{0.0, 0.5, 0.5}, "A", 2}, {{0.5, 0.0, 0.5}, "B", 3}, {{0.5, 0.5, 0.0}, "C", 4}};
  char buf[kLine];
  double vec[kMaxVectors][3] = {};
  int nvec = 0;
  for (;;) {
    next(buf);
    double v[3] = {};
    finiteprefix(v, 3, scanfields(buf, " %lf %lf %lf", &v[0], &v[1], &v[2]));
    if (v[0] == 0.0 && v[1] == 0.0 && v[2] == 0.0) break;
    if (nvec < kMaxVectors) {
      for (int k = 0; k < 3; k++) vec[nvec][k] = v[k];
    } else if (nvec == kMaxVectors) {
      limitwarn(kMaxVectors, "centring vectors");
    }
    nvec++;
  }
  auto set = [&h](const char* letter, int code) {
    std::snprintf(h.latletter, sizeof h.latletter, "%s", letter);
    h.lattype = code;
  };
  if (nvec == 0) set("P", 1);
  else if (nvec == 2) set("R", 7);
  else if (nvec == 3) set("F", 5);
  else if (nvec == 1) {
    for (const Lattice& l : kSingle)
      if (vec[0][0] == l.v[0] && vec[0][1] == l.v[1] && vec[0][2] == l.v[2]) set(l.letter, l.code);
  }
}

// Mode 0: the operators as matrix rows, the inversion taken as the centre of symmetry,
// then the centring vectors.
void rdoperators(ImportHeader& h)
{
  addsymop("X,Y,Z;");
  h.nocentre = 1;
  char buf[kLine];
  next(buf);
  int nops = 0;
  if (scanfields(buf, " %d", &nops) < 1) {
    importerror(kOpCountError);
    nops = 0;
  }
  bool warned = false;
  for (int k = 0; k < nops; k++) {
    double rows[12] = {};
    bool good = true, ended = false;
    for (int r = 0; r < 3 && !ended; r++) {
      ended = !next(buf);
      double v[4] = {};
      const int n = scanfields(buf, " %lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3]);
      if (finiteprefix(v, 4, n) < 4) good = false;
      for (int c = 0; c < 4; c++) rows[4 * r + c] = v[c];
    }
    if (ended) break;  // the end of the file ends the list
    if (!good) {
      if (!warned) importerror(kOpRowError);
      warned = true;
      continue;
    }
    const bool inversion = rows[0] == -1.0 && rows[1] == 0.0 && rows[2] == 0.0 && rows[4] == 0.0 &&
                           rows[5] == -1.0 && rows[6] == 0.0 && rows[8] == 0.0 && rows[9] == 0.0 && rows[10] == -1.0;
    if (inversion) {
      h.nocentre = 0;
      continue;
    }
    addsymopmatrix(rows);
    h.haveops = true;
  }
  rdcentring(h);
}

// Negative mode: an origin shift and an axis transposition. Without a shift the
// transposition names the setting; with one, the shift moves every atom and the
// shift is kept in shift.
void rdtransposition(ImportHeader& h, double shift[3], bool& shifted)
{
  char buf[kLine];
  next(buf);
  finiteprefix(shift, 3, scanfields(buf, " %lf %lf %lf", &shift[0], &shift[1], &shift[2]));
  int m[3][3] = {};
  for (auto& row : m) {
    next(buf);
    scanfields(buf, " %d %d %d", &row[0], &row[1], &row[2]);
  }
  shifted = shift[0] != 0.0 || shift[1] != 0.0 || shift[2] != 0.0;
  if (shifted) return;
  for (const Transposition& t : kTranspositions) {
    if (std::equal(&t.rows[0][0], &t.rows[0][0] + 6, &m[0][0])) {
      std::snprintf(h.numbertext, sizeof h.numbertext, "%s", t.suffix);
      return;
    }
  }
  importerror(kUnknownAxes);
}

// The atom list up to "END": label lines each followed by a line of numbers.
void rdatoms(const double shift[3], bool shifted)
{
  char buf[kLine];
  int kind = 1;  // 1 isotropic, 2 anisotropic B, 3 anisotropic U
  bool warned = false;
  while (next(buf)) {
    if (startsi(buf, kEnd)) break;
    if (startsi(buf, kAnions)) continue;
    if (startsi(buf, kIso)) kind = 1;
    else if (startsi(buf, kAnisoB)) kind = 2;
    else if (startsi(buf, kAnisoU)) kind = 3;
    if (startsi(buf, kIso) || startsi(buf, kAnisoB) || startsi(buf, kAnisoU)) continue;
    char label[kLabelWidth + 1] = {};
    const std::string_view f = colfield(buf, linelength(buf), 0, kLabelWidth);
    f.copy(label, kLabelWidth);
    trimblanks(label, 0, 0, 1, kLabelWidth);
    if (!label[0]) continue;
    if (!next(buf)) break;
    double v[9] = {};
    const int n = scanfields(buf, " %lf %lf %lf %lf %lf %lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                             &v[6], &v[7], &v[8]);
    if (finiteprefix(v, 9, n) < (kind == 1 ? 3 : 9)) {
      if (!warned) importerror(strformat(kAtomError, label));
      warned = true;
      continue;
    }
    ImportAtom atom{};
    std::snprintf(atom.label, sizeof atom.label, "%s", label);
    double* xyz[3] = {&atom.x, &atom.y, &atom.z};
    for (int k = 0; k < 3; k++) {
      double x = v[k];
      if (shifted) {
        x += shift[k];
        if (x < 0.0) x += 1.0;
        else if (x >= 1.0) x -= 1.0;
      }
      *xyz[k] = x;
    }
    atom.occupancy = 1.0;
    atomlistadd(atom, nullptr, nullptr);
  }
}

}  // namespace

void readxtlviewset(ImportHeader* hp, int chosen)
{
  ImportHeader& h = *hp;
  // To the chosen data set's title line, counted as the first pass counted.
  char buf[kLine] = {};
  bool inside = false;
  for (int seen = 0; seen < chosen && next(buf);)
    if (opensset(buf, inside)) seen++;
  std::snprintf(h.title, sizeof h.title, "%s", std::string(colfield(buf, linelength(buf), 0, kTitleWidth)).c_str());
  next(buf);  // the line after the title is not used
  next(buf);
  spacegroup(buf, h);

  const int mode = rdcell(h);
  double shift[3] = {};
  bool shifted = false;
  if (mode == 0) rdoperators(h);
  else if (mode < 0) rdtransposition(h, shift, shifted);
  rdatoms(shift, shifted);
  // Without a SPACE GROUP line, a cell or operators the file names no crystal: the back
  // end refuses it for want of both, not for a symbol it never gave.
  if (std::strcmp(h.hmsymbol, kNotFound) == 0 && !cellgiven(h) && !h.haveops) h.hmsymbol[0] = '\0';
}

bool readxtlview(const char*)
{
  if (!beginimport(10)) return false;
  atomlistbegin(20);
  ImportHeader h = newheader();

  const long start = std::ftell(impfile);
  const int count = listsets();
  if (count < 0) return false;  // the message has been shown
  const int chosen = choosedataset(count);
  if (chosen == 0) return false;

  std::fseek(impfile, start, SEEK_SET);
  readxtlviewset(&h, chosen);
  const bool finished = importfinish(false, h);
  busyoff();
  return finished;
}

}  // namespace vx
