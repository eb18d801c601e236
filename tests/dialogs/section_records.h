// The section tables as a single-section drawing leaves them, filled by hand, for the
// tests of "Add Section Edges to Whole Crystal" (the dialog's and the core's).
#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "core/crystal_block.h"

namespace vx::test {

struct SecEdge {
  int c1, c2, nf, f1, f2, hidden;
};

// Section corners (y, z) in column 1 (the current zone), the edges joining them.
// Column 2 (the previous zone) holds a mark that must never be taken.
inline void setsection(const std::vector<std::array<double, 2>>& corners, const std::vector<SecEdge>& edges)
{
  cb.nseccorn = static_cast<int>(corners.size());
  for (int i = 1; i <= cb.nseccorn; i++) {
    cb.secy(i, 1) = corners[i - 1][0];
    cb.secz(i, 1) = corners[i - 1][1];
    cb.secy(i, 2) = cb.secz(i, 2) = 99.0;
  }
  cb.nsecedge = static_cast<int>(edges.size());
  for (int e = 1; e <= cb.nsecedge; e++) {
    const SecEdge& s = edges[e - 1];
    cb.secedgecorn(1, e) = s.c1;
    cb.secedgecorn(2, e) = s.c2;
    cb.secedgenf(e) = s.nf;
    cb.secedgeface(1, e) = s.f1;
    cb.secedgeface(2, e) = s.f2;
    cb.secedgehide(e) = s.hidden;
  }
}

// The faces of the calculated model whose outward normals are +y, +z, -y, -z (a cube
// in the unturned view).
inline std::vector<int> sidefaces()
{
  const double want[4][3] = {{0, 1, 0}, {0, 0, 1}, {0, -1, 0}, {0, 0, -1}};
  std::vector<int> faces;
  for (const auto& n : want)
    for (int f = 1; f <= cb.nface; f++)
      if (std::abs(cb.facenorm(1, f) - n[0]) < 1e-9 && std::abs(cb.facenorm(2, f) - n[1]) < 1e-9 &&
          std::abs(cb.facenorm(3, f) - n[2]) < 1e-9)
        faces.push_back(f);
  return faces;
}

// The section of the cube of central distance 1 parallel to its x faces: the square
// of corners (+-1, +-1), each edge on one side face (side as sidefaces gives them).
inline void cubesquare(const std::vector<int>& side)
{
  setsection({{1, 1}, {-1, 1}, {-1, -1}, {1, -1}},
             {{1, 2, 1, side[1], 0, 0}, {2, 3, 1, side[2], 0, 0}, {3, 4, 1, side[3], 0, 0}, {4, 1, 1, side[0], 0, 0}});
}

}  // namespace vx::test
