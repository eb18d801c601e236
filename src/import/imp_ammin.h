// The reader of the American Mineralogist structure database's text export (.amc):
// data sets of free text lines, a cell line ending in the space-group symbol, an
// optional origin-offset line, a column header beginning "atom" and the atom lines.
#pragma once

#include "import/impback.h"

namespace vx {

// The reader of import type 13. Returns false if nothing was imported (a dialog or the
// data-set choice was cancelled, or the data set could not be read); the message has
// been shown.
bool readammin(const char* file);

}  // namespace vx
