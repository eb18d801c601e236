// The main palette dialog without its window: Defaults acting at once on both sets,
// files read and saved with their messages, and the palette untouched by a failure.
#include <string>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/palette.h"
#include "devsupport/textfile.h"
#include "dialogs/output/palet_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class PaletData : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    defpalette();
    builtin0 = cb.palette[0];
    builtin1 = cb.palette[1];
    for (int s = 0; s < 2; s++)
      for (int i = 0; i < 16; i++) cb.palette[s][i] = {i, 10 + s, 20};
    edited = cb.palette[0];
    dir = tempDir("paletdata");
  }
  PaletteRows builtin0{}, builtin1{}, edited{};
  std::string dir;
};

}  // namespace

TEST_F(PaletData, DefaultsAnsweredOkResetBothSetsAtOnce)
{
  ui.answers.push_back(ui::Answer::Ok);
  PaletteRows rows = palet_copyin();
  rows[5] = {1, 2, 3};
  ASSERT_TRUE(palet_defaults(rows));
  ASSERT_EQ(ui.count("question"), 1);
  EXPECT_EQ(ui.of("question")[0].text, "Do you want to replace the current palette colors with defaults ?");
  EXPECT_EQ(rows, builtin0);
  // the dialog is cancelled now: nothing more is stored, the reset stays
  EXPECT_EQ(cb.palette[0], builtin0);
  EXPECT_EQ(cb.palette[1], builtin1);
}

TEST_F(PaletData, DefaultsAnsweredCancelChangeNothing)
{
  ui.answers.push_back(ui::Answer::Cancel);
  PaletteRows rows = palet_copyin();
  rows[5] = {1, 2, 3};
  const PaletteRows before = rows;
  EXPECT_FALSE(palet_defaults(rows));
  EXPECT_EQ(rows, before);
  EXPECT_EQ(cb.palette[0], edited);
  EXPECT_NE(cb.palette[1], builtin1);
}

TEST_F(PaletData, OkStoresTheMainSetOnly)
{
  PaletteRows rows = palet_copyin();
  EXPECT_EQ(rows, edited);
  rows[15] = {255, 0, 7};
  const auto second = cb.palette[1];
  palet_ok(rows);
  EXPECT_EQ(cb.palette[0], rows);
  EXPECT_EQ(cb.palette[1], second);
}

TEST_F(PaletData, SavedRowsReadBackOutOfRangeValuesIncluded)
{
  PaletteRows rows = palet_copyin();
  rows[2] = {300, -1, 256};
  const std::string path = dir + "/odd.pal";
  ASSERT_TRUE(palet_save(path.c_str(), rows));
  PaletteRows back = builtin0;
  ASSERT_TRUE(palet_read(path.c_str(), back));
  EXPECT_EQ(back, rows);
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_EQ(cb.palette[0], edited);  // files never touch the palette itself
}

TEST_F(PaletData, FailuresShowTheirMessageAndKeepTheRows)
{
  const std::string shortfile = dir + "/short.pal";
  ASSERT_TRUE(dev::spill(shortfile, std::string(47, ' ') + "1 2 3 x 5\n"));
  struct Case {
    std::string path;
    std::string message;
  };
  const Case cases[] = {{dir + "/missing.pal", "File open failed: " + dir + "/missing.pal"},
                        {shortfile, "File read failed: " + shortfile}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ui.clear();
    PaletteRows rows = edited;
    EXPECT_FALSE(palet_read(c.path.c_str(), rows));
    EXPECT_EQ(rows, edited);
    ASSERT_EQ(ui.count("message"), 1);
    // A file that fails is refused as every failure to open, read or write is.
    EXPECT_EQ(ui.of("message")[0].title, "Error");
    EXPECT_EQ(ui.of("message")[0].text, c.message);
  }
  ui.clear();
  EXPECT_FALSE(palet_save((dir + "/no/such/folder/x.pal").c_str(), edited));
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Error");
  EXPECT_EQ(ui.of("message")[0].text, "File open failed: " + dir + "/no/such/folder/x.pal");
}

}  // namespace vx::test
