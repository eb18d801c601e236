#include "dialogs/view/vecrot.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/messages.h"
#include "core/ui.h"
#include "dialogs/view/rotturns_data.h"

namespace vx {

namespace {

constexpr int kBorder = 5;
constexpr int kIndexChars = 5;
constexpr int kAngleChars = 8;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cvecrot, Validialog)
  EVT_BUTTON(Cvecrot::kIdRotate, Cvecrot::OnRotate)
wxEND_EVENT_TABLE()
// clang-format on

bool Cvecrot::RunDialog(wxWindow* parent)
{
  if (!Create(parent, "Rotate on Crystal Vector", "STR_ROTATE_VECROT")) return false;
  fields = vecrot_copyin();
  CreateControls();
  turnsopen();
  if (ShowModalWithDefault() != kIdOk) {
    turnsdrop();
    return false;
  }
  turnsapply();
  return fields.replot;
}

void Cvecrot::CreateControls()
{
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(new wxStaticText(this, kLabelId, "Structure vector components (integers)"), 0, wxALL, kBorder);
  auto* vector = new wxBoxSizer(wxHORIZONTAL);
  const struct {
    int id;
    const char* name;
  } cells[] = {{kIdU, "IDC_EDITU"}, {kIdV, "IDC_EDITV"}, {kIdW, "IDC_EDITW"}};
  for (int k = 0; k < 3; k++) {
    vector->Add(CreateField(this, cells[k].id, kIndexChars, wxString(), cells[k].name), 0, wxALL, 2);
    AttachIntValidator(cells[k].id, &fields.uvw[k]);
  }
  left->Add(vector, 0, wxLEFT | wxRIGHT, kBorder);
  left->Add(CreateNumField(this, kLabelId, kIdAngle, "Angle (deg.):", &fields.angle, -kTurnAngleMax, kTurnAngleMax,
                           kAngleChars),
            0, wxALL, kBorder);
  // Sized by its longest text; the run shows the count before the dialog appears.
  left->Add(new wxStaticText(this, kIdCount, "No. of rotations made: 9999999", wxDefaultPosition, wxDefaultSize,
                             wxST_NO_AUTORESIZE),
            0, wxALL, kBorder);
  SetChildLabel(kIdCount, turnscountline(0).c_str());
  auto* right = new wxBoxSizer(wxVERTICAL);
  right->Add(new wxButton(this, kIdRotate, "Rotate"), 0, wxALL | wxEXPAND, kBorder);
  right->AddSpacer(2 * kBorder);
  right->Add(new wxCheckBox(this, kIdReplot, "Replot"), 0, wxALL, kBorder);
  auto* body = new wxBoxSizer(wxHORIZONTAL);
  body->Add(left, 0);
  body->Add(right, 0, wxLEFT, 2 * kBorder);
  AttachCheckBoxValidator(kIdReplot, &fields.replot);
  LayoutDialog(body, ButtonRow{"Done"});
}

void Cvecrot::OnRotate(wxCommandEvent&)
{
  // The fields as typed, without the range check of Done: a field that does not
  // read keeps its value.
  TakeFieldValues();
  if (const char* why = vecrot_press(fields)) {
    ui::message("Message", why);
    return;
  }
  SetChildLabel(kIdCount, turnscountline(fields.count).c_str());
  beep();
  Refresh();
}

}  // namespace vx
