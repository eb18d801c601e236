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
#include "import/import.h"
#include "import/impsetting.h"
#include "spacegroup/spacegroup.h"

namespace vx {

namespace {

constexpr const char* kTooManyOps = "More than 192 symmetry operators (as xyz)";
constexpr const char* kOpTooLong = "Symmetry operator too long - ignored: %.80s (more than %d characters)";
constexpr const char* kTooManySets = "More than 100 data sets: remainder ignored";
constexpr const char* kFaceOutOfRange = "Face (%g %g %g) has an index out of range (-%d to %d) - face ignored";
constexpr const char* kNoCell = "Unit-cell not found - Cartesian axes will be used";
constexpr const char* kBadCell = "Impossible unit cell: %s - Cartesian axes will be used";
constexpr const char* kBadTlxOption = "The symmetry option in this file does not appear to be correct for a crystal";
constexpr const char* kMonoclinicAxis =
    "This appears to be a monoclinic crystal with unique (symmetry) axis other than b - VORIX requires the unique "
    "axis to be b";
constexpr const char* kOpsFailed = "Conversion of operators as XYZ failed - do you want to try using the symbol?";
constexpr const char* kNoSymmetry = "Insufficient information to assign symmetry - default P-1 will be used";
// A symbol the tables do not hold is named by the head, and a Hall symbol beside it
// that gives no group by the head's second part; the tail says what became of the file.
constexpr const char* kSymbolNotInTables = "Space group symbol %s not in the tables";
constexpr const char* kHallNotEither = ", Hall symbol %s gives no space group (%s)";
constexpr const char* kSymbolFromOps = "%s - group taken from the symmetry operators";
constexpr const char* kSymbolUnknown = "%s and the file gives no symmetry operators - nothing imported";
constexpr const char* kOpsIncomplete = "%s and a symmetry operator was ignored - nothing imported";
constexpr const char* kCentringClash =
    "%s and its lattice centring %c does not fit the symmetry operators - nothing imported";
constexpr const char* kHallUnread =
    "Hall symbol %s gives no space group (%s) - group taken from the space-group number";
constexpr const char* kHallNothing =
    "Hall symbol %s gives no space group (%s) and the file gives no space-group number - nothing imported";
constexpr const char* kOpsNoGroup = "Symmetry operators give no space group - nothing imported";
constexpr const char* kOpsNoGroupWhy = "%s - nothing imported";
constexpr const char* kNoSymbols = "Unable to assign space-group symbols";
constexpr const char* kNothingRead =
    "No unit cell and no space group or symmetry operators found in the file - nothing imported";
constexpr const char* kPdb =
    "This is apparently a PDB/mmCIF file, giving data for a molecule.  Imported data will probably be invalid.  "
    "You may be able to get the data from the CRYST1 line";

// The tolerances of cellsystem: single-precision constants widened to double.
const double kAngleTol = static_cast<double>(0.01f);
const double kLengthTol = static_cast<double>(0.0001f);

bool opsstarted = false;     // begindataset has run: the operator list belongs to this import
bool opsdropped = false;     // an operator of this list was refused: the rest is not the file's list
bool opslimitshown = false;  // the operator limit message of this import came
bool setslimitshown = false; // the data-set limit message of this import came
int natoms = 0;              // atom records handed over

bool same(double a, double b, double tol) { return std::fabs(a - b) <= tol; }

// Whether the cell has a value the file did not give: the readers leave those at 0.
bool cellincomplete(const double c[6]) { return std::find(c, c + 6, 0.0) != c + 6; }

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

// What makes a cell that importcellok refuses no lattice, by its values (each printed as
// read, to the digits that tell it from its limit): the first edge or
// angle out of its range, else the edges whose product overflows, else the first edge
// outside the range of a crystal's, else the three angles, which then together form no
// cell.
std::string cellfault(const double c[6])
{
  static constexpr const char* kNames[6] = {"a", "b", "c", "alpha", "beta", "gamma"};
  for (int k = 0; k < 3; k++)
    if (!(c[k] > 0.0) || !std::isfinite(c[k]))
      return strformat("%s = %.15g (an edge must be finite and above 0)", kNames[k], c[k]);
  for (int k = 3; k < 6; k++)
    if (!(c[k] > 0.0 && c[k] < 180.0))
      return strformat("%s = %.15g (an angle must lie between 0 and 180 degrees)", kNames[k], c[k]);
  if (!std::isfinite(c[0] * c[1] * c[2]))
    return strformat("a = %.15g, b = %.15g, c = %.15g (the edges are too long)", c[0], c[1], c[2]);
  for (int k = 0; k < 3; k++)
    if (!edgephysical(c[k]))
      return strformat("%s = %.15g (an edge must lie between %g and %g)", kNames[k], c[k], kMinImportEdge,
                       kMaxImportEdge);
  return strformat("alpha = %.15g, beta = %.15g, gamma = %.15g (these angles form no cell)", c[3], c[4], c[5]);
}

void storeop(const char* text)
{
  if (!opsstarted) {
    cb.nsymxyz = 0;
    opsdropped = false;
    opsstarted = true;
  }
  if (cb.nsymxyz >= kMaxSymXyz) {
    if (!opslimitshown) msgbox(kTooManyOps);
    opslimitshown = true;
    return;
  }
  // A slot holds an operator of this many characters at most; one longer that could
  // not be read for a reason the reader names is refused for that reason.
  const int longest = Str<32>::capacity() - 1;
  if (std::strlen(text) > static_cast<std::size_t>(longest)) {
    SeitzMx s;
    std::string reason;
    const bool named = ParseSymXYZ(text, s, STBF, &reason) != 0 && !reason.empty();
    msgbox(named ? (symopfault(text) + " - ignored").c_str() : strformat(kOpTooLong, text, longest).c_str());
    opsdropped = true;
    return;
  }
  cb.symxyz(cb.nsymxyz + 1) = text;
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

// Whether the symbol of that kind (0 Hermann-Mauguin, 1 Hall, 2 number) gives a group,
// kept in keep when given; nothing is shown and the crystal's centring stays as it was.
// why, when given, takes the layer's message for a symbol that gives none.
bool symbolgroup(const char* symbol, int kind, int vol1, SgGroup* keep = nullptr, std::string* why = nullptr)
{
  SgGroup g;
  const bool known = SgGroupAside(g, symbol, kind, vol1, why);
  ClearSgError();
  if (known && keep) *keep = std::move(g);
  return known;
}

bool knownsymbol(const char* symbol, int vol1) { return symbolgroup(symbol, 0, vol1); }

// The group of the stored operators (spgfromops); none, as for operators that give no
// group, when one of the file's operators was refused: what is left of the list would
// give a group of its own.
int opsgroup(SgGroup* keep = nullptr, bool anysetting = false, bool* centringclash = nullptr,
             std::string* why = nullptr)
{
  if (centringclash) *centringclash = false;
  if (why) why->clear();
  if (opsdropped) return 0;
  return spgfromops(keep, anysetting, centringclash, why);
}

// The type of the group of the stored operators when the completion does not know
// their setting (a centred group in a primitive cell, a centring not its type's own, a
// hexagonal cell with gamma 60): found from the operators alone, to be carried to its
// table setting. A lattice letter read from the symbol names the symbol's cell, which
// need not be the operators': when it does not fit them, their own lattice is taken.
// A letter the file gave apart must fit (else centringclash). False, with the reason in
// why, when the operators give no group.
bool opstype(SgOpsType& t, bool letterfromsymbol, std::string& why, bool* centringclash = nullptr)
{
  if (centringclash) *centringclash = false;
  if (opsdropped) return false;
  bool clash = false;
  if (spgtypefromops(t, true, &clash, &why)) return true;
  if (clash && letterfromsymbol) return spgtypefromops(t, false, nullptr, &why) != 0;
  if (centringclash) *centringclash = clash;
  return false;
}

// The file's Hall symbol read ahead of the group choice. One that gives no group counts
// as none (cleared from the crystal, kept in unread with the reason in why): the symbol
// road goes on to the number. One the completion cannot take (an axis in a direction of
// its own) gives the type of its operations (typed).
struct HallRead {
  std::string unread, why;
  SgOpsType type;
  bool typed = false;
};

// The head of the messages on a symbol the tables do not hold: the symbol, and the
// file's Hall symbol when it gives no group either.
std::string unknownsymbols(const std::string& symbol, const HallRead& hall)
{
  std::string head = strformat(kSymbolNotInTables, symbol.c_str());
  if (!hall.unread.empty()) head += strformat(kHallNotEither, hall.unread.c_str(), hall.why.c_str());
  return head;
}

// A symbol the tables do not hold: the group of the file's operators, kept under the
// file's symbol when no row of the tables matches them (their point group is what the
// shape needs); the Hall symbol of the operators is the one that names the group, and
// the file's symbol when the setting has none. Operators the completion cannot take
// give their type in t (typed). False when the operators give no group (the message
// has been shown).
bool groupfromops(const std::string& symbol, const HallRead& hall, SgGroup& g, SgOpsType& t, bool& typed,
                  bool letterfromsymbol)
{
  bool clash = false;
  std::string why;
  typed = false;
  const std::string head = unknownsymbols(symbol, hall);
  if (!opsgroup(&g, true, &clash, &why)) {
    // The layer says nothing when the operators do not fit the centring, nor is it
    // asked when one of them was ignored.
    if (opsdropped) {
      msgbox(strformat(kOpsIncomplete, head.c_str()).c_str());
      return false;
    }
    if (why.empty()) typed = opstype(t, letterfromsymbol, why, &clash);
    if (!typed) {
      if (clash)
        msgbox(strformat(kCentringClash, head.c_str(), cb.lattice).c_str());
      else
        msgbox(strformat(kOpsNoGroupWhy, why.c_str()).c_str());
      return false;
    }
  }
  if (!typed && !g.rec.TableRow) cb.sghm = symbol.c_str();
  msgbox(strformat(kSymbolFromOps, head.c_str()).c_str());
  return true;
}

// The space-group number of the crystal as its text (the number alone, no setting).
void writenumber() { cb.sgnumstr = std::to_string(cb.sgnum).c_str(); }

// The number of a type found from the operators alone, given before its setting is
// fitted: no Hall symbol names the file's setting; the centre is the group's.
void settype(const SgOpsType& t)
{
  cb.sgnum = t.number;
  writenumber();
  cb.sghall = "";
  cb.acentric(cb.ixtl) = t.centric ? 0 : 1;
}

// The symbol the space-group dialog starts from: the Hall symbol, else the
// Hermann-Mauguin symbol (its blanks trimmed), else the number; a crystal with none
// keeps the kind it had.
void entrykind()
{
  if (!cb.sghall.empty()) {
    cb.sgentry = 1;
  } else if (!cb.sghm.empty()) {
    trimblanks(cb.sghm.data(), 1, 1, 0, 16);
    cb.sgentry = 0;
  } else if (cb.sgnum >= 1 && cb.sgnum <= kLastSgNumber) {
    cb.sgentry = 2;
  }
}

// ----- the steps of importfinish ------------------------------------------------------

// A TREMLOX file whose symmetry option describes no crystal is taken all the same,
// with a warning.
void checktlxoption(const ImportHeader& h)
{
  if (sb.imptype == kImportTremlox && h.symoption != 1 && h.symoption != 4 && h.symoption != 11) msgbox(kBadTlxOption);
}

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
  char title[64];
  std::snprintf(title, sizeof title, "%.63s", h.title);
  cb.xtltitle(x) = title;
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
    msgbox(found ? strformat(kBadCell, cellfault(h.cell).c_str()).c_str() : kNoCell);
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

// The lattice centring: from the first letter of the symbol when the file gave no
// lattice type, P on rhombohedral axes. True when the letter was read from the symbol.
bool takecentring()
{
  const bool letterfromsymbol = cb.latcode < 1;
  if (cb.latcode < 1) {
    cb.lattice = cb.sghm.c_str()[0];
    cb.latcode = latticecode(cb.lattice);
  }
  if (cb.rhombax(cb.ixtl)) {
    cb.lattice = 'P';
    cb.latcode = 1;
  }
  return letterfromsymbol;
}

// The file's Hall symbol, read as HallRead says.
HallRead readhall()
{
  HallRead r;
  if (!cb.sghall.empty() && !symbolgroup(cb.sghall.c_str(), 1, cb.sgvol1, nullptr, &r.why)) {
    r.typed = spgtypefromhall(cb.sghall.c_str(), r.type) != 0;
    if (!r.typed) {
      r.unread = cb.sghall.c_str();
      cb.sghall = "";
    }
  }
  return r;
}

// What the group choice gave the crystal.
struct GroupChoice {
  SgGroup group;  // the group the crystal was given: its setting is checked after
  bool havegroup = false;
  bool unnamed = false;  // operators of a setting the table has no symbols for
  SgOpsType type;        // the type of operators the completion cannot take
  bool typed = false;
  // setspgrp gave the crystal the group in group (havegroup) or the default P-1: its
  // notices on the symbols and the axes wait for the axes the crystal is given.
  bool bysymbol = false;
};

// The operators road: the file's operators give the group; when they give none, the
// Hermann-Mauguin symbol may, if the user agrees. False, with the message shown, when
// neither does: a crystal without a group would draw nothing.
bool groupbyoperators(bool letterfromsymbol, GroupChoice& c)
{
  std::string why;
  c.havegroup = opsgroup(&c.group, true, nullptr, &why) != 0;
  c.unnamed = c.havegroup && !c.group.rec.TableRow;
  if (!c.havegroup && why.empty()) c.typed = c.havegroup = opstype(c.type, letterfromsymbol, why);
  if (!c.havegroup && !why.empty()) msgbox(why.c_str());
  if (!c.havegroup && !cb.sghm.empty() && cb.sghm.c_str()[0] != '*') {
    if (ui::question(ui::Ask::OkCancel, "", kOpsFailed) == ui::Answer::Ok &&
        setspgrp(cb.sghm.c_str(), 0, cb.sgvol1, 1) == 0)
      c.bysymbol = c.havegroup = symbolgroup(cb.sghm.c_str(), 0, cb.sgvol1, &c.group);
  }
  if (!c.havegroup) {
    msgbox(kOpsNoGroup);
    return false;
  }
  return true;
}

// A symbol the tables do not hold (a setting of its own) with operators: the file's
// operators give the group (groupfromops). False when they give none (the message has
// been shown).
bool groupofunknownsymbol(const HallRead& hall, bool letterfromsymbol, GroupChoice& c)
{
  if (!groupfromops(cb.sghm.c_str(), hall, c.group, c.type, c.typed, letterfromsymbol)) return false;
  c.havegroup = true;
  return true;
}

// Such a symbol with nothing else: too little to draw a crystal; the file is refused.
bool refuseunknownsymbol(const HallRead& hall)
{
  msgbox(strformat(kSymbolUnknown, unknownsymbols(cb.sghm.c_str(), hall).c_str()).c_str());
  return false;
}

// An R symbol that does not choose its axes names its group on hexagonal axes, the
// tables' first setting of it; for a crystal on rhombohedral axes it names the
// rhombohedral setting, the one the crystal is drawn on.
std::string onrhombaxes(const std::string& hm)
{
  const std::size_t at = hm.find_first_not_of(' ');
  if (!cb.rhombax(cb.ixtl) || at == std::string::npos || hm[at] != 'R' || hm.find(':') != std::string::npos) return hm;
  const std::string r = hm + ":R";
  return knownsymbol(r.c_str(), cb.sgvol1) ? r : hm;
}

// The symbol road: the Hermann-Mauguin symbol, else the Hall symbol, else the number;
// with none of them the group is P-1, as the message says. A symbol the tables do not
// hold gives way to the Hall symbol or number. False when the file named its group by
// a Hall symbol that gives none and has no number (the message has been shown).
bool groupbysymbol(const HallRead& hallread, bool hmknown, bool number, GroupChoice& c)
{
  const bool hm = !cb.sghm.empty() && hmknown, hall = !cb.sghall.empty();
  if (!hm && !hallread.unread.empty()) {
    if (!number) {
      msgbox(strformat(kHallNothing, hallread.unread.c_str(), hallread.why.c_str()).c_str());
      return false;
    }
    msgbox(strformat(kHallUnread, hallread.unread.c_str(), hallread.why.c_str()).c_str());
  }
  const std::string used = hm ? onrhombaxes(cb.sghm.c_str()) : hall ? cb.sghall.c_str() : std::to_string(cb.sgnum);
  const int kind = hm ? 0 : hall ? 1 : 2;
  if (!hm && hall && hallread.typed) {
    c.type = hallread.type;
    c.typed = c.havegroup = true;
  } else if ((hm || hall || number) && setspgrp(used.c_str(), kind, cb.sgvol1, 1) == 0) {
    c.bysymbol = c.havegroup = symbolgroup(used.c_str(), kind, cb.sgvol1, &c.group);
    c.unnamed = c.havegroup && !c.group.rec.TableRow;
  }
  writenumber();
  if (!cb.sghm.empty()) trimblanks(cb.sghm.data(), 1, 1, 0, 16);
  if (!hm && !hall && !number) {
    msgbox(kNoSymmetry);
    if (setspgrp("P -1", 0, cb.sgvol1, 1) == 0) c.bysymbol = symbolgroup("P -1", 0, cb.sgvol1, &c.group);
    writenumber();
  }
  return true;
}

// The group of the crystal by one of the roads above: the operators when the user's
// setting or the reader asks for them (forceops), or when the file gives operators and
// no symbol, number or Hall symbol; a symbol the tables do not hold, with operators or
// alone; else the symbols. False when the file is refused (the message has been shown).
bool choosegroup(const ImportHeader& h, bool forceops, bool letterfromsymbol, GroupChoice& c)
{
  const HallRead hallread = readhall();
  const bool hmknown = cb.sghm.empty() || knownsymbol(cb.sghm.c_str(), cb.sgvol1);
  const bool numberknown = cb.sgnum >= 1 && cb.sgnum <= kLastSgNumber;
  const bool opsonly = h.haveops && cb.sghm.empty() && cb.sghall.empty() && hallread.unread.empty() && !numberknown;
  if ((sb.impsym != 0 || forceops || opsonly) && h.haveops) return groupbyoperators(letterfromsymbol, c);
  if (!hmknown && cb.sghall.empty() && h.haveops) return groupofunknownsymbol(hallread, letterfromsymbol, c);
  if (!hmknown && cb.sghall.empty() && !numberknown) return refuseunknownsymbol(hallread);
  return groupbysymbol(hallread, hmknown, numberknown, c);
}

// The group chosen, set in the crystal: the number of a type, the unique-axis message
// of a monoclinic group, the setting (a group whose point group is not the class's on
// these axes carries the crystal to the table's setting, with the new cell in its
// message), and the symbol the space-group dialog starts from. The notices on the
// group's symbols and the crystal's axes are those of the crystal given: a carry to
// the table's setting leaves none.
void settlegroup(const GroupChoice& c, bool otheraxis)
{
  if (c.typed) settype(c.type);
  const bool monoclinic =
      c.typed ? c.type.number >= 3 && c.type.number <= 15 : c.havegroup && c.group.rec.CrystalSystem == 2;
  if (otheraxis && monoclinic) msgbox(kMonoclinicAxis);
  SettingFit fit = SettingFit::Fits;
  if (c.typed)
    fit = fittype(c.type);
  else if (c.havegroup)
    fit = fitsetting(c.group.rec);
  if ((c.unnamed || c.typed) && fit != SettingFit::Carried) msgbox(kNoSymbols);
  if (c.bysymbol && fit != SettingFit::Carried) axisnotes(c.group.rec);
  entrykind();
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
  opsdropped = false;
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
      if (!same(c[3], 90.0, kAngleTol)) {
        c[4] = c[3];
        c[3] = 90.0;
        h->uniqueaxis = 1;
      } else if (!same(c[5], 90.0, kAngleTol)) {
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

void cellsystem()
{
  const int x = cb.ixtl;
  double cell[6];
  getcell(x, cell);
  // A structure file gives its cell rounded (angles to a few decimals), so its right
  // angles and equal edges are found within the import's tolerances.
  const CellSystem s = crystalsystem(cell, kAngleTol, kLengthTol);
  cb.xtlsys(x) = s.system;
  cb.rhombax(x) = s.system == 4 ? 1 : 0;
  if (s.system == 2) cb.uniqaxis = s.uniqueaxis;
}

bool cellgiven(const ImportHeader& h) { return h.havecell && !cellincomplete(h.cell); }

bool symmetrygiven(const ImportHeader& h)
{
  return h.hmsymbol[0] || h.hallsymbol[0] || (h.sgnumber >= 1 && h.sgnumber <= kLastSgNumber) || h.haveops;
}

int latticecode(char letter)
{
  switch (letter) {
    case 'A': return 2;
    case 'B': return 3;
    case 'C': return 4;
    case 'F': return 5;
    case 'I': return 6;
    case 'R': return 7;
    default: return 1;
  }
}

bool importfinish(bool forceops, ImportHeader h)
{
  // A file that gives neither a cell nor any symmetry holds no crystal to draw (a file
  // cut short, or one of another format): it is refused, not made a triclinic cube.
  if (!cellgiven(h) && !symmetrygiven(h)) {
    msgbox(kNothingRead);
    return false;
  }
  checktlxoption(h);
  takeheader(h);
  takecell(h);
  const bool otheraxis = takesystem();
  const bool letterfromsymbol = takecentring();
  GroupChoice choice;
  if (!choosegroup(h, forceops, letterfromsymbol, choice)) return false;
  settlegroup(choice, otheraxis);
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
