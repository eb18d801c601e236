// Runs the vxedit developer tool as a program on a data file with a list of commands.
#pragma once

#include <string>

namespace vx::test {

struct EditRun {
  int code = -1;     // exit status
  std::string out;   // standard output
  std::string err;   // standard error: messages as "TITLE: TEXT"
  std::string file;  // the path of OUT (written when code is 0)
};

// Writes commands to a file and runs "vxedit IN OUT extra < commands".
EditRun vxedit(const std::string& in, const std::string& commands, const std::string& extra = "");

}  // namespace vx::test
