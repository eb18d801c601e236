// The window-free half of the "Bravais/Donnay/Harker Morphology" dialog: what it shows,
// what OK and "Reset list" store, and the symbols a line of the space-group list gives.
#pragma once

#include <string>

#include "dialogs/base/validators_data.h"

namespace vx {

// The longest symbol text each of the three symbol fields takes.
inline constexpr int kSpgpSymbolChars = 39;

struct SpgpFields {
  std::string hm, hall, number;  // the number with ":" and its setting ("14:b1")
  int kind = 0;                  // entry kind: 0 H-M symbol, 1 Hall symbol, 2 number
  double k = 1.0;                // the constant k of exp(-kd) and d exp(-kd)
  int func = 0;                  // 0 1/d, 1 exp(-kd), 2 d exp(-kd)
  int hmax = 0, kmax = 0, lmax = 0;
  int nforms = 20;               // no field: copied in and out unchanged
};

// Copy in from the current crystal's space-group fields, the H-M and Hall symbols with
// blanks as the space-group list shows them; kind and function kept inside their
// radio sets.
SpgpFields spgpin();

// Stores the Donnay-Harker settings and the entry kind, and the symbol of that kind
// into its field of the crystal (sghm, sghall or sgnumstr) without surrounding
// blanks; returns that symbol.
std::string spgpstore(const SpgpFields& f);

// OK's check of the symbol of the entry kind, trimmed as OK stores it: the
// space-group layer's message (titled "Error", as every refused value is) when the
// symbol gives no group, nothing when it does. The crystal is not changed.
Refusal spgprefusal(const SpgpFields& f);

// OK: a symbol that gives no group is refused (spgprefusal, shown) before anything is
// asked; then asks before deleting the epitaxial crystals and before replacing a
// forms list (either Cancel stores nothing), then stores and sets the space group
// with its Donnay-Harker list. True when the group was set.
bool spgpapply(const SpgpFields& f);

// "Reset list": the three symbol fields take the symbols of the group the field of the
// entry kind names, in the space-group layer's canonical forms shown with blanks; the
// crystal, its space group and its forms stay as they are (they change on OK, after
// its questions). False when the symbol gives no group: OK's refusal (spgprefusal),
// or the layer's message should the layer still find none, has been shown
// (ShowRefusal).
bool spgpreset(SpgpFields& f);

// Select: the three symbols of a list line into the fields; the entry kind stays.
void spgpselect(SpgpFields& f, const std::string& line);

}  // namespace vx
