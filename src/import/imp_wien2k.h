// The WIEN2K structure-file reader (.struct, offered as .stw): title, lattice type,
// space-group number and symbol, the cell in bohr (turned to rhombohedral axes for an
// R lattice) and the symmetry operations as integer matrices with translations; the
// atom blocks are read and dropped.
#pragma once

#include <string>

#include "import/impback.h"

namespace vx {

// The reader of import type 21. False when a dialog was cancelled, or a line is
// missing or longer than 127 characters (the message has been shown); the model is
// then as it was. The operations give the group in their own setting, whatever the
// import options ask (OpsCheck::Decide): the space-group number and symbol (from
// column 31 to the end of the lattice line) that name another type are said. An
// operation that cannot be read (a row wien2krow cannot read, or a rotation of no
// symmetry operation of a crystal) is named with its lines and not stored, and the
// number and symbol give the group.
bool readwien2k(const char* file);

// Reads impfile from its title line into the header (cleared first). 0 when the file
// was read to its end of operations, else the code of the group of lines that was
// missing: 1 title, 2 lattice line, 3 mode line, 4 cell line, 5 position or rotation
// line, 5.1 multiplicity, further position or name line, 6 operations; kRefusedLine
// when a line after the title was longer than 127 characters (its message has been
// shown by skipcomment).
inline constexpr double kRefusedLine = -1.0;
double readwien2kbody(ImportHeader* h);

// The lattice code of the first three columns of the lattice line: CYZ 2, CXZ 3,
// CXY 4, F 5, B 6, R 7 (one letter and two blanks), anything else 1.
int wien2klattice(const char* line, int len);

// The operator component of one row line ("-1 0 0 0.5000" gives "1/2-x"): the
// translation from column 7 to the end of the line, the multiple of 1/12 it is written
// as, exactly or to two decimals or more, cut or rounded ("0.5", "0.41666667",
// "0.4167", "0.4166", "0.416" and "0.42" give the twelfths they are, "-0.5" gives -1/2), then
// the coefficients of columns 1-2, 3-4 and 5-6, each -1, 0 or 1 (a blank one 0). A
// translation that is no number, no multiple of 1/12 to its decimals ("0.4200", "0.125")
// or one of too few decimals to tell ("0.3"), and a coefficient other than -1, 0 or 1,
// are left out, and fault, when given, receives why ("the translation 0.3 has too few
// decimals to be read as a multiple of 1/12", "the coefficient 2 of x is not -1, 0 or
// 1", joined by "and"); else it is cleared. coefficients, when given, receives the
// three coefficients read (0 for one left out).
std::string wien2krow(const char* line, int len, std::string* fault = nullptr, int coefficients[3] = nullptr);

}  // namespace vx
