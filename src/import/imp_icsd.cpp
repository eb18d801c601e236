// The ICSD entry: one pass over the file finds the layout from its data-set header
// lines, lists the data sets by collection code and name, lets the user choose one,
// and hands the file, rewound, to the reader of the layout. Also the rules the layout
// readers share.
#include "import/imp_icsd.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/cstrings.h"
#include "core/scanfields.h"
#include "core/ui.h"
#include "import/impback.h"
#include "import/impfields.h"
#include "import/import.h"

namespace vx {
namespace icsd {

bool nextline(std::string& line)
{
  // The whole line, whatever its length: its words and columns are read from it as
  // they stand, never from a piece of it.
  return readtextline(impfile, line) != TextLine::End;
}

// The empty line is returned as it is because substr(1) on an empty string gives an empty result
// only by luck of length: position 1 would lie past its end and throw std::out_of_range.
std::string shifted(const std::string& line) { return line.empty() ? line : line.substr(1); }


// A line shorter than the key compares unequal, so no length check is needed. Case counts here,
// unlike in the strnicmp test of layoutof.
bool isexact(const std::string& line, const char* key) { return line.compare(0, std::strlen(key), key) == 0; }

std::string from(const std::string& line, int pos, int n)
{
  // Positions count from 1 in this file's calls and from 0 in colfield, hence pos - 1. The view is
  // copied into a string before returning, so the result doesn't depend on the line staying alive.
  const std::string_view f = colfield(line.c_str(), static_cast<int>(line.size()), pos - 1, n);
  return std::string(f);
}

// The full line length serves as the width: it is at least as much as remains after any pos from 1
// on.
std::string rest(const std::string& line, int pos) { return from(line, pos, static_cast<int>(line.size())); }

int words(const std::string& text, std::string out[], int n)
{
  // Up to the first NUL, as the text of a C string.
  const std::string_view t(text.c_str());
  // got bounds the writes to out, which must have room for n strings. Entries from the returned
  // count on keep what they held, so callers check the count before using a word.
  int got = 0;
  std::size_t at = 0;
  while (got < n) {
    while (at < t.size() && isblankchar(t[at])) at++;
    if (at == t.size()) break;
    const std::size_t from = at;
    while (at < t.size() && !isblankchar(t[at])) at++;
    out[got++] = std::string(t.substr(from, at - from));
  }
  return got;
}

std::string cutat(const std::string& text, char c, bool keeplast2)
{
  // A c found at or after end doesn't cut. With keeplast2, "ab(c" has end 2 and its "(" at 2, so
  // it stays whole, while "a(bc" becomes "a". When c is absent, find gives npos, which is never
  // below end.
  const std::size_t end = keeplast2 ? (text.size() > 2 ? text.size() - 2 : 0) : text.size();
  const std::size_t p = text.find(c);
  return p < end ? text.substr(0, p) : text;
}

std::string noblanks(const std::string& text)
{
  std::string out;
  for (char c : text)
    if (!isblankchar(c)) out += c;
  return out;
}

bool real(const std::string& text, double& v) { return realfield(text, v, -kLargest, kLargest); }

int integer(const std::string& text)
{
  // A field of 0 and text that is no number both give 0, so a caller can't tell them apart.
  int v = 0;
  return intfield(text, v, -INT_MAX, INT_MAX) ? v : 0;
}

bool coordinate(const std::string& word, double& v)
{
  // The thirds and sixths are given to twelve decimals, as the files' readers expect.
  static const struct {
    const char* text;
    double value;
  } kFractions[] = {{"1/2", 0.5},   {"1/3", 0.333333333333}, {"2/3", 0.666666666667}, {"1/4", 0.25},
                    {"3/4", 0.75},  {"1/8", 0.125},          {"3/8", 0.375},          {"5/8", 0.625},
                    {"7/8", 0.875}, {"1/6", 0.166666666667}, {"5/6", 0.833333333333}};
  // Cutting first removes an uncertainty in brackets: "0.3333(2)" becomes "0.3333" and is read as
  // a real, and "2/3(1)" becomes "2/3" and takes 0.666666666667 from the table. The table goes
  // first, and compares three characters only.
  const std::string w = cutat(word, '(');
  for (const auto& f : kFractions)
    if (w.compare(0, 3, f.text) == 0) {
      v = f.value;
      return true;
    }
  if (real(w, v)) return true;
  importerror("Error reading fractional coordinate line");
  return false;
}

void cellwords(const std::string w[6], ImportHeader* h)
{
  // Values are stored as they convert, so a bad fourth word leaves the first three in h->cell.
  // havecell is then not set here, and a value it already had stays.
  for (int k = 0; k < 6; k++) {
    double v = 0.0;
    if (!real(w[k], v)) {
      importerror("Error reading cell parameter");
      return;
    }
    h->cell[k] = v;
  }
  h->havecell = true;
}

void settitle(ImportHeader* h, const std::string& line, int pos)
{
  std::snprintf(h->title, sizeof h->title, "%s", from(line, pos, kTitleMax).c_str());
}

bool keepsymbol(ImportHeader* h, const std::string& symbol)
{
  // The >= keeps a byte for the closing NUL. A refused symbol leaves the previous hmsymbol in
  // place.
  if (symbol.size() >= sizeof h->hmsymbol) {
    importerror(strformat("Space-group symbol longer than %d bytes - line will be ignored",
                          static_cast<int>(sizeof h->hmsymbol) - 1),
                kWarningTitle);
    return false;
  }
  std::snprintf(h->hmsymbol, sizeof h->hmsymbol, "%s", symbol.c_str());
  return true;
}

void setsymbol(ImportHeader* h, const std::string& symbol)
{
  if (!keepsymbol(h, symbol)) return;
  // The search starts at the third character so that the lattice letter of "R -3 m" doesn't count,
  // whereas "R -3 m R" sets rhombaxes to 2. The test of the first two characters keeps the pointer
  // inside the string for shorter symbols.
  if (std::strchr(h->hmsymbol[0] && h->hmsymbol[1] ? h->hmsymbol + 2 : "", 'R')) h->rhombaxes = 2;
}

void symop(ImportHeader* h, const std::string& line, int pos)
{
  // "x, y, z" reaches addsymop as "x,y,z". A line with nothing but blanks from pos on adds no
  // operator and leaves haveops alone.
  const std::string op = noblanks(rest(line, pos));
  if (op.empty()) return;
  addsymop(op.c_str());
  h->haveops = true;
}

void tfblock(const std::string& label, const double v[6], int number, int kind, int flag)
{
  struct Block {
    char label[8];
    double v[6];
    int number;
  } b{};
  // Guards the memcpy below: a field added to Block that took it past 64 bytes would overrun
  // block. Bytes of block that the copy doesn't reach stay zero.
  static_assert(sizeof(Block) <= 64);
  std::snprintf(b.label, sizeof b.label, "%s", label.c_str());
  for (int k = 0; k < 6; k++) b.v[k] = v[k];
  b.number = number;
  char block[64] = {};
  std::memcpy(block, &b, sizeof b);
  int zero = 0;
  atomtypeadd(block, kind, flag, &zero);
}

void atom(const std::string& label, const std::string& element, int number, double ox, const std::string& wyckoff,
          const double xyz[3], double occupancy)
{
  ImportAtom a{};
  const std::string l = noblanks(label);
  std::snprintf(a.label, sizeof a.label, "%s", l.c_str());
  std::snprintf(a.element, sizeof a.element, "%s", noblanks(element).c_str());
  std::snprintf(a.wyckoff, sizeof a.wyckoff, "%s", wyckoff.c_str());
  a.number = number;
  a.oxidation = ox;
  a.x = xyz[0];
  a.y = xyz[1];
  a.z = xyz[2];
  a.occupancy = occupancy;
  // The hook gets the label and element from the record, thus without blanks and cut to the field
  // sizes, not the caller's strings.
  atomlistadd(a, a.label, a.element);
}

ImportHeader readheader(int layout, bool select, int code)
{
  switch (layout) {
    case 3: return taggedheader(select, code);
    case 5: return blockheader(select, code);
    default: return codeheader(layout, select, code);
  }
}

}  // namespace icsd

namespace {

using namespace icsd;

// Header lines of the layouts.
constexpr const char* kCol = " COL  Collection Code";
// One less than the 21 characters of kCol, so its last letter is not compared.
constexpr int kColCompared = 20;
constexpr const char* kColIcsd = " COL  ICSD Collection Code";
constexpr const char* kDate = "DATE=";
constexpr const char* kId = "ID:";
constexpr const char* kStarred = "*** COLL";
constexpr const char* kDataFor = "*data for";
// Name lines after a header.
constexpr const char* kName = "NAME";
constexpr const char* kMinr = "MINR";
constexpr const char* kMinName = "Min ";
constexpr const char* kChem = "Chem";
constexpr const char* kTv = "TV:";
constexpr const char* kMn = "MN:";

constexpr int kNameWidth = 24;
constexpr int kTaggedNameWidth = 22;

int layoutof(const std::string& line)
{
  // The dated form must be tested first: the next test accepts every line that begins with
  // kColIcsd and would report layout 1 for it.
  if (startsi(line, kColIcsd) && line.find(kDate) != std::string::npos) return 4;
  if ((line.size() >= kColCompared && strnicmp(line.c_str(), kCol, kColCompared) == 0) || startsi(line, kColIcsd))
    return 1;
  if (startsi(line, kId)) return 3;
  if (line.find(kStarred) != std::string::npos) return 2;
  if (startsi(line, kDataFor)) return 5;
  return 0;
}

// The collection code a header line carries.
int headercode(int layout, const std::string& line)
{
  // Eight words are enough for the positions used below; a "Code" whose number comes after the
  // eighth word gives 0.
  std::string w[8];
  const int n = words(line, w, 8);
  switch (layout) {
    case 1:
    case 4:
      for (int k = 0; k + 1 < n; k++)
        if (stricmp(w[k].c_str(), "Code") == 0) return integer(w[k + 1]);
      return 0;
    case 2: return n >= 5 ? integer(w[4]) : 0;
    case 3: return n >= 2 ? integer(w[1]) : 0;
    // The fourth word carries one leading character before the number: "#1234" gives 1234. words
    // never returns an empty word, so substr(1) is valid.
    case 5: return n >= 4 ? integer(w[3].substr(1)) : 0;
    default: return 0;
  }
}

std::string trimmedright(std::string s)
{
  while (!s.empty() && isblankchar(s.back())) s.pop_back();
  return s;
}

// Reads the lines after a header that give the data set's name; empty when none does.
// False at the end of the file.
bool findname(int layout, std::string& name)
{
  std::string line;
  if (layout == 3) {
    std::string a, b;
    if (!nextline(a)) return false;
    if (!nextline(b)) return false;
    // A kTv line is passed over and b becomes the line after it. The name then comes from b if
    // that is a kMn line, otherwise from a, the first line after the header.
    if (startsi(b, kTv) && !nextline(b)) return false;
    name = trimmedright(from(startsi(b, kMn) ? b : a, 5, kTaggedNameWidth));
    return true;
  }
  if (layout == 5) {
    for (int k = 0; k < 30; k++) {
      if (!nextline(line)) return false;
      // A later match replaces an earlier one, so a kChem name wins over a kMinName one, and the
      // kChem line ends the search. Without it the search stops after 30 lines with whatever was
      // found.
      if (startsi(line, kMinName) || startsi(line, kChem)) name = trimmedright(from(line, 13, kNameWidth));
      if (startsi(line, kChem)) break;
    }
    return true;
  }
  for (int k = 0; k < 6; k++) {
    if (!nextline(line)) return false;
    // The key is tested without the first character, but the name is taken from the unshifted
    // line, so position 7 counts that character too.
    const std::string w = shifted(line);
    if (startsi(w, kName) || startsi(w, kMinr)) name = trimmedright(from(line, 7, kNameWidth));
    if (startsi(w, kMinr)) break;
  }
  return true;
}

// The data set's entry in the chooser: its code and name, or the code alone when the
// lines after the header give no name.
void listset(int count, int code, const std::string& name)
{
  // A six-digit code, a space and a name of 24 characters fill the 31 usable bytes exactly; longer
  // text is cut by snprintf.
  char text[32];
  if (name.empty()) std::snprintf(text, sizeof text, "%d", code);
  else std::snprintf(text, sizeof text, "%d %s", code, name.c_str());
  adddataset(text, count);
}

struct Scan {
  int layout = 0;
  int count = 0;
  std::array<int, kMaxCodes> codes{};
};

void scanfile(Scan& s)
{
  std::string line;
  while (nextline(line)) {
    const int layout = layoutof(line);
    if (!layout) continue;
    // The scan goes on after the message, and the layout of the last header is the one readicsd
    // uses.
    if (s.layout && s.layout != layout) importerror("Conflicting file types");
    s.layout = layout;
    s.count++;
    const int code = headercode(layout, line);
    // Codes beyond the list could never be chosen: the chooser lists fewer sets.
    if (s.count <= kMaxCodes) s.codes[static_cast<std::size_t>(s.count - 1)] = code;
    std::string name;
    // The end of the file is acted on only after listset, so a last data set with few or no lines
    // after its header is still listed.
    const bool more = findname(layout, name);
    listset(s.count, code, name);
    if (!more) return;
  }
}

bool readlayout(int layout, bool select, int code)
{
  switch (layout) {
    case 1: return readicsd1(select, code);
    case 2: return readicsd2(select, code);
    case 3: return readicsd3(select, code);
    case 4: return readicsd4(select, code);
    default: return readicsd5(select, code);
  }
}

}  // namespace

bool readicsd(int type)
{
  if (!beginimport(type)) return false;
  BusyCursor busy;
  atomlistbegin(20);
  // The position is kept before the scan, because the layout reader has to go over the same lines
  // again.
  std::fpos_t start;
  if (std::fgetpos(impfile, &start) != 0) return false;
  Scan s;
  scanfile(s);
  bool ok = false;
  if (!s.layout) {
    ui::message(kRefusalTitle, "ICSD file type not identified");
  } else {
    // The chooser offers the sets whose codes were kept.
    const bool select = s.count > 1;
    // A single data set is taken without asking, with select false and code 0. A choice of 0 means
    // none was made, and the function returns false without reading further.
    const int chosen = select ? choosedataset(std::min(s.count, kMaxCodes)) : 1;
    const int code = select && chosen > 0 ? s.codes[static_cast<std::size_t>(chosen - 1)] : 0;
    if (chosen != 0) {
      // The scan normally ends at the end of the file; its end and error flags are cleared before
      // the position is restored for the second pass.
      std::clearerr(impfile);
      ok = std::fsetpos(impfile, &start) == 0 && readlayout(s.layout, select, code);
    }
  }
  return ok;
}

bool readicsdretrieve(const char*) { return readicsd(6); }
bool readicsdcansnd(const char*) { return readicsd(7); }
bool readicsdoriginal(const char*) { return readicsd(8); }
bool readicsdfindit(const char*) { return readicsd(19); }

}  // namespace vx
