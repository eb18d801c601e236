#include "dialogs/zones/sectpat.h"

#include <algorithm>

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace vx {

namespace {

constexpr int kLabelId = 6001, kBlankId = 9157;
constexpr int kBorder = 4;
constexpr const char* kRowLabels[kSectPatRows] = {"One-face edge", "Two-face edge", "Sector boundaries",
                                                  "Back edges", "Marker zones"};

}  // namespace

bool Csectpat::RunDialog(wxWindow* parent)
{
  fields = sectpat_copyin();
  if (!Create(parent, "Line Patterns and Pen Numbers for Sections", "STR_INPUT1_PATSECT")) return false;
  CreateControls();
  if (ShowModalWithDefault() != kIdOk) return false;
  sectpat_ok(fields);
  return true;
}

void Csectpat::CreateControls()
{
  wxArrayString patterns;
  patterns.Add("0 white");
  for (int p = 1; p <= 14; p++) patterns.Add(wxString::Format("%d", p));
  patterns.Add("15 black");

  auto* grid = new wxFlexGridSizer(3, 0, 0);
  auto cell = [grid](wxWindow* w, int align) { grid->Add(w, 0, wxALL | align | wxALIGN_CENTER_VERTICAL, kBorder); };
  cell(new wxStaticText(this, kBlankId, " "), wxALIGN_LEFT);
  cell(new wxStaticText(this, kLabelId, "B/w pattern"), wxALIGN_CENTER_HORIZONTAL);
  cell(new wxStaticText(this, kLabelId, "Pen no."), wxALIGN_CENTER_HORIZONTAL);
  for (int r = 0; r < kSectPatRows; r++) {
    cell(new wxStaticText(this, kLabelId, kRowLabels[r]), wxALIGN_LEFT);
    auto* choice = new wxChoice(this, kIdPattern[r], wxDefaultPosition, wxDefaultSize, patterns);
    choice->SetMinSize(wxSize(std::max(72, choice->GetBestSize().x), -1));
    cell(choice, wxALIGN_CENTER_HORIZONTAL);
    cell(CreateField(this, kIdPen[r], 6),
         wxALIGN_CENTER_HORIZONTAL);
  }
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(grid, 0, wxALL, kBorder);

  for (int r = 0; r < kSectPatRows; r++) {
    AttachChoiceValidator(kIdPattern[r], &fields.pattern[r]);
    AttachIntValidator(kIdPen[r], &fields.pen[r]);
  }
  LayoutDialog(body);
}

}  // namespace vx
