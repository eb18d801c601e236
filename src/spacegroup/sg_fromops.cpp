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
#include "core/textutil.h"
#include "core/ui.h"
#include "spacegroup/sg_centring.h"
#include "spacegroup/spacegroup.h"

namespace vx {

namespace {

// The number of operator slots to read: cb.nsymxyz comes from a file, so it is bounded
// by the table.
int opcount() { return std::min(std::max(cb.nsymxyz, 0), kMaxSymXyz); }

// The operators of the slots, read one after the other, each handed with its text to
// take until take returns false. False when one cannot be read or take returned false;
// why, when given (and empty), then receives the reasons of those that cannot be read
// (unreadableops).
template <class Take>
bool readops(Take take, std::string* why)
{
  bool taking = true;
  bool read = true;
  for (int i = 1; i <= opcount(); i++) {
    SeitzMx s;
    const std::string text = cb.symxyz(i).c_str();
    if (ParseSymXYZ(text.c_str(), s, STBF) != 0) {
      ClearSgError();
      read = false;
      continue;
    }
    if (taking) taking = take(s, text);
  }
  if (why && !read) *why = unreadableops();
  return taking && read;
}

// The centring of a lattice code 2..9 (A, B, C, F, I, R, and S, T left behind by a
// Hall symbol); none for P or no code.
const CentringInfo* centringofcode(int latcode)
{
  return latcode >= 2 ? FindCentring(LatticeLetter(latcode)) : nullptr;
}

// The pure translations of a centring, as operations (its first, zero, vector left out).
void addcentring(const CentringInfo& c, std::vector<SeitzMx>& ops)
{
  for (int v = 1; v < c.nTrVector; v++)
    ops.push_back({{1, 0, 0, 0, 1, 0, 0, 0, 1}, {c.TrVector[v][0], c.TrVector[v][1], c.TrVector[v][2]}});
}

// The notice on operators that are not a listing of their group.
constexpr const char* kOpsNotListing = "Space-group symmetry operations apparently invalid";

// Whether listed operators are a listing of the group they give (of that many
// operations, translations among them, modulo whole translations): every operation,
// or one per lattice point (the centring's translations given apart, as a SHELX LATT
// gives them), or, when the centre was given apart (a centrosymmetric SHELX LATT), the
// proper half of either. Otherwise the notice says so.
void notelisting(int listed, int operations, int translations, bool centreapart)
{
  const int perpoint = operations / std::max(translations, 1);
  if (listed == operations || listed == perpoint) return;
  if (centreapart && (2 * listed == operations || 2 * listed == perpoint)) return;
  ui::message(kMessageTitle, kOpsNotListing);
}

}  // namespace

std::string symopfault(const char* slot)
{
  const std::string text = slot ? slot : "";
  SeitzMx s;
  std::string reason;
  if (ParseSymXYZ(text.c_str(), s, STBF, &reason) == 0) return {};
  const std::string head = "Symmetry operator " + namedtext(text) + " cannot be read";
  return reason.empty() ? head : head + ": " + reason;
}

std::string slottext(const char* text)
{
  if (!text) text = "";
  constexpr std::size_t longest = static_cast<std::size_t>(decltype(cb.symxyz)::value_type::capacity() - 1);
  if (std::strlen(text) <= longest) return text;
  SeitzMx s;
  if (ParseSymXYZ(text, s, STBF) != 0) return {};
  char form[80];
  if (!RTMx2XYZ(s, 1, STBF, 0, 0, 1, ",", form, sizeof form) || std::strlen(form) > longest) return {};
  return form;
}

std::string unreadableops(const DroppedOps& dropped)
{
  std::vector<std::string> lines;
  auto add = [&lines](const std::string& line) {
    if (!line.empty() && std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
  };
  std::size_t d = 0;
  for (int i = 1; i <= opcount(); i++) {
    for (; d < dropped.size() && dropped[d].first < i; d++) add(dropped[d].second);
    add(symopfault(cb.symxyz(i).c_str()));
  }
  for (; d < dropped.size(); d++) add(dropped[d].second);
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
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

  // 2. The operators.
  const int nops = opcount();
  const bool listed = readops(
      [&](const SeitzMx& s, const std::string&) {
        if (Add2ListSeitzMx(sg, s) == 0) return true;
        ClearSgError();
        return false;
      },
      why);
  if (!listed) return 0;
  // 3. The inversion of a centrosymmetric crystal. An inversion that clashes with one
  // of the operators is a failed operator list, not a group to complete.
  const bool centregiven = !cb.acentric(x);
  if (centregiven) {
    if (Add2ListSeitzMx(sg, kInversion) != 0) {
      ClearSgError();
      return 0;
    }
  }
  // 4. The centring given by the file.
  if (const CentringInfo* centring = centringofcode(cb.latcode)) {
    if (AddLatticeVectors(sg, *centring) != 0) {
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
  if (!row && !anysetting) ui::message(kMessageTitle, kNoSgSymbols);
  if (sg.ShiftedInversion) ui::message(kMessageTitle, "Off-origin inversion detected");
  cb.acentric(x) = sg.CentricKind == 0 && !sg.ShiftedInversion ? 1 : 0;
  // The record keeps one operation of each pair an inversion at a lattice point makes.
  const int translations = sg.Centring ? sg.Centring->nTrVector : 1;
  notelisting(nops, (sg.CentricKind != 0 ? 2 : 1) * sg.SeitzCount * translations, translations, centregiven);
  // 9-10. Number, symbols and class; a setting the table does not list keeps the Hall
  // symbol of its operators (none when no Hall symbol reads back as them) and the
  // Hermann-Mauguin symbol it had, with the number of its type (none when no table
  // group matches it).
  if (row) {
    takerow(*row, sg);
  } else {
    cb.sghall = sg.HallSymbol;
    setsgnumber(SgTypeNumber(sg));
    setpgclass(PointGroupIndex(sg.PointGroupCode));
  }
  if (keep) *keep = std::move(g);
  return 1;
}

int spgtypefromops(SgOpsType& out, bool withcentring, bool* centringclash, std::string* why, bool notice)
{
  if (centringclash) *centringclash = false;
  if (why) why->clear();
  const int x = cb.ixtl;
  std::vector<SeitzMx> ops;
  std::vector<std::string> texts;
  const bool read = readops(
      [&](const SeitzMx& s, const std::string& text) {
        ops.push_back(s);
        texts.push_back(text);
        return true;
      },
      why);
  if (!read) return 0;
  const int nops = opcount();
  const bool centregiven = !cb.acentric(x);
  if (centregiven) {
    ops.push_back(kInversion);
    texts.emplace_back("-x,-y,-z (the centre of symmetry)");
  }
  const CentringInfo* centring = withcentring ? centringofcode(cb.latcode) : nullptr;
  if (centring) {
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
  if (fault == SgOpsFault::None) {
    if (notice) notelisting(nops, out.operations, out.translations, centregiven);
    return 1;
  }
  if (!why) return 0;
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
  return 0;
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
  if (g.rec.CentricKind != 0) ops.push_back(kInversion);
  if (g.rec.Centring) addcentring(*g.rec.Centring, ops);
  return SgTypeOfOps(ops, out) == SgOpsFault::None ? 1 : 0;
}

}  // namespace vx
