// The IZA zeolite reader: the framework text of the International Zeolite
// Association's structure database (title, material name, space group, cell); the
// atomic coordinates are read and dropped.
#pragma once

#include "import/impback.h"

namespace vx {

// The reader of import type 22. False when a dialog was cancelled or a line is longer
// than 126 characters (the message has been shown); every other reading problem has
// been reported and what was read is imported.
bool readiza(const char* file);

// Reads impfile into the header (preset to P-1, cell of zeros) to the end of the file,
// with the messages of the lines that are missing or do not convert. False after a
// line longer than 126 characters (the message has been shown).
bool readizabody(ImportHeader* h);

}  // namespace vx
