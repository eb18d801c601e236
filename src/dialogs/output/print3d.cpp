#include "dialogs/output/print3d.h"

#include <string>

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/base/modedialog.h"

namespace vx {

namespace {

constexpr int kFieldChars = 7;   // digits the scale field shows

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CPrint3D, Validialog)
wxEND_EVENT_TABLE()
// clang-format on

bool CPrint3D::RunDialog(wxWindow* parent)
{
  fields = print3d_copyin();
  if (!Create(parent, "3D Printer File", "STR_PRINT3D")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  ShowRefusal(print3d_ok(fields));
  return true;
}

void CPrint3D::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);

  const wxString types[2] = {"StereoLithography (.stl)", "Wavefront (.obj)"};
  body->Add(CreateRadioGroup(this, kIdType, "Type of file", wxArrayString(2, types), 1, &fields.type), 0, wxALL,
            2 * kControlBorder);

  wxSizer* scalerow = AddRow(body, kControlBorder);
  AddToRow(scalerow, CreateCheckBox(this, kIdApply, "Apply scale", &fields.apply));
  scalerow->AddSpacer(2 * kControlBorder);
  AddNumberRow(this, scalerow, {kIdScaleLabel, "Scale factor:", kIdScale, kFieldChars, "text", kControlBorder},
               &fields.scale);

  body->Add(CreateCheckBox(this, kIdSepStl, "Separate objects for .stl", &fields.sepstl), 0, wxALL, 2 * kControlBorder);
  body->Add(CreateCheckBox(this, kIdSepObj, "Separate objects/colors for .obj", &fields.sepobj), 0, wxALL,
            2 * kControlBorder);

  LayoutDialog(body);
}

// A scale the writers cannot use keeps the dialog open with its reason.
Refusal CPrint3D::OkRefusal()
{
  Refusal why = print3d_refusal(fields);
  // The box hands the focus back to the scale field to be mended.
  if (why) FindWindow(kIdScale)->SetFocus();
  return why;
}

bool ShowCPrint3D(wxWindow* parent) { return runone<CPrint3D>(parent); }

}  // namespace vx
