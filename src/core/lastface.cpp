#include "core/lastface.h"

#include <cmath>

#include "core/individual.h"
#include "core/state_block.h"
#include "core/vec3.h"

namespace vx {

namespace {

LastFace last;

}  // namespace

double lastfaceangle(int f)
{
  double n1[3], n2[3], c[3];
  if (!last.set || !fromcrystalframe(last.axes, n1)) return 0.0;
  facenormal(f, n2);
  if (!normalise3(n1) || !normalise3(n2)) return 0.0;
  // atan2 keeps its precision near 0 and 180 degrees, where acos of the dot product
  // loses half the digits: the same face twice gives 0.
  cross3(n1, n2, c);
  return std::atan2(std::sqrt(dot3(c, c)), dot3(n1, n2)) / sb.degrad;
}

void rememberface(int f)
{
  double n[3];
  facenormal(f, n);
  last.set = tocrystalframe(n, last.axes);
}

void forgetlastface() { last = LastFace{}; }

LastFace lastface() { return last; }

void restorelastface(const LastFace& face) { last = face; }

}  // namespace vx
