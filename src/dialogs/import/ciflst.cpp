#include "dialogs/import/ciflst.h"

#include <algorithm>

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "dialogs/base/wxutil.h"
#include "dialogs/import/ciflst_data.h"

namespace vx {

// clang-format off
wxBEGIN_EVENT_TABLE(Cciflst, Validialog)
  EVT_LISTBOX_DCLICK(Cciflst::kIdList, Cciflst::OnDoubleClick)
wxEND_EVENT_TABLE()
// clang-format on

int Cciflst::RunDialog(wxWindow* parent)
{
  result = 0;
  if (!Create(parent, "Data Sets in Import File", "CIF_LIST")) return 0;

  auto* body = new wxBoxSizer(wxVERTICAL);
  auto* file = new wxStaticText(this, kIdFile, wxs(ciflstfile()));
  file->SetMinSize(wxSize(FromDIP(320), -1));
  body->Add(file, 0, wxALL, kControlBorder);
  body->Add(CreateTitledListBox(this, kIdCaption, kIdList, "Select data set, phase or crystal", FromDIP(160)), 1,
            wxEXPAND);
  list = static_cast<wxListBox*>(FindWindow(kIdList));
  list->SetMinSize(wxSize(std::max(FromDIP(360), CaptionWidth()), FromDIP(160)));
  list->Clear();
  for (const std::string& item : ciflstitems()) list->Append(wxs(item));
  LayoutDialog(body);
  // The user picks the data set, none is offered: the list taking the focus first
  // would select its first item in the toolkit.
  FindWindow(kIdOk)->SetFocus();

  if (ShowModalWithDefault() != kIdOk) return 0;
  if (!result) result = ciflstresult(list->GetSelection());
  return result;
}

void Cciflst::OnDoubleClick(wxCommandEvent&)
{
  result = ciflstresult(list->GetSelection());
  EndModal(kIdOk);
}

}  // namespace vx
