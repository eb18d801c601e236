// "Select Color" without a window: labels, palette entries and the colour given back.
#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/packedcolour.h"
#include "dialogs/base/palcols_data.h"
#include "support/fixture.h"

namespace vx::test {

TEST(ColourLabel, ThreeComponentsInFieldsOfThree)
{
  EXPECT_EQ(colorlabel(255 + 65536 * 128), "255   0 128");
  EXPECT_EQ(colorlabel(7 + 256 * 77), "  7  77   0");
  EXPECT_EQ(colorlabel(0), "  0   0   0");
}

class PalcolsData : public ModelTest {};

TEST_F(PalcolsData, EntriesComeFromTheMainPaletteAndTheCustomColourFromSelectionZero)
{
  for (int k = 1; k <= kPaletteEntries; k++) cb.palette[0][k - 1] = {k, 2 * k, 3 * k};
  cb.palette[1][0] = {9, 9, 9};  // the second palette is never offered
  const int custom = rgbpack(200, 100, 50);
  // selection, colour given back
  const struct { int selection, color; } rows[] = {
      {0, custom},
      {1, rgbpack(1, 2, 3)},
      {6, rgbpack(6, 12, 18)},
      {16, rgbpack(16, 32, 48)},
      {17, custom},   // no such entry: the custom colour, never a slot past the palette
      {-1, custom},
  };
  for (const auto& r : rows) EXPECT_EQ(chosencolor(r.selection, custom), r.color) << r.selection;
  EXPECT_EQ(palettecolor(16), rgbpack(16, 32, 48));
}

}  // namespace vx::test
