// The KELBO universal structure-file reader (.str). Version 1 files ("KBUNIV") are a
// fixed sequence of free-format numbers and text lines; version 2 files ("KBUNIV2")
// are tagged records. Both give title, cell, crystal system, lattice, space-group
// symbols and operators; atom data go to the atom hooks.
#pragma once

#include <cstdio>

#include "import/impback.h"

namespace vx {

// The reader of import type 16. False when the options or the file dialog was
// cancelled, the file is no universal file, a read failed or a line is longer than
// the version's lines (127 or 254 characters; the message has been shown); the model
// is then as it was.
bool readkelbo(const char* file);

// Reads a universal file from impfile (its first line included) into the header.
// False after a read error, a line too long or a first line of another kind; the
// message has been shown.
bool readkelbobody(ImportHeader* h);

// Reads a version 2 file from the line after "KBUNIV2" to its end into the header
// (cleared first). False after a read error or a line longer than 254 characters; the
// message has been shown.
bool readkbuniv2(std::FILE* f, ImportHeader* h);

}  // namespace vx
