// Cangle, "Interfacial Angle": the angle between two faces of the main crystal given
// by their Miller indices. It stores nothing in the crystal; "Done" closes it. Qangle
// (below) is the same dialog for two Cartesian vectors.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/crystal/angle_data.h"
#include "dialogs/crystal/qangle_data.h"

namespace vx {

class Cangle : public Validialog {
public:
  static constexpr int kIdGetAngle = 6276, kIdResult = 6017;
  static constexpr int kIdCorner = 9157, kIdH = 6033, kIdK = 6034, kIdL = 6035;
  static constexpr int kIdFace1 = 6020, kIdFace2 = 6038;
  static constexpr int kIdsFace1[3] = {6019, 6036, 6037};
  static constexpr int kIdsFace2[3] = {6458, 6459, 6039};

  Cangle() : Cangle(false) {}

  // Runs the dialog; it has no OK button, so it ends with 0 ("Done", the close box),
  // as it does when the window could not be created.
  int RunDialog(wxWindow* parent);

  void OnGetAngle(wxCommandEvent& event);

protected:
  explicit Cangle(bool cartesian) : cartesian(cartesian) {}

private:
  void CreateControls();
  void ShowAngle(bool defined);

  bool cartesian;
  AngleData data;    // the standard mode's indices
  QangleData qdata;  // the Cartesian mode's vectors

  wxDECLARE_EVENT_TABLE();
};

// Qangle, "Interfacial Angle (Cartesian)": the angle between two faces of the main
// crystal given by their normals as Cartesian vectors, in the Cartesian mode. It is
// Cangle with real fields (qangle_data.h); it stores nothing in the crystal.
class Qangle : public Cangle {
public:
  Qangle() : Cangle(true) {}
};

}  // namespace vx
