#include "dialogs/view/vecrot.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/messages.h"
#include "dialogs/view/rotturns_data.h"

namespace vx {

namespace {

constexpr int kIndexChars = 5;
constexpr int kAngleChars = 8;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cvecrot, Turnsdialog)
  EVT_BUTTON(Cvecrot::kIdRotate, Cvecrot::OnRotate)
wxEND_EVENT_TABLE()
// clang-format on

bool Cvecrot::RunDialog(wxWindow* parent)
{
  fields = vecrot_copyin();
  qfields = qvecrot_copyin();
  const bool replot =
      RunTurns(parent, cartesian ? "Rotate on Cartesian Crystal Vector" : "Rotate on Crystal Vector",
               "STR_ROTATE_VECROT", [this] { CreateControls(); }, cartesian ? &qfields.replot : &fields.replot);
  // The Cartesian dialog leaves no turn in the view matrix after Done either (Cancel
  // has dropped them): the turns applied are not applied again by a later command.
  if (cartesian) turnsdrop();
  return replot;
}

void Cvecrot::CreateControls()
{
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(new wxStaticText(this, kLabelId, "Structure vector components (integers)"), 0, wxALL, kLooseBorder);
  auto* vector = new wxBoxSizer(wxHORIZONTAL);
  const struct {
    int id;
    const char* name;
  } cells[] = {{kIdU, "IDC_EDITU"}, {kIdV, "IDC_EDITV"}, {kIdW, "IDC_EDITW"}};
  // The heading says integers in the Cartesian mode too, whose fields take any number.
  for (int k = 0; k < 3; k++) {
    vector->Add(CreateField(this, cells[k].id, cartesian ? kCartChars : kIndexChars, wxString(), cells[k].name), 0,
                wxALL, kTightBorder);
    if (cartesian)
      AttachDoubleValidator(cells[k].id, &qfields.vec[k]);
    else
      AttachIntValidator(cells[k].id, &fields.uvw[k]);
  }
  left->Add(vector, 0, wxLEFT | wxRIGHT, kLooseBorder);
  left->Add(CreateNumField(this, kLabelId, kIdAngle, "Angle (deg.):", cartesian ? &qfields.angle : &fields.angle,
                           -kTurnAngleMax, kTurnAngleMax, kAngleChars),
            0, wxALL, kLooseBorder);
  left->Add(CreateCountLine(), 0, wxALL, kLooseBorder);
  auto* body = new wxBoxSizer(wxHORIZONTAL);
  body->Add(left, 0);
  body->Add(CreateRotateColumn(cartesian ? &qfields.replot : &fields.replot), 0, wxLEFT, 2 * kLooseBorder);
  LayoutDialog(body, ButtonRow{"Done"});
}

void Cvecrot::OnRotate(wxCommandEvent&)
{
  // The fields as Done takes them: a field out of range or without a number is
  // refused by its validator's message and nothing turns.
  if (!TakeFields()) return;
  if (const Refusal why(cartesian ? qvecrot_press(qfields) : vecrot_press(fields), kMessageTitle); why) {
    ShowRefusal(why);
    return;
  }
  ShowPress(cartesian ? qfields.count : fields.count);
}

}  // namespace vx
