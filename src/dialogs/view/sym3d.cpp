/*
 * Shows the 3D symmetry display settings in a modal window and stores them if it ends with OK. One
 * Sym3dFields member carries the data: it is filled from the stored settings, the controls are
 * bound to addresses inside it, and it is written back whole after OK. Range limits are given to
 * the controls and again in sym3d_refusal, reached through OkRefusal, so the two sets must agree.
 */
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

constexpr int kFieldChars = 7;
constexpr int kScaleLabel = 150;  // pixels: the scale labels line up their fields

}  // namespace

bool Csym3d::RunDialog(wxWindow* parent)
{
  // Filled before CreateControls, which binds the controls to addresses in fields. A cancelled run
  // leaves its edits only here, and the next run overwrites them.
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
  auto* body = new wxBoxSizer(wxVERTICAL);

  // Symmetry axes.
  auto* axes = new wxStaticBoxSizer(wxVERTICAL, this, "Symmetry axes");
  wxWindow* ab = axes->GetStaticBox();
  auto* a1 = new wxBoxSizer(wxHORIZONTAL);
  const wxString styles[2] = {"Lines", "Cylinders"};
  AddToRow(a1, CreateRadioGroup(ab, kIdAxStyle, "Label", wxArrayString(2, styles), 2, &fields.axstyle), kLooseBorder);
  // No limits are given: radius, like thickness below, only has to be a finite number, and
  // sym3d_refusal checks it the same way.
  AddNumberRow(ab, a1, {kLabelId, "radius:", kIdRadius, kFieldChars, "text", kLooseBorder}, &fields.radius);
  axes->Add(a1);
  axes->Add(CreateColourRow(ab, kAxisIds, fields.axes, {"axes"}), 0, wxALL, kLooseBorder);
  body->Add(axes, 0, wxEXPAND | wxALL, kLooseBorder);

  // Mirror planes.
  auto* planes = new wxStaticBoxSizer(wxVERTICAL, this, "Mirror planes");
  wxWindow* pb = planes->GetStaticBox();
  auto* p1 = new wxBoxSizer(wxHORIZONTAL);
  AddNumberRow(pb, p1, {kLabelId, "Thickness", kIdThickness, kFieldChars, "text", kLooseBorder}, &fields.thickness);
  p1->AddSpacer(kColumnGap);
  AddNumberRow(pb, p1, {kLabelId, "Opacity (0.0-1.0):", kIdOpacity, kFieldChars, "text", kLooseBorder}, &fields.opacity,
               0.0, 1.0);
  planes->Add(p1);
  planes->Add(CreateColourRow(pb, kPlaneIds, fields.planes, {"mirror planes"}), 0, wxALL, kLooseBorder);
  const wxString outlines[2] = {"Circular", "Square"};
  planes->Add(CreateRadioGroup(pb, kIdOutline, "Outline", wxArrayString(2, outlines), 2, &fields.outline), 0, wxALL,
              kLooseBorder);
  body->Add(planes, 0, wxEXPAND | wxALL, kLooseBorder);
  // Set after both colour rows exist, because the children are found by their ids.
  SetChildLabel(kAxisIds.select, "Select Color");
  SetChildLabel(kPlaneIds.select, "Select Color");

  // The scales.
  auto scalerow = [&](const char* label, int id) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // 150 is a minimum, so a wide font does not cut the longest label: a measured 190 gives 194, a
    // measured 130 gives 150.
    int width = std::max(kScaleLabel, DialogTextWidth(this, "Scale factor for mirror planes:") + 4);
    AddToRow(row, new wxStaticText(this, kLabelId, label, wxDefaultPosition, wxSize(width, -1)), kLooseBorder);
    AddToRow(row, field(this, id), kLooseBorder);
    body->Add(row);
    return row;
  };
  scalerow("Scale factor for axes:", kIdAxScale);
  // The row is already in body, but LayoutDialog runs last, so the symbol size added here is still
  // laid out with it.
  wxSizer* mir = scalerow("Scale factor for mirror planes:", kIdMirScale);
  mir->AddSpacer(kColumnGap);
  AddNumberRow(this, mir, {kLabelId, "Symbol size:", kIdSymSize, kFieldChars, "text", kLooseBorder}, &fields.symsize,
               kMinSymSize, 1.0);
  scalerow("Scale factor for crystal:", kIdXtlScale);
  body->AddSpacer(kGroupGap);

  AttachDoubleValidator(kIdAxScale, &fields.axscale, 0.0, 1.0);
  AttachDoubleValidator(kIdMirScale, &fields.mirscale, 0.0, 1.0);
  AttachDoubleValidator(kIdXtlScale, &fields.xtlscale, 0.0, 1.0);

  LayoutDialog(body);
}

// The fields' own ranges are checked by their validators; a crystal scale of 0 is
// refused here, the dialog staying open.
Refusal Csym3d::OkRefusal() { return sym3d_refusal(fields); }

}  // namespace vx
