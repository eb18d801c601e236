#include "dialogs/import/ciflst.h"

#include <algorithm>

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "dialogs/base/wxutil.h"
#include "dialogs/import/ciflst_data.h"

namespace vx {

namespace {

// text in lines that are each no wider than width (pixels) in w's font: broken before
// a "/" where it can be, else between characters (a name wider than the width).
wxString brokenpath(const wxWindow* w, const wxString& text, int width)
{
  auto fits = [w, width](const wxString& line) { return w->GetTextExtent(line).x <= width; };
  wxString out, line;
  auto endline = [&out, &line] {
    if (!line.empty()) out += (out.empty() ? "" : "\n") + line;
    line.clear();
  };
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t slash = text.find('/', from + 1);
    const wxString piece = text.substr(from, slash == wxString::npos ? wxString::npos : slash - from);
    from += piece.size();
    if (fits(line + piece)) {
      line += piece;
      continue;
    }
    endline();
    for (wxUniChar c : piece) {
      if (!line.empty() && !fits(line + c)) endline();
      line += c;
    }
  }
  endline();
  return out;
}

}  // namespace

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
  auto* file = new wxStaticText(this, kIdFile, "");
  body->Add(file, 0, wxALL, kControlBorder);
  body->Add(CreateTitledListBox(this, kIdCaption, kIdList, "Select data set, phase or crystal", FromDIP(160)), 1,
            wxEXPAND);
  list = static_cast<wxListBox*>(FindWindow(kIdList));
  const int listwidth = std::max(FromDIP(360), CaptionWidth());
  list->SetMinSize(wxSize(listwidth, FromDIP(160)));
  // The file's whole path, on as many lines as it takes within the list's width.
  file->SetLabelText(brokenpath(file, wxs(ciflstfile()), listwidth));
  file->SetMinSize(wxSize(std::max(FromDIP(320), file->GetBestSize().x), -1));
  list->Clear();
  for (const std::string& item : ciflstitems()) list->Append(wxs(item));
  // The first data set is offered, so that OK always imports one.
  if (!list->IsEmpty()) list->SetSelection(0);
  LayoutDialog(body);
  FindWindow(kIdOk)->SetFocus();

  if (ShowModalWithDefault() != kIdOk) return 0;
  if (!result) result = ciflstresult(list->GetSelection());
  return result;
}

Refusal Cciflst::OkRefusal()
{
  return Refusal(ciflstrefusal(list->GetSelection(), static_cast<int>(list->GetCount())));
}

void Cciflst::OnDoubleClick(wxCommandEvent&)
{
  result = ciflstresult(list->GetSelection());
  EndModal(kIdOk);
}

}  // namespace vx
