// The window-free half of the Z-matrix dialog "Construct Molecule from Z-matrix": the
// texts of its grid of ten rows over the tool's Z-matrix table (zmatrix/zmatrix.h),
// taking them back, and the grid's scrolling and selection (the row commands insert,
// delete, move and clear are the table's own: zmatrix/zmatrix.h).
//
// The grid shows rows toprow .. toprow + 9 of zm; grid row r shows atom number
// toprow + r + 1. Every function here works on the program-wide zm, as the dialog does.
#pragma once

#include <array>
#include <string>

#include "zmatrix/zmatrix.h"

namespace vx {

constexpr int kZmatGridRows = 10;
// The text fields of a grid row, left to right: label, type, bond atom, distance,
// angle atom, angle, dihedral atom, dihedral.
constexpr int kZmatFields = 8;
enum ZmatField { zfLabel, zfType, zfBondAtom, zfDist, zfAngAtom, zfAngle, zfDihAtom, zfDihed };

using ZmatGridRow = std::array<std::string, kZmatFields>;
using ZmatGrid = std::array<ZmatGridRow, kZmatGridRows>;

// The field's name in messages: the two heading rows read together ("Bond Distance").
const char* zmatfieldname(int field);
// Whether the grid row of atom number `atom` shows the field: the bond fields from
// atom 2 on, the angle fields from atom 3 on, the dihedral fields from atom 4 on.
bool zmatfieldshown(int atom, int field);

// What the dialog opens on: the tables made at the first opening (zmatinc rows), the
// default orientation the first time in a run. False when the tables could not be
// made (the message has been shown).
bool zmatopen();

// The grid's texts for the rows from toprow: the label as stored, the numbers with
// "%d", the lengths and angles with "%f"; empty fields below the list.
ZmatGrid zmatgridfill(int toprow);

// The first field of the grid that does not read, as "Atom 5, Bond Distance: '1,2' is
// invalid" (a real beyond 1e10 in size gets the range text; a Type field also says
// that the type code is a whole number), or "" when every field reads. An empty field
// reads as 0; a row whose label, type and bond atom are empty is not taken and not
// checked.
std::string zmatgridfault(const ZmatGrid& grid, int toprow);

// Takes the grid into zm (zmatgridfault first, by the caller): a grid row past the
// end of the list extends the list to it (the rows between join as Insert makes a
// row: "XX", all numbers 0), the label through setzmatlabel. False when the tables could not grow (the
// message has been shown); the rows above the one that needed the room are taken.
bool zmatgridtake(const ZmatGrid& grid, int toprow);

// The grid's position over the list.
struct ZmatView {
  int toprow = 0;  // index of the row the first grid row shows
  int selrow = 0;  // the selected grid row, 0..9
};

// The selection after a click on the check box of grid row r: r, but not past the
// grid row of the last atom, and at least the first row.
int zmatselect(const ZmatView& v, int r);
// Whether the spin button's arrows move the grid: up while the first grid row is not
// atom 1, down until it shows the last atom.
bool zmatcanscrollup(const ZmatView& v);
bool zmatcanscrolldown(const ZmatView& v);
// One row up or down, the same atom kept selected while it stays in view.
void zmatscrollup(ZmatView& v);
void zmatscrolldown(ZmatView& v);

}  // namespace vx
