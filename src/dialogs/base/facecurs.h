// Cfacecurs, "Face at Cursor": opens when the user clicks a face of the drawing in
// the face-identification mouse mode. It shows the face, its form and crystal and the
// angle with the face shown the time before; it changes the central distance of the
// form (optionally recalculating) and adds, changes or deletes the face or form fill.
#pragma once

#include "dialogs/base/facecurs_data.h"
#include "dialogs/base/validialog.h"

namespace vx {

class Cfacecurs : public Validialog {
public:
  static constexpr int kIdFace = 6017, kIdForm = 6018, kIdCrystal = 6020, kIdAngle = 6038;
  static constexpr int kIdDistText = 6001, kIdDist = 6450, kIdRecalc = 6451;
  static constexpr int kIdFill = 6452, kIdKind = 6092;
  static constexpr ColourRowIds kColourIds = {6032, 6042, 6043, 6044, 6045, 6046};
  static constexpr int kIdPatText = 6047, kIdPattern = 6048;

  // face and form 0-based (as the drawing's face list has them), xtl 1-based. True
  // when confirmed and applied (the caller draws again); false when cancelled, when
  // the window could not be created, or when the user declined the face/form
  // question. The face becomes the last face once the window exists, confirmed or not.
  bool RunDialog(int face, int form, int xtl, wxWindow* parent);

private:
  void CreateControls();
  // A central distance that is not positive keeps the dialog open (distrefusal).
  Refusal OkRefusal() override;

  FaceFill fill;       // what the dialog shows and the user changes
  int found = 0;       // the matching fill (1-based), 0 when none
};

}  // namespace vx
