// The unit in which the dialogs show lengths: inches or centimetres (the preferences'
// "Scaling units"). Lengths are stored in inches; a dialog shows a stored length times
// sb.unitfac and stores a typed one divided by it.
#pragma once

namespace vx {

// Sets sb.metric (0 inches, 1 centimetres; any other non-zero value is kept and counts
// as centimetres) and sb.unitfac with it: 1.0 for inches, sb.cmperin for centimetres.
void setlengthunit(int metric);

}  // namespace vx
