// Line colours without a window: each row shows and stores its own line kind's
// colour, split into components and packed back, and an unchanged OK stores every
// colour exactly as it was.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/packedcolour.h"
#include "dialogs/view/lincol_data.h"
#include "dlg_records.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

using LineColours = ModelTest;

}  // namespace

TEST_F(LineColours, EveryRowEditsItsOwnSetting)
{
  // Written out apart from the program's own table, so a row there that pairs a label with another
  // kind's colour fails here.
  const struct {
    const char* label;
    int DisplayFields::*colour;
  } expected[] = {{"Edges - back", &DisplayFields::colback},
                  {"Edges - front", &DisplayFields::colfront},
                  {"Striations", &DisplayFields::colstri},
                  {"Crystal Axes", &DisplayFields::colaxes},
                  {"Stereonet outlines", &DisplayFields::colnet},
                  {"Stereonet symbols - lower hem.", &DisplayFields::collower},
                  {"Stereonet symbols - upper hem.", &DisplayFields::colupper},
                  {"Edges - imaginary", &DisplayFields::colimag}};
  // The loops below index this table up to kLineKinds, so a row added to the program must be added
  // here before the test compiles.
  static_assert(std::size(expected) == kLineKinds);
  for (int row = 0; row < kLineKinds; row++) {
    EXPECT_STREQ(kLineKindRows[row].label, expected[row].label);
    // Each row gets components of its own, 10 * row + 1 to 10 * row + 3, so row 7 holds 71, 72, 73
    // and swapped rows or components show up.
    cb.*expected[row].colour = rowcolour(row);
  }
  LincolFields f = lincol_copyin();
  EXPECT_TRUE(f.replot);
  for (int row = 0; row < kLineKinds; row++) {
    SCOPED_TRACE(expected[row].label);
    EXPECT_EQ(f.colours[row].red, 10 * row + 1);
    EXPECT_EQ(f.colours[row].green, 10 * row + 2);
    EXPECT_EQ(f.colours[row].blue, 10 * row + 3);
  }
  // One row changed: only its setting takes the new colour.
  for (int row = 0; row < kLineKinds; row++) {
    SCOPED_TRACE(expected[row].label);
    LincolFields g = lincol_copyin();
    // Packed with red in the lowest byte: 12 + 34 * 256 + 56 * 65536 = 3678732, the number
    // expected below.
    g.colours[row].red = 12;
    g.colours[row].green = 34;
    g.colours[row].blue = 56;
    lincol_ok(g);
    for (int other = 0; other < kLineKinds; other++)
      EXPECT_EQ(cb.*expected[other].colour, other == row ? 3678732 : rowcolour(other));
    // Put back so that the next pass again starts with every row at its own colour and has a
    // single change to find.
    cb.*expected[row].colour = rowcolour(row);
  }
}

TEST_F(LineColours, UnchangedOkStoresEveryColourAsItWas)
{
  // One colour for each of the eight rows, among them black, white and each component alone at its
  // full 255.
  const int colours[] = {0, 3678732, 0xffffff, 0x0000ff, 0x00ff00, 0xff0000, 0x808080, 0x010203};
  for (int row = 0; row < kLineKinds; row++) cb.*kLineKindRows[row].colour = colours[row];
  LincolFields f = lincol_copyin();
  EXPECT_EQ(f.colours[1].red, 12);
  EXPECT_EQ(f.colours[1].green, 34);
  EXPECT_EQ(f.colours[1].blue, 56);
  // Every setting is spoiled after the copy was taken, so the check at the end passes only if
  // lincol_ok writes each row, not if it leaves them alone.
  for (int row = 0; row < kLineKinds; row++) cb.*kLineKindRows[row].colour = -1;
  lincol_ok(f);
  for (int row = 0; row < kLineKinds; row++) EXPECT_EQ(cb.*kLineKindRows[row].colour, colours[row]) << row;
}

}  // namespace vx::test
