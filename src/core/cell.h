// The unit cell of a crystal: its six numbers a, b, c (any length unit) and alpha,
// beta, gamma (degrees), in that order; whether they form a lattice, and the crystal
// system they imply.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vx {

// The cell a new crystal starts with, and an import without a usable cell gets.
inline constexpr double kUnitCell[6] = {1.0, 1.0, 1.0, 90.0, 90.0, 90.0};

// The cell of crystal x, and storing one into it.
void getcell(int x, double cell[6]);
void setcell(int x, const double cell[6]);

// The squared volume of the cell with unit edges and the cell's angles,
// 1 + 2 cos(alpha) cos(beta) cos(gamma) - cos2(alpha) - cos2(beta) - cos2(gamma), with
// radperdeg radians to the degree: kRadPerDeg, or sb.degrad where printed numbers
// depend on the program's pi. Negative for angles that form no cell.
double unitvolume2(const double cell[6], double radperdeg);

// Whether the cell forms a lattice: edges above 0 with a finite product (the
// reciprocal axes are products of two edges over the volume), angles strictly between
// 0 and 180 degrees, and a squared volume of the cell with unit edges above minvolume2:
// kMinCellVolume2 for the engine, kMinImportVolume2 for a cell read from a structure file.
bool cellok(const double cell[6], double minvolume2);

// "Impossible unit cell for crystal <x>: a = .., b = .., c = .., alpha = .., beta = ..,
// gamma = .." with crystal x's cell.
std::string impossiblecell(int x);

struct CellSystem {
  int system;      // as xtlsys: 1 triclinic, 2 monoclinic, 3 orthorhombic, 4 rhombohedral,
                   // 5 tetragonal, 6 hexagonal, 7 cubic, 8 the unit cube
  int uniqueaxis;  // monoclinic: as uniqaxis, 0 b, 1 a, 2 c; otherwise -1
};

// The crystal system the cell implies. Two angles are one when they differ by at most
// angtol, two lengths when they differ by at most lentol; 0 compares exactly.
// Rhombohedral axes have three equal edges and three equal angles other than 90
// degrees.
CellSystem crystalsystem(const double cell[6], double angtol, double lentol);

// The metric of a cell, the dot products of its axes a_i . a_j, by rows.
using CellMetric = std::array<double, 9>;
CellMetric cellmetric(const double cell[6]);
// The cell of a metric (angles in degrees).
void metriccell(const CellMetric& g, double cell[6]);
// The metric on the axes old * P / den: new axis j is the sum over i of P[3i + j] / den
// times old axis i (P integer, by rows).
CellMetric carriedmetric(const CellMetric& g, const int P[9], int den);
// The metric averaged over the rotations R (integer, by rows): a point x' = R x keeps
// its length in the averaged metric.
CellMetric averagedmetric(const CellMetric& g, const std::vector<std::array<int, 9>>& rots);

}  // namespace vx
