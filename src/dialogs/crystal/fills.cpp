/*
 * Runs the modal list of face and form fills over the shared block cb. RunDialog copies the edges
 * flag into showedges, builds the controls, binds the list's ids to the base class and then shows
 * the dialog. The overrides supply the lines and the add, revise and delete actions; list lines
 * count from 0 and fills from 1, hence the line + 1.
 */
#include "dialogs/crystal/fills.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "core/crystal_block.h"
#include "core/fills.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/crystal/filldat.h"
#include "dialogs/crystal/fills_data.h"

namespace vx {

// clang-format off
wxBEGIN_EVENT_TABLE(Cfills, Listdialog)
  EVT_BUTTON(Cfills::kIdFillAll, Cfills::OnFillAllForms)
wxEND_EVENT_TABLE()
// clang-format on

int Cfills::RunDialog(wxWindow* parent)
{
  // The block stores the opposite sense, so the flag is turned round here and again after OK;
  // Cancel leaves cb.noedges alone.
  showedges = cb.noedges == 0;
  if (!Create(parent, "Face or Form Fills", "STR_INPUT1_FILLS")) return 0;
  CreateControls();
  BindList({kIdList, kIdRevise, kIdDelete, kIdAdd});
  if (ShowModalWithDefault() != kIdOk) return 0;
  cb.noedges = showedges ? 0 : 1;
  return 1;
}

void Cfills::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  wxSizer* top = AddRow(body, kControlBorder);
  AddToRow(top, new wxButton(this, kIdFillAll, "Fill All Forms"));
  top->AddSpacer(FromDIP(120));
  AddToRow(top, CreateCheckBox(this, kIdEdges, "Show crystal edges", &showedges));

  body->Add(CreateTitledListBox(this, kIdCaption, kIdList, fillsheading(cb.cartmode != 0), FromDIP(120)), 1,
            wxEXPAND);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  const std::pair<int, const char*> defs[3] = {{kIdRevise, "Revise"}, {kIdDelete, "Delete"}, {kIdAdd, "Add"}};
  for (int i = 0; i < 3; i++) {
    if (i > 0) buttons->AddSpacer(FromDIP(40));
    buttons->Add(new wxButton(this, defs[i].first, defs[i].second), 0, wxALL, kControlBorder);
  }
  body->Add(buttons, 0, wxALIGN_CENTER);

  LayoutDialog(body);
}

std::vector<std::string> Cfills::ListLines() { return filllines(cb.cartmode != 0); }

bool Cfills::AddRecord()
{
  if (!addfill(cb.cartmode != 0)) return false;
  cb.curitem = cb.nfill - 1;
  RunFillRecord(cb.nfill, 1, this);
  return true;
}

bool Cfills::ReviseRecord(int line)
{
  RunFillRecord(line + 1, 0, this);
  return true;
}

bool Cfills::DeleteRecord(int line) { return askdeletefill(line + 1); }

void Cfills::OnFillAllForms(wxCommandEvent&)
{
  // The fields are taken first, because TransferDataToWindow below would otherwise put the old
  // showedges back over the box.
  if (!TakeFields()) return;
  if (fillallforms() < 0) return;
  TransferDataToWindow();
  FillList();
}

}  // namespace vx
