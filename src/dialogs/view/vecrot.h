// Cvecrot, "Rotate on Crystal Vector": turns about a lattice direction [u v w] of the
// main crystal, one per Rotate press, collected while the dialog is open and applied
// to the model on Done. The vector of the last press is kept for the next opening.
// Qvecrot (below) is the same dialog for a Cartesian vector.
#pragma once

#include "dialogs/view/qvecrot_data.h"
#include "dialogs/view/turnsdialog.h"
#include "dialogs/view/vecrot_data.h"

namespace vx {

class Cvecrot : public Turnsdialog {
public:
  static constexpr int kLabelId = 6001;
  static constexpr int kIdU = 6132, kIdV = 6133, kIdW = 6134, kIdAngle = 6117;

  Cvecrot() : Cvecrot(false) {}

  // After Done (the model turned) the state of "Replot"; false after Cancel or the
  // close box (the presses dropped) or when the window could not be created.
  bool RunDialog(wxWindow* parent);

  void OnRotate(wxCommandEvent& event);

protected:
  explicit Cvecrot(bool cartesian) : cartesian(cartesian) {}

private:
  void CreateControls();

  bool cartesian;
  VecrotFields fields;    // the standard mode's indices
  QvecrotFields qfields;  // the Cartesian mode's vector

  wxDECLARE_EVENT_TABLE();
};

// Qvecrot, "Rotate on Cartesian Crystal Vector": the crystal-vector rotation of the
// Cartesian mode, about a direction fixed in the main crystal typed as a Cartesian
// vector (qvecrot_data.h); everything else is Cvecrot's.
class Qvecrot : public Cvecrot {
public:
  Qvecrot() : Cvecrot(true) {}
};

}  // namespace vx
