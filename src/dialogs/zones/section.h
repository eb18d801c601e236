#pragma once

#include "dialogs/base/validialog.h"

namespace vx {

// Placeholder declaration; the dialog's owner replaces this file.
class Csection : public Validialog {
public:
  bool RunDialog(wxWindow* parent);
};

}  // namespace vx
