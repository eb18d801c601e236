// Cvecrot, "Rotate on Crystal Vector": turns about a lattice direction [u v w] of the
// main crystal, one per Rotate press, collected while the dialog is open and applied
// to the model on Done. The vector of the last press is kept for the next opening.
// Qvecrot (below) is the same dialog for a Cartesian vector, through the hooks of the
// mode's setting.
#pragma once

#include "dialogs/view/qvecrot_data.h"
#include "dialogs/view/rotturns_data.h"
#include "dialogs/view/turnsdialog.h"
#include "dialogs/view/vecrot_data.h"

namespace vx {

class Cvecrot : public Turnsdialog {
public:
  static constexpr int kLabelId = 6001;
  static constexpr int kIdU = 6132, kIdV = 6133, kIdW = 6134, kIdAngle = 6117;

  Cvecrot() : Cvecrot("Rotate on Crystal Vector") {}

  // After Done (the model turned) the state of "Replot"; false after Cancel or the
  // close box (the presses dropped) or when the window could not be created.
  bool RunDialog(wxWindow* parent);

  void OnRotate(wxCommandEvent& event);

protected:
  // The dialog of the mode, by its title.
  explicit Cvecrot(const char* title) : title(title) {}

  // The hooks of the mode, here the indices: the setting at the opening; what it
  // shows besides the vector; the variables of the vector's fields; Rotate's turn
  // (vecrot_press), the text of its refusal or empty; what follows Done or Cancel.
  virtual void CopyIn() { fields = vecrot_copyin(); }
  virtual VecrotChoices& Choices() { return fields; }
  virtual IndexVars VectorVars() { return {fields.vec, kIndexChars}; }
  virtual std::string Press() { return vecrot_press(fields); }
  virtual void Finish() {}
  // The heading over the vector's fields.
  virtual const char* VectorHeading() const { return "Structure vector components (integers)"; }

  static constexpr int kIndexChars = 5;  // digits an index field shows

private:
  void CreateControls();

  const char* title;
  VecrotFields fields;

  wxDECLARE_EVENT_TABLE();
};

// Qvecrot, "Rotate on Cartesian Crystal Vector": the crystal-vector rotation of the
// Cartesian mode, about a direction fixed in the main crystal typed as a Cartesian
// vector (qvecrot_data.h); everything else is Cvecrot's.
class Qvecrot : public Cvecrot {
public:
  Qvecrot() : Cvecrot("Rotate on Cartesian Crystal Vector") {}

private:
  void CopyIn() override { qfields = qvecrot_copyin(); }
  VecrotChoices& Choices() override { return qfields; }
  IndexVars VectorVars() override { return qfields.vec; }
  const char* VectorHeading() const override { return "Vector components (x y z)"; }
  std::string Press() override { return qvecrot_press(qfields); }
  // No turn stays in the view matrix after Done either (Cancel has dropped them):
  // the turns applied are not applied again by a later command.
  void Finish() override { turnsdrop(); }

  QvecrotFields qfields;
};

}  // namespace vx
