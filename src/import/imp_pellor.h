// The reader of the KELBO program's keyword input file ("Pellor KELBO"): title,
// space-group symbol and cell constants from keyword lines; the atom list is read and
// handed to the atom hook.
#pragma once

#include "import/impback.h"

namespace vx {

// The reader of import type 20. False when the options or the file dialog was
// cancelled, or a line is longer than 126 characters (the message has been shown); a
// file that ends before its atom list is reported and imported with what it gave.
bool readpellor(const char* file);

// The header's starting values: no symbols, number text "0", centric, unique axis 1,
// the cell 1 1 1 90 90 90, taken.
ImportHeader pellorheader();

// One line of the atom list: element, x, y, z (those that convert), occupancy 1 and
// the tag, cut to its 6 characters, as the label.
ImportAtom pelloratom(const char* line);

// Reads impfile from its first line into the header (which holds the starting values).
// False after a line longer than 126 characters (the message has been shown).
bool readpellorbody(ImportHeader* h);

}  // namespace vx
