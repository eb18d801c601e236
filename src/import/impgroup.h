// The space group of an imported crystal: the choice between the file's symbols and its
// operators, the messages on what became of them, and the group set in the crystal.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "import/impback.h"

namespace vx {

// What importfinish has found before the group is chosen.
struct GroupTerms {
  bool forceops = false;          // the reader's operators are used whatever impsym says
  bool letterfromsymbol = false;  // the lattice letter was read from the symbol, not given apart
  bool otheraxis = false;         // a monoclinic cell with a unique axis other than b
  // The file's operators refused when they were stored, in file order: how many were
  // stored before each, and why ("Symmetry operator TEXT cannot be read: ...").
  std::vector<std::pair<int, std::string>> dropped;
};

// Gives the current crystal, which holds the header's symbols, cell, system and
// centring, its space group. The operators give it when the user's setting or the
// reader asks for them (forceops), or when the file gives operators and no symbol,
// number or Hall symbol; a Hermann-Mauguin symbol the tables do not hold gives way to
// the Hall symbol, else to the operators (said), else to the number; with none of
// them the file is refused. A file with no symmetry at all takes P-1 (said). A
// group whose point group is not the class's on the crystal's axes carries the
// crystal to the table's setting (fitsetting). Returns false, the message shown, when
// the file is refused or its operators give no group.
bool takegroup(const ImportHeader& h, const GroupTerms& terms);

}  // namespace vx
