// Adding a form picked on the drawing (or given by an import) to one crystal of the
// shared form table, and recalculating the crystal in the orientation it is shown in.
#pragma once

#include <string>

namespace vx {

// The largest central distance a user gives a form: the corner search holds its
// rounding for coordinates up to about 1e5 (the import bounds cell edges alike), and
// a larger one is no crystal any view can show beside forms of order 1.
inline constexpr double kMaxFormDist = 1e5;

// The refusal of a central distance the user typed: "Central distance must be
// greater than zero" for zero, a negative value or no number, "Central distance must
// be at most 100000" above kMaxFormDist; empty for a usable one.
std::string distrefusal(double dist);

// The refusal of a factor for the central distances of forms first..last: one not
// greater than zero (kFactorNotPositive), or one above the largest factor of six
// significant digits that keeps every distance within kMaxFormDist (1 when a distance
// lies at or above it already), "The factor must be at most %g" with that factor,
// which is taken as the message shows it. Empty for a factor that may be applied.
std::string factorrefusal(double factor, int first, int last);

// Divides h, k, l by their greatest common divisor; all-zero indices stay as they
// are. The indices a form is added with.
void reducehkl(int& h, int& k, int& l);

// Adds the form (h, k, l), reduced by the greatest common divisor of the indices, to
// crystal xtl with the central distance dist. Without guests, or while twin laws exist,
// the whole table belongs to crystal 1 and xtl is not used. A form with the same
// indices already there keeps its place and takes the new distance (the user is told).
// Returns the form's number; 0 when the table is full (the user has been warned).
int AddFormByIndices(int xtl, int h, int k, int l, double dist);

// The Cartesian-mode counterpart: the form's normal (x, y, z), not reduced. Equal
// means exactly equal in the single-crystal table, within 0.001 per component in a
// guest's run.
int AddFormByNormal(int xtl, double x, double y, double z, double dist);

// Recalculates the crystal keeping the view (keeporient): the new model stands in the
// orientation and the clinographic frame the old one was shown in. The data count as
// calculated afterwards unless the calculation stopped (iabort).
void recalckeep();

}  // namespace vx
