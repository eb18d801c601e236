/*
 * Runs the list of crystals and turns its buttons into changes of the crystal tables. Each way of
 * adding a guest first asks for a refusal, then changes the tables, and then opens the relations
 * dialog on the current crystal, ixtl. List lines count from 0 and crystals from 1, so line + 1 is
 * passed on throughout. The selected line is shared with other lists through cb.curitem, which is
 * why it is set or saved around the sub-dialogs.
 */
#include "dialogs/crystal/epilist.h"

#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/guests.h"
#include "core/messages.h"
#include "dialogs/base/opencryst.h"
#include "dialogs/crystal/epidat.h"
#include "dialogs/crystal/epilist_data.h"

namespace vx {

namespace {

constexpr int kListHeight = 120;  // pixels

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cepilist, Listdialog)
  EVT_BUTTON(Cepilist::kIdRead,            Cepilist::OnReadFromFile)
  EVT_BUTTON(Cepilist::kIdDuplicate,       Cepilist::OnDuplicate)
wxEND_EVENT_TABLE()
// clang-format on

int Cepilist::RunDialog(wxWindow* parent)
{
  if (!asktwins()) return 0;
  if (!Create(parent, "Epitaxial Crystals", "STR_INPUT1_EPILIST")) return 0;
  // Read before CreateControls, which gives the check box this member to edit; cb.interedges
  // itself changes only after OK.
  edges = cb.interedges != 0;
  CreateControls();
  BindList({kIdList, kIdRevise, kIdDelete, kIdAdd});
  if (ShowModalWithDefault() != kIdOk) return 0;
  cb.interedges = edges ? 1 : 0;
  return 1;
}

void Cepilist::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(CreateCheckBox(this, kIdEdges, "Intercrystal edges", &edges), 0, wxALL, kTightBorder);

  body->Add(CreateTitledListBox(this, kIdCaption, kIdList, epiheading(cb.cartmode != 0), kListHeight), 1, wxEXPAND);

  auto* edit = new wxBoxSizer(wxHORIZONTAL);
  edit->Add(CreateSizedButton(this, kIdRevise, "Revise...", 75), 0, wxALL, kTightBorder);
  edit->AddSpacer(kColumnGap);
  edit->Add(CreateSizedButton(this, kIdDelete, "Delete", 75), 0, wxALL, kTightBorder);
  edit->AddSpacer(kColumnGap);
  edit->Add(CreateSizedButton(this, kIdAdd, "Add...", 72), 0, wxALL, kTightBorder);
  body->Add(edit, 0, wxALIGN_CENTER);

  auto* more = new wxBoxSizer(wxHORIZONTAL);
  more->Add(CreateSizedButton(this, kIdDuplicate, "Duplicate", 75), 0, wxALL, kTightBorder);
  more->AddSpacer(kColumnGap);
  more->Add(CreateSizedButton(this, kIdRead, "Read from File"), 0, wxALL, kTightBorder);
  body->Add(more, 0, wxALIGN_CENTER);

  LayoutDialog(body);
}

std::vector<std::string> Cepilist::ListLines() { return epilines(cb.cartmode != 0); }

int Cepilist::SelectLine(int lines)
{
  int sel = episelection(cb.curitem, lines, cb.nxtl);
  cb.curitem = sel < 0 ? 0 : sel;
  return sel;
}

int Cepilist::RunRelations()
{
  // The relations dialog's forms list shares curitem.
  int line = cb.curitem;
  int ok = RunEpiRelations(this);
  cb.curitem = line;
  return ok;
}

bool Cepilist::AddRecord()
{
  if (const Refusal why(guestaddrefusal()); why) {
    ShowRefusal(why);
    return false;
  }
  int n = addguest();
  if (n == 0) return false;
  // endadd comes after the dialog because it needs to know whether the relation was stored by OK.
  endadd(n, RunRelations() == 1);
  return true;
}

bool Cepilist::ReviseRecord(int line)
{
  if (line == 0) return false;
  cb.ixtl = line + 1;
  setpgnum();
  // The result is not used: even after Cancel the guest's type, title or forms may have changed,
  // so the line counts as revised.
  RunRelations();
  return true;
}

void Cepilist::OnDuplicate(wxCommandEvent&)
{
  int sel = Selected();
  if (sel < 0) return;
  cb.curitem = sel;
  if (const Refusal why(duplicaterefusal(sel + 1)); why) {
    ShowRefusal(why);
    return;
  }
  if (duplicateguest(sel + 1) == 0) return;
  RunRelations();
  // Duplicate is not among the buttons given to BindList, so its handler refills the list itself,
  // whether the relations dialog ended with OK or Cancel.
  FillList();
}

// The test of the line comes first, so deleteguest is not called for crystal 1.
bool Cepilist::DeleteRecord(int line) { return line != 0 && deleteguest(line + 1); }

void Cepilist::OnReadFromFile(wxCommandEvent&)
{
  if (const Refusal why(guestaddrefusal()); why) {
    ShowRefusal(why);
    return;
  }
  if (readguest([] { return opencryst(1); }) == 0) return;
  // The dialog of the mode the data set is in after the read.
  RunRelations();
  FillList();
}

}  // namespace vx
