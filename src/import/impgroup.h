// The space group of an imported crystal: the choice between the file's symbols and its
// operators, the messages on what became of them, and the group set in the crystal.
#pragma once

#include "import/impback.h"
#include "spacegroup/spacegroup.h"

namespace vx {

// What importfinish has found before the group is chosen.
struct GroupTerms {
  bool forceops = false;          // the reader's operators are used whatever impsym says
  bool opsdecide = false;         // a number or symbol of another group than the operators' is said,
                                  // and the operators give the group (road 0 below)
  bool letterfromsymbol = false;  // the lattice letter was read from the symbol, not given apart
  bool otheraxis = false;         // a monoclinic cell with a unique axis other than b
  // The file's operators refused when they were stored, in file order: how many were
  // stored before each, and why ("Symmetry operator TEXT cannot be read: ...").
  DroppedOps dropped;
};

// Gives the current crystal, which holds the header's symbols, cell, system and
// centring, its space group. This is the one statement of the rule; importfinish, the
// reader kit's how-to (README.md) and the code point here.
//
// The roads, the first that applies:
// 0. With opsdecide, whatever impsym asks: the operators, in their own setting, when
//    they give a group; the file's number or Hermann-Mauguin symbol (one the tables
//    hold) that names another type is said, and only what disagrees ("The space-group
//    number N of the file disagrees with its symmetry operators (group K) - group
//    taken from the symmetry operators"; "The space-group number N and symbol S
//    (group M) of the file disagree ..."). Operators that give none (one of them
//    unreadable) never override the file's symbol, Hall symbol or number, which give
//    the group, the fault said ("<fault> - group taken from the space-group symbol"),
//    and a number of another type than that symbol's too ("The space-group number 14
//    of the file disagrees with its symbol Pmmm (group 47) - group taken from the
//    space-group symbol"); with none of these the roads below decide.
// 1. The operators, when the file gives them and the user's setting (impsym) or the
//    reader (forceops) asks for them, or the file gives no symbol, Hall symbol or
//    number. Operators that give no group (or one of them refused when it was stored)
//    are said; with a Hermann-Mauguin symbol the user may take the symbol instead.
// 2. A Hermann-Mauguin symbol the tables do not hold, with no Hall symbol that gives a
//    group: the operators, said ("... - group taken from the symmetry operators").
// 3. The Hermann-Mauguin symbol the tables hold, else the Hall symbol, else the
//    number. A Hall symbol that gives no group gives way to the number, said. An R
//    symbol that does not choose its axes names the rhombohedral setting on a cell
//    whose axes are rhombohedral within the rounding a cell fits its group by
//    (nearrhombaxes, impsetting.h), the hexagonal one otherwise. A file with no
//    symmetry at all takes P-1, said.
//
// The file is refused (false, the message shown, the model left as it was) when
// - it gives neither a cell nor any symmetry (importfinish, before the choice: "No unit
//   cell and no space group or symmetry operators found in the file - nothing imported");
// - road 1 finds no group and the symbol is not taken ("Symmetry operators give no
//   space group - nothing imported");
// - road 2's operators give no group ("Space group symbol %s not in the tables and
//   <the operators' fault> - nothing imported");
// - a symbol the tables do not hold comes with no operators, Hall symbol or number
//   ("... and the file gives no symmetry operators - nothing imported");
// - a Hall symbol that gives no group comes with no Hermann-Mauguin symbol the tables
//   hold and no number ("Hall symbol %s gives no space group (%s) and the file gives no
//   space-group number - nothing imported").
//
// The group found is then set: a group whose point group is not the class's on the
// crystal's axes carries the crystal to the table's setting (fitsetting, fittype), and
// the notices on the group's symbols and axes speak of the crystal that results,
// whichever road gave the group (a cell that does not fit its group is said on each);
// the notice on a setting without symbols of the tables names those the crystal keeps
// (nosymbolsnotice). Whichever road gave it, a group in a setting the tables have no
// row for, or known by its type alone, keeps the file's Hermann-Mauguin symbol only
// where it names that setting (symbolnamesgroup: "A -1" beside the operators of
// -A 1), never one of the tables, which names a setting of theirs; else it keeps none
// ("I -1" beside the operators of C 1), and the notice says so.
bool takegroup(const ImportHeader& h, const GroupTerms& terms);

}  // namespace vx
