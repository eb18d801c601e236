/*
 * Builds the epitaxy bar and carries one guest crystal's numbers between the epitaxy data and the
 * controls. FillFields is the way out: it takes a ready-made view from epibarview and overwrites
 * the controls with it. ReadFields is the way back; Calculate runs it before the frame's own
 * calculation, so a refused field stops the calculation too. The crystal shown is kept in
 * sb.barxtl, not in the panel, so the choice outlives a bar that is removed and made again.
 * SyncEpitaxyBar decides whether the panel exists at all.
 */
#include "app/epibar.h"

#include <algorithm>
#include <utility>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/graxframe.h"
#include "app/rightbar.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/epibar.h"
#include "core/guests.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "dialogs/base/barfield_data.h"
#include "dialogs/base/validators.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/base/validialog.h"
#include "dialogs/base/wxutil.h"

namespace vx {

// clang-format off
wxBEGIN_EVENT_TABLE(DBMPanel, wxPanel)
  EVT_CHOICE(id::EpiCrystal,   DBMPanel::OnCrystalChoice)
  EVT_BUTTON(id::EpiCalculate, DBMPanel::OnCalculate)
  EVT_BUTTON(kIdHelp,          DBMPanel::OnHelp)
wxEND_EVENT_TABLE()
// clang-format on

DBMPanel::DBMPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                   const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
  // The controls must exist before FindWindow can look them up by id, and FillFields writes
  // through the pointers found here, so it comes last.
  CreateControls();
  crystalChoice = static_cast<wxChoice*>(FindWindow(id::EpiCrystal));
  hostPlaneText = static_cast<wxStaticText*>(FindWindow(id::EpiPlane));
  hostVectorText = static_cast<wxStaticText*>(FindWindow(id::EpiVector));
  distanceField = static_cast<wxTextCtrl*>(FindWindow(id::EpiDistance));
  parallelField = static_cast<wxTextCtrl*>(FindWindow(id::EpiParallel));
  perpendicularField = static_cast<wxTextCtrl*>(FindWindow(id::EpiPerpendicular));
  if (sb.cursors[kCurNormal]) SetCursor(*sb.cursors[kCurNormal]);
  FillFields();
}

void DBMPanel::CreateControls()
{
  auto* outer = new wxBoxSizer(wxVERTICAL);
  auto* column = new wxBoxSizer(wxVERTICAL);
  outer->Add(column, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);
  const int item = wxALIGN_CENTRE_HORIZONTAL | wxALL;
  auto gap = [column](int h) { column->Add(20, h, 0, wxALIGN_CENTRE_HORIZONTAL); };
  // A caption wider than the bar goes on two lines.
  auto caption = [this, column, item](const char* text, int border) {
    auto* t = new wxStaticText(this, id::EpiCaption, text, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    // Captions wrap at the least width, 100 - 12 = 88 pixels, because the bar's final width is
    // only known once all controls are measured.
    t->Wrap(kWidth - 12);
    column->Add(t, 0, item, border);
  };
  // A number field shows the longest number it holds whole.
  auto field = [this, column, item](int fid) {
    auto* f = new wxTextCtrl(this, fid, "", wxDefaultPosition, wxSize(60, -1));
    f->SetMinSize(wxSize(std::max(60, FieldWidthFor(f, kLongestEpiBarNumber)), -1));
    column->Add(f, 0, item, 5);
  };
  // These entries, like the long sample texts of the plane and the vector below, only give the
  // controls a size to be measured with; FillFields replaces them all.
  const wxString crystals[] = {"2", "3", "4", "5", "6", "7", "8", "9"};
  caption("Crystal", 2);
  column->Add(new wxChoice(this, id::EpiCrystal, wxDefaultPosition, wxSize(50, -1), 8, crystals), 0, item, 5);
  gap(8);
  caption("Host plane", 0);
  column->Add(new wxStaticText(this, id::EpiPlane, "(-99,-99,-99)", wxDefaultPosition, wxDefaultSize,
                               wxALIGN_CENTRE_HORIZONTAL),
              0, item, 5);
  gap(8);
  caption("Host vector", 0);
  column->Add(new wxStaticText(this, id::EpiVector, "[-99,-99,-99]", wxDefaultPosition, wxDefaultSize,
                               wxALIGN_CENTRE_HORIZONTAL),
              0, item, 5);
  gap(8);
  caption("Distance", 0);
  field(id::EpiDistance);
  gap(8);
  caption("Parallel vector", 0);
  field(id::EpiParallel);
  gap(8);
  caption("Perpendicular", 0);
  field(id::EpiPerpendicular);
  gap(6);
  const int h = sb.ctlheight > 0 ? sb.ctlheight : -1;
  column->Add(new wxButton(this, id::EpiCalculate, "Calculate", wxDefaultPosition, wxSize(80, h)), 0, item, 5);
  column->Add(new wxButton(this, kIdHelp, "Help", wxDefaultPosition, wxSize(60, h)), 0, item, 5);
  SetSizer(outer);
  // The sizer measures the client area, so the border is added before the width is settled. A best
  // width of 112 gives a bar of 112 pixels, whose host texts then wrap at 100; one of 90 still
  // gives 100.
  const wxSize best = ClientToWindowSize(outer->GetMinSize());  // the border outside
  width = std::max(kWidth, best.x);
  SetInitialSize(wxSize(width, best.y));
}

// Overwrites every control from the stored data. ChangeValue, unlike SetValue, sends no text
// event, so filling a field does not look like typing.
void DBMPanel::FillFields()
{
  EpiBarView v = epibarview();
  // A Cartesian vector wider than the bar goes on two lines.
  for (auto [text, shown] : {std::pair{hostPlaneText, &v.plane}, std::pair{hostVectorText, &v.vector}}) {
    text->SetLabel(wxs(*shown));
    text->Wrap(width - 12);
  }
  distanceField->ChangeValue(wxs(v.distance));
  parallelField->ChangeValue(wxs(v.parallel));
  perpendicularField->ChangeValue(wxs(v.perpendicular));
  // Clearing the list drops its selection, so the selection is set after the entries are back.
  // Setting it from code sends no choice event and does not lead back into OnCrystalChoice.
  crystalChoice->Clear();
  for (const std::string& c : v.crystals) crystalChoice->Append(wxs(c));
  crystalChoice->SetSelection(v.selection);
  Layout();
}

// Checks in two passes, first that each field reads as a number, then that the guest can take it.
// Storing waits until all three have passed, and the focus goes to the first field refused.
bool DBMPanel::ReadFields()
{
  double v[3] = {0.0, 0.0, 0.0};
  wxTextCtrl* fields[3] = {distanceField, parallelField, perpendicularField};
  for (int k = 0; k < 3; k++) {
    const std::string label = utf8(FieldLabel(fields[k]));
    if (!readbarfield(label.c_str(), utf8(fields[k]->GetValue()), kEpitaxyField, v[k])) {
      fields[k]->SetFocus();
      return false;
    }
  }
  // The distance and the translations the relations dialog would refuse for this guest.
  const int selection = crystalChoice->GetSelection();
  // An empty text means accepted. The index passed to epitransrefusal is the field's own: 1 for
  // parallel, 2 for perpendicular.
  const std::string why[3] = {epibarrefusal(selection, v[0]), epitransrefusal(1, v[1]), epitransrefusal(2, v[2])};
  for (int k = 0; k < 3; k++)
    if (!why[k].empty()) {
      ShowRefusal(Refusal(why[k]));
      fields[k]->SetFocus();
      return false;
    }
  return epibarstore(selection, v[0], v[1], v[2]);
}

void DBMPanel::OnCrystalChoice(wxCommandEvent&)
{
  // The list starts at crystal 2, so its first entry, selection 0, gives barxtl 1. Numbers typed
  // but not calculated are replaced by the stored ones of the crystal chosen.
  sb.barxtl = crystalChoice->GetSelection() + 1;
  FillFields();
}

void DBMPanel::OnCalculate(wxCommandEvent&)
{
  if (!ReadFields()) return;
  if (GraxFrame* g = graxframe()) {
    // An empty event will do, since GraxFrame::OnCalculate does not read its argument.
    wxCommandEvent calc;
    g->OnCalculate(calc);
  }
}

void DBMPanel::OnHelp(wxCommandEvent&)
{
  if (!shell.rotating) ShowHelpTopic("dialog_bar_epitaxial.htm");
}

void GraxFrame::SyncEpitaxyBar()
{
  if (sb.barepi && cb.epion && cb.nxtl > 1) {
    // A bar that is already there keeps the width it was made with, so the layout and the picture
    // need no change and the method ends early.
    if (epiBar) {
      epiBar->FillFields();
      epiBar->Refresh();
      return;
    }
    epiBar = new DBMPanel(this, wxID_ANY, wxPoint(0, 0), wxDefaultSize, wxSIMPLE_BORDER, "DialogBar");
    epiBar->Show();
  } else {
    if (!epiBar) return;
    epiBar->Destroy();
    epiBar = nullptr;
  }
  LayoutDialogBars();
  Layout();
  // The drawing area has changed its width: a picture drawn for the old one would
  // leave a grey column where the bar was, or run under the new bar.
  ReplotIfResized();
}

void UpdateEpitaxyBar()
{
  if (GraxFrame* g = graxframe()) g->SyncEpitaxyBar();
}

}  // namespace vx
