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
  // 1 after OK (the output has been attempted), 0 on Cancel or when the window could
  // not be created.
  int RunDialog(wxWindow* parent);

  void OnFrameUnits(wxCommandEvent& event);
  void OnSettings(wxCommandEvent& event);
  // The fields, then the frame the writer would refuse: a message, and the dialog
  // stays open.
  bool TransferDataFromWindow() override;

private:
  void CreateControls();
  void ConvertFrameUnits();

  PenplotFields data;
  wxRadioBox* unitsradio = nullptr;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
