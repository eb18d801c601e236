// Cpalcols, "Select Color": the colour picker of every colour setting. It offers the
// sixteen colours of the main palette and one custom colour set with the platform's
// colour picker. The caller puts the colour to edit into `pickcolor`, runs the
// dialog and, when it returns true, reads the chosen colour back from there.
#pragma once

#include <string>

#include <wx/string.h>

#include "dialogs/base/palcols_data.h"
#include "dialogs/base/validialog.h"
#include "platform/qd_types.h"

class wxPaintEvent;
class wxRadioButton;

namespace vx {

// The platform colour picker, with 16-bit components: starts on `in`, and returns
// in `out` the colour chosen, or `in` when the user cancels.
using ColorPicker = void (*)(wxWindow* parent, const wxString& prompt, const qd::RGBColor& in, qd::RGBColor& out);
void GetColor(wxWindow* parent, const wxString& prompt, const qd::RGBColor& in, qd::RGBColor& out);
// Replaces the picker (tests); nullptr restores the toolkit's colour dialog.
void SetColorPicker(ColorPicker picker);

class Cpalcols : public Validialog {
public:
  static constexpr int kIdCustom = 6139;      // "Custom" button; palette swatch k is kIdCustom + k
  static constexpr int kIdCustomBox = 6156;   // swatch of the custom colour
  static constexpr int kIdRadio = 9100;       // custom radio; palette radio k is kIdRadio + k
  static constexpr int kIdBlank = 6017;
  static constexpr int kIdPaletteText = 6001;

  // True when the user confirmed; `pickcolor` then holds the chosen colour. False
  // leaves `pickcolor` as it was. word names the colour being chosen ("fill").
  bool RunDialog(const char* word, wxWindow* parent);

  void OnRadio(wxCommandEvent& event);
  void OnCustom(wxCommandEvent& event);
  void OnPaint(wxPaintEvent& event);

private:
  void CreateControls();

  int selection = 0;   // 0 the custom colour, 1..16 the palette entry chosen
  std::string word;    // kept, not shown
  int custom = 0;      // packed custom colour
  wxRadioButton* radios[kPaletteEntries + 1] = {};  // [0] the custom colour's

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
