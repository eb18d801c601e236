// The CCDC FDAT reader: entries of fixed-column records, each begun by a "#"
// identification record; the chosen entry gives title, cell, crystal system, space
// group and operators. Text, radii and coordinates are read and dropped.
#pragma once

namespace vx {

// The reader of import type 1. False when a dialog or the entry chooser was cancelled,
// the file does not open or a record of the entry cannot be read (the message has
// been shown).
bool readfdat(const char* file);

}  // namespace vx
