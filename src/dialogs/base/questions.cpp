#include "dialogs/base/questions.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/state_block.h"

namespace vx {

namespace {

constexpr int kGap = 8;  // pixels between the question and what follows it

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
  CreateControls(message);
  int code = ShowModalWithDefault();
  // The box reaches omit only through Yes: the toolkit transfers values on OK only.
  sb.nosave = omit ? 1 : 0;
  return code == kIdOk;
}

void Csavechange::CreateControls(const wxString& message)
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(new wxStaticText(this, kIdMessage, message), 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, kGap);
  body->Add(new wxCheckBox(this, kIdOmit, "In future, omit 'Save Changes' queries"), 0, wxALIGN_CENTER_HORIZONTAL);
  AttachCheckBoxValidator(kIdOmit, &omit);
  LayoutDialog(body, {"Yes", "No", true});
}

bool Chelpdialog::RunDialog(wxWindow* parent, const wxString& message, const wxString& titlekey)
{
  if (!Create(parent, wxString(), titlekey)) return false;
  CreateControls(message);
  CentreOnScreen(wxBOTH);
  return ShowModalWithDefault() == kIdOk;
}

void Chelpdialog::CreateControls(const wxString& message)
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(new wxStaticText(this, kIdQuestion, message, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL),
            0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, kGap);
  LayoutDialog(body);
}

}  // namespace vx
