/*
 * Keeps copies of face planes and clips points and segments against them, one plane at a time,
 * stopping at the first that rules the input out.
 */
#include "core/halfspaces.h"

#include <algorithm>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/tolerances.h"

namespace vx {

void HalfSpaces::add(int f)
{
  faces_.push_back(f);
  // The plane is copied, so a set built before the faces turn or move keeps their old positions.
  planes_.push_back({cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f), cb.facedist(f)});
}

bool HalfSpaces::strictlyinside(const double* p)
{
  if (planes_.empty()) return false;
  // j counts the planes while i wraps round from last_, so each is tried once.
  for (std::size_t j = 0, i = last_; j < planes_.size(); j++, i = i + 1 < planes_.size() ? i + 1 : 0) {
    if (!(outside(i, p) < -kCut)) {
      last_ = i;
      return false;
    }
  }
  return true;
}

bool HalfSpaces::inside(const double* p, const double* d, Span& s)
{
  if (planes_.empty()) return false;
  s = {0.0, 1.0, 0.0, 1.0, 0, 0};
  for (std::size_t j = 0, i = last_; j < planes_.size(); j++, i = i + 1 < planes_.size() ? i + 1 : 0) {
    const std::array<double, 4>& q = planes_[i];
    const double s0 = outside(i, p), rate = q[0] * d[0] + q[1] * d[1] + q[2] * d[2];
    const double s1 = s0 + rate;
    if (!(s0 < -kCut) && !(s1 < -kCut)) {  // wholly on the outer side (or NaN)
      last_ = i;
      return false;
    }
    if (s0 < -kCut && s1 < -kCut) continue;
    // The segment crosses the face's plane, and the plane moved in by kCut.
    const double tin = (-kCut - s0) / rate, t = -s0 / rate;
    // The ends lie on different sides of -kCut, so rate is not 0. With s0 = -1 and rate = 2 the
    // segment leaves at t = 0.5.
    if (rate > 0) {
      s.hi = std::min(s.hi, tin);
      if (t < s.b) s.b = t, s.fb = faces_[i];
    } else {
      s.lo = std::max(s.lo, tin);
      if (t > s.a) s.a = t, s.fa = faces_[i];
    }
    if (!(s.lo < s.hi)) {
      last_ = i;
      return false;
    }
  }
  return true;
}

HalfSpaces halfspaces(int first, int last)
{
  HalfSpaces h;
  // A first below 1 is raised to 1; last is not checked against nface.
  for (int f = std::max(first, 1); f <= last; f++) h.add(f);
  return h;
}

std::vector<HalfSpaces> crystalspaces()
{
  std::vector<HalfSpaces> out(kXtlSlots + 1);
  for (int f = 1; f <= cb.nface; f++) {
    const int x = cb.facextl(f);
    if (x >= 1 && x <= kXtlSlots) out[static_cast<std::size_t>(x)].add(f);
  }
  return out;
}

}  // namespace vx
