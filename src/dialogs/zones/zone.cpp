#include "dialogs/zones/zone.h"

#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/messages.h"
#include "dialogs/base/modedialog.h"
#include "dialogs/zones/epitimes.h"
#include "dialogs/zones/rconst.h"

namespace vx {

namespace {

constexpr int kLabelId = 6001;
constexpr int kLawWidth = 140;     // pixels: the law buttons line up their buttons
constexpr int kButtonWidth = 120;
constexpr int kFieldChars = 8;  // every field has room for "0.000000"

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Czone, Validialog)
  EVT_RADIOBUTTON(Czone::kIdLinear,         Czone::OnGrowthType)
  EVT_RADIOBUTTON(Czone::kIdExponential,    Czone::OnGrowthType)
  EVT_RADIOBUTTON(Czone::kIdDiscontinuous,  Czone::OnGrowthType)
  EVT_BUTTON(Czone::kIdRateConstants,       Czone::OnRateConstants)
  EVT_BUTTON(Czone::kIdIntervals,           Czone::OnIntervals)
  EVT_BUTTON(Czone::kIdTimes,               Czone::OnTimes)
wxEND_EVENT_TABLE()
// clang-format on

int Czone::RunDialog(wxWindow* parent)
{
  fields = zone_copyin();
  if (!Create(parent, "Growth Zone Settings", "STR_INPUT1_ZONES")) return 0;
  CreateControls();
  if (auto* law = dynamic_cast<wxRadioButton*>(FindWindow(kIdLinear + fields.type))) law->SetValue(true);
  if (ShowModalWithDefault() != kIdOk) return 0;
  zone_ok(fields);
  return 1;
}

void Czone::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);
  auto lawradio = [this](int id, const char* label, long style) {
    auto* r = new wxRadioButton(this, id, label, wxDefaultPosition, wxDefaultSize, style);
    SetMinWidth(r, kLawWidth);
    return r;
  };

  wxSizer* linear = AddRow(body, kTightBorder);
  AddToRow(linear,
           new wxRadioButton(this, kIdLinear, "Linear - constant rates - number of zones:", wxDefaultPosition,
                             wxDefaultSize, wxRB_GROUP),
           kTightBorder);
  AddToRow(linear, CreateField(this, kIdZones, kFieldChars), kTightBorder);

  wxSizer* exponential = AddRow(body, kTightBorder);
  AddToRow(exponential, lawradio(kIdExponential, "Exponential", 0), kTightBorder);
  AddToRow(exponential, CreateSizedButton(this, kIdRateConstants, "Rate Constants", kButtonWidth), kTightBorder);

  wxSizer* discontinuous = AddRow(body, kTightBorder);
  AddToRow(discontinuous, lawradio(kIdDiscontinuous, "Discontinuous ", 0), kTightBorder);
  AddToRow(discontinuous, CreateSizedButton(this, kIdIntervals, "Intervals", kButtonWidth), kTightBorder);

  auto* nonlinear = new wxStaticBoxSizer(wxHORIZONTAL, this, "Non-linear");
  wxWindow* nb = nonlinear->GetStaticBox();
  AddNumberRow(nb, nonlinear, {kLabelId, "Total time:", kIdTotal, kFieldChars, "text", kTightBorder}, &fields.total);
  nonlinear->AddSpacer(kColumnGap);
  AddNumberRow(nb, nonlinear, {kLabelId, "Time interval:", kIdInterval, kFieldChars, "text", kTightBorder},
               &fields.interval);
  body->Add(nonlinear, 0, wxALL, kTightBorder);

  wxSizer* markers = AddRow(body, kLooseBorder);
  AddToRow(markers, CreateCheckBox(this, kIdMarkers, "Marker zones  -  interval:", &fields.markers), kTightBorder);
  AddToRow(markers, CreateField(this, kIdMarkInterval, kFieldChars), kTightBorder);

  wxSizer* sectors = AddRow(body, kLooseBorder);
  AddToRow(sectors, CreateCheckBox(this, kIdSectors, "Sector boundaries", &fields.sectors), kTightBorder);
  sectors->AddSpacer(30);

  const wxString colours[2] = {"Default", "Form"};
  body->Add(
      CreateRadioGroup(this, kIdOneFace, "Colors for one-face edges", wxArrayString(2, colours), 2, &fields.oneface), 0,
      wxALL, kLooseBorder);

  wxSizer* epitaxy = AddRow(body, kLooseBorder);
  AddToRow(epitaxy, new wxStaticText(this, kLabelId, "Epitaxial crystals - start and end times:"), kTightBorder);
  AddToRow(epitaxy, new wxButton(this, kIdTimes, "Times"), kTightBorder);

  AttachIntValidator(kIdMarkInterval, &fields.markint);
  AttachIntValidator(kIdZones, &fields.nzones);

  LayoutDialog(body);
}

// The toolkit keeps one button of the group ticked; the member follows it.
void Czone::OnGrowthType(wxCommandEvent& event)
{
  int type = event.GetId() - kIdLinear;
  if (type >= 0 && type <= 2) fields.type = type;
}

// Both buttons do the same: the ticked law decides what the forms list opens.
void Czone::OnRateConstants(wxCommandEvent&) { StoreLawAndList(); }

void Czone::OnIntervals(wxCommandEvent&) { StoreLawAndList(); }

// The law is stored at once; the fields, taken as they stand, reach the settings on OK.
void Czone::StoreLawAndList()
{
  TakeFieldValues();
  zone_storelaw(fields);
  runone<Crconst>(this);
}

void Czone::OnTimes(wxCommandEvent&) { runone<Cepitimes>(this); }

// The fields' validators refuse text that is no number; a marker interval below 1 and
// more zones than the drawing is let compute are refused here, the dialog staying open.
Refusal Czone::OkRefusal() { return zone_refusal(fields); }

}  // namespace vx
