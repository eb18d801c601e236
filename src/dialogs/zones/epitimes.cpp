#include "dialogs/zones/epitimes.h"

namespace vx {

// Placeholder until the dialog lands.
int Cepitimes::RunDialog(wxWindow*) { return {}; }

}  // namespace vx
