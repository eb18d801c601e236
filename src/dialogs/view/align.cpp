/*
 * Builds and runs a modal dialog that takes two directions, keeps its captions in step with the
 * face or vector mode, and hands an accepted setting on to be stored and turned into an
 * orientation. The base class reaches its data through virtual hooks, so the same controls serve
 * index triples and Cartesian vectors. The controls are bound to the fields behind those hooks,
 * which are filled before the dialog is shown. The mode is shared through cb.alignvec, written on
 * a mode switch and read when the captions are refreshed.
 */
#include "dialogs/view/align.h"

#include <cstring>

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/crystal_block.h"
#include "core/messages.h"

namespace vx {

namespace {

// The caption a label is created with: the longer text of the two modes.
const char* longer(const char* a, const char* b) { return std::strlen(a) >= std::strlen(b) ? a : b; }

// Indexed by mode: the face row must stay first and the vector row second.
constexpr Calign::AlignLabels kIndexLabels[] = {
    {"Indices of face (hkl)", "Given alignment vector (uvw)", "Use given alignment vector",
     "Use default alignment vector", "For valid face and vector, hu + kv +lw = 0"},
    {"Indices of vector (uvw)", "Given alignment face (hkl)", "Use given alignment face", "Use default alignment face",
     "For valid face and vector, hu + kv +lw = 0"},
};

constexpr Calign::AlignLabels kVectorLabels[] = {
    {"Face normal (x y z)", "Given alignment vector (x y z)", "Use given alignment vector",
     "Use default alignment vector", "For valid face and vector, the normal is perpendicular to the vector"},
    {"Vector (x y z)", "Given alignment face normal (x y z)", "Use given alignment face", "Use default alignment face",
     "For valid face and vector, the normal is perpendicular to the vector"},
};

}  // namespace

const Calign::AlignLabels& Calign::Labels(int mode) const
{
  // Any other mode falls back to the face row, so a stray 7 reads row 0 instead of running past
  // the table.
  return kIndexLabels[mode == kAlignVector ? kAlignVector : kAlignFace];
}

const Calign::AlignLabels& Qalign::Labels(int mode) const
{
  return kVectorLabels[mode == kAlignVector ? kAlignVector : kAlignFace];
}

// clang-format off
wxBEGIN_EVENT_TABLE(Calign, Validialog)
  EVT_RADIOBOX(Calign::kIdMode, Calign::OnAlignOn)
wxEND_EVENT_TABLE()
// clang-format on

bool Calign::RunDialog(wxWindow* parent)
{
  if (!Create(parent, title.text, title.key)) return false;
  CopyIn();
  CreateControls();
  // Must follow CreateControls, which gives the default choices their face captions whatever mode
  // is stored.
  UpdateLabels();
  if (ShowModalWithDefault() != kIdOk) return false;
  Align();
  return Choices().replot;
}

void Calign::CreateControls()
{
  // The button's position is the mode's value, so this order must match kAlignFace = 0 and
  // kAlignVector = 1.
  const wxString modes[] = {"Face", "Vector"};
  const wxString choices[] = {Labels(kAlignFace).given, Labels(kAlignFace).derived};
  // One triple: its caption (created with the longer text of the two modes) over
  // its three fields, bound to the mode's direction.
  auto triple = [this](int labelid, const char* caption, const int(&ids)[3], const char* const(&names)[3],
                       const IndexVars& vars) {
    auto* col = new wxBoxSizer(wxVERTICAL);
    col->Add(new wxStaticText(this, labelid, caption), 0, wxALL, kTightBorder);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (int k = 0; k < 3; k++) row->Add(CreateIndexField(this, ids[k], vars, k, names[k]), 0, wxALL, kTightBorder);
    col->Add(row, 0);
    return col;
  };
  AlignChoices& shown = Choices();
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(CreateCheckBox(this, kIdReplot, "Replot", &shown.replot), 0, wxALL, kLooseBorder);
  auto* first = new wxBoxSizer(wxHORIZONTAL);
  first->Add(CreateRadioGroup(this, kIdMode, "Align on:", wxArrayString(2, modes), 1, &shown.mode), 0, wxALL,
             kLooseBorder);
  // The longer caption leaves room for either mode: for indices, the 23 characters of the vector
  // caption are used rather than the 21 of the face caption.
  AddToRow(first,
           triple(kIdFirstLabel, longer(Labels(kAlignFace).first, Labels(kAlignVector).first), {kIdH, kIdK, kIdL},
                  {"IDC_EDITH", "IDC_EDITK", "IDC_EDITL"}, DirectionVars(true)),
           kLooseBorder);
  body->Add(first, 0);
  auto* second = new wxBoxSizer(wxHORIZONTAL);
  second->Add(CreateUntitledRadioGroup(this, kIdDefault, wxArrayString(2, choices), 1, &shown.usedefault), 0, wxALL,
              kLooseBorder);
  AddToRow(second,
           triple(kIdSecondLabel, longer(Labels(kAlignFace).second, Labels(kAlignVector).second), {kIdU, kIdV, kIdW},
                  {"IDC_EDITU", "IDC_EDITV", "IDC_EDITW"}, DirectionVars(false)),
           kLooseBorder);
  body->Add(second, 0);
  // Both modes of a label table carry the same note, so UpdateLabels leaves this text alone.
  body->Add(new wxStaticText(this, kIdNote, Labels(kAlignFace).note), 0, wxALL, kLooseBorder);
  LayoutDialog(body);
}

void Calign::UpdateLabels()
{
  const AlignLabels& l = Labels(cb.alignvec);
  SetChildLabel(kIdFirstLabel, l.first);
  SetChildLabel(kIdSecondLabel, l.second);
  if (auto* box = dynamic_cast<wxRadioBox*>(FindWindow(kIdDefault))) {
    box->SetString(0, l.given);
    box->SetString(1, l.derived);
  }
}

void Calign::OnAlignOn(wxCommandEvent&)
{
  // The same numbers are read with the new meaning; a field that does not read
  // keeps its value.
  TakeFieldValues();
  // Stored before UpdateLabels, which picks its row from cb.alignvec and would otherwise show the
  // old mode's captions.
  align_storemode(Choices().mode);
  UpdateLabels();
  Refresh();
}

// Face (1 1 0) with vector (0 0 1) sums to 0 and passes; with (1 0 0) it sums to 1 and is refused,
// unless the second direction is to be derived.
Refusal Calign::OkRefusal() { return Refusal(align_refusal(fields)); }

}  // namespace vx
