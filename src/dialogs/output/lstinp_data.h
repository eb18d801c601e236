// The window-free half of "List Input": what the RESULTS report lists beyond its fixed
// sections, copied from the settings into the dialog and back.
#pragma once

namespace vx {

// The dialog's two choices, in the order it keeps them.
struct ListInput {
  bool angles = false;  // the angles between the edges in each face (listangles)
  bool detail = false;  // the tables of faces, corners and edges (listdetail)
};

// Copy in: each choice is on when its setting is not 0.
ListInput listinputin();

// Copy back of a confirmed dialog: each setting 1 when ticked, else 0.
void applylistinput(const ListInput& l);

}  // namespace vx
