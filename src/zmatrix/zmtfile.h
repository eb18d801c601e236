// Z-matrix files (.zmt) and the converted-coordinates listing ZMAT.KBD.
//
// A Z-matrix file is text: one line per row,
//   " %-6s %d %10.5f %d %10.5f %d %10.5f   %d"
// from label, bond atom, distance, angle atom, angle, dihedral atom, dihedral and type;
// an empty line and the marker line "ORIENTATION DATA"; three lines " %10.5f %10.5f
// %10.5f": the position of atom 1, the 1-2 bond vector and the plane normal. A line
// holds at most 253 characters. The reader takes the eight fields of a row line apart
// at white space (fields missing at the end are 0, a line without any is no row), the
// marker by the first 16 characters of its line, and after it nine reals across any
// number of lines; whatever follows them is not read.
//
// The listing holds "Z-matrix:", the rows as in the file but with two blanks before
// the type, "Converted Cartesian coordinates:" and one line " %-6s %10.5f %10.5f %10.5f
// %d" per converted atom.
#pragma once

#include <string>

#include "zmatrix/zmatrix.h"

namespace vx {

// The longest line of a Z-matrix file, without its line end.
constexpr int kZmtLineMax = 253;

// Reads the Z-matrix file at path into z: its rows, their count and a capacity of the
// file's lines + 2 (at least 10; an empty file counts one), and the orientation vectors the file gives
// (a file without the marker, or ending within the orientation, leaves the vectors it
// does not give complete as they were). Returns false, z unchanged, when the file
// cannot be opened or read, a line is longer than 253 characters, holds more than
// eight fields or a field that is not a number of its kind or out of range; the
// message has been shown. It names the file and the system's reason when the file
// cannot be opened, else the line and the field, quoting the field's word as
// printable text (printabletext) whatever bytes the file holds.
bool readzmt(const char* path, ZmatData& z);

// The text of a Z-matrix file of z's rows and orientation. A label is written as
// setzmatlabel keeps it, so that it reads back as one field; the numbers with the
// decimal point, whatever locale the program runs in (as in the listing).
std::string zmttext(const ZmatData& z);

// Writes zmttext(z) to path through a temporary file that replaces an old file only
// when complete. Returns false, an old file as it was, when it cannot be made or
// written; the message has been shown.
bool writezmt(const char* path, const ZmatData& z);

// The text of the listing of z's rows and converted atoms.
std::string zmatlisting(const ZmatData& z);

// Writes zmatlisting(z) to path as writezmt writes. Returns false when it cannot be
// made or written; the message has been shown.
bool writezmatkbd(const char* path, const ZmatData& z);

}  // namespace vx
