// Window pieces shared by the output dialogs that show a frame: the "Units for frame"
// radio box and the frame grid.
#pragma once

class wxFlexGridSizer;
class wxRadioBox;
class wxWindow;

namespace vx {

inline constexpr int kIdFrameUnits = 18484;

// "Units for frame": "Dots", "Inches", "Centimeters", one column, without a validator;
// selected at code unit (1..3).
wxRadioBox* CreateUnitsRadio(wxWindow* parent, int unit);

// The frame grid of the output dialogs, inside the static box `box`: a row "Size:"
// with the across and down fields, a row `second` ("Offset:", "Margin:") with two more,
// and the column heads "Across" and "Down" below. The fields are named as the dialogs
// name them ("IDC_EDITSZACR", "IDC_EDITSZDWN", "IDC_EDITOFACR", "IDC_EDITOFDWN") and
// have ids `ids` in that order; the captions take captionid.
struct FrameGrid {
  const char* second = "Offset:";
  int ids[4] = {0, 0, 0, 0};  // size across, size down, offset across, offset down
  int acrosschars = 8;        // field widths in digits (FieldWidth)
  int downchars = 8;
  int captionid = -1;
};
wxFlexGridSizer* CreateFrameGrid(wxWindow* box, const FrameGrid& grid);

}  // namespace vx
