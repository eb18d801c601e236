// Window pieces shared by the output dialogs that show a frame: the "Units for frame"
// radio box, the frame grid, and the frame and bitmap lines of the dialogs with a
// resolution field.
#pragma once

#include <functional>

#include "dialogs/base/validialog.h"
#include "dialogs/output/framefields_data.h"

class wxFlexGridSizer;
class wxStaticBoxSizer;
class wxRadioBox;
class wxSizer;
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
// have ids `ids` in that order; the captions take captionid. The size fields are bound
// to size[0] (across) and size[1] (down), the second row's to second[0] and second[1].
struct FrameGrid {
  const char* second = "Offset:";
  int ids[4] = {0, 0, 0, 0};  // size across, size down, offset across, offset down
  int acrosschars = 8;        // field widths in digits (FieldWidth)
  int downchars = 8;
  int captionid = -1;
};
wxFlexGridSizer* CreateFrameGrid(Validialog& dlg, wxWindow* box, const FrameGrid& grid, double* size, double* second);

// The "Frame size" box of the dialogs with a resolution field: the across and down
// fields ("IDC_EDITACROSS", "IDC_EDITDOWN", chars digits wide) over their captions
// "Across" and "Down" (ids acrosscaption, downcaption).
struct FrameSizeBox {
  int across = 0, down = 0;
  int chars = 8;
  int acrosscaption = -1, downcaption = -1;
};
wxStaticBoxSizer* CreateFrameSizeBox(wxWindow* parent, const FrameSizeBox& box);

// The frame line of the dialogs with a resolution field, below the others of body:
// "Units for frame" and the "Frame size" box, `gap` pixels apart, kTightBorder around
// each and around the line. The box's across and down fields are bound to frame, and a
// new unit shows the fields again after convert (given the unit's code, 1..3).
void AddFrameLine(Validialog& dlg, wxSizer* body, const FrameSizeBox& box, FrameFields& frame, int gap,
                  std::function<void(int unit)> convert);

// The two lines the bitmap dialogs (PICT, raster) have under their frame, kTightBorder
// around each control and line: the resolution field, bound to the frame's dots per
// unit, with the Fine / Coarse group titled patterns (id patternsid) after it; and the
// memory field (KB, 0 to use all).
struct BitmapLines {
  NumberCells res;
  int patternsid;
  const char* patterns;
  NumberCells mem;
};
void AddBitmapLines(Validialog& dlg, wxSizer* body, const BitmapLines& lines, FrameFields& frame, int* patterns,
                    int* maxmem);

}  // namespace vx
