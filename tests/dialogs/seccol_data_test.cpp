// "Colors for Sections and Growth Zones" without a window: each row shows the
// components of its own setting and OK packs them back into that setting.
#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "dialogs/zones/seccol_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

using SeccolData = ModelTest;

// A different colour in every setting, written out by hand: red the lowest byte.
struct Row {
  int* setting;
  int red, green, blue;
};

TEST_F(SeccolData, RowsShowAndStoreTheirOwnColours)
{
  const Row rows[kSecColRows] = {{&cb.colsec1, 1, 2, 3},
                                 {&cb.colsec2, 40, 50, 60},
                                 {&cb.colsector, 255, 0, 128},
                                 {&cb.colsecback, 32, 64, 128},
                                 {&cb.markzcol, 0, 255, 7}};
  for (const Row& r : rows) *r.setting = r.red + 256 * r.green + 65536 * r.blue;
  SeccolFields f = seccol_copyin();
  EXPECT_FALSE(f.replot);
  for (int i = 0; i < kSecColRows; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(f.colours[i].red, rows[i].red);
    EXPECT_EQ(f.colours[i].green, rows[i].green);
    EXPECT_EQ(f.colours[i].blue, rows[i].blue);
  }

  // Each row changed in one component of its own: only its setting follows.
  for (int i = 0; i < kSecColRows; i++) {
    int* parts[3] = {&f.colours[i].red, &f.colours[i].green, &f.colours[i].blue};
    *parts[i % 3] = 200 + i;
  }
  seccol_ok(f);
  for (int i = 0; i < kSecColRows; i++) {
    SCOPED_TRACE(i);
    int c[3] = {rows[i].red, rows[i].green, rows[i].blue};
    c[i % 3] = 200 + i;
    EXPECT_EQ(*rows[i].setting, c[0] + 256 * c[1] + 65536 * c[2]);
  }
}

// Untouched, the five colours come back as they were, black included.
TEST_F(SeccolData, UntouchedOkKeepsTheColours)
{
  cb.colsec1 = 0;
  cb.colsec2 = 0xffffff;
  cb.colsector = 0x010203;
  cb.colsecback = 0x804020;
  cb.markzcol = 0x00ff00;
  const int before[5] = {cb.colsec1, cb.colsec2, cb.colsector, cb.colsecback, cb.markzcol};
  seccol_ok(seccol_copyin());
  const int after[5] = {cb.colsec1, cb.colsec2, cb.colsector, cb.colsecback, cb.markzcol};
  for (int i = 0; i < 5; i++) EXPECT_EQ(after[i], before[i]) << i;
}

}  // namespace

}  // namespace vx::test
