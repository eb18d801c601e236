// Hand-built box crystals for the drawing tests: faces, corners and edges written
// straight into the model, so a test controls exactly what lies in front of what.
#pragma once

#include <algorithm>
#include <array>

#include "core/crystal_block.h"

namespace vx::test {

using V3 = std::array<double, 3>;

// Appends an axis-aligned box (half side h round c) as crystal k: faces +x, -x, +y,
// -y, +z, -z; corners and edges with their two faces.
inline void addbox(int k, V3 c, double h)
{
  int f0 = cb.nface, c0 = cb.ncorn, e0 = cb.nedge;
  for (int i = 0; i < 6; i++) {
    int f = f0 + i + 1;
    int axis = i / 2;
    double s = i % 2 == 0 ? 1 : -1;
    for (int j = 1; j <= 3; j++) cb.facenorm(j, f) = j == axis + 1 ? s : 0;
    cb.facedist(f) = s * c[axis] + h;
    cb.facextl(f) = k;
    cb.faceform(f) = k;
  }
  cb.formon(k) = 1;
  cb.nform = std::max(cb.nform, k);
  for (int i = 0; i < 8; i++) {
    int sg[3] = {i & 1 ? -1 : 1, i & 2 ? -1 : 1, i & 4 ? -1 : 1};
    for (int j = 0; j < 3; j++) cb.cornxyz(j + 1, c0 + i + 1) = c[j] + sg[j] * h;
  }
  int e = e0;
  for (int i = 0; i < 8; i++)
    for (int axis = 0; axis < 3; axis++) {
      int other = i | (1 << axis);
      if (other == i) continue;
      e++;
      cb.edgecf(1, e) = c0 + i + 1;
      cb.edgecf(2, e) = c0 + other + 1;
      int n = 3;
      for (int j = 0; j < 3; j++) {
        if (j == axis) continue;
        int neg = (i >> j) & 1;  // -side of axis j
        cb.edgecf(n++, e) = f0 + 2 * j + neg + 1;
      }
    }
  cb.facefirst(k) = f0 + 1;
  cb.facelast(k) = f0 + 6;
  cb.cornfirst(k) = c0 + 1;
  cb.cornlast(k) = c0 + 8;
  cb.edgefirst(k) = e0 + 1;
  cb.edgelast(k) = e;
  cb.nface = f0 + 6;
  cb.ncorn = c0 + 8;
  cb.nedge = e;
  cb.nxtl = k;
  cb.nrealface = cb.nface;
}

}  // namespace vx::test
