/*
 * Lays out and runs the window for the growth times of crystals 2 to 16. RunDialog copies the
 * times into data, builds the fields, and hands data to epitimes_ok only after OK, so a cancelled
 * dialog writes nothing back. CreateControls fills two grids, ties each field to its entry in
 * data, and hides the rows of absent crystals.
 */
#include "dialogs/zones/epitimes.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace vx {

namespace {

constexpr int kFieldChars = 8;
constexpr int kLeftLast = 8;  // crystals 2..8 on the left, 9..16 on the right

}  // namespace

int Cepitimes::RunDialog(wxWindow* parent)
{
  // Has to precede CreateControls, because the validators attached there point into data.
  data = epitimes_copyin();
  if (!Create(parent, "Start and End Times for Epitaxial Crystals", "STR_INPUT1_EPITIMES")) return 0;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return 0;
  epitimes_ok(data);
  return 1;
}

void Cepitimes::CreateControls()
{
  auto* grids = new wxBoxSizer(wxHORIZONTAL);
  auto header = [&](wxFlexGridSizer* grid) {
    for (const char* h : {"Xtl", "Start time", "End time"})
      AddToRow(grid, new wxStaticText(this, kIdLabel, h), kTightBorder, wxALIGN_CENTER);
  };
  auto* left = new wxFlexGridSizer(3, kTightBorder, 2 * kTightBorder);
  auto* right = new wxFlexGridSizer(3, kTightBorder, 2 * kTightBorder);
  header(left);
  // Crystal 1 is plain text with no validator, so the fields and the id arrays start at crystal 2.
  AddToRow(left, new wxStaticText(this, kIdLabel, "1"), kTightBorder, wxALIGN_CENTER);
  AddToRow(left, new wxStaticText(this, kIdLabel, "Host : 0.0"), kTightBorder, wxALIGN_CENTER);
  AddToRow(left, new wxStaticText(this, kIdHostEnd, "1.0"), kLooseBorder, wxALIGN_CENTER);
  header(right);
  for (int n = kEpiFirst; n <= kEpiLast; n++) {
    wxFlexGridSizer* grid = n <= kLeftLast ? left : right;
    AddToRow(grid, new wxStaticText(this, kIdLabel, wxString::Format("%d", n)), kTightBorder, wxALIGN_CENTER);
    // A crystal that is not present keeps its place: the window has room for all.
    const int field = wxALIGN_CENTER | wxRESERVE_SPACE_EVEN_IF_HIDDEN;
    // Crystal 9, the first on the right, takes index 7 and so ids 6240 and 6407.
    AddToRow(grid, CreateField(this, kIdStart[n - 2], kFieldChars, wxString(), wxString::Format("IDC_EDITR%d", n)),
             kTightBorder, field);
    AddToRow(grid, CreateField(this, kIdEnd[n - 2], kFieldChars, wxString(), wxString::Format("IDC_EDITT%d", n)),
             kTightBorder, field);
  }
  grids->Add(left, 0, wxALL, kLooseBorder);
  grids->Add(right, 0, wxALL, kLooseBorder);
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(grids, 0, wxALIGN_CENTER | wxALL, kLooseBorder);
  LayoutDialog(body);

  // Runs after the grids are filled, since FindWindow needs the fields to exist.
  for (int n = kEpiFirst; n <= kEpiLast; n++) {
    AttachDoubleValidator(kIdStart[n - 2], &data.start[n]);
    AttachDoubleValidator(kIdEnd[n - 2], &data.end[n]);
    if (!epitimes_shown(n)) {
      FindWindow(kIdStart[n - 2])->Hide();
      FindWindow(kIdEnd[n - 2])->Hide();
    }
  }
  // Hidden fields still reserve their cells, so this second pass keeps the rows aligned.
  Layout();
}

}  // namespace vx
