// The TREMLOX reader: the title line, then a flat loop over the records, one branch
// per tag. Tags are compared exactly (upper case) on the first four characters; a
// line with any other beginning is passed over. A record read by fields that gives no
// field after its tag ends the import.
#include "import/imp_tremlox.h"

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

enum class Tag { Vers, Ignored, Flg2, Sym1, Sstr, Intn, Hall, Oper, Cell, Latt, Atom, Atty, Cftt };

struct Record {
  const char* tag;
  Tag kind;
};
constexpr Record kRecords[] = {
    {"VERS", Tag::Vers}, {"FLG1", Tag::Ignored}, {"FLG2", Tag::Flg2},    {"FLG3", Tag::Ignored},
    {"FLG4", Tag::Ignored}, {"PFLG", Tag::Ignored}, {"CON1", Tag::Ignored}, {"CON2", Tag::Ignored},
    {"SYM1", Tag::Sym1}, {"SSTR", Tag::Sstr},    {"INTN", Tag::Intn},    {"HALL", Tag::Hall},
    {"OPER", Tag::Oper}, {"CELL", Tag::Cell},    {"LATT", Tag::Latt},    {"ATOM", Tag::Atom},
    {"ATTY", Tag::Atty}, {"CFTT", Tag::Cftt},
};

constexpr int kTagWidth = 4;
constexpr int kLine = 256;         // a record line holds 255 characters; a longer one refuses the file
constexpr int kTitleLine = 79;     // the title keeps 78 characters
constexpr int kWord = 15;          // characters kept of a word
constexpr int kShownChars = 20;    // characters of the line in the read-error message
// Degrees per radian as the program takes it: pi as 3.1415927, over 180.
constexpr double kDegree = 3.1415927 / 180.0;

constexpr const char* kReadError = "File read error: ";
constexpr const char* kNotTlx = "Not a valid .TLX file";
constexpr const char* kCartError = "Error reading Cartesian symmetry matrices";
constexpr const char* kBadOption = "The symmetry option in this file does not appear to be correct for a crystal";

// A word of a record, scanned into a buffer as long as the line (so that a long word
// never spills into the next field) and kept to its first kWord characters.
struct Word {
  char scan[kLine] = {};
  std::string kept() const { return std::string(scan, strnlen(scan, kWord)); }
};

// The text of the record, from column 5 to the end of its line, blanks at both ends
// removed: a symbol or an operator is read whole, never cut at a column.
std::string recordtext(const char* line)
{
  const int len = static_cast<int>(std::strlen(line));
  return trimmed(colfield(line, len, kTagWidth, len));
}

// The symbol of an INTN or HALL record into its header field, whole: one longer than
// the field holds is not taken, with a warning naming the line ("Space-group symbol
// ..." or "Hall symbol ...").
void takesymbol(const char* line, const char* what, char* field, std::size_t size)
{
  const std::string symbol = recordtext(line);
  if (symbol.size() >= size) {
    importerror(strformat("%s longer than %d bytes - line will be ignored", what, static_cast<int>(size) - 1),
                kWarningTitle);
    return;
  }
  copytext(field, size, symbol);
}

// One record into the header. Returns the fields converted (the tag counts), or 2
// for the records not read by fields.
int tlxrecord(Tag kind, const char* line, ImportHeader& h, bool& valid)
{
  Word tag;
  switch (kind) {
    case Tag::Vers: {
      double version = 0.0;
      const int n = scanfields(line, "%s %lf", tag.scan, &version);
      if (n >= 2) valid = true;
      return n;
    }
    case Tag::Ignored: return 2;
    case Tag::Flg2: {
      int v[7] = {};
      Word letter;
      const int n = scanfields(line, "%s %d %d %d %d %d %d %d %s", tag.scan, &v[0], &v[1], &v[2], &v[3], &v[4],
                               &v[5], &v[6], letter.scan);
      if (n >= 8) h.lattype = v[6] >= 1 && v[6] <= 7 ? v[6] : 1;
      if (n >= 9) copytext(h.latletter, sizeof h.latletter, letter.kept());
      return n;
    }
    case Tag::Sym1: {
      int v[12] = {};
      const int n = scanfields(line, "%s %d %d %d %d %d %d %d %d %d %d %d %d ", tag.scan, &v[0], &v[1], &v[2], &v[3],
                               &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11]);
      // Only the numbers that converted are taken.
      struct Field {
        int index;
        int* dest;
      } fields[] = {{0, &h.symoption}, {2, &h.rhombaxes}, {3, &h.sgnumber},
                    {4, &h.system},    {5, &h.uniqueaxis}, {10, &h.nocentre}};
      for (const Field& f : fields)
        if (f.index < n - 1) *f.dest = v[f.index];
      return n;
    }
    case Tag::Sstr: {
      Word w[3];
      const int n = scanfields(line, "%s %s %s %s", tag.scan, w[0].scan, w[1].scan, w[2].scan);
      if (n >= 4) copytext(h.numbertext, sizeof h.numbertext, w[2].kept());
      return n;
    }
    case Tag::Intn: takesymbol(line, "Space-group symbol", h.hmsymbol, sizeof h.hmsymbol); return 2;
    case Tag::Hall: takesymbol(line, "Hall symbol", h.hallsymbol, sizeof h.hallsymbol); return 2;
    case Tag::Oper: {
      const std::string op = recordtext(line);
      std::string packed;
      for (char c : op)
        if (!isblankchar(c)) packed += c;
      if (packed.empty()) return 1;
      addsymop(packed.c_str());
      h.haveops = true;
      return 2;
    }
    case Tag::Cell: {
      double c[6] = {};
      const int n = scanfields(line, "%s %lf %lf %lf %lf %lf %lf", tag.scan, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5]);
      const int good = finiteprefix(c, 6, n - 1);
      for (int k = 0; k < good; k++) h.cell[k] = k < 3 ? c[k] : c[k] / kDegree;
      if (good >= 1) h.havecell = true;
      return good + 1;
    }
    case Tag::Latt: {
      int v[3] = {};
      return scanfields(line, "%s %d %d %d", tag.scan, &v[0], &v[1], &v[2]);
    }
    case Tag::Atom: {
      int first = 0, number = 0;
      Word label;
      double xyz[3] = {};
      const int n = scanfields(line, "%s %d %s %d %lf %lf %lf", tag.scan, &first, label.scan, &number, &xyz[0],
                               &xyz[1], &xyz[2]);
      if (n < 2) return n;
      finiteprefix(xyz, 3, n - 4);
      ImportAtom atom{};
      copytext(atom.label, sizeof atom.label, label.kept());
      atom.number = number;
      atom.x = xyz[0];
      atom.y = xyz[1];
      atom.z = xyz[2];
      atom.occupancy = 1.0;
      atomlistadd(atom, nullptr, nullptr);
      return n;
    }
    case Tag::Atty: {
      int v[8] = {};
      double r[3] = {};
      return scanfields(line, "%s %d %d %d %d %d %d %d %lf %lf %lf %d", tag.scan, &v[0], &v[1], &v[2], &v[3], &v[4],
                        &v[5], &v[6], &r[0], &r[1], &r[2], &v[7]);
    }
    case Tag::Cftt: {
      h.symoption = 3;
      int rows = 0, cols = 0;
      if (fscanfields(impfile, "%d %d ", &rows, &cols) != 2) {
        importerror(kCartError);
        copytext(h.hallsymbol, sizeof h.hallsymbol, "P1");
        copytext(h.numbertext, sizeof h.numbertext, "1");
        h.sgnumber = 1;
      }
      return 2;
    }
  }
  return 2;
}

// The records up to the end of the file. False after a read error or a line longer
// than a record holds, which is never read cut (shown).
bool readrecords(ImportHeader& h, bool& valid)
{
  std::string text;
  for (TextLine got; (got = readtextline(impfile, text, kLine - 1)) != TextLine::End;) {
    if (got == TextLine::Long) {
      ui::message(kRefusalTitle, longlinetext(importline(), kLine - 1));
      return false;
    }
    const char* line = text.c_str();
    for (const Record& r : kRecords) {
      if (std::strncmp(line, r.tag, kTagWidth) != 0) continue;
      if (tlxrecord(r.kind, line, h, valid) < 2) {
        importerror(kReadError + std::string(line, strnlen(line, kShownChars)));
        return false;
      }
      break;
    }
  }
  if (std::ferror(impfile)) {
    importerror(kReadError);
    return false;
  }
  return true;
}

}  // namespace

bool readtlxbody(ImportHeader* hp)
{
  ImportHeader& h = *hp;
  char title[kTitleLine + 1];
  if (!readwholeline(title, sizeof title, impfile)) {
    importerror(kReadError);
    return false;
  }
  trimblanks(title, 1, 1, 0, kTitleLine);
  copytext(h.title, sizeof h.title, title);
  bool valid = false;
  if (!readrecords(h, valid)) return false;
  if (!valid) {
    ui::message(kRefusalTitle, kNotTlx);
    return false;
  }
  return true;
}

bool readtlx(const char*)
{
  if (!beginimport(kImportTremlox)) return false;
  BusyCursor busy;
  atomlistbegin(20);
  ImportHeader h = newheader();

  if (!readtlxbody(&h)) return false;  // the message has been shown; readimport closes the file
  completecell(&h);
  busy.off();
  // A symmetry option that describes no crystal is taken all the same, with a warning,
  // in a file that gives a cell or symmetry (importfinish refuses one with neither).
  if ((cellgiven(h) || symmetrygiven(h)) && h.symoption != 1 && h.symoption != 4 && h.symoption != 11)
    ui::message(kMessageTitle, kBadOption);
  return importfinish(false, h);
}

}  // namespace vx
