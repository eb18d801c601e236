#include "dialogs/output/movie.h"

#include <tuple>

#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/base/refill.h"
#include "dialogs/base/spinfield.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/output/outunits.h"

namespace vx {

namespace {

constexpr int kFrameChars = 9;
constexpr int kValueChars = 8;

}  // namespace

int Cmovie::RunDialog(wxWindow* parent)
{
  fields = movie_copyin();
  if (!Create(parent, "Movie Files", "Rotation_Movie")) return 0;
  CreateControls();
  SetTitle(wxs(movie_title()));
  if (ShowModalWithDefault() != kIdOk) return 0;
  const Refusal why = movie_ok(fields);
  ShowRefusal(why);
  return why ? 0 : 1;
}

void Cmovie::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);

  auto* top = new wxBoxSizer(wxHORIZONTAL);
  const wxString axes[3] = {"x", "y", "z"};
  const wxString sizes[4] = {"B/W (1-bit)", "Color - 8-bit", "Color - 16-bit", "Color - 24-bit"};
  const wxString types[2] = {"MOV", "Flash"};
  top->Add(CreateRadioGroup(this, kIdAxis, "Axis", wxArrayString(3, axes), 1, &fields.axis), 0, wxALL, kTightBorder);
  top->AddSpacer(kGroupGap);
  top->Add(CreateRadioGroup(this, kIdPixelSize, "Pixel size", wxArrayString(4, sizes), 1, &fields.pixsize), 0, wxALL,
           kTightBorder);
  top->AddSpacer(kGroupGap);
  top->Add(CreateRadioGroup(this, kIdType, "Movie type", wxArrayString(2, types), 1, &fields.type), 0, wxALL,
           kTightBorder);
  body->Add(top, 0, wxALL, kTightBorder);

  auto* framerow = new wxBoxSizer(wxHORIZONTAL);
  framerow->Add(CreateUnitsRadio(this, fields.frame.unit), 0, wxALL, kTightBorder);
  framerow->Add(CreateFrameSizeBox(this, {kIdAcross, kIdDown, kFrameChars, kIdLabel, kIdLabel}), 0, wxALL,
                kTightBorder);
  body->Add(framerow, 0, wxALL, kTightBorder);

  auto* grid = new wxFlexGridSizer(2, 0, 0);
  const struct {
    int id;
    const char* label;
    const char* name;
  } rows[] = {{kIdRes, "Nominal dots per unit:", "IDC_EDITDPI"},
              {kIdStep, "Rotation increment (deg.):  ", "text"},
              {kIdTotal, "Max. rotation: ", "text"}};
  for (const auto& r : rows) {
    grid->Add(new wxStaticText(this, kIdLabel, r.label), 0, wxALL | wxALIGN_CENTER_VERTICAL, kTightBorder);
    grid->Add(CreateField(this, r.id, kValueChars, wxString(), r.name), 0, wxALL, kTightBorder);
  }
  grid->Add(new wxStaticText(this, kIdLabel, "Frames per second:"), 0, wxALL | wxALIGN_CENTER_VERTICAL, kTightBorder);
  grid->Add(CreateSpinField(this, kIdFps, &fields.fps, kMovieFpsMin, kMovieFpsMax), 0, wxALL, kTightBorder);
  body->Add(grid, 0, wxALL, kTightBorder);

  AttachDoubleValidator(kIdAcross, &fields.frame.across);
  AttachDoubleValidator(kIdDown, &fields.frame.down);
  AttachDoubleValidator(kIdRes, &fields.frame.field);
  AttachDoubleValidator(kIdStep, &fields.step);
  AttachDoubleValidator(kIdTotal, &fields.total);

  BindRefill(*this, kIdUnits, [this](int selection) { movie_convert(fields, selection + 1); });

  LayoutDialog(body);
}

// A frame, resolution or rate the writers cannot take keeps the dialog open.
Refusal Cmovie::OkRefusal() { return movie_refusal(fields); }

}  // namespace vx
