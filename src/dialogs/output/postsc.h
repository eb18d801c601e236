// Cpostsc, "PostScript Output": colour, preview, background, destination, full page
// or a frame in dots, inches or centimetres, orientation, and in the OpenGL draw modes
// the memory of the bitmap; OK stores the settings and writes the PostScript.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/output/postsc_data.h"

namespace vx {

class Cpostsc : public Validialog {
public:
  static constexpr int kIdPreview = 18492, kIdColor = 18485, kIdBackground = 18481;
  static constexpr int kIdDest = 18468, kIdOutType = 18469, kIdOrient = 18490, kIdSettings = 18493;
  static constexpr int kIdSizeAcross = 18488, kIdSizeDown = 18489, kIdOffAcross = 18486, kIdOffDown = 18487;
  static constexpr int kIdMemText = 18494, kIdMem = 18491, kIdGlNote = 18495;

  // Runs the dialog; 1 after OK (the output has been attempted), 0 on Cancel or
  // when the window cannot be created.
  int RunDialog(wxWindow* parent);

  void OnSettings(wxCommandEvent& event);

private:
  Refusal OkRefusal() override;
  void CreateControls();
  void PrepareControls();

  PostscFields fields;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
