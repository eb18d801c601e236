/*
 * Runs the rotation movie dialog and starts the writing of the movie. movie_copyin fills fields,
 * the controls are bound to its members, and a unit change passes through movie_convert. OkRefusal
 * checks the fields while the dialog is still open; after OK, movie_ok checks them again, stores
 * them and calls the writer.
 */
#include "dialogs/output/movie.h"

#include <tuple>

#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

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
  // Replaces the title given to Create above.
  SetTitle(wxs(movie_title()));
  if (ShowModalWithDefault() != kIdOk) return 0;
  const Refusal why = movie_ok(fields);
  ShowRefusal(why);
  // A refusal counts as 0, like Cancel; 1 says that the fields were accepted, not that a file was
  // written.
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

  // A gap of 0 adds no spacer between the two boxes. The callback receives a unit code from 1 to
  // 3, not a radio index.
  AddFrameLine(*this, body, {kIdAcross, kIdDown, kFrameChars, kIdLabel, kIdLabel}, fields.frame, 0,
               [this](int unit) { movie_convert(fields, unit); });

  auto* grid = new wxFlexGridSizer(2, 0, 0);
  // The table itself is local, but its value pointers lead into the member fields, so they stay
  // valid after this method returns. The first one is the same frame.field that a unit change
  // recalculates.
  const struct {
    int id;
    const char* label;
    const char* name;
    double* value;
  } rows[] = {{kIdRes, "Nominal dots per unit:", "IDC_EDITDPI", &fields.frame.field},
              {kIdStep, "Rotation increment (deg.):  ", "text", &fields.step},
              {kIdTotal, "Max. rotation: ", "text", &fields.total}};
  for (const auto& r : rows)
    AddNumberRow(this, grid, {kIdLabel, r.label, r.id, kValueChars, r.name, kTightBorder}, r.value);
  AddToRow(grid, new wxStaticText(this, kIdLabel, "Frames per second:"), kTightBorder);
  // The spin has the same limits that movie_refusal tests.
  AddToRow(grid, CreateSpinField(this, kIdFps, &fields.fps, kMovieFpsMin, kMovieFpsMax), kTightBorder);
  body->Add(grid, 0, wxALL, kTightBorder);

  LayoutDialog(body);
}

// A frame, resolution or rate the writers cannot take keeps the dialog open.
Refusal Cmovie::OkRefusal() { return movie_refusal(fields); }

}  // namespace vx
