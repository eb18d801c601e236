// The main program of the sample generators: writes each sample crystal with the
// program's own data-file writer.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vx::dev {

// One sample: its file name and the routine that enters it into the model, which
// returns why the sample cannot be written ("" when it can).
struct SampleOut {
  std::string file;
  std::function<std::string()> enter;
};

// "TOOL OUTDIR": enters and writes every sample as OUTDIR/file, reporting each one
// that fails on standard error and going on with the next. Returns the exit code: 0
// all written, 1 some failed, 2 wrong arguments.
int samplesmain(int argc, char** argv, const char* tool, const std::vector<SampleOut>& samples);

}  // namespace vx::dev
