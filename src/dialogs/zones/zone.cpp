#include "dialogs/zones/zone.h"

#include <algorithm>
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
#include "dialogs/zones/epitimes.h"
#include "dialogs/zones/rconst.h"

namespace vx {

namespace {

constexpr int kLabelId = 6001;
constexpr int kBorder = 2;
constexpr int kRowBorder = 5;
constexpr int kLawWidth = 140;     // pixels: the law buttons line up their buttons
constexpr int kButtonWidth = 120;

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
  auto add = [](wxSizer* row, wxWindow* w, int border = kBorder) {
    row->Add(w, 0, wxALL | wxALIGN_CENTER_VERTICAL, border);
  };
  // Every field has room for "0.000000".
  auto field = [](wxWindow* parent, int id) { return CreateField(parent, id, 8); };
  auto* body = new wxBoxSizer(wxVERTICAL);
  auto row = [body](int border) {
    auto* r = new wxBoxSizer(wxHORIZONTAL);
    body->Add(r, 0, wxALL, border);
    return r;
  };
  auto lawbutton = [this](int id, const char* label) {
    wxSize best = wxButton::GetDefaultSize(this);
    auto* b = new wxButton(this, id, label);
    b->SetMinSize(wxSize(std::max(kButtonWidth, b->GetBestSize().x), std::max(best.y, b->GetBestSize().y)));
    return b;
  };
  auto lawradio = [this](int id, const char* label, long style) {
    auto* r = new wxRadioButton(this, id, label, wxDefaultPosition, wxDefaultSize, style);
    r->SetMinSize(wxSize(std::max(kLawWidth, r->GetBestSize().x), -1));
    return r;
  };

  wxSizer* linear = row(kBorder);
  add(linear, new wxRadioButton(this, kIdLinear, "Linear - constant rates - number of zones:", wxDefaultPosition,
                                wxDefaultSize, wxRB_GROUP));
  add(linear, field(this, kIdZones));

  wxSizer* exponential = row(kBorder);
  add(exponential, lawradio(kIdExponential, "Exponential", 0));
  add(exponential, lawbutton(kIdRateConstants, "Rate Constants"));

  wxSizer* discontinuous = row(kBorder);
  add(discontinuous, lawradio(kIdDiscontinuous, "Discontinuous ", 0));
  add(discontinuous, lawbutton(kIdIntervals, "Intervals"));

  auto* nonlinear = new wxStaticBoxSizer(wxHORIZONTAL, this, "Non-linear");
  wxWindow* nb = nonlinear->GetStaticBox();
  add(nonlinear, new wxStaticText(nb, kLabelId, "Total time:"));
  add(nonlinear, field(nb, kIdTotal));
  nonlinear->AddSpacer(20);
  add(nonlinear, new wxStaticText(nb, kLabelId, "Time interval:"));
  add(nonlinear, field(nb, kIdInterval));
  body->Add(nonlinear, 0, wxALL, kBorder);

  wxSizer* markers = row(kRowBorder);
  add(markers, new wxCheckBox(this, kIdMarkers, "Marker zones  -  interval:"));
  add(markers, field(this, kIdMarkInterval));

  wxSizer* sectors = row(kRowBorder);
  add(sectors, new wxCheckBox(this, kIdSectors, "Sector boundaries"));
  sectors->AddSpacer(30);

  const wxString colours[2] = {"Default", "Form"};
  body->Add(CreateRadioGroup(this, kIdOneFace, "Colors for one-face edges", wxArrayString(2, colours), 2,
                             &fields.oneface),
            0, wxALL, kRowBorder);

  wxSizer* epitaxy = row(kRowBorder);
  add(epitaxy, new wxStaticText(this, kLabelId, "Epitaxial crystals - start and end times:"));
  add(epitaxy, new wxButton(this, kIdTimes, "Times"));

  AttachCheckBoxValidator(kIdSectors, &fields.sectors);
  AttachCheckBoxValidator(kIdMarkers, &fields.markers);
  AttachIntValidator(kIdMarkInterval, &fields.markint);
  AttachDoubleValidator(kIdInterval, &fields.interval);
  AttachDoubleValidator(kIdTotal, &fields.total);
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

void Czone::StoreLawAndList()
{
  TransferDataFromWindow();
  zone_storelaw(fields);
  Crconst dlg;
  dlg.RunDialog(this);
}

void Czone::OnTimes(wxCommandEvent&)
{
  Cepitimes dlg;
  dlg.RunDialog(this);
}

// The fields' validators refuse text that is no number; a marker interval below 1 and
// more zones than the drawing is let compute are refused here, the dialog staying open.
Refusal Czone::OkRefusal()
{
  return zone_refusal(fields);
}

}  // namespace vx
