// The Z-matrix molecule tool's data and its conversion to Cartesian coordinates.
//
// A Z-matrix lists atoms in order; every atom after the first is placed from atoms
// listed before it by a bond length to the bond atom B, a bond angle at B with the
// angle atom A and a dihedral (torsion) angle D-A-B-atom. Row k (from 0) describes
// atom number k + 1; atom numbers in the rows count from 1. Lengths are in the user's
// length unit, angles in degrees. The data are program-wide and outlive the dialog
// that edits them; they are saved only as Z-matrix files (zmtfile.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ui.h"

namespace vx {

// Characters of a label the tool keeps (the field holds them and a terminating zero).
constexpr int kZmatLabelMax = 6;

struct ZmatRow {
  char label[8] = {};
  int type = 0;      // carried unchanged into the converted atom and the files
  int angatom = 0;   // angle atom A
  int bondatom = 0;  // bond atom B
  int dihatom = 0;   // dihedral atom D
  double dist = 0.0;   // bond length B-atom
  double angle = 0.0;  // bond angle A-B-atom
  double dihed = 0.0;  // dihedral angle D-A-B-atom
};

struct ZmatAtom {
  double xyz[3] = {};
  int type = 0;
  char label[8] = {};
};

struct ZmatData {
  std::vector<ZmatRow> zmatrow;    // maxzmat rows; rows past nzmat are all zero when made
  std::vector<ZmatAtom> zmatcart;  // maxzmat converted atoms, row for row
  int nzmat = 0;                   // rows in use
  int maxzmat = 0;                 // rows allocated in each table
  // Position of atom 1, the 1-2 bond vector and the normal of the plane of atoms 1 to
  // 3, each x, y, z.
  double zmatorient[9] = {};
  bool zmatfirst = true;  // the dialog has not been opened yet in this run
};

extern ZmatData zm;

constexpr int zmatinc = 20;  // rows added to the tables at a time

// The default orientation: atom 1 at the origin, atom 2 along +x, the plane's normal
// -z, which leaves the molecule in the frame it is built in.
void zmatdefaults(double* orient);

// Grows both tables of zm by zmatinc rows, the new rows all zero. Returns false, the
// tables as they were, when the memory cannot be had; the message has been shown.
bool zmatgrow();

// The row commands. Rows move whole, each keeping its own atom numbers.
//
// Insert: a row "XX", all numbers 0, at index n (the rows from n move one place on),
// or after the last row when n lies beyond the list. False when the tables are full
// and cannot grow (the message has been shown); nothing inserted then.
bool zmatinsert(int n);
// Delete: row n removed, the rows after it one place back; nothing when there is none.
void zmatdelete(int n);
// Rows n and n + 1 swapped; nothing when n + 1 is not in the list.
void zmatswap(int n);
// Clear: no rows; the rows of the tables all zero again, so that rows later taken
// into the list start empty.
void zmatclear();

// Stores text as a row's label: its first 6 characters, blanks turned into "_" so
// that the label stays one field of a file line, an empty text as "XX".
void setzmatlabel(char* label, std::string_view text);

// Largest |cos| of the angle between the 1-2 bond vector and the plane normal that
// still counts as perpendicular. A Z-matrix file keeps the unit vectors to 5 decimals:
// rounding each of their six components by up to 5e-6 moves the cosine by less than
// 2e-5, so a written orientation reads back inside the bound, while a normal tilted by
// more than 0.006 degrees out of perpendicular lies outside it.
constexpr double kZmatPerpTol = 1e-4;

// What the orientation rule did with the values typed.
enum class ZmatOrientResult {
  Refused,   // the vector or the normal has no direction: orient unchanged
  Taken,     // the normal taken, made exactly perpendicular to the vector
  Replaced,  // the normal out of the vector's plane: replaced, with the warning
};

// What the orientation rule did (result); text is what the caller shows, titled title
// ("Error" for a refusal, "Warning" for the replaced normal), empty when there is
// nothing to tell.
struct ZmatOrientRule {
  ZmatOrientResult result = ZmatOrientResult::Taken;
  std::string text;
  const char* title = kRefusalTitle;
};

// The orientation rule, on the nine values as typed. The vector and the normal are
// first made unit length, and all that follows works on the unit vectors, so that the
// lengths typed do not matter: when the bond vector does not lie in the plane (their
// cosine beyond kZmatPerpTol), the warning and a normal perpendicular to the vector
// (Replaced); then the normal made exactly perpendicular to the vector. Refused (orient
// unchanged) when the vector or the normal has no direction (zero, or too short for a
// double to keep its direction). Nothing is shown.
ZmatOrientRule zmatorientrule(double* orient);

// Recomputes zm.zmatcart rows 0 to nzmat - 1 from the rows and zm.zmatorient (as the
// orientation rule leaves it). Every row is checked first: a bond distance of 0 or
// less, an atom number that names no earlier atom, or an atom that cannot be placed
// (bond and angle atom at one place, a dihedral atom on their line) is refused as
// "row n: ..." and nothing is converted. Bond and angle atom at one place because of
// a bond distance too short to tell the atoms apart name the row of that distance
// ("row 3: the bond distance 1e-09 puts atom 3 at the place of atom 2").
// Returns the refusal for the caller to show (titled "Error"), empty when converted.
// The conversion's turns are its own: the view is not touched.
std::string zmatconv();

// The first fault of the rows' bond distances (0 or less, from atom 2 on) and atom
// numbers, "row n: ...", or "" when there is none.
std::string zmatcheckrows(const ZmatData& z);

}  // namespace vx
