// The TREMLOX structure-file reader (.tlx): a title line, then one record per line
// tagged by its first four characters (version, flags, space-group data, operators,
// cell in radians, atoms).
#pragma once

#include "import/impback.h"

namespace vx {

// The reader of import type 18. Returns false if the file could not be read (or a
// dialog was cancelled); the message has been shown.
bool readtlx(const char* file);

// Reads the title and the records of impfile into the header (cleared by the caller,
// nocentre 1). False after a read error, a record without fields or a file without a
// VERS record; the message has been shown.
bool readtlxbody(ImportHeader* h);

}  // namespace vx
