#include "dialogs/zones/rconst.h"

namespace vx {

// Placeholder until the dialog lands.
int Crconst::RunDialog(wxWindow*) { return {}; }

}  // namespace vx
