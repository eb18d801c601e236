/*
 * Runs the modal shading dialog on the dialog's own copy of the settings. shadingin fills data,
 * the controls are bound to its members, and after OK storeshading takes it back; Cancel skips
 * that step. The colours of the single crystals are edited in a dialog of their own, from which
 * OnMoreColors picks up the main colour.
 */
#include "dialogs/crystal/shading.h"

#include <utility>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/state_block.h"
#include "dialogs/base/palcols.h"
#include "dialogs/view/xtlcols.h"

namespace vx {

// clang-format off
wxBEGIN_EVENT_TABLE(Cshading, Validialog)
  EVT_BUTTON(Cshading::kIdMoreColors, Cshading::OnMoreColors)
wxEND_EVENT_TABLE()
// clang-format on

bool Cshading::RunDialog(wxWindow* parent)
{
  // Loaded before CreateControls, whose controls keep pointers to the members of data; for that
  // reason data is a member and not a copy local to CreateControls.
  data = shadingin();

  if (!Create(parent, "Shading", "STR_INPUT2_SHADING")) return false;
  CreateControls();

  if (ShowModalWithDefault() != kIdOk) return false;
  storeshading(data);
  // False can also mean OK with the Replot box off; the settings have been stored in that case
  // too.
  return data.replot;
}

void Cshading::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);

  wxSizer* r1 = AddRow(body, kTightBorder);
  AddToRow(r1, CreateCheckBox(this, kIdOn, "Shading on", &data.on), kTightBorder);
  r1->AddSpacer(kColumnGap);
  AddToRow(r1, CreateCheckBox(this, kIdReplot, "Replot", &data.replot), kTightBorder);

  wxSizer* r2 = AddRow(body, kTightBorder);
  AddToRow(r2,
           CreateLabelled(this, kIdLightText, "Illumination vector:", 2 * kTightBorder)
               ->Field(CreateField(this, kIdLightX, 8, wxString(), "IDC_EDITV1"))
               ->Field(CreateField(this, kIdLightY, 8, wxString(), "IDC_EDITV2"))
               ->Field(CreateField(this, kIdLightZ, 8, wxString(), "IDC_EDITV3")),
           kTightBorder);

  wxSizer* r3 = AddRow(body, kTightBorder);
  AddNumberRow(this, r3, {kIdShadeText, "Darkest shade (0-1):", kIdShade, 6, "IDC_EDITDS", kTightBorder}, &data.shade,
               0.0, 1.0);

  wxSizer* r4 = AddRow(body, kTightBorder);
  AddNumberRow(this, r4, {kIdAngleText, "Darkness angle (deg.):", kIdAngle, 6, "IDC_EDITDA", kTightBorder}, &data.angle,
               0.0, kMaxDarkAngle);
  r4->AddSpacer(2 * kColumnGap);
  AddToRow(r4, CreateCheckBox(this, kIdEdges, "Show crystal edges", &data.edges), kTightBorder);

  body->Add(CreateColourRow(this, kColourIds, data.colour, {"crystal"}), 0, wxALL, 2 * kTightBorder);
  // The row must exist first, because its label is changed through the control's id.
  SetChildLabel(kColourIds.select, "Select Color");

  wxSizer* r6 = AddRow(body, kTightBorder);
  AddToRow(r6, CreateCheckBox(this, kIdIndividual, "Use individual crystal colors (twins/epitaxy)", &data.individual),
           kTightBorder);
  r6->AddSpacer(kColumnGap);
  AddToRow(r6, new wxButton(this, kIdMoreColors, "More Colors"), kTightBorder);

  // The choice goes to data.zones32, so the 32-zone text must stay the second one.
  const wxString zones[2] = {"16 color zones (all colors)", "32 color zones (colors 1-7 only)"};
  body->Add(CreateRadioGroup(this, kIdZones, "Palette settings for 256-color display", wxArrayString(2, zones), 2,
                             &data.zones32),
            0, wxALL, kTightBorder);

  // The three vector fields were created without a variable and get theirs here, with no range
  // given, unlike the shade (0 to 1) and the angle (0 to kMaxDarkAngle).
  AttachDoubleValidator(kIdLightX, &data.light[0]);
  AttachDoubleValidator(kIdLightY, &data.light[1]);
  AttachDoubleValidator(kIdLightZ, &data.light[2]);

  LayoutDialog(body);
}

// The crystal colours dialog edits every crystal's colour; afterwards the main colour
// row shows crystal 1's colour as it left it, the other fields as typed.
void Cshading::OnMoreColors(wxCommandEvent&)
{
  ShowCrystalColours(this);
  // Without this step OK would hand storeshading the main colour from before the crystal colours
  // dialog.
  data.colour = xtlcols_maincolour();
  // The colour row alone is refilled; TransferDataToWindow would overwrite typed entries that data
  // does not have yet.
  TransferColour(kColourIds, true);
  Refresh();
}

}  // namespace vx
