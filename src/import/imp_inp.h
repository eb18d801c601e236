// The free-form INP reader: keyword records (title, cell, space group, operators,
// lattice, forms, coordinate factor), then atom lines laid out by a FIELDS line.
#pragma once

#include <cstdio>

#include "import/impback.h"

namespace vx {

// The reader of import type 0. Returns false if the file could not be read; the
// message has been shown.
bool readinp(const char* file);

// Reads the whole of impfile into the header. False only for a file that is no text
// (a line longer than 127 characters or holding control characters); every other
// problem has been reported and what was read stays in the header.
bool readinpbody(ImportHeader* h);

}  // namespace vx
