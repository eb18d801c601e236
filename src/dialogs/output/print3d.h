// CPrint3D, "3D Printer File": the kind of file the calculated crystal is written in
// for a 3D printer, StereoLithography (.stl) or Wavefront (.obj), with an optional
// scale and the grouping of the crystals; OK stores the settings and starts the writer,
// which asks for the file itself.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/output/print3d_data.h"

namespace vx {

class CPrint3D : public Validialog {
public:
  static constexpr int kIdType = 6092, kIdApply = 6589, kIdScaleLabel = 6001, kIdScale = 6097;
  static constexpr int kIdSepStl = 6059, kIdSepObj = 6590;

  // True after OK (the settings stored and the writer started, whether or not it
  // wrote a file); false on Cancel, with nothing stored, or when the window could not
  // be created.
  bool RunDialog(wxWindow* parent);


private:
  Refusal OkRefusal() override;
  void CreateControls();

  Print3dFields fields;

  wxDECLARE_EVENT_TABLE();
};

// File > 3D Print: runs the dialog with the graphics window as parent; its answer.
bool ShowCPrint3D(wxWindow* parent);

}  // namespace vx
