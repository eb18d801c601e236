#pragma once

#include "dialogs/base/validialog.h"

namespace vx {

// Placeholder declaration; the dialog's owner replaces this file.
class Cepitimes : public Validialog {
public:
  int RunDialog(wxWindow* parent);
};

}  // namespace vx
