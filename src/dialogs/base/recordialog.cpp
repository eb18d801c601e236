#include "dialogs/base/recordialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/validate.h>

#include "core/messages.h"
#include "dialogs/base/questions.h"

namespace vx {

// clang-format off
wxBEGIN_EVENT_TABLE(Recordialog, Validialog)
  EVT_BUTTON(kIdRecordLast, Recordialog::OnLast)
  EVT_BUTTON(kIdRecordNext, Recordialog::OnNext)
wxEND_EVENT_TABLE()
// clang-format on

bool Recordialog::RunRecord(wxWindow* parent, const wxString& title, const wxString& titlekey,
                            const wxString& question)
{
  if (!Create(parent, title, titlekey)) {
    CancelRecord();
    return false;
  }
  SetSaveQuestion(question);
  CreateControls();
  ShowFields();
  GetSizer()->SetSizeHints(this);
  if (ShowModalWithDefault() == kIdOk) return true;
  CancelRecord();
  return false;
}

wxBoxSizer* Recordialog::CreateMoveButtons(const wxString& last, const wxString& next, int border, int flags)
{
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxButton(this, kIdRecordLast, last), 0, flags, border);
  row->Add(new wxButton(this, kIdRecordNext, next), 0, flags, border);
  return row;
}

Refusal Recordialog::OkRefusal()
{
  ReadOtherFields();
  return Refusal(OkRecord());
}

void Recordialog::OnLast(wxCommandEvent&) { ShowRefusal(Refusal(LastRecord().refusal)); }

// A record Next could not store stays shown, shown again after its refusal.
void Recordialog::OnNext(wxCommandEvent&)
{
  const RecordMove move = NextRecord();
  ShowRefusal(Refusal(move.refusal));
  if (move.showagain) ShowFields();
}

bool Recordialog::ReadFields()
{
  // Every field is checked before anything is taken over from a refused set; the
  // validators leave the values of untouched fields alone.
  if (!TakeFields()) return false;
  ReadOtherFields();
  return true;
}

void Recordialog::ShowFields()
{
  TransferDataToWindow();
  ShowOtherFields();
  UpdateTitle();
  Refresh();
}

bool Recordialog::AskSave() { return ShowSaveChanges(this, savequestion); }

}  // namespace vx
