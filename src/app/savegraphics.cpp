/*
 * Asks where the graphics window's kept drawing should go, converts that bitmap to a raster and
 * hands it to the writer with the chosen destination.
 */
#include "app/savegraphics.h"

#include <wx/radiobox.h>
#include <wx/sizer.h>

#include "app/pictclip.h"
#include "core/messages.h"
#include "core/ui.h"
#include "dialogs/base/validialog.h"
#include "output/pict.h"
#include "platform/qd_raster.h"

namespace vx {

namespace {

// The destination radio box above the kit's Help, Cancel and OK row; the page of the
// PICT output tells of this dialog too.
class SaveGraphicsDialog : public Validialog {
public:
  explicit SaveGraphicsDialog(wxWindow* parent)
  {
    // A copy is edited, so leaving without OK keeps the remembered destination.
    choice_ = savegraphicschoice();
    if (!Create(parent, "Save Graphics Window", "STR_OUTPUT_PICT")) return;
    // The order matters: position 0 is the PICT file, 1 the clipboard, as savegraphicschoice
    // counts them.
    const wxString choices[] = {"PICT File", "Clipboard"};
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(CreateRadioGroup(this, kIdDestination, "Destination", wxArrayString(2, choices), 1, &choice_), 1,
              wxEXPAND);
    LayoutDialog(body);
    CentreOnParent();
  }
  int choice() const { return choice_; }

private:
  static constexpr int kIdDestination = 18468;
  int choice_ = 0;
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
  if (dlg.ShowModalWithDefault() != kSaveGraphicsOkId) return;
  // Stored before the drawing is checked, so the choice survives even when nothing can be saved.
  savegraphicschoice() = dlg.choice();
  qd::Raster raster;
  // The null test must come first, as kept is dereferenced next; a failed conversion gets the same
  // message.
  if (!kept || !rasterofbitmap(*kept, raster)) {
    ui::message(kMessageTitle, "There is no drawing in the graphics window to save");
    return;
  }
  writewinpict(raster, savegraphicschoice());
}

}  // namespace vx
