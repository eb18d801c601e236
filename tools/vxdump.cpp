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
//   background R G B                           the drawing's background colour, 0..255
// Numbers print with "%.10g". Messages go to standard error as "TITLE: TEXT";
// questions as "TITLE: TEXT [ANSWER]". Exit status: 0 calculated, 1 the file could not
// be read, 2 the calculation stopped, 3 bad arguments.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "devsupport/stderrseam.h"
#include "devsupport/toolhelp.h"
#include "devsupport/tables.h"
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
  std::fputs(dev::dumptables().c_str(), stdout);
  std::printf("background %d %d %d\n", rgbcomp(sb.bgcolor, 0), rgbcomp(sb.bgcolor, 1), rgbcomp(sb.bgcolor, 2));
}

int usage(std::FILE* f = stderr)
{
  std::fprintf(f, "usage: vxdump [--answer yes|no] FILE.vxm\n");
  return kExitUsage;
}

}  // namespace

int main(int argc, char** argv)
{
  if (dev::askshelp(argc, argv)) {
    usage(stdout);
    return 0;
  }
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
