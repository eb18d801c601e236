#include "app/savegraphics.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>

#include "app/pictclip.h"
#include "core/messages.h"
#include "output/pict.h"
#include "platform/qd_raster.h"

namespace vx {

namespace {

constexpr int kBorder = 10;  // pixels round the controls

// The plain toolkit dialog: the destination radio box left, OK over Cancel right.
class SaveGraphicsDialog : public wxDialog {
public:
  explicit SaveGraphicsDialog(wxWindow* parent)
      : wxDialog(parent, wxID_ANY, "Save Graphics Window", wxPoint(20, 20), wxSize(280, 120),
                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "dialog")
  {
    const wxString choices[] = {"PICT File", "Clipboard"};
    radio_ = new wxRadioBox(this, wxID_ANY, "Destination", wxDefaultPosition, wxDefaultSize, 2, choices, 1,
                            wxRA_SPECIFY_COLS, wxDefaultValidator, "radioBox");
    radio_->SetSelection(savegraphicschoice());
    auto* ok = new wxButton(this, kSaveGraphicsOkId, "OK");
    auto* cancel = new wxButton(this, kSaveGraphicsCancelId, "Cancel");
    ok->SetDefault();
    SetEscapeId(kSaveGraphicsCancelId);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(ok, 0, wxEXPAND | wxBOTTOM, kBorder);
    buttons->Add(cancel, 0, wxEXPAND);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(radio_, 1, wxALL, kBorder);
    top->Add(buttons, 0, wxALL, kBorder);
    SetSizerAndFit(top);
    SetMinSize(GetSize());
    SetSize(wxSize(std::max(GetSize().x, 280), std::max(GetSize().y, 120)));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(kSaveGraphicsOkId); }, kSaveGraphicsOkId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(kSaveGraphicsCancelId); }, kSaveGraphicsCancelId);
  }
  int choice() const { return radio_->GetSelection(); }

private:
  wxRadioBox* radio_;
};

}  // namespace

int& savegraphicschoice()
{
  static int choice = 0;
  return choice;
}

void SaveGraphicsWindow(wxWindow* frame, const wxBitmap* kept)
{
  SaveGraphicsDialog dlg(frame);
  if (dlg.ShowModal() != kSaveGraphicsOkId) return;
  savegraphicschoice() = dlg.choice();
  qd::Raster raster;
  if (!kept || !rasterofbitmap(*kept, raster)) {
    msgbox("There is no drawing in the graphics window to save");
    return;
  }
  writewinpict(raster, savegraphicschoice());
}

}  // namespace vx
