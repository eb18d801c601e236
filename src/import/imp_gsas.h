// The GSAS experiment-file reader (.exp): the phases are listed as data sets; the one
// chosen gives its name as the title, its cell and its space-group symbol. Atom
// records are read and handed to the atom hook, which keeps nothing.
#pragma once

namespace vx {

// The reader of import type 12. False when the options, the file or the phase choice
// was cancelled or the chosen phase does not exist (the message has been shown); the
// model is then as it was.
bool readgsas(const char* file);

}  // namespace vx
