#include "support/model.h"

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/state_block.h"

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

}  // namespace vx::test
