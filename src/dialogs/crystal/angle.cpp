#include "dialogs/crystal/angle.h"

#include <climits>
#include <tuple>
#include <utility>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/messages.h"

namespace vx {

namespace {

constexpr int kFieldChars = 6;  // digits an index field shows

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cangle, Validialog)
  EVT_BUTTON(Cangle::kIdGetAngle, Cangle::OnGetAngle)
wxEND_EVENT_TABLE()
// clang-format on

int Cangle::RunDialog(wxWindow* parent)
{
  data = AngleData{};
  qdata = QangleData{};
  if (!Create(parent, cartesian ? "Interfacial Angle (Cartesian)" : "Interfacial Angle", "STR_INPUT1_ANGLE"))
    return 0;
  CreateControls();
  ShowAngle(true);
  return ShowModalWithDefault() == kIdOk ? 1 : 0;
}

void Cangle::CreateControls()
{
  auto* grid = new wxFlexGridSizer(4, 0, 0);
  AddToRow(grid, new wxStaticText(this, kIdCorner, wxString()), kTightBorder, wxALIGN_CENTER);
  for (auto [id, text] : {std::pair{kIdH, "h"}, std::pair{kIdK, "k"}, std::pair{kIdL, "l"}})
    AddToRow(grid, new wxStaticText(this, id, text), kTightBorder, wxALIGN_CENTER);
  // The columns are headed h, k, l in the Cartesian mode too.
  for (auto [label, text, ids, hkl, vec] :
       {std::tuple{kIdFace1, "Face 1 indices:", kIdsFace1, data.hkl1, qdata.v1},
        std::tuple{kIdFace2, "Face 2 indices:", kIdsFace2, data.hkl2, qdata.v2}}) {
    AddToRow(grid, new wxStaticText(this, label, text), kTightBorder, wxALIGN_CENTER);
    for (int k = 0; k < 3; k++) {
      AddToRow(grid, CreateField(this, ids[k], cartesian ? kCartChars : kFieldChars), kTightBorder, wxALIGN_CENTER);
      if (cartesian)
        AttachDoubleValidator(ids[k], &vec[k]);
      else
        AttachIntValidator(ids[k], &hkl[k]);
    }
  }

  auto* result = new wxBoxSizer(wxHORIZONTAL);
  result->Add(new wxStaticText(this, kIdResult, kAngleLineBlank), 1, wxALL | wxALIGN_CENTER_VERTICAL, kTightBorder);
  result->Add(CreateSizedButton(this, kIdGetAngle, "Get Angle"), 0, wxALL | wxALIGN_CENTER_VERTICAL, kTightBorder);

  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL);
  body->Add(result, 0, wxEXPAND | wxTOP, 4 * kTightBorder);
  LayoutDialog(body, ButtonRow{nullptr, "Done", true});
}

// The result line: the angle, or no number when none is defined.
void Cangle::ShowAngle(bool defined)
{
  SetChildLabel(kIdResult, defined ? angleline(cartesian ? qdata.angle : data.angle).c_str() : kAngleLineBlank);
}

// The fields keep what the user typed; the button may be pressed any number of times.
// An angle that cannot be computed leaves no number in the line.
void Cangle::OnGetAngle(wxCommandEvent&)
{
  if (!TakeFields()) return;
  if (cartesian) {
    ShowAngle(qgetangle(qdata));
  } else {
    const std::string why = getangle(data);
    ShowRefusal(Refusal(why, kMessageTitle));
    ShowAngle(why.empty());
  }
  Refresh();
}

}  // namespace vx
