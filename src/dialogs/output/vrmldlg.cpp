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

// clang-format off
wxBEGIN_EVENT_TABLE(Cvrml, Validialog)
  EVT_BUTTON(Cvrml::kColourIds.select, Cvrml::OnSelectColour)
wxEND_EVENT_TABLE()
// clang-format on

bool Cvrml::RunDialog(wxWindow* parent)
{
  fields = vrml_copyin();
  if (!Create(parent, "VRML File", "STR_FILE_VRML")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  vrml_ok(fields);
  return true;
}

void Cvrml::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  auto row = [body] {
    auto* r = new wxBoxSizer(wxHORIZONTAL);
    body->Add(r, 0, wxALL, kControlBorder);
    return r;
  };
  auto add = [](wxSizer* r, wxWindow* w) { r->Add(w, 0, wxALL | wxALIGN_CENTER_VERTICAL, kControlBorder); };

  wxSizer* edges = row();
  add(edges, new wxCheckBox(this, kIdEdges, "Show edges"));
  edges->AddSpacer(kWideGroupGap);
  const wxString types[2] = {"Lines", "Cylinders - "};
  add(edges, CreateRadioGroup(this, kIdEdgeType, "Edge type", wxArrayString(2, types), 2, &fields.edgetype));
  add(edges, new wxStaticText(this, kIdRadiusLabel, "radius:"));
  add(edges, CreateField(this, kIdRadius, kFieldChars, "IDC_EDITRAD"));

  wxSizer* faces = row();
  add(faces, new wxCheckBox(this, kIdFaces, "Show faces"));
  faces->AddSpacer(kWideGroupGap);
  add(faces, new wxCheckBox(this, kIdFills, "Use face/form fills"));

  body->Add(CreateColourRow(this, kColourIds, &fields.red, &fields.green, &fields.blue), 0, wxALL, 2 * kControlBorder);
  SetChildLabel(kColourIds.label, "Face color (RGB):");
  SetChildLabel(kColourIds.select, "Select Color...");

  wxSizer* transp = row();
  add(transp, new wxCheckBox(this, kIdTransp, "Transparent faces - opacity:"));
  add(transp, CreateField(this, kIdOpacity, kFieldChars, "IDC_EDITOPACITY"));

  AttachCheckBoxValidator(kIdFills, &fields.fills);
  AttachCheckBoxValidator(kIdTransp, &fields.transp);
  AttachDoubleValidator(kIdOpacity, &fields.opacity);
  AttachDoubleValidator(kIdRadius, &fields.radius);
  AttachCheckBoxValidator(kIdEdges, &fields.edges);
  AttachCheckBoxValidator(kIdFaces, &fields.faces);

  LayoutDialog(body);
}

void Cvrml::OnSelectColour(wxCommandEvent&)
{
  TransferColour(kColourIds, false);
  if (PickColour(kColourIds, fields.red, fields.green, fields.blue, "face")) Refresh();
}

bool ShowCvrml(wxWindow* parent)
{
  Cvrml dlg;
  return dlg.RunDialog(parent);
}

}  // namespace vx
