/*
 * Edits how crystal edges are drawn, with lengths in the preferred unit. RunDialog takes converted
 * copies from crysedges_copyin, CreateControls binds the controls to them, and crysedges_ok
 * converts back after OK, so Cancel leaves the stored values alone. The captions are chosen while
 * the controls are built and must name the same unit as the copied numbers.
 */
#include "dialogs/view/crysedges.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace vx {

namespace {

constexpr int kLabelId = 6001, kBlankId = 9157;
constexpr int kDashChars = 6, kWidthChars = 8;

}  // namespace

bool Ccrysedges::RunDialog(wxWindow* parent)
{
  fields = crysedges_copyin();
  if (!Create(parent, "Line Attributes", "STR_INPUT2_CRYSEDGES")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  crysedges_ok(fields);
  return fields.replot;
}

void Ccrysedges::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(CreateCheckBox(this, kIdReplot, "Replot", &fields.replot), 0, wxALL, kTightBorder);

  // The order is that of the backedges values: None is 0, Dashed 1, Solid 2.
  const wxString styles[3] = {"None", "Dashed", "Solid"};
  body->Add(CreateRadioGroup(this, kIdBackEdges, "Back edges", wxArrayString(3, styles), 3, &fields.backedges), 0,
            wxALL, kTightBorder);

  auto* dash = new wxBoxSizer(wxHORIZONTAL);
  AddNumberRow(this, dash,
               {kIdDashCaption, crysedges_dashcaption(), kIdDashLength, kDashChars, "IDC_EDITDL", kTightBorder},
               &fields.dashlength);
  dash->AddSpacer(kColumnGap);
  // The ratio is a share of the dash period, hence the limits 0 and 1.
  AddNumberRow(this, dash, {kLabelId, "Dash ratio:", kIdDashRatio, kDashChars, "IDC_EDITDR", kTightBorder},
               &fields.dashratio, 0.0, 1.0);
  body->Add(dash);

  // The widths' fields, with their captions under them.
  auto* widths = new wxFlexGridSizer(5, 0, 0);
  // Five cells make a row: caption, screen, gap, output, gap. Both rows must add all five, or
  // Screen and Output slip from under their fields.
  auto cell = [widths](wxWindow* w) { widths->Add(w, 0, wxALIGN_CENTER, 0); };
  cell(new wxStaticText(this, kIdWidthCaption, crysedges_widthcaption()));
  cell(CreateField(this, kIdScreenWidth, kWidthChars, wxString(), "IDC_EDITSC"));
  widths->AddSpacer(kGroupGap);
  cell(CreateField(this, kIdOutputWidth, kWidthChars, wxString(), "IDC_EDITOP"));
  widths->AddSpacer(kGroupGap);
  // A blank text fills the first cell, under the caption of the row above.
  cell(new wxStaticText(this, kBlankId, " "));
  cell(new wxStaticText(this, kLabelId, "Screen"));
  widths->AddSpacer(kGroupGap);
  cell(new wxStaticText(this, kLabelId, "Output"));
  widths->AddSpacer(kGroupGap);
  body->Add(widths, 0, wxALL, kLooseBorder);

  AttachDoubleValidator(kIdScreenWidth, &fields.linewscr);
  AttachDoubleValidator(kIdOutputWidth, &fields.linewout);
  LayoutDialog(body);
}

}  // namespace vx
