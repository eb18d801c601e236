/*
 * Shows the page margins in a modal dialog. macmarg_copyin fills data in whole millimetres, the
 * four number fields are bound to it, and macmarg_ok writes it back only when the dialog ends with
 * OK.
 */
#include "dialogs/output/macmarg.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/base/modedialog.h"

namespace vx {

namespace {

constexpr int kFieldChars = 12;

}  // namespace

bool Cmacmarg::RunDialog(wxWindow* parent)
{
  data = macmarg_copyin();
  if (!Create(parent, "Print Page Margins", "STR_MACMARG")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  macmarg_ok(data);
  return true;
}

void Cmacmarg::CreateControls()
{
  // Four columns hold two caption and field pairs, so left and right share the first line and top
  // and bottom the second; the order of the calls below decides the places.
  auto* grid = new wxFlexGridSizer(4, 2 * kControlBorder, 4 * kControlBorder);
  AddNumberRow(this, grid, {kIdCaption, "Left margin (mm):", kIdLeft, kFieldChars, "IDC_EDITA1"}, &data.left);
  AddNumberRow(this, grid, {kIdCaption, "Right margin (mm):", kIdRight, kFieldChars, "IDC_EDITA2"}, &data.right);
  AddNumberRow(this, grid, {kIdCaption, "Top margin (mm):", kIdTop, kFieldChars, "IDC_EDITA3"}, &data.top);
  AddNumberRow(this, grid, {kIdCaption, "Bottom margin (mm):", kIdBottom, kFieldChars, "IDC_EDITB1"}, &data.bottom);
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(grid, 0, wxALL, kControlBorder);
  LayoutDialog(body);
}

bool ShowCmacmarg(wxWindow* parent) { return runone<Cmacmarg>(parent); }

}  // namespace vx
