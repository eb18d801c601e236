#pragma once

#include "dialogs/base/validialog.h"

namespace vx {

// Placeholder declaration; the dialog's owner replaces this file.
class Crconst : public Validialog {
public:
  int RunDialog(wxWindow* parent);
};

}  // namespace vx
