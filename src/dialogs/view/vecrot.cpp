/*
 * Runs the vector rotation dialog for both modes, reaching the setting only through the virtual
 * hooks. CopyIn fills it, the controls bind to it, each Rotate takes the fields, calls Press and
 * shows the new count, and Finish ends the run. Choices and VectorVars must therefore refer to
 * storage that stays in place while the window is open.
 */
#include "dialogs/view/vecrot.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/messages.h"
#include "dialogs/view/rotturns_data.h"

namespace vx {

namespace {

constexpr int kAngleChars = 8;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cvecrot, Turnsdialog)
  EVT_BUTTON(Cvecrot::kIdRotate, Cvecrot::OnRotate)
wxEND_EVENT_TABLE()
// clang-format on

bool Cvecrot::RunDialog(wxWindow* parent)
{
  CopyIn();
  const bool replot = RunTurns(
      parent, title, "STR_ROTATE_VECROT", [this] { CreateControls(); }, &Choices().replot);
  // Runs on every outcome, even when the window could not be created, so an override cannot assume
  // that turns were applied.
  Finish();
  return replot;
}

void Cvecrot::CreateControls()
{
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(new wxStaticText(this, kLabelId, VectorHeading()), 0, wxALL, kLooseBorder);
  auto* vector = new wxBoxSizer(wxHORIZONTAL);
  const struct {
    int id;
    const char* name;
  } cells[] = {{kIdU, "IDC_EDITU"}, {kIdV, "IDC_EDITV"}, {kIdW, "IDC_EDITW"}};
  for (int k = 0; k < 3; k++)
    vector->Add(CreateIndexField(this, cells[k].id, VectorVars(), k, cells[k].name), 0, wxALL, kTightBorder);
  left->Add(vector, 0, wxLEFT | wxRIGHT, kLooseBorder);
  left->Add(CreateNumField(this, kLabelId, kIdAngle, "Angle (deg.):", &Choices().angle, -kTurnAngleMax, kTurnAngleMax,
                           kAngleChars),
            0, wxALL, kLooseBorder);
  left->Add(CreateCountLine(), 0, wxALL, kLooseBorder);
  auto* body = new wxBoxSizer(wxHORIZONTAL);
  body->Add(left, 0);
  body->Add(CreateRotateColumn(&Choices().replot), 0, wxLEFT, 2 * kLooseBorder);
  LayoutDialog(body, ButtonRow{"Done"});
}

void Cvecrot::OnRotate(wxCommandEvent&)
{
  // The fields as Done takes them: a field out of range or without a number is
  // refused by its validator's message and nothing turns.
  if (!TakeFields()) return;
  // An empty text means the turn was made. On a refusal Press has not raised the count, so the
  // count line can stay as it is.
  if (const Refusal why(Press()); why) {
    ShowRefusal(why);
    return;
  }
  ShowPress(Choices().count);
}

}  // namespace vx
