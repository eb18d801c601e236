#include "dialogs/view/strot_data.h"

#include <cmath>
#include <cstdio>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/messages.h"
#include "core/state_block.h"
#include "dialogs/view/rotturns_data.h"

namespace vx {

namespace {

// The stereo-pair turn by angle degrees about the vertical (viewer z) into viewmat.
void turnstereopair(double angle)
{
  const double vertical[3] = {0, 0, 1};
  turnabout(vertical, angle);
  beep();
}

}  // namespace

double strot_open()
{
  turnsopen();
  return cb.strotang;
}

std::string strotlabel()
{
  char text[48];
  std::snprintf(text, sizeof text, "Current rotation: %7.2f", cb.strotang);
  return text;
}

bool strot_rotate(double angle)
{
  const double d = angle - cb.strotang;
  if (std::abs(d) < sb.eps) return false;
  cb.strotang = angle;
  turnstereopair(d);
  return true;
}

bool strot_remove()
{
  if (cb.strotang == 0) return false;
  const double a = cb.strotang;
  cb.strotang = 0;
  turnstereopair(-a);
  return true;
}

void strot_ok()
{
  cb.rotlight = 1;
  rotmodel(0);
  cb.rotlight = 0;
  turnsdrop();  // applied: nothing left to apply again
}

void strot_drop(double opened)
{
  turnsdrop();
  cb.strotang = opened;
}

}  // namespace vx
