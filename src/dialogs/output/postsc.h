// Cpostsc, "PostScript Output": colour, preview, background, destination, full page
// or a frame in dots, inches or centimetres, orientation, and in the OpenGL draw modes
// the memory of the bitmap; OK stores the settings and writes the PostScript.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/output/postsc_data.h"

class wxRadioBox;

namespace vx {

class Cpostsc : public Validialog {
public:
  // Runs the dialog; 1 after OK (the output has been attempted), 0 on Cancel or
  // when the window cannot be created.
  int RunDialog(wxWindow* parent, const wxString& name);

  void OnFrameUnits(wxCommandEvent& event);
  void OnSettings(wxCommandEvent& event);

private:
  Refusal OkRefusal() override;
  void CreateControls();
  void PrepareControls();
  void ConvertFrameUnits();

  wxString name;
  PostscFields fields;
  wxRadioBox* unitsradio = nullptr;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
