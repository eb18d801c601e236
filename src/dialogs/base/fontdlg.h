// The font dialog: a typeface among the system's fixed-width faces, a size and the
// bold and italic styles for one of the program's font records (text window, face
// labels, axes labels), with a preview of the face and size.
#pragma once

#include <vector>

#include <wx/dialog.h>
#include <wx/fontenum.h>
#include <wx/string.h>

#include "core/state_block.h"

class wxCheckBox;
class wxChoice;
class wxListBox;
class wxPaintEvent;
class wxTextCtrl;

namespace vx {

// Makes the record's size positive, then lets the user change face, size, weight
// (par[0]) and italic (par[1]); apart from the sign nothing changes unless the user
// confirms. True when confirmed.
bool ChooseFont(const wxString& title, FontRec& rec, wxWindow* parent);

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

class Cmacfntdlg : public wxDialog {
public:
  Cmacfntdlg(const wxString& title, wxWindow* parent);
  // True when the user confirmed; then the four values hold the choice.
  bool RunDialog(Str<256>* facebuf, int* size, int* weight, int* italic);
  void ApplyChoice();
  void OnChange(wxCommandEvent& event);
  void OnPaint(wxPaintEvent& event);

private:
  void CreateControls();
  void EnableOther();

  wxArrayString facenames;
  int nfaces = 0;
  wxListBox* facelist = nullptr;    // 18463
  wxChoice* sizechoice = nullptr;   // 18461
  wxTextCtrl* otherfield = nullptr; // 18467
  Str<256>* facebuf = nullptr;      // caller's face, written only on OK
  wxString face;                    // face currently chosen
  int size = 0;                     // points
  int dlgwidth = 0, dlgheight = 0, rowheight = 0, listwidth = 0, listheight = 0;  // pixels
  int othersize = 11;               // bound to the Other field
  wxCheckBox* boldbox = nullptr;    // 18483
  wxCheckBox* italicbox = nullptr;  // 18499
  bool bold = false, italic = false;
  int weightval = 40, italicval = 0;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
