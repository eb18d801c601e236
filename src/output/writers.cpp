#include "output/writers.h"

#include "output/eps.h"
#include "output/hpgl.h"
#include "output/pict.h"
#include "output/png.h"
#include "output/results.h"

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
