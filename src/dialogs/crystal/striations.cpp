/*
 * Shows the striation table as a list and edits the settings of random strokes beneath it. Adding
 * and revising open CStriate on one record, and deleting goes straight to the table, so these
 * changes outlast Cancel. The stroke settings are edited in the copy random, which is written back
 * after OK alone.
 */
#include "dialogs/crystal/striations.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/striations.h"
#include "core/ui.h"
#include "dialogs/base/modedialog.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/crystal/striate.h"

namespace vx {

int CStriations::RunDialog(wxWindow* parent)
{
  // Read before CreateControls, whose checkbox and validators are bound to this copy.
  random = strirandomin();
  if (!Create(parent, "Striations", "STR_INPUT1_STRIATIONS")) return 0;
  CreateControls();
  BindList({kIdList, kIdRevise, kIdDelete, kIdAdd});
  if (ShowModalWithDefault() != kIdOk) return 0;
  strirandomout(random);
  return 1;
}

void CStriations::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  // Two title lines, both with the id of the title line.
  body->Add(new wxStaticText(this, kIdTitle, "List of striated faces - striations are parallel to"), 0,
            wxLEFT | wxRIGHT | wxTOP, kControlBorder);
  body->Add(new wxStaticText(this, kIdTitle, "intersection of main and secondary faces"), 0,
            wxLEFT | wxRIGHT | wxBOTTOM, kControlBorder);

  // Proportion 1 gives the list the spare height when the window grows.
  body->Add(CreateTitledListBox(this, kIdCaption, kIdList, kStriHeading, FromDIP(100)), 1, wxEXPAND);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, kIdRevise, "Revise..."), 0, wxALL, kControlBorder);
  buttons->AddSpacer(kColumnGap);
  buttons->Add(new wxButton(this, kIdDelete, "Delete..."), 0, wxALL, kControlBorder);
  buttons->AddSpacer(kColumnGap);
  buttons->Add(new wxButton(this, kIdAdd, "Add..."), 0, wxALL, kControlBorder);
  body->Add(buttons, 0, wxALIGN_CENTER);

  wxSizer* strokes = AddRow(body, kControlBorder);
  AddToRow(strokes, CreateCheckBox(this, kIdRandom, "Randomize -", &random.randomize));
  AddToRow(strokes, CreateLabelled(this, wxID_ANY, "Maximum line length:")->Field(CreateField(this, kIdLength, 2)));
  AddToRow(strokes, CreateLabelled(this, wxID_ANY, "Maximum interval:")->Field(CreateField(this, kIdGap, 2)));
  AttachDoubleValidator(kIdLength, &random.maxlength);
  AttachDoubleValidator(kIdGap, &random.maxgap);

  LayoutDialog(body);
}

std::vector<std::string> CStriations::ListLines() { return striationlines(); }

bool CStriations::AddRecord()
{
  if (!addstriation()) return false;
  // curitem counts from 0 and striations from 1: when the new one is number 3, curitem becomes 2
  // and CStriate opens number 3.
  cb.curitem = cb.nstri - 1;
  runone<CStriate>(cb.nstri, 1, this);
  // True even if CStriate was cancelled, since its result is not looked at.
  return true;
}

bool CStriations::ReviseRecord(int line)
{
  runone<CStriate>(line + 1, 0, this);
  return true;
}

bool CStriations::DeleteRecord(int line)
{
  // A text from nostriation is shown as the refusal and ends the call before anything is deleted.
  if (const Refusal why(nostriation(line + 1)); why) {
    ShowRefusal(why);
    return false;
  }
  return deletestriation(line + 1);
}

}  // namespace vx
