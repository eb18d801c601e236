// A group in a primitive cell, as both stages of the type search take it: the type of
// a completed group (sg_type.cpp) and the group of operations alone (sg_typeofops.cpp).
// Inside the space-group layer only.
#pragma once

#include <vector>

#include "spacegroup/sg_lib.h"

namespace vx::sgtype {

constexpr int kMaxPoint = 48;  // operations of the largest point group
constexpr int kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// A group in a primitive cell: one operation per rotation, translations in
// twenty-fourths reduced into 0..23, and a few operations that generate it.
struct PrimGroup {
  int n = 0;
  int R[kMaxPoint][9];
  int T[kMaxPoint][3];
  int order[kMaxPoint];  // the operations by their rotations (lexicographic)
  int gen[kMaxPoint];    // generating operations
  int ngen = 0;
  int pgclass = 0;  // 1..32; 0 when not known (every class of the order is tried)
  int hand = 0;     // the sign of the determinant of the change to the primitive cell
  int q[9];         // the change to the primitive cell: primitive coordinates = q x
};

// The n operations ops (translations in twelfths, every lattice translation of the
// cell among them or left out alike) in the primitive cell x_p = q x, q an integer
// matrix of determinant other than 0: one per rotation q R q^-1, translations q t; the
// class left unknown. False when a rotation is not an integer one there, there are
// more than kMaxPoint, or the identity is not among them.
bool primitive(const SeitzMx* ops, int n, const int* q, PrimGroup& out);

// The number of g's type (0 when no table group matches it) and every change of basis
// of the search that carries g onto the first table setting of that number.
int standardbases(const PrimGroup& g, std::vector<SgBasis>& out);

}  // namespace vx::sgtype
