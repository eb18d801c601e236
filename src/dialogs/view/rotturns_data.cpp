#include "dialogs/view/rotturns_data.h"

#include <cstdio>

#include "core/engine.h"
#include "core/matrix.h"
#include "core/state_block.h"

namespace vx {

void turnsopen() { unitmat(sb.viewmat); }

void turnabout(const double axis[3], double angle)
{
  for (int k = 0; k < 3; k++) sb.rotaxis[k] = axis[k];
  rotview(angle);
}

void turnsapply() { rotmodel(0); }

void turnsdrop() { unitmat(sb.viewmat); }

std::string turnscountline(int count)
{
  if (count == 0) return "No rotations done";
  char text[48];
  std::snprintf(text, sizeof text, "No. of rotations made: %d", count);
  return text;
}

}  // namespace vx
