// Intercrystal corners and edges (interpen): where a face of one crystal crosses an edge
// of another, a corner of both; between the corners that share a face of each of two
// crystals, an edge, collinear overlapping edges joined into one; of three or more
// crystals, what lies inside a further crystal cut away, as no part of the surface of
// the whole crystal. The twin stage runs it over the individuals of an
// interpenetration twin, the epitaxy stage over guests and host. The stages are in
// files of their own (engine_twins_cross.h).
#include "core/engine_twins_cross.h"

#include <algorithm>
#include <cmath>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"

namespace vx {

bool coincident(int h, int u)
{
  for (int k = 1; k <= 3; k++)
    if (std::fabs(cb.cornxyz(k, h) - cb.cornxyz(k, u)) > sb.eps) return false;
  return true;
}

std::vector<int> faceplanes()
{
  const int n = std::max(cb.nface, 0);
  std::vector<int> plane(static_cast<std::size_t>(n) + 1);
  // By distance, so that the faces one plane can hold are a run of neighbours.
  std::vector<int> bydist(static_cast<std::size_t>(n));
  for (int f = 1; f <= n; f++) bydist[static_cast<std::size_t>(f - 1)] = f;
  auto dist = [](int f) {
    const double d = cb.facedist(f);
    return d == d ? d : HUGE_VAL;
  };
  std::sort(bydist.begin(), bydist.end(), [&](int a, int b) { return dist(a) < dist(b); });
  const double eps = sb.eps;
  auto samenormal = [&](int f, int g) {
    for (int k = 1; k <= 3; k++)
      if (!(std::fabs(cb.facenorm(k, f) - cb.facenorm(k, g)) <= eps)) return false;
    return true;
  };
  for (std::size_t i = 0; i < bydist.size(); i++) {
    const int f = bydist[i];
    int first = f;
    for (std::size_t j = i; j-- > 0 && dist(f) - dist(bydist[j]) <= eps;)
      if (bydist[j] < first && samenormal(f, bydist[j])) first = bydist[j];
    for (std::size_t j = i + 1; j < bydist.size() && dist(bydist[j]) - dist(f) <= eps; j++)
      if (bydist[j] < first && samenormal(f, bydist[j])) first = bydist[j];
    plane[static_cast<std::size_t>(f)] = first;
  }
  return plane;
}

void interpen()
{
  meetingcorners();
  if (sb.iabort) return;
  // The intercrystal corners and edges join the last crystal's runs, so that the runs
  // of all crystals still end at ncorn and nedge.
  int last = std::clamp(cb.nxtl, 1, kXtlSlots);
  const int firstedge = cb.nedge + 1;
  const int firstcorner = std::clamp(cb.ncornind, 0, cb.ncorn) + 1;
  meetingedges();
  if (cb.nxtl > 2 && !sb.iabort) cutatthird(firstcorner, firstedge);
  cb.cornlast(last) = cb.ncorn;
  cb.edgelast(last) = cb.nedge;
}

}  // namespace vx
