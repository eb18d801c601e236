// The start and end times of the epitaxial crystals without a window: which crystals
// have fields, and what OK stores.
#include <gtest/gtest.h>

#include <limits>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "dialogs/zones/epitimes_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

// Crystal n starts at n / 10 and ends at n; the host has stray times.
void times()
{
  for (int n = 1; n <= 20; n++) {
    cb.epitstart(n) = n / 10.0;
    cb.epitend(n) = n;
  }
  cb.epitstart(1) = 0.3;
  cb.epitend(1) = 0.7;
}

using EpiTimesData = ModelTest;

}  // namespace

TEST_F(EpiTimesData, FieldsOnlyForTheCrystalsPresent)
{
  // nxtl -> the last crystal with fields (1: none).
  const std::pair<int, int> cases[] = {{1, 1}, {3, 3}, {16, 16}, {20, 16}, {0, 1}};
  for (auto [nxtl, last] : cases) {
    SCOPED_TRACE(nxtl);
    cb.nxtl = nxtl;
    for (int n = 1; n <= 20; n++) EXPECT_EQ(epitimes_shown(n), n >= 2 && n <= last) << n;
  }
}

TEST_F(EpiTimesData, OkStoresCrystals2To16AndTheHostsFixedTimes)
{
  times();
  cb.nxtl = 3;
  EpiTimes t = epitimes_copyin();
  for (int n = 2; n <= 16; n++) {
    EXPECT_EQ(t.start[n], n / 10.0) << n;
    EXPECT_EQ(t.end[n], n) << n;
  }
  t.start[2] = 0.9;  // later than its end, and negative times: stored as typed
  t.end[2] = 0.1;
  t.start[3] = -2.0;
  t.end[16] = 0.123456789;  // a crystal without visible fields keeps what it was given
  epitimes_ok(t);
  EXPECT_EQ(cb.epitstart(1), 0.0);
  EXPECT_EQ(cb.epitend(1), 1.0);
  EXPECT_EQ(cb.epitstart(2), 0.9);
  EXPECT_EQ(cb.epitend(2), 0.1);
  EXPECT_EQ(cb.epitstart(3), -2.0);
  EXPECT_EQ(cb.epitend(3), 3.0);
  EXPECT_EQ(cb.epitend(16), 0.123456789);
  for (int n = 17; n <= 20; n++) {
    EXPECT_EQ(cb.epitstart(n), n / 10.0) << n;
    EXPECT_EQ(cb.epitend(n), n) << n;
  }
}

TEST_F(EpiTimesData, TimesThatAreNoNumbersReadAsZero)
{
  times();
  cb.epitstart(5) = std::numeric_limits<double>::quiet_NaN();
  cb.epitend(6) = -std::numeric_limits<double>::infinity();
  EpiTimes t = epitimes_copyin();
  EXPECT_EQ(t.start[5], 0.0);
  EXPECT_EQ(t.end[5], 5.0);
  EXPECT_EQ(t.end[6], 0.0);
}

}  // namespace vx::test
