#include "dialogs/crystal/symct.h"

#include <algorithm>
#include <string>
#include <utility>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/crystal_block.h"
#include "core/formlist.h"
#include "dialogs/base/filedlg.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/crystal/symct_data.h"

namespace vx {

namespace {

constexpr int kLineWidth = 240;   // pixels: the crystal and information lines at least
constexpr int kNameChars = 24;    // the file-name field

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Csymct, Validialog)
  EVT_BUTTON(Csymct::kIdBrowse, Csymct::OnBrowse)
  EVT_BUTTON(Csymct::kIdGet,    Csymct::OnGetSymmetry)
  EVT_BUTTON(Csymct::kIdRemove, Csymct::OnRemoveSymmetry)
wxEND_EVENT_TABLE()
// clang-format on

bool Csymct::RunDialog(wxWindow* parent)
{
  matread = false;
  filename = wxs(cb.symfile(cb.ixtl).c_str());
  if (!Create(parent, "Symmetry - Cartesian Matrices", "STR_INPUT1_SYMCART")) return false;
  CreateControls();
  ShowInfo();
  AttachTextValidator(kIdName, &filename, cb.symfile(cb.ixtl).capacity() - 1);
  return ShowModalWithDefault() == kIdOk;
}

void Csymct::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->SetMinSize(wxSize(kLineWidth, -1));
  body->Add(new wxStaticText(this, kIdCrystal, wxString()), 0, wxBOTTOM, kControlBorder);
  body->Add(CreateLabelled(this, kIdNameText, "File name:")
                ->Field(CreateField(this, kIdName, kNameChars, wxString(), "IDC_EDIT1"), 1),
            0, wxEXPAND | wxBOTTOM, kControlBorder);
  body->Add(new wxStaticText(this, kIdInfo, wxString()), 0, wxBOTTOM, 2 * kControlBorder);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  const std::pair<int, const char*> row[] = {
      {kIdBrowse, "Browse..."}, {kIdGet, "Get Symmetry..."}, {kIdRemove, "Remove Symmetry"}};
  for (const auto& [id, label] : row) {
    if (id != kIdBrowse) buttons->AddSpacer(kColumnGap);
    buttons->Add(CreateSizedButton(this, id, label), 0, wxALIGN_CENTER_VERTICAL);
  }
  AddToRow(body, buttons, kControlBorder, wxALIGN_CENTER_HORIZONTAL, wxTOP);
  LayoutDialog(body);
}

void Csymct::ShowInfo()
{
  SetChildLabel(kIdCrystal, symctcrystal(cb.ixtl).c_str());
  SetChildLabel(kIdInfo, symctinfo(cb.ixtl).c_str());
  GetSizer()->SetSizeHints(this);  // a longer line widens the window
}

void Csymct::ShowName()
{
  filename = wxs(cb.symfile(cb.ixtl).c_str());
  if (wxWindow* field = FindWindow(kIdName)) field->GetValidator()->TransferToWindow();
}

void Csymct::OnBrowse(wxCommandEvent&)
{
  std::string path;
  if (!SelectFile(0, "Open a Cartesian symmetry file", "sym", "Symmetry files", path)) return;
  if (const Refusal why = symctread(path, cb.ixtl))
    ShowRefusal(why);
  else
    matread = true;
  ShowName();  // after a failed read, the name of the matrices the crystal still has
  ShowInfo();
  Refresh();
}

void Csymct::OnGetSymmetry(wxCommandEvent&)
{
  if (!TakeFields()) return;
  if (const Refusal why = symctread(utf8(filename), cb.ixtl)) {
    ShowRefusal(why);
    return;  // the field keeps the name to be mended
  }
  matread = true;
  ShowName();
  ShowInfo();
  Refresh();
}

void Csymct::OnRemoveSymmetry(wxCommandEvent&)
{
  symtoforms();
  ShowName();
  ShowInfo();
  Refresh();
}

Refusal Csymct::OkRefusal()
{
  // The check reads the file unless it was just read.
  return symctconfirm(utf8(filename), matread, cb.ixtl);
}

}  // namespace vx
