// The unit in which the dialogs show lengths: inches or centimetres (the preferences'
// "Scaling units"). Lengths are stored in inches; a dialog shows a stored length times
// sb.unitfac and stores a typed one divided by it.
#pragma once

namespace vx {

// Sets sb.metric (as given: any non-zero value means centimetres) and the display
// factor sb.unitfac that goes with it: sb.cmperin for centimetres, 1 for inches.
void setlengthunit(int metric);
// The name of the unit in use: sb.unitname for the current sb.metric ("cm." or "in.").
const char* lengthunitname();

}  // namespace vx
