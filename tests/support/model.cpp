/*
 * Reads the calculated model out of the global blocks for the tests and turns it about a viewer's
 * axis. The block tables count from 1, the vectors and arrays handed back from 0. Only turn writes
 * to the blocks directly; guestcentre reports a broken condition as a test failure, while
 * shownface answers 0, which is no face.
 */
#include "support/model.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "draw/picking.h"

namespace vx::test {

std::string image()
{
  const StateData& s = sb;
  return std::string(reinterpret_cast<const char*>(&cb), sizeof cb) +
         std::string(reinterpret_cast<const char*>(&s), sizeof s);
}

std::vector<std::array<double, 3>> corners()
{
  std::vector<std::array<double, 3>> c;
  for (int i = 1; i <= cb.ncorn; i++) c.push_back({cb.cornxyz(1, i), cb.cornxyz(2, i), cb.cornxyz(3, i)});
  return c;
}

std::vector<double> cornercoords()
{
  std::vector<double> v;
  for (int c = 1; c <= cb.ncorn; c++)
    for (int k = 1; k <= 3; k++) v.push_back(cb.cornxyz(k, c));
  return v;
}

void turn(int axis, double deg)
{
  unitmat(sb.viewmat);
  rotviewabout(axis, deg);
  rotmodel(0);
  unitmat(sb.viewmat);
}

double normalangle(int f, int g)
{
  const double a[3] = {cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f)};
  const double b[3] = {cb.facenorm(1, g), cb.facenorm(2, g), cb.facenorm(3, g)};
  const double sine = std::hypot(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]);
  // The normals need not be unit: their lengths scale both arguments alike and cancel.
  // Perpendicular faces give about 89.9999987, not 90, because of the short pi.
  return std::atan2(sine, a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (3.1415927 / 180.0);
}

std::array<double, 3> guestcentre(int x)
{
  int host = 0;
  for (int f = cb.facefirst(1); f <= cb.facelast(1) && !host; f++)
    if (cb.facehkl(f, 1) == cb.epirel(1, 1, 1, x) && cb.facehkl(f, 2) == cb.epirel(2, 1, 1, x) &&
        cb.facehkl(f, 3) == cb.epirel(3, 1, 1, x))
      host = f;
  EXPECT_NE(host, 0) << "crystal 1 has no host face for crystal " << x;
  EXPECT_EQ(cb.epitrflag(x), 0) << "crystal " << x << " is moved along its host face";
  if (!host) return {};
  // With epidist 0.5 and epihostd 2, type 2 gives 0.5 and the other types about 2.501. The gap is
  // the float 0.001 widened, which differs slightly from the double.
  const double s = cb.epidist(x) + (cb.epitype(x) != 2 ? cb.epihostd(x) + static_cast<double>(0.001f) : 0.0);
  return {s * cb.facenorm(1, host), s * cb.facenorm(2, host), s * cb.facenorm(3, host)};
}

int shownface(const std::function<bool(int)>& fits)
{
  // The pick comes last, so it is made only for faces that already fit.
  for (int f = 1; f <= cb.nface; f++)
    if (cb.facenorm(1, f) > 0.2 && fits(f) && pickface(cb.facecen(f, 2), cb.facecen(f, 3)) == f) return f;
  return 0;
}

int shownface(int x, const int* hkl)
{
  return shownface([x, hkl](int f) {
    return cb.facextl(f) == x &&
           (!hkl || (cb.facehkl(f, 1) == hkl[0] && cb.facehkl(f, 2) == hkl[1] && cb.facehkl(f, 3) == hkl[2]));
  });
}

}  // namespace vx::test
