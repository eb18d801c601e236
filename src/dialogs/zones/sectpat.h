// Csectpat, "Line Patterns and Pen Numbers for Sections": for the five kinds of
// section line of the section colours dialog, the black-and-white pattern (0 white ..
// 15 black) and the pen number of the pen plotter.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/zones/sectpat_data.h"

namespace vx {

class Csectpat : public Validialog {
public:
  // Pattern choice and pen field of each row, in the section colours dialog's order.
  static constexpr int kIdPattern[kSectPatRows] = {6440, 6442, 6444, 6446, 6448};
  static constexpr int kIdPen[kSectPatRows] = {6441, 6443, 6445, 6447, 6449};

  // True after OK (the ten settings stored); false after Cancel or when the window
  // could not be created (nothing stored).
  bool RunDialog(wxWindow* parent);

private:
  void CreateControls();

  SectpatFields fields;
};

}  // namespace vx
