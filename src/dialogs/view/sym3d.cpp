#include "dialogs/view/sym3d.h"

#include <algorithm>
#include <string>

#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/messages.h"

namespace vx {

namespace {

constexpr int kBorder = 5;
constexpr int kGap = 20;
constexpr int kFieldChars = 7;
constexpr int kScaleLabel = 150;  // pixels: the scale labels line up their fields

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Csym3d, Validialog)
  EVT_BUTTON(Csym3d::kAxisIds.select,  Csym3d::OnSelectAxes)
  EVT_BUTTON(Csym3d::kPlaneIds.select, Csym3d::OnSelectPlanes)
wxEND_EVENT_TABLE()
// clang-format on

bool Csym3d::RunDialog(wxWindow* parent)
{
  fields = sym3d_copyin();
  if (!Create(parent, "Symmetry Element Display (3D Mode)", "STR_SYM3D")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  sym3d_ok(fields);
  return true;
}

void Csym3d::CreateControls()
{
  // Every field has room for "0.00000".
  auto field = [](wxWindow* parent, int id) { return CreateField(parent, id, kFieldChars); };
  auto add = [](wxSizer* row, wxWindow* w) { row->Add(w, 0, wxALL | wxALIGN_CENTER_VERTICAL, kBorder); };
  auto* body = new wxBoxSizer(wxVERTICAL);

  // Symmetry axes.
  auto* axes = new wxStaticBoxSizer(wxVERTICAL, this, "Symmetry axes");
  wxWindow* ab = axes->GetStaticBox();
  auto* a1 = new wxBoxSizer(wxHORIZONTAL);
  const wxString styles[2] = {"Lines", "Cylinders"};
  add(a1, CreateRadioGroup(ab, kIdAxStyle, "Label", wxArrayString(2, styles), 2, &fields.axstyle));
  add(a1, new wxStaticText(ab, kLabelId, "radius:"));
  add(a1, field(ab, kIdRadius));
  axes->Add(a1);
  axes->Add(CreateColourRow(ab, kAxisIds, &fields.axred, &fields.axgreen, &fields.axblue), 0, wxALL, kBorder);
  body->Add(axes, 0, wxEXPAND | wxALL, kBorder);

  // Mirror planes.
  auto* planes = new wxStaticBoxSizer(wxVERTICAL, this, "Mirror planes");
  wxWindow* pb = planes->GetStaticBox();
  auto* p1 = new wxBoxSizer(wxHORIZONTAL);
  add(p1, new wxStaticText(pb, kLabelId, "Thickness"));
  add(p1, field(pb, kIdThickness));
  p1->AddSpacer(kGap);
  add(p1, new wxStaticText(pb, kLabelId, "Opacity (0.0-1.0):"));
  add(p1, field(pb, kIdOpacity));
  planes->Add(p1);
  planes->Add(CreateColourRow(pb, kPlaneIds, &fields.plred, &fields.plgreen, &fields.plblue), 0, wxALL, kBorder);
  const wxString outlines[2] = {"Circular", "Square"};
  planes->Add(CreateRadioGroup(pb, kIdOutline, "Outline", wxArrayString(2, outlines), 2, &fields.outline), 0,
              wxALL, kBorder);
  body->Add(planes, 0, wxEXPAND | wxALL, kBorder);
  SetChildLabel(kAxisIds.select, "Select Color");
  SetChildLabel(kPlaneIds.select, "Select Color");

  // The scales.
  auto scalerow = [&](const char* label, int id) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    int width = std::max(kScaleLabel, DialogTextWidth(this, "Scale factor for mirror planes:") + 4);
    add(row, new wxStaticText(this, kLabelId, label, wxDefaultPosition, wxSize(width, -1)));
    add(row, field(this, id));
    body->Add(row);
    return row;
  };
  scalerow("Scale factor for axes:", kIdAxScale);
  wxSizer* mir = scalerow("Scale factor for mirror planes:", kIdMirScale);
  mir->AddSpacer(kGap);
  add(mir, new wxStaticText(this, kLabelId, "Symbol size:"));
  add(mir, field(this, kIdSymSize));
  scalerow("Scale factor for crystal:", kIdXtlScale);
  body->AddSpacer(10);

  AttachDoubleValidator(kIdOpacity, &fields.opacity, 0.0, 1.0);
  AttachDoubleValidator(kIdRadius, &fields.radius);
  AttachDoubleValidator(kIdAxScale, &fields.axscale, 0.0, 1.0);
  AttachDoubleValidator(kIdMirScale, &fields.mirscale, 0.0, 1.0);
  AttachDoubleValidator(kIdXtlScale, &fields.xtlscale, 0.0, 1.0);
  AttachDoubleValidator(kIdThickness, &fields.thickness);
  AttachDoubleValidator(kIdSymSize, &fields.symsize, kMinSymSize, 1.0);

  LayoutDialog(body);
}

void Csym3d::OnSelectAxes(wxCommandEvent&)
{
  TransferColour(kAxisIds, false);
  if (PickColour(kAxisIds, fields.axred, fields.axgreen, fields.axblue, "axes")) Refresh();
}

void Csym3d::OnSelectPlanes(wxCommandEvent&)
{
  TransferColour(kPlaneIds, false);
  if (PickColour(kPlaneIds, fields.plred, fields.plgreen, fields.plblue, "mirror planes")) Refresh();
}

// The fields' own ranges are checked by their validators; a crystal scale of 0 is
// refused here, the dialog staying open.
Refusal Csym3d::OkRefusal()
{
  return sym3d_refusal(fields);
}

}  // namespace vx
