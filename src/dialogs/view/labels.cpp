/*
 * Builds and runs the modal window that edits how faces are labelled. RunDialog copies the
 * settings into fields, CreateControls ties the controls to addresses inside fields, and after OK
 * labels_ok writes fields back; Cancel returns before that step. The label font takes another
 * path: the "Font..." button goes through the event table to OnFont, which does not touch fields.
 */
#include "dialogs/view/labels.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/base/fontdlg.h"

namespace vx {

namespace {

// The captions "Right:" and "Up:" share this id, so neither can be found by it alone.
constexpr int kLabelId = 6001;
constexpr int kFieldChars = 8;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Clabels, Validialog)
  EVT_BUTTON(Clabels::kIdFont,          Clabels::OnFont)
wxEND_EVENT_TABLE()
// clang-format on

bool Clabels::RunDialog(wxWindow* parent)
{
  // Filled before CreateControls, which hands the controls pointers into fields; they would
  // otherwise open on the struct's defaults.
  fields = labels_copyin();
  if (!Create(parent, "Face Index Labels", "STR_DISPLAY_LABELS")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  labels_ok(fields);
  return fields.replot;
}

void Clabels::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);

  // The button order is the stored value: "Letters" is the third button, so it gives show = 2.
  // Reordering the strings would change what existing settings mean.
  const wxString shows[3] = {"No labels", "Indices", "Letters"};
  AddToRow(AddRow(body), CreateRadioGroup(this, kIdShow, "Show", wxArrayString(3, shows), 3, &fields.show));

  wxSizer* flags = AddRow(body);
  AddToRow(flags, CreateCheckBox(this, kIdBackFaces, "Label back faces", &fields.back));
  flags->AddSpacer(kGroupGap);
  AddToRow(flags, CreateCheckBox(this, kIdParen, "Parentheses", &fields.paren));

  const wxString signs[2] = {"Above", "Before"};
  AddToRow(AddRow(body),
           CreateRadioGroup(this, kIdSigns, "Signs for indices", wxArrayString(2, signs), 2, &fields.signs));

  wxSizer* place = AddRow(body);
  auto* offset = new wxStaticBoxSizer(wxVERTICAL, this, labels_offsetcaption());
  // Controls inside a static box are made as children of the box rather than of the dialog.
  wxWindow* obox = offset->GetStaticBox();
  auto* ogrid = new wxFlexGridSizer(2, 0, 0);
  AddNumberRow(obox, ogrid, {kLabelId, "Right:", kIdRight, kFieldChars, "IDC_EDITRIGHT", kControlBorder}, &fields.right,
               -kLabelOffsetLimit, kLabelOffsetLimit);
  AddNumberRow(obox, ogrid, {kLabelId, "Up:", kIdUp, kFieldChars, "IDC_EDITUP", kControlBorder}, &fields.up,
               -kLabelOffsetLimit, kLabelOffsetLimit);
  offset->Add(ogrid);
  place->Add(offset, 0, wxALL, kControlBorder);
  place->AddSpacer(kGroupGap);
  const wxString backgrounds[2] = {"Transparent", "Opaque"};
  AddToRow(place,
           CreateRadioGroup(this, kIdBackground, "Background", wxArrayString(2, backgrounds), 1, &fields.background));

  wxSizer* pen = AddRow(body);
  // No limits are passed for the pen, unlike the offsets above.
  AddNumberRow(this, pen, {kIdPenLabel, "Pen number:", kIdPen, 6, "IDC_EDITPEN", kControlBorder}, &fields.pen);
  AddToRow(AddRow(body), CreateCheckBox(this, kIdReplot, "Replot", &fields.replot));

  wxSizer* font = AddRow(body);
  font->AddSpacer(kColumnGap);
  AddToRow(font, new wxButton(this, kIdFont, "Font..."));
  font->AddSpacer(kColumnGap);
  AddToRow(font, CreateLabelFontText(this, kIdFontLabel));

  auto* colours = new wxStaticBoxSizer(wxVERTICAL, this, "Colors");
  wxWindow* cbox = colours->GetStaticBox();
  auto* cgrid = new wxFlexGridSizer(6, 0, 0);
  AddColourGridRow(cbox, cgrid, kFrontIds, "Front:", fields.frontcolour, {"front labels"});
  AddColourGridRow(cbox, cgrid, kBackIds, "Back:", fields.backcolour, {"back labels"});
  colours->Add(cgrid, 0, wxALL, kControlBorder);
  body->Add(colours, 0, wxEXPAND | wxALL, kControlBorder);
  // Replaces the buttons' text by window id, so both colour rows must exist first.
  SetChildLabel(kFrontIds.select, "Select Front...");
  SetChildLabel(kBackIds.select, "Select Back...");

  LayoutDialog(body);
}

// The font is written at once: it stays when the dialog is cancelled.
void Clabels::OnFont(wxCommandEvent&)
{
  ChooseLabelFont("labels", this, kIdFontLabel);
}

}  // namespace vx
