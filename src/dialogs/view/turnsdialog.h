// Turnsdialog: the base of the dialogs that collect turns, one per Rotate press, and
// apply them to the model on Done (rotturns_data.h). It runs the dialog and builds the
// parts they share: the column of Rotate and Replot, and the count line.
#pragma once

#include <functional>

#include "dialogs/base/validialog.h"

class wxSizer;
class wxWindow;

namespace vx {

class Turnsdialog : public Validialog {
public:
  static constexpr int kIdRotate = 6131, kIdReplot = 6070, kIdCount = 6018;

protected:
  // Creates the window, lets build add the controls (it ends with LayoutDialog) and
  // shows the dialog with nothing collected. Done applies the turns and answers
  // *replot; Cancel or the close box drops them and answers false, as does a window
  // that cannot be created.
  bool RunTurns(wxWindow* parent, const wxString& title, const wxString& titlekey, const std::function<void()>& build,
                const bool* replot);
  // Rotate, a gap and the Replot box bound to replot, one above the other.
  wxSizer* CreateRotateColumn(bool* replot);
  // The line that counts the presses, as wide as its longest text.
  wxWindow* CreateCountLine();
  // After a press: the count line shows count, the beep sounds, the window repaints.
  void ShowPress(int count);
};

}  // namespace vx
