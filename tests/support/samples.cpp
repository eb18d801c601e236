#include "support/samples.h"

#include "core/constants.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "files/datafile.h"
#include "files/startup.h"

namespace vx::test {

std::string samplepath(const std::string& name) { return std::string(VORIX_SOURCE_DIR) + "/data/samples/" + name; }

::testing::AssertionResult readdata(const std::string& path)
{
  int status = -1;
  readcryst(0, path.c_str(), status);
  if (status != 0) return ::testing::AssertionFailure() << path << ": read status " << status;
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult loaddata(const std::string& path)
{
  ::testing::AssertionResult read = readdata(path);
  if (!read) return read;
  calcxtl();
  if (sb.iabort != 0)
    return ::testing::AssertionFailure() << path << ": the calculation stopped (iabort " << sb.iabort << ")";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult readsample(const std::string& name) { return readdata(samplepath(name)); }

::testing::AssertionResult loadsample(const std::string& name) { return loaddata(samplepath(name)); }

::testing::AssertionResult opensample(const std::string& name)
{
  clearmodel();
  initdefaults();
  return loadsample(name);
}

}  // namespace vx::test
