// Opening a dialog through runone and runofmode: the arguments reach RunDialog as the
// caller gave them, so one taken by reference is filled in the caller's variable, and
// runofmode picks the kind of the data set's mode.
#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "dialogs/base/modedialog.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

// Stand-ins for a pair of dialogs whose RunDialog fills its first argument.
struct FillsStandard {
  int RunDialog(int& code, int from) const
  {
    code = from + 1;
    return 2;
  }
};

struct FillsCartesian {
  int RunDialog(int& code, int from) const
  {
    code = from + 100;
    return 3;
  }
};

using OpenDialog = ModelTest;

}  // namespace

TEST_F(OpenDialog, RunoneFillsAnArgumentTakenByReference)
{
  int code = 0;
  EXPECT_EQ(runone<FillsStandard>(code, 4), 2);
  EXPECT_EQ(code, 5);
}

TEST_F(OpenDialog, RunofmodeFillsTheCallersArgumentInEachMode)
{
  struct Case {
    int cartmode, result, code;
  };
  for (const Case c : {Case{0, 2, 5}, Case{1, 3, 104}}) {
    cb.cartmode = c.cartmode;
    int code = 0;
    EXPECT_EQ((runofmode<FillsStandard, FillsCartesian>(code, 4)), c.result) << c.cartmode;
    EXPECT_EQ(code, c.code) << c.cartmode;
  }
}

}  // namespace vx::test
