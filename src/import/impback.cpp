// The import back end: the data set a reader starts, the lists it appends to, and the
// step that turns its header into the current crystal.
#include "import/impback.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/addform.h"
#include "core/cell.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/engine.h"
#include "core/freshstart.h"
#include "core/messages.h"
#include "core/slots.h"
#include "core/state_block.h"
#include "core/tolerances.h"
#include "core/ui.h"
#include "import/impgroup.h"
#include "import/impsetting.h"
#include "spacegroup/spacegroup.h"

namespace vx {

namespace {

constexpr const char* kTooManyOps = "More than 192 symmetry operators (as xyz)";
constexpr const char* kTooManySets = "More than 100 data sets: remainder ignored";
constexpr const char* kFaceOutOfRange = "Face (%g %g %g) has an index out of range (-%d to %d) - face ignored";
constexpr const char* kNoCell = "Unit-cell not found - Cartesian axes will be used";
constexpr const char* kBadCell = "Impossible unit cell: %s - Cartesian axes will be used";
constexpr const char* kNothingRead =
    "No unit cell and no space group or symmetry operators found in the file - nothing imported";
constexpr const char* kPdb =
    "This is apparently a PDB/mmCIF file, giving data for a molecule.  Imported data will probably be invalid.  "
    "You may be able to get the data from the CRYST1 line";

bool opsstarted = false;     // begindataset has run: the operator list belongs to this import
// The operators of this list refused when they were stored (the rest is not the file's
// list): how many were stored before each, and why.
DroppedOps opsdropped;
bool opslimitshown = false;  // the operator limit message of this import came
bool setslimitshown = false; // the data-set limit message of this import came
int natoms = 0;              // atom records handed over

bool same(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

// Whether the cell has a value the file did not give (cellvaluegiven).
bool cellincomplete(const double c[6]) { return !std::all_of(c, c + 6, cellvaluegiven); }

// The range of a cell edge read from a structure file, in its own unit (Angstrom for
// most): far beyond any crystal's, well inside what the calculation can scale.
constexpr double kMinImportEdge = 1e-2;
constexpr double kMaxImportEdge = 1e5;

bool edgephysical(double e) { return e >= kMinImportEdge && e <= kMaxImportEdge; }

// Whether a cell read from a file can be taken: a lattice (cellok) with edges in range.
bool importcellok(const double c[6])
{
  return cellok(c, kMinImportVolume2) && edgephysical(c[0]) && edgephysical(c[1]) && edgephysical(c[2]);
}

// What makes a cell that importcellok refuses no lattice, by its values (each named as
// the file wrote it when the reader kept its text, else printed to the digits that
// tell it from its limit): the first kept text that is no number, else the first edge
// or angle out of its range, else the edges whose product overflows, else the first
// edge outside the range of a crystal's, else the three angles, which then together
// form no cell.
std::string cellfault(const ImportHeader& h)
{
  static constexpr const char* kNames[6] = {"a", "b", "c", "alpha", "beta", "gamma"};
  const double* c = h.cell;
  auto value = [&](int k) {
    return h.celltext[k][0] ? std::string(kNames[k]) + " = " + h.celltext[k] : strformat("%s = %.15g", kNames[k], c[k]);
  };
  for (int k = 0; k < 6; k++)
    if (std::isnan(c[k]) && h.celltext[k][0]) return value(k) + " (not a number)";
  for (int k = 0; k < 3; k++)
    if (!(c[k] > 0.0) || !std::isfinite(c[k])) return value(k) + " (an edge must be finite and above 0)";
  for (int k = 3; k < 6; k++)
    if (!(c[k] > 0.0 && c[k] < 180.0)) return value(k) + " (an angle must lie between 0 and 180 degrees)";
  if (!std::isfinite(c[0] * c[1] * c[2]))
    return value(0) + ", " + value(1) + ", " + value(2) + " (the edges are too long)";
  for (int k = 0; k < 3; k++)
    if (!edgephysical(c[k]))
      return value(k) + strformat(" (an edge must lie between %g and %g)", kMinImportEdge, kMaxImportEdge);
  return value(3) + ", " + value(4) + ", " + value(5) + " (these angles form no cell)";
}

// The operator list of this import, begun when a reader stores into it first.
void startops()
{
  if (opsstarted) return;
  cb.nsymxyz = 0;
  opsdropped.clear();
  opsstarted = true;
}

void storeop(const char* text)
{
  startops();
  if (cb.nsymxyz >= kMaxSymXyz) {
    if (!opslimitshown) msgbox(kTooManyOps);
    opslimitshown = true;
    return;
  }
  // The grammar reads the file's text whole; a slot keeps that text, or the operator's
  // own short form when the text is longer than the slot. One that cannot be read waits
  // in its slot for the group choice, which says why; one too long to wait there is
  // refused here, for that reason.
  const std::string kept = slottext(text);
  if (kept.empty() && text[0]) {
    opsdropped.emplace_back(cb.nsymxyz, symopfault(text));
    return;
  }
  cb.symxyz(cb.nsymxyz + 1) = kept.c_str();
  cb.nsymxyz++;
}

// The default forms of a point group (each with central distance 1).
void defaultforms(int ipg, bool rhomb)
{
  struct Hkl {
    int h, k, l;
  };
  static constexpr Hkl x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, mx{-1, 0, 0}, my{0, -1, 0}, mz{0, 0, -1};
  std::vector<Hkl> list;
  switch (ipg) {
    case 1: list = {x, y, z, mx, my, mz}; break;
    case 2: case 5: case 7: case 8: list = {x, y, z}; break;
    case 3: list = {x, y, z, my}; break;
    case 4: list = {x, y, z, mx, mz}; break;
    case 6: list = {x, y, z, mz}; break;
    // On rhombohedral axes {1 0 0} of 3 and 3m has three faces about the 3-fold axis,
    // open at one end: {-1 0 0} closes it.
    case 9:
    case 12: list = rhomb ? std::vector<Hkl>{x, mx} : std::vector<Hkl>{x, z, mz}; break;
    case 10: case 11: case 13: list = rhomb ? std::vector<Hkl>{x} : std::vector<Hkl>{x, z}; break;
    case 14: case 18: case 21: case 25: list = {x, z, mz}; break;
    case 15: case 16: case 17: case 19: case 20: case 22: case 23: case 24: case 26: case 27:
      list = {x, z};
      break;
    case 28: case 29: case 30: case 31: case 32: list = {x}; break;
    default: break;
  }
  const int xtl = cb.ixtl;
  for (const Hkl& f : list) {
    // A form the crystal already has keeps its distance.
    bool have = false;
    for (int n = cb.formfirst(xtl); n <= cb.formlast(xtl) && n <= cb.nform; n++)
      if (cb.formhkl(n, 1) == f.h && cb.formhkl(n, 2) == f.k && cb.formhkl(n, 3) == f.l) have = true;
    if (!have && AddFormByIndices(xtl, f.h, f.k, f.l, 1.0) == 0) return;
  }
}

// The last step of importfinish: a crystal with fewer than two forms gets the defaults
// of its point group after the form it has.
void finishforms()
{
  const int xtl = cb.ixtl;
  int first = cb.formfirst(xtl), last = cb.formlast(xtl);
  bool oneform = first >= 1 && first == last && last <= cb.nform;
  if (first >= 1 && last - first > 0 && last <= cb.nform) return;
  if (!oneform) {
    cb.formfirst(xtl) = std::max(cb.nform + 1, 1);
    cb.formlast(xtl) = cb.nform;
  }
  defaultforms(cb.ipg, cb.rhombax(xtl) != 0);
}

// ----- the steps of importfinish ------------------------------------------------------

// The header's title, symbols, centring and flags into the current crystal, its texts
// terminated within their arrays first.
void takeheader(ImportHeader& h)
{
  const int x = cb.ixtl;
  h.hmsymbol[sizeof h.hmsymbol - 1] = 0;
  h.hallsymbol[sizeof h.hallsymbol - 1] = 0;
  h.numbertext[sizeof h.numbertext - 1] = 0;
  h.schoenflies[sizeof h.schoenflies - 1] = 0;
  h.pgsymbol[sizeof h.pgsymbol - 1] = 0;
  h.title[sizeof h.title - 1] = 0;
  cb.sgnum = h.sgnumber;
  cb.acentric(x) = h.nocentre;
  cb.rhombax(x) = h.rhombaxes;
  cb.latcode = h.lattype;
  cb.uniqaxis = h.uniqueaxis;
  cb.lattice = h.latletter[0];
  cb.sghm = h.hmsymbol;
  cb.sghall = h.hallsymbol;
  cb.sgnumstr = h.numbertext;
  cb.pgschoen = h.schoenflies;
  cb.pghm = h.pgsymbol;
  cb.xtltitle(x) = h.title;  // its first 63 bytes, cut between characters
}

// The header's cell, or the unit cell with a message when the file gave none or one
// that is no lattice.
void takecell(const ImportHeader& h)
{
  const int x = cb.ixtl;
  if (h.havecell && importcellok(h.cell)) {
    setcell(x, h.cell);
  } else {
    const bool found = cellgiven(h);
    msgbox(found ? strformat(kBadCell, cellfault(h).c_str()).c_str() : kNoCell);
    setcell(x, kUnitCell);
  }
}

// The crystal system of the cell, with b as the monoclinic unique axis. True when the
// cell is monoclinic with another unique axis: its message waits for the group, since a
// cell with one angle other than 90 degrees may be a hexagonal one with gamma 60, or any
// other system's.
bool takesystem()
{
  cellsystem();
  const bool otheraxis = cb.xtlsys(cb.ixtl) == 2 && cb.uniqaxis != 0;
  if (otheraxis) cb.uniqaxis = 0;
  return otheraxis;
}

// The lattice centring: the one the file gave, else the first letter of the symbol. An
// R lattice on rhombohedral axes is primitive there (onrhombaxes; a symbol that names
// the setting: namesrhombsetting); any other lattice stays what the file says, on any
// axes (an F cell with rhombohedral axes is a cell of its own). True when the letter
// was read from the symbol.
bool takecentring()
{
  const bool letterfromsymbol = cb.latcode < 1;
  if (cb.latcode < 1) {
    cb.lattice = cb.sghm.c_str()[0];
    cb.latcode = latcodeorprimitive(cb.lattice);
  }
  const bool rlattice = cb.latcode == latcodeorprimitive('R');
  if (rlattice && (letterfromsymbol ? namesrhombsetting(cb.sghm.c_str()) : onrhombaxes(false))) {
    cb.lattice = 'P';
    cb.latcode = 1;
  }
  return letterfromsymbol;
}

}  // namespace

void resetimportlimits()
{
  opslimitshown = false;
  setslimitshown = false;
}

void begindataset(int mode)
{
  // Until the file says otherwise the crystal has no symmetry, no centre of symmetry
  // and a primitive lattice, and the operator list holds the file's operators alone.
  const int x = cb.ixtl;
  clearsymmetry(x);
  cb.acentric(x) = 1;
  cb.lattice = 'P';
  cb.latcode = 1;
  cb.nsymxyz = 0;
  opsdropped.clear();
  opsstarted = true;
  if (mode >= 2) storeop("X,Y,Z; ");
}

bool importform(double h, double k, double l, double d)
{
  for (const double v : {h, k, l})
    if (!(std::fabs(v) < kMaxImportHkl + 0.5)) {
      msgbox(strformat(kFaceOutOfRange, h, k, l, kMaxImportHkl, kMaxImportHkl).c_str());
      return true;
    }
  if (!formroom()) return false;
  const int n = cb.nform + 1;
  cb.formhkl(n, 1) = static_cast<int>(std::lround(h));
  cb.formhkl(n, 2) = static_cast<int>(std::lround(k));
  cb.formhkl(n, 3) = static_cast<int>(std::lround(l));
  cb.formdist(n) = d;
  cb.nform = n;
  cb.formlast(cb.nxtl)++;
  return true;
}

void addsymop(const char* text) { storeop(text ? text : ""); }

void refusesymop(const std::string& why)
{
  startops();
  opsdropped.emplace_back(cb.nsymxyz, why);
}

void symopmatrixtext(const double rows[12], char out[32])
{
  static constexpr struct {
    double t;
    const char* text;
  } kFractions[] = {{0.5, "1/2"},      {0.33333, "1/3"}, {0.66667, "2/3"}, {0.25, "1/4"},
                    {0.75, "3/4"},     {0.16667, "1/6"}, {0.83333, "5/6"}};
  static constexpr const char* kPlus[3] = {"+X", "+Y", "+Z"};
  static constexpr const char* kMinus[3] = {"-X", "-Y", "-Z"};
  std::string s;
  for (int r = 0; r < 3; r++) {
    const double* row = rows + 4 * r;
    for (const auto& f : kFractions)
      if (std::fabs(row[3] - f.t) <= 0.01) {
        s += f.text;
        break;
      }
    for (int c = 0; c < 3; c++) {
      if (row[c] == 1.0) s += kPlus[c];
      else if (row[c] == -1.0) s += kMinus[c];
    }
    s += r < 2 ? "," : "; ";
  }
  std::snprintf(out, 32, "%s", s.c_str());
}

void addsymopmatrix(const double rows[12])
{
  char text[32];
  symopmatrixtext(rows, text);
  storeop(text);
}

bool adddataset(const char* name, int index)
{
  if (index < 0) return false;
  if (index >= kMaxDataSets) {
    if (!setslimitshown) msgbox(kTooManySets);
    setslimitshown = true;
    return false;
  }
  sb.nimpset = index;
  sb.impsets[static_cast<std::size_t>(index)] = name ? name : "";
  return true;
}

bool addshelxkey(const char* word)
{
  if (sb.nkeyword >= kMaxKeyword || !word) return false;
  char key[5] = {};
  std::snprintf(key, sizeof key, "%s", word);
  sb.keywords(sb.nkeyword + 1) = key;
  sb.nkeyword++;
  return true;
}

bool isshelxkey(const char* word)
{
  // The word's first four characters, lowered. A keyword shorter than four characters
  // (trailing blanks do not count) matches over its own length and only before a blank
  // or the end of the word: "REM" takes "REM x" and "REM", not "REMARK".
  char w[5] = {};
  for (int n = 0; n < 4 && word && word[n]; n++) w[n] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[n])));
  for (int k = 1; k <= sb.nkeyword; k++) {
    const char* key = sb.keywords(k).c_str();
    int n = 0;
    while (n < 4 && key[n]) n++;
    while (n > 0 && key[n - 1] == ' ') n--;
    if (n == 0) continue;
    bool same = true;
    for (int i = 0; i < n && same; i++) same = w[i] == std::tolower(static_cast<unsigned char>(key[i]));
    if (same && (n == 4 || w[n] == 0 || std::isspace(static_cast<unsigned char>(w[n])))) return true;
  }
  return false;
}

void pdbwarning() { msgbox(kPdb); }

void completecell(ImportHeader* h)
{
  double* c = h->cell;
  switch (h->system) {
    case 2:
      h->uniqueaxis = 0;
      if (!same(c[3], 90.0, kImportAngleTol)) {
        c[4] = c[3];
        c[3] = 90.0;
        h->uniqueaxis = 1;
      } else if (!same(c[5], 90.0, kImportAngleTol)) {
        c[4] = c[5];
        c[5] = 90.0;
        h->uniqueaxis = 2;
      }
      break;
    case 4:
      if (h->rhombaxes) {
        c[1] = c[2] = c[0];
        c[4] = c[5] = c[3];
        break;
      }
      [[fallthrough]];
    case 6:
      c[1] = c[0];
      c[5] = 120.0;
      break;
    case 5: c[1] = c[0]; break;
    case 7: c[1] = c[2] = c[0]; break;
    default: break;
  }
  setcell(cb.ixtl, c);
}

bool cellvaluegiven(double v) { return !(v == 0.0 && !std::signbit(v)); }

bool cellgiven(const ImportHeader& h) { return h.havecell && !cellincomplete(h.cell); }

bool symmetrygiven(const ImportHeader& h)
{
  return h.hmsymbol[0] || h.hallsymbol[0] || (h.sgnumber >= 1 && h.sgnumber <= kLastSgNumber) || h.haveops;
}

int latcodeorprimitive(char letter)
{
  // S and T are letters of Hall symbols only.
  const int code = LatticeCode(letter);
  return code >= 1 && code <= LatticeCode('R') ? code : 1;
}

bool importfinish(bool forceops, ImportHeader h, OpsCheck check)
{
  // A file that gives neither a cell nor any symmetry holds no crystal to draw (a file
  // cut short, or one of another format): it is refused, not made a triclinic cube.
  if (!cellgiven(h) && !symmetrygiven(h)) {
    ui::message(kRefusalTitle, kNothingRead);
    return false;
  }
  takeheader(h);
  takecell(h);
  GroupTerms terms;
  terms.forceops = forceops;
  terms.opsdecide = check == OpsCheck::Decide;
  terms.otheraxis = takesystem();
  terms.letterfromsymbol = takecentring();
  terms.dropped = opsdropped;
  if (!takegroup(h, terms)) return false;
  // The point group of the group, and default forms for a crystal with fewer than two.
  setpgnum();
  finishforms();
  return true;
}

bool atomlistbegin(int) { return true; }
bool atomlistadd(ImportAtom, void*, void*)
{
  natoms++;
  return true;
}
void atomtypeadd(const char*, int, int, int*) {}
bool atomquery() { return false; }
bool bondlistbegin(int) { return true; }
void bondlistadd(int, int, int) {}
void residueadd(ImportResidue) {}
void auxrecordadd(int, const std::int32_t[10]) {}
void auxfinish() {}

int atomcount() { return natoms; }
void resetatomcount() { natoms = 0; }

}  // namespace vx
