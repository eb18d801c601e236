// The length unit lengths are shown in: inches, or centimetres when sb.metric is set.
// Settings are stored in inches; a dialog shows them times sb.unitfac.
#pragma once

namespace vx {

// Sets sb.metric (as given: any non-zero value means centimetres) and the display
// factor sb.unitfac that goes with it: sb.cmperin for centimetres, 1 for inches.
void setlengthunit(int metric);
// The name of the unit in use: sb.unitname for the current sb.metric ("cm." or "in.").
const char* lengthunitname();

}  // namespace vx
