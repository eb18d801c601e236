// The PostScript transfer function dialog without its window: the eleven values in
// and out, and the range every value keeps.
#include <gtest/gtest.h>

#include "core/state_block.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/output/transfer_data.h"
#include "support/fixture.h"

namespace vx::test {

using TransferData = ModelTest;

TEST_F(TransferData, TransferValuesStayInsideZeroToOne)
{
  struct Row {
    double value;
    const char* message;  // empty: accepted
  } rows[] = {{0, ""},
              {1, ""},
              {0.5, ""},
              {-0.001, "Value of -0.001 is lower than limit of 0"},
              {1.001, "Value of 1.001 is higher than limit of 1"}};
  for (const Row& r : rows) EXPECT_EQ(realrangemsg(r.value, kTransferMin, kTransferMax), r.message) << r.value;
}

TEST_F(TransferData, TransferFieldsFollowTheLevelsAndStoreAFallingFunction)
{
  for (int k = 1; k <= 11; k++) sb.pstransfer(k) = (k - 1) / 10.0;
  TransferFields f = transfer_copyin();
  for (int k = 0; k < kTransferLevels; k++) EXPECT_DOUBLE_EQ(f.level[k], k / 10.0);
  for (int k = 0; k < kTransferLevels; k++) f.level[k] = 1.0 - k / 10.0;
  transfer_ok(f);
  EXPECT_DOUBLE_EQ(sb.pstransfer(1), 1.0);
  EXPECT_DOUBLE_EQ(sb.pstransfer(11), 0.0);
  EXPECT_DOUBLE_EQ(sb.pstransfer(3), 0.8);
}

}  // namespace vx::test
