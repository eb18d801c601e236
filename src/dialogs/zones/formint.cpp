#include "dialogs/zones/formint.h"

namespace vx {

// Placeholder until the dialog lands.
int Cformint::RunDialog(int, wxWindow*) { return 0; }

}  // namespace vx
