/*
 * Offers actions of the full-screen display as buttons and reports the choice as an end code.
 * CreateControls builds the action rows from fullscreenrows, the event table sends each button to
 * its handler, and the handlers end the dialog through EndWith, which looks the code up with
 * fullscreencode. RunDialog then separates Continue from the rest; nothing is rotated or scaled
 * here.
 */
#include "dialogs/view/fullscrn.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "dialogs/view/fullscrn_data.h"

namespace vx {

namespace {

constexpr int kTextId = 9157;

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(Cfullscrn, Validialog)
  EVT_BUTTON(kFullRotateXId, Cfullscrn::OnRotateX)
  EVT_BUTTON(kFullRotateYId, Cfullscrn::OnRotateY)
  EVT_BUTTON(kFullRotateZId, Cfullscrn::OnRotateZ)
  EVT_BUTTON(kFullScaleUpId, Cfullscrn::OnScaleUp)
  EVT_BUTTON(kFullScaleDownId, Cfullscrn::OnScaleDown)
  EVT_BUTTON(kFullCloserId, Cfullscrn::OnCloser)
  EVT_BUTTON(kFullFurtherId, Cfullscrn::OnFurther)
  EVT_BUTTON(kFullMoreStereoId, Cfullscrn::OnMoreStereo)
  EVT_BUTTON(kFullLessStereoId, Cfullscrn::OnLessStereo)
  EVT_BUTTON(kFullQuitId, Cfullscrn::OnQuit)
wxEND_EVENT_TABLE()
// clang-format on

bool Cfullscrn::RunDialog(int& code, wxWindow* parent)
{
  if (!Create(parent, "Fullscreen Options", "FULLSCRN")) return false;
  CreateControls();
  int end = ShowModalWithDefault();
  // Continue carries kIdOk, so the action codes must differ from it, or an action would pass for
  // Continue.
  if (end == kIdOk) return true;
  code = end;
  return false;
}

void Cfullscrn::CreateControls()
{
  auto* main = new wxBoxSizer(wxVERTICAL);
  main->Add(new wxStaticText(this, kTextId, "The point is not in the crystal(s)"), 0, wxALIGN_CENTRE_HORIZONTAL | wxALL,
            kLooseBorder);
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(new wxButton(this, kFullQuitId, "Quit"), 0, wxALL, kLooseBorder);
  top->AddSpacer(30);
  // Help and Continue have no entry in the event table above; their ids are left to the base
  // class.
  top->Add(new wxButton(this, kIdHelp, "Help"), 0, wxALL, kLooseBorder);
  top->AddSpacer(30);
  top->Add(new wxButton(this, kIdOk, "Continue"), 0, wxALL, kLooseBorder);
  main->Add(top, 0, wxALIGN_CENTRE_HORIZONTAL);
  // The action rows: the buttons in one column, the key texts in the next.
  auto* grid = new wxFlexGridSizer(3, 0, 0);
  // Three columns: button or text, gap, key text. A row with id 0 has no button, and its label
  // takes the button's cell to keep the columns in step.
  for (const FullScreenRow& r : fullscreenrows()) {
    if (r.id)
      grid->Add(new wxButton(this, r.id, r.label), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, kTightBorder);
    else
      AddToRow(grid, new wxStaticText(this, kTextId, r.label), kTightBorder, wxALIGN_CENTRE_VERTICAL,
               wxLEFT | wxRIGHT | wxTOP);
    grid->AddSpacer(kColumnGap);
    AddToRow(grid, new wxStaticText(this, kTextId, r.key), kTightBorder, wxALIGN_CENTRE_VERTICAL, wxTOP);
  }
  main->Add(grid, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, kLooseBorder);
  main->AddSpacer(kGroupGap);
  SetSizerAndFit(main);
}

// EndModal ends the modal loop with the code: the id of Scale Up, 6221, gives 4.
void Cfullscrn::EndWith(int id) { EndModal(fullscreencode(id)); }

// The id comes from the event, so the handlers are alike; a new action button needs a row in
// kRows, a handler and an event table entry.
void Cfullscrn::OnRotateX(wxCommandEvent& event) { EndWith(event.GetId()); }
void Cfullscrn::OnRotateY(wxCommandEvent& event) { EndWith(event.GetId()); }
void Cfullscrn::OnRotateZ(wxCommandEvent& event) { EndWith(event.GetId()); }
void Cfullscrn::OnScaleUp(wxCommandEvent& event) { EndWith(event.GetId()); }
void Cfullscrn::OnScaleDown(wxCommandEvent& event) { EndWith(event.GetId()); }
void Cfullscrn::OnCloser(wxCommandEvent& event) { EndWith(event.GetId()); }
void Cfullscrn::OnFurther(wxCommandEvent& event) { EndWith(event.GetId()); }
void Cfullscrn::OnMoreStereo(wxCommandEvent& event) { EndWith(event.GetId()); }
void Cfullscrn::OnLessStereo(wxCommandEvent& event) { EndWith(event.GetId()); }
void Cfullscrn::OnQuit(wxCommandEvent& event) { EndWith(event.GetId()); }

}  // namespace vx
