#include "dialogs/output/macmarg.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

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
  auto* grid = new wxFlexGridSizer(4, 2 * kControlBorder, 4 * kControlBorder);
  auto margin = [&](const char* label, int id, const char* name, int* value) {
    grid->Add(new wxStaticText(this, kIdCaption, label), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(CreateField(this, id, kFieldChars, name), 0, wxALIGN_CENTER_VERTICAL);
    AttachIntValidator(id, value);
  };
  margin("Left margin (mm):", kIdLeft, "IDC_EDITA1", &data.left);
  margin("Right margin (mm):", kIdRight, "IDC_EDITA2", &data.right);
  margin("Top margin (mm):", kIdTop, "IDC_EDITA3", &data.top);
  margin("Bottom margin (mm):", kIdBottom, "IDC_EDITB1", &data.bottom);
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(grid, 0, wxALL, kControlBorder);
  LayoutDialog(body);
}

bool ShowCmacmarg(wxWindow* parent)
{
  Cmacmarg dlg;
  return dlg.RunDialog(parent);
}

}  // namespace vx
