#include "dialogs/view/strot_data.h"

#include <cmath>
#include <cstdio>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/messages.h"
#include "core/state_block.h"

namespace vx {

namespace {

// The stereo-pair turn by angle degrees about the vertical (viewer z) into viewmat.
void turnstereopair(double angle)
{
  sb.rotaxis[0] = 0;
  sb.rotaxis[1] = 0;
  sb.rotaxis[2] = 1;
  rotview(angle);
  beep();
}

}  // namespace

double strot_open()
{
  unitmat(sb.viewmat);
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
  unitmat(sb.viewmat);
}

void strot_drop(double opened)
{
  unitmat(sb.viewmat);
  cb.strotang = opened;
}

}  // namespace vx
