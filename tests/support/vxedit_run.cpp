/*
 * Feeds the commands to the tool through the shell from a file, catches its error stream in
 * another, and gathers exit code and both texts.
 */
#include "support/vxedit_run.h"

#include <cstdio>
#include <fstream>

#include "devsupport/oracle.h"
#include "devsupport/textfile.h"
#include "support/fixture.h"

namespace vx::test {

EditRun vxedit(const std::string& in, const std::string& commands, const std::string& extra)
{
  // Counts calls, so each run names its own folder and a later one leaves earlier results alone.
  static int serial = 0;
  std::string dir = tempDir("vxedit_run" + std::to_string(++serial));
  std::string cmdfile = dir + "/commands.txt";
  std::string errfile = dir + "/stderr.txt";
  EditRun r;
  r.file = dir + "/out.vxm";
  std::remove(r.file.c_str());
  std::ofstream(cmdfile) << commands;
  // The paths are quoted, but extra is not, so the shell splits it into separate arguments.
  dev::Run run = dev::runcommand(std::string("'") + VORIX_TOOLS_DIR + "/vxedit' '" + in + "' '" + r.file + "' " + extra +
                                 " <'" + cmdfile + "' 2>'" + errfile + "'");
  r.code = run.code;
  r.out = run.out;
  r.err = dev::slurp(errfile);
  return r;
}

}  // namespace vx::test
