/*
 * Lays out and runs the window for one striation. The fields are bound to table.edit, a working
 * copy which the adapter loads from the striation table and stores back, while nav decides which
 * record that is. RunDialog opens the navigator at a record before the window runs, and
 * UpdateTitle words the title and the Next button from the navigator's state.
 */
#include "dialogs/crystal/striate.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/striations.h"
#include "dialogs/base/wxutil.h"

namespace vx {

int CStriate::RunDialog(int number, int adding, wxWindow* parent)
{
  // A striation just appended starts from the defaults, however it was appended.
  if (adding != 0) storestriation(number, Striation{});
  nav.open(number, adding != 0);
  return RunRecord(parent, "Striation Data", "STR_INPUT1_STRIAT", "Save changes to current striation?") ? 1 : 0;
}

void CStriate::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  // Sample text with a two-digit number; UpdateTitle replaces it.
  body->Add(new wxStaticText(this, kIdTitle, "Revise striation number 99"), 0, wxALL, kTightBorder);

  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  auto* faces = new wxBoxSizer(wxVERTICAL);
  // An index group: three fields over their labels h, k, l.
  auto group = [this, faces](const char* title, const int* ids, int* values) {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, title);
    wxWindow* parent = box->GetStaticBox();
    auto* grid = new wxFlexGridSizer(3, kTightBorder, 2 * kTightBorder);
    for (int k = 0; k < 3; k++)
      grid->Add(CreateField(parent, ids[k], 3));
    // The grid has three columns and fills row by row, so the labels land under the three fields
    // added before them.
    for (const char* label : {"h", "k", "l"}) grid->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALIGN_CENTER);
    for (int k = 0; k < 3; k++) AttachIntValidator(ids[k], &values[k]);
    box->Add(grid, 0, wxALL, kTightBorder);
    faces->Add(box, 0, wxALL | wxEXPAND, kTightBorder);
  };
  // The validators keep pointers into table.edit. Loading another record assigns to edit in place,
  // so they stay valid while stepping.
  group(kStriFaceTitle, kIdFace, table.edit.hkl);
  group(kStriDirTitle, kIdDir, table.edit.dir);
  columns->Add(faces, 0, wxALL, kTightBorder);

  auto* right = new wxBoxSizer(wxVERTICAL);
  right->Add(CreateMoveButtons("Last", "Next", kTightBorder, wxALL), 0, wxALL, kTightBorder);
  right->Add(new wxStaticText(this, wxID_ANY, "Spacing (c.d.u.)"), 0, wxLEFT | wxRIGHT | wxTOP, kTightBorder);
  right->Add(CreateField(this, kIdSpacing, 5), 0, wxALL, kTightBorder);
  right->Add(new wxStaticText(this, wxID_ANY, "Crystal Number"), 0, wxLEFT | wxRIGHT | wxTOP, kTightBorder);
  right->Add(CreateField(this, kIdCrystal, 4), 0, wxALL, kTightBorder);
  right->Add(new wxStaticText(this, wxID_ANY, "(Zero for all crystals of twins)"), 0, wxALL, kTightBorder);
  AttachDoubleValidator(kIdSpacing, &table.edit.space);
  // Zero is inside the range because it stands for all crystals of twins.
  AttachIntValidator(kIdCrystal, &table.edit.xtl, 0, kStriXtlMax);
  columns->Add(right, 0, wxALL, kTightBorder);
  body->Add(columns, 0, wxALL, kTightBorder);

  LayoutDialog(body);
}

// At the last record Next appends a striation, so its button then reads "New".
void CStriate::UpdateTitle()
{
  SetChildLabel(kIdTitle, striationtitle(nav).c_str());
  SetChildLabel(kIdRecordNext, nav.atend() ? "New" : "Next");
}

}  // namespace vx
