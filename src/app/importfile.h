// Import: a structure file of another program read into the data set, either in place
// of the crystals shown or as one more epitaxial crystal.
#pragma once

class wxWindow;

namespace vx {

// Imports a file of that import type: the mode and save questions, replace or add,
// the reader (options, file dialog, data-set chooser), then the calculation question
// and the window (replacing), or the epitaxial-relations dialog (adding). When the
// import ends without a crystal (Cancel anywhere, a type without reader, a failed
// read) the data set is exactly as it was before.
void ImportFile(int type);

// "Import File..." of either window: the format chooser over parent, then ImportFile
// with the type chosen.
void ImportCommand(wxWindow* parent);

}  // namespace vx
