// The text reports of the graphics window's File menu: List Results (the List Input
// dialog, the RESULTS.VXO report and the results text window) and List Section Data
// (SECTOUT.VXO and the section text window).
#pragma once

namespace vx {

class GraxFrame;

// Runs "List Input" with the frame as parent. After OK (the data set stays as it
// is, changed or not): the report is written into the start-up folder and shown in
// the results text window, loaded again when that window is open (its unsaved edits offered for
// saving first; Cancel there ends the command before anything is written), created as
// a child of the frame otherwise, titled with the report's file name, "List Results
// (File: RESULTS.VXO)", and raised.
// Cancel in the dialog does nothing else. When no report exists (it could not be
// written and there was none before) the message has been shown and no window opens.
void ListResults(GraxFrame* frame);

// File > List Section Data: SECTOUT.VXO in the start-up folder with the listing of
// the current section, shown in the section text window (loaded again when open,
// created otherwise), titled "Section Output (File: SECTOUT.VXO)" and not raised.
// Without section corners: "No section corners". A file that cannot be written:
// "Error opening SECTOUT.VXO file", the older listing kept and secflag cleared.
void ListSectionData(GraxFrame* frame);

}  // namespace vx
