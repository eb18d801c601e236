/*
 * Shows the list of forms and opens the growth editor on the chosen one. Listdialog gets its
 * lines, its selected row and the revise action through the three overrides, which lean on
 * rconst_data and RunGrowthEditor.
 */
#include "dialogs/zones/rconst.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "dialogs/zones/growthstep.h"
#include "dialogs/zones/rconst_data.h"

namespace vx {

namespace {

constexpr int kListHeight = 120, kReviseWidth = 75;

}  // namespace

int Crconst::RunDialog(wxWindow* parent)
{
  if (!Create(parent, "Forms List for Growth Rate Constants", "STR_INPUT1_RCONST")) return 0;
  CreateControls();
  BindList({kIdList, kIdRevise, 0, 0});
  return ShowModalWithDefault() == kIdOk ? 1 : 0;
}

void Crconst::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(CreateTitledListBox(this, kIdCaption, kIdList, kRconstHeading, kListHeight), 1, wxEXPAND | wxALL,
            kLooseBorder);
  body->Add(CreateSizedButton(this, kIdRevise, "Revise", kReviseWidth), 0, wxALIGN_CENTER | wxALL, kLooseBorder);
  LayoutDialog(body);
}

std::vector<std::string> Crconst::ListLines() { return rconstlines(); }

int Crconst::SelectLine(int lines) { return rconstselect(lines); }

bool Crconst::ReviseRecord(int line)
{
  // Rows count from 0 and forms from 1, so row 0 opens form 1. The editor's result is not used.
  RunGrowthEditor(line + 1, this);
  return true;
}

}  // namespace vx
