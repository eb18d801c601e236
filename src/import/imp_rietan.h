// The RIETAN structure-file reader (.xyz): title, a section ending with ENDCON1, atom
// lines, a cell line with the angles as cosines and the symmetry-operator lines up to
// ENDSYM. The space group is found from the operators; the atoms are dropped.
#pragma once

#include "import/impback.h"

namespace vx {

// The reader of import type 11. False when a dialog was cancelled, the file ends or
// fails before ENDSYM or a line is longer than 253 characters (the message has been
// shown); the model is then as it was.
bool readrietan(const char* file);

// Reads impfile into the header (cleared first, acentric) up to ENDSYM. False when the
// file ends before it, a step's line does not read or a line is too long; the message
// has been shown.
bool readrietanbody(ImportHeader* h);

// One operator line: three groups of 15 columns, each a translation (columns 1-11) and
// two axis codes (12-13, 14-15) making a row of rows[12]. False when a field holds no
// number.
bool rietanoperator(const char* line, int len, double rows[12]);

}  // namespace vx
