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
  data = epitimes_copyin();
  if (!Create(parent, "Start and End Times for Epitaxial Crystals", "STR_INPUT1_EPITIMES")) return 0;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return 0;
  epitimes_ok(data);
  return 1;
}

void Cepitimes::CreateControls()
{
  const int cell = wxALIGN_CENTER | wxALL;
  auto* grids = new wxBoxSizer(wxHORIZONTAL);
  auto header = [&](wxFlexGridSizer* grid) {
    for (const char* h : {"Xtl", "Start time", "End time"})
      grid->Add(new wxStaticText(this, kIdLabel, h), 0, cell, kTightBorder);
  };
  auto* left = new wxFlexGridSizer(3, kTightBorder, 2 * kTightBorder);
  auto* right = new wxFlexGridSizer(3, kTightBorder, 2 * kTightBorder);
  header(left);
  left->Add(new wxStaticText(this, kIdLabel, "1"), 0, cell, kTightBorder);
  left->Add(new wxStaticText(this, kIdLabel, "Host : 0.0"), 0, cell, kTightBorder);
  left->Add(new wxStaticText(this, kIdHostEnd, "1.0"), 0, cell, kLooseBorder);
  header(right);
  for (int n = kEpiFirst; n <= kEpiLast; n++) {
    wxFlexGridSizer* grid = n <= kLeftLast ? left : right;
    grid->Add(new wxStaticText(this, kIdLabel, wxString::Format("%d", n)), 0, cell, kTightBorder);
    // A crystal that is not present keeps its place: the window has room for all.
    const int field = cell | wxRESERVE_SPACE_EVEN_IF_HIDDEN;
    grid->Add(CreateField(this, kIdStart[n - 2], kFieldChars, wxString(), wxString::Format("IDC_EDITR%d", n)), 0, field,
              kTightBorder);
    grid->Add(CreateField(this, kIdEnd[n - 2], kFieldChars, wxString(), wxString::Format("IDC_EDITT%d", n)), 0, field,
              kTightBorder);
  }
  grids->Add(left, 0, wxALL, kLooseBorder);
  grids->Add(right, 0, wxALL, kLooseBorder);
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(grids, 0, wxALIGN_CENTER | wxALL, kLooseBorder);
  LayoutDialog(body);

  for (int n = kEpiFirst; n <= kEpiLast; n++) {
    AttachDoubleValidator(kIdStart[n - 2], &data.start[n]);
    AttachDoubleValidator(kIdEnd[n - 2], &data.end[n]);
    if (!epitimes_shown(n)) {
      FindWindow(kIdStart[n - 2])->Hide();
      FindWindow(kIdEnd[n - 2])->Hide();
    }
  }
  Layout();
}

}  // namespace vx
