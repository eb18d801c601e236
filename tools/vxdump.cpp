// vxdump: reads a crystal data file, calculates it as the program does after Open and
// prints the computed model as plain text, one record per line, for tests and
// benchmarks. Not part of the user interface.
//
//   vxdump [--answer yes|no] FILE.vxm
//
// Standard output:
//   status S                                   0 when read and calculated
//   crystals N
//   crystal K faces F1 F2 corners C1 C2 edges E1 E2
//   face F crystal K form M hkl H K L normal X Y Z dist D
//   corner C xyz X Y Z faces F1 F2 ...
//   edge E corners C1 C2 faces F1 F2
// Numbers print with "%.10g". Messages go to standard error as "TITLE: TEXT";
// questions as "TITLE: TEXT [ANSWER]". Exit status: 0 calculated, 1 the file could not
// be read, 2 the calculation stopped, 3 bad arguments.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "devsupport/stderrseam.h"
#include "files/datafile.h"
#include "files/startup.h"

namespace {

using namespace vx;

constexpr int kExitCalculated = 0;
constexpr int kExitReadFailed = 1;
constexpr int kExitAborted = 2;
constexpr int kExitUsage = 3;

// The model as the program has it before its first file is opened, with every
// setting at its built-in value. The user's stored settings are deliberately not
// read, so the output depends on the file alone.
void startmodel()
{
  clearmodel();
  initdefaults();
}

void dump()
{
  std::printf("status 0\n");
  std::printf("crystals %d\n", cb.nxtl);
  for (int k = 1; k <= cb.nxtl && k <= cb.maxxtl; k++)
    std::printf("crystal %d faces %d %d corners %d %d edges %d %d\n", k, cb.facefirst(k), cb.facelast(k),
                cb.cornfirst(k), cb.cornlast(k), cb.edgefirst(k), cb.edgelast(k));
  for (int f = 1; f <= cb.nface && f <= cb.maxface; f++) {
    int h = 0, k = 0, l = 0;
    if (!cb.cartmode) h = cb.facehkl(f, 1), k = cb.facehkl(f, 2), l = cb.facehkl(f, 3);
    std::printf("face %d crystal %d form %d hkl %d %d %d normal %.10g %.10g %.10g dist %.10g\n", f, cb.facextl(f),
                cb.faceform(f), h, k, l, cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f), cb.facedist(f));
  }
  for (int c = 1; c <= cb.ncorn && c <= cb.maxcorn; c++) {
    std::printf("corner %d xyz %.10g %.10g %.10g faces", c, cb.cornxyz(1, c), cb.cornxyz(2, c), cb.cornxyz(3, c));
    for (int s = 1; s <= cb.cornnf(c) && s <= cb.maxfpc; s++) std::printf(" %d", cb.cornface(s, c));
    std::printf("\n");
  }
  for (int e = 1; e <= cb.nedge && e <= cb.maxedge; e++)
    std::printf("edge %d corners %d %d faces %d %d\n", e, cb.edgecf(1, e), cb.edgecf(2, e), cb.edgecf(3, e),
                cb.edgecf(4, e));
}

int usage()
{
  std::fprintf(stderr, "usage: vxdump [--answer yes|no] FILE.vxm\n");
  return kExitUsage;
}

}  // namespace

int main(int argc, char** argv)
{
  bool yes = true;
  const char* path = nullptr;
  for (int i = 1; i < argc; i++) {
    if (std::strcmp(argv[i], "--answer") == 0 && i + 1 < argc) {
      std::string a = argv[++i];
      if (a == "yes")
        yes = true;
      else if (a == "no")
        yes = false;
      else
        return usage();
    } else if (argv[i][0] == '-' && argv[i][1] != 0) {
      return usage();
    } else if (!path) {
      path = argv[i];
    } else {
      return usage();
    }
  }
  if (!path) return usage();

  dev::StderrSeam seam(yes);
  ui::install(&seam);
  startmodel();

  int status = 1;
  readcryst(0, path, status);
  if (status != 0) {
    std::printf("status %d\n", kExitReadFailed);
    return kExitReadFailed;
  }
  sb.iabort = 0;
  calcxtl();
  if (sb.iabort != 0) {
    std::printf("status %d\n", kExitAborted);
    return kExitAborted;
  }
  sb.calcstate = 2;
  dump();
  return kExitCalculated;
}
