#include "output/writers.h"

#include <string>

#include "output/eps.h"
#include "output/hpgl.h"
#include "output/mov.h"
#include "output/outseams.h"
#include "output/pict.h"
#include "output/png.h"
#include "output/results.h"
#include "output/swf.h"
#include "view3d/export3d.h"

namespace vx {

namespace {

enum class Export3d { kVrml, kPov, kObj, kStl };

// Asks for the file (the save chooser, titled and filtered for the kind) and writes it;
// nothing when the user cancels.
void ask3d(Export3d kind)
{
  struct Ask {
    const char* title;
    const char* ext;
    const char* filter;
    int (*write)(const std::string&);
  };
  static const Ask asks[] = {
      {"Write a VRML file", "wrl", "VRML files (*.wrl)|*.wrl;*.WRL", writevrml},
      {"Write a POV-Ray file", "pov", "POV-Ray files (*.pov)|*.pov;*.POV", writepov},
      {"Write a WaveFront file", "obj", "Wavefront files (*.obj)|*.obj;*.OBJ", writeobj},
      {"Write a StereoLithography file", "stl", "StereoLithography files (*.stl)|*.stl;*.STL", writestl},
  };
  const Ask& a = asks[static_cast<int>(kind)];
  std::string path;
  if (!choosesavefile(a.title, a.ext, a.filter, path) || path.empty()) return;
  a.write(path);
}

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
  w.movie = writemovie;
  w.flash = writeflash;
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
