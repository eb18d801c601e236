#include "core/view.h"

#include <algorithm>
#include <cstring>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/project.h"
#include "core/state_block.h"

namespace vx {

namespace {

constexpr double kZoomStep = 1.05;  // one step of the zoom keys
constexpr int kScaleFixed = 2;      // sb.scalemode: fixed factors per device

}  // namespace

void zoomdrawing(bool smaller) { zoomby(smaller ? 1.0 / kZoomStep : kZoomStep); }

void zoomby(double f)
{
  if (sb.scalemode == kScaleFixed) {
    sb.scalescr *= f;
    sb.scalepr *= f;
    sb.scalepl *= f;
    fixedscales();
  } else {
    sb.rescale *= f;
    sb.scrscale *= sb.rescale;
  }
}

void toggleclinoview()
{
  if (!sb.clino) {
    std::memcpy(sb.clinoaxes, cb.clinomat, sizeof sb.clinoaxes);
    std::memcpy(sb.viewmat, cb.clinomat, sizeof sb.viewmat);
    sb.clino = 1;
  } else {
    transpose3(cb.clinomat, sb.viewmat);
    unitmat(sb.clinoaxes);
    sb.clino = 0;
  }
  rotmodel(0);
  unitmat(sb.viewmat);
}

void resetorientation(int initial)
{
  transpose3(sb.keptmat, sb.viewmat);
  rotmodel(0);
  unitmat(sb.keptmat);
  sb.clino = cb.clinoinit;
  if (sb.clino)
    std::memcpy(sb.clinoaxes, cb.clinomat, sizeof sb.clinoaxes);
  else
    unitmat(sb.clinoaxes);
  if (initial == 0) {
    transpose3(cb.filemat, sb.viewmat);
    sb.clino = 0;
    rotmodel(0);
    unitmat(sb.clinoaxes);
  }
  // A stereo-pair turn turned the light along: both are gone with the turn.
  if (cb.strotang != 0.0) {
    cb.strotang = 0.0;
    std::memcpy(cb.lightdir, cb.lightdir0, sizeof cb.lightdir);
  }
  unitmat(sb.viewmat);
}

// clinoaxes holds the axes of the viewing frame row by row (row a at [3 a]), the
// layout in which the engine copies the clinographic matrix into it.
void frameaxis(int a)
{
  a = std::clamp(a, 0, 2);
  for (int k = 0; k < 3; k++) sb.rotaxis[k] = sb.clino ? sb.clinoaxes[3 * a + k] : (k == a ? 1.0 : 0.0);
}

void continstep(double step[9])
{
  unitmat(sb.viewmat);
  frameaxis(cb.contaxis);
  double inc = sb.continc;
  rotview(inc);
  std::memcpy(step, sb.viewmat, sizeof sb.viewmat);
}

}  // namespace vx
