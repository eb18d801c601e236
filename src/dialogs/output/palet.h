// Cpalet, "Main Palette": the 16 colours of the main palette as numbers in two grids
// of colour rows, each with its swatch and picker; palette files read and saved, and
// the built-in colours restored.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/output/palet_data.h"

namespace vx {

class Cpalet : public Validialog {
public:
  static constexpr int kIdHeading = 6200, kIdReadFile = 6201, kIdSaveFile = 6202, kIdDefaults = 6273;
  static constexpr int kIdNote = 9157, kIdRowLabel = 6001;
  // Rows 0 to 15: red, green, blue, swatch and Select button.
  static constexpr ColourRowIds kRowIds[16] = {
      {kIdRowLabel, 6272, 6203, 6204, 6017, 6205}, {kIdRowLabel, 6206, 6207, 6208, 6018, 6209},
      {kIdRowLabel, 6210, 6211, 6212, 6020, 6213}, {kIdRowLabel, 6214, 6215, 6216, 6038, 6217},
      {kIdRowLabel, 6218, 6219, 6220, 6055, 6221}, {kIdRowLabel, 6222, 6223, 6224, 6056, 6226},
      {kIdRowLabel, 6227, 6228, 6229, 6057, 6230}, {kIdRowLabel, 6231, 6232, 6233, 6058, 6234},
      {kIdRowLabel, 6235, 6236, 6237, 6238, 6239}, {kIdRowLabel, 6240, 6241, 6242, 6028, 6243},
      {kIdRowLabel, 6244, 6245, 6246, 6032, 6247}, {kIdRowLabel, 6248, 6249, 6250, 6251, 6252},
      {kIdRowLabel, 6253, 6254, 6255, 6256, 6257}, {kIdRowLabel, 6258, 6259, 6260, 6047, 6261},
      {kIdRowLabel, 6262, 6263, 6264, 6265, 6266}, {kIdRowLabel, 6267, 6268, 6269, 6270, 6271}};

  // 1 after OK (the main palette stored), 0 on Cancel, the close box, or when the
  // window cannot be created. Defaults stores the built-in colours at once, Cancel or not.
  int RunDialog(wxWindow* parent);

  void OnReadFile(wxCommandEvent& event);
  void OnSaveFile(wxCommandEvent& event);
  void OnDefaults(wxCommandEvent& event);

private:
  void CreateControls();
  // The rows into the colours and the fields, every swatch repainted.
  void ShowRows(const PaletteRows& rows);

  PaletColours colours{};

  wxDECLARE_EVENT_TABLE();
};

// Settings > Palette: runs the dialog without a parent; its result.
int ShowCpalet();

}  // namespace vx
