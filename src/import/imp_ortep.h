// The ORTEP instruction-file reader: title card, cell card (angles in degrees or as
// cosines), symmetry cards (matrix and translation per operator) and atom card pairs.
// The space group comes from the operators.
#pragma once

namespace vx {

// The reader of import type 9. False when a dialog was cancelled, the file does not
// open or its title card cannot be read (the message has been shown).
bool readortep(const char* file);

}  // namespace vx
