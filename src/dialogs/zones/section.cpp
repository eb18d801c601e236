#include "dialogs/zones/section.h"

namespace vx {

// Placeholder until the dialog lands.
bool Csection::RunDialog(wxWindow*) { return {}; }

}  // namespace vx
