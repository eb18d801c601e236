// ORTEP instruction files: fixed-column cards read through the record reader.
#include "import/imp_ortep.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/cstrings.h"
#include "import/impback.h"
#include "import/impfields.h"
#include "import/imprecord.h"

namespace vx {

namespace {

constexpr int kUnit = 13;
constexpr const char* kTitleCard = "(A80)";
constexpr const char* kCellCard = "(6f9.6)";
constexpr const char* kSymmetryCard = "(i1,f14.9,3f3.0,2(f15.9,3f3.0))";
constexpr const char* kAtomCard1 = "(a6,3x,5f9.6,f9.0)";
constexpr const char* kAtomCard2 = "(i1,f8.6,5f9.6,f9.0)";
constexpr int kMaxSymmetryCards = 192;
constexpr double kDegree = 0.01745329252;

// A card read whole: the file gave a record and every field converted.
bool cardread() { return RecordStatus() == 0; }

// The cell card: lengths, then angles in degrees, or three cosines when alpha lies
// within (-1, 1). False (no cell) for a card that does not read, a short card or a
// cosine outside [-1, 1].
bool rdcell(double cell[6])
{
  double v[6] = {0, 0, 0, 0, 0, 0};
  ReadFormattedRecord(kUnit, kCellCard, "%f%f%f%f%f%f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
  if (!cardread() || recstate().reclength <= 46) return false;  // gamma missing
  const bool cosines = std::fabs(v[3]) < 1.0;
  for (int k = 0; k < 3; k++) cell[k] = v[k];
  for (int k = 3; k < 6; k++) {
    if (!cosines) {
      cell[k] = v[k];
    } else {
      if (!(v[k] >= -1.0 && v[k] <= 1.0)) return false;
      cell[k] = std::acos(v[k]) / kDegree;
    }
  }
  return true;
}

// One symmetry card into rows (x, y, z coefficient and translation of each row).
// Returns false at the end of the file or for a card that does not read; flag is the
// last-card mark of column 1.
bool rdsymmetry(double rows[12], int& flag)
{
  flag = 0;
  double t[3] = {0, 0, 0}, c[3][3] = {};
  ReadFormattedRecord(kUnit, kSymmetryCard, "%d%f%f%f%f%f%f%f%f%f%f%f%f", &flag, &t[0], &c[0][0], &c[0][1],
                      &c[0][2], &t[1], &c[1][0], &c[1][1], &c[1][2], &t[2], &c[2][0], &c[2][1], &c[2][2]);
  if (!cardread()) return false;
  for (int r = 0; r < 3; r++) {
    for (int k = 0; k < 3; k++) rows[4 * r + k] = c[r][k];
    rows[4 * r + 3] = t[r];
  }
  return true;
}

// Atom card pairs up to the flagged second card; the end of the file or a card that
// does not read ends the list with its message.
void rdatoms()
{
  atomlistbegin(20);
  for (;;) {
    char name[7] = {};
    double p[6] = {0, 0, 0, 0, 0, 0};
    ReadFormattedRecord(kUnit, kAtomCard1, "%s%f%f%f%f%f%f", name, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5]);
    if (!cardread()) break;
    int flag = 0;
    double q[7] = {0, 0, 0, 0, 0, 0, 0};
    ReadFormattedRecord(kUnit, kAtomCard2, "%d%f%f%f%f%f%f%f", &flag, &q[0], &q[1], &q[2], &q[3], &q[4], &q[5],
                        &q[6]);
    if (!cardread()) break;
    ImportAtom a{};
    cutlineend(name);
    std::snprintf(a.label, sizeof a.label, "%s", name);
    trimblanks(a.label, 1, 1, 1, static_cast<int>(sizeof a.label) - 1);
    a.x = p[0];
    a.y = p[1];
    a.z = p[2];
    a.occupancy = 1.0;
    atomlistadd(a, nullptr, nullptr);
    if (flag != 0) return;
  }
  importerror("EOF or other error reading coordinates");
}

}  // namespace

bool readortep(const char*)
{
  // The record reader opens the file, once.
  if (!beginimport(9, 0, kUnit)) return false;
  ImportHeader h = newheader();

  char title[81] = {};
  ReadFormattedRecord(kUnit, kTitleCard, "%s", title);
  if (!cardread()) {
    importerror("Error reading ORTEP file");
    return false;
  }
  cutlineend(title);
  std::snprintf(h.title, sizeof h.title, "%s", title);

  h.havecell = rdcell(h.cell);
  if (!h.havecell) {
    std::fill(h.cell, h.cell + 6, 0.0);
    importerror("Error reading cell line");
  }

  // Symmetry cards up to the flagged one; the end of the file ends the section.
  int cards = 0;
  for (; cards < kMaxSymmetryCards; cards++) {
    double rows[12];
    int flag = 0;
    if (!rdsymmetry(rows, flag)) {
      if (RecordStatus() != 1) importerror("Error reading symmetry line");
      break;
    }
    addsymopmatrix(rows);
    h.haveops = true;
    if (flag != 0) break;
  }
  if (cards == kMaxSymmetryCards) importerror("Too many symmetry lines");

  rdatoms();
  return importfinish(true, h);
}

}  // namespace vx
