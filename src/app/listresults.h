// File > List Results of the graphics window: the List Input dialog, the RESULTS.VXO
// report, and the results text window that shows it.
#pragma once

namespace vx {

class GraxFrame;

// Runs "List Input" with the frame as parent. After OK: the data set is marked
// changed, the report is written into the start-up folder and shown in the results
// text window, loaded again when that window is open (its unsaved edits offered for
// saving first; Cancel there ends the command before anything is written), created as
// a child of the frame otherwise, titled "List Results (File: Results.vxo)" and raised.
// Cancel in the dialog does nothing else. When no report exists (it could not be
// written and there was none before) the message has been shown and no window opens.
void ListResults(GraxFrame* frame);

}  // namespace vx
