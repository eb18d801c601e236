// Cbutimport, "Import a File": the format chooser of the Import command. It lists the
// import formats and returns the import type of the one chosen.
#pragma once

#include "dialogs/base/validialog.h"

namespace vx {

class Cbutimport : public Validialog {
public:
  static constexpr int kIdFormat = 18461, kIdFormatText = 18462;

  // The import type chosen, or -1 after Cancel or when the window cannot be created.
  int RunDialog(wxWindow* parent);

private:
  int choice = 0;  // position in the format list
};

}  // namespace vx
