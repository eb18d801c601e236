// A crystal as the half-spaces n . x <= d of its faces, for the tests of what lies
// inside it: whether a point lies beyond every face by more than kCut, and which part
// of a segment does. The cut of intercrystal edges at a third crystal and the outline
// of a composition plane where the other individual covers it both ask it here, so
// that the two agree on what lies inside a crystal.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace vx {

class HalfSpaces {
public:
  // Face f of the model (facenorm, facedist) bounds the crystal too.
  void add(int f);
  bool empty() const { return planes_.empty(); }

  // Whether p lies beyond every face by more than kCut. False for a crystal without
  // faces.
  bool strictlyinside(const double* p);

  // The part of the segment p + t d (0 <= t <= 1) inside the crystal. False when no
  // part of it lies beyond all the faces by more than kCut. Otherwise [lo, hi] is the
  // part that does, and [a, b] the part inside the faces' own planes, with the faces
  // it enters and leaves by (fa, fb; 0 where it begins or ends inside).
  struct Span {
    double lo, hi;
    double a, b;
    int fa, fb;
  };
  bool inside(const double* p, const double* d, Span& s);

private:
  double outside(std::size_t i, const double* p) const
  {
    const std::array<double, 4>& q = planes_[i];
    return q[0] * p[0] + q[1] * p[1] + q[2] * p[2] - q[3];
  }

  std::vector<int> faces_;
  std::vector<std::array<double, 4>> planes_;  // n, d of each face
  // The face that last showed a point or segment outside is tried first: the next one
  // is mostly outside it too.
  std::size_t last_ = 0;
};

// The faces first..last as one crystal.
HalfSpaces halfspaces(int first, int last);

// Each crystal of the model as the faces facextl gives it, by crystal number
// (1..kXtlSlots; slot 0 unused).
std::vector<HalfSpaces> crystalspaces();

}  // namespace vx
