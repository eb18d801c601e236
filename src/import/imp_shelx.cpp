// The SHELX instruction-file reader. Every line is tried against the steps below in
// order: reading, the signs of another format (before any SHELX line), include files,
// continuation joins, title, comments and "=" cuts, end, CELL, FVAR, LATT, SYMM,
// FRAG/FEND, then SFAC, EXYZ, skipped keywords and atom lines. Keywords are compared
// on the first four characters of the line (three for END), case ignored; a keyword
// after blanks is not one.
#include "import/imp_shelx.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/cstrings.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/scanfields.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "import/impback.h"
#include "import/impfields.h"
#include "import/import.h"

namespace vx {

namespace {

constexpr const char* kTitle = "TITL";
constexpr const char* kCell = "CELL";
constexpr const char* kFvar = "FVAR";
constexpr const char* kLatt = "LATT";
constexpr const char* kSymm = "SYMM";
constexpr const char* kFrag = "FRAG";
constexpr const char* kFend = "FEND";
constexpr const char* kSfac = "SFAC";
constexpr const char* kExyz = "EXYZ";
constexpr const char* kHklf = "HKLF";
constexpr const char* kEnd = "END";

constexpr int kPiece = 127;        // characters of a line as read
constexpr int kJoined = 255;       // a line joined from continuation lines
constexpr int kTitleMax = 75;
constexpr int kTokenSize = 64;     // a name keeps at most 63 characters
constexpr int kLabelMax = 7;
constexpr int kMaxIncludes = 4;    // nested include files below the main file
constexpr int kMaxFvar = 100;
constexpr int kMaxSfac = 20;
constexpr int kSfacWidth = 6;
constexpr int kMaxExyz = 10;

constexpr const char* kEndOfFile = "End of file or read error";
constexpr const char* kNoLatt = "LATT command not found - centric P lattice will be assumed";
constexpr const char* kAbort = "Do you really want to abort input?";
constexpr const char* kOtherFormat =
    "The file looks like the %s format, not SHELX (line %d: \"%s\") - nothing imported";

// Lines of the main file looked at, from the first one the reader cannot interpret, for
// the signs of another format; blank lines and "#" comment lines, indented or not (a CIF
// opens with a block of them, of any length), are passed over without being counted.
constexpr int kLookAhead = 100;

bool includesallowed = true;

// One open input file: the main file (impfile) or an include file.
struct Source {
  std::FILE* fp = nullptr;
  std::string name;   // as written in the "+" line (the main file: its path)
  std::string canon;  // the resolved path
  int lineno = 0;
};

enum Status { kLineOk, kEndOfSource, kRefused };

struct ShelxState {
  std::vector<Source> files;  // [0] the main file
  std::string cont;           // text kept before an "=" at the line end
  bool pending = false;
  std::vector<double> fvar;   // free variable k is fvar[k - 1]
  char sfac[kMaxSfac][kSfacWidth + 1] = {};
  int nsfac = 0;
  int nexyz = 0;
  bool latt = false;
  bool frag = false;
  bool instruction = false;  // a line was read as SHELX (keyword, atom or include; a title is free text)
  bool opened = false;       // a line of the main file holding more than blanks was read
  bool lookedahead = false;  // the main file was looked at for another format
  bool fvarwarned = false, fvmissingwarned = false, keyswarned = false;

  ShelxState() = default;
  ShelxState(const ShelxState&) = delete;
  ShelxState& operator=(const ShelxState&) = delete;
  ~ShelxState()
  {
    for (std::size_t k = 1; k < files.size(); k++) std::fclose(files[k].fp);
  }
};


// Which file a refusal is about: nothing for the main file, the name of an include.
std::string where(const ShelxState& s)
{
  return s.files.size() > 1 ? " of \"" + s.files.back().name + "\"" : std::string();
}

// The next line of the file being read, without its line end. A line longer than 127
// characters or holding control characters refuses the whole import (the message is
// shown here).
Status nextline(ShelxState& s, std::string& line)
{
  Source& src = s.files.back();
  const TextLine got = readtextline(src.fp, line, kPiece);
  if (got == TextLine::End) return kEndOfSource;
  src.lineno++;
  if (got == TextLine::Long) {
    ui::message(kRefusalTitle, longlinetext(src.lineno, kPiece, where(s)));
    return kRefused;
  }
  for (std::size_t i = 0; i < line.size(); i++) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if ((c < 32 && c != '\t') || c == 127) {
      ui::message(kRefusalTitle, strformat("Line %d%s holds characters that are not text - the file is not read",
                                           src.lineno, where(s).c_str()));
      return kRefused;
    }
  }
  return kLineOk;
}

// The folder of a resolved path, with its final "/".
std::string folderof(const std::string& path)
{
  const std::size_t p = path.rfind('/');
  return p == std::string::npos ? std::string("./") : path.substr(0, p + 1);
}

std::string resolved(const std::string& path)
{
  char* r = ::realpath(path.c_str(), nullptr);
  if (!r) return {};
  std::string out(r);
  std::free(r);
  return out;
}

// A "+name" line: the file is opened only when it is a regular file inside the main
// file's folder (names are taken from the folder of the file that names them) and is
// not being read already. Every refusal ignores the line, with its message.
void include(ShelxState& s, const std::string& line)
{
  char name[kJoined + 1] = {};
  scanfields(line.c_str() + 1, "%s", CharBuf{name, sizeof name});
  auto refuse = [&](const char* format) { ui::message(kRefusalTitle, strformat(format, name)); };
  if (static_cast<int>(s.files.size()) - 1 >= kMaxIncludes) {
    limitwarn(kMaxIncludes + 1, "nested include files");
    return;
  }
  if (!includesallowed || !name[0]) {
    refuse("Open failed for include file \"%s\" ");
    return;
  }
  const std::string path = name[0] == '/' ? std::string(name) : folderof(s.files.back().canon) + name;
  const std::string canon = resolved(path);
  if (canon.empty()) {
    refuse("Open failed for include file \"%s\" ");
    return;
  }
  const std::string folder = folderof(s.files.front().canon);
  if (s.files.front().canon.empty() || canon.compare(0, folder.size(), folder) != 0) {
    refuse("Include file \"%s\" is not in the folder of the main file - the line is ignored");
    return;
  }
  for (const Source& f : s.files)
    if (f.canon == canon) {
      refuse("Include file \"%s\" is already being read - the line is ignored");
      return;
    }
  // Kept only when it is a regular file (a FIFO or a device is refused without waiting).
  std::FILE* fp = openregular(canon.c_str());
  if (!fp) {
    if (errno == EINVAL)
      refuse("Include file \"%s\" is not a regular file - the line is ignored");
    else
      refuse("Open failed for include file \"%s\" ");
    return;
  }
  s.files.push_back(Source{fp, name, canon, 0});
}

// A value read from the file that is a finite number the program can work with.
bool usable(double v) { return std::isfinite(v) && std::fabs(v) < 1e15; }

void rdcell(const std::string& line, ImportHeader* h)
{
  char word[kTokenSize];
  double v[7];
  const int n = scanfields(line.c_str(), "%s %lf %lf %lf %lf %lf %lf %lf", CharBuf{word, sizeof word}, &v[0], &v[1],
                           &v[2], &v[3], &v[4], &v[5], &v[6]);
  bool ok = n == 8;
  for (int k = 0; ok && k < 7; k++) ok = usable(v[k]);
  if (!ok) {
    ui::message(kRefusalTitle, "Error reading CELL line");
    return;
  }
  for (int k = 0; k < 6; k++) h->cell[k] = v[k + 1];
  h->havecell = true;
}

void rdfvar(ShelxState& s, const std::string& line)
{
  char word[kTokenSize];
  double v[10];
  const int n = scanfields(line.c_str(), "%s %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", CharBuf{word, sizeof word},
                           &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]);
  for (int k = 0; k < n - 1 && usable(v[k]); k++) {
    if (static_cast<int>(s.fvar.size()) >= kMaxFvar) {
      if (!s.fvarwarned) limitwarn(kMaxFvar, "free variables");
      s.fvarwarned = true;
      return;
    }
    s.fvar.push_back(v[k]);
  }
}

void rdlatt(ShelxState& s, const std::string& line, ImportHeader* h)
{
  static const struct {
    const char* letter;
    int type;
  } kLattice[] = {{"P", 1}, {"I", 6}, {"R", 7}, {"F", 5}, {"A", 2}, {"B", 3}, {"C", 4}};
  char word[kTokenSize];
  long n = 0;
  if (scanfields(line.c_str(), "%s %ld", CharBuf{word, sizeof word}, &n) < 2) {
    ui::message(kRefusalTitle, "Error reading LATT line");
    return;
  }
  h->nocentre = n < 0 ? 1 : 0;
  if (n >= -7 && n <= 7 && n != 0) {
    const auto& l = kLattice[std::labs(n) - 1];
    std::snprintf(h->latletter, sizeof h->latletter, "%s", l.letter);
    h->lattype = l.type;
  }
  s.latt = true;
}

void rdsymm(const std::string& line, ImportHeader* h)
{
  std::string op;
  for (std::size_t k = 5; k < line.size(); k++)
    if (!isblankchar(line[k])) op += line[k];
  if (op.empty()) {
    ui::message(kRefusalTitle, "Error reading SYMM line");
    return;
  }
  addsymop(op.c_str());  // a text too long for its slot is refused there, with its message
  h->haveops = true;
}

void rdsfac(ShelxState& s, const std::string& line)
{
  s.nsfac = 0;
  std::size_t p = 4;
  while (s.nsfac < kMaxSfac) {
    while (p < line.size() && isblankchar(line[p])) p++;
    if (p >= line.size()) break;
    const std::size_t b = p;
    while (p < line.size() && !isblankchar(line[p])) p++;
    std::snprintf(s.sfac[s.nsfac++], kSfacWidth + 1, "%s", line.substr(b, p - b).c_str());
  }
}

// The free-variable rule on one value; a reference to a free variable that no FVAR
// line gave is reported once per import.
double parameter(ShelxState& s, double v, const std::string& line)
{
  double missing = 0;
  const double r = freevariable(v, s.fvar.data(), static_cast<int>(s.fvar.size()), &missing);
  if (missing != 0 && !s.fvmissingwarned) {
    s.fvmissingwarned = true;
    ui::message(kWarningTitle, strformat("Free variable %.15g is not given by an FVAR line - the values in line \"%s\" "
                                         "and later ones that refer to it are taken as 0",
                                         std::fabs(missing), line.c_str()));
  }
  return r;
}

// An atom line: name, scattering-factor number, x, y, z, site occupation and up to six
// displacement values. False when the name, the number and the coordinates do not all
// convert.
bool rdatom(ShelxState& s, const std::string& line)
{
  char name[kTokenSize];
  double v[11];  // number, x, y, z, occupancy, U11 .. U12 (or one U)
  int n = scanfields(line.c_str(), "%s %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", CharBuf{name, sizeof name},
                     &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10]);
  for (int k = 0; k < n - 1; k++)
    if (!usable(v[k])) {
      n = k + 1;
      break;
    }
  if (n < 5) return false;
  ImportAtom atom{};
  std::string label;
  for (const char* c = name; *c && static_cast<int>(label.size()) < kLabelMax; c++)
    if (!isblankchar(*c)) label += *c;
  std::snprintf(atom.label, sizeof atom.label, "%s", label.c_str());
  const double number = std::round(v[0]);
  atom.number = number >= 0 && number <= kMaxSfac ? static_cast<int>(number) : 0;
  if (atom.number >= 1 && atom.number <= s.nsfac)
    std::snprintf(atom.element, sizeof atom.element, "%s", s.sfac[atom.number - 1]);
  atom.x = parameter(s, v[1], line);
  atom.y = parameter(s, v[2], line);
  atom.z = parameter(s, v[3], line);
  atom.occupancy = n > 5 ? parameter(s, v[4], line) : 1.0;
  // The displacement values have no place in the atom record; they pass the rule
  // for its check of the free variables they name.
  for (int k = 5; k < n - 1; k++) parameter(s, v[k], line);
  atomlistadd(atom, nullptr, nullptr);
  return true;
}

// What became of a line: read, passed over after the question, or the end of the input.
enum Outcome { kGoOn, kAsked, kAborted };

// The beginnings of lines that only another format writes, by the format's name in the
// import menu (case ignored).
struct Sign {
  const char* format;
  const char* start;
};
constexpr Sign kSigns[] = {
    {"CIF", "data_"},
    {"CIF", "loop_"},
    {"CIF", "#\\#CIF"},
    {"PDB", "HEADER"},
    {"PDB", "OBSLTE"},
    {"PDB", "COMPND"},
    {"PDB", "SOURCE"},
    {"PDB", "KEYWDS"},
    {"PDB", "EXPDTA"},
    {"PDB", "AUTHOR"},
    {"PDB", "REVDAT"},
    {"PDB", "REMARK"},
    {"PDB", "SEQRES"},
    {"PDB", "CRYST1"},
    {"PDB", "HETATM"},
    {"PDB", "ATOM  "},
    {"IZA zeolites", "Crystal data:"},
    {"IZA zeolites", "Material name:"},
    {"KELBO", "KBUNIV"},
    {"GSAS", " EXPR "},
    {"FULLPROF", "!Job "},
    {"FULLPROF", "NPATT "},
    {"ICSD - RETRIEVE", " COL  ICSD"},
    {"ICSD - FINDIT", "*data for ICSD"},
};

// The format a line shows, or null: a sign above, a CIF tag ("_" and a letter), or the
// lattice line of a WIEN2k structure file.
const char* formatofline(const std::string& line)
{
  for (const Sign& g : kSigns)
    if (startsi(line, g.start)) return g.format;
  if (line.size() > 1 && line[0] == '_' && std::isalpha(static_cast<unsigned char>(line[1]))) return "CIF";
  if (line.find("LATTICE,NONEQUIV.ATOMS") != std::string::npos) return "WIEN2K";
  return nullptr;
}

// A comment line of another format: "#" its first character other than a blank (a CIF
// comment, indented or not).
bool commentline(const std::string& line)
{
  const std::size_t p = line.find_first_not_of(" \t");
  return p != std::string::npos && line[p] == '#';
}

// Whether a line begins with an instruction of the reader or a skipped keyword, or names
// an include file. A title is free text, and a file of another format may open with
// one (a PDB file's TITLE record): it is not counted. (A file whose first line is the
// TITL keyword itself is SHELX: readlines.)
bool shelxline(const std::string& line)
{
  for (const char* key : {kCell, kFvar, kLatt, kSymm, kFrag, kFend, kSfac, kExyz, kHklf, kEnd})
    if (startsi(line, key)) return true;
  return (!line.empty() && line[0] == '+') || isshelxkey(line.substr(0, 4).c_str());
}

// The format other than SHELX that the main file looks like, seen in the line the reader
// cannot interpret (line lineno) or in the lines after it before any SHELX line; null
// when none. The file is put back where it stood. at and number take the line that shows
// the format.
const char* otherformat(std::FILE* fp, const std::string& line, int lineno, std::string& at, int& number)
{
  at = line;
  number = lineno;
  if (const char* f = formatofline(line)) return f;
  const long pos = std::ftell(fp);
  if (pos < 0) return nullptr;
  const char* found = nullptr;
  std::string next;
  for (int k = 1, counted = 0; counted < kLookAhead && !found && readtextline(fp, next, kPiece) != TextLine::End; k++) {
    next.resize(std::strlen(next.c_str()));  // up to a NUL, as the line is read
    if (shelxline(next)) break;
    found = formatofline(next);
    at = next;
    number = lineno + k;
    if (next.find_first_not_of(" \t") != std::string::npos && !commentline(next)) counted++;
  }
  std::clearerr(fp);
  std::fseek(fp, pos, SEEK_SET);
  return found;
}

// A line only another format writes, before any SHELX line of the main file: the file
// is refused at once, naming the format (a PDB file's CRYST1 line would read as an
// atom, its TITLE line as a title).
bool refuseotherformat(const ShelxState& s, const std::string& line)
{
  if (s.instruction || s.files.size() != 1) return false;
  const char* format = formatofline(line);
  if (format) ui::message(kRefusalTitle, strformat(kOtherFormat, format, s.files.back().lineno, line.c_str()));
  return format != nullptr;
}

// A line the import cannot read: before any SHELX line, a file that looks like another
// format is refused at once; otherwise the user may add its word to the skipped keywords,
// skip it, or abort the input.
Outcome unknownline(ShelxState& s, const std::string& line)
{
  if (!s.instruction && !s.lookedahead && s.files.size() == 1) {
    s.lookedahead = true;
    std::string at;
    int number = 0;
    if (const char* format = otherformat(s.files.back().fp, line, s.files.back().lineno, at, number)) {
      ui::message(kRefusalTitle, strformat(kOtherFormat, format, number, at.c_str()));
      return kAborted;
    }
  }
  const std::string word = line.substr(0, 4);
  const ui::Answer a = ui::question(
      ui::Ask::YesNoCancel, "",
      strformat("The line \"%s\" - cannot be interpreted - do you want to add \"%s\" to the list of commands to be "
                "ignored ?",
                line.c_str(), word.c_str()));
  if (a == ui::Answer::Yes) {
    if (!addshelxkey(word.c_str()) && !s.keyswarned) {
      s.keyswarned = true;
      limitwarn(sb.nkeyword, "SHELX keywords");
    }
    return kAsked;
  }
  if (a == ui::Answer::Cancel && ui::question(ui::Ask::YesNo, "", kAbort) == ui::Answer::Yes) return kAborted;
  return kAsked;
}

// Step 12: SFAC, EXYZ, skipped keywords and atom lines.
Outcome otherline(ShelxState& s, const std::string& line)
{
  if (s.frag) return kGoOn;
  if (startsi(line, kSfac)) {
    rdsfac(s, line);
    return kGoOn;
  }
  if (startsi(line, kExyz)) {
    if (++s.nexyz == kMaxExyz + 1) limitwarn(kMaxExyz, "EXYZ commands (multi-atom positions)");
    if (s.nexyz > kMaxExyz) s.nexyz = kMaxExyz + 1;
    return kGoOn;
  }
  if (isshelxkey(line.substr(0, 4).c_str())) return kGoOn;
  // Before any SHELX line, a comment line is not taken for an atom, as one such as
  // "#$Date: 2016-02-14 16:26:36 +0200" would convert: the file is looked at for
  // another format first.
  if (!s.instruction && s.files.size() == 1 && commentline(line)) return unknownline(s, line);
  if (rdatom(s, line)) return kGoOn;
  return unknownline(s, line);
}

enum Result { kFinished, kFailed };

// Reads the files from the first line to the END (or HKLF, or the end) of the main file.
Result readlines(ShelxState& s, ImportHeader* h)
{
  for (;;) {
    std::string line;
    const Status st = nextline(s, line);
    if (st == kRefused) return kFailed;
    const bool atend = st == kEndOfSource;
    if (atend) {
      ui::message(kRefusalTitle, kEndOfFile);
      line = kEnd;
      s.pending = false;
    } else {
      if (line.empty()) continue;
      const bool opening = s.files.size() == 1 && !s.opened && line.find_first_not_of(" \t") != std::string::npos;
      s.opened = s.opened || opening;
      if (refuseotherformat(s, line)) return kFailed;
      if (line[0] == '+') {
        s.instruction = true;
        include(s, line);
        continue;
      }
      if (s.pending) {
        s.pending = false;
        line = s.cont + line;
        if (static_cast<int>(line.size()) > kJoined) {
          ui::message(kRefusalTitle, strformat("Line %d%s continues a line beyond 255 bytes - the file is not read",
                                               s.files.back().lineno, where(s).c_str()));
          return kFailed;
        }
      }
      if (startsi(line, kTitle)) {
        // A file that opens with the TITL keyword is SHELX, whatever lines follow; a PDB
        // file's TITLE record is not that keyword.
        if (opening && (line.size() == 4 || isblankchar(line[4]))) s.instruction = true;
        std::string t = line.size() > 5 ? line.substr(5) : std::string();
        t = t.substr(0, t.find('!'));
        if (t.size() > kTitleMax) t.resize(kTitleMax);
        std::snprintf(h->title, sizeof h->title, "%s", t.c_str());
        continue;
      }
      const std::size_t cut = std::min(line.find_first_of("!="), line.size());
      if (line.find_first_not_of(" \t") >= cut) continue;
      if (cut < line.size() && line[cut] == '=') {
        s.cont = line.substr(0, cut);
        s.pending = true;
        continue;
      }
      line.resize(cut);
      if (line.size() >= 4 && line.find_first_not_of(" \t") >= 4) continue;
    }
    if (startsi(line, kHklf) || startsi(line, kEnd)) {
      if (s.files.size() == 1) return kFinished;
      std::fclose(s.files.back().fp);
      s.files.pop_back();
      continue;
    }
    Outcome o = kGoOn;
    if (startsi(line, kCell)) {
      rdcell(line, h);
    } else if (startsi(line, kFvar)) {
      rdfvar(s, line);
    } else if (startsi(line, kLatt)) {
      rdlatt(s, line, h);
    } else if (startsi(line, kSymm)) {
      rdsymm(line, h);
    } else if (startsi(line, kFrag)) {
      s.frag = true;
    } else if (startsi(line, kFend)) {
      s.frag = false;
    } else {
      o = otherline(s, line);
    }
    if (o == kAborted) return kFailed;
    if (o == kGoOn) s.instruction = true;
  }
}

}  // namespace

void setshelxincludes(bool allowed) { includesallowed = allowed; }

double freevariable(double v, const double* fvar, int n, double* missing)
{
  const double a = std::fabs(v);
  if (a <= 8.0) return v;
  if (a < 17.0) return v - 10.0 * (v < 0 ? -1.0 : 1.0);
  const double m = std::round(v / 10.0);  // halves away from zero
  const double p = v - 10.0 * m;
  const double k = std::fabs(m);
  if (k > n || !fvar) {
    if (missing) *missing = m;
    return 0.0;
  }
  const double f = fvar[static_cast<int>(k) - 1];
  return m > 0 ? p * f : p * (f - 1.0);
}

bool readshelxbody(ImportHeader* h)
{
  *h = ImportHeader{};
  std::snprintf(h->hallsymbol, sizeof h->hallsymbol, "-P 1");
  std::snprintf(h->numbertext, sizeof h->numbertext, "2");
  std::snprintf(h->schoenflies, sizeof h->schoenflies, "i");
  std::snprintf(h->pgsymbol, sizeof h->pgsymbol, "B1");
  std::snprintf(h->latletter, sizeof h->latletter, "P");
  h->sgnumber = 2;
  h->lattype = 1;
  h->uniqueaxis = 1;
  h->havecell = true;

  ShelxState s;
  s.files.push_back(Source{impfile, sb.imppath.c_str(), resolved(sb.imppath.c_str()), 0});
  if (readlines(s, h) == kFailed) return false;
  if (!s.latt && !h->haveops && !cellgiven(*h)) {
    // Nothing of a crystal was read: no lattice is assumed, and the back end refuses a
    // header with neither a cell nor a group.
    h->hallsymbol[0] = h->numbertext[0] = h->schoenflies[0] = h->pgsymbol[0] = '\0';
    h->sgnumber = 0;
    return true;
  }
  if (!s.latt) ui::message(kWarningTitle, kNoLatt);
  if (!h->haveops) {
    // Without SYMM lines the file lists the identity alone: the group is its lattice's,
    // the centring of the LATT letter with the centre of a LATT above 0 (P1, P-1, I 1,
    // -F 1, ...), named by its Hall symbol and its number, and P1 and P-1 by their
    // symbol. The tables hold no centred one, nor a symbol for it: its group comes from
    // the identity listed (X,Y,Z, the list's first operator) with the centring and the
    // centre, as with SYMM lines.
    const bool centric = h->nocentre == 0;
    if (h->latletter[0] == 'P') std::snprintf(h->hmsymbol, sizeof h->hmsymbol, "P%s", centric ? "-1" : "1");
    std::snprintf(h->hallsymbol, sizeof h->hallsymbol, "%s%s 1", centric ? "-" : "", h->latletter);
    h->sgnumber = centric ? 2 : 1;
    std::snprintf(h->numbertext, sizeof h->numbertext, "%d", h->sgnumber);
    h->haveops = h->latletter[0] != 'P';
  }
  return true;
}

bool readshelx(const char*)
{
  if (!beginimport(2, 2)) return false;
  if (!atomlistbegin(20)) return false;
  ImportHeader h;
  if (!readshelxbody(&h)) return false;  // the message has been shown; the model goes back
  return importfinish(true, h);
}

}  // namespace vx
