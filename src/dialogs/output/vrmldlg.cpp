#include "dialogs/output/vrmldlg.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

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
  ShowRefusal(vrml_ok(fields));
  return true;
}

void Cvrml::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);

  wxSizer* edges = AddRow(body, kControlBorder);
  AddToRow(edges, new wxCheckBox(this, kIdEdges, "Show edges"));
  edges->AddSpacer(kWideGroupGap);
  const wxString types[2] = {"Lines", "Cylinders - "};
  AddToRow(edges, CreateRadioGroup(this, kIdEdgeType, "Edge type", wxArrayString(2, types), 2, &fields.edgetype));
  AddNumberRow(this, edges, {kIdRadiusLabel, "radius:", kIdRadius, kFieldChars, "IDC_EDITRAD", kControlBorder},
               &fields.radius);

  wxSizer* faces = AddRow(body, kControlBorder);
  AddToRow(faces, new wxCheckBox(this, kIdFaces, "Show faces"));
  faces->AddSpacer(kWideGroupGap);
  AddToRow(faces, new wxCheckBox(this, kIdFills, "Use face/form fills"));

  body->Add(CreateColourRow(this, kColourIds, fields.colour, {"face"}), 0, wxALL, 2 * kControlBorder);
  SetChildLabel(kColourIds.label, "Face color (RGB):");
  SetChildLabel(kColourIds.select, "Select Color...");

  wxSizer* transp = AddRow(body, kControlBorder);
  AddToRow(transp, new wxCheckBox(this, kIdTransp, "Transparent faces - opacity:"));
  AddToRow(transp, CreateField(this, kIdOpacity, kFieldChars, "IDC_EDITOPACITY"));

  AttachCheckBoxValidator(kIdFills, &fields.fills);
  AttachCheckBoxValidator(kIdTransp, &fields.transp);
  AttachDoubleValidator(kIdOpacity, &fields.opacity);
  AttachCheckBoxValidator(kIdEdges, &fields.edges);
  AttachCheckBoxValidator(kIdFaces, &fields.faces);

  LayoutDialog(body);
}

bool ShowCvrml(wxWindow* parent)
{
  Cvrml dlg;
  return dlg.RunDialog(parent);
}

}  // namespace vx
