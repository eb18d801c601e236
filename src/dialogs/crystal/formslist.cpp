/*
 * Runs the modal list of the forms of crystal cb.ixtl and, for the main crystal, the scaling by a
 * factor. RunDialog resets the two scaling inputs, builds the controls and binds the list to the
 * base class. The overrides translate between 0-based list lines and 1-based positions in the form
 * table, which all crystals share. The texts and the table changes come from the functions of
 * formslist_data and revform_data.
 */
#include "dialogs/crystal/formslist.h"

#include <cstdio>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/ui.h"
#include "dialogs/base/recnav_data.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/crystal/formslist_data.h"
#include "dialogs/crystal/revform.h"
#include "dialogs/crystal/revform_data.h"

namespace vx {

// clang-format off
wxBEGIN_EVENT_TABLE(Cformlist, Listdialog)
  EVT_BUTTON(Cformlist::kIdMultiply, Cformlist::OnMultiply)
wxEND_EVENT_TABLE()
// clang-format on

int Cformlist::RunDialog(wxWindow* parent)
{
  factor = 1.0;
  allparams = false;
  if (!Create(parent, "Forms List", "STR_INPUT1_BNDFORMS")) return 0;
  CreateControls();
  BindList({kIdList, kIdRevise, kIdDelete, kIdAdd});
  return ShowModalWithDefault() == kIdOk ? 1 : 0;
}

void Cformlist::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  char line[64];
  if (cb.ixtl <= 1)
    std::snprintf(line, sizeof line, "Main crystal");
  else
    std::snprintf(line, sizeof line, "Epitaxial crystal number %d", cb.ixtl);
  body->Add(new wxStaticText(this, kIdCrystal, line), 0, wxALL, kControlBorder);

  auto* scale = new wxStaticBoxSizer(wxVERTICAL, this, "Scale central distances");
  wxWindow* box = scale->GetStaticBox();
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  AddToRow(row, new wxButton(box, kIdMultiply, "Multiply"), kControlBorder, wxALIGN_CENTER_VERTICAL, wxRIGHT);
  row->Add(CreateNumField(box, kIdFactorText, kIdFactor, "central distances by factor:", &factor, 8),
           0, wxALIGN_CENTER_VERTICAL);
  scale->Add(row, 0, wxALL, kControlBorder);
  scale->Add(CreateCheckBox(box, kIdAll, "Multiply all parameters by factor", &allparams), 0, wxALL, kControlBorder);
  body->Add(scale, 0, wxALL | wxEXPAND, kControlBorder);

  body->Add(CreateTitledListBox(this, kIdCaption, kIdList, formsheading(cb.cartmode != 0), 180), 1, wxEXPAND);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, kIdRevise, "Revise"), 0, wxALL, kControlBorder);
  buttons->Add(new wxButton(this, kIdDelete, "Delete"), 0, wxALL, kControlBorder);
  buttons->Add(new wxButton(this, kIdAdd, "Add"), 0, wxALL, kControlBorder);
  body->Add(buttons, 0, wxALIGN_CENTER);

  LayoutDialog(body);
  // Only the main crystal is scaled; the box keeps its place and size without them.
  if (cb.ixtl > 1) {
    // LayoutDialog has just given the box its size; fixing that as the minimum before the four
    // controls are hidden keeps the box from shrinking when Layout runs again.
    scale->SetMinSize(scale->GetSize());
    for (int id : {kIdMultiply, kIdFactorText, kIdFactor, kIdAll}) FindWindow(id)->Hide();
    Layout();
  }
}

std::vector<std::string> Cformlist::ListLines() { return formlines(cb.cartmode != 0); }

int Cformlist::SelectLine(int lines)
{
  int sel = listline(cb.curitem, lines);
  // The line picked by listline is written back to the shared curitem, except when it is negative.
  if (sel >= 0) cb.curitem = sel;
  return sel;
}

bool Cformlist::AddRecord()
{
  if (!appendform("input forms")) return false;
  cb.curitem = cb.formlast(cb.ixtl) - cb.formfirst(cb.ixtl);
  RunFormRecord(cb.formlast(cb.ixtl), 1, this);
  return true;
}

bool Cformlist::ReviseRecord(int line)
{
  RunFormRecord(cb.formfirst(cb.ixtl) + line, 0, this);
  return true;
}

bool Cformlist::DeleteRecord(int line)
{
  // The question comes before the table is touched; an answer other than Yes returns false with
  // the form still there.
  if (ui::question(ui::Ask::YesNo, "", deleteformquestion(line)) != ui::Answer::Yes) return false;
  dropform(cb.formfirst(cb.ixtl) + line);
  return true;
}

// An unreadable factor is refused by its field and nothing is multiplied.
void Cformlist::OnMultiply(wxCommandEvent&)
{
  if (!TakeFields()) return;
  // Window and list are refilled after a refusal too, when the table still has its old distances.
  ShowRefusal(Refusal(multiplyforms(factor, allparams)));
  TransferDataToWindow();
  FillList();
}

}  // namespace vx
