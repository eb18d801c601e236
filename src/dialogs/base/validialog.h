// Validialog: the base class of the program's modal dialogs. It creates the window
// with a title and a title key (from which the help page is named), shows it with OK
// as the default button, binds controls to variables through validators by control
// id, and answers the Help button. OK and Cancel are the toolkit's own wxID_OK and
// wxID_CANCEL: the toolkit validates, transfers and ends the dialog on OK, and ends
// it without transferring on Cancel, the close box and Escape.
//
// Also here: the help viewer the dialogs show their pages in, and small layout and
// painting helpers the dialogs share.
#pragma once

#include <functional>

#include <wx/dialog.h>
#include <wx/string.h>

class wxDC;
class wxHtmlHelpController;
class wxListBox;
class wxSizer;
class wxStaticText;

namespace vx {

// Control ids shared by every dialog. The OK id is also the end code of a confirmed dialog.
inline constexpr int kIdOk = wxID_OK;          // 5100
inline constexpr int kIdCancel = wxID_CANCEL;  // 5101
inline constexpr int kIdHelp = 18435;
static_assert(kIdOk == 5100 && kIdCancel == 5101, "the dialogs' ids are the toolkit's OK and Cancel");

class Validialog : public wxDialog {
public:
  Validialog() = default;
  ~Validialog() override = default;

  // Creates the window at (30, 30) with caption, system menu and close box, and sets
  // the help page from the title key. Controls inside static boxes and panels are
  // validated too. False when the window cannot be created.
  bool Create(wxWindow* parent, const wxString& title, const wxString& titlekey);
  // Makes OK (when the dialog has one) the default button, shows the dialog modally
  // and returns its end code.
  int ShowModalWithDefault();

  // Binding of a control, looked up by id among all descendants; an id no control
  // has is ignored. The control keeps its own copy of the validator.
  virtual void AttachIntValidator(int id, int* value, bool checkRange, int min, int max);
  virtual void AttachFloatValidator(int id, float* value, bool checkRange, float min, float max);
  // A field without limits passes checkRange false with min -1e10 and max 1e10.
  virtual void AttachDoubleValidator(int id, double* value, bool checkRange, double min, double max);
  virtual void AttachTextValidator(int id, wxString* value);
  // These set the control at once, before the dialog is shown.
  void AttachChoiceValidator(int id, int* value);
  void AttachRadioBoxValidator(int id, int* value);
  void AttachCheckBoxValidator(int id, bool* value);
  void AttachSpinValidator(int id, int* value);
  void AttachGenericValidator(int id, int* value);

  // A caption above a single-selection list as wide as the caption; returns the
  // sizer holding both (the caller adds it to its layout and fills the list).
  wxSizer* CreateTitledListBox(wxWindow* parent, int capid, int listid, const wxString& caption, int listheight);
  wxStaticText* CreateCaption(wxWindow* parent, int id, const wxString& caption);
  // Sets the label of a control; a null text sets an empty label.
  void SetChildLabel(int id, const char* text);

  void OnHelp(wxCommandEvent& event);

  const wxString& HelpPage() const { return helppage; }
  int CaptionWidth() const { return capwidth; }

protected:
  wxString helppage;  // file name of the dialog's page in the help book
  int capwidth = 0;   // pixels; set by CreateTitledListBox and CreateCaption
  wxString caption;   // caption last passed to those

private:
  wxDECLARE_EVENT_TABLE();
};

// Shows a page of the help book ("hidd_colors.htm") in the start-up window's help
// viewer, after making the start-up directory current.
void ShowHelpTopic(const wxString& page);
// The start-up window installs its help controller here (not owned; null removes it).
void SetHelpController(wxHtmlHelpController* ctrl);
// Replaces the display of a help page (tests); an empty function restores the controller.
void SetHelpDisplay(std::function<void(const wxString&)> show);

// Width in pixels of the text in the dialog font.
int DialogTextWidth(wxWindow* win, const wxString& text);
// Fills the rectangle of control id of win with the colour (each component taken
// modulo 256), outlined by the context's current pen. Dialogs place an empty static
// text where a swatch is to appear and call this from their paint handler.
void PaintColourSwatch(wxDC& dc, wxWindow* win, int r, int g, int b, int id);
// Selects index, clamped to the list; an empty list is left alone.
void SetListSelection(wxListBox* list, int index);
// Adds a radio box of 1 x 1 pixel with one empty choice to the sizer.
void AddHiddenRadioBox(wxWindow* parent, wxSizer* sizer);

}  // namespace vx
