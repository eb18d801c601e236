// The ICSD layouts read as their lines stand: the tagged layout (3), whose cell and
// symmetry are words such as "A=" and "SPGR=" on a "CE:" line, and the data-block
// layout (5), whose data sets open with "*data for" and hold labelled lines and
// column tables closed by "*end". Each line is tried against the tests of its layout
// in order; the first that applies acts.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/cstrings.h"
#include "core/scanfields.h"
#include "import/imp_icsd.h"
#include "import/impback.h"
#include "import/impfields.h"

namespace vx::icsd {
namespace {

// Layout 3.
constexpr const char* kId = "ID:";
constexpr const char* kEndSet = "---";
constexpr const char* kNa = "NA:";
constexpr const char* kMn = "MN:";
constexpr const char* kCe = "CE:";
constexpr const char* kContinued = "   ";
constexpr const char* kCoords = "AT COORDS:";
constexpr const char* kAnisoHead = "ANISOTROPIC TEMPERATURE FACTORS";
constexpr const char* kFive = "     ";
constexpr int kTitlePos3 = 5;

// The words of a "CE:" line, in the order they are looked for; a cell word's slot.
const struct {
  const char* word;
  int slot;  // cell index, -1 system, -2 symbol
} kCellWords[] = {{"A=", 0},     {"B=", 1},    {"C=", 2},     {"ALPHA=", 3},
                  {"BETA=", 4},  {"GAMMA=", 5}, {"SYS=", -1}, {"SPGR=", -2}};

// Layout 5.
constexpr const char* kCollCode = "Coll Code";
constexpr const char* kDataFor = "*data for";
constexpr const char* kAtomHead = "Atom  #";
constexpr const char* kAnisoTable = "Lbl  Type";
constexpr const char* kMinName = "Min Name";
constexpr const char* kChemName = "Chem Name";
constexpr const char* kEndTable = "*end";
constexpr const char* kNotLocated = "Atoms not located";
constexpr const char* kSpaceGroup = "Space Group";
constexpr const char* kUnitCell = "Unit Cell";
constexpr const char* kSymmetry = "Symmetry";
constexpr const char* kTwelve = "            ";
constexpr int kTitlePos5 = 13;
constexpr int kSymbolPos = 13;
constexpr int kOpPos = 26;
constexpr int kMaxOps = 96;  // operators of one "Symmetry" line and its continuations

// Crystal system of the value of a "SYS=" word, by its first character; "TRIGONAL" and
// "TRICLINIC", which share the T of "TETRAGONAL", by their fourth.
int systemof(const std::string& value)
{
  const auto at = [&value](std::size_t k) {
    return k < value.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(value[k]))) : ' ';
  };
  if (at(0) == 'T' && at(1) == 'R' && at(2) == 'I') return at(3) == 'G' ? 4 : at(3) == 'C' ? 1 : 5;
  switch (at(0)) {
    case 'M': return 2;
    case 'O': return 3;
    case 'R': return 4;
    case 'T': return 5;
    case 'H': return 6;
    case 'C': return 7;
    default: return 1;
  }
}

struct TaggedReader {
  bool select;
  int code;
  bool coords = false;
  ImportHeader h{};

  // A "CE:" line with its continuation: cell lengths and angles, system and symbol.
  // A value that does not convert is left unset.
  void cellline(const std::string& line)
  {
    h.havecell = true;
    h.cell[3] = h.cell[4] = h.cell[5] = 90.0;
    std::string w[11];
    const int n = words(line, w, 11);
    for (int k = 1; k < n; k++) {
      const std::string word = cutat(w[k], '(');
      for (const auto& c : kCellWords) {
        const std::size_t len = std::strlen(c.word);
        if (!startsi(word, c.word)) continue;
        const std::string rest = word.substr(len);
        if (c.slot >= 0) {
          double v = 0.0;
          if (real(rest, v)) h.cell[c.slot] = v;
        } else if (c.slot == -1) {
          h.rhombaxes = 1;
          h.system = systemof(rest);
          if (h.system == 4) h.rhombaxes = 0;
        } else {
          // A last R or H chooses the axes, when the symbol is taken.
          std::string s = rest;
          const char axes = s.empty() ? 0 : s.back();
          if (axes == 'R' || axes == 'H') s.pop_back();
          if (keepsymbol(&h, s) && (axes == 'R' || axes == 'H')) h.rhombaxes = axes == 'R';
        }
        break;
      }
    }
  }

  void atomline(const std::string& line)
  {
    double xyz[3] = {};
    std::string w[3];
    if (words(from(line, 17, 62), w, 3) < 3 || !real(w[0], xyz[0]) || !real(w[1], xyz[1]) || !real(w[2], xyz[2])) {
      importerror("Error reading fractional coordinate line");
      return;
    }
    atom(from(line, 12, 6), noblanks(from(line, 12, 2)), 0, 0.0, "", xyz, 1.0);
  }

  // The anisotropic block: false when the data set ends in it.
  bool anisoblock(const std::string& head)
  {
    // Positions 34 and 35 name the kind; the line may end before them.
    const std::string k = from(head, 34, 2) + "  ";
    const int kind = k[0] == 'B' && k[1] == ' ' ? 4 : k[0] == 'B' && k[1] == 'E' ? 0 : 8;
    std::string line;
    for (;;) {
      if (!nextline(line) || startsi(line, kEndSet)) return false;
      double v[6];
      for (int k = 0; k < 6; k++)
        if (!real(cutat(from(line, 5 + 12 * k, 11), '('), v[k])) {
          importerror("Error reading temp factor");
          return true;
        }
      tfblock(noblanks(from(line, 1, 4)), v, 0, kind, 0);
    }
  }

  ImportHeader read()
  {
    h.nocentre = 1;
    std::string line;
    while (nextline(line)) {
      if (select) {
        std::string w[2];
        if (startsi(line, kId) && words(line, w, 2) == 2 && integer(w[1]) == code) select = false;
        continue;
      }
      if (startsi(line, kEndSet)) break;
      if (startsi(line, kNa) || startsi(line, kMn)) {
        settitle(&h, line, kTitlePos3);
        continue;
      }
      if (startsi(line, kCe)) {
        // The line after it continues it or is used up; a "CE:" line that ends the
        // file still gives its words.
        std::string next;
        const bool more = nextline(next);
        cellline(more && isexact(next, kContinued) ? line + next : line);
        if (!more) break;
        continue;
      }
      if (startsi(line, kCoords)) {
        coords = true;
        continue;
      }
      if (coords) {
        if (isexact(line, kFive)) {
          atomline(line);
          continue;
        }
        coords = false;
      }
      if (startsi(line, kAnisoHead) && !anisoblock(line)) break;
    }
    completecell(&h);
    return h;
  }
};

struct BlockReader {
  bool select;
  int code;
  bool found = false;
  enum Iso { kNone, kB, kU } iso = kNone;
  bool ox = false;
  bool minseen = false, chemseen = false;
  bool atoms = false, aniso = false;
  int kind = 0;
  ImportHeader h{};

  void atomhead(const std::string& line)
  {
    iso = line.find("ITF(B)") != std::string::npos ? kB : line.find("ITF(U)") != std::string::npos ? kU : kNone;
    if (line.find("OX") != std::string::npos) ox = true;
    atoms = true;
  }

  void anisohead(const std::string& line)
  {
    std::string w[3];
    words(line, w, 3);
    if (strnicmp(w[2].c_str(), "U11", 3) == 0) kind = 8;
    else if (strnicmp(w[2].c_str(), "B11", 3) == 0) kind = 4;
    else if (strnicmp(w[2].c_str(), "Beta11", 6) == 0) kind = 0;
    else {
      importerror("Unknown anisotropic temperature factor type");
      kind = 0;
    }
    aniso = true;
  }

  // An atom line: label, number, [oxidation state], two Wyckoff words, x, y, z,
  // occupancy, one word, isotropic value.
  void atomline(const std::string& line)
  {
    std::string w[11];
    const int first = ox ? 3 : 2;  // the first Wyckoff word
    int n = words(line, w, first + 8);
    double oxv = 0.0;
    if (ox && n >= 3 && !real(w[2], oxv)) n = 2;
    double isov = 0.0;
    if (n == first + 8 && !real(w[first + 7], isov)) n--;
    if (n <= first + 4) {
      importerror("Error reading PARM line");
      return;
    }
    double xyz[3];
    for (int k = 0; k < 3; k++)
      if (!coordinate(w[first + 2 + k], xyz[k])) return;
    double occ = 1.0;
    if (n < first + 6 || !real(cutat(w[first + 5], '('), occ)) occ = 1.0;
    const int number = integer(w[1]);
    atom(w[0] + w[1], w[0], number, oxv, w[first] + w[first + 1], xyz, occ);
    if (iso != kNone && n == first + 8) {
      const double v[6] = {isov};
      tfblock(noblanks(w[0] + w[1]), v, number, iso == kB ? 6 : 10, 1);
    }
  }

  void anisoline(const std::string& line)
  {
    const std::string label = from(line, 1, 5);
    double v[6];
    for (int k = 0; k < 6; k++)
      if (!real(from(line, 11 + 12 * k, 12), v[k])) v[k] = 0.0;
    std::string digits = label;
    for (char& c : digits)
      if (c < '0' || c > '9') c = ' ';
    tfblock(label, v, integer(digits), kind, 1);
  }

  void cellline(const std::string& line)
  {
    std::string w[8];
    if (words(line, w, 8) < 8) {
      importerror("Error reading Unit Cell line");
      return;
    }
    std::string v[6];
    for (int k = 0; k < 6; k++) v[k] = cutat(w[k + 2], '(', true);
    cellwords(v, &h);
  }

  // A "Symmetry" line and its continuation lines; false at the end of the file.
  bool symmetry(const std::string& first)
  {
    symop(&h, first, kOpPos);
    std::string line;
    for (int ops = 1;; ops++) {
      if (!nextline(line)) return false;
      if (ops == kMaxOps || !isexact(line, kTwelve)) return true;
      symop(&h, line, kOpPos);
    }
  }

  ImportHeader read()
  {
    h.nocentre = 1;
    atomlistbegin(20);
    std::string line;
    while (nextline(line)) {
      if (select && !found) {
        std::string w[3];
        found = startsi(line, kCollCode) && words(line, w, 3) == 3 && integer(w[2]) == code;
        continue;
      }
      if (found && startsi(line, kDataFor)) break;
      if (startsi(line, kAtomHead)) {
        atomhead(line);
        continue;
      }
      if (startsi(line, kAnisoTable)) {
        anisohead(line);
        continue;
      }
      if (startsi(line, kMinName)) {
        if (!minseen) settitle(&h, line, kTitlePos5);
        minseen = true;
        continue;
      }
      if (startsi(line, kChemName)) {
        if (!minseen && !chemseen) settitle(&h, line, kTitlePos5);
        chemseen = true;
        continue;
      }
      if (atoms) {
        if (startsi(line, kEndTable)) {
          atoms = false;
          continue;
        }
        if (isblankchar(from(line, 1, 1)[0])) {
          if (line.find(kNotLocated) == std::string::npos) atomline(line);
          continue;
        }
        atoms = false;
      }
      if (aniso) {
        if (!startsi(line, kEndTable)) {
          anisoline(line);
          continue;
        }
        aniso = false;
      }
      if (startsi(line, kSpaceGroup)) {
        std::string s = rest(line, kSymbolPos);
        while (!s.empty() && isblankchar(s.back())) s.pop_back();
        setsymbol(&h, s);
      } else if (startsi(line, kUnitCell)) {
        cellline(line);
      } else if (startsi(line, kSymmetry) && !symmetry(line)) {
        break;
      }
    }
    return h;
  }
};

}  // namespace

ImportHeader taggedheader(bool select, int code) { return TaggedReader{select, code}.read(); }
ImportHeader blockheader(bool select, int code) { return BlockReader{select, code}.read(); }

bool readicsd3(bool select, int code)
{
  return importfinish(false, taggedheader(select, code));
}

bool readicsd5(bool select, int code)
{
  return importfinish(false, blockheader(select, code));
}

}  // namespace vx::icsd
