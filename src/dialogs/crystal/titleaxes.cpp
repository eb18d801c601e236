#include "dialogs/crystal/titleaxes.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/valtext.h>

#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/messages.h"
#include "dialogs/base/wxutil.h"

namespace vx {

namespace {

constexpr const char* kCellLabels[kCellValues] = {"a:", "b:", "c:", "alpha:", "beta:", "gamma:"};
constexpr const char* kCellNames[kCellValues] = {"IDC_EDITA",  "IDC_EDITB",  "IDC_EDITC",
                                                 "IDC_EDITAL", "IDC_EDITBE", "IDC_EDITGA"};

constexpr int kFieldChars = 6;  // a cell field
constexpr int kTitleChars = 63;  // the title slot

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CTitleAxes, Validialog)
  EVT_CHOICE(CTitleAxes::kIdSystem, CTitleAxes::OnCrystalSystem)
  EVT_TEXT(CTitleAxes::kIdTitle,    CTitleAxes::OnTitleText)
wxEND_EVENT_TABLE()
// clang-format on

int CTitleAxes::RunDialog(wxWindow* parent)
{
  int x = cb.ixtl;
  if (cb.cartmode && cb.xtlsys(x) != 8 && askunitcartesian()) setunitcartesian(x);
  t = titleaxesin(x);
  title = wxs(t.title);

  if (!Create(parent, "Title - Axes", "STR_INPUT1_TITLEAXES")) return 0;
  CreateControls();
  SetChildLabel(kIdCrystal, x == 1 ? "       Main crystal" : strformat("Epitaxial crystal number %d", x).c_str());
  ShowCellFields();

  int end = ShowModalWithDefault();
  while (end == kReshow) {
    // The system was changed: the choice keeps the focus, so the arrow keys go on
    // stepping through the systems.
    CallAfter([this] {
      if (wxWindow* w = FindWindow(kIdSystem)) w->SetFocus();
    });
    end = ShowModalWithDefault();
  }
  if (end != kIdOk) return 0;

  t.title = utf8(title);
  if (cb.cartmode && t.choice != kUnitCartesian && askunitcartesian()) t.choice = kUnitCartesian;
  applytitleaxes(x, t);
  return 1;
}

void CTitleAxes::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);

  body->Add(new wxStaticText(this, kIdCrystal, wxString(), wxDefaultPosition, wxSize(180, -1)), 0, wxALL, kTightBorder);
  body->Add(new wxStaticText(this, kIdTitleText, "Title:"), 0, wxALL, kTightBorder);
  auto* field = new wxTextCtrl(this, kIdTitle, wxString(), wxDefaultPosition, wxSize(180, 60), wxTE_MULTILINE,
                               wxDefaultValidator, "IDC_EDITTITLE");
  body->Add(field, 0, wxALL | wxEXPAND, kTightBorder);

  auto* sysrow = new wxBoxSizer(wxHORIZONTAL);
  wxArrayString names;
  for (const char* n : kSystemNames) names.Add(n);
  AddToRow(sysrow,
           CreateLabelled(this, kIdSystemText, "Crystal system:", 2 * kTightBorder)
               ->Field(CreateChoice(this, kIdSystem, names, &t.choice)),
           kTightBorder);
  SetMinWidth(FindWindow(kIdSystem), 143);
  body->Add(sysrow, 0, wxTOP, kTightBorder);
  body->AddSpacer(kGroupGap);

  // Hidden values keep their places: the fields the system leaves shown do not move
  // when it changes.
  auto* grid = new wxFlexGridSizer(8, 0, 0);
  constexpr int kReserve = wxRESERVE_SPACE_EVEN_IF_HIDDEN;
  for (int v = 0; v < kCellValues; v++) {
    if (v % 3 != 0) grid->Add(10, 10);
    AddToRow(grid, new wxStaticText(this, kIdFirstLabel + v, kCellLabels[v]), kTightBorder,
             wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | kReserve);
    AddToRow(grid, CreateField(this, kIdFirstField + v, kFieldChars, wxString(), kCellNames[v]), kTightBorder,
             wxALIGN_CENTER_VERTICAL | kReserve);
  }
  body->Add(grid, 0);

  for (int v = 0; v < kCellValues; v++) {
    bool angle = v >= kAlpha;
    AttachDoubleValidator(kIdFirstField + v, &t.cell[v], 0.1, angle ? 180.0 : 1000.0);
  }
  FindWindow(kIdTitle)->SetValidator(wxTextValidator(wxFILTER_NONE, &title));

  LayoutDialog(body);
}

// Shows the cell values the system lets the user type. A hidden field is also
// disabled, so OK neither checks nor reads it: the system sets its value.
void CTitleAxes::ShowCellFields()
{
  if (cb.cartmode) {
    FindWindow(kIdSystemText)->Hide();
    FindWindow(kIdSystem)->Hide();
  }
  CellFlags hidden = hiddencells(t.choice, cb.uniqaxis);
  for (int v = 0; v < kCellValues; v++) {
    FindWindow(kIdFirstLabel + v)->Show(!hidden[v]);
    wxWindow* field = FindWindow(kIdFirstField + v);
    field->Show(!hidden[v]);
    field->Enable(!hidden[v]);
  }
  Layout();
  Refresh();
}

// Takes every field over into its member, one by one, so that a field that does not
// read as a number keeps its member without stopping the fields after it; such a
// field gets its text back on the next showing, for OK to refuse. False when a field
// failed.
bool CTitleAxes::TransferFields()
{
  unread = TakeFieldValues();
  return unread.empty();
}

bool CTitleAxes::TransferDataToWindow()
{
  bool ok = Validialog::TransferDataToWindow();
  for (const auto& [id, text] : unread)
    if (auto* field = dynamic_cast<wxTextCtrl*>(FindWindow(id))) field->ChangeValue(text);
  unread.clear();
  return ok;
}

// The toolkit limits the length of single-line fields only: a longer title is cut
// back here as it is typed or pasted.
void CTitleAxes::OnTitleText(wxCommandEvent&)
{
  auto* field = dynamic_cast<wxTextCtrl*>(FindWindow(kIdTitle));
  if (!field || field->GetValue().length() <= static_cast<size_t>(kTitleChars)) return;
  long at = field->GetInsertionPoint();
  field->ChangeValue(field->GetValue().Left(kTitleChars));
  field->SetInsertionPoint(std::min<long>(at, kTitleChars));
  wxBell();
}

void CTitleAxes::OnCrystalSystem(wxCommandEvent&)
{
  if (!TransferFields()) ShowRefusal(Refusal("Data transfer failed"));
  ShowCellFields();
  EndModal(kReshow);
}

}  // namespace vx
