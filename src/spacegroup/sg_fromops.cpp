// Space group of the current crystal from operators written as xyz, as a structure
// file gives them.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/crystal_block.h"
#include "core/engine_faces.h"
#include "core/messages.h"
#include "core/ui.h"
#include "spacegroup/sg_centring.h"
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

// The pure translations of a centring, as operations (its first, zero, vector left out).
void addcentring(const CentringInfo& c, std::vector<SeitzMx>& ops)
{
  for (int v = 1; v < c.nTrVector; v++)
    ops.push_back({{1, 0, 0, 0, 1, 0, 0, 0, 1}, {c.TrVector[v][0], c.TrVector[v][1], c.TrVector[v][2]}});
}

// Whether the operators listed are the group's: every operation, or one per lattice
// point, or (the centre given apart) the proper half of either.
bool countfits(int listed, int operations, int translations, bool halflisted)
{
  const int cosets = operations / translations;
  if (listed == operations || listed == cosets) return true;
  return halflisted && (2 * listed == operations || 2 * listed == cosets);
}

}  // namespace

std::string symopfault(const char* slot)
{
  const std::string text = optext(slot);
  SeitzMx s;
  std::string reason;
  if (ParseSymXYZ(text.c_str(), s, STBF, &reason) == 0) return {};
  char head[128];
  std::snprintf(head, sizeof head, "Symmetry operator %.80s cannot be read", text.c_str());
  return reason.empty() ? std::string(head) : std::string(head) + ": " + reason;
}

int spgfromops(SgGroup* keep, bool anysetting, bool* centringclash, std::string* why)
{
  if (centringclash) *centringclash = false;
  if (why) why->clear();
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
    const std::string text = optext(cb.symxyz(i).c_str());
    if (ParseSymXYZ(text.c_str(), s, STBF) != 0) {
      ClearSgError();
      if (why) *why = symopfault(text.c_str());
      return 0;
    }
    if (Add2ListSeitzMx(sg, s) != 0) {
      ClearSgError();
      return 0;
    }
  }
  // 3. The inversion of a centrosymmetric crystal. An inversion that clashes with one
  // of the operators is a failed operator list, not a group to complete.
  const bool centregiven = !cb.acentric(x);
  if (centregiven) {
    SeitzMx inv = {{-1, 0, 0, 0, -1, 0, 0, 0, -1}, {0, 0, 0}};
    if (Add2ListSeitzMx(sg, inv) != 0) {
      ClearSgError();
      return 0;
    }
  }
  // 4. The centring given by the file.
  if (cb.latcode >= 2 && cb.latcode <= 9) {
    if (AddLatticeVectors(sg, *FindCentring(latcodeletters[cb.latcode - 1])) != 0) {
      ClearSgError();
      if (centringclash) *centringclash = true;
      return 0;
    }
  }
  // 5. Completion.
  ClearSgError();
  if (CompleteSgInfo(sg) != 0) {
    ClearSgError();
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

int spgtypefromops(SgOpsType& out, bool withcentring, bool* centringclash, std::string* why)
{
  if (centringclash) *centringclash = false;
  if (why) why->clear();
  const int x = cb.ixtl;
  const int nops = std::min(std::max(cb.nsymxyz, 0), kMaxSymXyz);
  std::vector<SeitzMx> ops;
  std::vector<std::string> texts;
  for (int i = 1; i <= nops; i++) {
    SeitzMx s;
    texts.push_back(optext(cb.symxyz(i).c_str()));
    if (ParseSymXYZ(texts.back().c_str(), s, STBF) != 0) {
      ClearSgError();
      if (why) *why = symopfault(texts.back().c_str());
      return 0;
    }
    ops.push_back(s);
  }
  const bool centregiven = !cb.acentric(x);
  if (centregiven) {
    ops.push_back({{-1, 0, 0, 0, -1, 0, 0, 0, -1}, {0, 0, 0}});
    texts.emplace_back("-x,-y,-z (the centre of symmetry)");
  }
  const CentringInfo* centring = nullptr;
  if (withcentring && cb.latcode >= 2 && cb.latcode <= 9) {
    centring = FindCentring(latcodeletters[cb.latcode - 1]);
    addcentring(*centring, ops);
    texts.resize(ops.size(), std::string("the lattice centring ") + centring->Code);
  }
  int culprit = -1;
  const SgOpsFault fault = SgTypeOfOps(ops, out, &culprit);
  const std::string named =
      culprit >= 0 && culprit < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(culprit)] : "";
  // A centring that is not the lattice of the operators: they hold other translations,
  // or their rotations take its translations to others.
  if (fault == SgOpsFault::None && centring && out.translations != centring->nTrVector) {
    if (centringclash) *centringclash = true;
    if (why) *why = std::string("The lattice centring ") + centring->Code + " does not fit the symmetry operators";
    return 0;
  }
  if (!why) return fault == SgOpsFault::None ? 1 : 0;
  switch (fault) {
    case SgOpsFault::None: break;
    case SgOpsFault::Crystallographic: {
      SgOpsType alone;
      const bool itself =
          culprit >= 0 && SgTypeOfOps({ops[static_cast<std::size_t>(culprit)]}, alone) == SgOpsFault::Crystallographic;
      *why = itself ? "Symmetry operator " + named + " is not a symmetry operation of a crystal"
                    : "Symmetry operator " + named +
                          " with those before it gives an operation that is not a symmetry operation of a crystal";
      return 0;
    }
    case SgOpsFault::TooMany:
      *why = "Symmetry operator " + named + " with those before it gives more operations than a space group has";
      return 0;
    case SgOpsFault::NoType:
      *why = "The symmetry operators give a group of no space-group type of the tables";
      return 0;
  }
  if (!countfits(nops, out.operations, out.translations, centregiven))
    ui::message(kMessageTitle, "Space-group symmetry operations apparently invalid");
  return 1;
}

int spgtypefromhall(const char* symbol, SgOpsType& out)
{
  SgGroup g;
  if (!g.allocate()) return 0;
  KeepCentring centring;
  ClearSgError();
  ReadHallSymbol(symbol, g.rec);
  const bool read = SgErrorText()[0] == 0;
  ClearSgError();
  if (!read) return 0;
  std::vector<SeitzMx> ops(g.rec.ListSeitzMx, g.rec.ListSeitzMx + g.rec.SeitzCount);
  if (g.rec.CentricKind != 0) ops.push_back({{-1, 0, 0, 0, -1, 0, 0, 0, -1}, {0, 0, 0}});
  if (g.rec.Centring) addcentring(*g.rec.Centring, ops);
  return SgTypeOfOps(ops, out) == SgOpsFault::None ? 1 : 0;
}

}  // namespace vx
