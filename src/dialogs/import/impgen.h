// Cimpgen, "Import File": the import options every reader shows before it asks for
// the file (extension of the format, display defaults, source of symmetry).
#pragma once

#include <wx/string.h>

#include "dialogs/base/validialog.h"
#include "dialogs/import/impgen_data.h"

namespace vx {

class Cimpgen : public Validialog {
public:
  static constexpr int kIdCaption = 6017, kIdDefaults = 6546, kIdExtText = 6001, kIdExt = 6019, kIdSym = 6159;

  // True on OK (the options are stored); false after Cancel or when the window cannot
  // be created, with nothing stored.
  bool RunDialog(wxWindow* parent);

private:
  ImpGen opts;
  wxString ext;  // the extension field
};

}  // namespace vx
