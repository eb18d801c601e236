// The GSAS experiment-file reader. An experiment file is a sequence of 80-column
// records, each keyed in columns 1 to 12; a phase's records begin "CRSn" with the
// phase digit n in column 4, and the record name stands from column 7 or 9. The first
// pass lists the PNAM records as data sets, the second reads the chosen phase.
#include "import/imp_gsas.h"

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

// Record names and the columns (from 0) they stand in.
constexpr const char* kPhaseKey = "CRS";  // columns 1-3, the phase digit in column 4
constexpr const char* kPnam = "PNAM";     // columns 9-12
constexpr const char* kNatom = "NATOM";   // columns 8-12
constexpr const char* kAbc = "ABC   ";    // columns 7-12
constexpr const char* kAngles = "ANGLES"; // columns 7-12
constexpr const char* kAtom = "AT";       // columns 7-8, the line kind in column 12
constexpr const char* kSymbol = "SG";     // columns 7-8 ("SG SYM")

constexpr int kRecord = 80;      // columns of a record kept
constexpr int kMaxPhases = 10;   // phase digits the table holds
constexpr int kNameWidth = 31;   // columns 15-45 of PNAM: the data-set name
constexpr int kTitleWidth = 66;  // from column 13 of PNAM: the title
constexpr int kSymbolWidth = 14; // columns 13-26 of SG SYM
constexpr int kLabelMax = 6;
constexpr int kDefaultAtoms = 100;

// One record without its line end, and its length.
struct Record {
  char text[kRecord + 1] = {};
  int len = 0;

  std::string_view col(int from, int width) const { return colfield(text, len, from, width); }
  // Whether the columns from `from` hold the name (case ignored).
  bool is(int from, const char* name) const
  {
    const int n = static_cast<int>(std::strlen(name));
    const std::string_view f = col(from, n);
    return static_cast<int>(f.size()) == n && strnicmp(f.data(), name, n) == 0;
  }
};

bool nextrecord(Record& r)
{
  if (!readwholeline(r.text, sizeof r.text, impfile)) return false;
  r.len = static_cast<int>(std::strlen(r.text));
  return true;
}

// The real numbers of the text, word by word, up to n of them; a word that is not a
// number ends the list. Returns how many were read; the rest of v is 0.
int reals(std::string_view text, double* v, int n)
{
  const std::string t(text);
  const char* p = t.c_str();
  int got = 0;
  for (int k = 0; k < n; k++) v[k] = 0.0;
  while (got < n) {
    char word[64] = {};
    int used = 0;
    if (scanfields(p, "%63s%n", word, &used) != 1) break;
    p += used;
    if (!realfield(word, v[got])) break;
    got++;
  }
  return got;
}

// The whole number of the text's first word, or fallback when there is none.
int wholenumber(std::string_view text, int fallback)
{
  const std::string t(text);
  char word[64] = {};
  int v = fallback;
  if (scanfields(t.c_str(), "%63s", word) != 1 || !intfield(word, v, 0, 100000)) return fallback;
  return v;
}

// First pass: the PNAM records become data sets 1, 2, ... with their phase digits.
// Returns the number of phases listed.
int listphases(char digits[kMaxPhases + 1])
{
  int count = 0;
  bool full = false;
  Record r;
  while (nextrecord(r)) {
    if (!r.is(8, kPnam)) continue;
    if (count >= kMaxPhases) {
      if (!full) limitwarn(kMaxPhases, "GSAS phases");
      full = true;
      continue;
    }
    if (!adddataset(trimmed(r.col(14, kNameWidth)).c_str(), count + 1)) continue;
    count++;
    const std::string_view d = r.col(3, 1);
    digits[count] = d.empty() ? ' ' : d[0];
  }
  return count;
}

// The atom being read: started by an "A" line, handed over at the next one or the end.
struct PendingAtom {
  ImportAtom atom{};
  bool pending = false;

  void flush()
  {
    if (pending) atomlistadd(atom, nullptr, nullptr);
    pending = false;
  }
};

void rdatom(const Record& r, PendingAtom& a)
{
  const std::string rest(r.col(12, kRecord));
  const std::string_view kind = r.col(11, 1);
  if (kind == "A" || kind == "a") {
    a.flush();
    char type[8] = {}, label[32] = {};
    double x = 0, y = 0, z = 0, frac = 0;
    if (scanfields(rest.c_str(), " %7s %lf %lf %lf %lf %31s", type, &x, &y, &z, &frac, label) != 6 ||
        !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z) || !std::isfinite(frac))
      return;
    a.atom = ImportAtom{};
    trimblanks(label, 1, 1, 1, sizeof label - 1);
    label[kLabelMax] = 0;
    std::snprintf(a.atom.label, sizeof a.atom.label, "%s", label);
    std::snprintf(a.atom.element, sizeof a.atom.element, "%s", type);
    a.atom.x = x;
    a.atom.y = y;
    a.atom.z = z;
    a.atom.occupancy = frac;
    a.pending = true;
  } else if (kind == "B" || kind == "b" || kind == "M" || kind == "m") {
    // Displacement parameters and magnetic moments: read, and kept by nobody.
    double v[6];
    reals(rest, v, 6);
  }
}

// Second pass: the records of the chosen phase (key "CRSn"), or all of them.
void readphase(ImportHeader& h, const char* key)
{
  PendingAtom atom;
  Record r;
  while (nextrecord(r)) {
    if (key[0] && strnicmp(std::string(r.col(0, 4)).c_str(), key, 4) != 0) continue;
    if (r.is(8, kPnam)) {
      std::snprintf(h.title, sizeof h.title, "%s", std::string(r.col(12, kTitleWidth)).c_str());
    } else if (r.is(7, kNatom)) {
      atomlistbegin(wholenumber(r.col(12, kRecord), kDefaultAtoms) + 10);
    } else if (r.is(6, kAbc) || r.is(6, kAngles)) {
      double v[3];
      if (reals(r.col(12, kRecord), v, 3) == 3) {
        const int at = r.is(6, kAbc) ? 0 : 3;
        for (int k = 0; k < 3; k++) h.cell[at + k] = v[k];
        h.havecell = true;
      }
    } else if (r.is(6, kAtom)) {
      rdatom(r, atom);
    } else if (r.is(6, kSymbol)) {
      std::snprintf(h.hmsymbol, sizeof h.hmsymbol, "%s", trimmed(r.col(12, kSymbolWidth)).c_str());
    }
  }
  atom.flush();
}

}  // namespace

bool readgsas(const char*)
{
  if (!beginimport(12)) return false;
  ImportHeader h = newheader();
  char digits[kMaxPhases + 1] = {};
  const int phases = listphases(digits);
  char key[5] = {};
  if (phases > 1) {
    const int chosen = choosedataset(phases, "phase");
    if (chosen == 0) return false;
    std::snprintf(key, sizeof key, "%s%c", kPhaseKey, digits[chosen]);
  }
  std::rewind(impfile);
  readphase(h, key);
  const bool finished = importfinish(false, h);
  busyoff();
  return finished;
}

}  // namespace vx
