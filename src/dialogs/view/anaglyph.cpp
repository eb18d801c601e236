/*
 * Shows the anaglyph settings in a modal dialog whose controls are bound to one set of fields, and
 * stores these only after OK. The fields are copied in before the controls are built, and Cancel
 * or a failed creation returns before anaglyph_ok.
 */
#include "dialogs/view/anaglyph.h"

#include <wx/arrstr.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>

namespace vx {

namespace {

constexpr int kAngleChars = 8;

}  // namespace

bool Canaglyph::RunDialog(wxWindow* parent)
{
  fields = anaglyph_copyin();
  if (!Create(parent, "Anaglyph Settings", "STR_DISPLAY_ANAGLYPH")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  anaglyph_ok(fields);
  return fields.replot;
}

void Canaglyph::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  auto* angle = new wxBoxSizer(wxHORIZONTAL);
  angle->Add(CreateNumField(this, kLabelId, kIdAngle, "Rotation angle (degrees):", &fields.angle, kAngleChars), 0,
             wxALIGN_CENTER_VERTICAL);
  angle->AddSpacer(kColumnGap);
  angle->Add(CreateCheckBox(this, kIdReplot, "Replot", &fields.replot), 0, wxALIGN_CENTER_VERTICAL);
  body->Add(angle, 0, wxALL, kControlBorder);

  // The button's position becomes fields.pair, so the order must stay 0 red/blue, 1 red/green, 2
  // red/cyan.
  const wxString pairs[] = {"Red/blue", "Red/green", "Red/cyan"};
  body->Add(CreateRadioGroup(this, kIdPair, "Line colors", wxArrayString(3, pairs), 3, &fields.pair), 0,
            wxEXPAND | wxALL, kControlBorder);
  // Black must stay at 0 and white at 1, as anaglyph_ok takes any non-zero value for white.
  const wxString backgrounds[] = {"Black", "White"};
  body->Add(CreateRadioGroup(this, kIdBackground, "Background", wxArrayString(2, backgrounds), 2, &fields.background),
            0, wxEXPAND | wxALL, kControlBorder);

  LayoutDialog(body);
}

}  // namespace vx
