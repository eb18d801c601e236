#pragma once

#include "dialogs/base/validialog.h"

namespace vx {

// Placeholder declaration; the dialog's owner replaces this file.
class Cformrcon : public Validialog {
public:
  // Edits the growth parameters of form `form` (1-based); 1 after OK.
  int RunDialog(int form, wxWindow* parent);
};

}  // namespace vx
