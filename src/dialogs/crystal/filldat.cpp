#include "dialogs/crystal/filldat.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/state_block.h"
#include "dialogs/base/palcols.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/crystal/modedialog.h"

namespace vx {

int Cfilldat::RunDialog(int number, int adding, wxWindow* parent)
{
  rec.open(number, adding != 0);
  return RunRecord(parent, cartesian ? "Face or Form Fill Data (Cartesian)" : "Face or Form Fill Data",
                   cartesian ? "STR_INPUT1_FILLDATCART" : "STR_INPUT1_FILLDAT", "Save changes to current fill?")
             ? 1
             : 0;
}

void Cfilldat::CreateControls()
{
  Fill& f = rec.table.edit;
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(new wxStaticText(this, kIdTitle, "Revise fill number 99"), 0, wxALL, kTightBorder);

  auto* grid = new wxFlexGridSizer(4, kTightBorder, 2 * kTightBorder);
  for (auto [id, text] : {std::pair{kIdBlank, "  "}, {kIdHText, "h"}, {kIdKText, "k"}, {kIdLText, "l"}})
    grid->Add(new wxStaticText(this, id, text), 0, wxALIGN_CENTER);
  const int ids[3] = {kIdH, kIdK, kIdL};
  if (cartesian)
    AddIndexRow(this, grid, kIdIndText, "Indices:", ids, f.cart);
  else
    AddIndexRow(this, grid, kIdIndText, "Indices (integers):", ids, f.hkl, 3);
  body->Add(grid, 0, wxALL, kTightBorder);

  auto* kindrow = new wxBoxSizer(wxHORIZONTAL);
  wxArrayString kinds;
  kinds.Add("Face");
  kinds.Add("Form");
  kindrow->Add(CreateRadioGroup(this, kIdType, "Fill what", kinds, 2, &f.type), 0, wxALIGN_CENTER_VERTICAL);
  kindrow->AddSpacer(kColumnGap);
  kindrow->Add(new wxStaticText(this, wxID_ANY, "Crystal number:"), 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, kTightBorder);
  kindrow->Add(CreateField(this, kIdCrystal, 1), 0,
               wxALIGN_CENTER_VERTICAL);
  AttachIntValidator(kIdCrystal, &f.xtl);
  body->Add(kindrow, 0, wxALL, kTightBorder);

  // The components are range-checked as in every colour row: a packed colour holds
  // one byte of each.
  body->Add(CreateColourRow(this, kColourIds, &f.red, &f.green, &f.blue, {"fill", [this] { UpdateTitle(); }}), 0, wxALL,
            kTightBorder);
  SetChildLabel(kColourIds.select, "Select color...");

  auto* patrow = new wxBoxSizer(wxHORIZONTAL);
  patrow->Add(new wxStaticText(this, wxID_ANY, "Pattern no.:"), 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, kTightBorder);
  patrow->Add(CreatePatternChoice(this, kIdPattern, &f.pattern), 0,
              wxALIGN_CENTER_VERTICAL);
  patrow->AddSpacer(FromDIP(70));
  patrow->Add(new wxButton(this, kIdRecordLast, "Last Fill"), 0, wxALL, kTightBorder);
  patrow->Add(new wxButton(this, kIdRecordNext, "Next Fill"), 0, wxALL, kTightBorder);
  body->Add(patrow, 0, wxALL, kTightBorder);

  LayoutDialog(body);
}

void Cfilldat::UpdateTitle()
{
  SetChildLabel(kIdTitle, filltitle(rec.navigator()).c_str());
  SetChildLabel(kIdRecordNext, rec.navigator().atend() ? "New" : "Next");
}

RecordMove Cfilldat::LastRecord()
{
  RecordMove move = rec.previous();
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
  if (rec.empty()) EndModal(kIdCancel);
}

int RunFillRecord(int number, int adding, wxWindow* parent)
{
  return runofmode<Qfilldat, Cfilldat>(number, adding, parent);
}

}  // namespace vx
