#include "dialogs/crystal/topdat.h"

#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/crystal_block.h"
#include "dialogs/base/modedialog.h"
#include "dialogs/base/wxutil.h"

namespace vx {

Ctopdat::Ctopdat() : Ctopdat({"Twin Operator", "STR_INPUT1_TWINOP"}, std::make_unique<TwinOpAdapter>()) {}

Ctopdat::Ctopdat(DialogTitle t, std::unique_ptr<TwinOpAdapter> adapter)
    : title(t), table(std::move(adapter)), nav(*table, *this)
{
  Drive(nav);
}

int Ctopdat::RunDialog(int number, int adding, wxWindow* parent)
{
  nav.open(number, adding != 0);
  return RunRecord(parent, title.text, title.key, "Save changes to current twin operator?") ? 1 : 0;
}

void Ctopdat::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  // Sized by the longest title it shows.
  body->Add(new wxStaticText(this, kIdTitle, "Revise twin operator number 99"), 0, wxALL, kControlBorder);
  body->Add(CreateMoveButtons("Last", "Next", kControlBorder, wxALL), 0, wxALL, kControlBorder);

  // The angle field stands beside the rotation's label.
  auto* kind = new wxBoxSizer(wxHORIZONTAL);
  wxArrayString kinds;
  kinds.Add("Reflection");
  kinds.Add("Rotation - Angle (deg.):");
  kind->Add(CreateRadioGroup(this, kIdType, "Operation type", kinds, 1, &table->edit.position), 0, wxALIGN_BOTTOM);
  kind->Add(CreateField(this, kIdAngle, 8), 0, wxLEFT | wxBOTTOM | wxALIGN_BOTTOM, kControlBorder);
  AttachDoubleValidator(kIdAngle, &table->edit.angle, kTwinAngleMin, kTwinAngleMax);
  // Its label is the radio button's beside it, which the layout does not name it by.
  SetFieldLabel(kIdAngle, kinds[1]);
  body->Add(kind, 0, wxALL, kControlBorder);

  auto* indices = new wxBoxSizer(wxHORIZONTAL);
  CreateIndexFields(indices, {kIdH, kIdK, kIdL});
  body->Add(indices, 0, wxALL, kControlBorder);
  body->Add(new wxStaticText(this, wxID_ANY, IndexNote()), 0, wxALL, kControlBorder);
  CreateParentField(body);

  LayoutDialog(body);
}

void Ctopdat::CreateIndexFields(wxSizer* row, const int (&ids)[3])
{
  AddIndexRow(this, row, wxID_ANY, "Indices:", ids, {table->edit.hkl, 4}, kControlBorder);
}

void Ctopdat::CreateParentField(wxSizer* body)
{
  body->Add(CreateNumField(this, wxID_ANY, kIdParent, "Parent twin (0 for main):", &table->edit.parent, 1), 0, wxALL,
            kControlBorder);
}

void Ctopdat::UpdateTitle()
{
  SetChildLabel(kIdTitle, twinoptitle(nav).c_str());
  SetChildLabel(kIdRecordNext, nav.atend() ? "New" : "Next");
}

Qtopdat::Qtopdat()
    : Ctopdat({"Twin Operator (Cartesian)", "STR_INPUT1_TWINOPCART"}, std::make_unique<CartTwinOpAdapter>())
{}

// The vector's fields; the dialog shows no parent: the operator keeps the one it has.
void Qtopdat::CreateIndexFields(wxSizer* row, const int (&ids)[3])
{
  AddIndexRow(this, row, wxID_ANY, "Vector:", ids, static_cast<CartTwinOpAdapter&>(Table()).cart, kControlBorder);
}

int RunTwinRecord(int number, int adding, wxWindow* parent)
{
  return runofmode<Ctopdat, Qtopdat>(number, adding, parent);
}

}  // namespace vx
