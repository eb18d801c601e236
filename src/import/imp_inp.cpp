// The free-form INP reader. A header of keyword records, one per line, compared over
// the length of the keyword; the first line that is no keyword record starts the atom
// lines, whose columns a FIELDS line describes. The atom lines are read field by field
// and handed to the atom hook.
#include "import/imp_inp.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/cstrings.h"
#include "core/messages.h"
#include "core/scanfields.h"
#include "core/ui.h"
#include "import/impfields.h"
#include "import/import.h"

namespace vx {

namespace {

constexpr const char* kFactor = "FACTOR";
constexpr const char* kTitle = "TITL";
constexpr const char* kCell = "CELL";
constexpr const char* kGroup = "SPGP";
constexpr const char* kHall = "HALL";
constexpr const char* kSymm = "SYMM";
constexpr const char* kLattice = "LATT";
constexpr const char* kForm = "FORM";
constexpr const char* kFields = "FIELDS";
constexpr const char* kDefault = "DEFAULT";
constexpr const char* kLatticeLetters = "PABCFIR";

constexpr const char* kNoAtomLines = "No atom lines found - the file ends in line %d, after its keyword records";

constexpr int kLineSize = 128;   // 127 characters and the terminator
constexpr int kTokenSize = 64;   // a token keeps at most 63 characters
constexpr int kMaxFields = 30;
constexpr int kTitleMax = 75;
constexpr int kSymbolMax = 39;

enum Field { DUM, LAB, COO, TYP, RAD, RMC, FLC, RMP, FLP, PEN };
constexpr const char* kFieldNames[] = {"DUM", "LAB", "COO", "TYP", "RAD", "RMC", "FLC", "RMP", "FLP", "PEN"};

enum Status { kLineOk = 0, kEnd = -2, kRefused = -3 };

// What one import reads besides the header.
struct InpState {
  char line[kLineSize];
  int lineno = 0;  // lines of the file read so far
  int nfields = 2;
  int fields[kMaxFields] = {LAB, COO};
  int extra = 0;  // 1 TFB, 2 TFU: temperature factors follow; 3 VEC: a vector follows
  double factor = 1.0;
  bool formsfull = false;
  // DEFAULT values and their flags.
  int deftype = 0, defrmc[3] = {}, defflc[3] = {}, defrmp = 0, defflp = 0, defpen = 0;
  double defrad = 0;
  bool hastype = false, hasrad = false, hasrmc = false, hasflc = false, hasrmp = false, hasflp = false,
       haspen = false;
};

// The message of a line that is ignored, or read otherwise than it says: the import
// goes on, so it is a warning.
void warnline(const char* text) { importerror(text, kWarningTitle); }

// False after Cancel.
bool ask(const std::string& text) { return ui::question(ui::Ask::OkCancel, "", text) != ui::Answer::Cancel; }

// Reads lines up to one holding a character other than a blank, upper-cased and
// without its line end. A line longer than 127 characters or holding control
// characters refuses the file (the message is shown here).
int readnonblank(InpState& s)
{
  std::string buf;
  for (;;) {
    const TextLine got = readtextline(impfile, buf, kLineSize - 1);
    if (got == TextLine::End) {
      s.line[0] = 0;
      return kEnd;
    }
    s.lineno++;
    if (got == TextLine::Long) {
      ui::message(kRefusalTitle, longlinetext(s.lineno, kLineSize - 1));
      return kRefused;
    }
    const std::size_t len = buf.size();
    bool text = true;
    for (std::size_t i = 0; i < len && text; i++) {
      const unsigned char c = static_cast<unsigned char>(buf[i]);
      if ((c < 32 && c != '\t') || c == 127) text = false;
    }
    if (!text) {
      ui::message(kRefusalTitle,
                  strformat("Line %d holds characters that are not text - the file is not read", s.lineno));
      return kRefused;
    }
    bool blank = true;
    for (std::size_t i = 0; i < len; i++) {
      s.line[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(buf[i])));
      if (buf[i] != ' ') blank = false;
    }
    s.line[len] = 0;
    if (!blank) return kLineOk;
  }
}

bool separator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

// The next token from pos: its text (at most 63 characters) and pos after it; false
// when the line holds no further token.
bool nexttoken(const char* line, int& pos, char token[kTokenSize], int* start = nullptr)
{
  while (line[pos] && separator(line[pos])) pos++;
  if (!line[pos]) return false;
  if (start) *start = pos;
  int n = 0;
  while (line[pos] && !separator(line[pos])) {
    if (n < kTokenSize - 1) token[n++] = line[pos];
    pos++;
  }
  token[n] = 0;
  return true;
}

// The token as a number field (an uncertainty such as 1.234(5) is cut); 0 when it is none.
int tokenint(const char* token)
{
  int v = 0;
  return intfield(token, v) ? v : 0;
}
double tokenreal(const char* token)
{
  double v = 0.0;
  return realfield(token, v) ? v : 0.0;
}

// The line from its character `from` (0-based), at most max characters, blanks
// trimmed at both ends.
std::string textfrom(const char* line, std::size_t from, std::size_t max)
{
  const std::size_t len = std::strlen(line);
  std::string t = from < len ? std::string(line + from) : std::string();
  const std::size_t b = t.find_first_not_of(" \t");
  t = b == std::string::npos ? std::string() : t.substr(b);
  if (t.size() > max) t.resize(max);
  const std::size_t e = t.find_last_not_of(" \t");
  t.resize(e == std::string::npos ? 0 : e + 1);
  return t;
}

bool finite(const double* v, int n)
{
  for (int i = 0; i < n; i++)
    if (!std::isfinite(v[i]) || std::fabs(v[i]) > 1e6) return false;
  return true;
}

void rdfactor(InpState& s)
{
  int pos = 0;
  char token[kTokenSize];
  nexttoken(s.line, pos, token);
  if (!nexttoken(s.line, pos, token) || !realfield(token, s.factor))
    warnline("Error in FACTOR line - line will be ignored");
}

void rdcell(const InpState& s, ImportHeader* h)
{
  char word[kTokenSize];
  double c[6];
  if (scanfields(s.line, "%s %lf %lf %lf %lf %lf %lf", CharBuf{word, sizeof word}, &c[0], &c[1], &c[2], &c[3], &c[4],
                 &c[5]) < 7 ||
      !finite(c, 6)) {
    warnline("Error in CELL line - line will be ignored");
    return;
  }
  for (int i = 0; i < 6; i++) h->cell[i] = c[i];
  h->havecell = true;
}

// The Hall symbol is the rest of the line after the keyword: it holds blanks.
void rdhall(const InpState& s, ImportHeader* h)
{
  int pos = 0;
  char token[kTokenSize];
  nexttoken(s.line, pos, token);
  const std::string sym = textfrom(s.line, static_cast<std::size_t>(pos), std::strlen(s.line));
  if (sym.empty()) {
    warnline("No Hall symbol in HALL line - line will be ignored");
    return;
  }
  if (sym.size() > kSymbolMax) {
    warnline("Hall symbol longer than 39 bytes - line will be ignored");
    return;
  }
  copytext(h->hallsymbol, sizeof h->hallsymbol, sym);
}

// The operator is the rest of the line, read whole with its blanks removed.
void rdsymm(const InpState& s, ImportHeader* h)
{
  std::string packed;
  for (const char* c = std::strlen(s.line) > 5 ? s.line + 5 : ""; *c; c++)
    if (*c != ' ' && *c != '\t') packed += *c;
  addsymop(packed.c_str());  // the back end reads it whole; one that cannot be read is said by the group choice
  h->haveops = true;
}

// The symbol is the rest of the line from its sixth character, blanks trimmed; one
// longer than the header holds is an error of its line, not a symbol cut short.
void rdspgp(const InpState& s, ImportHeader* h)
{
  const std::string sym = textfrom(s.line, 5, std::strlen(s.line));
  if (sym.size() > kSymbolMax) {
    warnline("Space-group symbol longer than 39 bytes - line will be ignored");
    return;
  }
  copytext(h->hmsymbol, sizeof h->hmsymbol, sym);
}

// The letter is the lattice type, given apart from the symbol: the centring of SYMM
// lines that list each operator once per lattice point, as a SHELX LATT. A letter that
// names no centring is an error of the line.
void rdlatt(const InpState& s, ImportHeader* h)
{
  char word[kTokenSize], letter[kTokenSize];
  int centre = 0;
  if (scanfields(s.line, "%s %s %d", CharBuf{word, sizeof word}, CharBuf{letter, sizeof letter}, &centre) < 3 ||
      std::strlen(letter) != 1 || !std::strchr(kLatticeLetters, letter[0])) {
    warnline("Error in LATT line - line will be ignored");
    return;
  }
  h->latletter[0] = letter[0];
  h->latletter[1] = 0;
  h->lattype = latcodeorprimitive(letter[0]);
  h->nocentre = centre;
}

void rdform(InpState& s)
{
  char word[kTokenSize];
  double v[4];
  if (scanfields(s.line, "%s %lf %lf %lf %lf", CharBuf{word, sizeof word}, &v[0], &v[1], &v[2], &v[3]) < 5 ||
      !finite(v, 4) || !(std::max({std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[2])}) < kMaxImportHkl + 0.5)) {
    warnline("Error in FORM line - line will be ignored");
    return;
  }
  // A full table has been reported once; the rest of the forms are dropped.
  if (!s.formsfull && !importform(v[0], v[1], v[2], v[3])) s.formsfull = true;
}

// A FIELDS line sets the layout of the atom lines and the extra-line mode.
bool readfieldsline(InpState& s)
{
  int pos = 0;
  char token[kTokenSize];
  if (!nexttoken(s.line, pos, token)) {
    warnline("No fields found");
    return false;
  }
  if (std::strncmp(token, kFields, std::strlen(kFields)) != 0) return false;
  s.nfields = 0;
  bool coo = false;
  int start = 0;
  for (int k = 0; k < kMaxFields && nexttoken(s.line, pos, token, &start); k++) {
    int kind = -1;
    for (int f = DUM; f <= PEN; f++)
      if (!std::strncmp(token, kFieldNames[f], 3)) kind = f;
    if (kind >= 0) {
      s.fields[s.nfields++] = kind;
      coo = coo || kind == COO;
    } else if (!std::strcmp(s.line + start, "TFB")) {  // only as the last thing on the line
      s.extra = 1;
    } else if (!std::strncmp(token, "TFU", 3)) {
      s.extra = 2;
    } else if (!std::strncmp(token, "VEC", 3)) {
      if (s.extra == 1 || s.extra == 2)
        warnline("Temp. factors not allowed with vectors - Temp. factors will not be read");
      s.extra = 3;
    } else {
      warnline("Unrecognized field in FIELDS line - this field will be read as DUM");
      s.extra = 0;
      s.fields[s.nfields++] = DUM;
    }
  }
  if (!coo) {
    warnline("LAB or COO field not found in FIELDS line - fields will be:  LAB COO");
    s.nfields = 2;
    s.fields[0] = LAB;
    s.fields[1] = COO;
  }
  return true;
}

// A DEFAULT line gives values every following atom takes. abort after Cancel.
bool readdefaultline(InpState& s, bool& abort, int step)
{
  abort = false;
  int pos = 0;
  char token[kTokenSize];
  if (!nexttoken(s.line, pos, token)) {
    warnline("No fields found in first line");
    return false;
  }
  if (std::strncmp(token, kDefault, 7) != 0) return false;
  s.hastype = s.hasrad = s.hasrmc = s.hasflc = s.hasrmp = s.hasflp = s.haspen = false;
  while (nexttoken(s.line, pos, token)) {
    const char* value = token + 4;
    if (!std::strncmp(token, "TYP=", 4)) {
      s.deftype = tokenint(value), s.hastype = true;
    } else if (!std::strncmp(token, "RAD=", 4)) {
      s.defrad = tokenreal(value), s.hasrad = true;
    } else if (!std::strncmp(token, "RMP=", 4)) {
      s.defrmp = tokenint(value), s.hasrmp = true;
    } else if (!std::strncmp(token, "FLP=", 4)) {
      s.defflp = tokenint(value), s.hasflp = true;
    } else if (!std::strncmp(token, "PEN=", 4)) {
      s.defpen = tokenint(value), s.haspen = true;
    } else if (!std::strncmp(token, "RMC=", 4) || !std::strncmp(token, "FLC=", 4)) {
      const bool rim = token[0] == 'R';
      int* rgb = rim ? s.defrmc : s.defflc;
      rgb[0] = tokenint(value);
      for (int c = 1; c < 3; c++) {
        if (!nexttoken(s.line, pos, token)) {
          abort = !ask(strformat("Error reading DEFAULT line - line %d", step));
          return true;
        }
        rgb[c] = tokenint(token);
      }
      (rim ? s.hasrmc : s.hasflc) = true;
    }
  }
  return true;
}

enum AtomResult { kAtomDone, kAtomSkipped, kCancelled };

// One atom line by the layout. kAtomSkipped: a field was missing and the user went on
// (the extra line is then not read).
AtomResult rdatom(InpState& s, ImportAtom& atom, int step)
{
  static const char* const kSecond[] = {"2nd fractional coordinate field not found in line %d",
                                        "Green rim color component field not found in line %d",
                                        "Green fill color component field not found in line %d"};
  static const char* const kThird[] = {"3rd fractional coordinate field not found in line %d",
                                       "Blue rim color component field not found in line %d",
                                       "Blue fill color component field not found in line %d"};
  int pos = 0;
  char token[kTokenSize];
  int type = 0, rmp = 0, flp = 0, pen = 0, rmc[3] = {}, flc[3] = {};
  double rad = 0, xyz[3] = {};
  for (int f = 0; f < s.nfields; f++) {
    if (!nexttoken(s.line, pos, token)) {
      char text[96];
      std::snprintf(text, sizeof text, "Field %d in line %d not found", f + 1, step);
      return ask(text) ? kAtomSkipped : kCancelled;
    }
    const int kind = s.fields[f];
    if (kind == COO || kind == RMC || kind == FLC) {
      const int which = kind == COO ? 0 : kind == RMC ? 1 : 2;
      double v[3] = {kind == COO ? tokenreal(token) : tokenint(token), 0, 0};
      for (int c = 1; c < 3; c++) {
        if (!nexttoken(s.line, pos, token)) {
          if (!ask(strformat(c == 1 ? kSecond[which] : kThird[which], step))) return kCancelled;
          continue;
        }
        v[c] = kind == COO ? tokenreal(token) : tokenint(token);
      }
      for (int c = 0; c < 3; c++) {
        if (kind == COO) xyz[c] = v[c] * s.factor;
        if (kind == RMC) rmc[c] = static_cast<int>(v[c]);
        if (kind == FLC) flc[c] = static_cast<int>(v[c]);
      }
    } else if (kind == LAB) {
      std::string label(token);
      if (label.size() > 6) label.resize(6);
      copytext(atom.label, sizeof atom.label, label);
    } else if (kind == TYP) {
      type = tokenint(token);
    } else if (kind == RAD) {
      rad = tokenreal(token);
    } else if (kind == RMP) {
      rmp = tokenint(token);
    } else if (kind == FLP) {
      flp = tokenint(token);
    } else if (kind == PEN) {
      pen = tokenint(token);
    }
  }
  if (s.hastype) type = s.deftype;
  if (s.hasrad) rad = s.defrad;
  if (s.hasrmc) std::memcpy(rmc, s.defrmc, sizeof rmc);
  if (s.hasflc) std::memcpy(flc, s.defflc, sizeof flc);
  if (s.hasrmp) rmp = s.defrmp;
  if (s.hasflp) flp = s.defflp;
  if (s.haspen) pen = s.defpen;
  atom.number = type;
  atom.x = xyz[0];
  atom.y = xyz[1];
  atom.z = xyz[2];
  // Radius, colours, patterns and pen have no place in the atom record.
  (void)rad, (void)rmp, (void)flp, (void)pen;
  return kAtomDone;
}

// The atom lines, from the line that ended the header. False only when the file was
// refused.
bool rdatoms(InpState& s)
{
  for (int step = 1;; step++) {
    int st = kLineOk;
    if (step > 1 && (st = readnonblank(s)) != kLineOk) return st != kRefused;
    if (readfieldsline(s) && (st = readnonblank(s)) != kLineOk) return st != kRefused;
    bool abort = false;
    if (readdefaultline(s, abort, step)) {
      if ((st = readnonblank(s)) != kLineOk) return st != kRefused;
      if (abort) return true;
    }
    ImportAtom atom{};
    const AtomResult r = rdatom(s, atom, step);
    if (r == kCancelled) return true;
    if (r == kAtomSkipped) continue;
    if (s.extra) {
      st = readnonblank(s);
      if (st == kRefused) return false;
      if (st == kEnd) {
        const char* q = s.extra == 3 ? "Error reading vector line %d" : "Error reading temperature factor line %d";
        if (!ask(strformat(q, step))) return true;
      } else {
        double v[6];
        if (s.extra == 3)
          scanfields(s.line, " %lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3]);
        else
          scanfields(s.line, " %lf %lf %lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
      }
    }
    atomlistadd(atom, nullptr, nullptr);
  }
}

bool keyword(const char* token, const char* key) { return !std::strncmp(token, key, std::strlen(key)); }

bool readbody(InpState& s, ImportHeader* h)
{
  bool records = false;  // a keyword record was read
  for (;;) {
    const int st = readnonblank(s);
    if (st == kRefused) return false;
    if (st == kEnd) {
      // A file of keyword records alone; one without any is refused by the back end,
      // which says so.
      if (records) ui::message(kWarningTitle, strformat(kNoAtomLines, s.lineno));
      return true;
    }
    int pos = 0;
    char token[kTokenSize];
    if (!nexttoken(s.line, pos, token)) {
      warnline("No fields found in first line");
      return true;
    }
    if (keyword(token, kFactor)) {
      rdfactor(s);
    } else if (keyword(token, kTitle)) {
      copytext(h->title, sizeof h->title, textfrom(s.line, static_cast<std::size_t>(pos), kTitleMax));
    } else if (keyword(token, kCell)) {
      rdcell(s, h);
    } else if (keyword(token, kGroup)) {
      rdspgp(s, h);
    } else if (keyword(token, kHall)) {
      rdhall(s, h);
    } else if (keyword(token, kSymm)) {
      rdsymm(s, h);
    } else if (keyword(token, kLattice)) {
      rdlatt(s, h);
    } else if (keyword(token, kForm)) {
      rdform(s);
    } else {
      return rdatoms(s);
    }
    records = true;
  }
}

}  // namespace

bool readinpbody(ImportHeader* h)
{
  InpState s;
  BusyCursor busy;
  return readbody(s, h);
}

bool readinp(const char*)
{
  if (!beginimport(0)) return false;
  ImportHeader h = newheader();
  if (!readinpbody(&h)) return false;  // the message has been shown; the model goes back
  return importfinish(false, h);
}

}  // namespace vx
