/*
 * Runs the dialog for the settings common to all twins and for the list of twin operators. The
 * settings are edited in the member edit, which the controls point into, and go back through
 * OkRefusal. The list's buttons work on the operator table directly, outside that copy. List lines
 * count from 0 and operators from 1, so the record methods add 1 to the line they are given.
 */
#include "dialogs/crystal/twins.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/twinops.h"
#include "dialogs/base/modedialog.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/crystal/cplanes.h"
#include "dialogs/crystal/topdat.h"

namespace vx {

// clang-format off
wxBEGIN_EVENT_TABLE(Ctwins, Listdialog)
  EVT_BUTTON(Ctwins::kIdPlanes, Ctwins::OnCompositionPlanes)
wxEND_EVENT_TABLE()
// clang-format on

int Ctwins::RunDialog(wxWindow* parent)
{
  if (!twinsmayopen()) return 0;
  // The controls get the addresses of edit's fields, so it is a member that outlives the modal
  // loop, and it is filled before they are created.
  edit = twinsedit(twinsettings());
  if (!Create(parent, "Twins", "STR_INPUT1_TWINS")) return 0;
  CreateControls();
  BindList({kIdList, kIdRevise, kIdDelete, kIdAdd});
  return ShowModalWithDefault() == kIdOk ? 1 : 0;
}

void Ctwins::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  wxArrayString kinds;
  for (const char* k : {"Contact with composition planes", "Interpenetration - intercrystal edges",
                        "Interpenetration - no intercrystal edges"})
    kinds.Add(k);
  body->Add(CreateRadioGroup(this, kIdType, "Type - for all twins", kinds, 1, &edit.position), 0, wxALL,
            kControlBorder);

  auto* planes = new wxBoxSizer(wxHORIZONTAL);
  AddToRow(planes, CreateCheckBox(this, kIdEdgesInFaces, "Edges in faces", &edit.edgesinfaces), kColumnGap,
           wxALIGN_CENTER_VERTICAL, wxRIGHT);
  planes->Add(new wxButton(this, kIdPlanes, "Composition Planes..."), 0, wxALIGN_CENTER_VERTICAL);
  body->Add(planes, 0, wxALL, kControlBorder);
  body->Add(CreateCheckBox(this, kIdShowCpEdges, "Always show composition-plane edges", &edit.showcpedges), 0, wxALL,
            kControlBorder);

  auto* scale = new wxBoxSizer(wxHORIZONTAL);
  scale->Add(CreateCheckBox(this, kIdScaleOn,
                            "Scale successive interpenetration twins, by factor (1-x), x =  ", &edit.scaleon),
             0, wxALIGN_CENTER_VERTICAL);
  scale->Add(CreateField(this, kIdX, 4), 0, wxALIGN_CENTER_VERTICAL);
  AttachDoubleValidator(kIdX, &edit.x, kTwinScaleMin, kTwinScaleMax);
  body->Add(scale, 0, wxALL, kControlBorder);

  // The heading depends on the same cartmode test as ListLines, which keeps the columns under
  // their captions.
  body->Add(CreateTitledListBox(this, kIdCaption, kIdList, twinsheading(cb.cartmode != 0), 110), 1, wxEXPAND);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, kIdRevise, "Revise..."), 0, wxALL, kControlBorder);
  buttons->Add(new wxButton(this, kIdDelete, "Delete"), 0, wxALL, kControlBorder);
  buttons->Add(new wxButton(this, kIdAdd, "Add..."), 0, wxALL, kControlBorder);
  body->Add(buttons, 0, wxALIGN_CENTER);

  LayoutDialog(body);
}

std::vector<std::string> Ctwins::ListLines() { return twinlines(cb.cartmode != 0); }

bool Ctwins::AddRecord()
{
  if (const Refusal why(twinaddrefusal()); why) {
    ShowRefusal(why);
    return false;
  }
  // ofmode picks the append function for the current mode, and the second pair of parentheses
  // calls it. When it fails, no record dialog opens.
  if (!ofmode(addtwinop, addtwincart)()) return false;
  // curitem counts from 0 and ntwin from 1: when the append makes ntwin 3, curitem becomes 2 and
  // the record dialog opens on operator 3.
  cb.curitem = cb.ntwin - 1;
  // The result is not used: Cancel takes the new operator out again and Next may append more, so
  // true is returned whatever the user did there.
  RunTwinRecord(cb.ntwin, 1, this);
  return true;
}

bool Ctwins::ReviseRecord(int line)
{
  RunTwinRecord(line + 1, 0, this);
  return true;
}

bool Ctwins::DeleteRecord(int line)
{
  // Asked with the same 1-based number that deletetwinop gets; on a refusal the reason is shown
  // and the table stays as it is.
  if (const Refusal why(notwinop(line + 1)); why) {
    ShowRefusal(why);
    return false;
  }
  return deletetwinop(line + 1);
}

void Ctwins::OnCompositionPlanes(wxCommandEvent&) { runone<Ccplanes>(this); }

// Checking and storing are one call: the text applytwinsettings returns becomes the refusal.
Refusal Ctwins::OkRefusal() { return Refusal(applytwinsettings(twinsettingsof(edit))); }

}  // namespace vx
