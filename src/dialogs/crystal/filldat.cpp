/*
 * Builds the window of the fill record dialog and connects it to the record driver, rec. RunDialog
 * opens the record and then runs the dialog, whose controls edit the adapter's single Fill in
 * place. Last Fill and Next Fill go to the driver, which stores, moves and reports back, and after
 * each move the dialog checks whether there is still a fill to show. The Cartesian dialog swaps
 * the adapter and the row of direction fields and shares the rest.
 */
#include "dialogs/crystal/filldat.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/state_block.h"
#include "dialogs/base/modedialog.h"
#include "dialogs/base/palcols.h"
#include "dialogs/base/wxutil.h"

namespace vx {

Cfilldat::Cfilldat() : Cfilldat({"Face or Form Fill Data", "STR_INPUT1_FILLDAT"}, std::make_unique<FillAdapter>()) {}

int Cfilldat::RunDialog(int number, int adding, wxWindow* parent)
{
  // Comes before RunRecord, so that the number and the adding state are known to the navigator
  // when the dialog runs.
  rec.open(number, adding != 0);
  return RunRecord(parent, title.text, title.key, "Save changes to current fill?") ? 1 : 0;
}

void Cfilldat::CreateControls()
{
  // The controls are bound to members of this one Fill. Loading another record assigns into the
  // same object, so the bindings stay valid while the user steps through the table.
  Fill& f = Edited();
  auto* body = new wxBoxSizer(wxVERTICAL);
  // Only a first text: UpdateTitle replaces it with the verb and number of the fill shown.
  body->Add(new wxStaticText(this, kIdTitle, "Revise fill number 99"), 0, wxALL, kTightBorder);

  auto* grid = new wxFlexGridSizer(4, kTightBorder, 2 * kTightBorder);
  // The grid has four columns: the blank head stands over the row's label, and h, k and l over its
  // three fields. The heads must exist before CreateIndexFields is called, because Qfilldat's
  // version relabels them.
  for (auto [id, text] : {std::pair{kIdBlank, "  "}, {kIdHText, "h"}, {kIdKText, "k"}, {kIdLText, "l"}})
    grid->Add(new wxStaticText(this, id, text), 0, wxALIGN_CENTER);
  CreateIndexFields(grid, {kIdH, kIdK, kIdL});
  body->Add(grid, 0, wxALL, kTightBorder);

  auto* kindrow = new wxBoxSizer(wxHORIZONTAL);
  wxArrayString kinds;
  kinds.Add("Face");
  kinds.Add("Form");
  kindrow->Add(CreateRadioGroup(this, kIdType, "Fill what", kinds, 2, &f.type), 0, wxALIGN_CENTER_VERTICAL);
  kindrow->AddSpacer(kColumnGap);
  AddToRow(kindrow,
           CreateLabelled(this, wxID_ANY, "Crystal number:", kTightBorder)->Field(CreateField(this, kIdCrystal, 1)), 0);
  AttachIntValidator(kIdCrystal, &f.xtl);
  body->Add(kindrow, 0, wxALL, kTightBorder);

  // The components are range-checked as in every colour row: a packed colour holds
  // one byte of each.
  body->Add(CreateColourRow(this, kColourIds, f.colour, {"fill", [this] { UpdateTitle(); }}), 0, wxALL, kTightBorder);
  SetChildLabel(kColourIds.select, "Select color...");

  auto* patrow = new wxBoxSizer(wxHORIZONTAL);
  AddToRow(patrow,
           CreateLabelled(this, wxID_ANY, "Pattern no.:", kTightBorder)
               ->Field(CreatePatternChoice(this, kIdPattern, &f.pattern)),
           0);
  patrow->AddSpacer(FromDIP(70));
  patrow->Add(new wxButton(this, kIdRecordLast, "Last Fill"), 0, wxALL, kTightBorder);
  patrow->Add(new wxButton(this, kIdRecordNext, "Next Fill"), 0, wxALL, kTightBorder);
  body->Add(patrow, 0, wxALL, kTightBorder);

  LayoutDialog(body);
}

void Cfilldat::CreateIndexFields(wxSizer* grid, const int (&ids)[3])
{
  AddIndexRow(this, grid, kIdIndText, "Indices (integers):", ids, {Edited().hkl, 3});
}

void Cfilldat::UpdateTitle()
{
  SetChildLabel(kIdTitle, filltitle(rec.navigator()).c_str());
  // Next on the last fill appends one, so the button reads "New" there.
  SetChildLabel(kIdRecordNext, rec.navigator().atend() ? "New" : "Next");
}

RecordMove Cfilldat::LastRecord()
{
  RecordMove move = rec.previous();
  // Checked only after the move, because the store within it may delete the last remaining fill.
  // EndModal does not destroy the dialog, so the move can still be returned.
  EndWhenEmpty();
  return move;
}

RecordMove Cfilldat::NextRecord()
{
  RecordMove move = rec.next();
  EndWhenEmpty();
  return move;
}

void Cfilldat::EndWhenEmpty()
{
  // Ending with the Cancel id makes RunDialog return 0, and it does so without passing through
  // CancelRecord, as there is no fill left to restore or remove.
  if (rec.empty()) EndModal(kIdCancel);
}

Qfilldat::Qfilldat()
    : Cfilldat({"Face or Form Fill Data (Cartesian)", "STR_INPUT1_FILLDATCART"}, std::make_unique<CartFillAdapter>())
{}

// The normal's components under the heads of the axes they lie along.
void Qfilldat::CreateIndexFields(wxSizer* grid, const int (&ids)[3])
{
  // The heads are already children of the dialog at this point, so only their text changes and the
  // grid keeps its cells.
  SetChildLabel(kIdHText, "x");
  SetChildLabel(kIdKText, "y");
  SetChildLabel(kIdLText, "z");
  AddIndexRow(this, grid, kIdIndText, "Face normal:", ids, Edited().cart);
}

int RunFillRecord(int number, int adding, wxWindow* parent)
{
  return runofmode<Cfilldat, Qfilldat>(number, adding, parent);
}

}  // namespace vx
