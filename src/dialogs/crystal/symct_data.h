// The window-free half of "Symmetry - Cartesian Matrices": the texts the dialog shows
// and the reading of a symmetry file for it.
//
// The crystal's `symfile` names the file its matrices were read from: it changes only
// when a file has been read without failure, so that a name is never kept whose
// matrices are not the crystal's.
#pragma once

#include <string>

#include "dialogs/base/validators_data.h"

namespace vx {

// "Main crystal" for crystal 1, else "Epitaxial crystal number 2".
std::string symctcrystal(int xtl);
// "Symbol: m-3m - centric  - matrices: 24" from the crystal's symbol, centre flag and
// number of matrices (0 for a crystal without a matrix table).
std::string symctinfo(int xtl);

// Reads the symmetry file path into crystal xtl and, when that succeeds, makes path its
// `symfile`. An empty path, a path longer than `symfile` holds and a file that
// cannot be read are refused (titled kRefusalTitle), change nothing and
// show nothing. An empty refusal when read.
Refusal symctread(const std::string& path, int xtl);

// What keeps OK from closing the dialog with name in the file field: nothing when
// read (a file was read from the dialog) and name is that file, else what refuses
// reading name (symctread).
Refusal symctconfirm(const std::string& name, bool read, int xtl);

}  // namespace vx
