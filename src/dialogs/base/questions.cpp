#include "dialogs/base/questions.h"

#include <wx/artprov.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include "core/messages.h"
#include "core/state_block.h"
#include "dialogs/base/modedialog.h"

namespace vx {

namespace {

// The window a box stands over when neither its caller nor the toolkit found one (the
// toolkit takes the active window, else the first one, when they are on screen): the
// graphics window while it is shown, else the start-up window while it is shown.
wxWindow* programwindow()
{
  for (wxWindow* w : {static_cast<wxWindow*>(sb.grafframe), static_cast<wxWindow*>(sb.initframe)})
    if (w && w->IsShown()) return w;
  return nullptr;
}

// The message box: the message beside its icon, the buttons of the style under a
// line, and a line of nothing as wide as the title needs. Built at once, so that it
// has its size before it is shown. (The system's own box sizes itself to its text
// when it is shown and cannot be widened.)
class TitledMessageBox : public wxMessageDialogBase {
public:
  TitledMessageBox(wxWindow* parent, const wxString& text, const wxString& caption, long style)
      : wxMessageDialogBase(parent, text, caption, style)
  {
    constexpr int kLineChars = 60;  // a longer message is wrapped at about this width
    if (!m_parent) m_parent = programwindow();
    wxDialog::Create(m_parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    // A window comes on screen in front of the windows shown before it. The parent
    // may come after the box: the window manager maps the start-up window only once
    // it knows the size of its frame, and a question asked as the program starts
    // (a document named on the command line) is up by then. The box is raised in
    // front of its parent whenever the parent comes on screen.
    if (m_parent) {
      owner = m_parent;
      owner->Bind(wxEVT_SHOW, &TitledMessageBox::onownershown, this);
    }
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    const wxIcon icon = wxArtProvider::GetMessageBoxIcon(static_cast<int>(style & wxICON_MASK));
    if (icon.IsOk())
      AddToRow(line, new wxStaticBitmap(this, wxID_ANY, icon), kGroupGap, wxALIGN_CENTER_VERTICAL, wxRIGHT);
    line->Add(CreateTextSizer(text, DialogTextWidth(this, wxString('x', kLineChars))), 0, wxALIGN_CENTER_VERTICAL);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(line, 1, wxALL, kGroupGap);
    top->Add(TitleWidth(this, caption), 0);
    const long buttons = style & (wxOK | wxCANCEL | wxYES_NO | wxHELP | wxNO_DEFAULT | wxCANCEL_DEFAULT);
    if (wxSizer* row = CreateSeparatedButtonSizer(buttons)) top->Add(row, 0, wxEXPAND | wxALL, kGroupGap);
    SetSizerAndFit(top);
    Centre(wxBOTH);
    // Escape and the close box answer Cancel, as the system's box does (the toolkit's
    // dialog would press Yes or OK in a box without Cancel).
    SetEscapeId(wxID_CANCEL);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
      if (e.GetKeyCode() == WXK_ESCAPE)
        EndModal(wxID_CANCEL);
      else
        e.Skip();
    });
    const auto end = [this](wxCommandEvent& e) { EndModal(e.GetId()); };
    for (int id : {wxID_YES, wxID_NO, wxID_HELP}) Bind(wxEVT_BUTTON, end, id);
  }

  ~TitledMessageBox() override
  {
    if (owner) owner->Unbind(wxEVT_SHOW, &TitledMessageBox::onownershown, this);
  }

private:
  void onownershown(wxShowEvent& event)
  {
    event.Skip();
    if (event.IsShown() && IsShown()) CallAfter([this] { Raise(); });
  }

  wxWeakRef<wxWindow> owner;  // the parent whose showing raises the box
};

// The parent of a box given none (BoxParentScope).
wxWindow* boxparent = nullptr;

}  // namespace

BoxParentScope::BoxParentScope(wxWindow* over) : before(boxparent) { boxparent = over; }

BoxParentScope::~BoxParentScope() { boxparent = before; }

int ShowMessageBox(const wxString& text, const wxString& caption, long style, wxWindow* parent)
{
  if (!parent) parent = boxparent;
  // As wxMessageBox: an icon unless one is given or refused.
  if (!(style & wxICON_NONE) && !(style & wxICON_MASK)) style |= style & wxYES ? wxICON_QUESTION : wxICON_INFORMATION;
  TitledMessageBox box(parent, text, caption.empty() ? wxString(kProgramName) : caption, style);
  switch (box.ShowModal()) {
    case wxID_OK: return wxOK;
    case wxID_YES: return wxYES;
    case wxID_NO: return wxNO;
    case wxID_HELP: return wxHELP;
    default: return wxCANCEL;
  }
}

bool ShowSaveChanges(wxWindow* parent, const wxString& message)
{
  if (sb.nosave) return true;
  return runone<Csavechange>(parent, message);
}

bool Csavechange::RunDialog(wxWindow* parent, const wxString& message)
{
  omit = sb.nosave != 0;
  if (!Create(parent, "Save Changes", "STR_SAVECHANGES")) return false;
  CreateControls(message);
  int code = ShowModalWithDefault();
  // The box reaches omit only through Yes: the toolkit transfers values on OK only.
  sb.nosave = omit ? 1 : 0;
  return code == kIdOk;
}

void Csavechange::CreateControls(const wxString& message)
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  AddToRow(body, new wxStaticText(this, kIdMessage, message), 2 * kControlBorder, wxALIGN_CENTER_HORIZONTAL, wxBOTTOM);
  body->Add(CreateCheckBox(this, kIdOmit, "In future, omit 'Save Changes' queries", &omit), 0,
            wxALIGN_CENTER_HORIZONTAL);
  LayoutDialog(body, {"Yes", "No", true});
}

bool Chelpdialog::RunDialog(wxWindow* parent, const wxString& message, const wxString& titlekey)
{
  if (!Create(parent, kProgramName, titlekey)) return false;
  CreateControls(message);
  CentreOnScreen(wxBOTH);
  // Return answers OK: the focus starts on OK. (The first button of the row, Help,
  // would take it, and Return presses the button that has the focus.)
  if (wxWindow* ok = FindWindow(kIdOk)) ok->SetFocus();
  return ShowModalWithDefault() == kIdOk;
}

void Chelpdialog::CreateControls(const wxString& message)
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  AddToRow(body,
           new wxStaticText(this, kIdQuestion, message, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL),
           2 * kControlBorder, wxALIGN_CENTER_HORIZONTAL, wxBOTTOM);
  LayoutDialog(body);
}

}  // namespace vx
