// "Line Patterns and Pen Numbers for Sections" without a window: each row shows its
// own pattern and pen, a pattern no entry of the choice names shows as the nearest
// one, and OK stores the ten settings.
#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "dialogs/zones/sectpat_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

using SectpatData = ModelTest;

struct Row {
  int* pattern;
  int* pen;
};

Row row(int i)
{
  const Row rows[kSectPatRows] = {{&cb.patsec1, &cb.pensec1},
                                  {&cb.patsec2, &cb.pensec2},
                                  {&cb.patsector, &cb.pensector},
                                  {&cb.patsecback, &cb.pensecback},
                                  {&cb.markzpat, &cb.markzpen}};
  return rows[i];
}

TEST_F(SectpatData, RowsShowAndStoreTheirOwnSettings)
{
  for (int i = 0; i < kSectPatRows; i++) {
    *row(i).pattern = 3 * i;
    *row(i).pen = 40000 - 7 * i;
  }
  SectpatFields f = sectpat_copyin();
  for (int i = 0; i < kSectPatRows; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(f.pattern[i], 3 * i);
    EXPECT_EQ(f.pen[i], 40000 - 7 * i);
    f.pattern[i] = 15 - i;
    f.pen[i] = -3 * i;
  }
  sectpat_ok(f);
  for (int i = 0; i < kSectPatRows; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(*row(i).pattern, 15 - i);
    EXPECT_EQ(*row(i).pen, -3 * i);
  }
}

// From a file a pattern may lie outside 0..15: the choice shows the nearest entry and
// an untouched OK stores it, never -1 (no entry selected).
TEST_F(SectpatData, PatternOutsideTheChoiceShowsTheNearestEntry)
{
  struct Case {
    int stored, shown;
  } cases[] = {{-1, 0}, {-500, 0}, {0, 0}, {7, 7}, {15, 15}, {16, 15}, {9999, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    for (int i = 0; i < kSectPatRows; i++) *row(i).pattern = c.stored;
    sectpat_ok(sectpat_copyin());
    for (int i = 0; i < kSectPatRows; i++) EXPECT_EQ(*row(i).pattern, c.shown) << i;
  }
}

}  // namespace

}  // namespace vx::test
