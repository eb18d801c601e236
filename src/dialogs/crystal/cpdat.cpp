/*
 * Builds the window for one composition plane and connects it to the record navigator. The
 * controls write into the adapter's edited copy, and the navigator moves that copy to and from the
 * plane table. The Cartesian variant supplies another adapter and binds the three fields to the
 * normal.
 */
#include "dialogs/crystal/cpdat.h"

#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/base/modedialog.h"
#include "dialogs/base/wxutil.h"

namespace vx {

Ccpdat::Ccpdat() : Ccpdat({"Composition Plane Data", "STR_INPUT1_CPDAT"}, std::make_unique<PlaneAdapter>()) {}

// nav keeps to *table, so the header must declare table before nav: members are initialised in
// declaration order.
Ccpdat::Ccpdat(DialogTitle t, std::unique_ptr<PlaneAdapter> adapter)
    : title(t), table(std::move(adapter)), nav(*table, *this)
{
  Drive(nav);
}

int Ccpdat::RunDialog(int number, int adding, wxWindow* parent)
{
  // The list has set the appended plane: it is not new to the question.
  nav.open(number, adding != 0, false);
  return RunRecord(parent, title.text, title.key, "Save changes to current composition plane?") ? 1 : 0;
}

void Ccpdat::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(new wxStaticText(this, kIdTitle, "Revise composition plane number 99"), 0, wxALL, kControlBorder);

  auto* row = new wxBoxSizer(wxHORIZONTAL);
  wxArrayString kinds;
  // The order is that of CpEdit::position: 0 for the rhombic section, 1 for the indexed plane.
  kinds.Add("Rhombic section");
  kinds.Add("Indexed plane");
  row->Add(CreateRadioGroup(this, kIdType, "Type", kinds, 1, &table->edit.position), 0, wxALIGN_CENTER_VERTICAL);
  row->AddSpacer(kColumnGap);
  AddToRow(row, new wxButton(this, kIdRecordLast, "Last"));
  AddToRow(row, new wxButton(this, kIdRecordNext, "Next"));
  body->Add(row, 0, wxALL, kControlBorder);

  auto* indices = new wxBoxSizer(wxHORIZONTAL);
  CreateIndexFields(indices, {kIdH, kIdK, kIdL});
  body->Add(indices, 0, wxALL, kControlBorder);

  LayoutDialog(body);
}

void Ccpdat::CreateIndexFields(wxSizer* row, const int (&ids)[3])
{
  AddIndexRow(this, row, wxID_ANY, "Indices:", ids, {table->edit.hkl, 4}, kControlBorder);
}

void Ccpdat::UpdateTitle()
{
  SetChildLabel(kIdTitle, planetitle(nav).c_str());
  // On the last plane the button appends instead of stepping, and its label says so.
  SetChildLabel(kIdRecordNext, nav.atend() ? "New" : "Next");
}

Qcpdat::Qcpdat()
    : Ccpdat({"Composition Plane (Cartesian)", "STR_INPUT1_CPDATCART"}, std::make_unique<CartPlaneAdapter>())
{}

void Qcpdat::CreateIndexFields(wxSizer* row, const int (&ids)[3])
{
  // The cast holds because Qcpdat's constructor hands over a CartPlaneAdapter.
  AddIndexRow(this, row, wxID_ANY, "Plane normal:", ids, static_cast<CartPlaneAdapter&>(Table()).cart, kControlBorder);
}

int RunPlaneRecord(int number, int adding, wxWindow* parent)
{
  return runofmode<Ccpdat, Qcpdat>(number, adding, parent);
}

}  // namespace vx
