#include "dialogs/view/threed.h"

#include <algorithm>
#include <string>
#include <utility>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/messages.h"
#include "dialogs/base/modedialog.h"
#include "dialogs/view/mater3d.h"
#include "dialogs/view/sym3d.h"
#include "dialogs/view/xtlcols.h"

namespace vx {

namespace {

constexpr int kFieldChars = 8;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cthreed, Validialog)
  EVT_BUTTON(Cthreed::kIdMaterials,    Cthreed::OnMaterials)
  EVT_BUTTON(Cthreed::kIdSymButton,    Cthreed::OnSymmetry)
  EVT_BUTTON(Cthreed::kIdMoreColours,  Cthreed::OnMoreColors)
wxEND_EVENT_TABLE()
// clang-format on

bool Cthreed::RunDialog(wxWindow* parent)
{
  fields = threed_copyin();
  if (!Create(parent, "3D Mode Settings", "STR_3D")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  threed_ok(fields);
  return fields.replot;
}

void Cthreed::CreateControls()
{
  // Every field has room for "0.000000".
  auto field = [](wxWindow* parent, int id) { return CreateField(parent, id, kFieldChars); };
  auto* body = new wxBoxSizer(wxVERTICAL);

  AddToRow(AddRow(body), CreateCheckBox(this, kIdReplot, "Replot", &fields.replot), kLooseBorder);

  wxSizer* edges = AddRow(body);
  AddToRow(edges, CreateCheckBox(this, kIdEdges, "Show edges", &fields.edges), kLooseBorder);
  const wxString styles[2] = {"Lines", "Cylinders:"};
  AddToRow(edges, CreateRadioGroup(this, kIdEdgeStyle, "Show edges as", wxArrayString(2, styles), 2, &fields.edgestyle),
           kLooseBorder);
  AddNumberRow(this, edges, {kLabelId, "radius:", kIdRadius, kFieldChars, "text", kLooseBorder}, &fields.radius);

  wxSizer* faces = AddRow(body);
  AddToRow(faces, CreateCheckBox(this, kIdFaces, "Show faces", &fields.faces), kLooseBorder);
  AddNumberRow(this, faces, {kLabelId, "Opacity (0.0-1.0):", kIdOpacity, kFieldChars, "text", kLooseBorder},
               &fields.opacity);

  wxSizer* sym = AddRow(body);
  AddToRow(sym, CreateCheckBox(this, kIdSymmetry, "Show symmetry", &fields.symmetry), kLooseBorder);
  AddToRow(sym, new wxButton(this, kIdSymButton, "Symmetry"), kLooseBorder);

  auto* colours = new wxStaticBoxSizer(wxVERTICAL, this, "Colors");
  wxWindow* cbox = colours->GetStaticBox();
  auto* c1 = new wxBoxSizer(wxHORIZONTAL);
  const wxString sources[2] = {"Use crystal color(s)", "Use face/form colors"};
  AddToRow(c1, CreateRadioGroup(cbox, kIdFaceColours, "Face colors", wxArrayString(2, sources), 2, &fields.facecolours),
           kLooseBorder);
  c1->AddSpacer(kColumnGap);
  AddToRow(c1, new wxButton(cbox, kIdMaterials, "Materials"), kLooseBorder);
  colours->Add(c1);
  wxSizer* main = CreateColourRow(cbox, kMainIds, fields.colour, {"crystal"});
  if (wxWindow* label = main->GetItem(static_cast<size_t>(0))->GetWindow()) label->SetLabel("Main crystal color:");
  colours->Add(main, 0, wxALL, kLooseBorder);
  auto* c3 = new wxBoxSizer(wxHORIZONTAL);
  AddToRow(c3, CreateCheckBox(cbox, kIdPerCrystal, "Use color for each crystal", &fields.percrystal), kLooseBorder);
  c3->AddSpacer(kColumnGap);
  AddToRow(c3, new wxButton(cbox, kIdMoreColours, "More crystal colors..."), kLooseBorder);
  colours->Add(c3);
  body->Add(colours, 0, wxEXPAND | wxALL, kLooseBorder);

  wxSizer* light = AddRow(body);
  LabelledFields* direction = CreateLabelled(this, kLabelId, "Illumination direction:", 2 * kLooseBorder);
  for (int id : {kIdLightX, kIdLightY, kIdLightZ}) direction->Field(field(this, id));
  AddToRow(light, direction, kLooseBorder);

  AttachDoubleValidator(kIdLightX, &fields.light[0]);
  AttachDoubleValidator(kIdLightY, &fields.light[1]);
  AttachDoubleValidator(kIdLightZ, &fields.light[2]);

  LayoutDialog(body);
}

// The sub-dialogs store their own settings on their own OK; this dialog's fields stay
// as typed.
void Cthreed::OnMaterials(wxCommandEvent&) { runone<Cmater3d>(this); }

void Cthreed::OnSymmetry(wxCommandEvent&) { runone<Csym3d>(this); }

// Takes the fields as typed first, so that what was typed in the other fields survives
// the write-back (a field that does not read shows its value again, and stops none
// after it); then the main colour row shows crystal 1's colour as the crystal colours
// dialog left it.
void Cthreed::OnMoreColors(wxCommandEvent&)
{
  TakeFieldValues();
  ShowCrystalColours(this);
  fields = threed_aftercolours(fields);
  TransferDataToWindow();
  Refresh();
}

// The fields' own validators refuse text that is no number and colours out of range;
// a light direction without length is refused here, the dialog staying open.
Refusal Cthreed::OkRefusal() { return threed_refusal(fields); }

bool ShowCthreed(wxWindow* parent) { return runone<Cthreed>(parent); }

}  // namespace vx
