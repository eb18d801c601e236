// The XTLVIEW structure-file reader (.xtl): data sets each opened by a title line and
// closed by an END line; the chosen set gives title, space-group symbol, cell and the
// symmetry block (operator matrices with centring vectors, or an axis transposition);
// the atom list is read and handed to the atom hook.
#pragma once

#include "import/impback.h"

namespace vx {

// The reader of import type 10. Returns false if nothing was imported (a dialog or the
// data-set choice was cancelled, the file holds no such data set or a line longer than
// 126 characters); the message has been shown.
bool readxtlview(const char* file);

// Reads data set number chosen (from 1, in file order) of impfile, from the current
// position, into the header (cleared by the caller, nocentre 1); the atoms go to the
// atom hook with the origin shift of the set applied. Problems have been reported;
// what was read stays in the header.
void readxtlviewset(ImportHeader* h, int chosen);

}  // namespace vx
