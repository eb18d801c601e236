// Space group of the current crystal from operators written as xyz, as a structure
// file gives them.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "core/crystal_block.h"
#include "core/engine_faces.h"
#include "core/messages.h"
#include "core/ui.h"
#include "spacegroup/spacegroup.h"

namespace vx {

namespace {

// Centrings of latcode 2..9 (A, B, C, F, I, R, and S, T left behind by a Hall symbol).
const char latcodeletters[] = "PABCFIRST";

// The operator text of one slot: cut at the last ';' when one stands at the third
// character or later (a separator some files put after the operator).
std::string optext(const char* slot)
{
  std::string t(slot);
  size_t cut = t.rfind(';');
  if (cut != std::string::npos && cut >= 2) t.resize(cut);
  return t;
}

}  // namespace

int spgfromops(SgGroup* keep, bool anysetting, bool* centringclash)
{
  if (centringclash) *centringclash = false;
  // 1. The record.
  SgGroup g;
  if (!g.allocate()) {
    NoteSgError("Not enough memory");
    return 0;
  }
  SgRecord& sg = g.rec;
  int x = cb.ixtl;

  // 2. The operators; the count comes from a file, so it is bounded by the table.
  int nops = std::min(std::max(cb.nsymxyz, 0), kMaxSymXyz);
  for (int i = 1; i <= nops; i++) {
    SeitzMx s;
    if (ParseSymXYZ(optext(cb.symxyz(i).c_str()).c_str(), s, STBF) != 0) {
      ui::message(kMessageTitle, "ParseSymXYZ failed");
      return 0;
    }
    if (Add2ListSeitzMx(sg, s) != 0) {
      ui::message(kMessageTitle, "Add2ListSeitzMx failed");
      return 0;
    }
  }
  // 3. The inversion of a centrosymmetric crystal. An inversion that clashes with one
  // of the operators is a failed operator list, not a group to complete.
  const bool centregiven = !cb.acentric(x);
  if (centregiven) {
    SeitzMx inv = {{-1, 0, 0, 0, -1, 0, 0, 0, -1}, {0, 0, 0}};
    if (Add2ListSeitzMx(sg, inv) != 0) {
      ui::message(kMessageTitle, "Add2ListSeitzMx failed");
      return 0;
    }
  }
  // 4. The centring given by the file.
  if (cb.latcode >= 2 && cb.latcode <= 9) {
    if (AddLatticeVectors(sg, *FindCentring(latcodeletters[cb.latcode - 1])) != 0) {
      if (centringclash) *centringclash = true;
      return 0;
    }
  }
  // 5. Completion.
  ClearSgError();
  if (CompleteSgInfo(sg) != 0) {
    std::string msg = "Error in CompleteSgInfo: ";
    msg += SgErrorText();
    ui::message(kMessageTitle, msg);
    return 0;
  }
  // 6-8. Notices. An inversion off the origin is a centre of symmetry all the same.
  const SgNameRow* row = sg.TableRow;
  if (!row && !anysetting) ui::message(kMessageTitle, "Unable to assign space-group symbols");
  if (sg.ShiftedInversion) ui::message(kMessageTitle, "Off-origin inversion detected");
  cb.acentric(x) = sg.CentricKind == 0 && !sg.ShiftedInversion ? 1 : 0;
  // A file may list one operator per coset of the lattice or every operator with each
  // centring translation added (as CIF files do). A file that gives the centre apart
  // from its operators (a SHELX LATT > 0) lists only the proper half of them. The list
  // holds the proper half when the inversion is at a lattice point.
  const bool halflisted = sg.CentricKind != 0;
  const int cosets = (halflisted ? 2 : 1) * sg.SeitzCount;
  const int centrings = sg.Centring ? sg.Centring->nTrVector : 1;
  const bool half = centregiven && halflisted && (nops == sg.SeitzCount || nops == sg.SeitzCount * centrings);
  if (nops != cosets && nops != cosets * centrings && !half)
    ui::message(kMessageTitle, "Space-group symmetry operations apparently invalid");
  // 9. Number and symbols; a setting the table does not list keeps the Hall symbol of
  // its operators (none when no Hall symbol reads back as them) and the
  // Hermann-Mauguin symbol it had, with the number of its type (none when no table
  // group matches it).
  if (!row) {
    cb.sghall = sg.HallSymbol;
    cb.sgnum = SgTypeNumber(sg);
    if (cb.sgnum > 0)
      std::snprintf(cb.sgnumstr.data(), cb.sgnumstr.capacity(), "%d", cb.sgnum);
    else
      cb.sgnumstr = "";
    setpgclass(sg.PointGroupCode / 396);
    if (keep) *keep = std::move(g);
    return 1;
  }
  cb.sghall = row->HallSymbol;
  cb.sghm = settingsymbol(*row).c_str();
  cb.sgnum = row->SgNumber;
  cb.sgnumstr = numberstring(*row).c_str();
  // 10. Class.
  setpgclass(sg.PointGroupCode / 396);
  sgaltorient(cb.sgnum);
  if (keep) *keep = std::move(g);
  return 1;
}

}  // namespace vx
