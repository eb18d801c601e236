/*
 * Runs the dialog for one clicked face. RunDialog finds the matching fill and copies the records
 * into the member fill, the controls edit that copy through pointers to its fields, and after OK
 * the copy goes to applyfacefill, which writes the records. A cancel therefore leaves the fill and
 * distance records as they were.
 */
#include "dialogs/base/facecurs.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/addform.h"
#include "core/crystal_block.h"
#include "core/lastface.h"
#include "core/state_block.h"
#include "dialogs/base/palcols.h"

namespace vx {

bool Cfacecurs::RunDialog(int faceindex, int formindex, int xtl, wxWindow* parent)
{
  int face = faceindex + 1, form = formindex + 1;
  found = facefillof(face, form);
  // Must come before CreateControls, which hands the controls the addresses of these fields.
  fill = facefillin(found, form);

  if (!Create(parent, "Face at Cursor", "STR_DISPLAY_CURSOR")) return false;
  CreateControls();

  // The angle is taken before rememberface makes this face the last one; the other way round, the
  // face would be compared with itself. Both wait for Create, so a window that fails to open
  // leaves the last face alone.
  double angle = lastfaceangle(face);
  rememberface(face);
  SetChildLabel(kIdFace, facelabel(face).c_str());
  SetChildLabel(kIdForm, formlabel(form).c_str());
  SetChildLabel(kIdCrystal, crystallabel(xtl).c_str());
  SetChildLabel(kIdAngle, anglelabel(angle).c_str());
  GetSizer()->SetSizeHints(this);  // the labels may be wider than their placeholders

  if (ShowModalWithDefault() != kIdOk) return false;
  // found still names the slot matched at opening, so the change or deletion hits the fill the
  // user was shown.
  return applyfacefill(face, form, xtl, found, fill);
}

void Cfacecurs::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);

  // The face, its form and crystal, and the angle with the last face.
  for (int id : {kIdFace, kIdForm, kIdCrystal, kIdAngle})
    body->Add(new wxStaticText(this, id, "Angle with last face (deg.): 180.0000"), 0, wxBOTTOM, kControlBorder);

  auto* distrow = new wxBoxSizer(wxHORIZONTAL);
  distrow->Add(CreateNumField(this, kIdDistText, kIdDist, "Central distance:", &fill.dist, 8),
               0, wxALIGN_CENTER_VERTICAL);
  distrow->AddSpacer(6 * kControlBorder);
  distrow->Add(CreateCheckBox(this, kIdRecalc, "Recalculate", &fill.recalc), 0, wxALIGN_CENTER_VERTICAL);
  body->Add(distrow, 0, wxTOP | wxBOTTOM, 2 * kControlBorder);

  auto* fillbox = new wxStaticBoxSizer(wxVERTICAL, this, "Face or form fill");
  wxWindow* box = fillbox->GetStaticBox();
  auto* kindrow = new wxBoxSizer(wxHORIZONTAL);
  AddToRow(kindrow, CreateCheckBox(box, kIdFill, "Fill -", &fill.fillon), kControlBorder, wxALIGN_CENTER_VERTICAL,
           wxRIGHT);
  // The order is the stored value: entry 0 is a face fill and entry 1 a form fill, as fill.kind
  // has them.
  const wxString kinds[2] = {"Face", "Form"};
  kindrow->Add(CreateUntitledRadioGroup(box, kIdKind, wxArrayString(2, kinds), 2, &fill.kind), 0,
               wxALIGN_CENTER_VERTICAL);
  fillbox->Add(kindrow, 0, wxALL, kControlBorder);

  fillbox->Add(CreateColourRow(box, kColourIds, fill.colour, {"fill"}), 0, wxALL, kControlBorder);

  fillbox->Add(CreateLabelled(box, kIdPatText, "Black-and-white pattern:")
                   ->Field(CreatePatternChoice(box, kIdPattern, &fill.pattern)),
               0, wxALL, kControlBorder);
  body->Add(fillbox, 0, wxEXPAND);

  LayoutDialog(body);
}

Refusal Cfacecurs::OkRefusal() { return distrefusal(fill.dist); }

}  // namespace vx
