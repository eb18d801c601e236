/*
 * Builds and runs the modal raster dialog, then has the drawing written. RunDialog copies the
 * settings in, creates the controls, adapts them to the screen and, after OK, passes the fields to
 * raster_ok. Bad frames are caught by OkRefusal while the dialog is still open; a refusal that
 * comes only from raster_ok is shown after it has closed.
 */
#include "dialogs/output/raster.h"

#include <tuple>

#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "core/ui.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/output/outunits.h"

namespace vx {

namespace {

// The resolution line is created empty and gets its text only after the layout, so its width is
// reserved here.
constexpr int kResLabelWidth = 350;

}  // namespace

int Craster::RunDialog(wxWindow* parent)
{
  // Also records the screen depth, which raster_choiceshown needs when UpdateLabels runs.
  fields = raster_copyin(wxDisplayDepth());
  if (!Create(parent, "PNG Raster Files", "STR_OUTPUT_RASTER")) return 0;
  CreateControls();
  UpdateLabels();
  if (ShowModalWithDefault() != kIdOk) return 0;
  const Refusal why = raster_ok(fields);
  ShowRefusal(why);
  return why ? 0 : 1;
}

void Craster::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);

  // The order must match kRasterBits, because the selected index is looked up there.
  const wxString sizes[4] = {"Black and White (1-bit)", "Color - 8-bit", "Color - 16-bit (wxgen.bmp only)",
                             "Color - 24-bit"};
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->AddSpacer(kColumnGap);
  top->Add(CreateRadioGroup(this, kIdPixelSize, "Pixel size", wxArrayString(4, sizes), 1, &fields.pixsize), 0, wxALL,
           kTightBorder);
  top->AddSpacer(kColumnGap);
  body->Add(top, 0, wxALL, kTightBorder);

  // A change of unit converts the same fields object that the controls are tied to.
  AddFrameLine(*this, body, {kIdAcross, kIdDown, 9, kIdLabel, kIdLabel}, fields.frame, 0,
               [this](int unit) { raster_convert(fields, unit); });

  body->Add(CreateCheckBox(this, kIdCompress, "Compress (.TIF, .BMP 4- and 8-bit only)", &fields.compress), 0, wxALL,
            kTightBorder);
  body->Add(new wxStaticText(this, kIdScreenRes, wxString(), wxDefaultPosition, wxSize(kResLabelWidth, -1)), 0, wxALL,
            2 * kTightBorder);

  AddBitmapLines(*this, body,
                 {{kIdLabel, "Nominal dots per unit:", kIdRes, 8, "IDC_EDITDPI", kTightBorder},
                  kIdPatterns,
                  "Patterns (b/w only)",
                  {kIdLabel, "Maximum memory (kb) - 0 to use all:", kIdMem, 9, "IDC_EDITMAX", kTightBorder}},
                 fields.frame, &fields.patterns, &fields.maxmem);

  LayoutDialog(body);
}

// Title, the screen resolution, and the choices that do not apply hidden (a hidden
// pixel size can still be the selection and is then stored unchanged).
void Craster::UpdateLabels()
{
  SetTitle(wxs(raster_title()));
  SetChildLabel(kIdScreenRes, raster_reslabel().c_str());
  // The box is hidden, not left out, so the stored compress setting goes through the dialog
  // unchanged.
  FindWindow(kIdCompress)->Hide();
  auto* sizes = static_cast<wxRadioBox*>(FindWindow(kIdPixelSize));
  // Hiding a choice does not renumber the others: 24-bit remains index 3 when only 1-bit and
  // 24-bit are visible.
  for (unsigned k = 0; k < 4; k++) sizes->Show(k, raster_choiceshown(static_cast<int>(k)));
  // wxWidgets caches a control's best size, so it is dropped before the window is fitted again to
  // the fewer choices.
  sizes->InvalidateBestSize();
  GetSizer()->SetSizeHints(this);
}

// A frame or resolution the writer cannot draw keeps the dialog open.
Refusal Craster::OkRefusal() { return raster_refusal(fields); }

}  // namespace vx
