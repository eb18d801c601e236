#include "output/writers.h"

#include "output/eps.h"
#include "output/hpgl.h"
#include "output/pict.h"
#include "output/png.h"
#include "output/results.h"
#include "view3d/export3d.h"

namespace vx {

namespace {

Writers realwriters()
{
  Writers w;
  w.eps = writeeps;
  w.epsimage = writeepsimage;
  w.plot = writeplot;
  w.bitmappict = writebitmappict;
  w.vectorpict = writevectorpict;
  w.raster = writeraster;
  w.results = writeresults;
  w.vrml = [] { ask3d(Export3d::kVrml); };
  w.pov = [] { ask3d(Export3d::kPov); };
  w.obj = [] { ask3d(Export3d::kObj); };
  w.stl = [] { ask3d(Export3d::kStl); };
  return w;
}

}  // namespace

Writers& writers()
{
  static Writers w = realwriters();
  return w;
}

void restorewriters() { writers() = realwriters(); }

}  // namespace vx
