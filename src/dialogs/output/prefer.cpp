/*
 * Shows the preferences and hands the edited copy to prefer_ok once OK closes the window.
 * RunDialog fills fields, CreateControls binds the controls to its members, and the values then
 * travel through the validators rather than through code here. The scaling unit works differently:
 * OnScalingUnits acts while the dialog is still open, collecting what was typed, passing it to
 * prefer_unit and showing the result.
 */
#include "dialogs/output/prefer.h"

#include <wx/checkbox.h>
#include <wx/font.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/state_block.h"
#include "dialogs/base/modedialog.h"

namespace vx {

namespace {

constexpr int kFieldChars = 8;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cprefer, Validialog)
  EVT_RADIOBOX(Cprefer::kIdUnits, Cprefer::OnScalingUnits)
wxEND_EVENT_TABLE()
// clang-format on

bool Cprefer::RunDialog(wxWindow* parent)
{
  // Filled before the controls exist, since they show their first values from it.
  fields = prefer_copyin();
  if (!Create(parent, "Preferences", "STR_SETTINGS_PREF")) return false;
  CreateControls();
  // Any other ending drops the edits in fields, but a scaling unit picked meanwhile is not put
  // back here.
  if (ShowModalWithDefault() != kIdOk) return false;
  prefer_ok(fields);
  // Read after prefer_ok, so that a list font size stored by that call takes effect at once; with
  // no dialog font there is nothing to resize.
  if (sb.dlgfont) sb.dlgfont->SetPointSize(sb.lstfsize);
  return true;
}

void Cprefer::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);

  auto* top = new wxBoxSizer(wxHORIZONTAL);
  auto* grid = new wxFlexGridSizer(2, kTightBorder, kGroupGap);
  AddNumberRow(this, grid, {wxID_ANY, "On-screen rotation increment (degrees):", kIdRotInc, kFieldChars},
               &fields.rotinc);
  AddNumberRow(this, grid, {wxID_ANY, "On-screen displacement increment:", kIdDispInc, kFieldChars}, &fields.dispinc);
  // This row and the stereopair angle pass a lowest and a highest value; the other number rows
  // give no range.
  AddNumberRow(this, grid, {wxID_ANY, "On-screen rescaling factor (%):", kIdRescInc, kFieldChars}, &fields.rescinc,
               kMinRescaleFactor, kMaxRescaleFactor);
  AddNumberRow(this, grid, {wxID_ANY, "Stereopair rotation angle (degrees):", kIdStereo, kFieldChars}, &fields.stangle,
               kPreferAngle.lo, kPreferAngle.hi);
  AddNumberRow(this, grid, {wxID_ANY, "Factor for cursor resizing:", kIdCursorFac, kFieldChars}, &fields.cursorfac);
  AddNumberRow(this, grid, {wxID_ANY, "Font size for dialog lists:", kIdFontSize, kFieldChars}, &fields.fontsize);
  top->Add(grid, 0, wxALL, kTightBorder);
  auto* checks = new wxBoxSizer(wxVERTICAL);
  // A row holds all that one checkbox needs. The pointers lead to the member fields, not into this
  // local table, so they stay valid after the function returns.
  const struct {
    const char* label;
    int id;
    bool* value;
  } ticks[] = {{"Sounds", kIdSounds, &fields.sounds},
               {"Double-buffer to screen", kIdDblBuf, &fields.dblbuf},
               {"Edges in faces", kIdEdgesInFaces, &fields.edgesinfaces},
               {"Always show composition-plane edges", kIdCpEdges, &fields.showcpedges},
               {"Show 'Save Changes' queries", kIdSaveQuery, &fields.savequery},
               {"Automatic recalculation", kIdAutoCalc, &fields.autocalc},
               {"Query on rotation halt", kIdRotQuery, &fields.rotquery}};
  for (const auto& t : ticks) checks->Add(CreateCheckBox(this, t.id, t.label, t.value), 0, wxALL, kTightBorder);
  top->Add(checks, 0, wxLEFT, kGroupGap);
  body->Add(top, 0, wxALL, kTightBorder);

  auto* bottom = new wxBoxSizer(wxHORIZONTAL);
  auto* radii = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, "Radius of stereonet symbols"), wxHORIZONTAL);
  wxWindow* box = radii->GetStaticBox();
  const struct {
    const char* caption;
    int id;
  } rads[] = {{"Screen", kIdScreenRad}, {"Dot-matrix", kIdDotRad}, {"Pen plot", kIdPenRad}};
  for (const auto& r : rads) {
    auto* col = new wxBoxSizer(wxVERTICAL);
    // The fields and captions have the static box as parent, not the dialog, because they lie
    // inside its sizer.
    col->Add(CreateField(box, r.id, kFieldChars), 0, wxALL, kTightBorder);
    col->Add(new wxStaticText(box, wxID_ANY, r.caption), 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kTightBorder);
    radii->Add(col, 0, wxALL, kTightBorder);
  }
  bottom->Add(radii, 0, wxALL, kTightBorder);
  const wxString units[2] = {"Inches", "Centimeters"};
  // The box keeps its selected index in metric, 0 for inches and 1 for centimeters, which is the
  // same number OnScalingUnits gets from the event.
  bottom->Add(CreateRadioGroup(this, kIdUnits, "Scaling units", wxArrayString(2, units), 1, &fields.metric), 0, wxALL,
              kTightBorder);
  const wxString startup[2] = {"Color", "B/w"};
  bottom->Add(CreateRadioGroup(this, kIdStartup, "Screen start-up", wxArrayString(2, startup), 2, &fields.startmono), 0,
              wxALL, kTightBorder);
  body->Add(bottom, 0, wxALL, kTightBorder);

  // CreateField was given no variable for the three radii, so they are bound here by id, which
  // needs the fields to exist already.
  AttachDoubleValidator(kIdScreenRad, &fields.screenrad);
  AttachDoubleValidator(kIdDotRad, &fields.dotrad);
  AttachDoubleValidator(kIdPenRad, &fields.penrad);

  LayoutDialog(body);
}

// The unit is stored at once; the radii show the stored ones in it.
void Cprefer::OnScalingUnits(wxCommandEvent& event)
{
  // Must come first: TransferDataToWindow below rewrites the controls from fields, and anything
  // typed but not yet collected would be lost.
  TakeFieldValues();
  prefer_unit(fields, event.GetSelection());
  // prefer_unit changes only the copy and the settings, so the new numbers appear in the window
  // only through this call.
  TransferDataToWindow();
  Refresh(true);
}

bool ShowCprefer() { return runone<Cprefer>(nullptr); }

}  // namespace vx
