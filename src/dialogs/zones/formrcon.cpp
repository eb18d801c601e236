#include "dialogs/zones/formrcon.h"

namespace vx {

// Placeholder until the dialog lands.
int Cformrcon::RunDialog(int, wxWindow*) { return 0; }

}  // namespace vx
