#include "dialogs/view/scaling.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/base/wxutil.h"

namespace vx {

namespace {

constexpr int kFactorChars = 9;
constexpr int kRescaleChars = 6;

}  // namespace

bool Cscaling::RunDialog(wxWindow* parent)
{
  fields = scaling_copyin();
  if (!Create(parent, "Scaling", "STR_INPUT2_SCALING")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  scaling_ok(fields);
  return fields.replot;
}

void Cscaling::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);

  body->Add(CreateCheckBox(this, kIdReplot, "Replot", &fields.replot), 0, wxALL, kLooseBorder);

  wxSizer* moderow = AddRow(body);
  const wxString modes[3] = {"Maximize size for each view", "Universal maximum", "Fixed scale factors"};
  AddToRow(moderow, CreateRadioGroup(this, kIdMode, "Scale mode", wxArrayString(3, modes), 1, &fields.entry),
           kLooseBorder);
  moderow->AddSpacer(kColumnGap);
  auto* rescale = new wxBoxSizer(wxVERTICAL);
  rescale->Add(new wxStaticText(this, kLabelId, "Rescale factor"), 0, wxALL, kLooseBorder);
  rescale->Add(CreateField(this, kIdRescale, kRescaleChars, wxString(), "IDC_EDITRSC"), 0, wxALL, kLooseBorder);
  moderow->Add(rescale, 0, wxALIGN_CENTER_VERTICAL);

  wxSizer* heading = AddRow(body);
  AddToRow(heading, new wxStaticText(this, kLabelId, "Fixed scale factors -"), kLooseBorder);
  AddToRow(heading, new wxStaticText(this, kIdUnit, scaling_unitlabel()), kLooseBorder, wxALIGN_CENTER_VERTICAL,
           wxTOP | wxBOTTOM);
  AddToRow(heading, new wxStaticText(this, kLabelId, "per central distance unit"), kLooseBorder);

  // Beside each fixed factor the one that draws the crystal as large as Universal
  // maximum does.
  const std::array<double, 3> universal = scaling_universal();
  auto* grid = new wxFlexGridSizer(3, 0, 0);
  AddToRow(grid, new wxStaticText(this, kBlankId, " "), kLooseBorder);
  AddToRow(grid, new wxStaticText(this, kLabelId, "Current factors"), kLooseBorder);
  AddToRow(grid, new wxStaticText(this, kLabelId, "   Factors for universal mode"), kLooseBorder);
  const struct {
    int label, field, universal;
    const char* text;
    const char* name;
    double* value;
  } rows[] = {{kIdScreenLabel, kIdScreen, kIdScreenUniversal, "Screen:", "IDC_EDIT1", &fields.screen},
              {kIdPrinterLabel, kIdPrinter, kIdPrinterUniversal, "Printer:", "IDC_EDIT2", &fields.printer},
              {kIdPenLabel, kIdPen, kIdPenUniversal, "Pen plot:", "IDC_EDIT3", &fields.penplot}};
  for (std::size_t k = 0; k < 3; k++) {
    const auto& r = rows[k];
    AddNumberRow(this, grid, {r.label, r.text, r.field, kFactorChars, r.name, kLooseBorder}, r.value, kFixedScaleMin,
                 kFixedScaleMax);
    auto* value = new wxStaticText(this, r.universal, wxs(scaling_universaltext(universal[k])), wxDefaultPosition,
                                   wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    value->SetMinSize(wxSize(DialogTextWidth(this, "11.234567"), -1));
    AddToRow(grid, value, kLooseBorder, wxALIGN_CENTER);
  }
  body->Add(grid, 0, wxALL, kLooseBorder);

  AttachDoubleValidator(kIdRescale, &fields.rescale, kRescaleMin, kRescaleMax);

  LayoutDialog(body);
}

}  // namespace vx
