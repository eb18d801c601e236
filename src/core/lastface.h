// The face "Face at Cursor" showed last, for its "Angle with last face". It is kept as
// its calculated normal's components along crystal 1's axes, so that a turn of the
// view or a calculation between two clicks leaves its meaning, and it serves every
// individual alike: twin individuals, epitaxial crystals, the Cartesian mode. Every
// road to a new data set (resetnewmodel) and the switch between the standard and the
// Cartesian mode forget it: the first face of a data set shows 0, as at start-up. A
// read that fails puts it back with the data set (ModelTxn).
#pragma once

namespace vx {

// Angle in degrees, 0 to 180, between the calculated normals of face f and of the
// last face; 0 when there is no last face.
double lastfaceangle(int f);

// Makes face f the last face.
void rememberface(int f);

// No last face from now on.
void forgetlastface();

// The last face as it stands, and put back as it stood.
struct LastFace {
  bool set = false;
  double axes[3] = {0.0, 0.0, 0.0};  // the normal along crystal 1's axes
};
LastFace lastface();
void restorelastface(const LastFace& face);

}  // namespace vx
