// The fill list without its window: one line a fill in either mode, each value under
// its caption in the heading, and no line for a fill past the count.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "dialogs/crystal/fills_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class FillsData : public ModelTest {
protected:
  // Three fills: a face of crystal 1, a form of every crystal, a face of crystal 2;
  // indices and Cartesian vectors of their own.
  void SetUp() override
  {
    ModelTest::SetUp();
    const struct {
      int type;
      int hkl[3];
      double cart[3];
      int xtl;
    } fills[] = {{0, {1, 0, 0}, {1, 0, 0}, 1},
                 {1, {-1, 2, -3}, {-0.5, 0.25, 1.0 / 3}, 0},
                 {0, {12, -10, 100}, {0.70710678, -0.70710678, 0}, 2}};
    for (int n = 1; n <= 3; n++) {
      const auto& f = fills[n - 1];
      cb.filltype(n) = f.type;
      for (int k = 1; k <= 3; k++) {
        cb.fillhkl(k, n) = f.hkl[k - 1];
        cb.fillcart(k, n) = f.cart[k - 1];
      }
      cb.fillxtl(n) = f.xtl;
    }
    cb.nfill = 3;
  }
};

// Columns [first, last] of the text word in the heading.
struct Span {
  size_t first, last;
};
Span caption(const std::string& heading, const char* word)
{
  const size_t at = heading.find(word);
  EXPECT_NE(at, std::string::npos) << word << " not in \"" << heading << "\"";
  return {at, at + std::string(word).size() - 1};
}

// Columns of the blank-separated values of a line, in order.
std::vector<Span> values(const std::string& line)
{
  std::vector<Span> v;
  for (size_t i = 0; i < line.size();) {
    if (line[i] == ' ') {
      i++;
      continue;
    }
    const size_t end = line.find(' ', i);
    const size_t last = end == std::string::npos ? line.size() - 1 : end - 1;
    v.push_back({i, last});
    i = last + 1;
  }
  return v;
}

}  // namespace

TEST_F(FillsData, OneLineAFillInEitherMode)
{
  EXPECT_EQ(filllines(false), (std::vector<std::string>{"   1       1     0     0      Face       1",
                                                        "   2      -1     2    -3      Form       0",
                                                        "   3      12   -10   100      Face       2"}));
  EXPECT_EQ(filllines(true), (std::vector<std::string>{"   1   1.0000  0.0000  0.0000      Face       1",
                                                       "   2  -0.5000  0.2500  0.3333      Form       0",
                                                       "   3   0.7071 -0.7071  0.0000      Face       2"}));
}

TEST_F(FillsData, LinesFollowTheCount)
{
  cb.nfill = 2;
  EXPECT_EQ(filllines(false).size(), 2u);
  cb.nfill = 0;
  EXPECT_TRUE(filllines(false).empty());
  EXPECT_TRUE(filllines(true).empty());
}

// The number ends under "No.", the three indices stretch across "Indices" (the
// components across "Face normal"), the kind
// starts under "Face/form" and the crystal stands under the last caption, whatever
// the widths of the values: up to the most fills and crystals the tables hold, four
// digits and a sign for an index, one digit before the point for a Cartesian one.
TEST_F(FillsData, EveryValueStandsUnderItsCaption)
{
  for (int n = 4; n <= kMaxFill; n++) {
    cb.filltype(n) = 1;
    for (int k = 1; k <= 3; k++) {
      cb.fillhkl(k, n) = -9999;
      cb.fillcart(k, n) = -9.9999;
    }
    cb.fillxtl(n) = kMaxXtl;
  }
  cb.nfill = kMaxFill;
  for (bool cartesian : {false, true}) {
    SCOPED_TRACE(cartesian ? "Cartesian" : "standard");
    const std::string heading = fillsheading(cartesian);
    const Span no = caption(heading, "No."), indices = caption(heading, cartesian ? "Face normal" : "Indices"),
               kind = caption(heading, "Face/form"), xtl = caption(heading, cartesian ? "Xtl." : "Crystal");
    const std::vector<std::string> lines = filllines(cartesian);
    ASSERT_EQ(lines.size(), static_cast<size_t>(kMaxFill));
    for (const std::string& line : lines) {
      SCOPED_TRACE(line);
      const std::vector<Span> v = values(line);
      ASSERT_EQ(v.size(), 6u);
      EXPECT_GE(v[0].last, no.first);
      EXPECT_LE(v[0].last, no.last);
      EXPECT_LE(v[1].first, indices.first);
      EXPECT_GE(v[3].last, indices.last);
      EXPECT_GE(v[4].first, kind.first);
      EXPECT_LE(v[4].first, kind.last);
      EXPECT_GE(v[5].first, xtl.first);
      EXPECT_LE(v[5].last, xtl.last);
    }
  }
}

}  // namespace vx::test
