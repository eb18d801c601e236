/*
 * Builds and runs the modal PostScript settings dialog on a private copy of the settings.
 * RunDialog fills the copy, CreateControls ties the controls to its members, and psset_ok stores
 * it only after OK. The custom transfer function does not pass through this copy: its button opens
 * a second dialog that stores its own values, so they remain even if this dialog is then
 * cancelled.
 */
#include "dialogs/output/psset.h"
#include "dialogs/output/outunits.h"

#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/base/modedialog.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/output/transfer.h"

namespace vx {

namespace {

constexpr int kFieldChars = 8;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cpsset, Validialog)
  EVT_BUTTON(Cpsset::kIdCustom, Cpsset::OnSetCustomFunction)
wxEND_EVENT_TABLE()
// clang-format on

int Cpsset::RunDialog(wxWindow* parent)
{
  // The fields are filled before the controls are made, since CreateControls hands out the
  // addresses of these members and reads nothing from the settings itself.
  fields = psset_copyin();
  if (!Create(parent, "PostScript Settings", "STR_OUTPUT_PSSET")) return 0;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return 0;
  psset_ok(fields);
  return 1;
}

void Cpsset::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);

  auto* top = new wxBoxSizer(wxVERTICAL);
  AddNumberRow(this, AddRow(top, kTightBorder),
               {kIdResText, "Dots per inch:", kIdRes, kFieldChars, "IDC_EDITDPI", kTightBorder}, &fields.res);
  auto* transrow = new wxBoxSizer(wxHORIZONTAL);
  const wxString transfer[2] = {"Linear", "Custom"};
  // The index of the button is the stored value, so the order of the labels must stay 0 Linear, 1
  // Custom; the preview group below works the same way.
  transrow->Add(CreateRadioGroup(this, kIdTransfer, "Transfer function", wxArrayString(2, transfer), 1, &fields.custom),
                0, wxALL, kTightBorder);
  AddToRow(transrow, new wxButton(this, kIdCustom, "Set Custom Function..."), kGroupGap);
  top->Add(transrow, 0, wxALL, kTightBorder);
  body->Add(top, 0, wxALL, kTightBorder);

  auto* second = new wxBoxSizer(wxHORIZONTAL);
  auto* group = new wxStaticBoxSizer(new wxStaticBox(this, kIdPage, "Page (in.)"), wxVERTICAL);
  // The grid gets the static box as its parent, as wxWidgets advises for controls laid out inside
  // a wxStaticBoxSizer.
  wxWindow* box = group->GetStaticBox();
  auto* grid = CreateFrameGrid(
      *this, box, {"Margin:", {kIdSizeAcross, kIdSizeDown, kIdMarginAcross, kIdMarginDown}, kFieldChars, kFieldChars},
      fields.size, fields.margin);
  group->Add(grid, 0, wxALL, kTightBorder);
  second->Add(group, 0, wxALL, kTightBorder);
  const wxString preview[2] = {"Screen", "b/w (1-bit)"};
  second->Add(CreateRadioGroup(this, kIdPreview, "Preview color", wxArrayString(2, preview), 1, &fields.preview), 0,
              wxALL, kTightBorder);
  body->Add(second, 0, wxALL, kTightBorder);

  body->Add(new wxStaticText(this, wxID_ANY, "Note: units (in/cm) for this dialog are set in the"), 0,
            wxLEFT | wxRIGHT | wxTOP, 2 * kTightBorder);
  body->Add(new wxStaticText(this, wxID_ANY, "Settings/Preferences dialog not the PostScript dialog"), 0,
            wxLEFT | wxRIGHT | wxBOTTOM, 2 * kTightBorder);

  // The inch wording given at creation is replaced by the unit in force. This needs the controls
  // to exist already, and it comes before LayoutDialog so that the layout is made with the final
  // texts.
  SetChildLabel(kIdResText, psset_reslabel().c_str());
  SetChildLabel(kIdPage, psset_pagelabel().c_str());

  LayoutDialog(body);
}

// The transfer values are stored by that dialog's own OK; its result is not used here.
void Cpsset::OnSetCustomFunction(wxCommandEvent&) { runone<Ctransfer>(this); }

int ShowCpsset(wxWindow* parent) { return runone<Cpsset>(parent); }

}  // namespace vx
