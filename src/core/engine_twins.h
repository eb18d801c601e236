// What the twin stages hand on: the main crystal kept uncut by the composition-plane
// cut for the individuals.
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

}  // namespace vx
