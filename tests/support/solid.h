// Checks of a calculated solid that need no oracle, for the tests of the corner search.
#pragma once

#include <string>
#include <vector>

namespace vx::test {

// The face, corner and edge tables of the whole model, every value as it is stored.
struct Tables {
  int nface = 0, ncorn = 0, nedge = 0;
  std::vector<int> ranges;       // per crystal 1..nxtl: face, corner and edge first and last
  std::vector<int> faceints;     // per face: crystal, form, h, k, l
  std::vector<double> facevals;  // per face: normal, distance
  std::vector<double> xyz;       // per corner
  std::vector<std::vector<int>> cornerfaces;
  std::vector<int> edges;  // per edge: corner 1, corner 2, face 1, face 2
};

Tables tables();

// The first entry in which the two differ ("" when they are equal in every value).
std::string firstdifference(const Tables& want, const Tables& got);

// V - E + F of crystal x, F counting the faces on three or more of its corners.
int euler(int x);

// Faces of crystal x on fewer than three of its corners.
std::vector<int> hiddenfaces(int x);

// Every way the corners and edges of crystal x are not those of a convex solid, at
// most max of them, each a line of text; empty when none:
//  - a face listed at a corner that does not pass through it (|n . p - d| > tol);
//  - an edge whose corners do not both carry its two faces, or that has no length;
//  - two edges along one line that overlap by more than tol.
std::vector<std::string> solidfaults(int x, double tol, size_t max = 8);

// The largest central distance of the faces of crystal x (the size the tolerances of
// the checks scale with).
double solidsize(int x);

}  // namespace vx::test
