// vxsection: reads a crystal data file, calculates it, draws it in the section-zoning
// model mode on an off-screen device and prints the SECTOUT.VXO listing (header and
// the section block) of the last zone drawn, or of zone N. Not part of the user
// interface.
//
//   vxsection FILE.vxm [--height H] [--zone N] [--png OUT.png] [--size WxH] [--precise]
//
// --height sets the section height (x of the plane, model units), else the file's
// stays; --zone draws zone N alone (the zones before it are computed, not drawn);
// --png also writes the picture; --precise follows the listing with the section in
// full precision ("%.10g"), one record per line:
//   corner I Y Z hidden H faces F1 F2 ...
//   edge K corners C1 C2 hidden H faces F1 [F2]
//
// Messages go to standard error as "TITLE: TEXT". Exit status: 0 listed, 1 the
// section has no corners (the block with "*** NO SECTION CORNERS FOUND ***" is still
// printed, as the program would refuse to list it), 2 the file could not be read or
// calculated, 3 bad arguments, 4 no zone N in the run, 5 the PNG could not be written.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/deferred.h"
#include "core/engine.h"
#include "core/modes.h"
#include "core/project.h"
#include "core/sectout.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "devsupport/stderrseam.h"
#include "devsupport/toolhelp.h"
#include "draw/device.h"
#include "draw/pngfile.h"
#include "draw/section.h"
#include "draw/zones.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "platform/qd_raster.h"
#include "platform/qd_rasterport.h"

namespace {

using namespace vx;

constexpr int kExitListed = 0;
constexpr int kExitNoCorners = 1;
constexpr int kExitNoCrystal = 2;
constexpr int kExitUsage = 3;
constexpr int kExitNoZone = 4;
constexpr int kExitNoPng = 5;

int usage(std::FILE* f = stderr)
{
  std::fprintf(f,
               "usage: vxsection FILE.vxm [--height H] [--zone N] [--png OUT.png] [--size WxH] [--precise]\n");
  return kExitUsage;
}

bool readdouble(const char* s, double& v)
{
  char* end = nullptr;
  v = std::strtod(s, &end);
  return end != s && *end == 0 && std::isfinite(v);
}

bool readint(const char* s, int& v)
{
  char* end = nullptr;
  long n = std::strtol(s, &end, 10);
  if (end == s || *end != 0 || n < 1 || n > 1000000) return false;
  v = static_cast<int>(n);
  return true;
}

void printprecise()
{
  for (int c = 1; c <= cb.nseccorn; c++) {
    std::printf("corner %d %.10g %.10g hidden %d faces", c, cb.secy(c, 1), cb.secz(c, 1), cb.sechide(c, 1));
    for (int s = 1; s <= cb.secnface(c, 1); s++) std::printf(" %d", cb.secface(s, c, 1));
    std::printf("\n");
  }
  for (int k = 1; k <= cb.nsecedge; k++) {
    std::printf("edge %d corners %d %d hidden %d faces", k, cb.secedgecorn(1, k), cb.secedgecorn(2, k),
                cb.secedgehide(k));
    for (int s = 1; s <= cb.secedgenf(k); s++) std::printf(" %d", cb.secedgeface(s, k));
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv)
{
  if (dev::askshelp(argc, argv)) {
    usage(stdout);
    return 0;
  }
  if (argc < 2) return usage();
  const char* in = argv[1];
  bool height = false;
  double h = 0;
  int zone = 0;
  const char* png = nullptr;
  int w = 800, ht = 600;
  bool precise = false;
  for (int i = 2; i < argc; i++) {
    std::string a = argv[i];
    if (a == "--height" && i + 1 < argc) {
      if (!readdouble(argv[++i], h)) return usage();
      height = true;
    } else if (a == "--zone" && i + 1 < argc) {
      if (!readint(argv[++i], zone)) return usage();
    } else if (a == "--precise") {
      precise = true;
    } else if (a == "--png" && i + 1 < argc) {
      png = argv[++i];
    } else if (a == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &w, &ht) != 2 || w < 16 || ht < 16 || w > 8000 || ht > 8000)
        return usage();
    } else {
      return usage();
    }
  }

  dev::StderrSeam seam(true);
  ui::install(&seam);
  clearmodel();
  initdefaults();
  sb.version = "VORIX V7.4.0 ";
  sb.verdate = "(02/01/2016)";
  sb.dataname.set(std::filesystem::path(in).filename().string().c_str());
  int status = 1;
  readcryst(0, in, status);
  if (status != 0) return kExitNoCrystal;
  sb.iabort = 0;
  calcxtl();
  if (sb.iabort) return kExitNoCrystal;
  sb.calcstate = 2;

  setmodelmode(kModelSection);
  if (height) cb.sechgt = h;
  dashlen();

  qd::Raster raster;
  if (!raster.create(w, ht, 32)) return kExitNoPng;
  qd::RasterPort port(raster);
  PortScope scope(&port);
  sb.outmode = kOutScreen;
  sb.devcode = kDevScreen;
  sb.xcen = 0.5 * w;
  sb.ycen = 0.5 * ht;
  sb.drawwh[0] = w;
  sb.drawwh[1] = ht;
  const double aspect = cb.aspect > 0 ? cb.aspect : 1.0;
  perspset(sb.xcen / aspect, sb.ycen, sb.scrscale);
  paintbackground({0, 0, w, ht}, false);
  const ZoneRun run = zone > 0 ? drawzones(ZoneWindow{zone, zone}) : drawzones();
  showdeferred();
  if (png && !savepng(raster, png)) return kExitNoPng;
  if (zone > run.zones && !(zone == 1 && run.zones == 0)) {
    std::fprintf(stderr, "vxsection: no zone %d (the run has %d)\n", zone, run.zones);
    return kExitNoZone;
  }

  std::string text = sectheader(reportclock()) + sectout();
  std::fputs(text.c_str(), stdout);
  if (precise) printprecise();
  return cb.nseccorn > 0 ? kExitListed : kExitNoCorners;
}
