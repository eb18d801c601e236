/*
 * Runs a dialog whose presses collect turns, and settles them when it closes: applied on OK,
 * dropped otherwise. A derived dialog passes its control builder to RunTurns, makes the turn in
 * its own Rotate handler and then calls ShowPress with a count that it keeps itself.
 */
#include "dialogs/view/turnsdialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/messages.h"
#include "dialogs/view/rotturns_data.h"

namespace vx {

bool Turnsdialog::RunTurns(wxWindow* parent, const wxString& title, const wxString& titlekey,
                           const std::function<void()>& build, const bool* replot)
{
  // A failed Create returns before turnsopen, so the turn state is not touched.
  if (!Create(parent, title, titlekey)) return false;
  build();
  turnsopen();
  if (ShowModalWithDefault() != kIdOk) {
    turnsdrop();
    return false;
  }
  turnsapply();
  // Read only now, after the dialog has run, so replot must point to storage that is still alive
  // here.
  return *replot;
}

wxSizer* Turnsdialog::CreateRotateColumn(bool* replot)
{
  auto* col = new wxBoxSizer(wxVERTICAL);
  col->Add(new wxButton(this, kIdRotate, "Rotate"), 0, wxALL | wxEXPAND, kLooseBorder);
  col->AddSpacer(2 * kLooseBorder);
  col->Add(CreateCheckBox(this, kIdReplot, "Replot", replot), 0, wxALL, kLooseBorder);
  return col;
}

wxWindow* Turnsdialog::CreateCountLine()
{
  // Sized by a long count; it shows the count of none at once.
  auto* line = new wxStaticText(this, kIdCount, turnscountline(9999999), wxDefaultPosition, wxDefaultSize,
                                wxST_NO_AUTORESIZE);
  line->SetLabel(turnscountline(0));
  return line;
}

void Turnsdialog::ShowPress(int count)
{
  SetChildLabel(kIdCount, turnscountline(count).c_str());
  beep();
  Refresh();
}

}  // namespace vx
