/*
 * Edits how a guest crystal sits on its host. The relation is loaded into the copy *e, the fields
 * are bound to that copy, and OK stores it; the intergrowth type is stored as soon as it is
 * chosen. The buttons for title, symmetry, forms and rescaling first take the typed fields into
 * the copy, then act on the guest itself. The Cartesian variant replaces the steps that load,
 * bind, store and rescale, and works on a copy of a derived type.
 */
#include "dialogs/crystal/epidat.h"

#include <wx/button.h>
#include <wx/gbsizer.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/crystal_block.h"
#include "core/guests.h"
#include "core/messages.h"
#include "dialogs/base/modedialog.h"
#include "dialogs/crystal/formslist.h"
#include "dialogs/crystal/sympoint.h"
#include "dialogs/crystal/titleaxes.h"

namespace vx {

namespace {

constexpr int kIndexChars = 3;   // digits of an index field
constexpr int kLabelWidth = 48;  // pixels of "Host:", "Guest:", "Distance:"
constexpr int kInfoWidth = 280;  // pixels of the title and symmetry lines

// A label at least `width` pixels wide, so that the fields after it line up.
wxStaticText* label(wxWindow* parent, const char* text, int width = 0)
{
  auto* t = new wxStaticText(parent, wxID_ANY, text);
  SetMinWidth(t, width);
  return t;
}

// Rescale of crystal n by factor: its refusal shown, or the rescale asked about.
void rescale(int n, double factor)
{
  if (const Refusal why(rescalerefusal(n, factor)); why)
    ShowRefusal(why);
  else
    rescaleguest(n, factor);
}

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cepidat, Validialog)
  EVT_BUTTON(Cepidat::kIdReviseTitle,      Cepidat::OnReviseTitleAxes)
  EVT_BUTTON(Cepidat::kIdReviseSymmetry,   Cepidat::OnReviseSymmetry)
  EVT_BUTTON(Cepidat::kIdReviseForms,      Cepidat::OnReviseForms)
  EVT_BUTTON(Cepidat::kIdRescale,          Cepidat::OnRescale)
  EVT_RADIOBOX(Cepidat::kIdType,           Cepidat::OnType)
wxEND_EVENT_TABLE()
// clang-format on

Cepidat::Cepidat() : Cepidat({"Epitaxial Relations", "STR_INPUT1_EPIDATA"}, std::make_unique<EpiEdit>()) {}

// The caller picks the type of the copy; a Qepidat passes a CartEpiEdit, which its own hooks rely
// on.
Cepidat::Cepidat(DialogTitle t, std::unique_ptr<EpiEdit> edit) : title(t), e(std::move(edit)) {}

int Cepidat::RunDialog(wxWindow* parent)
{
  // The crystal number is taken once, at opening, so the loads and stores that use n stay with
  // this crystal even if cb.ixtl changes meanwhile.
  n = cb.ixtl;
  if (!Create(parent, title.text, title.key)) return 0;
  // The order matters: the controls are bound to the members of *e and so need them loaded, and
  // ShowInfo needs the controls to exist.
  LoadRelation();
  CreateControls();
  ShowInfo();
  return ShowModalWithDefault() == kIdOk ? 1 : 0;
}

void Cepidat::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);

  // Which guest, and the kind of intergrowth.
  body->Add(new wxStaticText(this, kIdCrystal, "Static0", wxDefaultPosition, wxSize(FromDIP(360), -1)), 0, wxALL,
            kTightBorder);
  wxArrayString types;
  // The position in this list is the value kept in e->type: 0 for contact, 1 for interpenetration.
  types.Add("Contact ");
  types.Add("Interpenetration");
  body->Add(CreateRadioGroup(this, kIdType, "Type", types, 2, &e->type), 0, wxALL, kTightBorder);

  // The relation: faces and vectors of host and guest under their headings.
  auto* grid = new wxGridBagSizer(kTightBorder, kTightBorder);
  // The headings come from the mode, as do the variables from RelationVars below; the layout of
  // the grid is shared.
  const auto [face, vector] = RelationHeads();
  grid->Add(new wxStaticText(this, wxID_ANY, face), wxGBPosition(0, 1), wxGBSpan(1, 3), wxALIGN_CENTER_HORIZONTAL);
  grid->Add(new wxStaticText(this, wxID_ANY, vector), wxGBPosition(0, 5), wxGBSpan(1, 3), wxALIGN_CENTER_HORIZONTAL);
  grid->Add(FromDIP(20), 1, wxGBPosition(1, 4));
  for (int side = 0; side < 2; side++) {
    grid->Add(label(this, side == 0 ? "Host:" : "Guest:", kLabelWidth), wxGBPosition(side + 1, 0), wxDefaultSpan,
              wxALIGN_CENTER_VERTICAL);
    for (int i = 0; i < 6; i++) {
      // One index runs through both rows: 0 to 5 for the host, 6 to 11 for the guest, the face
      // before the vector in each. The control ids follow it, so twelve consecutive ids from
      // kIdFirstIndex must stay reserved.
      const int k = 6 * side + i;
      // Column 4 is the gap between face and vector, which the vector's fields skip: for the
      // guest, i = 4 gives k = 10 in row 2, column 6.
      grid->Add(CreateIndexField(this, kIdFirstIndex + k, RelationVars(), k),
                wxGBPosition(side + 1, i < 3 ? i + 1 : i + 2));
    }
  }
  body->Add(grid, 0, wxALL, kTightBorder);

  auto* distrow = new wxBoxSizer(wxHORIZONTAL);
  AddToRow(distrow, label(this, "Distance:", kLabelWidth), kTightBorder, wxALIGN_CENTER_VERTICAL, wxRIGHT);
  AddToRow(distrow, CreateField(this, kIdDist, 4), kTightBorder, wxALIGN_CENTER_VERTICAL, wxRIGHT);
  // As wide as the longer of its two texts.
  auto* distlabel = new wxStaticText(this, kIdDistLabel, "(guest central distance)");
  distlabel->SetMinSize(distlabel->GetBestSize());
  distrow->Add(distlabel, 0, wxALIGN_CENTER_VERTICAL);
  body->Add(distrow, 0, wxALL, kTightBorder);
  // The validator finds the field by its id, so the field has to be created first.
  AttachDoubleValidator(kIdDist, &e->dist);

  auto* transrow = new wxBoxSizer(wxHORIZONTAL);
  AddToRow(transrow,
           CreateLabelled(this, wxID_ANY, "Translations - Parallel to host vector:", kTightBorder)
               ->Field(CreateField(this, kIdParallel, 4)),
           0);
  transrow->AddSpacer(FromDIP(20));
  AddToRow(
      transrow,
      CreateLabelled(this, wxID_ANY, "Perpendicular:", kTightBorder)->Field(CreateField(this, kIdPerpendicular, 4)), 0);
  body->Add(transrow, 0, wxALL, kTightBorder);
  // trans[0] runs along the host vector and trans[1] across it.
  AttachDoubleValidator(kIdParallel, &e->trans[0]);
  AttachDoubleValidator(kIdPerpendicular, &e->trans[1]);

  // The guest's own data, edited by the crystal dialogs.
  auto* crystal = new wxStaticBoxSizer(wxVERTICAL, this, "Title/Axes/Symmetry");
  // Controls laid out in a static box sizer are made children of its box, as the toolkit
  // recommends, rather than of the dialog.
  wxWindow* box = crystal->GetStaticBox();
  // The initial texts are placeholders that ShowInfo replaces through the text ids.
  const struct { int text; const char* initial; int id; const char* caption; } lines[] = {
      {kIdTitle, "Static1", kIdReviseTitle, " Revise Title/Axes"},
      {kIdSymmetry, "Static2", kIdReviseSymmetry, "Revise Symmetry"},
  };
  for (const auto& l : lines) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* text = new wxStaticText(box, l.text, l.initial);
    // The same minimum width in both rows keeps their buttons in line.
    text->SetMinSize(wxSize(FromDIP(kInfoWidth), -1));
    AddStretchedToRow(row, text, kTightBorder, wxRIGHT);
    row->Add(CreateSizedButton(box, l.id, l.caption, 124), 0, wxALIGN_CENTER_VERTICAL);
    crystal->Add(row, 0, wxALL | wxEXPAND, kTightBorder);
  }
  body->Add(crystal, 0, wxALL | wxEXPAND, kTightBorder);

  auto* forms = new wxStaticBoxSizer(wxHORIZONTAL, this, "Forms");
  // From here box means the Forms box, so the controls below get the right parent.
  box = forms->GetStaticBox();
  AddToRow(forms, new wxStaticText(box, kIdForms, "No. forms: 999"), kTightBorder);
  forms->AddSpacer(FromDIP(20));
  AddToRow(forms, CreateSizedButton(box, kIdReviseForms, "Revise Forms"), kTightBorder);
  forms->AddSpacer(FromDIP(10));
  // The factor is part of the edited copy, so it has to be taken from its field before Rescale
  // reads it.
  AddNumberRow(box, forms, {wxID_ANY, "Rescale factor:", kIdFactor, 4, "text", kTightBorder}, &e->factor);
  forms->AddSpacer(FromDIP(10));
  AddToRow(forms, CreateSizedButton(box, kIdRescale, "Rescale"), kTightBorder);
  body->Add(forms, 0, wxALL | wxEXPAND, kTightBorder);

  LayoutDialog(body);
}

void Cepidat::ShowInfo()
{
  // Read anew from crystal n at each call, so the labels follow what the guest's dialogs or a
  // change of type have just stored.
  EpiInfo info = epiinfo(n);
  SetChildLabel(kIdCrystal, info.crystal.c_str());
  SetChildLabel(kIdDistLabel, info.distance.c_str());
  SetChildLabel(kIdTitle, info.title.c_str());
  SetChildLabel(kIdSymmetry, info.symmetry.c_str());
  SetChildLabel(kIdForms, info.forms.c_str());
  // A long title widens the window rather than being cut.
  if (GetSizer()) GetSizer()->SetSizeHints(this);
  Layout();
  Refresh();
}

// The fields are written again from what was read, so that the validators compare
// later typing with what the copy now holds.
bool Cepidat::TakeAndRewriteFields()
{
  // On failure the window is not rewritten, so the user's text stays for correction; callers must
  // then stop.
  if (!TakeFields()) return false;
  TransferDataToWindow();
  return true;
}

// Shared path of the three Revise buttons, which differ only in the dialog they open.
template <class Dialog>
void Cepidat::RunOnGuest()
{
  // Typed values must reach *e before the other dialog runs: the transfer afterwards writes the
  // fields from *e and would otherwise bring back older values.
  if (!TakeAndRewriteFields()) return;
  runone<Dialog>(this);
  // The copy is not loaded again here, so relation values still waiting for OK survive the visit
  // to the other dialog.
  TransferDataToWindow();
  ShowInfo();
}

void Cepidat::OnReviseTitleAxes(wxCommandEvent&) { RunOnGuest<CTitleAxes>(); }

void Cepidat::OnReviseSymmetry(wxCommandEvent&) { RunOnGuest<Csympt>(); }

void Cepidat::OnReviseForms(wxCommandEvent&) { RunOnGuest<Cformlist>(); }

void Cepidat::OnRescale(wxCommandEvent&)
{
  // A field that cannot be read stops here, before the guest is rescaled with an outdated factor.
  if (!TakeAndRewriteFields()) return;
  Rescale();
}

// The type is stored at once; the other fields wait for OK.
void Cepidat::OnType(wxCommandEvent& event)
{
  e->type = event.GetInt();
  // Stored before ShowInfo, which builds its labels from the crystal and not from *e.
  storeepitype(n, e->type);
  ShowInfo();
}

// Storing is part of the check: the refusal of StoreRelation, if there is one, is handed back as
// the reason against OK.
Refusal Cepidat::OkRefusal()
{
  TransferDataToWindow();  // the fields show what was taken, as after the other buttons
  return StoreRelation();
}

// Assigns into the existing object instead of replacing it, so pointers to its members stay valid.
void Cepidat::LoadRelation() { *e = loadepidat(n); }

IndexVars Cepidat::RelationVars() { return {e->idx, kIndexChars}; }

Refusal Cepidat::StoreRelation() { return storeepidat(n, *e); }

void Cepidat::Rescale() { rescale(n, e->factor); }

Qepidat::Qepidat()
    : Cepidat({"Epitaxial Relations (Cartesian)", "STR_INPUT1_EPIDATACART"}, std::make_unique<CartEpiEdit>())
{}

// Assigned through the derived type, so that the Cartesian vectors are copied too; an assignment
// to the base part would leave them out.
void Qepidat::LoadRelation() { Cart() = loadepicart(Guest()); }

// The same k of CreateControls selects a component here, so cart must keep the order host face,
// host vector, guest face, guest vector.
IndexVars Qepidat::RelationVars() { return Cart().cart; }

Refusal Qepidat::StoreRelation() { return storeepicart(Guest(), Cart()); }

void Qepidat::Rescale() { rescale(Guest(), Edit().factor); }

int RunEpiRelations(wxWindow* parent) { return runofmode<Cepidat, Qepidat>(parent); }

}  // namespace vx
