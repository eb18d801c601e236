// Cangle, "Interfacial Angle": the angle between two faces of the main crystal given
// by their Miller indices. It stores nothing in the crystal; "Done" closes it. Qangle
// (below) is the same dialog for two Cartesian vectors, through the hooks of the
// faces' fields.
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

  Cangle() : Cangle("Interfacial Angle") {}

  // Runs the dialog; it has no OK button, so it ends with 0 ("Done", the close box),
  // as it does when the window could not be created.
  int RunDialog(wxWindow* parent);

  void OnGetAngle(wxCommandEvent& event);

protected:
  // The dialog of the mode, by its title.
  explicit Cangle(const char* title) : title(title) {}

  // The hooks of the mode, here the indices: the variables of the fields of face 1
  // or 2; "Get Angle" on them (getangle), what refused it (titled kRefusalTitle),
  // empty when the angle is defined; the angle it computed last.
  virtual IndexVars FaceVars(int face);
  // The heads of the three columns and the labels of the two faces' rows.
  struct FaceLabels {
    const char* heads[3];
    const char* faces[2];
  };
  virtual const FaceLabels& Labels() const;
  virtual std::string GetAngle();
  virtual double Angle() const { return data.angle; }

private:
  void CreateControls();
  void ShowAngle(bool defined);

  const char* title;
  AngleData data;

  wxDECLARE_EVENT_TABLE();
};

// Qangle, "Interfacial Angle (Cartesian)": the angle between two faces of the main
// crystal given by their normals as Cartesian vectors, in the Cartesian mode. It is
// Cangle with real fields (qangle_data.h); it stores nothing in the crystal.
class Qangle : public Cangle {
public:
  Qangle() : Cangle("Interfacial Angle (Cartesian)") {}

private:
  IndexVars FaceVars(int face) override { return face == 1 ? qdata.v1 : qdata.v2; }
  const FaceLabels& Labels() const override;
  std::string GetAngle() override { return qgetangle(qdata); }
  double Angle() const override { return qdata.angle; }

  QangleData qdata;  // all 0 when it opens
};

}  // namespace vx
