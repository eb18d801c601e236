// "Main Palette" on screen: Defaults stored at once and kept by Cancel, a value out of
// range refused with the dialog staying open, typing repainting only its own swatch,
// and OK storing the rows.
#include <string>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/packedcolour.h"
#include "core/palette.h"
#include "devsupport/textfile.h"
#include "dialogs/base/filedlg.h"
#include "dialogs/output/palet.h"
#include "support/fixture.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

using P = Cpalet;

// Each test fills a ModalScript and then calls ShowCpalet, whose modal loop runs the scripted
// lambda against the live dialog. The checks after that call read cb.palette, so they see what the
// dialog left behind.
class PaletDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    defpalette();
    builtin0 = cb.palette[0];
    builtin1 = cb.palette[1];
    // Both sets are overwritten after the built-in colours are saved, so a reset is visible. Green
    // tells the sets apart: row 9 is 9, 100, 200 in the first and 9, 101, 200 in the second.
    for (int s = 0; s < 2; s++)
      for (int i = 0; i < 16; i++) cb.palette[s][i] = {i, 100 + s, 200};
  }
  PaletteRows builtin0{}, builtin1{};
};

}  // namespace

// Save writes the fields as they stand, 300 included; Read fills the fields from a
// file of one number a line, and Cancel then leaves the palette as it was.
TEST_F(PaletDialog, FilesSaveTheFieldsAndReadIsUndoneByCancel)
{
  const std::string dir = tempDir("paletdialog");
  const std::string saved = dir + "/saved.pal", typed = dir + "/typed.pal";
  std::string numbers;
  // Sixteen rows of three numbers: row r, component c holds 3r + c + 1, so row 0 red reads 1 and
  // row 15 blue reads 3 * 15 + 2 + 1 = 48.
  for (int k = 0; k < 48; k++) numbers += std::to_string(k + 1) + "\n";
  ASSERT_TRUE(dev::spill(typed, numbers));
  const auto before = cb.palette;
  SetFileChooser(chooseScripted);
  ModalScript script;
  script.expect("Main Palette", "", wxID_NONE, live([&](wxDialog* d) {
                  type(d, P::kRowIds[9].blue, "300");
                  // The path has to be set before the click, because the file is chosen while the
                  // click is being handled.
                  chosenPath = saved;
                  click(d, P::kIdSaveFile);
                  chosenPath = typed;
                  click(d, P::kIdReadFile);
                  EXPECT_EQ(fieldtext(d, P::kRowIds[0].red), "1");
                  EXPECT_EQ(fieldtext(d, P::kRowIds[15].blue), "48");
                  click(d, wxID_CANCEL);
                }));
  EXPECT_EQ(ShowCpalet(), 0);
  SetFileChooser(nullptr);
  const auto lines = dev::lines(dev::slurp(saved));
  ASSERT_EQ(lines.size(), 16u);
  // Row 9 keeps its red 9 and green 100 from SetUp beside the typed 300; values are right-aligned
  // in four columns with a space between.
  EXPECT_EQ(lines[9], "   9  100  300");
  EXPECT_EQ(cb.palette, before);
}

TEST_F(PaletDialog, DefaultsThenCancelLeavesBothSetsBuiltIn)
{
  ModalScript script;
  script.expect("Main Palette", "", wxID_NONE, live([](wxDialog* d) {
                  EXPECT_EQ(fieldtext(d, P::kRowIds[3].red), "3");
                  click(d, P::kIdDefaults);
                  EXPECT_EQ(fieldtext(d, P::kRowIds[3].red), "0");
                  EXPECT_EQ(fieldtext(d, P::kRowIds[3].green), "255");
                  click(d, wxID_CANCEL);
                }));
  // Scripted second because the question opens from inside the first dialog's handler, at the
  // Defaults click.
  script.expect("VORIX", "Do you want to replace the current palette colors with defaults ?", wxID_OK);
  EXPECT_EQ(ShowCpalet(), 0);
  EXPECT_EQ(cb.palette[0], builtin0);
  EXPECT_EQ(cb.palette[1], builtin1);
}

TEST_F(PaletDialog, OutOfRangeIsRefusedAndTypingRepaintsOnlyItsRow)
{
  ModalScript script;
  script.expect("Main Palette", "", wxID_NONE, live([](wxDialog* d) {
                  auto* dlg = static_cast<Cpalet*>(d);
                  d->Update();
                  // Read after Update has carried out pending painting, so it is a painted colour
                  // to compare with once row 5 has changed.
                  const int other = dlg->SwatchColour(P::kRowIds[6]);
                  type(d, P::kRowIds[5].red, "255");
                  type(d, P::kRowIds[5].green, "0");
                  type(d, P::kRowIds[5].blue, "255");
                  d->Update();
                  EXPECT_EQ(dlg->SwatchColour(P::kRowIds[5]), rgbpack(255, 0, 255));
                  EXPECT_EQ(dlg->SwatchColour(P::kRowIds[6]), other);
                  type(d, P::kRowIds[9].blue, "300");
                  click(d, wxID_OK);
                  EXPECT_TRUE(d->IsModal());
                  type(d, P::kRowIds[9].blue, "30");
                  click(d, wxID_OK);
                }));
  script.expect("Error", "Color 9, Blue: Value of 300 is higher than limit of 255", wxID_OK);
  EXPECT_EQ(ShowCpalet(), 1);
  EXPECT_EQ(cb.palette[0][5], (std::array<int, 3>{255, 0, 255}));
  EXPECT_EQ(cb.palette[0][9], (std::array<int, 3>{9, 100, 30}));
  // Green is still 101: OK stored the rows in the first set only.
  EXPECT_EQ(cb.palette[1][9], (std::array<int, 3>{9, 101, 200}));
}

}  // namespace vx::test
