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
  if (!Create(parent, title, "STR_INPUT1_ANGLE")) return 0;
  CreateControls();
  ShowAngle(true);
  return ShowModalWithDefault() == kIdOk ? 1 : 0;
}

const Cangle::FaceLabels& Cangle::Labels() const
{
  static constexpr FaceLabels kIndices{{"h", "k", "l"}, {"Face 1 indices:", "Face 2 indices:"}};
  return kIndices;
}

const Cangle::FaceLabels& Qangle::Labels() const
{
  static constexpr FaceLabels kNormals{{"x", "y", "z"}, {"Face 1 normal:", "Face 2 normal:"}};
  return kNormals;
}

IndexVars Cangle::FaceVars(int face) { return {face == 1 ? data.hkl1 : data.hkl2, kFieldChars}; }

void Cangle::CreateControls()
{
  auto* grid = new wxFlexGridSizer(4, 0, 0);
  AddToRow(grid, new wxStaticText(this, kIdCorner, wxString()), kTightBorder, wxALIGN_CENTER);
  const FaceLabels& names = Labels();
  for (int k = 0; k < 3; k++)
    AddToRow(grid, new wxStaticText(this, kIdH + k, names.heads[k]), kTightBorder, wxALIGN_CENTER);
  for (auto [face, label, ids] : {std::tuple{1, kIdFace1, kIdsFace1}, std::tuple{2, kIdFace2, kIdsFace2}}) {
    AddToRow(grid, new wxStaticText(this, label, names.faces[face - 1]), kTightBorder, wxALIGN_CENTER);
    for (int k = 0; k < 3; k++)
      AddToRow(grid, CreateIndexField(this, ids[k], FaceVars(face), k), kTightBorder, wxALIGN_CENTER);
  }

  auto* result = new wxBoxSizer(wxHORIZONTAL);
  AddStretchedToRow(result, new wxStaticText(this, kIdResult, kAngleLineBlank), kTightBorder);
  AddToRow(result, CreateSizedButton(this, kIdGetAngle, "Get Angle"), kTightBorder);

  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL);
  body->Add(result, 0, wxEXPAND | wxTOP, 4 * kTightBorder);
  LayoutDialog(body, ButtonRow{nullptr, "Done", true});
}

// The result line: the angle, or no number when none is defined.
void Cangle::ShowAngle(bool defined)
{
  SetChildLabel(kIdResult, defined ? angleline(Angle()).c_str() : kAngleLineBlank);
}

// The fields keep what the user typed; the button may be pressed any number of times.
// An angle that cannot be computed leaves no number in the line.
void Cangle::OnGetAngle(wxCommandEvent&)
{
  if (!TakeFields()) return;
  const std::string why = GetAngle();
  ShowRefusal(Refusal(why));
  ShowAngle(why.empty());
  Refresh();
}

std::string Cangle::GetAngle() { return getangle(data); }

}  // namespace vx
