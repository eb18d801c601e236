// "Line Patterns and Pen Numbers" without a window: each row shows and stores its own
// pattern and pen, and a pattern no entry of the choice names opens on the nearest
// entry, so an untouched OK never stores -1.
#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "dialogs/view/linpat_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

using LinpatData = ModelTest;

struct Row {
  int* pattern;
  int* pen;
};

Row row(int i)
{
  const Row rows[kLinPatRows] = {{&cb.patback, &cb.penback},   {&cb.patfront, &cb.penfront},
                                 {&cb.patstri, &cb.penstri},   {&cb.pataxes, &cb.penaxes},
                                 {&cb.patnet, &cb.pennet},     {&cb.patupper, &cb.penupper},
                                 {&cb.patlower, &cb.penlower}, {&cb.patimag, &cb.penimag}};
  return rows[i];
}

TEST_F(LinpatData, RowsShowAndStoreTheirOwnSettings)
{
  for (int i = 0; i < kLinPatRows; i++) {
    *row(i).pattern = 2 * i + 1;
    *row(i).pen = 100000 - 7 * i;
  }
  LinpatFields f = linpat_copyin();
  EXPECT_TRUE(f.replot);
  for (int i = 0; i < kLinPatRows; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(f.pattern[i], 2 * i + 1);
    EXPECT_EQ(f.pen[i], 100000 - 7 * i);
    f.pattern[i] = 14 - i;
    f.pen[i] = -3 * i - 1;
  }
  linpat_ok(f);
  for (int i = 0; i < kLinPatRows; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(*row(i).pattern, 14 - i);
    EXPECT_EQ(*row(i).pen, -3 * i - 1);
  }
}

TEST_F(LinpatData, PatternOutsideTheChoiceOpensOnTheNearestEntry)
{
  struct Case {
    int stored, shown;
  } cases[] = {{-1, 0}, {-70000, 0}, {0, 0}, {9, 9}, {15, 15}, {16, 15}, {123456, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    for (int i = 0; i < kLinPatRows; i++) *row(i).pattern = c.stored;
    linpat_ok(linpat_copyin());
    for (int i = 0; i < kLinPatRows; i++) EXPECT_EQ(*row(i).pattern, c.shown) << i;
  }
}

}  // namespace

}  // namespace vx::test
