/*
 * Enters a six-faced box on a unit cubic cell, one reflection law and the given composition planes
 * into a cleared model, then calculates it.
 */
#include "support/twinbox.h"

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "devsupport/crystal.h"
#include "files/startup.h"
#include "support/oracle_halfspace.h"

namespace vx::test {

void mirroredbox(double off, const std::vector<std::array<int, 3>>& planes, int kind)
{
  clearmodel();
  initdefaults();
  // Class 1 repeats no face, so off moves (0-10) alone: 0.2 puts it at 1.2.
  loadCrystal(
      1, {1, 1, 1, 90, 90, 90}, false,
      {{1, 0, 0, 1.0}, {-1, 0, 0, 1.0}, {0, 1, 0, 1.0}, {0, -1, 0, 1.0 + off}, {0, 0, 1, 1.0}, {0, 0, -1, 1.0}});
  dev::setlaws({{1, {1, 1, 0}, 180}}, 0);
  cb.ncp = static_cast<int>(planes.size());
  for (int p = 1; p <= cb.ncp; p++) {
    cb.cpkind(p) = kind;
    for (int k = 1; k <= 3; k++)
      cb.cphkl(k, p) = planes[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(k - 1)];
  }
  calcxtl();
}

}  // namespace vx::test
