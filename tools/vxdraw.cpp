// vxdraw: reads a crystal data file, calculates it and draws the screen picture into
// a raster, written as a PNG, to look at the drawing without a display. Not part of
// the user interface.
//
//   vxdraw FILE.vxm OUT.png [--mode single|stereo|anaglyph|stereonet|sections|gl|gl-stereo]
//          [--size WxH] [--shade] [--hidden] [--labels] [--axes] [--back]
//
// The mode sections draws the section-zoning picture (the section at the file's height
// or its growth zones, all zones at once). The modes gl and gl-stereo render the OpenGL single picture or stereo pair off
// screen, as the window's kept bitmap gets it.
//
// Messages go to standard error. Exit status: 0 written, 1 the file could not be read
// or calculated, 2 the PNG could not be made or written, 3 bad arguments.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/deferred.h"
#include "core/engine.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/project.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "devsupport/stderrseam.h"
#include "devsupport/toolhelp.h"
#include "draw/device.h"
#include "draw/drivers.h"
#include "draw/hidden.h"
#include "draw/pngfile.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "platform/qd_png.h"
#include "platform/qd_raster.h"
#include "platform/qd_rasterport.h"
#include "platform/gloff.h"
#include "view3d/render.h"

namespace {

using namespace vx;

constexpr int kExitWritten = 0;
constexpr int kExitNoCrystal = 1;
constexpr int kExitNoPng = 2;
constexpr int kExitUsage = 3;


// The settings a picture needs, as the start-up defaults give them.
void startmodel()
{
  clearmodel();
  initdefaults();
  cb.darkshade = 0.2;  // the built-in 0 paints faces turned from the light black
  cb.colupper = rgbpack(200, 0, 0);
  cb.collower = rgbpack(0, 0, 200);
}

int usage(std::FILE* f = stderr)
{
  std::fprintf(f,
               "usage: vxdraw FILE.vxm OUT.png [--mode single|stereo|anaglyph|stereonet|sections|gl|gl-stereo]\n"
               "              [--size WxH] [--shade] [--hidden] [--labels] [--axes] [--back]\n");
  return kExitUsage;
}

// The OpenGL picture of the drawing area, rendered off screen.
int drawgl(int drawmode, int w, int h, const char* out)
{
  sb.drawmode = drawmode;
  sb.xcen = 0.5 * w;
  sb.ycen = 0.5 * h;
  sb.drawwh[0] = w;
  sb.drawwh[1] = h;
  qd::Raster raster;
  if (!raster.create(w, h, 32)) return kExitNoPng;
  const bool drawn = glrenderbitmap(raster.pixels(), raster.rowbytes(), 32);
  gl::gloffreleaseall();
  if (!drawn) return kExitNoPng;
  return savepng(raster, out) ? kExitWritten : kExitNoPng;
}

}  // namespace

int main(int argc, char** argv)
{
  if (dev::askshelp(argc, argv)) {
    usage(stdout);
    return 0;
  }
  if (argc < 3) return usage();
  const char* in = argv[1];
  const char* out = argv[2];
  std::string mode = "single";
  int w = 800, h = 600;
  bool shade = false, hidden = false, labels = false, axes = false, back = false;
  for (int i = 3; i < argc; i++) {
    std::string a = argv[i];
    if (a == "--mode" && i + 1 < argc)
      mode = argv[++i];
    else if (a == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w < 16 || h < 16 || w > 8000 || h > 8000) return usage();
    } else if (a == "--shade")
      shade = true;
    else if (a == "--hidden")
      hidden = true;
    else if (a == "--labels")
      labels = true;
    else if (a == "--axes")
      axes = true;
    else if (a == "--back")
      back = true;
    else
      return usage();
  }
  const bool gl = mode == "gl" || mode == "gl-stereo";
  const bool sections = mode == "sections";
  if (mode != "single" && mode != "stereo" && mode != "anaglyph" && mode != "stereonet" && !sections && !gl)
    return usage();

  dev::StderrSeam seam(true);
  ui::install(&seam);
  startmodel();
  int status = 1;
  readcryst(0, in, status);
  if (status != 0) return kExitNoCrystal;
  calcxtl();
  if (sb.iabort) return kExitNoCrystal;

  // The options of the command line over the file's display settings.
  sb.hidelines = hidden ? 1 : sb.hidelines;
  if (shade) cb.shadeon = 1;
  if (labels) cb.labels = 1;
  if (axes) cb.showaxes = 1;
  if (back) cb.backedges = 1;
  sb.drawmode = mode == "stereo" ? kDraw2DStereo : mode == "anaglyph" ? kDrawAnaglyph : kDraw2D;
  if (mode == "stereonet") setmodelmode(kModelStereonet);  // turned as the program turns it
  if (sections) setmodelmode(kModelSection);
  if (sb.drawmode == kDrawAnaglyph) sb.anawhite = 0;
  if (gl) return drawgl(mode == "gl" ? kDrawGL : kDrawGLStereo, w, h, out);
  dashlen();

  qd::Raster raster;
  if (!raster.create(w, h, 32)) return kExitNoPng;
  qd::RasterPort port(raster);
  PortScope scope(&port);
  sb.outmode = kOutScreen;
  sb.xcen = 0.5 * w;
  sb.ycen = 0.5 * h;
  sb.drawwh[0] = w;
  sb.drawwh[1] = h;
  if (sections) {
    sb.devcode = kDevScreen;
    drawpic();
  } else {
    paintbackground({0, 0, w, h}, false);
    drawscreen();
  }
  showdeferred();
  return savepng(raster, out) ? kExitWritten : kExitNoPng;
}
