#include "dialogs/crystal/sympoint.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "dialogs/base/wxutil.h"

namespace vx {

namespace {

constexpr int kLastClassId = kFirstClassId + kClassButtons - 1;

std::function<void()> formschanged;

}  // namespace

void SetFormsChangedHook(std::function<void()> hook) { formschanged = std::move(hook); }

// clang-format off
wxBEGIN_EVENT_TABLE(Csympt, Validialog)
  EVT_BUTTON(Csympt::kIdRemove,                                Csympt::OnRemoveSymmetry)
  EVT_COMMAND_RANGE(kFirstClassId, kLastClassId,
                    wxEVT_RADIOBUTTON,                 Csympt::OnPointGroup)
wxEND_EVENT_TABLE()
// clang-format on

int Csympt::RunDialog(wxWindow* parent)
{
  int x = cb.ixtl;
  position = classposition(cb.xtlclass(x));

  if (!Create(parent, "Point Symmetry", "STR_INPUT1_SYMPOINT")) return 0;
  CreateControls();
  SetChildLabel(kIdCrystal, x == 1 ? "Main crystal" : strformat("Epitaxial crystal number %d", x).c_str());
  Select(position);

  if (ShowModalWithDefault() != kIdOk) return 0;
  storeclass(position);
  return 1;
}

void Csympt::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(new wxStaticText(this, kIdCrystal, wxString(), wxDefaultPosition, wxSize(260, -1)), 0, wxALL, kTightBorder);

  auto* symrow = new wxBoxSizer(wxHORIZONTAL);
  AddStretchedToRow(symrow, new wxStaticText(this, kIdSymbols, "Symbols: International - Schoenflies"), kTightBorder);
  // As high as the standard buttons, as wide as its label needs.
  AddToRow(symrow, CreateSizedButton(this, kIdRemove, "Remove Symmetry", -1), kTightBorder);
  body->Add(symrow, 0, wxEXPAND);

  // The boxes first, then the 37 buttons one after another, all children of the
  // dialog: the toolkit makes siblings created in a row after wxRB_GROUP one
  // exclusive set, across the boxes.
  wxStaticBoxSizer* boxes[kClassBoxes];
  for (int b = 0; b < kClassBoxes; b++) boxes[b] = new wxStaticBoxSizer(wxVERTICAL, this, kClassBoxNames[b]);
  bool first = true;
  for (int b = 0; b < kClassBoxes; b++)
    for (int p : boxpositions(b)) {
      auto* r = new wxRadioButton(this, kFirstClassId + p, wxs(classbuttonlabel(p)), wxDefaultPosition, wxDefaultSize,
                                  first ? wxRB_GROUP : 0);
      first = false;
      boxes[b]->Add(r, 0, wxALL, kTightBorder);
    }

  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  auto* stack = new wxBoxSizer(wxVERTICAL);
  for (int b : {kBoxTriclinic, kBoxMonoclinic, kBoxOrthorhombic})
    stack->Add(boxes[b], 0, wxALL | wxEXPAND, kTightBorder);
  columns->Add(stack, 0, wxALL, 0);
  for (int b : {kBoxTrigonal, kBoxTetragonal, kBoxHexagonal, kBoxCubic}) columns->Add(boxes[b], 0, wxALL, kTightBorder);
  body->Add(columns, 0, wxTOP, kTightBorder);

  LayoutDialog(body);
}

// Selects the button of pos; the toolkit clears the one selected before.
void Csympt::Select(int pos)
{
  position = pos;
  if (auto* r = dynamic_cast<wxRadioButton*>(FindWindow(kFirstClassId + pos))) r->SetValue(true);
}

void Csympt::OnPointGroup(wxCommandEvent& event) { Select(event.GetId() - kFirstClassId); }

// The crystal is converted at once (Cancel does not undo it); only a conversion moves
// the selection to "1 - C1", so a declined one leaves the class to OK as it stood.
void Csympt::OnRemoveSymmetry(wxCommandEvent&)
{
  if (!removesymmetry()) return;
  Select(classposition(1));
  if (formschanged) formschanged();
  Refresh();
}

}  // namespace vx
