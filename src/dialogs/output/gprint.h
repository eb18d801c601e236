// Cgprint, "Print Structure Image": how the drawing goes to the printer (full page or
// a frame, colour, background, standard drawing, PostScript straight to the printer
// or a bitmap), the pattern series of black-and-white fills, the memory of the bitmap
// mode and the printer resolution. The Print command runs it before the system's
// print dialog.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/output/gprint_data.h"

class wxRadioBox;

namespace vx {

class Cgprint : public Validialog {
public:
  static constexpr int kIdOutType = 18469, kIdColor = 18485, kIdBackground = 18481, kIdMode = 18536;
  static constexpr int kIdUnits = 18512, kIdCaption = 18471, kIdBlank = 18462;
  static constexpr int kIdSizeAcross = 18488, kIdSizeDown = 18489, kIdOffAcross = 18486, kIdOffDown = 18487;
  static constexpr int kIdPatterns = 18468, kIdMemText = 18513, kIdMem = 18511, kIdResText = 18553, kIdRes = 18461;

  // 1 after OK with every setting stored; 0 after Cancel or when the window could not
  // be created (nothing stored).
  int RunDialog(wxWindow* parent);

  // The controls, the resolution choice listing resolutions.
  void CreateControls(const wxArrayString& resolutions);

private:
  GprintData data;
  int residx = 0;  // selection of the resolution list
  int listed = 0;  // entries of the resolution list
  wxRadioBox* unitsradio = nullptr;
};

}  // namespace vx
