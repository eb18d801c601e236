#include "dialogs/base/questions.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/state_block.h"

namespace vx {

namespace {

constexpr int kIdMessage = 18500;   // save-changes message
constexpr int kIdOmit = 18483;      // "In future, omit ..." check box
constexpr int kIdQuestion = 18462;  // help-dialog message

// Sets the initial width of the message; the run function puts the question in.
constexpr const char* kPlaceholder = "Save changes to current fill?xxxxxxxxxxxxxxxxxx";
static_assert(std::char_traits<char>::length(kPlaceholder) == 47);

// Button size of the dialog metrics, or the toolkit's default before they are set.
wxSize btnsize()
{
  return wxSize(sb.btnsize[0] > 0 ? sb.btnsize[0] : -1, sb.btnsize[1] > 0 ? sb.btnsize[1] : -1);
}

void addbutton(wxWindow* parent, wxSizer* row, int id, const wxString& label)
{
  row->Add(new wxButton(parent, id, label, wxDefaultPosition, btnsize()), 0, wxALL | wxALIGN_CENTER_VERTICAL, 2);
}

}  // namespace

bool ShowSaveChanges(wxWindow* parent, const wxString& message)
{
  if (sb.nosave) return true;
  Csavechange dlg;
  return dlg.RunDialog(parent, message);
}

bool Csavechange::RunDialog(wxWindow* parent, const wxString& message)
{
  omit = sb.nosave != 0;
  if (!Create(parent, "Save Changes", "STR_SAVECHANGES")) return false;
  CreateControls(this, true);
  AttachCheckBoxValidator(kIdOmit, &omit);
  SetChildLabel(kIdMessage, message.utf8_str());
  // The message may be wider than the placeholder.
  GetSizer()->SetSizeHints(this);
  int code = ShowModalWithDefault();
  // The box reaches omit only through Yes: the toolkit transfers values on OK only.
  sb.nosave = omit ? 1 : 0;
  return code == kIdOk;
}

void Csavechange::CreateControls(wxWindow* parent, bool fit)
{
  auto* main = new wxBoxSizer(wxVERTICAL);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(60, 10, 0, wxALL, 5);
  addbutton(parent, buttons, kIdHelp, "Help");
  addbutton(parent, buttons, kIdCancel, "No");
  addbutton(parent, buttons, kIdOk, "Yes");
  main->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 5);
  main->Add(new wxStaticText(parent, kIdMessage, kPlaceholder), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
  main->Add(new wxCheckBox(parent, kIdOmit, "In future, omit 'Save Changes' queries"), 0,
            wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
  parent->SetAutoLayout(true);
  parent->SetSizer(main);
  if (fit) {
    main->Fit(parent);
    main->SetSizeHints(parent);
  }
}

bool Chelpdialog::RunDialog(wxWindow* parent, const wxString& message, const wxString& titlekey)
{
  if (!Create(parent, wxString(), titlekey)) return false;
  CreateControls(this, message);
  CentreOnScreen(wxBOTH);
  return ShowModalWithDefault() == kIdOk;
}

void Chelpdialog::CreateControls(wxWindow* parent, const wxString& message)
{
  auto* main = new wxBoxSizer(wxVERTICAL);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  addbutton(parent, buttons, kIdHelp, "Help");
  addbutton(parent, buttons, kIdCancel, "Cancel");
  addbutton(parent, buttons, kIdOk, "OK");
  main->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 2);
  main->Add(new wxStaticText(parent, kIdQuestion, message, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL),
            0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
  parent->SetAutoLayout(true);
  parent->SetSizer(main);
  main->Fit(parent);
  main->SetSizeHints(parent);
}

}  // namespace vx
