/*
 * Samples pass one at a time through the shared model: enter fills it and writecryst saves what it
 * then holds, so each write must follow its own enter.
 */
#include "devsupport/samplemain.h"

#include <cstdio>

#include "devsupport/toolhelp.h"
#include "files/datafile.h"

namespace vx::dev {

int samplesmain(int argc, char** argv, const char* tool, const std::vector<SampleOut>& samples)
{
  if (askshelp(argc, argv)) {
    std::fprintf(stdout, "usage: %s OUTDIR\n", tool);
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", tool);
    return 2;
  }
  std::string dir = argv[1];
  int failed = 0;
  for (const SampleOut& s : samples) {
    std::string why = s.enter();
    if (!why.empty()) {
      std::fprintf(stderr, "%s: %s\n", tool, why.c_str());
      failed++;
      continue;
    }
    std::string path = dir + "/" + s.file;
    // Starts as a failure, so a sample counts as written only once writecryst has set 0.
    int status = 1;
    writecryst(path.c_str(), status);
    if (status != 0) {
      std::fprintf(stderr, "%s: cannot write %s\n", tool, path.c_str());
      failed++;
    }
  }
  return failed ? 1 : 0;
}

}  // namespace vx::dev
