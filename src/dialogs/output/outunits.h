// Window pieces shared by the output dialogs that show a frame: the "Units for frame"
// radio box and the taking of every field before a change of unit.
#pragma once

class wxRadioBox;
class wxWindow;

namespace vx {

inline constexpr int kIdFrameUnits = 18484;

// "Units for frame": "Dots", "Inches", "Centimeters", one column, without a validator;
// selected at code unit (1..3).
wxRadioBox* CreateUnitsRadio(wxWindow* parent, int unit);

// Takes every validated field below win into its variable; a field that holds no
// number keeps the value last taken, and the others are taken all the same.
void TakeFieldValues(wxWindow* win);

}  // namespace vx
