// Palette files: the written layout, the free-form reader and its refusals, and the
// save that never damages the old file.
#include <string>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/palette.h"
#include "devsupport/textfile.h"
#include "files/palettefile.h"
#include "support/filesize.h"
#include "support/fixture.h"

namespace vx::test {
namespace {

class PaletteFile : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    defpalette();
    builtin = cb.palette[0];
    dir = tempDir("palettefile");
  }
  PaletteRows builtin{};
  std::string dir;
};

// A set of rows no input below produces, to see that a refused text leaves them.
PaletteRows marked()
{
  PaletteRows r{};
  for (int i = 0; i < 16; i++) r[i] = {i + 1000, -i, 7 * i};
  return r;
}

// The 48 numbers of rows with the separator after each.
std::string joined(const PaletteRows& rows, const char* sep)
{
  std::string s;
  for (const auto& row : rows)
    for (int c : row) s += std::to_string(c) + sep;
  return s;
}

TEST_F(PaletteFile, BuiltInPaletteWritesSixteenLinesOfFourteenAndReadsBack)
{
  const std::string path = dir + "/builtin.pal";
  ASSERT_EQ(writepalettefile(path.c_str(), builtin), PalStatus::Ok);
  const std::string text = dev::slurp(path);
  const auto lines = dev::lines(text);
  ASSERT_EQ(lines.size(), 16u);
  for (const std::string& l : lines) EXPECT_EQ(l.size(), 14u) << l;
  EXPECT_EQ(lines[10], " 255    0  128");
  EXPECT_EQ(text.back(), '\n');
  PaletteRows back = marked();
  ASSERT_EQ(readpalettefile(path.c_str(), back), PalStatus::Ok);
  EXPECT_EQ(back, builtin);
}

TEST_F(PaletteFile, ValuesOutsideTheByteRangeAreWrittenAndReadAsTheyAre)
{
  PaletteRows odd = builtin;
  odd[3] = {300, -5, 1234567};
  const std::string text = palettetext(odd);
  EXPECT_NE(text.find("\n 300   -5 1234567\n"), std::string::npos);
  PaletteRows back{};
  ASSERT_TRUE(parsepalette(text, back));
  EXPECT_EQ(back, odd);
}

TEST_F(PaletteFile, LayoutOfTheNumbersDoesNotMatter)
{
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"one line", joined(builtin, " ")},
      {"one number a line", joined(builtin, "\n")},
      {"tabs and CR LF", joined(builtin, "\t\r\n")},
      {"signs and text after the 48th", "+" + joined(builtin, "  ") + "x 1 2 3 junk"},
      {"a number fused to text after the 48th", joined(builtin, " ") + "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PaletteRows got = marked();
    ASSERT_TRUE(parsepalette(c.text, got));
    EXPECT_EQ(got, builtin);
  }
}

TEST_F(PaletteFile, ShortOrBrokenTextIsRefusedAndChangesNothing)
{
  std::string full = joined(builtin, " ");
  std::string forty7;
  for (int i = 0, n = 0; n < 47; i++)
    if (full[i] == ' ') {
      n++;
      if (n == 47) forty7 = full.substr(0, i);
    }
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"47 numbers", forty7},
      {"a letter before the 48th", forty7 + " a 5"},
      {"a letter glued to a number", "12a " + full},
      {"a sign without digits", "- " + full},
      {"above the int range", "2147483648 " + full},
      {"below the int range", "-2147483649 " + full},
      {"far above the int range", "99999999999999999999999 " + full},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PaletteRows got = marked();
    EXPECT_FALSE(parsepalette(c.text, got));
    EXPECT_EQ(got, marked());
  }
}

TEST_F(PaletteFile, TheIntLimitsThemselvesRead)
{
  PaletteRows got{};
  ASSERT_TRUE(parsepalette("2147483647 -2147483648 " + joined(builtin, " "), got));
  EXPECT_EQ(got[0][0], 2147483647);
  EXPECT_EQ(got[0][1], -2147483647 - 1);
  EXPECT_EQ(got[0][2], builtin[0][0]);
}

TEST_F(PaletteFile, ReadTellsOpenFromReadFailures)
{
  PaletteRows got = marked();
  EXPECT_EQ(readpalettefile((dir + "/missing.pal").c_str(), got), PalStatus::OpenFailed);
  const std::string shortfile = dir + "/short.pal";
  ASSERT_TRUE(dev::spill(shortfile, "1 2 3\n"));
  EXPECT_EQ(readpalettefile(shortfile.c_str(), got), PalStatus::ReadFailed);
  EXPECT_EQ(got, marked());
}

TEST_F(PaletteFile, AFailedSaveLeavesTheOldFileWhole)
{
  const std::string path = dir + "/kept.pal";
  const std::string old = palettetext(marked());
  ASSERT_TRUE(dev::spill(path, old));
  {
    FileSizeLimit limit(100);  // the palette needs 224 bytes
    EXPECT_EQ(writepalettefile(path.c_str(), builtin), PalStatus::WriteFailed);
  }
  EXPECT_EQ(dev::slurp(path), old);
  EXPECT_EQ(writepalettefile((dir + "/no/such/folder/x.pal").c_str(), builtin), PalStatus::OpenFailed);
}

}  // namespace
}  // namespace vx::test
