#include "dialogs/zones/zone.h"

namespace vx {

// Placeholder until the dialog lands.
int Czone::RunDialog(wxWindow*) { return {}; }

}  // namespace vx
