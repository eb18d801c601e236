/*
 * Shows the composition planes as a list and turns its buttons into changes of the plane table.
 * List lines count from 0 and planes from 1, so the handlers convert between them. Editing itself
 * is left to the record dialog.
 */
#include "dialogs/crystal/cplanes.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/twinops.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/crystal/cpdat.h"
#include "dialogs/crystal/cplanes_data.h"

namespace vx {

int Ccplanes::RunDialog(wxWindow* parent)
{
  if (!Create(parent, "Composition Planes", "STR_INPUT1_CPLANES")) return 0;
  CreateControls();
  BindList({kIdList, kIdRevise, kIdDelete, kIdAdd});
  return ShowModalWithDefault() == kIdOk ? 1 : 0;
}

void Ccplanes::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(CreateTitledListBox(this, kIdCaption, kIdList, planesheading(cb.cartmode != 0), 120), 1, wxEXPAND);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, kIdRevise, "Revise..."), 0, wxALL, kControlBorder);
  buttons->AddSpacer(kColumnGap);
  buttons->Add(new wxButton(this, kIdDelete, "Delete"), 0, wxALL, kControlBorder);
  buttons->AddSpacer(kColumnGap);
  buttons->Add(new wxButton(this, kIdAdd, "Add..."), 0, wxALL, kControlBorder);
  body->Add(buttons, 0, wxALIGN_CENTER);
  LayoutDialog(body);
}

std::vector<std::string> Ccplanes::ListLines() { return planelines(cb.cartmode != 0); }

bool Ccplanes::AddRecord()
{
  if (!addplane()) return false;
  // addplane has already raised ncp: when it becomes 3, the new plane is number 3 and its list
  // line is 2.
  cb.curitem = cb.ncp - 1;
  // The result is not needed: on Cancel the record dialog itself removes the appended plane.
  RunPlaneRecord(cb.ncp, 1, this);
  return true;
}

bool Ccplanes::ReviseRecord(int line)
{
  RunPlaneRecord(line + 1, 0, this);
  return true;
}

bool Ccplanes::DeleteRecord(int line)
{
  // The refusal is asked for first, so a refused line is reported and deleteplane is not reached.
  if (const Refusal why(noplane(line + 1)); why) {
    ShowRefusal(why);
    return false;
  }
  return deleteplane(line + 1);
}

}  // namespace vx
