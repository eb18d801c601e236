// Cfacecurs, "Face at Cursor": opens when the user clicks a face of the drawing in
// the face-identification mouse mode. It shows the face, its form and crystal and the
// angle with the face shown the time before; it changes the central distance of the
// form (optionally recalculating) and adds, changes or deletes the face or form fill.
#pragma once

#include "dialogs/base/validialog.h"

class wxPaintEvent;

namespace vx {

class Cfacecurs : public Validialog {
public:
  // face and form 0-based (as the drawing's face list has them), xtl 1-based. True
  // when confirmed and applied (the caller draws again); false when cancelled, when
  // the window could not be created, or when the user declined the face/form
  // question. The face becomes the last face once the window exists, confirmed or not.
  bool RunDialog(int face, int form, int xtl, wxWindow* parent);
  void CreateControls(wxWindow* parent, bool fit, bool setsizer);

  void OnColourText(wxCommandEvent& event);
  void OnPaint(wxPaintEvent& event);
  void OnSelectColour(wxCommandEvent& event);

private:
  void TransferColour(bool toWindow);

  bool ready = false;      // false while the controls are being filled
  bool fillon = false;     // "Fill -"
  bool recalc = false;     // "Recalculate"
  bool found = false;      // a fill matches the face or its form
  int blue = 0, green = 0, red = 0;
  int pattern = 0;         // black-and-white pattern 0..15
  int kind = 0;            // 0 face fill, 1 form fill
  int face = 0, form = 0;  // 0-based
  int xtl = 1;
  int fillindex = 0;       // 0-based index of the matching fill, 0 when none
  double dist = 0.0;       // central distance of the form

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
