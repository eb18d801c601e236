// The IZA zeolite reader: the framework text of the International Zeolite
// Association's structure database (title, material name, space group, cell); the
// atomic coordinates are read and dropped.
#pragma once

#include "import/impback.h"

namespace vx {

// The reader of import type 22. False only when a dialog was cancelled; every reading
// problem has been reported and what was read is imported.
bool readiza(const char* file);

// Reads impfile into the header (preset to P-1, cell of zeros) to the end of the file,
// with the messages of the lines that are missing or do not convert.
void readizabody(ImportHeader* h);

}  // namespace vx
