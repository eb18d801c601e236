// The band plan of the bitmap outputs: band heights from the memory budget, the
// smaller bands after a failed allocation, the loop over the frame's rows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/modes.h"
#include "core/state_block.h"
#include "output/bands.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class BandTest : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    sb.glmaxwh[0] = sb.glmaxwh[1] = 2048;
    savedfree = freememory;
  }
  void TearDown() override
  {
    qd::Raster::allocfail = nullptr;
    freememory = savedfree;
    ModelTest::TearDown();
  }
  std::function<std::int64_t()> savedfree;
};

// Rows of each band the loop visits.
std::vector<std::pair<int, int>> bandrows(const BandPlan& plan, qd::Raster& band)
{
  std::vector<std::pair<int, int>> rows;
  runbands(plan, band, [&](int) {
    rows.push_back({sb.bandfirst, sb.bandlast});
    return true;
  });
  return rows;
}

}  // namespace

TEST_F(BandTest, EveryRowOnceInBandsOfTheBudgetsHeight)
{
  struct Row {
    int H, maxmemrows;  // frame height; budget in rows of 4 bytes (1 pixel, 32 bits)
    std::vector<std::pair<int, int>> bands;
  } rows[] = {
      {10, 3, {{0, 2}, {3, 5}, {6, 8}, {9, 9}}},  // H 10, F 3: four bands
      {10, 9, {{0, 8}, {9, 9}}},
      {10, 50, {{0, 9}}},  // a frame lower than the band: one band
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.H);
    freememory = [&] { return static_cast<std::int64_t>(r.maxmemrows) * 4; };
    sb.maxmem = 0;
    BandRequest req;
    req.width = 1;
    req.height = r.H;
    req.factor = 1.0;
    qd::Raster band;
    BandPlan plan;
    ASSERT_TRUE(planbands(req, band, plan));
    EXPECT_EQ(plan.bands(), static_cast<int>(r.bands.size()));
    EXPECT_EQ(bandrows(plan, band), r.bands);
    EXPECT_EQ(sb.gworld, nullptr);
  }
}

TEST_F(BandTest, BudgetFromMaximumMemoryWithoutOverflow)
{
  sb.maxmem = 4000;
  EXPECT_EQ(bandbudget(0.8), 4096000);
  BandRequest req;
  req.width = 1000;
  req.height = 5000;
  qd::Raster band;
  BandPlan plan;
  ASSERT_TRUE(planbands(req, band, plan));
  EXPECT_EQ(plan.F, 1024);  // 4,096,000 / 4000 bytes a row
  sb.maxmem = 3000000;      // 3 GB: past 32 bits once multiplied by 1024
  EXPECT_EQ(bandbudget(0.8), 3072000000LL);
}

// The rows a writer keeps beside the band raster share the budget with it: the 32-bit
// rows a 2D band of fewer bits is drawn through, and in the OpenGL modes a band's rows
// across all its strips.
TEST_F(BandTest, RowsKeptBesideTheBandShareTheBudget)
{
  struct Row {
    const char* what;
    int drawmode, depth, width;
    bool scratch, wholerows;
    int F;  // 4,096,000 bytes over the bytes of a row
  } rows[] = {
      {"1 bit", kDraw2D, 1, 2000, false, false, 16384},               // 250 bytes
      {"1 bit, drawn in 32", kDraw2D, 1, 2000, true, false, 496},     // 250 + 8000
      {"16 bits, drawn in 32", kDraw2D, 16, 1000, true, false, 682},  // 2000 + 4000
      {"32 bits, drawn as they are", kDraw2D, 32, 1000, true, true, 1024},
      {"OpenGL, one strip", kDrawGL, 32, 2000, true, true, 512},
      {"OpenGL, three strips", kDrawGL, 32, 5000, false, false, 614},         // strips of 1666 columns: 6664 bytes
      {"OpenGL, three strips gathered", kDrawGL, 32, 5000, true, true, 153},  // 6664 + 20000
  };
  sb.maxmem = 4000;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    sb.drawmode = r.drawmode;
    BandRequest req;
    req.width = r.width;
    req.height = 40000;
    req.depth = r.depth;
    req.strips = true;
    req.scratch = r.scratch;
    req.wholerows = r.wholerows;
    qd::Raster band;
    BandPlan plan;
    ASSERT_TRUE(planbands(req, band, plan));
    EXPECT_EQ(plan.F, r.F);
    EXPECT_EQ(band.height(), r.F);
  }
  sb.drawmode = kDraw2D;
}

TEST_F(BandTest, NarrowOneBitFramesHaveAWholeByteARow)
{
  sb.maxmem = 1;
  BandRequest req;
  req.width = 5;  // five 1-bit pixels: under a byte, still one byte a row
  req.height = 3000;
  req.depth = 1;
  qd::Raster band;
  BandPlan plan;
  ASSERT_TRUE(planbands(req, band, plan));
  EXPECT_EQ(plan.rowbytes, 1);
  EXPECT_EQ(plan.F, 1024);
}

TEST_F(BandTest, FramesWithoutPixelsAreRefusedSilently)
{
  for (double w : {0.0, -5.0, 0.4}) {
    BandRequest req;
    req.width = w;
    req.height = 100;
    qd::Raster band;
    BandPlan plan;
    EXPECT_FALSE(planbands(req, band, plan)) << w;
    req.width = 100;
    req.height = w;
    EXPECT_FALSE(planbands(req, band, plan)) << w;
  }
  EXPECT_EQ(ui.count("message"), 0);
}

TEST_F(BandTest, FailedAllocationsTrySmallerBandsThenGiveUp)
{
  // 500 pixels of 32 bits = 2000 bytes a row; 1000 rows fit the budget.
  sb.maxmem = 1953;  // 1,999,872 bytes: 999 rows
  BandRequest req;
  req.width = 500;
  req.height = 5000;
  qd::Raster::allocfail = [](std::size_t) { return true; };
  qd::Raster band;
  BandPlan plan;
  EXPECT_FALSE(planbands(req, band, plan));
  // Heights 999, 499, 333, 249, ..., each with its message, then the abort message.
  auto msgs = ui.of("message");
  ASSERT_GE(msgs.size(), 3u);
  EXPECT_EQ(msgs[0].title, "Error");
  EXPECT_EQ(msgs[0].text,
            "Memory allocation failed - try setting Maximum Memory to less than 1943 KBytes");  // 999*2000/1028
  EXPECT_EQ(msgs[1].text,
            "Memory allocation failed - try setting Maximum Memory to less than 970 KBytes");  // 499*2000/1028
  EXPECT_EQ(msgs.back().text, "Less than two rows in band - process aborted");
  int tried = 0;
  for (int d = 1; 999 / d > 1; d++) tried++;
  EXPECT_EQ(static_cast<int>(msgs.size()), tried + 1);

  // A failure that passes once the band is small enough.
  ui.clear();
  qd::Raster::allocfail = [](std::size_t bytes) { return bytes > 400000; };
  ASSERT_TRUE(planbands(req, band, plan));
  EXPECT_EQ(plan.F, 199);  // 999 / 5: the first height under 200 rows
  EXPECT_EQ(ui.count("message"), 4);
}

TEST_F(BandTest, ReportedKilobytesDivideBy1028)
{
  sb.maxmem = 1954;  // 2,000,896 bytes: 1000 rows of 2000 bytes
  BandRequest req;
  req.width = 500;
  req.height = 1000;
  qd::Raster::allocfail = [](std::size_t) { return true; };
  qd::Raster band;
  BandPlan plan;
  EXPECT_FALSE(planbands(req, band, plan));
  EXPECT_EQ(ui.of("message").at(0).text,
            "Memory allocation failed - try setting Maximum Memory to less than 1945 KBytes");
}

}  // namespace vx::test
