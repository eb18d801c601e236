/*
 * Runs a caller's conversion between reading a dialog's fields and showing them again.
 */
#include "dialogs/base/refill.h"

#include <utility>

#include <wx/radiobox.h>

#include "dialogs/base/validialog.h"

namespace vx {

void BindRefill(Validialog& dlg, int id, std::function<void(int selection)> refill)
{
  auto* radio = dynamic_cast<wxRadioBox*>(dlg.FindWindow(id));
  wxASSERT_MSG(radio, "BindRefill: no radio box with this id");
  if (!radio) return;
  dlg.Bind(
      wxEVT_RADIOBOX,
      [&dlg, radio, refill = std::move(refill)](wxCommandEvent&) {
        // Must precede refill: otherwise it would convert stale values, and the transfer back
        // would overwrite what was typed.
        dlg.TakeFieldValues();
        refill(radio->GetSelection());
        dlg.TransferDataToWindow();
        dlg.Refresh();
      },
      id);
}

}  // namespace vx
