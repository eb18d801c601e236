// The window-free half of the "Face at Cursor" dialog: the fill of the face hit, the
// texts of its labels, and the records the confirmed dialog writes. The angle with the
// face shown the time before is core/lastface.h's.
//
// Faces and forms are 1-based table indices here (the dialog's callers pass 0-based
// ones); crystals are 1-based.
#pragma once

#include <string>

#include "dialogs/base/rgb_data.h"

namespace vx {

// The first fill matching the face or its form: a form fill of the form, or a face
// fill with the face's indices (standard mode; any crystal) or with each normal
// component within eps (Cartesian mode). Its number, or 0 when none matches.
int facefillof(int face, int form);

// Label texts: "Face no. 3  -  ( 1 0 0 )", "Form no. 1  -  { 1 0 0 }" (normals with
// four decimals in the Cartesian mode), "Crystal no. 2", "Angle with last face (deg.): 54.7356"
// (four decimals).
std::string facelabel(int face);
std::string formlabel(int form);
std::string crystallabel(int xtl);
std::string anglelabel(double angle);

// The user's settings of a confirmed dialog.
struct FaceFill {
  bool fillon = false;  // "Fill -" ticked
  int kind = 0;         // 0 face fill, 1 form fill
  Rgb colour;
  int pattern = 0;      // black-and-white pattern 0..15
  double dist = 0.0;    // central distance of the form
  bool recalc = false;
};

// Copy in: what the dialog opens with. found is facefillof's answer: its fill is
// shown ticked; with none, the first fill slot's values are offered unticked,
// whatever it holds (pattern and kind kept inside the dialog's choices). The
// distance is the form's.
FaceFill facefillin(int found, int form);

// Copy back: writes a confirmed dialog into the records: adds, changes or (after asking)
// deletes the fill, stores the central distance and recalculates when asked. found
// is facefillof's answer when the dialog opened. False, with nothing stored, when
// the user declines to change a fill between face and form.
bool applyfacefill(int face, int form, int xtl, int found, const FaceFill& f);

}  // namespace vx
