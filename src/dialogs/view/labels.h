// Clabels, "Face Index Labels": whether faces are labelled with Miller indices or
// form letters, back faces too, parentheses and minus signs, the label offsets, an
// opaque or transparent background, the pen, the label font and the label colours of
// front and back faces.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/view/labels_data.h"

namespace vx {

class Clabels : public Validialog {
public:
  static constexpr int kIdShow = 6092, kIdSigns = 6093, kIdBackground = 6106;
  static constexpr int kIdBackFaces = 6174, kIdParen = 6478, kIdReplot = 6070;
  static constexpr int kIdRight = 6466, kIdUp = 6467, kIdPenLabel = 6049, kIdPen = 6050;
  static constexpr int kIdFont = 6464, kIdFontLabel = 6108;
  static constexpr ColourRowIds kFrontIds{6001, 6468, 6469, 6470, 6471, 6472};
  static constexpr ColourRowIds kBackIds{6001, 6473, 6474, 6475, 6476, 6477};

  // True after OK with Replot ticked; false after Cancel (nothing stored but a font
  // chosen with "Font..."), when the window could not be created, or after OK with
  // Replot unticked (values stored).
  bool RunDialog(wxWindow* parent);

private:
  void CreateControls();
  void OnFont(wxCommandEvent& event);

  LabelsFields fields;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
