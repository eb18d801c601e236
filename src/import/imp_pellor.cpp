// The Pellor KELBO input reader. Keywords are compared from the first column with
// case ignored; the first title line wins, a "space" line gives the symbol (and a
// hexagonal gamma), cell lines give the constants by name, and the "atom" line starts
// the atom list, which runs to the end of the file or a line of "-----".
#include "import/imp_pellor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/cstrings.h"
#include "core/scanfields.h"
#include "import/impfields.h"
#include "import/import.h"

namespace vx {

namespace {

constexpr const char* kComment = "#";
constexpr const char* kTitle = "title";
constexpr const char* kSpace = "space";
constexpr const char* kAtom = "atom";
constexpr const char* kAtomsEnd = "-----";

constexpr const char* kEndOfFile = "End of file or read error";
constexpr const char* kLongSymbol = "Space group symbol longer than 39 bytes - line will be ignored";

constexpr int kLineSize = 128;  // 126 characters and the line end come whole
constexpr int kTitleMax = 75;
constexpr int kSymbolMax = 39;
constexpr int kTagMax = 6;      // the tag of an atom line
constexpr int kLabelMax = 7;

// A cell line: its keyword, the blanks allowed before "=", and the names it takes.
// Each name sets the cell constants from..to; an angle marked rhomb sets all three
// angles once the symbol has said rhombohedral axes.
struct CellName {
  const char* name;
  int from, to;
  bool rhomb;
};
struct CellLine {
  const char* key;
  int minblanks, maxblanks;
  bool walk;  // all names on the line; otherwise the first value ends the line
  CellName names[3];
};
constexpr CellLine kCellLines[] = {
    {"a", 1, 5, true, {{"a", 0, 2, false}, {"b", 1, 2, false}, {"c", 2, 2, false}}},
    {"b", 0, 5, false, {{"b", 1, 1, false}}},
    {"c", 0, 5, false, {{"c", 2, 2, false}}},
    {"alpha", 0, 4, true, {{"alpha", 3, 3, true}, {"beta", 4, 4, false}, {"gamma", 5, 5, false}}},
    {"beta", 0, 4, false, {{"beta", 4, 4, false}}},
    {"gamma", 0, 4, false, {{"gamma", 5, 5, false}}},
};

struct Pellor {
  ImportHeader* h = nullptr;
  bool titled = false;
  bool rhomb = false;
  bool cellread = false;  // a cell constant was taken from the file
};

void rdtitle(Pellor& s, const char* line)
{
  if (s.titled) return;
  const std::string_view t = colfield(line, linelength(line), static_cast<int>(std::strlen(kTitle)), kTitleMax);
  const std::string_view cut = t.substr(0, std::min(t.find('!'), t.size()));
  copytext(s.h->title, sizeof s.h->title, cut);
  s.titled = true;
}

void rdspace(Pellor& s, const char* line)
{
  char text[kLineSize];
  const std::string_view t = colfield(line, linelength(line), static_cast<int>(std::strlen(kSpace)), kLineSize);
  copytext(text, sizeof text, t);
  std::replace(text, text + std::strlen(text), '=', ' ');
  trimblanks(text, 1, 1, 0, kLineSize - 1);
  const bool r = text[0] == 'R' || text[0] == 'r';
  if (std::strlen(text) + (r ? 2 : 0) > kSymbolMax) {
    importerror(kLongSymbol);
    return;
  }
  ImportHeader* h = s.h;
  copytext(h->hmsymbol, sizeof h->hmsymbol, std::string(text) + (r ? ":R" : ""));
  if (r) {
    s.rhomb = true;
  } else if (!s.rhomb && text[0]) {
    const std::string_view rest = std::string_view(text).substr(1);
    const std::size_t p = rest.find_first_not_of(" \t-");
    if (p != std::string_view::npos && (rest[p] == '3' || rest[p] == '6')) h->cell[5] = 120.0;
  }
}

// The cell line the line is, or null.
const CellLine* celline(const char* line)
{
  for (const CellLine& c : kCellLines) {
    const int n = static_cast<int>(std::strlen(c.key));
    if (!startsi(line, c.key)) continue;
    const int blanks = static_cast<int>(std::strspn(line + n, " "));
    if (blanks >= c.minblanks && blanks <= c.maxblanks && line[n + blanks] == '=') return &c;
  }
  return nullptr;
}

// Walks the tokens of a cell line: a name looks ahead for the first token that is a
// number and stores it.
void rdcell(Pellor& s, const CellLine& c, const char* line)
{
  std::string text(line);
  std::replace(text.begin(), text.end(), '=', ' ');
  const char* p = text.c_str();
  char token[kLineSize];
  int used = 0;
  auto next = [&] {
    token[0] = 0;
    if (scanfields(p, "%s%n", token, &used) < 1) return false;
    p += used;
    return true;
  };
  while (next()) {
    const CellName* name = nullptr;
    for (const CellName& n : c.names)
      if (n.name && std::strcmp(token, n.name) == 0) name = &n;
    if (!name) continue;
    double v = 0;
    bool found = false;
    while (!found && next()) found = realfield(token, v);
    if (!found) return;
    const int to = name->rhomb && s.rhomb ? 5 : name->to;
    for (int k = name->from; k <= to; k++) s.h->cell[k] = v;
    s.cellread = true;
    if (!c.walk) return;
  }
}

// The atom list: to the end of the file or a line of "-----". False after a line too
// long, which refuses the file (the message has been shown).
bool rdatoms()
{
  char line[kLineSize];
  LineRead got;
  while ((got = readimportline(line, sizeof line, impfile)) == LineRead::Line) {
    if (std::strncmp(line, kAtomsEnd, std::strlen(kAtomsEnd)) == 0) return true;
    if (line[0] == '\n' || line[0] == 0 || startsi(line, kComment)) continue;
    atomlistadd(pelloratom(line), nullptr, nullptr);
  }
  return got != LineRead::TooLong;
}

}  // namespace

ImportAtom pelloratom(const char* line)
{
  char element[kLineSize] = {}, tagword[kLineSize] = {}, word[kLineSize] = {};
  double xyz[3] = {};
  const int got = scanfields(line, " %s %lf %lf %lf %s %s", element, &xyz[0], &xyz[1], &xyz[2], tagword, word);
  ImportAtom atom{};
  atom.occupancy = 1.0;
  copytext(atom.element, sizeof atom.element, element);
  double* dst[3] = {&atom.x, &atom.y, &atom.z};
  for (int k = 0; k < 3 && k < got - 1 && std::isfinite(xyz[k]); k++) *dst[k] = xyz[k];
  // The tag keeps its 6 characters; the word after it is read and not used.
  char tag[kTagMax + 1];
  copytext(tag, sizeof tag, tagword);
  copytext(atom.label, kLabelMax + 1, tag);
  trimblanks(atom.label, 0, 0, 1, kLabelMax);
  return atom;
}

ImportHeader pellorheader()
{
  ImportHeader h{};
  std::snprintf(h.numbertext, sizeof h.numbertext, "0");
  h.uniqueaxis = 1;
  for (int k = 0; k < 3; k++) {
    h.cell[k] = 1.0;
    h.cell[k + 3] = 90.0;
  }
  h.havecell = true;
  return h;
}

// The lines up to the atom list: Line at its first line; End at the end of the file
// and TooLong after a line too long, which refuses the file (each message has been
// shown).
LineRead rdkeywords(Pellor& s)
{
  char line[kLineSize];
  for (;;) {
    const LineRead got = readimportline(line, sizeof line, impfile);
    if (got != LineRead::Line) {
      if (got == LineRead::End) importerror(kEndOfFile);
      return got;
    }
    if (line[0] == '\n' || line[0] == 0 || startsi(line, kComment)) continue;
    if (startsi(line, kTitle)) rdtitle(s, line);
    else if (startsi(line, kSpace)) rdspace(s, line);
    else if (const CellLine* c = celline(line)) rdcell(s, *c, line);
    else if (startsi(line, kAtom))
      return LineRead::Line;
  }
}

bool readpellorbody(ImportHeader* h)
{
  Pellor s;
  s.h = h;
  const LineRead keywords = rdkeywords(s);
  if (keywords == LineRead::TooLong || (keywords == LineRead::Line && !rdatoms())) return false;
  // The unit cell stands for constants the file leaves out; a file with no cell line
  // and no symbol gives no cell at all, and the back end refuses it.
  if (!s.cellread && !h->hmsymbol[0]) h->havecell = false;
  return true;
}

bool readpellor(const char*)
{
  if (!beginimport(20)) return false;
  BusyCursor busy;
  atomlistbegin(20);
  ImportHeader h = pellorheader();
  if (!readpellorbody(&h)) return false;  // the message has been shown; the model goes back
  return importfinish(false, h);
}

}  // namespace vx
