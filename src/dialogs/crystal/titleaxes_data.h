// The window-free half of the "Title - Axes" dialog: the crystal-system choice and
// the cell constraints each system imposes, which cell values a system lets the user
// type, the title slot, and the copy in and back of one crystal's title and cell.
#pragma once

#include <array>
#include <string>

namespace vx {

// Positions of the crystal-system choice.
enum SystemChoice {
  kUnitCartesian,
  kTriclinic,
  kMonoclinic,
  kOrthorhombic,
  kTrigonalRhomb,
  kTrigonalHex,
  kTetragonal,
  kHexagonal,
  kCubic,
  kSystemChoices
};

// Entries of the choice, in position order.
extern const char* const kSystemNames[kSystemChoices];

// The cell values in the order of their fields: a, b, c, alpha, beta, gamma.
enum CellValue { kA, kB, kC, kAlpha, kBeta, kGamma, kCellValues };
using UnitCell = std::array<double, kCellValues>;
using CellFlags = std::array<bool, kCellValues>;

// What the dialog shows and the user changes.
struct TitleAxes {
  std::string title;
  int choice = kUnitCartesian;
  UnitCell cell{};
};

// The choice position of a crystal system code (xtlsys) and its rhombohedral flag;
// a code the table does not know is taken as the position itself.
int systemchoice(int xtlsys, int rhombax);

// The cell values a choice hides (the system fixes them); uniqaxis decides the
// monoclinic angles (0 beta free, 1 alpha free, 2 gamma free, others all free).
CellFlags hiddencells(int choice, int uniqaxis);

// The cell as stored for a choice: hidden values follow the typed ones (equal edges,
// equal angles) or the system's 90 and 120 degrees. Sets the system code and the
// rhombohedral flag to store.
UnitCell constrainedcell(int choice, int uniqaxis, const UnitCell& typed, int& xtlsys, int& rhombax);

// The title as the 64-byte slot holds it: line breaks and other control characters
// become blanks (the data file keeps the title on one line), then it is cut to 63
// bytes, never inside a UTF-8 character.
std::string titleslot(const std::string& typed);

// Copy in: crystal xtl's title, cell and system choice.
TitleAxes titleaxesin(int xtl);

// Copy back of a confirmed dialog into crystal xtl: title, constrained cell, system
// code and rhombohedral flag. Only crystal xtl changes.
void applytitleaxes(int xtl, const TitleAxes& t);

// Asks whether the axes are to become unit Cartesian axes, as the Cartesian mode
// needs ("Axes should be unit Cartesian for DUZUVA mode - do you want to convert ?").
// True when the user says Yes.
bool askunitcartesian();

// Unit Cartesian axes for crystal xtl: system 8, edges 1, angles 90.
void setunitcartesian(int xtl);

}  // namespace vx
