// The group choice of an import: which of the file's symbols and operators gives the
// crystal its space group, what is said about the others, and the group set in the
// crystal with the setting it is drawn in.
#include "import/impgroup.h"

#include <cctype>
#include <string>
#include <utility>

#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/messages.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "import/impsetting.h"
#include "spacegroup/spacegroup.h"

namespace vx {

namespace {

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
constexpr const char* kSymbolOpsFault = "%s and %s - nothing imported";
constexpr const char* kHallUnread =
    "Hall symbol %s gives no space group (%s) - group taken from the space-group number";
constexpr const char* kHallNothing =
    "Hall symbol %s gives no space group (%s) and the file gives no space-group number - nothing imported";
constexpr const char* kOpsNoGroup = "Symmetry operators give no space group - nothing imported";
// The file's number or symbol that names another group, or both ("space-group number
// 136 and symbol P42/m (group 84)"), then the operators' group.
constexpr const char* kOpsDisagree =
    "The %s of the file %s with its symmetry operators (group %d) - group taken from the symmetry operators";
// Operators that give no group beside a symbol that does: their fault, then what gives
// the group.
constexpr const char* kOpsIgnored = "%s - group taken from the space-group %s";
// The file's number beside the symbol that gives the group in their place.
constexpr const char* kNumberDisagrees =
    "The space-group number %d of the file disagrees with its symbol %s (group %d) - group taken from the "
    "space-group symbol";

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

// A group found for the crystal, of one of these kinds.
struct FoundGroup {
  enum class Kind {
    None,
    Completed,  // by the table completion, in group: its setting is checked after
    Typed,      // the type of operations the completion cannot take, in type
    Default,    // the P-1 of a file that names no symmetry, in group: not checked
  };
  Kind kind = Kind::None;
  SgGroup group;
  SgOpsType type;
};

// Why the file's operators give no group.
enum class OpsFault {
  None,
  Ignored,  // one of them was refused when it was stored: the rest would give a group of their own
  NoGroup,  // the space-group layer's reason, which names the operators to blame
};

// What the file's operators give: the group, or the fault.
struct OpsGroup {
  FoundGroup found;
  OpsFault fault = OpsFault::None;
  std::string why;  // the layer's reason of NoGroup; the operators to blame of Ignored
};

// The group of the stored operators: the completed group (spgfromops, in any setting),
// else, when the completion does not know their setting (a centred group in a
// primitive cell, a centring not its type's own, a hexagonal cell with gamma 60), the
// type found from the operators alone (spgtypefromops), to be carried to its table
// setting. A lattice letter read from the symbol names the symbol's cell, which need
// not be the operators': when it does not fit them, their own lattice is taken. A
// letter the file gave apart must fit them.
OpsGroup groupofops(const DroppedOps& dropped, bool letterfromsymbol)
{
  OpsGroup r;
  if (!dropped.empty()) {
    r.fault = OpsFault::Ignored;
    r.why = unreadableops(dropped);
    return r;
  }
  if (spgfromops(&r.found.group, true, nullptr, &r.why)) {
    r.found.kind = FoundGroup::Kind::Completed;
    return r;
  }
  bool clash = false;
  if (r.why.empty() && (spgtypefromops(r.found.type, true, &clash, &r.why) ||
                        (clash && letterfromsymbol && spgtypefromops(r.found.type, false, nullptr, &r.why)))) {
    r.found.kind = FoundGroup::Kind::Typed;
    return r;
  }
  r.fault = OpsFault::NoGroup;
  return r;
}

// The text of each fault of the operators, the same on both roads that take the group
// from them, as a sentence of its own.
std::string opsfaulttext(const OpsGroup& r)
{
  switch (r.fault) {
    case OpsFault::None: break;
    case OpsFault::Ignored: return r.why;
    case OpsFault::NoGroup: return r.why.empty() ? "The symmetry operators give no space group" : r.why;
  }
  return {};
}

// A sentence as the second part of another, after "and": its first letter in lower case.
std::string clause(std::string sentence)
{
  if (!sentence.empty()) sentence[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(sentence[0])));
  return sentence;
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

// The number of a type found from the operators alone, given before its setting is
// fitted: no Hall symbol names the file's setting; the centre is the group's.
void settype(const SgOpsType& t)
{
  setsgnumber(t.number);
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
  FoundGroup found;
  bool unnamed = false;  // operators of a setting the table has no symbols for
};

// The operators road: the file's operators give the group; when they give none, the
// fault is said and the Hermann-Mauguin symbol may give it, if the user agrees. False,
// with the message shown, when neither does: a crystal without a group would draw
// nothing.
bool groupbyoperators(const DroppedOps& dropped, bool letterfromsymbol, GroupChoice& c)
{
  OpsGroup ops = groupofops(dropped, letterfromsymbol);
  if (ops.fault == OpsFault::None) {
    // A setting the tables have no row for keeps the file's symbol only where it names
    // that setting (keepsettingsymbol).
    c.unnamed = ops.found.kind == FoundGroup::Kind::Completed && !ops.found.group.rec.TableRow;
    c.found = std::move(ops.found);
    return true;
  }
  // A fault without a reason of its own is the closing message's, said once below.
  if (ops.fault != OpsFault::NoGroup || !ops.why.empty()) msgbox(opsfaulttext(ops).c_str());
  if (!cb.sghm.empty() && cb.sghm.c_str()[0] != '*') {
    if (ui::question(ui::Ask::OkCancel, "", kOpsFailed) == ui::Answer::Ok &&
        setspgrp(cb.sghm.c_str(), 0, cb.sgvol1, 1) == 0 && symbolgroup(cb.sghm.c_str(), 0, cb.sgvol1, &c.found.group)) {
      c.found.kind = FoundGroup::Kind::Completed;
      return true;
    }
  }
  ui::message(kRefusalTitle, kOpsNoGroup);
  return false;
}

// A symbol the tables do not hold (a setting of its own) with operators: the group of
// the file's operators (their point group is what the shape needs). A setting of the
// tables takes their symbols; one they have no row for keeps the file's symbol where
// it names that setting, said by the head alone, and none otherwise, which the notice
// on the setting's symbols says (keepsettingsymbol). False when they give none (the
// message, naming the symbol and the fault, has been shown).
bool groupofunknownsymbol(const HallRead& hall, const DroppedOps& dropped, bool letterfromsymbol, GroupChoice& c)
{
  const std::string symbol = cb.sghm.c_str();
  const std::string head = unknownsymbols(symbol, hall);
  OpsGroup ops = groupofops(dropped, letterfromsymbol);
  if (ops.fault != OpsFault::None) {
    ui::message(kRefusalTitle, strformat(kSymbolOpsFault, head.c_str(), clause(opsfaulttext(ops)).c_str()));
    return false;
  }
  if (ops.found.kind == FoundGroup::Kind::Completed && !ops.found.group.rec.TableRow) {
    cb.sghm = symbol.c_str();
    c.unnamed = !symbolnamesgroup(symbol.c_str(), cb.sgvol1, ops.found.group.rec);
  }
  c.found = std::move(ops.found);
  msgbox(strformat(kSymbolFromOps, head.c_str()).c_str());
  return true;
}

// Such a symbol with nothing else: too little to draw a crystal; the file is refused.
bool refuseunknownsymbol(const HallRead& hall)
{
  ui::message(kRefusalTitle, strformat(kSymbolUnknown, unknownsymbols(cb.sghm.c_str(), hall).c_str()));
  return false;
}

// The symbol of the setting the crystal is drawn on. An R symbol that does not choose
// its axes names its group on hexagonal axes, the tables' first setting of it; on the
// crystal's rhombohedral axes (namesrhombsetting) it names the rhombohedral setting.
std::string rhombsymbol(const std::string& hm)
{
  if (hm.find(':') != std::string::npos || !namesrhombsetting(hm.c_str())) return hm;
  const std::string r = hm + ":R";
  return knownsymbol(r.c_str(), cb.sgvol1) ? r : hm;
}

// The symbol road: the Hermann-Mauguin symbol, else the Hall symbol, else the number;
// with none of them the group is P-1, as the message says. A symbol the tables do not
// hold gives way to the Hall symbol or number. The operators refused when they were
// stored are said to be ignored. False when the file named its group by a Hall symbol
// that gives none and has no number (the message has been shown).
bool groupbysymbol(const HallRead& hallread, bool hmknown, bool number, const DroppedOps& dropped, GroupChoice& c)
{
  for (const auto& op : dropped) msgbox((op.second + " - ignored").c_str());
  const bool hm = !cb.sghm.empty() && hmknown, hall = !cb.sghall.empty();
  if (!hm && !hallread.unread.empty()) {
    if (!number) {
      ui::message(kRefusalTitle, strformat(kHallNothing, hallread.unread.c_str(), hallread.why.c_str()));
      return false;
    }
    msgbox(strformat(kHallUnread, hallread.unread.c_str(), hallread.why.c_str()).c_str());
  }
  const std::string used = hm ? rhombsymbol(cb.sghm.c_str()) : hall ? cb.sghall.c_str() : std::to_string(cb.sgnum);
  const int kind = hm ? 0 : hall ? 1 : 2;
  if (!hm && hall && hallread.typed) {
    c.found.type = hallread.type;
    c.found.kind = FoundGroup::Kind::Typed;
  } else if ((hm || hall || number) && setspgrp(used.c_str(), kind, cb.sgvol1, 1) == 0 &&
             symbolgroup(used.c_str(), kind, cb.sgvol1, &c.found.group)) {
    c.found.kind = FoundGroup::Kind::Completed;
    c.unnamed = !c.found.group.rec.TableRow;
    // A symbol that left its setting to the axes is kept as the setting's own, the one
    // the group's operators give.
    if (hm && used != cb.sghm.c_str() && c.found.group.rec.TableRow)
      cb.sghm = settingsymbol(*c.found.group.rec.TableRow).c_str();
  }
  if (!cb.sghm.empty()) trimblanks(cb.sghm.data(), 1, 1, 0, 16);
  if (!hm && !hall && !number) {
    msgbox(kNoSymmetry);
    if (setspgrp("P -1", 0, cb.sgvol1, 1) == 0 && symbolgroup("P -1", 0, cb.sgvol1, &c.found.group))
      c.found.kind = FoundGroup::Kind::Default;
  }
  return true;
}

// The type of the file's operators, looked up aside (nothing is shown or set), as
// groupofops finds it: with the lattice letter given, else, when a letter read from
// the symbol does not fit them, with their own lattice. False, with the reason in why
// (empty when the layer gives none), when they give no group.
bool typeofops(const GroupTerms& t, SgOpsType& ops, std::string& why)
{
  if (!t.dropped.empty()) {
    why = unreadableops(t.dropped);
    return false;
  }
  bool clash = false;
  return spgtypefromops(ops, true, &clash, &why, false) ||
         (clash && t.letterfromsymbol && spgtypefromops(ops, false, nullptr, &why, false));
}

// The file's number and Hermann-Mauguin symbol (one the tables hold) held against the
// type of its operators: the one or two of them that name another type are said, and
// only they.
void saydisagreement(int opsnumber, bool hmknown, bool numberknown)
{
  SgGroup g;
  const bool hm = !cb.sghm.empty() && hmknown;
  const int hmnumber = hm && symbolgroup(cb.sghm.c_str(), 0, cb.sgvol1, &g) ? SgTypeNumber(g.rec) : 0;
  const bool number = numberknown && cb.sgnum != opsnumber;
  const bool symbol = hmnumber != 0 && hmnumber != opsnumber;
  if (!number && !symbol) return;
  std::string named = number ? strformat("space-group number %d", cb.sgnum) : "";
  if (symbol)
    named +=
        strformat(number ? " and symbol %s (group %d)" : "space-group symbol %s (group %d)", cb.sghm.c_str(), hmnumber);
  msgbox(strformat(kOpsDisagree, named.c_str(), number && symbol ? "disagree" : "disagrees", opsnumber).c_str());
}

// Road 0, for a file whose operators decide (opsdecide): operators that give a group
// give it, in their own setting, whatever the import options ask, and the number or
// symbol of another type is said; operators that give none (one of them unreadable)
// never override the file's symbol or number, which give the group, the operators'
// fault said. False when neither road applies (no symbol, Hall symbol or number the
// tables hold beside faulty operators): the other roads decide.
bool groupbydecidingops(const HallRead& hallread, const GroupTerms& t, bool hmknown, bool numberknown, GroupChoice& c,
                        bool& refused)
{
  refused = false;
  SgOpsType ops;
  std::string why;
  if (typeofops(t, ops, why)) {
    saydisagreement(ops.number, hmknown, numberknown);
    const bool taken = !hmknown && cb.sghall.empty() ? groupofunknownsymbol(hallread, t.dropped, t.letterfromsymbol, c)
                                                     : groupbyoperators(t.dropped, t.letterfromsymbol, c);
    refused = !taken;
    return true;
  }
  const bool hm = !cb.sghm.empty() && hmknown, hall = !cb.sghall.empty();
  if (!hm && !hall && !numberknown) return false;
  const std::string fault = why.empty() ? "The symmetry operators give no space group" : why;
  msgbox(strformat(kOpsIgnored, fault.c_str(), hm ? "symbol" : hall ? "Hall symbol" : "number").c_str());
  // The number beside the symbol that gives the group is held against it, as against
  // the operators that give one.
  SgGroup g;
  if (hm && numberknown && symbolgroup(cb.sghm.c_str(), 0, cb.sgvol1, &g) && SgTypeNumber(g.rec) != cb.sgnum)
    msgbox(strformat(kNumberDisagrees, cb.sgnum, cb.sghm.c_str(), SgTypeNumber(g.rec)).c_str());
  refused = !groupbysymbol(hallread, hmknown, numberknown, {}, c);
  return true;
}

// The group of the crystal by one of the roads above, as takegroup's rule (impgroup.h)
// gives them. False when the file is refused (the message has been shown).
bool choosegroup(const ImportHeader& h, const GroupTerms& t, GroupChoice& c)
{
  const HallRead hallread = readhall();
  const bool hmknown = cb.sghm.empty() || knownsymbol(cb.sghm.c_str(), cb.sgvol1);
  const bool numberknown = cb.sgnum >= 1 && cb.sgnum <= kLastSgNumber;
  bool refused = false;
  if (h.haveops && t.opsdecide && groupbydecidingops(hallread, t, hmknown, numberknown, c, refused)) return !refused;
  const bool opsonly = h.haveops && cb.sghm.empty() && cb.sghall.empty() && hallread.unread.empty() && !numberknown;
  if ((sb.impsym != 0 || t.forceops || opsonly) && h.haveops) return groupbyoperators(t.dropped, t.letterfromsymbol, c);
  if (!hmknown && cb.sghall.empty() && h.haveops)
    return groupofunknownsymbol(hallread, t.dropped, t.letterfromsymbol, c);
  if (!hmknown && cb.sghall.empty() && !numberknown) return refuseunknownsymbol(hallread);
  return groupbysymbol(hallread, hmknown, numberknown, t.dropped, c);
}

// The Hermann-Mauguin symbol of a group in a setting the tables have no row for, or
// known by its type alone: the file's where it names that setting (symbolnamesgroup;
// a symbol of the tables names a setting of theirs), else none. The file's "I -1"
// beside the operations of C 1 was kept and saved as the crystal's.
void keepsettingsymbol(const FoundGroup& found)
{
  if (cb.sghm.empty()) return;
  const bool names = found.kind == FoundGroup::Kind::Completed && !knownsymbol(cb.sghm.c_str(), cb.sgvol1) &&
                     symbolnamesgroup(cb.sghm.c_str(), cb.sgvol1, found.group.rec);
  if (!names) cb.sghm = "";
}

// The group chosen, set in the crystal: the number of a type, the unique-axis message
// of a monoclinic group, the setting (a group whose point group is not the class's on
// these axes carries the crystal to the table's setting, with the new cell in its
// message), and the symbol the space-group dialog starts from. The notices on the
// group's symbols and the crystal's axes are those of the crystal given, whichever
// road gave the group (a cell that contradicts its group is said from the operators
// as from a symbol): a carry to the table's setting leaves none, and a class lowered
// for a cell that fits no setting none on the axes.
void settlegroup(const GroupChoice& c, bool otheraxis)
{
  const bool typed = c.found.kind == FoundGroup::Kind::Typed;
  const bool completed = c.found.kind == FoundGroup::Kind::Completed;
  if (c.unnamed || typed) keepsettingsymbol(c.found);
  if (typed) settype(c.found.type);
  const bool monoclinic =
      typed ? c.found.type.number >= 3 && c.found.type.number <= 15 : completed && c.found.group.rec.CrystalSystem == 2;
  if (otheraxis && monoclinic) msgbox(kMonoclinicAxis);
  SettingFit fit = SettingFit::Fits;
  if (typed)
    fit = fittype(c.found.type);
  else if (completed)
    fit = fitsetting(c.found.group.rec);
  if (fit != SettingFit::Carried && (c.unnamed || typed))
    ui::message(kMessageTitle, nosymbolsnotice(cb.sgnum, cb.sghm.c_str(), cb.sghall.c_str()));
  // A lowered class was said to be for a cell that does not fit the group.
  if (fit == SettingFit::Fits && typed)
    axisnotes(c.found.type);
  else if (fit == SettingFit::Fits && c.found.kind != FoundGroup::Kind::None)
    axisnotes(c.found.group.rec);
  entrykind();
}

}  // namespace

bool takegroup(const ImportHeader& h, const GroupTerms& terms)
{
  GroupChoice choice;
  if (!choosegroup(h, terms, choice)) return false;
  settlegroup(choice, terms.otheraxis);
  return true;
}

}  // namespace vx
