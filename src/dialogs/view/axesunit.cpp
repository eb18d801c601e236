/*
 * Runs a modal dialog over a working copy of the crystal axes' settings and writes the copy back
 * in one go. There are two ways to that store: OK, handled after the modal loop in RunDialog, and
 * the mouse placement button, whose handler stores the fields itself and then ends the dialog with
 * its own code. Cancel drops the working copy. The label font lies outside the copy and is changed
 * directly by its own button.
 */
#include "dialogs/view/axesunit.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/modes.h"
#include "core/ui.h"
#include "dialogs/base/fontdlg.h"
#include "draw/picking.h"

namespace vx {

namespace {

constexpr int kLabelId = 6001, kBlankId = 9157;
constexpr int kFieldChars = 6;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Caxesunit, Validialog)
  EVT_BUTTON(Caxesunit::kIdLocate,         Caxesunit::OnLocateWithMouse)
  EVT_BUTTON(Caxesunit::kIdFont,           Caxesunit::OnFont)
wxEND_EVENT_TABLE()
// clang-format on

bool Caxesunit::RunDialog(wxWindow* parent)
{
  fields = axesunit_copyin();
  if (!Create(parent, "Crystal Axes", "STR_INPUT2_AXESUNIT")) return false;
  CreateControls();
  // The end code of the mouse placement also leaves here with false; its handler has already
  // stored the fields, so nothing is lost.
  if (ShowModalWithDefault() != kIdOk) return false;
  axesunit_ok(fields);
  return fields.replot;
}

void Caxesunit::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);

  wxSizer* flags = AddRow(body);
  AddToRow(flags, CreateCheckBox(this, kIdShow, "Show axes", &fields.show));
  flags->AddSpacer(kGroupGap);
  AddToRow(flags, CreateCheckBox(this, kIdDashed, "Dashed", &fields.dashed));
  flags->AddSpacer(kGroupGap);
  AddToRow(flags, CreateCheckBox(this, kIdReplot, "Replot", &fields.replot));

  wxSizer* scale = AddRow(body);
  AddToRow(scale, CreateNumField(this, kIdScaleLabel, kIdScale, "Scale factor:", &fields.scale, kFieldChars));
  scale->AddSpacer(kColumnGap);
  AddToRow(scale, CreateCheckBox(this, kIdInclude, "Include in scaling", &fields.include));

  wxSizer* place = AddRow(body);
  // Four columns: the title and three fields fill the first row, a blank and three captions the
  // second, so cells must be added in this order.
  auto* grid = new wxFlexGridSizer(4, 0, 0);
  auto cell = [grid](wxWindow* w) { AddToRow(grid, w, kControlBorder / 2, wxALIGN_CENTER); };
  cell(new wxStaticText(this, kLabelId, "Displacements:"));
  cell(CreateField(this, kIdHorizontal, kFieldChars, wxString(), "IDC_EDITHOR"));
  cell(CreateField(this, kIdVertical, kFieldChars, wxString(), "IDC_EDITVER"));
  cell(CreateField(this, kIdFrontBack, kFieldChars, wxString(), "IDC_EDITFRT"));
  // Takes the place under "Displacements:"; without it each caption would move one column left,
  // with "Horizontal" under the title.
  cell(new wxStaticText(this, kBlankId, " "));
  for (const char* under : {"Horizontal", "Vertical", "Front-back"}) cell(new wxStaticText(this, kLabelId, under));
  AddToRow(place, grid);
  place->AddSpacer(kColumnGap);
  AddToRow(place, new wxButton(this, kIdLocate, "Locate With Mouse"));

  body->Add(CreateColourRow(this, kColourIds, fields.colour, {"axes or unit cell"}), 0, wxALL, kControlBorder);
  // The button belongs to the colour row, so its caption can be replaced only once that row
  // exists.
  SetChildLabel(kColourIds.select, "Select  Color...");

  wxSizer* line = AddRow(body);
  AddToRow(line, CreateLabelled(this, kIdPatternLabel, "B/w pattern:", 2 * kControlBorder)
                     ->Field(CreatePatternChoice(this, kIdPattern, &fields.pattern)));
  line->AddSpacer(kColumnGap);
  AddNumberRow(this, line, {kIdPenLabel, "Pen number:", kIdPen, kFieldChars, "IDC_EDITPEN", kControlBorder},
               &fields.pen);

  wxSizer* labels = AddRow(body);
  AddToRow(labels, CreateCheckBox(this, kIdLabels, "Labels", &fields.labels));
  labels->AddSpacer(kColumnGap);
  AddToRow(labels, CreateNumField(this, kLabelId, kIdLabelScale, "Scale factor for labels:", &fields.labelscale,
                                  kAxLabScaleMin, kAxLabScaleMax, 4));

  wxSizer* font = AddRow(body);
  AddToRow(font, new wxButton(this, kIdFont, "Font"));
  font->AddSpacer(kColumnGap);
  AddToRow(font, CreateLabelFontText(this, kIdFontLabel));

  // CreateField was given no variable for the three displacements, so they are bound here by id,
  // after the fields exist.
  AttachDoubleValidator(kIdHorizontal, &fields.horizontal);
  AttachDoubleValidator(kIdVertical, &fields.vertical);
  AttachDoubleValidator(kIdFrontBack, &fields.frontback);
  LayoutDialog(body);
}

// Every setting is stored at once, checked as OK checks it (a refused field keeps the
// dialog open and stores nothing); the dialog then ends without a replot and the next
// click on the drawing places the axes.
void Caxesunit::OnLocateWithMouse(wxCommandEvent&)
{
  // Comes before the question, so the user is not asked to confirm a placement while a field is
  // still refused.
  if (!TakeFields()) return;
  // Any answer but OK keeps the dialog open; the fields hold the values just taken, but the stored
  // settings are unchanged.
  if (ui::question(ui::Ask::OkCancel, "", "Next click in graphics window will locate the crystal axes") !=
      ui::Answer::Ok)
    return;
  axesunit_ok(fields);
  // Arms the next click in the drawing; the modal dialog must then end so that the graphics window
  // can receive it.
  clicknext(kCursorModeAxes);
  EndDialog(kEndLocate);
}

// The font is written at once: it stays when the dialog is cancelled.
void Caxesunit::OnFont(wxCommandEvent&)
{
  // Bypasses the fields, so axesunit_ok neither stores the font nor can undo it; the label's id is
  // passed along with the dialog.
  ChooseLabelFont("axes", this, kIdFontLabel);
}

}  // namespace vx
