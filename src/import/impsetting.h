// The setting an imported crystal is drawn in. The program generates the faces of a
// form with its class's operators on the crystal's own axes (a monoclinic class about
// b, mm2 with the 2-fold along c, ...). A file may give its group in another setting:
// a primitive cell of a centred lattice, a unique axis other than b, the axes of an
// orthorhombic group permuted. There the class's operators are not the group's, and
// the crystal is carried to the table's setting of its space group.
#pragma once

#include <vector>

#include "spacegroup/sg_lib.h"

namespace vx {

// The tolerances of a cell read from a structure file, which gives it rounded (angles
// to a few decimals): single-precision constants widened to double.
inline constexpr double kImportAngleTol = static_cast<double>(0.01f);     // degrees
inline constexpr double kImportLengthTol = static_cast<double>(0.0001f);  // Angstrom

// Crystal system, rhombohedral axes and monoclinic unique axis of the current crystal
// from its cell (angles within kImportAngleTol, lengths within kImportLengthTol).
void cellsystem();

// Whether the current crystal's cell lies on rhombohedral axes (three edges of one
// length, three angles of one size) within the rounding a cell fits its group by, wider
// than cellsystem's; axes at right angles are such axes too, but the unit cube, which
// a file without a cell gets, is not. Such a cell stands on rhombohedral axes for an
// R-centred group (an R symbol that does not choose its setting names the
// rhombohedral one), and takes the group's metric there, as a cell as far off any
// other system's does; a cube is carried as the rhombohedral setting is.
bool nearrhombaxes();

// Whether the current crystal stands on rhombohedral axes for a group: its cell's axes
// are rhombohedral (cellsystem), or, for a trigonal group of an R lattice (rlattice),
// rhombohedral within rounding (nearrhombaxes). The one answer for a symbol
// (namesrhombsetting), a group's setting (fitsetting) and the lattice of an import.
bool onrhombaxes(bool rlattice);

// Whether the Hermann-Mauguin symbol names an R group on rhombohedral axes, where its
// lattice is primitive: it chooses that setting ("R -3 m:R"), or it chooses none
// ("R -3 m", not "R -3 m:H") on a crystal whose axes are rhombohedral, exactly or
// within rounding (onrhombaxes).
bool namesrhombsetting(const char* hm);

enum class SettingFit {
  Fits,     // the class's operators are the group's on these axes: nothing changed
  Carried,  // carried to the table's setting: cell, forms, symbols and class changed
  Lowered,  // no setting with a cell that fits the group: the class is 1 or -1
};

// Compares the class of the current crystal (its ipg, rhombohedral axes, also those
// of nearrhombaxes for an R-centred group, and orientation) with the point group of sg
// on the crystal's axes and, when they differ,
// carries the crystal to the first table setting of sg's number: the cell (the shortest
// of the settings, its metric averaged over the group), the forms it has, the symbols
// and the class. When the cell does not fit the group there, the class becomes 1 or
// -1 instead. Either change is said in one message; a carry's gives the new cell, as
// the file's face indices change with the axes.
SettingFit fitsetting(const SgRecord& sg);

// The carry of fitsetting to the first table setting of number, by the best of the
// changes of basis given (each carries the group the crystal's file describes onto
// that setting): Carried, or Lowered when none is given or the cell does not fit.
SettingFit carrytotable(int number, const std::vector<SgBasis>& bases);

// The setting of a group found from its operators alone (SgTypeOfOps): the class of
// its type, which fits when the class's operators are the group's rotations on the
// crystal's axes; else the crystal is carried as by fitsetting.
SettingFit fittype(const SgOpsType& t);

}  // namespace vx
