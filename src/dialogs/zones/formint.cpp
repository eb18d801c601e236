/*
 * Lays out the sixteen growth intervals as two grids of eight rows, under the form caption and
 * above the two move buttons. Stepping between forms and storing them come from Growthdialog,
 * which the constructor hands kGrowthIntervals. CreateControls first makes the fields and then
 * binds each to a value index, so the index order here has to match the order that kind defines.
 */
#include "dialogs/zones/formint.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace vx {

namespace {

constexpr int kFieldChars = 8, kCaptionWidth = 260, kMoveWidth = 72;

}  // namespace

Cformint::Cformint() : Growthdialog(kGrowthIntervals) {}

int Cformint::RunDialog(int form, wxWindow* parent)
{
  return RunGrowth(form, parent, "Growth Intervals", "STR_INPUT1_FORMINT");
}

void Cformint::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(CreateGrowthCaption(kCaptionWidth), 0, wxALL, kTightBorder);

  // Intervals 1..8 on the left, 9..16 on the right.
  auto* grids = new wxBoxSizer(wxHORIZONTAL);
  // Half 0 gives j = 1..8 and half 1 gives j = 9..16.
  for (int half = 0; half < 2; half++) {
    auto* grid = new wxFlexGridSizer(3, kTightBorder, 2 * kTightBorder);
    // Fills the cell above the interval numbers, so that the two headings stand over their fields.
    grid->Add(new wxStaticText(this, kIdBlank, " "), 0, wxALL, kLooseBorder);
    AddToRow(grid, new wxStaticText(this, kIdLabel, "Rate"), kTightBorder, wxALIGN_CENTER);
    AddToRow(grid, new wxStaticText(this, kIdLabel, "End time"), kTightBorder, wxALIGN_CENTER);
    for (int j = 8 * half + 1; j <= 8 * half + 8; j++) {
      AddToRow(grid, new wxStaticText(this, kIdLabel, wxString::Format("%d", j)), kTightBorder,
               wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
      grid->Add(CreateField(this, kIdRate[j - 1], kFieldChars, wxString(), wxString::Format("IDC_EDITR%d", j)), 0,
                wxALL, kTightBorder);
      grid->Add(CreateField(this, kIdEnd[j - 1], kFieldChars, wxString(), wxString::Format("IDC_EDITT%d", j)), 0, wxALL,
                kTightBorder);
    }
    grids->Add(grid, 0, wxALL, kLooseBorder);
  }
  body->Add(grids, 0, wxALL, kLooseBorder);

  auto* foot = new wxBoxSizer(wxHORIZONTAL);
  AddToRow(foot, new wxStaticText(this, kIdLabel, "    Zero end time marks end of list"), kTightBorder);
  foot->AddSpacer(90);
  foot->Add(CreateMoveButton(kIdRecordLast, kMoveWidth), 0, wxALL, kTightBorder);
  foot->AddSpacer(kGroupGap);
  foot->Add(CreateMoveButton(kIdRecordNext, kMoveWidth), 0, wxALL, kTightBorder);
  body->Add(foot, 0, wxALL, kTightBorder);

  LayoutDialog(body);
  // The fields in the order of the interval kind's values: rate 1, end time 1, rate 2, ...
  for (int j = 0; j < 16; j++) {
    // Index j = 2 is interval 3: its rate is value 4 and its end time value 5, which the kind maps
    // to slot 3, columns 1 and 2.
    BindValue(kIdRate[j], 2 * j);
    BindValue(kIdEnd[j], 2 * j + 1);
  }
}

}  // namespace vx
