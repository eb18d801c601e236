// What the twin stages share between their files: a crystal's corners and edges taken
// out of the tables, the main crystal kept uncut for the individuals, the composition-
// plane faces, the laws' vectors and the cut of an individual on the far side of the
// planes.
#pragma once

#include <vector>

namespace vx {

// Corners and edges of a crystal, its faces numbered as in the tables.
struct Solid {
  std::vector<double> xyz;  // 3 per corner
  std::vector<int> nf;      // faces per corner
  std::vector<int> faces;   // kMaxFpc per corner
  std::vector<int> edges;   // corners 1, 2 and faces 1, 2 per edge
  int ncorn() const { return static_cast<int>(nf.size()); }
  int nedge() const { return static_cast<int>(edges.size() / 4); }
};

// The main crystal of a contact twin as it was before its composition planes cut it,
// for the individuals cut on other sides of the planes, and the number of planes (the
// cut crystal's last faces). No planes: nothing is kept, each individual is the cut
// crystal turned.
struct UncutCrystal {
  Solid solid;
  int nplane = 0;
};

// Corners c0..c1 and edges e0..e1 of the tables.
Solid takesolid(int c0, int c1, int e0, int e1);

// Appends face f to cpface; false (limit shown, iabort set) when the list is full.
bool addcpface(int f);

// twinvec(t) from the law's indices: a rotation axis [u v w] through the direct axes of
// crystal 1, a mirror normal (h k l) through its reciprocal axes; Cartesian mode: the
// entered vector.
void setlawvec(int t);

// Crystal 1 as uncut, cut by planes through the origin: the last nplane faces of the
// cut crystal take the normals p (crystal 1 coordinates) while it runs. Its corners and
// edges go to piece; the tables are left as they were. False when the cut aborted.
bool cutpiece(const Solid& uncut, int nplane, const double* p, Solid& piece);

}  // namespace vx
