// The AM MINERAL reader. The first pass finds the column headers ("atom" and a
// blank) and from each the start of its data set: two lines up when the line before
// the header is the cell line, else three lines up, never before the first line of
// the file. The second pass reads the chosen data set: its first line as the title,
// the cell line (six numbers and the symbol), the origin offset after a "*" symbol,
// the column header and the atom lines laid out by it.
#include "import/imp_ammin.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "core/capacity.h"
#include "core/cstrings.h"
#include "core/messages.h"
#include "core/scanfields.h"
#include "import/impback.h"
#include "import/impfields.h"
#include "import/import.h"

namespace vx {

namespace {

constexpr const char* kAtom = "atom";
constexpr char kOffsetMark = '*';
constexpr char kEndOfAtoms = '<';
// The names a column header can hold, compared in this order.
constexpr const char* kColumnNames[] = {
    "atom",   "x",      "y",      "z",      "occ",    "Biso",   "Uiso",   "B(1,1)", "B(2,2)", "B(3,3)",
    "B(1,2)", "B(1,3)", "B(2,3)", "U(1,1)", "U(2,2)", "U(3,3)", "U(1,2)", "U(1,3)", "U(2,3)",
};

constexpr int kLine = 80;         // a line keeps 79 characters
constexpr int kNameWidth = 31;    // characters of a data-set name
constexpr int kTitleWidth = 79;
constexpr int kWord = 31;         // characters kept of a word of the cell line
constexpr int kHistory = 3;       // lines kept before the current one
constexpr int kMaxColumns = 20;   // columns of a header

constexpr const char* kNoData = "Error at data location";
constexpr const char* kNoOffset = "Error reading origin offset line";
constexpr const char* kNoHeader = "Error reading atom format line";

bool next(char* buf) { return readwholeline(buf, kLine, impfile) != nullptr; }

// A word scanned into a buffer as long as a line (it never spills into the next
// field) and kept to its first kWord characters.
struct Word {
  char scan[kLine] = {};
  std::string kept() const { return std::string(scan, strnlen(scan, kWord)); }
};

// The text as a number; v is 0 when it is none.
bool number(const char* text, double& v)
{
  v = 0.0;
  return realfield(text, v);
}

bool cellline(const char* line)
{
  double c[6] = {};
  return scanfields(line, "%lf %lf %lf %lf %lf %lf", &c[0], &c[1], &c[2], &c[3], &c[4], &c[5]) == 6 &&
         std::isfinite(c[0] + c[1] + c[2] + c[3] + c[4] + c[5]);
}

bool header(const char* line) { return strnicmp(line, kAtom, 4) == 0 && isblankchar(line[4]); }

// First pass: the start of each data set, named by the first characters of its first
// line. Stops at the data-set limit (adddataset has said so once).
int listsets(long starts[kMaxDataSets])
{
  long pos[kHistory] = {};
  char text[kHistory][kLine] = {};
  int kept = 0, count = 0;
  char buf[kLine];
  for (long here = std::ftell(impfile); next(buf); here = std::ftell(impfile)) {
    if (!header(buf)) {
      for (int k = kHistory - 1; k > 0; k--) {
        pos[k] = pos[k - 1];
        std::memcpy(text[k], text[k - 1], kLine);
      }
      pos[0] = here;
      std::memcpy(text[0], buf, kLine);
      if (kept < kHistory) kept++;
      continue;
    }
    const int back = kept >= 1 && cellline(text[0]) ? 2 : 3;
    const int up = back <= kept ? back : kept;  // not before the first line of the file
    const long start = up > 0 ? pos[up - 1] : here;
    const char* first = up > 0 ? text[up - 1] : buf;
    const std::string name(colfield(first, linelength(first), 0, kNameWidth));
    if (!adddataset(name.c_str(), count + 1)) break;
    starts[count++] = start;
  }
  return count;
}

// Step 4: the cell line, six numbers and the symbol. Values of a line given up after
// its first numbers stay. False at the end of the file; offset tells whether an
// origin-offset line follows.
bool rdcell(ImportHeader& h, bool& offset)
{
  char buf[kLine];
  while (next(buf)) {
    Word w[7];
    const int n = scanfields(buf, "%s %s %s %s %s %s %s", w[0].scan, w[1].scan, w[2].scan, w[3].scan, w[4].scan,
                             w[5].scan, w[6].scan);
    int k = 0;
    for (double v = 0.0; k < 6 && k < n && number(w[k].kept().c_str(), v); k++) {
      h.cell[k] = v;
      h.havecell = true;
    }
    if (k < 6) continue;
    std::string symbol = n >= 7 ? w[6].kept() : std::string();
    offset = !symbol.empty() && symbol[0] == kOffsetMark;
    std::string packed;
    for (std::size_t i = offset ? 1 : 0; i < symbol.size(); i++)
      if (symbol[i] != '_' && !isblankchar(symbol[i])) packed += symbol[i];
    std::snprintf(h.hmsymbol, sizeof h.hmsymbol, "%s", packed.c_str());
    return true;
  }
  return false;
}

struct Column {
  int name;   // index in kColumnNames
  int start;  // first column of its field
};

// Step 7: the columns of the header, each starting where the previous name ended.
int columns(const char* line, Column cols[kMaxColumns])
{
  const int n = linelength(line);
  int ncol = 0, end = 0;
  bool warned = false;
  for (int at = 0; at < n;) {
    int found = -1;
    for (int k = 0; k < static_cast<int>(std::size(kColumnNames)) && found < 0; k++) {
      const int w = static_cast<int>(std::strlen(kColumnNames[k]));
      if (colfield(line, n, at, w) == kColumnNames[k]) found = k;
    }
    if (found < 0) {
      at++;
      continue;
    }
    if (ncol < kMaxColumns) {
      cols[ncol++] = Column{found, end};
    } else if (!warned) {
      limitwarn(kMaxColumns, "atom columns");
      warned = true;
    }
    at += static_cast<int>(std::strlen(kColumnNames[found]));
    end = at;
  }
  return ncol;
}

bool endofatoms(const char* line)
{
  Word first;
  return scanfields(line, "%s", first.scan) < 1 || first.scan[0] == kEndOfAtoms;
}

// Step 8: the atom lines, each field by its column.
void rdatoms(const Column* cols, int ncol, const double offset[3])
{
  char buf[kLine];
  while (next(buf) && !endofatoms(buf)) {
    ImportAtom atom{};
    double* xyz[3] = {&atom.x, &atom.y, &atom.z};
    for (int c = 0; c < ncol; c++) {
      const int width = c + 1 < ncol ? cols[c + 1].start - cols[c].start : kLine;
      const std::string field(colfield(buf, linelength(buf), cols[c].start, width));
      Word w;
      if (scanfields(field.c_str(), "%s", w.scan) < 1) std::snprintf(w.scan, sizeof w.scan, "0.0");
      const std::string_view name = kColumnNames[cols[c].name];
      double v = 0.0;
      number(w.scan, v);
      if (name == "atom") std::snprintf(atom.label, sizeof atom.label, "%s", w.scan);
      else if (name == "x" || name == "y" || name == "z") *xyz[name[0] - 'x'] = v + offset[name[0] - 'x'];
      else if (name == "occ") atom.occupancy = v;
    }
    if (atom.occupancy <= 0.0) atom.occupancy = 1.0;
    atomlistadd(atom, nullptr, nullptr);
  }
}

// The chosen data set from its first line on. False after a message.
bool rdset(ImportHeader& h)
{
  char buf[kLine];
  if (!next(buf)) {
    importerror(kNoData);
    return false;
  }
  std::snprintf(h.title, sizeof h.title, "%s", std::string(colfield(buf, linelength(buf), 0, kTitleWidth)).c_str());
  bool hasoffset = false;
  double offset[3] = {};
  if (rdcell(h, hasoffset) && hasoffset) {
    if (!next(buf) || scanfields(buf, " %lf %lf %lf ", &offset[0], &offset[1], &offset[2]) < 3 ||
        !std::isfinite(offset[0] + offset[1] + offset[2])) {
      importerror(kNoOffset);
      return false;
    }
  }
  bool found = false;
  while (!found && next(buf)) found = std::strncmp(buf, kAtom, 4) == 0;
  if (!found) {
    importerror(kNoHeader);
    return false;
  }
  Column cols[kMaxColumns];
  const int ncol = columns(buf, cols);
  rdatoms(cols, ncol, offset);
  return true;
}

}  // namespace

bool readammin(const char*)
{
  if (!beginimport(13)) return false;
  BusyCursor busy;
  atomlistbegin(20);
  ImportHeader h = newheader();

  long starts[kMaxDataSets] = {};
  const long first = std::ftell(impfile);
  const int count = listsets(starts);
  const int chosen = choosedataset(count);
  if (chosen == 0) return false;
  std::fseek(impfile, count > 0 ? starts[chosen - 1] : first, SEEK_SET);
  if (!rdset(h)) return false;
  return importfinish(false, h);
}

}  // namespace vx
