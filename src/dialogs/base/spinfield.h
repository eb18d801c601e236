// A spin field of whole numbers bound to its variable, for a count the arrows step
// through (frames per second).
#pragma once

class wxSpinCtrl;
class wxWindow;

namespace vx {

// A spin field of the whole numbers min..max bound to *value: the dialog's transfers
// show the variable (a value outside the range at the nearer end) and take the number
// shown; the arrows and the arrow keys stay within the range. A number typed outside
// the range stays in the field as typed and is taken as it is, for the dialog to
// refuse (OkRefusal); an empty field is refused as a number field's text is
// ("Frames per second: '' is invalid").
wxSpinCtrl* CreateSpinField(wxWindow* parent, int id, int* value, int min, int max);

}  // namespace vx
