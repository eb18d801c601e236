// The font dialog: a typeface among the system's fixed-width faces, a size and the
// bold and italic styles for one of the program's font records (text window, face
// labels, axes labels), with a preview of the face and size.
#pragma once

#include <string>
#include <vector>

#include <wx/fontenum.h>
#include <wx/string.h>

#include "core/state_block.h"
#include "dialogs/base/fontdlg_data.h"
#include "dialogs/base/validialog.h"

class wxChoice;
class wxListBox;
class wxPaintEvent;
class wxStaticText;
class wxUpdateUIEvent;

namespace vx {

// Makes the record's size positive, then lets the user change face, size, weight
// (par[0]) and italic (par[1]); apart from the sign nothing changes unless the user
// confirms. True when confirmed.
bool ChooseFont(const wxString& title, FontRec& rec, wxWindow* parent);
// The Font button of the label font (face labels and axis labels): the font dialog,
// titled for the button's dialog ("labels", "axes"), opens on labfontname and
// labfontsize, Bold and Italic unticked, and its record is written back at once
// through setlabelfont, confirmed or not, so that the font survives a Cancel of the
// dialog the button is in. That dialog's text labelid then shows the font.
void ChooseLabelFont(const wxString& title, wxWindow* parent, int labelid);
// The text beside that button: room for a long face name, and the label font as
// labelfontlabel() shows it.
wxStaticText* CreateLabelFontText(wxWindow* parent, int id);

// Collects the face names the toolkit enumerates.
class MyFontEnumerator : public wxFontEnumerator {
public:
  bool OnFacename(const wxString& name) override;
  wxArrayString names;
};

// Face names offered by the dialog: the fixed-width faces of the system's default
// encoding. Tests replace the list; nullptr restores the enumeration.
using FaceLister = wxArrayString (*)();
void SetFaceLister(FaceLister lister);

class Cmacfntdlg : public Validialog {
public:
  static constexpr int kIdSize = 18461, kIdFaces = 18463, kIdOther = 18467, kIdOtherText = 18468;
  static constexpr int kIdBold = 18483, kIdItalic = 18499;

  // True when the user confirmed; then the record holds the choice.
  bool RunDialog(const wxString& title, FontRec& rec, wxWindow* parent);

  void OnChange(wxCommandEvent& event);
  void OnUpdateUI(wxUpdateUIEvent& event);
  void OnPaintPreview(wxPaintEvent& event);

private:
  void CreateControls(const wxArrayString& names);
  // Reads the list and the size choice into the choice (the validators hold the rest).
  void ReadChoice();

  std::vector<std::string> faces;   // offered, UTF-8
  FontChoice choice;                // what the dialog shows and the user changes
  wxListBox* facelist = nullptr;    // 18463
  wxChoice* sizechoice = nullptr;   // 18461
  wxWindow* preview = nullptr;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
