// The ICSD layouts whose records carry a keyword from column 2: the collection-code
// layout (1), the starred-header layout (2) and the dated collection-code layout (4).
// Each line loses its first character and is tried against the tests of its layout in
// order; the first that applies acts.
#include <string>

#include "core/cstrings.h"
#include "core/scanfields.h"
#include "import/imp_icsd.h"
#include "import/impback.h"
#include "import/impfields.h"

namespace vx::icsd {
namespace {

constexpr const char* kCol = "COL";
constexpr const char* kStarCol = "**** COLL";
constexpr const char* kCodeWord = "Code";
constexpr const char* kMinr = "MINR";
constexpr const char* kName = "NAME";
constexpr const char* kSgr = "SGR";
constexpr const char* kCell = "CELL";
constexpr const char* kSym = "SYM";
constexpr const char* kParm = "PARM";
constexpr const char* kTf = "TF  ";
constexpr const char* kItf = "ITF ";
constexpr const char* kAt = "At  ";
constexpr const char* kAtom = "Atom";
constexpr const char* kRem = "REM";
constexpr const char* kRval = "RVAL";
constexpr const char* kTest = "TEST";
constexpr const char* kNotLocated = "Atoms not located";
constexpr const char* kFive = "     ";
constexpr const char* kFour = "    ";

constexpr int kTitlePos = 6;
constexpr int kSymbolPos = 6;
constexpr int kSymbolWidth = 13;
constexpr int kOpPos = 6;

struct CodeReader {
  int layout;
  bool select;
  int code;
  bool found = false;
  bool minr = false, name = false;
  bool atoms = false, aniso = false, iso = false;
  int kind = 0;
  ImportHeader h{};

  bool iscode(const std::string& w) const { return layout == 2 ? startsi(w, kStarCol) : startsi(w, kCol); }

  int codeof(const std::string& w) const
  {
    std::string word[8];
    const int n = words(w, word, 8);
    if (layout == 2) return n >= 5 ? integer(word[4]) : 0;
    for (int k = 0; k + 1 < n; k++)
      if (stricmp(word[k].c_str(), kCodeWord) == 0) return integer(word[k + 1]);
    return 0;
  }

  // MINR and NAME lines: the first MINR line, else the first NAME line, is the title.
  bool titleline(const std::string& w)
  {
    if (startsi(w, kMinr)) {
      if (!minr) settitle(&h, w, kTitlePos);
      minr = true;
      return true;
    }
    if (startsi(w, kName)) {
      if (!minr && !name) settitle(&h, w, kTitlePos);
      name = true;
      return true;
    }
    return false;
  }

  void cellline(const std::string& w)
  {
    std::string word[7];
    if (words(w, word, 7) < 7) {
      importerror("Error reading CELL line");
      return;
    }
    std::string v[6];
    for (int k = 0; k < 6; k++) {
      std::string s = word[k + 1];
      if (layout == 2) {
        const std::size_t eq = s.find('=');
        if (eq != std::string::npos && eq + 2 < s.size()) s.replace(0, eq + 1, eq + 1, ' ');
        v[k] = cutat(s, '(', true);
      } else {
        v[k] = cutat(s.size() > 2 ? s.substr(2) : std::string(), '(');
      }
    }
    cellwords(v, &h);
  }

  // SGR, CELL and SYM lines.
  bool headerline(const std::string& w)
  {
    if (startsi(w, kSgr)) {
      const std::string s = from(w, kSymbolPos, kSymbolWidth);
      // The group number in brackets after the symbol is no part of it, in every layout.
      setsymbol(&h, cutat(s, '('));
    } else if (startsi(w, kCell)) {
      cellline(w);
    } else if (startsi(w, kSym)) {
      symop(&h, w, kOpPos);
    } else {
      return false;
    }
    return true;
  }

  // An atom line in fixed columns: element, number, and the words after them
  // (oxidation state, Wyckoff word, x, y, z, occupancy). False when it has four fields
  // or fewer after the number.
  bool atomline(const std::string& element, const std::string& number, const std::string& rest)
  {
    std::string w[6];
    int n = words(rest, w, 6);
    double ox = 0.0;
    if (n >= 1 && !real(w[0], ox)) n = 0;
    if (n <= 4) return false;
    double xyz[3];
    for (int k = 0; k < 3; k++)
      if (!coordinate(w[2 + k], xyz[k])) return true;
    double occ = 1.0;
    if (n < 6 || !real(w[5], occ)) occ = 1.0;
    atom(element + number, element, integer(number), ox, w[1], xyz, occ);
    return true;
  }

  // A layout 1 atom line: element, number, oxidation state, Wyckoff word, x, y, z and
  // the occupancy as words; with fewer than seven it is passed over.
  void wordatom(const std::string& w)
  {
    std::string word[8];
    int n = words(w, word, 8);
    double ox = 0.0;
    if (n >= 3 && !real(word[2], ox)) n = 2;
    if (n < 7) return;
    double xyz[3];
    for (int k = 0; k < 3; k++)
      if (!coordinate(word[4 + k], xyz[k])) return;
    double occ = 1.0;
    if (n < 8 || !real(word[7], occ)) occ = 1.0;
    atom(word[0] + word[1], word[0], integer(word[1]), ox, word[3], xyz, occ);
  }

  // An isotropic line: label words, the value word (with the next word joined when
  // the value stands apart from its "B="), and the atom number.
  void isoline(const std::string w[], int first, bool joinnext, const char* message)
  {
    const std::string label = noblanks(w[first] + w[first + 1]);
    std::string value = w[first + 2] + (joinnext ? w[first + 3] : std::string());
    const int isokind = value[0] == 'B' ? 6 : 10;
    value.replace(0, std::min<std::size_t>(2, value.size()), std::min<std::size_t>(2, value.size()), ' ');
    double v[6] = {};
    if (!real(value, v[0])) {
      importerror(message);
      return;
    }
    tfblock(label, v, integer(w[first + 1]), isokind, 1);
  }

  // Layout 1: the lines after the code line.
  void layout1(const std::string& w)
  {
    // The head of one table ends the other.
    if (startsi(w, kParm)) {
      atoms = true;
      aniso = false;
      return;
    }
    if (startsi(w, kTf)) {
      std::string word[3];
      const int n = words(w, word, 3);
      aniso = true;
      atoms = false;
      kind = n >= 3 && word[2][0] == 'B' ? 4 : 0;
      return;
    }
    if (titleline(w)) return;
    if (atoms) {
      if (isexact(w, kFive)) {
        if (w.find(kNotLocated) != std::string::npos) return;
        wordatom(w);
        return;
      }
      atoms = false;
    }
    if (aniso) {
      if (isexact(w, kFive)) {
        std::string word[8];
        if (words(w, word, 8) < 8) return;
        double v[6];
        for (int k = 0; k < 6; k++)
          if (!real(word[k + 2], v[k])) return;
        tfblock(word[0] + word[1], v, integer(word[1]), kind, 1);
        return;
      }
      aniso = false;
    }
    if (startsi(w, kItf)) {
      std::string word[5];
      const int n = words(w, word, 5);
      if (n <= 3) {
        importerror("Error reading ITF line");
        return;
      }
      isoline(word, 1, n == 5, "Error reading ITF line");
      return;
    }
    headerline(w);
  }

  // Layout 2.
  void layout2(const std::string& w)
  {
    if (startsi(w, kAt)) {
      atoms = true;
      aniso = false;
      return;
    }
    if (startsi(w, kAtom)) {
      std::string word[3];
      const int n = words(w, word, 3);
      aniso = true;
      atoms = false;
      kind = n >= 3 && word[2][0] == 'U' ? 8 : 0;
      return;
    }
    if (titleline(w)) return;
    if (atoms) {
      if (isexact(w, kRem) || isexact(w, kRval) || w.empty()) {
        atoms = false;
        return;
      }
      if (w.find(kNotLocated) != std::string::npos || isexact(w, kFour)) return;
      if (!atomline(from(w, 1, 4), from(w, 5, 3), rest(w, 8))) importerror("Error reading PARM line");
      return;
    }
    if (aniso) {
      if (isexact(w, kRem) || isexact(w, kRval)) {
        aniso = false;
        return;
      }
      std::string word[2];
      if (words(from(w, 1, 6), word, 2) < 2) return;
      double v[6];
      for (int k = 0; k < 6; k++)
        if (!real(cutat(from(w, 10 + 10 * k, 10), '('), v[k])) {
          importerror("Error reading aniso tf line");
          return;
        }
      tfblock(noblanks(word[0] + word[1]), v, integer(word[1]), kind, 1);
      return;
    }
    std::string word[5];
    const int n = words(w, word, 5);
    if (n >= 3 && (stricmp(word[2].c_str(), "B=") == 0 || stricmp(word[2].c_str(), "U=") == 0)) {
      if (n > 3) {
        isoline(word, 0, n == 4, "Error reading isotropic tf line");
        return;
      }
      importerror("Error reading isotropic tf line");
    }
    headerline(w);
  }

  // Layout 4. Returns true when the line is to be tested again after its block ended.
  bool layout4(const std::string& w)
  {
    if (startsi(w, kParm)) {
      atoms = true;
      return false;
    }
    if (titleline(w)) return false;
    if (startsi(w, kRval)) {
      iso = true;
      return false;
    }
    if (atoms) {
      if (!isexact(w, kFour)) {
        atoms = false;
        return true;
      }
      if (startsi(from(w, 6, 4), kAtom)) {
        std::string word[2];
        const int n = words(w, word, 2);
        aniso = true;
        atoms = false;
        kind = n >= 2 && word[1][0] == 'U' ? 8 : 0;
      } else if (w.find(kNotLocated) == std::string::npos) {
        atomline(from(w, 6, 4), from(w, 10, 3), rest(w, 13));
      }
      return false;
    }
    if (aniso) {
      if (!isexact(w, kFive)) {
        aniso = atoms = false;
        return true;
      }
      if (isblankchar((from(w, 6, 1) + " ")[0])) return false;
      std::string word[2];
      words(w, word, 2);
      double v[6] = {};
      for (int k = 0; k < 6; k++)
        if (!real(cutat(from(w, 15 + 10 * k, 10), '('), v[k])) v[k] = 0.0;
      tfblock(noblanks(word[0] + word[1]), v, integer(word[1]), kind, 1);
      return false;
    }
    if (iso) {
      if (startsi(w, kTest) || startsi(w, kRval) || startsi(w, kRem)) return false;
      std::string word[4];
      const int n = words(w, word, 4);
      if (n > 2) {
        isoline(word, 0, n == 4, "Error reading iso tf line");
        return false;
      }
      importerror("Error reading iso tf line");
    }
    headerline(w);
    return false;
  }

  ImportHeader read()
  {
    h.nocentre = 1;
    atomlistbegin(20);
    std::string line;
    while (nextline(line)) {
      const std::string w = shifted(line);
      if (select && !found) {
        found = iscode(w) && codeof(w) == code;
        continue;
      }
      if (iscode(w)) {
        if (select) break;
        continue;
      }
      if (layout == 1) layout1(w);
      else if (layout == 2) layout2(w);
      else if (layout4(w)) layout4(w);
    }
    return h;
  }
};

}  // namespace

ImportHeader codeheader(int layout, bool select, int code) { return CodeReader{layout, select, code}.read(); }

bool readicsd1(bool select, int code)
{
  return importfinish(false, codeheader(1, select, code));
}

bool readicsd2(bool select, int code)
{
  return importfinish(false, codeheader(2, select, code));
}

bool readicsd4(bool select, int code)
{
  return importfinish(false, codeheader(4, select, code));
}

}  // namespace vx::icsd
