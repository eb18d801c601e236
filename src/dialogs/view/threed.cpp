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
#include "dialogs/view/mater3d.h"
#include "dialogs/view/sym3d.h"
#include "dialogs/view/xtlcols.h"

namespace vx {

namespace {

constexpr int kBorder = 5;
constexpr int kGap = 20;
constexpr int kFieldChars = 8;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cthreed, Validialog)
  EVT_BUTTON(Cthreed::kMainIds.select, Cthreed::OnSelectMain)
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
  auto add = [](wxSizer* row, wxWindow* w) { row->Add(w, 0, wxALL | wxALIGN_CENTER_VERTICAL, kBorder); };
  auto* body = new wxBoxSizer(wxVERTICAL);
  auto row = [body] {
    auto* r = new wxBoxSizer(wxHORIZONTAL);
    body->Add(r);
    return r;
  };

  add(row(), new wxCheckBox(this, kIdReplot, "Replot"));

  wxSizer* edges = row();
  add(edges, new wxCheckBox(this, kIdEdges, "Show edges"));
  const wxString styles[2] = {"Lines", "Cylinders:"};
  add(edges, CreateRadioGroup(this, kIdEdgeStyle, "Show edges as", wxArrayString(2, styles), 2, &fields.edgestyle));
  add(edges, new wxStaticText(this, kLabelId, "radius:"));
  add(edges, field(this, kIdRadius));

  wxSizer* faces = row();
  add(faces, new wxCheckBox(this, kIdFaces, "Show faces"));
  add(faces, new wxStaticText(this, kLabelId, "Opacity (0.0-1.0):"));
  add(faces, field(this, kIdOpacity));

  wxSizer* sym = row();
  add(sym, new wxCheckBox(this, kIdSymmetry, "Show symmetry"));
  add(sym, new wxButton(this, kIdSymButton, "Symmetry"));

  auto* colours = new wxStaticBoxSizer(wxVERTICAL, this, "Colors");
  wxWindow* cbox = colours->GetStaticBox();
  auto* c1 = new wxBoxSizer(wxHORIZONTAL);
  const wxString sources[2] = {"Use crystal color(s)", "Use face/form colors"};
  add(c1, CreateRadioGroup(cbox, kIdFaceColours, "Face colors", wxArrayString(2, sources), 2, &fields.facecolours));
  c1->AddSpacer(kGap);
  add(c1, new wxButton(cbox, kIdMaterials, "Materials"));
  colours->Add(c1);
  wxSizer* main = CreateColourRow(cbox, kMainIds, &fields.red, &fields.green, &fields.blue);
  if (wxWindow* label = main->GetItem(static_cast<size_t>(0))->GetWindow()) label->SetLabel("Main crystal color:");
  colours->Add(main, 0, wxALL, kBorder);
  auto* c3 = new wxBoxSizer(wxHORIZONTAL);
  add(c3, new wxCheckBox(cbox, kIdPerCrystal, "Use color for each crystal"));
  c3->AddSpacer(kGap);
  add(c3, new wxButton(cbox, kIdMoreColours, "More crystal colors..."));
  colours->Add(c3);
  body->Add(colours, 0, wxEXPAND | wxALL, kBorder);

  wxSizer* light = row();
  add(light, new wxStaticText(this, kLabelId, "Illumination direction:"));
  for (int id : {kIdLightX, kIdLightY, kIdLightZ}) add(light, field(this, id));

  for (auto [id, value] : {std::pair{kIdEdges, &fields.edges}, std::pair{kIdFaces, &fields.faces},
                           std::pair{kIdSymmetry, &fields.symmetry}, std::pair{kIdPerCrystal, &fields.percrystal},
                           std::pair{kIdReplot, &fields.replot}})
    AttachCheckBoxValidator(id, value);
  AttachDoubleValidator(kIdOpacity, &fields.opacity);
  AttachDoubleValidator(kIdRadius, &fields.radius);
  AttachDoubleValidator(kIdLightX, &fields.light[0]);
  AttachDoubleValidator(kIdLightY, &fields.light[1]);
  AttachDoubleValidator(kIdLightZ, &fields.light[2]);

  LayoutDialog(body);
}

void Cthreed::OnSelectMain(wxCommandEvent&)
{
  TransferColour(kMainIds, false);
  if (PickColour(kMainIds, fields.red, fields.green, fields.blue, "crystal")) Refresh();
}

// The sub-dialogs store their own settings on their own OK; this dialog's fields stay
// as typed.
void Cthreed::OnMaterials(wxCommandEvent&)
{
  Cmater3d dlg;
  dlg.RunDialog(this);
}

void Cthreed::OnSymmetry(wxCommandEvent&)
{
  Csym3d dlg;
  dlg.RunDialog(this);
}

// Reads the window first, so that what was typed in the other fields survives the
// write-back; then the main colour row shows crystal 1's colour as the crystal colours
// dialog left it.
void Cthreed::OnMoreColors(wxCommandEvent&)
{
  TransferDataFromWindow();
  ShowCrystalColours(this);
  fields = threed_aftercolours(fields);
  TransferDataToWindow();
  Refresh();
}

// The fields' own validators refuse text that is no number and colours out of range;
// a light direction without length is refused here, the dialog staying open.
Refusal Cthreed::OkRefusal()
{
  return threed_refusal(fields);
}

bool ShowCthreed(wxWindow* parent)
{
  Cthreed dlg;
  return dlg.RunDialog(parent);
}

}  // namespace vx
