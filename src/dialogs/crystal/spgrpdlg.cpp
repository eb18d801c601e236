/*
 * Builds and runs the window in which a space group is typed or picked from a list. The three
 * symbol fields write to the strings hm, hall and number, while the other fields are bound
 * straight to f; TakeSymbols and ShowSymbols carry the symbols between those strings and f. Select
 * and Reset list bring the typed values into f, let the spgp functions change it, then show the
 * result. After OK, spgpapply stores f in the crystal.
 */
#include "dialogs/crystal/spgrpdlg.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include "core/crystal_block.h"
#include "dialogs/base/wxutil.h"
#include "files/halldat.h"

namespace vx {

namespace {

constexpr int kListHeight = 120;
constexpr int kListChars = 46;   // the widest line of HALL.DAT, in the list's font

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cspgp, Validialog)
  EVT_BUTTON(Cspgp::kIdSelect,                   Cspgp::OnSelect)
  EVT_LISTBOX_DCLICK(Cspgp::kIdList,             Cspgp::OnSelect)
  EVT_BUTTON(Cspgp::kIdReset,                    Cspgp::OnResetList)
  EVT_RADIOBUTTON(Cspgp::kIdKindFirst,           Cspgp::OnEntryKind)
  EVT_RADIOBUTTON(Cspgp::kIdKindFirst + 1,       Cspgp::OnEntryKind)
  EVT_RADIOBUTTON(Cspgp::kIdKindFirst + 2,       Cspgp::OnEntryKind)
wxEND_EVENT_TABLE()
// clang-format on

bool Cspgp::RunDialog(wxWindow* parent)
{
  if (!Create(parent, "Bravais/Donnay/Harker Morphology", "STR_INPUT1_SYMSPACE")) return false;
  f = spgpin();
  // The strings must be filled before the list is: FillGroupList looks up the group from them, not
  // from f, and it also needs the list box that CreateControls makes.
  ShowSymbols();
  CreateControls();
  FillGroupList();

  if (ShowModalWithDefault() != kIdOk) return false;
  TakeSymbols();
  // OK alone does not mean success: spgpapply returns false when one of its questions is declined,
  // and the window is already closed by then.
  return spgpapply(f);
}

// The symbol fields fill the strings and not f, so f is brought up to date first; otherwise
// spgprefusal would judge the symbol that stood there before typing.
Refusal Cspgp::OkRefusal()
{
  TakeSymbols();
  return spgprefusal(f);
}

void Cspgp::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);

  // The three ways of giving the group, and Reset list beside them.
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  auto* kinds = new wxFlexGridSizer(2, kControlBorder, kControlBorder);
  const char* labels[3] = {"H-M Symbol:", "Hall Symbol:", "Number:"};
  const int fields[3] = {kIdHm, kIdHall, kIdNumber};
  wxString* texts[3] = {&hm, &hall, &number};
  for (int i = 0; i < 3; i++) {
    // wxRB_GROUP on the first button alone starts the group that the next two join.
    auto* radio = new wxRadioButton(this, kIdKindFirst + i, labels[i], wxDefaultPosition, wxDefaultSize,
                                    i == 0 ? wxRB_GROUP : 0);
    SetMinWidth(radio, 100);
    kinds->Add(radio, 0, wxALIGN_CENTER_VERTICAL);
    wxTextCtrl* field = CreateField(this, fields[i], 8);
    field->SetValidator(wxTextValidator(wxFILTER_NONE, texts[i]));
    field->SetMaxLength(kSpgpSymbolChars);
    kinds->Add(field, 0, wxALIGN_CENTER_VERTICAL);
  }
  // spgpin keeps kind within 0 to 2, so the id lies between 9117 and 9119 and belongs to a button
  // made in the loop above; the unchecked cast relies on both.
  dynamic_cast<wxRadioButton*>(FindWindow(kIdKindFirst + f.kind))->SetValue(true);
  top->Add(kinds, 0, wxALIGN_CENTER_VERTICAL);
  top->AddSpacer(kColumnGap);
  top->Add(CreateSizedButton(this, kIdReset, "Reset list"), 0, wxALIGN_CENTER_VERTICAL);
  body->Add(top, 0, wxALL, kControlBorder);

  // The list of HALL.DAT, in a font of fixed width so its columns stand under the heading.
  wxSizer* titled =
      CreateTitledListBox(this, kIdCaption, kIdList, "  Number  Hermann-Mauguin     Hall   ", kListHeight);
  // The helper hands back a sizer, so the list box is fetched by its id; the handlers and
  // FillGroupList use this pointer.
  list = dynamic_cast<wxListBox*>(FindWindow(kIdList));
  wxFont mono(list->GetFont().GetPointSize(), wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
  list->SetFont(mono);
  FindWindow(kIdCaption)->SetFont(mono);
  // Measured once the fixed-width font is set, so that 46 characters give the width of the columns
  // as they are drawn.
  const int width = DialogTextWidth(list, wxString('0', kListChars)) + 40;  // and the scroll bar
  list->SetMinSize(wxSize(width, kListHeight));
  FindWindow(kIdCaption)->SetMinSize(wxSize(width, -1));
  body->Add(titled, 0, wxEXPAND);
  body->Add(CreateSizedButton(this, kIdSelect, "Select"), 0, wxALIGN_CENTER | wxALL, kControlBorder);

  // How the central distance follows from d.
  auto* growth = new wxStaticBoxSizer(wxHORIZONTAL, this, "Dependence of central distance (growth rate) on d-spacing");
  wxWindow* gbox = growth->GetStaticBox();
  const wxString funcs[3] = {"1/d", "exp(-kd)", "d exp(-kd)"};
  AddToRow(growth, CreateRadioGroup(gbox, kIdFunction, "Function", wxArrayString(3, funcs), 3, &f.func));
  growth->AddSpacer(kColumnGap);
  AddToRow(growth, CreateLabelled(gbox, kIdSmallLabel, "k:", 2 * kControlBorder)->Field(CreateField(gbox, kIdK, 4)),
           kControlBorder, wxALIGN_CENTER_VERTICAL, wxRIGHT | wxTOP | wxBOTTOM);
  body->Add(growth, 0, wxALL | wxEXPAND, kControlBorder);

  // The largest indices of the list.
  auto* maxima = new wxStaticBoxSizer(wxHORIZONTAL, this, "Maxima for indices");
  wxWindow* mbox = maxima->GetStaticBox();
  const char* names[3] = {"h:", "k:", "l:"};
  const int maxids[3] = {kIdHmax, kIdKmax, kIdLmax};
  for (int i = 0; i < 3; i++)
    AddToRow(maxima,
             CreateLabelled(mbox, kIdSmallLabel, names[i], 2 * kControlBorder)->Field(CreateField(mbox, maxids[i], 3)));
  body->Add(maxima, 0, wxALL | wxEXPAND, kControlBorder);

  // These validators look up their controls by id, so the fields must exist by now.
  AttachDoubleValidator(kIdK, &f.k);
  AttachIntValidator(kIdHmax, &f.hmax);
  AttachIntValidator(kIdKmax, &f.kmax);
  AttachIntValidator(kIdLmax, &f.lmax);

  LayoutDialog(body);
}

// Keeps lines and the list box in step, so that a selected index is also an index into lines;
// OnSelect depends on this.
void Cspgp::FillGroupList()
{
  list->Clear();
  const int line = hallgrouplist({utf8(number), utf8(hm), utf8(hall)}, lines);
  wxArrayString items;
  for (const std::string& l : lines) items.Add(wxs(l));
  if (!items.empty()) list->Set(items);
  // A negative result means that no line matches the symbols; the list is then shown without a
  // selection.
  if (line >= 0) {
    list->SetSelection(line);
    list->EnsureVisible(line);
  } else if (!items.empty()) {
    list->SetSelection(wxNOT_FOUND);
  }
}

void Cspgp::TakeSymbols()
{
  f.hm = utf8(hm);
  f.hall = utf8(hall);
  f.number = utf8(number);
}

void Cspgp::ShowSymbols()
{
  hm = wxs(f.hm);
  hall = wxs(f.hall);
  number = wxs(f.number);
}

// The line's symbols go into their three fields; the other fields keep what stands in
// them.
void Cspgp::OnSelect(wxCommandEvent&)
{
  int line = list->GetSelection();
  // Without HALL.DAT the list is empty: there is no line to take.
  if (line == wxNOT_FOUND || line >= static_cast<int>(lines.size())) return;
  // Typed values are saved first, because TransferDataToWindow below rewrites the fields from the
  // members and would otherwise bring back older values of k and the index maxima.
  TakeFieldValues();
  TakeSymbols();
  cb.curitem = line;
  // The entry kind stays, so it still decides which of the three new symbols OK uses: with kind 2,
  // the number of the chosen line.
  spgpselect(f, lines[static_cast<std::size_t>(line)]);
  ShowSymbols();
  TransferDataToWindow();
  Refresh();
}

// The symbols in the layer's own form and the list on their line; the other fields keep
// what stands in them.
void Cspgp::OnResetList(wxCommandEvent&)
{
  TakeFieldValues();
  TakeSymbols();
  // On failure the message has already been shown, and the fields and the list stay as they are.
  if (!spgpreset(f)) return;
  ShowSymbols();
  TransferDataToWindow();
  FillGroupList();
  Refresh();
}

// f.kind still names the previous button here, so it changes last. Choosing id 9118 gives 9118 -
// 9117 = 1, the Hall symbol. Choosing the same button again clears it and then sets it.
void Cspgp::OnEntryKind(wxCommandEvent& event)
{
  if (auto* old = dynamic_cast<wxRadioButton*>(FindWindow(kIdKindFirst + f.kind))) old->SetValue(false);
  if (auto* chosen = dynamic_cast<wxRadioButton*>(FindWindow(event.GetId()))) chosen->SetValue(true);
  f.kind = event.GetId() - kIdKindFirst;
}

}  // namespace vx
