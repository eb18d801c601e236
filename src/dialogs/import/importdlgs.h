// The import dialogs as the import driver's window side: the options dialog, the file
// dialog and the data-set chooser of every reader.
#pragma once

class wxWindow;

namespace vx {

// Installs Cimpgen, the open-file dialog and Cciflst as the driver's seams, each
// opened over parent (the start-up window; it must outlive the seams).
void installimportdialogs(wxWindow* parent);

}  // namespace vx
