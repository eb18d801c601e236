/*
 * Lays out the seven constants of the exponential growth law under the form caption and the
 * formula. Growthdialog supplies the stepping and storing, driven by kGrowthConstants from the
 * constructor. The fields are created in the order of the kind's values, so one index serves the
 * id, the resource name and the bound value.
 */
#include "dialogs/zones/formrcon.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace vx {

namespace {

// a1 a2 a3 a4 b2 b3 b4, in the order of the values of the exponential kind.
constexpr const char* kName[7] = {"IDC_EDITA1", "IDC_EDITA2", "IDC_EDITA3", "IDC_EDITA4",
                                  "IDC_EDITB2", "IDC_EDITB3", "IDC_EDITB4"};
constexpr int kFieldChars = 6, kCaptionWidth = 180, kMoveWidth = 82;

}  // namespace

Cformrcon::Cformrcon() : Growthdialog(kGrowthConstants) {}

int Cformrcon::RunDialog(int form, wxWindow* parent)
{
  return RunGrowth(form, parent, "Exponential Growth Rate Constants", "STR_INPUT1_FORMRCON");
}

void Cformrcon::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(CreateGrowthCaption(kCaptionWidth), 0, wxALL, kTightBorder);
  body->Add(new wxStaticText(this, kIdFormula, "Rate = a1  +  a2*t^b2  +  a3*t^b3  +  a4*t^b4"), 0, wxALL,
            kTightBorder);

  // a1..a4 on top; b2..b4 under a2..a4.
  auto* grid = new wxFlexGridSizer(4, kTightBorder, 2 * kTightBorder);
  auto field = [&](int i) {
    grid->Add(CreateField(this, kIdValue[i], kFieldChars, wxString(), kName[i]), 0, wxALL, kTightBorder);
  };
  for (const char* a : {"a1", "a2", "a3", "a4"}) grid->Add(new wxStaticText(this, kIdLabel, a), 0, wxALL, kTightBorder);
  for (int i = 0; i < 4; i++) field(i);
  // The grid fills row by row with four cells each. a1 has no exponent, so a blank here and
  // another before the b fields keep b2 under a2.
  grid->Add(new wxStaticText(this, kIdBlank, " "), 0, wxALL, kLooseBorder);
  for (const char* b : {"b2", "b3", "b4"}) grid->Add(new wxStaticText(this, kIdLabel, b), 0, wxALL, kTightBorder);
  grid->Add(new wxStaticText(this, kIdBlank, " "), 0, wxALL, kLooseBorder);
  // Values 4 to 6 are b2, b3 and b4.
  for (int i = 4; i < 7; i++) field(i);
  body->Add(grid, 0, wxALIGN_CENTER | wxALL, kLooseBorder);

  auto* moves = new wxBoxSizer(wxHORIZONTAL);
  moves->Add(CreateMoveButton(kIdRecordLast, kMoveWidth), 0, wxALL, kTightBorder);
  moves->AddSpacer(60);
  moves->Add(CreateMoveButton(kIdRecordNext, kMoveWidth), 0, wxALL, kTightBorder);
  body->Add(moves, 0, wxALIGN_CENTER | wxALL, kTightBorder);

  LayoutDialog(body);
  // Index 4, for example, ties id 6212 to b2, kept in slot 2, column 2.
  for (int i = 0; i < 7; i++) BindValue(kIdValue[i], i);
}

}  // namespace vx
