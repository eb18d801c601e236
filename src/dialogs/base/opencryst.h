// The Open command's file step: the user chooses a VORIX data file, which is then
// read and calculated (files/openfile.h).
#pragma once

namespace vx {

// Starts in the data folder `workdir`. append non-zero adds the file's crystal as a
// further, epitaxial crystal. 2 when a file was chosen, read and calculated; 0 when
// the user cancelled (nothing changes) or the reading failed.
int opencryst(int append);

}  // namespace vx
