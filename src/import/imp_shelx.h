// The SHELX instruction-file reader (.ins, .res): title, cell, lattice type and
// centrosymmetry, symmetry operators; atom lines are decoded, free variables included,
// and handed to the atom hook. Instruction words the import does not use are skipped
// through the SHELX keyword list, which the user can extend while reading. "+name"
// lines read further files.
#pragma once

#include "import/impback.h"

namespace vx {

// The reader of import type 2. False when the options or the file dialog was
// cancelled, the user aborted the input or the file is no text (the message has been
// shown); the model is then as it was.
bool readshelx(const char* file);

// Reads impfile (its path in imppath) into the header, from the reader's starting
// values to the end of the main file, with the end-of-reading steps (the LATT
// warning, "P1" or "P-1" when no SYMM line gave an operator). False when the user
// aborted the input or a file is no text; the messages have been shown. Include files
// are closed again; impfile stays open.
bool readshelxbody(ImportHeader* h);

// Whether "+name" lines may open files. On by default; the fuzz entry turns it off so
// that an input reads nothing but its own bytes (each include line then fails as a
// file that does not open).
void setshelxincludes(bool allowed);

// The value of a SHELX parameter v under the free-variable rule: |v| <= 8 is the
// value; 8 < |v| < 17 is a fixed value, 10 nearer zero (11 gives 1, -11 gives -1);
// otherwise m = v/10 rounded (halves away from zero), p = v - 10m, and the value is
// p * fv(m) for m > 0 and p * (fv(-m) - 1) for m < 0, where free variable k is
// fvar[k - 1] of the n given. A free variable that was not given (|m| > n) yields 0
// and sets *missing to m when missing is not null.
double freevariable(double v, const double* fvar, int n, double* missing = nullptr);

}  // namespace vx
