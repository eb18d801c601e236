// The RIETAN reader: a fixed sequence of steps walked by one loop, each reading its
// lines from impfile. The end of the file before ENDSYM, or a line of a step that does
// not give its numbers, ends the import with the step's message.
#include "import/imp_rietan.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "core/cstrings.h"
#include "core/messages.h"
#include "core/scanfields.h"
#include "core/ui.h"
#include "import/impback.h"
#include "import/impfields.h"
#include "import/import.h"

namespace vx {

namespace {

constexpr const char* kEndCon = "ENDCON1";
constexpr const char* kEndSym = "ENDSYM";

constexpr const char* kCellError = "Error reading cell line";

constexpr int kLine = 255;  // lines of up to 254 characters
constexpr int kTitleMax = 80;
constexpr int kNameColumns = 9;
constexpr int kNameMax = 6;
constexpr int kGroup = 15;  // columns of one operator row
constexpr int kField = 63;
constexpr double kDegree = 0.0174533;
constexpr double kAngleTol = 0.0001;

// The steps of the file in order, with what a failed step is called in its message.
enum class Step { Title, EndCon, AtomCount, Atoms, SkipOne, SkipCount, Cell, SkipBeforeOps, Operators };
constexpr struct {
  Step step;
  const char* what;
} kSteps[] = {
    {Step::Title, "the title line"},
    {Step::EndCon, "the ENDCON1 line"},
    {Step::AtomCount, "the atom count line"},
    {Step::Atoms, "atom line %d"},
    {Step::SkipOne, "the line after the atoms"},
    {Step::SkipCount, "the line count line"},
    {Step::Cell, "the cell line"},
    {Step::SkipBeforeOps, "the line before the operators"},
    {Step::Operators, "the ENDSYM line"},
};

struct Line {
  char buf[kLine] = {};
  int len = 0;
  std::string toolong;  // the refusal of a line longer than the buffer holds, which ends the reading
};

// The next line, whole; false at the end of the file and after a line too long.
bool next(Line& l)
{
  std::string text;
  const TextLine got = readtextline(impfile, text, kLine - 2);
  if (got == TextLine::End) return false;
  if (got == TextLine::Long) {
    l.toolong = longlinetext(textlinenumber(impfile), kLine - 2);
    return false;
  }
  std::memset(l.buf, 0, sizeof l.buf);
  std::memcpy(l.buf, text.data(), text.size());
  l.len = linelength(l.buf);
  return true;
}

// A count line " %d ": false when it holds no number.
bool count(const Line& l, int& n)
{
  n = 0;
  return scanfields(l.buf, "%d", &n) == 1;
}

// A field as a number of the given conversion; false when it holds none.
template <class T>
bool fieldnumber(const char* line, int len, int col, int width, const char* conv, T& v)
{
  char text[kField + 1] = {};
  colfield(line, len, col, width).copy(text, kField);
  v = T{};
  return scanfields(text, conv, &v) == 1;
}

// The atom line: the name in the first nine columns, then up to ten numbers. False when
// it gives no number.
bool rdatom(const Line& l)
{
  ImportAtom atom{};
  char name[kNameColumns + 1] = {};
  colfield(l.buf, l.len, 0, kNameColumns).copy(name, kNameColumns);
  trimblanks(name, 0, 0, 1, kNameColumns);
  std::snprintf(atom.label, sizeof atom.label, "%.*s", kNameMax, name);
  char rest[kLine] = {};
  colfield(l.buf, l.len, kNameColumns, kLine).copy(rest, kLine - 1);
  double v[10] = {};
  const int n = scanfields(rest, " %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                           &v[6], &v[7], &v[8], &v[9]);
  if (n < 1) return false;
  atom.x = v[1];
  atom.y = v[2];
  atom.z = v[3];
  atom.occupancy = 1.0;
  atomlistadd(atom, nullptr, nullptr);
  return true;
}

// The cell line: a, b, c and the cosines of the angles. A line without six finite
// numbers, or a cosine outside [-1, 1], gives no cell.
void rdcell(const Line& l, ImportHeader* h)
{
  double v[6] = {NAN, NAN, NAN, NAN, NAN, NAN};
  bool ok = scanfields(l.buf, " %lf %lf %lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) == 6;
  for (int k = 0; k < 6 && ok; k++) ok = std::isfinite(v[k]) && (k < 3 || std::fabs(v[k]) <= 1.0);
  if (!ok) {
    importerror(kCellError);
    return;
  }
  for (int k = 0; k < 3; k++) h->cell[k] = v[k];
  for (int k = 3; k < 6; k++) {
    double angle = std::acos(v[k]) / kDegree;
    if (std::fabs(angle - 90.0) < kAngleTol) angle = 90.0;
    else if (std::fabs(angle - 120.0) < kAngleTol) angle = 120.0;
    h->cell[k] = angle;
  }
  h->havecell = true;
}

bool isidentity(const double rows[12])
{
  static constexpr double kIdentity[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
  for (int k = 0; k < 12; k++)
    if (rows[k] != kIdentity[k]) return false;
  return true;
}

// The operator section: pairs of lines, the second ENDSYM or an operator line.
// Returns the message of a failure, empty at ENDSYM.
std::string rdoperators(Line& l, ImportHeader* h, int& lineno)
{
  for (;;) {
    if (!next(l) || !next(l)) return "End of file before the ENDSYM line";
    if (strnicmp(l.buf, kEndSym, 6) == 0) return {};
    lineno++;
    double rows[12];
    if (!rietanoperator(l.buf, l.len, rows)) return strformat("Error reading symmetry operator line %d", lineno);
    h->haveops = true;
    // X,Y,Z is stored already as the first operator; the file's identity is not added twice.
    if (!isidentity(rows)) addsymopmatrix(rows);
  }
}

// Walks the steps; the message of the step that failed, or empty.
std::string rdsteps(ImportHeader* h, Line& l)
{
  int natoms = 0, nskip = 0, nops = 0;
  for (const auto& s : kSteps) {
    const std::string missing = "End of file before " + std::string(s.what);
    const std::string unread = "Error reading " + std::string(s.what);
    switch (s.step) {
    case Step::Title: {
      if (!next(l)) return missing;
      char title[kTitleMax + 1] = {};
      colfield(l.buf, l.len, 0, kTitleMax).copy(title, kTitleMax);
      trimblanks(title, 1, 0, 0, kTitleMax);
      std::snprintf(h->title, sizeof h->title, "%s", title);
      break;
    }
    case Step::EndCon:
      do {
        if (!next(l)) return missing;
      } while (strnicmp(l.buf, kEndCon, 7) != 0);
      break;
    case Step::AtomCount:
      if (!next(l)) return missing;
      if (!count(l, natoms)) return unread;
      natoms /= 10;
      atomlistbegin(natoms + 10);
      break;
    case Step::Atoms:
      for (int k = 1; k <= natoms; k++) {
        if (!next(l)) return strformat(missing.c_str(), k);
        if (!rdatom(l)) return strformat(unread.c_str(), k);
      }
      break;
    case Step::SkipOne:
    case Step::SkipBeforeOps:
      if (!next(l)) return missing;
      break;
    case Step::SkipCount:
      if (!next(l)) return missing;
      if (!count(l, nskip)) return unread;
      for (int k = 0; k < nskip; k++)
        if (!next(l)) return strformat("End of file before skipped line %d of %d", k + 1, nskip);
      break;
    case Step::Cell:
      if (!next(l)) return missing;
      rdcell(l, h);
      break;
    case Step::Operators:
      return rdoperators(l, h, nops);
    }
  }
  return {};
}

}  // namespace

bool rietanoperator(const char* line, int len, double rows[12])
{
  for (int k = 0; k < 12; k++) rows[k] = 0.0;
  for (int r = 0; r < 3; r++) {
    const int col = r * kGroup;
    double t = 0.0;
    int first = 0, second = 0;
    if (!fieldnumber(line, len, col, 11, "%lf", t) || !std::isfinite(t) || std::fabs(t) > 1e6) return false;
    if (!fieldnumber(line, len, col + 11, 2, "%d", first)) return false;
    if (!fieldnumber(line, len, col + 13, 2, "%d", second)) return false;
    t -= std::floor(t);  // into [0, 1)
    rows[4 * r + 3] = t;
    for (const int code : {first, second}) {
      if (code >= 1 && code <= 3) rows[4 * r + code - 1] = 1.0;
      else if (code >= -3 && code <= -1) rows[4 * r - code - 1] = -1.0;
    }
  }
  return true;
}

bool readrietanbody(ImportHeader* h)
{
  *h = ImportHeader{};
  h->nocentre = 1;
  Line l;
  const std::string failed = rdsteps(h, l);
  if (failed.empty()) return true;
  ui::message(kRefusalTitle, l.toolong.empty() ? failed : l.toolong);  // the message names the line
  return false;
}

bool readrietan(const char*)
{
  if (!beginimport(11, 2)) return false;
  BusyCursor busy;
  ImportHeader h;
  if (!readrietanbody(&h)) return false;  // the message has been shown; the model goes back
  return importfinish(true, h);
}

}  // namespace vx
