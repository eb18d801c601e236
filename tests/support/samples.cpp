/*
 * Brings data files into the engine's global model in layers: reading, then calculating, then
 * doing both on a cleared model. Each layer returns the first failure as an assertion result. The
 * model is shared state, so what an earlier test left there remains unless opensample is used.
 */
#include "support/samples.h"

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "core/twinops.h"
#include "files/datafile.h"
#include "files/startup.h"

namespace vx::test {

std::string samplepath(const std::string& name) { return std::string(VORIX_SOURCE_DIR) + "/data/samples/" + name; }

::testing::AssertionResult readdata(const std::string& path)
{
  // Starts nonzero, so a reader that never sets the status counts as failed.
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

::testing::AssertionResult opendauphine()
{
  ::testing::AssertionResult read = opensample("quartz.vxm");
  if (!read) return read;
  TwinOp op;
  op.kind = 2;
  op.hkl[2] = 1;
  op.angle = 180.0;
  TwinSettings s;
  s.mode = 1;
  if (!addtwinop()) return ::testing::AssertionFailure() << "no twin operator added";
  // Both calls run, in this order, before the loop looks at either result; the first reason that
  // is not empty is reported.
  for (const std::string& why : {storetwinop(1, op), applytwinsettings(s)})
    if (!why.empty()) return ::testing::AssertionFailure() << why;
  // opensample calculated the crystal without the twin, so the model is calculated again.
  calcxtl();
  if (sb.iabort != 0 || cb.nxtl != 2)
    return ::testing::AssertionFailure() << "the twin was not calculated (iabort " << sb.iabort << ", nxtl " << cb.nxtl
                                         << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace vx::test
