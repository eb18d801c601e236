#include "dialogs/zmatrix/zmatrix.h"

#include <algorithm>
#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/cstrings.h"
#include "core/pathtext.h"
#include "core/ui.h"
#include "dialogs/base/filedlg.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/zmatrix/arrowspin.h"
#include "zmatrix/zmtfile.h"

namespace vx {

namespace {

// The orientation fields' rows, for the captions and the messages naming a field.
constexpr const char* kOrientRows[3] = {"Atom 1 position", "1-2 bond vector", "Normal to plane 1-2-3"};
constexpr const char* kAxes[3] = {"x", "y", "z"};
// The grid's two heading rows, column by column (the check box column first).
constexpr const char* kHead1[9] = {"", "", "", "Bond", "Bond", "Angle", "Bond", "Dihedral", "Dihedral"};
constexpr const char* kHead2[9] = {"No.", "Label", "Type", "Connect", "Distance", "Connect", "Angle", "Connect", "Angle"};
// Digits each grid field is wide for: the label, the atom numbers and the reals.
constexpr int kFieldChars[kZmatFields] = {8, 5, 5, 9, 5, 9, 5, 9};

constexpr const char* kZmtPrompt[2] = {"Read a Z-Matrix File", "Write a Z-Matrix File"};
constexpr const char* kZmtExt = "zmt";
constexpr const char* kZmtDesc = "Z-Matrix files";

bool confirmed(const std::string& question)
{
  return ui::question(ui::Ask::OkCancel, "", question) == ui::Answer::Ok;
}

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Czmatrix, Validialog)
  EVT_SPIN_UP(Czmatrix::kIdSpin,                  Czmatrix::OnScrollUp)
  EVT_SPIN_DOWN(Czmatrix::kIdSpin,                Czmatrix::OnScrollDown)
  EVT_BUTTON(Czmatrix::kIdMoveUp,                 Czmatrix::OnMoveUp)
  EVT_BUTTON(Czmatrix::kIdMoveDown,               Czmatrix::OnMoveDown)
  EVT_BUTTON(Czmatrix::kIdInsert,                 Czmatrix::OnInsert)
  EVT_BUTTON(Czmatrix::kIdDelete,                 Czmatrix::OnDelete)
  EVT_BUTTON(Czmatrix::kIdReplace,                Czmatrix::OnReplaceList)
  EVT_BUTTON(Czmatrix::kIdAdd,                    Czmatrix::OnAddToList)
  EVT_BUTTON(Czmatrix::kIdRead,                   Czmatrix::OnRead)
  EVT_BUTTON(Czmatrix::kIdWrite,                  Czmatrix::OnWrite)
  EVT_BUTTON(Czmatrix::kIdShow,                   Czmatrix::OnShow)
  EVT_BUTTON(Czmatrix::kIdDefaults,               Czmatrix::OnDefaults)
  EVT_BUTTON(Czmatrix::kIdClear,                  Czmatrix::OnClear)
  EVT_CHECKBOX(wxID_ANY,                          Czmatrix::OnSelectRow)
  EVT_UPDATE_UI(wxID_ANY,                         Czmatrix::OnUpdateUI)
wxEND_EVENT_TABLE()
// clang-format on

void Czmatrix::RunDialog(wxWindow* parent, ListingShow show)
{
  view = {};
  showlisting = std::move(show);
  if (!zmatopen()) return;
  if (!Create(parent, "Construct Molecule from Z-matrix", "ZMATRIX")) return;
  CreateControls();
  Redraw(kRedrawCells | kRedrawOrientation);
  ShowModalWithDefault();
}

void Czmatrix::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);

  // The commands: Add and Replace (the converted atoms to a list), Read and Write a
  // file, Show the listing.
  auto* block = new wxFlexGridSizer(5, kControlBorder, kColumnGap);
  auto addcmd = [&](int id, const char* label, const char* what) {
    block->Add(new wxButton(this, id, label), 0, wxALIGN_CENTER_VERTICAL);
    block->Add(new wxStaticText(this, wxID_ANY, what), 0, wxALIGN_CENTER_VERTICAL);
  };
  addcmd(kIdAdd, "Add", "converted atoms to the list");
  block->AddSpacer(0);
  addcmd(kIdReplace, "Replace", "all entries of the list");
  addcmd(kIdRead, "Read", "z-matrix file");
  block->AddSpacer(0);
  addcmd(kIdWrite, "Write", "z-matrix file");
  addcmd(kIdShow, "Show", "results in window");
  body->Add(block, 0, wxBOTTOM, 2 * kControlBorder);

  // The orientation: three rows of a caption and x, y, z, and Defaults beside them.
  auto* orientbox = new wxStaticBoxSizer(wxHORIZONTAL, this, "Orientation");
  wxWindow* box = orientbox->GetStaticBox();
  auto* ogrid = new wxFlexGridSizer(4, kControlBorder, kControlBorder);
  for (int row = 0; row < 3; row++) {
    std::string caption = kOrientRows[row];
    if (row == 2) caption += "   ";
    ogrid->Add(new wxStaticText(box, wxID_ANY, caption), 0, wxALIGN_CENTER_VERTICAL);
    for (int k = 0; k < 3; k++) {
      const int id = kIdOrient + 3 * row + k;
      ogrid->Add(CreateField(box, id, 8), 0, wxALIGN_CENTER_VERTICAL);
      AttachDoubleValidator(id, &orient[3 * row + k]);
    }
  }
  orientbox->Add(ogrid, 0, wxALL, kControlBorder);
  AddToRow(orientbox, new wxButton(box, kIdDefaults, "Defaults"));
  body->Add(orientbox, 0, wxEXPAND | wxBOTTOM, 2 * kControlBorder);

  auto* clearrow = new wxBoxSizer(wxHORIZONTAL);
  AddToRow(clearrow, new wxStaticText(this, wxID_ANY, "Z-Matrix"), kColumnGap, wxALIGN_CENTER_VERTICAL, wxRIGHT);
  clearrow->Add(new wxButton(this, kIdClear, "Clear"), 0, wxALIGN_CENTER_VERTICAL);
  body->Add(clearrow, 0, wxBOTTOM, kControlBorder);

  auto* selrow = new wxBoxSizer(wxHORIZONTAL);
  AddToRow(selrow, new wxStaticText(this, wxID_ANY, "Selection:"), kControlBorder, wxALIGN_CENTER_VERTICAL, wxRIGHT);
  for (auto [id, label] : {std::pair{kIdMoveUp, " Move Up "}, std::pair{kIdMoveDown, " Move Down "},
                           std::pair{kIdInsert, " Insert "}, std::pair{kIdDelete, " Delete "}})
    AddToRow(selrow, new wxButton(this, id, label), kControlBorder, wxALIGN_CENTER_VERTICAL, wxRIGHT);
  body->Add(selrow, 0, wxBOTTOM, kControlBorder);

  auto* gridrow = new wxBoxSizer(wxHORIZONTAL);
  gridrow->Add(CreateGrid(), 0);
  auto* spincol = new wxBoxSizer(wxVERTICAL);
  spincol->AddSpacer(50);
  spincol->Add(new ArrowSpin(this, kIdSpin), 0);
  gridrow->Add(spincol, 0, wxLEFT, kColumnGap);
  body->Add(gridrow, 0);

  LayoutDialog(body, {nullptr, "Done", true});
}

wxSizer* Czmatrix::CreateGrid()
{
  auto* grid = new wxFlexGridSizer(1 + kZmatFields, 2, kControlBorder);
  for (const char* const* head : {kHead1, kHead2})
    for (int c = 0; c <= kZmatFields; c++) grid->Add(new wxStaticText(this, wxID_ANY, head[c]), 0, wxALIGN_BOTTOM);
  for (int r = 0; r < kZmatGridRows; r++) {
    grid->Add(new wxCheckBox(this, kIdCheck + r, "999"), 0, wxALIGN_CENTER_VERTICAL);
    for (int f = 0; f < kZmatFields; f++)
      grid->Add(CreateField(this, cellid(f, r), kFieldChars[f]), 0, wxALIGN_CENTER_VERTICAL);
  }
  cellheight = FindWindow(cellid(zfLabel, 0))->GetBestSize().y;
  return grid;
}

// A column as wide as the widest text its fields show ("%f" of a number that may
// reach 1e10), never narrower than it was made. The height is given with the width:
// left to the toolkit, a field widened while the dialog is shown would ask for more
// than one line's height.
bool Czmatrix::WidenColumns()
{
  bool wider = false;
  for (int f = 0; f < kZmatFields; f++) {
    int need = 0;
    for (int r = 0; r < kZmatGridRows; r++)
      if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(cellid(f, r))))
        need = std::max(need, FieldWidthFor(t, t->GetValue()));
    for (int r = 0; r < kZmatGridRows; r++) {
      wxWindow* t = FindWindow(cellid(f, r));
      if (!t || t->GetMinSize().x >= need) continue;
      t->SetMinSize(wxSize(need, cellheight));
      wider = true;
    }
  }
  return wider;
}

ZmatGrid Czmatrix::ReadGrid() const
{
  ZmatGrid g;
  for (int r = 0; r < kZmatGridRows; r++)
    for (int f = 0; f < kZmatFields; f++) g[r][f] = FieldText(cellid(f, r)).utf8_string();
  return g;
}

void Czmatrix::Redraw(int what)
{
  if (what & kRedrawCells) {
    const ZmatGrid g = zmatgridfill(view.toprow);
    for (int r = 0; r < kZmatGridRows; r++)
      for (int f = 0; f < kZmatFields; f++)
        if (auto* t = dynamic_cast<wxTextCtrl*>(FindWindow(cellid(f, r)))) t->ChangeValue(wxString::FromUTF8(g[r][f]));
    // The window grows with a column that has to widen.
    if (WidenColumns() && GetSizer()) GetSizer()->SetSizeHints(this);
  }
  if (what & kRedrawOrientation) {
    std::copy(zm.zmatorient, zm.zmatorient + 9, orient);
    TransferDataToWindow();
  }
  for (int r = 0; r < kZmatGridRows; r++) {
    const int atom = view.toprow + r + 1;
    auto* check = dynamic_cast<wxCheckBox*>(FindWindow(kIdCheck + r));
    check->SetLabel(std::to_string(atom));
    check->SetValue(r == view.selrow);
    for (int f = 0; f < kZmatFields; f++) FindWindow(cellid(f, r))->Show(zmatfieldshown(atom, f));
  }
  Layout();
  Refresh();
}

bool Czmatrix::GetGrid()
{
  // Every field must read before anything is taken.
  for (const auto& [id, text] : TakeFieldValues()) {
    const int k = id - kIdOrient;
    ShowRefusal(Refusal(std::string(kOrientRows[k / 3]) + " " + kAxes[k % 3] + ": " + invalidmsg(text.utf8_string())));
    return false;
  }
  const ZmatGrid g = ReadGrid();
  const std::string fault = zmatgridfault(g, view.toprow);
  if (!fault.empty()) {
    ShowRefusal(Refusal(fault));
    return false;
  }
  double o[9];
  std::copy(orient, orient + 9, o);
  const ZmatOrientRule rule = zmatorientrule(o);
  ShowRefusal(Refusal(rule.text, rule.title));
  if (rule.result == ZmatOrientResult::Refused) return false;
  std::copy(o, o + 9, zm.zmatorient);
  // The fields show the vector and the normal that replaced the one typed.
  if (rule.result == ZmatOrientResult::Replaced) Redraw(kRedrawOrientation);
  return zmatgridtake(g, view.toprow);
}

void Czmatrix::OnSelectRow(wxCommandEvent& event)
{
  const int r = event.GetId() - kIdCheck;
  if (r < 0 || r >= kZmatGridRows) return;
  view.selrow = zmatselect(view, r);
  Redraw(0);
}

bool Czmatrix::ScrollUp()
{
  if (!zmatcanscrollup(view) || !GetGrid()) return false;
  zmatscrollup(view);
  return true;
}

bool Czmatrix::ScrollDown()
{
  if (!zmatcanscrolldown(view)) return false;
  if (view.toprow + kZmatGridRows >= zm.maxzmat && !zmatgrow()) return false;
  if (!GetGrid()) return false;
  zmatscrolldown(view);
  return true;
}

void Czmatrix::OnScrollUp(wxSpinEvent&)
{
  if (ScrollUp()) Redraw(kRedrawCells);
}

void Czmatrix::OnScrollDown(wxSpinEvent&)
{
  if (ScrollDown()) Redraw(kRedrawCells);
}

void Czmatrix::OnInsert(wxCommandEvent&)
{
  if (zm.nzmat >= zm.maxzmat && !zmatgrow()) return;
  if (!GetGrid() || !zmatinsert(view.toprow + view.selrow)) return;
  Redraw(kRedrawCells);
}

void Czmatrix::OnDelete(wxCommandEvent&)
{
  if (!GetGrid()) return;
  const int n = view.toprow + view.selrow;
  if (!confirmed(strformat("Delete atom number %d?", n + 1))) return;
  zmatdelete(n);
  Redraw(kRedrawCells);
}

void Czmatrix::OnClear(wxCommandEvent&)
{
  if (!confirmed("Delete ALL Z-matrix elements?")) return;
  if (!confirmed("Are you absolutely sure you want to delete ALL Z-matrix elements?")) return;
  zmatclear();
  view.selrow = 0;
  Redraw(kRedrawCells);
}

void Czmatrix::OnMoveUp(wxCommandEvent&)
{
  const int n = view.toprow + view.selrow;
  if (!GetGrid() || n == 0 || n >= zm.nzmat) return;
  zmatswap(n - 1);
  Redraw(kRedrawCells);  // the rows as swapped, for the scroll to take
  // At the top edge the grid scrolls, so that the selection stays on the atom moved.
  if (view.selrow > 0)
    view.selrow--;
  else
    ScrollUp();
  Redraw(kRedrawCells);
}

void Czmatrix::OnMoveDown(wxCommandEvent&)
{
  const int n = view.toprow + view.selrow;
  if (!GetGrid() || n >= zm.nzmat - 1) return;
  zmatswap(n);
  Redraw(kRedrawCells);
  if (view.selrow < kZmatGridRows - 1)
    view.selrow++;
  else
    ScrollDown();
  Redraw(kRedrawCells);
}

void Czmatrix::OnDefaults(wxCommandEvent&)
{
  zmatdefaults(orient);
  TransferDataToWindow();
}

void Czmatrix::OnAddToList(wxCommandEvent&) {}

void Czmatrix::OnReplaceList(wxCommandEvent&) {}

void Czmatrix::OnRead(wxCommandEvent&)
{
  std::string path;
  // A file that does not read has been reported and leaves the Z-matrix as it was.
  if (SelectFile(0, kZmtPrompt[0], kZmtExt, kZmtDesc, path)) readzmt(path.c_str(), zm);
  Redraw(kRedrawCells | kRedrawOrientation);
}

void Czmatrix::OnWrite(wxCommandEvent&)
{
  if (!GetGrid()) return;
  Redraw(kRedrawCells);
  std::string path;
  if (SelectFile(1, kZmtPrompt[1], kZmtExt, kZmtDesc, path)) writezmt(path.c_str(), zm);
}

void Czmatrix::OnShow(wxCommandEvent&)
{
  if (!GetGrid()) return;
  Redraw(kRedrawCells);
  if (const Refusal why(zmatconv()); why) {
    ShowRefusal(why);
    return;
  }
  char path[1024];
  if (!startpath(path, sizeof path, "ZMAT.KBD")) {
    ui::message(kRefusalTitle, "Error opening ZMAT.KBD file");
    return;
  }
  if (writezmatkbd(path, zm) && showlisting) showlisting(this, wxString::FromUTF8(path));
}

void Czmatrix::OnUpdateUI(wxUpdateUIEvent& event)
{
  // Nothing in the program takes the converted atoms into a list.
  if (event.GetId() == kIdAdd || event.GetId() == kIdReplace) event.Enable(false);
}

}  // namespace vx
