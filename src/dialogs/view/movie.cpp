/*
 * Runs the modal window for the rotation movie's axis, pixel size, type, frame size, resolution,
 * rotation steps and rate. RunDialog loads fields, binds the controls to them and returns
 * movie_ok's result after OK; OkRefusal passes the same fields to movie_refusal. Choosing another
 * unit goes through the event table to OnFrameUnits, which converts the values in fields while the
 * window stays open.
 */
#include "dialogs/view/movie.h"

#include <tuple>

#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include "dialogs/base/wxutil.h"
#include "dialogs/output/outunits.h"

namespace vx {

namespace {

constexpr int kBorder = 2;  // pixels around every control
constexpr int kGap = 10;    // between the groups of a row
constexpr int kFrameChars = 9;
constexpr int kValueChars = 8;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cmovie, Validialog)
  EVT_RADIOBOX(Cmovie::kIdUnits, Cmovie::OnFrameUnits)
wxEND_EVENT_TABLE()
// clang-format on

int Cmovie::RunDialog(wxWindow* parent)
{
  fields = movie_copyin();
  if (!Create(parent, "Movie Files", "Rotation_Movie")) return 0;
  CreateControls();
  SetTitle(wxs(movie_title()));
  if (ShowModalWithDefault() != kIdOk) return 0;
  return movie_ok(fields);
}

void Cmovie::CreateControls()
{
  auto* body = new wxBoxSizer(wxVERTICAL);

  auto* top = new wxBoxSizer(wxHORIZONTAL);
  const wxString axes[3] = {"x", "y", "z"};
  const wxString sizes[4] = {"B/W (1-bit)", "Color - 8-bit", "Color - 16-bit", "Color - 24-bit"};
  const wxString types[2] = {"MOV", "Flash"};
  top->Add(CreateRadioGroup(this, kIdAxis, "Axis", wxArrayString(3, axes), 1, &fields.axis), 0, wxALL, kBorder);
  top->AddSpacer(kGap);
  top->Add(CreateRadioGroup(this, kIdPixelSize, "Pixel size", wxArrayString(4, sizes), 1, &fields.pixsize), 0,
           wxALL, kBorder);
  top->AddSpacer(kGap);
  top->Add(CreateRadioGroup(this, kIdType, "Movie type", wxArrayString(2, types), 1, &fields.type), 0, wxALL,
           kBorder);
  body->Add(top, 0, wxALL, kBorder);

  auto* framerow = new wxBoxSizer(wxHORIZONTAL);
  // Kept in a member because OnFrameUnits later reads the selection from it.
  unitsradio = CreateUnitsRadio(this, fields.unit);
  framerow->Add(unitsradio, 0, wxALL, kBorder);
  framerow->Add(CreateFrameSizeBox(this, {kIdAcross, kIdDown, kFrameChars, kIdLabel, kIdLabel}), 0, wxALL, kBorder);
  body->Add(framerow, 0, wxALL, kBorder);

  auto* grid = new wxFlexGridSizer(2, 0, 0);
  const struct {
    int id;
    const char* label;
    const char* name;
  } rows[] = {{kIdRes, "Nominal dots per unit:", "IDC_EDITDPI"},
              {kIdStep, "Rotation increment (deg.):  ", "text"},
              {kIdTotal, "Max. rotation: ", "text"}};
  for (const auto& r : rows) {
    grid->Add(new wxStaticText(this, kIdLabel, r.label), 0, wxALL | wxALIGN_CENTER_VERTICAL, kBorder);
    grid->Add(CreateField(this, r.id, kValueChars, wxString(), r.name), 0, wxALL, kBorder);
  }
  grid->Add(new wxStaticText(this, kIdLabel, "Frames per second:"), 0, wxALL | wxALIGN_CENTER_VERTICAL, kBorder);
  // The text "16" is not what the user starts with: the validator set below loads fields.fps when
  // the dialog is initialised and writes the chosen rate back on OK.
  auto* fps = new wxSpinCtrl(this, kIdFps, "16", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, kMovieFpsMin,
                             kMovieFpsMax, fields.fps, "wxSpinCtrl");
  fps->SetValidator(wxGenericValidator(&fields.fps));
  grid->Add(fps, 0, wxALL, kBorder);
  body->Add(grid, 0, wxALL, kBorder);

  // Attached by id, so the text fields must already exist. No limits are passed here; the check of
  // the values is left to movie_refusal.
  AttachDoubleValidator(kIdAcross, &fields.across);
  AttachDoubleValidator(kIdDown, &fields.down);
  AttachDoubleValidator(kIdRes, &fields.field);
  AttachDoubleValidator(kIdStep, &fields.step);
  AttachDoubleValidator(kIdTotal, &fields.total);

  LayoutDialog(body);
}

void Cmovie::OnFrameUnits(wxCommandEvent&)
{
  // The typed numbers are taken first, so that the conversion works on them and not on older
  // values; the converted ones are then written back to the window.
  TakeFieldValues();
  // The selection counts from 0 and the units from 1, so the second button gives 2.
  movie_convert(fields, unitsradio->GetSelection() + 1);
  TransferDataToWindow();
  Refresh();
}

// A frame, resolution or rate the writers cannot take keeps the dialog open.
Refusal Cmovie::OkRefusal() { return movie_refusal(fields); }

}  // namespace vx
