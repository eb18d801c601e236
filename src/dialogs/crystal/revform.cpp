/*
 * Builds and runs the form record dialog for either mode. The adapter holds the edited copy of one
 * form, the navigator steps it along the crystal's forms, and most controls are bound to that
 * copy. The letter and the title are not bound and pass through ReadOtherFields, ShowOtherFields
 * and UpdateTitle. Qrevform supplies another adapter and replaces the row of direction fields;
 * RunFormRecord chooses between the two classes by the mode.
 */
#include "dialogs/crystal/revform.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/base/modedialog.h"
#include "dialogs/base/palcols.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/zones/growthstep.h"

namespace vx {

// clang-format off
wxBEGIN_EVENT_TABLE(Crevform, Recordialog)
  EVT_BUTTON(Crevform::kIdRates,          Crevform::OnRateConstants)
wxEND_EVENT_TABLE()
// clang-format on

Crevform::Crevform() : Crevform({"Add/Revise Form", "STR_INPUT1_REVISEFORM"}, std::make_unique<FormAdapter>()) {}

// Members are initialised in the order of their declaration, so table must stay declared before
// nav, which refers to the adapter that table owns.
Crevform::Crevform(DialogTitle t, std::unique_ptr<FormAdapter> adapter)
    : title(t), table(std::move(adapter)), nav(*table, *this)
{
  Drive(nav);
}

int Crevform::RunDialog(int form, int adding, wxWindow* parent)
{
  // The navigator is opened before the dialog runs, because the title and the label of the Next
  // button are made from its position.
  nav.open(form, adding != 0);
  return RunRecord(parent, title.text, title.key, "Save changes to current form?") ? 1 : 0;
}

void Crevform::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  // Placeholder text; UpdateTitle replaces it with the verb and the number of the form shown.
  body->Add(new wxStaticText(this, kIdTitle, "Revise boundary form number 99"), 0, wxALL, kTightBorder);

  // Indices (or the normal's components) under their column heads.
  auto* grid = new wxFlexGridSizer(4, kTightBorder, 2 * kTightBorder);
  // The grid has four columns: the blank head stands over the row's own label, the other three
  // over the fields. The heads must exist before CreateIndexFields is called, since Qrevform
  // renames them by id.
  for (auto [id, text] : {std::pair{kIdBlank, " "}, {kIdHText, "h"}, {kIdKText, "k"}, {kIdLText, "l"}})
    grid->Add(new wxStaticText(this, id, text), 0, wxALIGN_CENTER);
  CreateIndexFields(grid, {kIdH, kIdK, kIdL});
  body->Add(grid, 0, wxALL, kTightBorder);

  auto* distrow = new wxBoxSizer(wxHORIZONTAL);
  distrow->Add(CreateNumField(this, kIdDistText, kIdDist, "Central distance:", &table->edit.dist, 10), 0,
               wxALIGN_CENTER_VERTICAL);
  distrow->AddSpacer(kColumnGap);
  // No variable is bound to the letter field, unlike the distance beside it; ReadOtherFields and
  // ShowOtherFields move its text.
  AddToRow(distrow,
           CreateLabelled(this, kIdLetterText, "Form letter:", kTightBorder)->Field(CreateField(this, kIdLetter, 1)),
           0);
  body->Add(distrow, 0, wxALL, kTightBorder);

  auto* moves = new wxBoxSizer(wxHORIZONTAL);
  moves->Add(new wxButton(this, kIdRecordLast, "Last Form"), 0, wxALL, kTightBorder);
  moves->AddSpacer(kColumnGap);
  moves->Add(new wxButton(this, kIdRecordNext, "Next Form"), 0, wxALL, kTightBorder);
  moves->AddSpacer(60);
  moves->Add(new wxButton(this, kIdRates, "Rate Constants"), 0, wxALL, kTightBorder);
  body->Add(moves, 0, wxALL, kTightBorder);

  auto* colours = new wxStaticBoxSizer(wxVERTICAL, this, "Form colors - for zoning and fills");
  wxWindow* box = colours->GetStaticBox();
  colours->Add(CreateColourRow(box, kColourIds, table->edit.colour, {"form", [this] { UpdateTitle(); }}), 0, wxALL,
               kTightBorder);
  auto* patrow = new wxBoxSizer(wxHORIZONTAL);
  AddToRow(patrow,
           CreateLabelled(box, kIdPatText, "Black-and-white pattern:", kTightBorder)
               ->Field(CreatePatternChoice(box, kIdPattern, &table->edit.pattern)),
           0);
  patrow->AddSpacer(kColumnGap);
  patrow->Add(CreateNumField(box, kIdPenText, kIdPen, "Pen number:", &table->edit.pen, -65535, 65535, 5), 0,
              wxALIGN_CENTER_VERTICAL);
  colours->Add(patrow, 0, wxALL, kTightBorder);
  body->Add(colours, 0, wxALL | wxEXPAND, kTightBorder);

  LayoutDialog(body);
}

void Crevform::CreateIndexFields(wxSizer* grid, const int (&ids)[3])
{
  AddIndexRow(this, grid, kIdIndText, "Indices (integers):", ids, {table->edit.hkl, 3});
}

// The table keeps one character per form: the first one typed.
void Crevform::ReadOtherFields()
{
  wxString text = FieldText(kIdLetter);
  // An untouched field leaves edit.letter as it was loaded, so the trip through wxString cannot
  // alter a stored letter.
  if (text != shownletter) table->edit.letter = utf8(text.Left(1));
}

void Crevform::ShowOtherFields()
{
  shownletter = wxs(table->edit.letter.substr(0, 1));
  // ChangeValue, unlike SetValue, sends no text event, so filling the field does not look like
  // typing.
  if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(kIdLetter))) t->ChangeValue(shownletter);
}

void Crevform::UpdateTitle()
{
  SetChildLabel(kIdTitle, formtitle(nav).c_str());
  // On the last form Next appends a new one, and the label says so beforehand.
  SetChildLabel(kIdRecordNext, nav.atend() ? "New Form" : "Next Form");
}

// The growth parameters of the form shown, in the editor of the growth law in force
// (none under the linear law). They are stored by that editor: Cancel here keeps them.
void Crevform::OnRateConstants(wxCommandEvent&) { RunGrowthEditor(nav.shown(), this); }

Qrevform::Qrevform()
    : Crevform({"Add/Revise Form (Cartesian)", "STR_INPUT1_CARTFORM"}, std::make_unique<CartFormAdapter>())
{}

// The normal's components under the heads of the axes they lie along.
void Qrevform::CreateIndexFields(wxSizer* grid, const int (&ids)[3])
{
  SetChildLabel(kIdHText, "x");
  SetChildLabel(kIdKText, "y");
  SetChildLabel(kIdLText, "z");
  // The cast holds because the Qrevform constructor passes a CartFormAdapter; the fields then edit
  // its cart instead of edit.hkl.
  AddIndexRow(this, grid, kIdIndText, "Face normal:", ids, static_cast<CartFormAdapter&>(Table()).cart);
}

int RunFormRecord(int form, int adding, wxWindow* parent)
{
  return runofmode<Crevform, Qrevform>(form, adding, parent);
}

}  // namespace vx
