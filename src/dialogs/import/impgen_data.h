// The window-free half of "Import File", the import options every reader shows before
// it asks for the file: the extension of the running import type, whether the display
// defaults are read afterwards, and the source of symmetry.
#pragma once

#include <string>

namespace vx {

struct ImpGen {
  std::string ext;        // extension text, with its dot
  bool defaults = false;  // "Read default display parameters"
  int sym = 0;            // 0 space-group symbol, 1 positions as xyz
};

// Characters the extension field takes: the dot and three more.
inline constexpr int kImpExtChars = 4;

// Copy in from impext of imptype, impdefaults and impsym.
ImpGen impgenin();
// "Import CIF file", with the name of the running import type.
std::string impgencaption();
// False for the formats whose readers take the symmetry from the file whatever the
// user says (the symmetry-source box is hidden for them).
bool impgenshowsym(int type);
// The extension as the slot keeps it: a dot in front when missing, at most three
// characters after it ("cif" gives ".cif", "abcd" gives ".abc").
std::string impextslot(const std::string& text);
// Copy back of a confirmed dialog into impdefaults, the impext slot of imptype and
// impsym (kept also when the box was hidden).
void impgenapply(const ImpGen& g);

}  // namespace vx
