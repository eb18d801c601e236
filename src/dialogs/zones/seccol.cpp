#include "dialogs/zones/seccol.h"

namespace vx {

// Placeholder until the dialog lands.
bool Cseccol::RunDialog(wxWindow*) { return {}; }

}  // namespace vx
