#include "dialogs/base/recordialog.h"

#include <wx/textctrl.h>
#include <wx/validate.h>

#include "dialogs/base/questions.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/base/wxutil.h"

namespace vx {

bool Recordialog::readfields()
{
  // Every field is checked before anything is taken over from a refused set; the
  // validators leave the values of untouched fields alone.
  if (!Validate() || !TransferDataFromWindow()) return false;
  return ReadOtherFields();
}

void Recordialog::showfields()
{
  TransferDataToWindow();
  ShowOtherFields();
  UpdateTitle();
  Refresh();
}

bool Recordialog::asksave() { return ShowSaveChanges(this, savequestion); }

int Recordialog::TypedInt(int id, int fallback) const
{
  int v = 0;
  return parseint(utf8(FieldText(id)), v) ? v : fallback;
}

wxString Recordialog::FieldText(int id) const
{
  auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(id));
  return t ? t->GetValue() : wxString();
}

}  // namespace vx
