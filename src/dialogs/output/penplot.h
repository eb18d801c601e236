// Cpenplot, "Pen Plotter (Vector) File": full page or a frame of given size and
// offset, the orientation, and the plotter settings behind "Settings...". OK stores
// the settings and starts the plotter writer (penplot_data.h).
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/output/penplot_data.h"

class wxRadioBox;

namespace vx {

class Cpenplot : public Validialog {
public:
  static constexpr int kIdCaption = 18471, kIdName = 18466, kIdSettings = 18493;
  static constexpr int kIdDest = 18468, kIdOutype = 18469, kIdOrient = 18490, kIdUnits = 18484;
  static constexpr int kIdSizeAcross = 18488, kIdSizeDown = 18489, kIdOffAcross = 18486, kIdOffDown = 18487;

  // 1 after OK (the output has been attempted), 0 on Cancel or when the window could
  // not be created.
  int RunDialog(wxWindow* parent);

  void OnSettings(wxCommandEvent& event);

private:
  // The frame the writer would refuse (penplot_refusal): the dialog stays open.
  Refusal OkRefusal() override;
  void CreateControls();

  PenplotFields data;
  wxRadioBox* unitsradio = nullptr;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
