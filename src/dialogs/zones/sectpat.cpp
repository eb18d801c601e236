#include "dialogs/zones/sectpat.h"

namespace vx {

// Placeholder until the dialog lands.
bool Csectpat::RunDialog(wxWindow*) { return {}; }

}  // namespace vx
