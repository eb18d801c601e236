// The window-free half of the epitaxial relations dialogs (indices in the standard
// mode, real vectors in the Cartesian mode): the edited copy of one guest's relation,
// its info texts, and storing it back.
#pragma once

#include <string>

#include "dialogs/base/validators_data.h"

namespace vx {

// What the dialog shows of guest n; the Cartesian mode's vectors are CartEpiEdit's.
struct EpiEdit {
  double dist = 0.0;
  int idx[12] = {};      // host face, host vector, guest face, guest vector
  int type = 1;          // position in the Type box: 0 contact, 1 interpenetration
  double trans[2] = {};  // parallel and perpendicular to the host vector
  double factor = 1.0;   // rescale factor, 1 at every opening
};

// What the Cartesian mode's dialog shows: the four directions as typed real vectors.
struct CartEpiEdit : EpiEdit {
  double cart[12] = {};  // host face, host vector, guest face, guest vector
};

// The relation of guest n into the copy, with its indices or its vectors. A type never
// set becomes interpenetration in the table too (it stays so even when the dialog is
// cancelled).
EpiEdit loadepidat(int n);
CartEpiEdit loadepicart(int n);

// The copy into guest n (storerelation) when its relation passes the checks
// (checkrelation); else nothing is stored and the refusal holds each failure, in
// order, for a box titled kRefusalTitle. The Cartesian mode's stores the vectors as
// unit vectors.
Refusal storeepidat(int n, const EpiEdit& e);
Refusal storeepicart(int n, const CartEpiEdit& e);

// Stores the type at once, as the Type box does when it changes.
void storeepitype(int n, int position);

// The dialog's info texts for guest n.
struct EpiInfo {
  std::string crystal;   // "Epitaxial crystal number 2"
  std::string distance;  // "(center-center)" or "(guest central distance)"
  std::string title;     // "Title: ..."
  std::string symmetry;  // "Symmetry: ..."
  std::string forms;     // "No. forms: 3"
};
EpiInfo epiinfo(int n);

}  // namespace vx
