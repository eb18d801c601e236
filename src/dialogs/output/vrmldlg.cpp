/*
 * Builds and runs the modal VRML dialog: RunDialog copies the settings into the fields,
 * CreateControls ties the controls to them, and vrml_ok receives them after OK. Cancel returns
 * before that call, so the edits are dropped.
 */
#include "dialogs/output/vrmldlg.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/base/modedialog.h"

namespace vx {

namespace {

constexpr int kFieldChars = 7;   // digits the radius and opacity fields show

}  // namespace

bool Cvrml::RunDialog(wxWindow* parent)
{
  fields = vrml_copyin();
  if (!Create(parent, "VRML File", "STR_FILE_VRML")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  // The dialog has already closed here; a refusal is only shown, and the result is true all the
  // same.
  ShowRefusal(vrml_ok(fields));
  return true;
}

void Cvrml::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);

  wxSizer* edges = AddRow(body, kControlBorder);
  AddToRow(edges, CreateCheckBox(this, kIdEdges, "Show edges", &fields.edges));
  edges->AddSpacer(kWideGroupGap);
  const wxString types[2] = {"Lines", "Cylinders - "};
  // Two columns put Cylinders last in the row, so that its label runs on into the radius field
  // that follows.
  AddToRow(edges, CreateRadioGroup(this, kIdEdgeType, "Edge type", wxArrayString(2, types), 2, &fields.edgetype));
  AddNumberRow(this, edges, {kIdRadiusLabel, "radius:", kIdRadius, kFieldChars, "IDC_EDITRAD", kControlBorder},
               &fields.radius);

  wxSizer* faces = AddRow(body, kControlBorder);
  AddToRow(faces, CreateCheckBox(this, kIdFaces, "Show faces", &fields.faces));
  faces->AddSpacer(kWideGroupGap);
  AddToRow(faces, CreateCheckBox(this, kIdFills, "Use face/form fills", &fields.fills));

  body->Add(CreateColourRow(this, kColourIds, fields.colour, {"face"}), 0, wxALL, 2 * kControlBorder);
  // The colour row creates its own label and button, so their texts can be replaced only after it
  // is built.
  SetChildLabel(kColourIds.label, "Face color (RGB):");
  SetChildLabel(kColourIds.select, "Select Color...");

  wxSizer* transp = AddRow(body, kControlBorder);
  AddToRow(transp, CreateCheckBox(this, kIdTransp, "Transparent faces - opacity:", &fields.transp));
  // The check box before it serves as the visible label, so the field is made without one; its
  // limits and its own label are attached separately below, by id, once it exists.
  AddToRow(transp, CreateField(this, kIdOpacity, kFieldChars, wxString(), "IDC_EDITOPACITY"));

  // An opacity is a fraction: 0 invisible faces, 1 opaque ones.
  AttachDoubleValidator(kIdOpacity, &fields.opacity, 0, 1);
  SetFieldLabel(kIdOpacity, "Transparent faces - opacity");

  LayoutDialog(body);
}

bool ShowCvrml(wxWindow* parent) { return runone<Cvrml>(parent); }

}  // namespace vx
