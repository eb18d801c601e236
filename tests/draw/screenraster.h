// The screen picture of the model drawn into a raster, as the graphics window draws it:
// for the drawing tests that look at the pixels.
#pragma once

#include <gtest/gtest.h>

#include "core/state_block.h"
#include "draw/device.h"
#include "draw/drivers.h"
#include "platform/qd_raster.h"
#include "platform/qd_rasterport.h"

namespace vx::test {

// Draws the present model on the screen device into raster, made w x h pixels of 32
// bits, with the drawing's centre in the middle; the draw and model modes are the
// caller's.
inline void drawscreenraster(qd::Raster& raster, int w, int h)
{
  ASSERT_TRUE(raster.create(w, h, 32));
  qd::RasterPort port(raster);
  PortScope scope(&port);
  sb.outmode = kOutScreen;
  sb.xcen = 0.5 * w;
  sb.ycen = 0.5 * h;
  sb.drawwh[0] = w;
  sb.drawwh[1] = h;
  paintbackground({0, 0, w, h}, false);
  drawscreen();
}

}  // namespace vx::test
