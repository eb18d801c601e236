/*
 * Collects the PostScript output settings in a modal dialog and passes them to postsc_ok when OK
 * is accepted. The controls edit the member fields, which postsc_copyin fills before they are
 * built. All controls are created in every draw mode, and PrepareControls then hides those that
 * matter only for OpenGL bitmaps. OkRefusal tests the fields while the dialog is still open, so a
 * refused frame can be corrected there.
 */
#include "dialogs/output/postsc.h"

#include <climits>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/modes.h"
#include "core/ui.h"
#include "dialogs/base/refill.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/output/outunits.h"
#include "dialogs/output/psset.h"

namespace vx {

namespace {

// Shared by the four frame fields and the memory field.
constexpr int kFieldChars = 8;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cpostsc, Validialog)
  EVT_BUTTON(Cpostsc::kIdSettings,     Cpostsc::OnSettings)
wxEND_EVENT_TABLE()
// clang-format on

int Cpostsc::RunDialog(wxWindow* parent)
{
  // Comes before CreateControls, which reads fields.unit at once and hands out pointers into
  // fields.
  fields = postsc_copyin();
  if (!Create(parent, "PostScript Output", "STR_OUTPUT_POSTSCRIPT")) return 0;
  CreateControls();
  // Looks windows up by id, so it can run only after CreateControls has made them.
  PrepareControls();
  if (ShowModalWithDefault() != kIdOk) return 0;
  // The draw mode is passed in as an argument; a refusal at this point is shown after the modal
  // run has ended, and the result is still 1.
  ShowRefusal(postsc_ok(fields, IsOpenGLMode()));
  return 1;
}

void Cpostsc::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  auto pad = [](wxSizer* s, wxWindow* w) { s->Add(w, 0, wxALL, kTightBorder); };

  auto* top = new wxBoxSizer(wxHORIZONTAL);
  auto* checks = new wxBoxSizer(wxVERTICAL);
  pad(checks, CreateCheckBox(this, kIdPreview, "Screen Preview", &fields.preview));
  pad(checks, CreateCheckBox(this, kIdColor, "Color", &fields.color));
  pad(checks, CreateCheckBox(this, kIdBackground, "Background (color only)", &fields.background));
  // The position in each list is the value stored in fields, so the order of these strings must
  // not change on its own.
  const wxString dest[2] = {"Printer", "File"};
  pad(checks, CreateRadioGroup(this, kIdDest, "Destination", wxArrayString(2, dest), 1, &fields.dest));
  top->Add(checks, 0, wxRIGHT, kGroupGap);
  auto* radios = new wxBoxSizer(wxVERTICAL);
  const wxString outype[2] = {"Full page", "Frame"};
  pad(radios, CreateRadioGroup(this, kIdOutType, "Output type", wxArrayString(2, outype), 1, &fields.outype));
  const wxString orient[2] = {"Portrait", "Landscape"};
  pad(radios, CreateRadioGroup(this, kIdOrient, "Orientation", wxArrayString(2, orient), 1, &fields.orient));
  top->Add(radios, 0, wxRIGHT, kGroupGap);
  top->Add(new wxButton(this, kIdSettings, "Settings..."), 0, wxALL, kTightBorder);
  body->Add(top, 0, wxALL, kTightBorder);

  auto* framerow = new wxBoxSizer(wxHORIZONTAL);
  framerow->Add(CreateUnitsRadio(this, fields.unit), 0, wxALL, kTightBorder);
  auto* group = new wxStaticBoxSizer(wxVERTICAL, this, "Frame");
  wxWindow* box = group->GetStaticBox();
  // The first two values of fields.frame are the sizes and the two from fields.frame + 2 the
  // offsets, each pair across then down, matching the order of the ids.
  auto* grid = CreateFrameGrid(
      *this, box, {"Offset:", {kIdSizeAcross, kIdSizeDown, kIdOffAcross, kIdOffDown}, kFieldChars, kFieldChars},
      fields.frame, fields.frame + 2);
  group->Add(grid, 0, wxALL, kTightBorder);
  framerow->Add(group, 0, wxALL, kTightBorder);
  body->Add(framerow, 0, wxALL, kTightBorder);

  AddNumberRow(this, AddRow(body, kTightBorder),
               {kIdMemText, "Maximum memory (kb) - 0 to use all:", kIdMem, kFieldChars, "IDC_EDITMAX", kTightBorder},
               &fields.maxmem);
  body->Add(new wxStaticText(this, kIdGlNote, "3D Mode - file will be a bitmap - background always included"), 0, wxALL,
            2 * kTightBorder);

  // The radio box counts from 0 and the unit codes from 1: picking the second button gives
  // selection 1 and converts to unit 2.
  BindRefill(*this, kIdFrameUnits, [this](int selection) { postsc_convert(fields, selection + 1); });

  LayoutDialog(body);
}

// The title, and the memory field and the bitmap note in the OpenGL draw modes only.
void Cpostsc::PrepareControls()
{
  SetTitle("EPS File Output");
  if (!IsOpenGLMode()) {
    for (int id : {kIdMemText, kIdGlNote, kIdMem}) FindWindow(id)->Hide();
    // Hidden windows take no room in a sizer, so the dialog is fitted again to close the gap they
    // leave after LayoutDialog.
    GetSizer()->SetSizeHints(this);
  }
}

// The PostScript settings; the fields here are not refreshed afterwards.
void Cpostsc::OnSettings(wxCommandEvent&) { ShowCpsset(this); }

// A frame the writer cannot draw keeps the dialog open.
Refusal Cpostsc::OkRefusal() { return postsc_refusal(fields); }

}  // namespace vx
