// The help option every developer tool takes: "--help" among the arguments (and "-h"
// where the tool takes that too) prints the usage on standard output and the tool ends
// with 0. Wrong arguments print the same usage on standard error with the tool's own
// exit code. Header only, so that the tools that do not link the support library
// (vrmlprobe) use it as well.
#pragma once

#include <cstring>

namespace vx::dev {

// True when one of the arguments asks for help.
inline bool askshelp(int argc, char** argv, bool shortform = false)
{
  for (int i = 1; i < argc; i++)
    if (!std::strcmp(argv[i], "--help") || (shortform && !std::strcmp(argv[i], "-h"))) return true;
  return false;
}

}  // namespace vx::dev
