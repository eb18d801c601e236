// Z-matrix files and the listing: the written lines, the round trip, the capacity a
// file gives, the marker and its orientation, the refused files that change nothing,
// and the failures of writing.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/vec3.h"
#include "devsupport/textfile.h"
#include "dialogs/base/validators_data.h"
#include "support/fixture.h"
#include "zmatrix/zmatrix.h"
#include "zmatrix/zmtfile.h"
#include "zmatsupport.h"

namespace vx::test {
namespace {

// Fixture for the file tests. It replaces the global zm before and after each test, as
// ZmatModelTest does, and adds a folder of its own for the files a test writes and reads.
class ZmtFile : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    zm = ZmatData{};
    dir = tempDir("zmtfile");
  }
  void TearDown() override
  {
    // The tool's data are reset before the base class tears down, the reverse of the order in
    // SetUp.
    zm = ZmatData{};
    ModelTest::TearDown();
  }
  // The text as a file of the test folder.
  std::string file(const std::string& name, const std::string& text)
  {
    // Loops below pass the same name for every case, so they count on spill replacing the earlier
    // text. A failed write is reported here, but the path is still returned and the test goes on.
    const std::string path = dir + "/" + name;
    EXPECT_TRUE(dev::spill(path, text));
    return path;
  }
  std::string dir;
};

// Data no file below gives, to see that a refused file leaves them.
ZmatData marked()
{
  ZmatData z;
  // Seven rows is a capacity no successful read can give, since that is at least 10. A reader that
  // touched the tables before it refused a file would therefore show in maxzmat and in the table
  // size.
  z.zmatrow.assign(7, zrow("mark", 3, 3.5, 2, 2.5, 1, 1.5, 9));
  z.zmatcart.resize(7);
  z.nzmat = 5;
  z.maxzmat = 7;
  // Nine different values, 10 to 18, so that a test can tell which components a read replaced and
  // which it left.
  for (int i = 0; i < 9; i++) z.zmatorient[i] = 10 + i;
  return z;
}

// Compares the counts, the rows in use and the orientation. Rows from nzmat on and the converted
// atoms in zmatcart are not compared. A failed ASSERT leaves only this helper, so the calling test
// carries on after it.
void expectsame(const ZmatData& a, const ZmatData& b)
{
  ASSERT_EQ(a.nzmat, b.nzmat);
  EXPECT_EQ(a.maxzmat, b.maxzmat);
  // Must hold before the loop, which indexes both tables by a's row count.
  ASSERT_EQ(a.zmatrow.size(), b.zmatrow.size());
  for (int k = 0; k < a.nzmat; k++) {
    const ZmatRow &r = a.zmatrow[k], &s = b.zmatrow[k];
    EXPECT_STREQ(r.label, s.label) << "row " << k;
    EXPECT_EQ(r.bondatom, s.bondatom);
    EXPECT_EQ(r.angatom, s.angatom);
    EXPECT_EQ(r.dihatom, s.dihatom);
    EXPECT_EQ(r.type, s.type);
    EXPECT_DOUBLE_EQ(r.dist, s.dist);
    EXPECT_DOUBLE_EQ(r.angle, s.angle);
    EXPECT_DOUBLE_EQ(r.dihed, s.dihed);
  }
  for (int i = 0; i < 9; i++) EXPECT_DOUBLE_EQ(a.zmatorient[i], b.zmatorient[i]) << i;
}

TEST_F(ZmtFile, WrittenLinesFollowTheFileLayout)
{
  setzmat(peroxide(), {1, 2, 3, 0, 1, 0, 1, 0, 0});
  // -1234.50000 takes 11 characters where the other reals fill 10. The line has to grow by one
  // character and keep the blank before the number, because the fields are told apart by blanks on
  // reading.
  zm.zmatrow[3].dist = -1234.5;
  // The type follows three blanks without padding, so -17 makes the line longer instead of using
  // up the blanks.
  zm.zmatrow[3].type = -17;
  EXPECT_EQ(zmttext(zm),
            " O1     0    0.00000 0    0.00000 0    0.00000   8\n"
            " O2     1    1.45000 0    0.00000 0    0.00000   8\n"
            " H1     1    0.97000 2  100.00000 0    0.00000   1\n"
            " H2     2 -1234.50000 1  100.00000 3  120.00000   -17\n"
            "\n"
            "ORIENTATION DATA\n"
            "    1.00000    2.00000    3.00000\n"
            "    0.00000    1.00000    0.00000\n"
            "    1.00000    0.00000    0.00000\n");
}

TEST_F(ZmtFile, WrittenFileReadsBackWithBlanksAndEmptyLabelsKeptApart)
{
  // Two labels would break a file split at blanks: "C 1" would read as label C with bond atom 1,
  // and an empty label would let the bond atom slide into its place. They are expected back as C_1
  // and XX.
  setzmat({zrow("C", 0, 0, 0, 0, 0, 0, 6), zrow("C 1", 1, 1.54, 0, 0, 0, 0, 6), zrow("", 1, 1.09, 2, 109.5, 0, 0, 1),
           zrow("Hydrog", 2, 1.09, 1, 109.5, 3, -60.25, 1)},
          {0.5, -1.25, 2, 0, 0, 1, 0, 1, 0});
  const std::string path = dir + "/round.zmt";
  ASSERT_TRUE(writezmt(path.c_str(), zm));
  ZmatData back = marked();
  ASSERT_TRUE(readzmt(path.c_str(), back));
  // The expected data start as a copy of what was written, so only the two labels and the capacity
  // need changing by hand.
  ZmatData want = zm;
  std::strcpy(want.zmatrow[1].label, "C_1");
  std::strcpy(want.zmatrow[2].label, "XX");
  want.maxzmat = 11;  // 9 lines: 4 rows, the empty line, the marker, 3 vectors
  // setzmat made 20 rows, the file gives 11. The rows cut off here are all empty.
  want.zmatrow.resize(11);
  expectsame(back, want);
  EXPECT_EQ(ui.count("message"), 0);
}

// The capacity is the number of lines + 2, at least 10, whatever ends the lines.
TEST_F(ZmtFile, CapacityFollowsTheLineReadsOfTheFile)
{
  // Builds n identical row lines with the given line end, so that the row count equals the line
  // count until a case adds something.
  auto lines = [](int n, const char* end) {
    std::string t;
    for (int k = 0; k < n; k++) t += "H 1 1.0" + std::string(end);
    return t;
  };
  // 3 lines would give 5 and are raised to 10; 40 lines give 42. CR LF must count as one line end,
  // or the third case would give 82. Empty lines add to the capacity but make no row: 9 rows and 3
  // empty lines give 12 + 2 = 14.
  const struct {
    const char* what;
    std::string text;
    int nzmat, maxzmat;
  } cases[] = {
      {"3 lines", lines(3, "\n"), 3, 10},
      {"40 lines ending in LF", lines(40, "\n"), 40, 42},
      {"40 lines ending in CR LF", lines(40, "\r\n"), 40, 42},
      {"40 lines ending in CR", lines(40, "\r"), 40, 42},
      {"40 lines, the last without a line end", lines(39, "\n") + "H", 40, 42},
      {"empty", "", 0, 10},
      {"12 lines, 3 of them empty", lines(9, "\n") + "\n\n\n", 9, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZmatData z = marked();
    ASSERT_TRUE(readzmt(file("cap.zmt", c.text).c_str(), z));
    EXPECT_EQ(z.nzmat, c.nzmat);
    EXPECT_EQ(z.maxzmat, c.maxzmat);
    EXPECT_EQ(z.zmatrow.size(), static_cast<std::size_t>(c.maxzmat));
    EXPECT_EQ(z.zmatcart.size(), static_cast<std::size_t>(c.maxzmat));
    // The rows left over must be fresh ones, with none of the "mark" labels that the old table
    // held.
    for (int k = c.nzmat; k < c.maxzmat; k++) EXPECT_EQ(z.zmatrow[k].label[0], 0) << "row " << k;
  }
}

TEST_F(ZmtFile, RowLinesAreReadFreeFormWithMissingFieldsZero)
{
  // Mixes tabs, runs of blanks, leading blanks and an empty line between rows. Carbon12 is cut to
  // the six characters a label keeps, and N has no field but its label.
  const std::string text = "  Carbon12\t1   1.5\n\nN\n\t H  1 0.9 2\t104 3   -30.5  7 \n";
  ZmatData z = marked();
  ASSERT_TRUE(readzmt(file("free.zmt", text).c_str(), z));
  // Copying z makes the orientation check inside expectsame compare z with itself. The loop at the
  // end of the test therefore checks the orientation against the marked values.
  ZmatData want = z;
  want.zmatrow.assign(10, ZmatRow{});
  want.zmatrow[0] = zrow("Carbon", 1, 1.5);
  want.zmatrow[1] = zrow("N");
  want.zmatrow[2] = zrow("H", 1, 0.9, 2, 104, 3, -30.5, 7);
  want.nzmat = 3;
  want.maxzmat = 10;
  expectsame(z, want);
  for (int i = 0; i < 9; i++) EXPECT_EQ(z.zmatorient[i], 10 + i) << "no marker: the orientation stays";
}

TEST_F(ZmtFile, MarkerIsItsFirstSixteenCharactersAndTheRealsMayStandAnywhere)
{
  // Reading stops after the ninth real, so the words behind it do no harm. A vector is taken only
  // when all three of its reals are there: with 7 8 alone, the third one keeps 16, 17, 18.
  const struct {
    const char* what;
    std::string tail;
    std::vector<double> orient;
  } cases[] = {
      {"text after the marker, reals over several lines",
       "ORIENTATION DATA and more\n1 2\n3 4 5 6\n\n7\t8 9 junk follows\nnot read\n",
       {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"the file ends in the third vector: it keeps its old values",
       "ORIENTATION DATA\n1 2 3\n4 5 6\n7 8\n",
       {1, 2, 3, 4, 5, 6, 16, 17, 18}},
      {"the marker alone", "ORIENTATION DATA", {10, 11, 12, 13, 14, 15, 16, 17, 18}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZmatData z = marked();
    // Each case starts with two rows, so nzmat of 2 also shows that the marker and the lines of
    // reals are not counted as rows.
    ASSERT_TRUE(readzmt(file("mark.zmt", "O\nH 1 1.0\n\n" + c.tail).c_str(), z));
    EXPECT_EQ(z.nzmat, 2);
    for (int i = 0; i < 9; i++) EXPECT_EQ(z.zmatorient[i], c.orient[i]) << i;
  }
}

TEST_F(ZmtFile, RefusedFilesNameTheLineAndChangeNothing)
{
  // Pads the distance with leading zeros, which leave its value at 1.5. With a limit of 253 bytes
  // that is 4 + 246 + 3, so the line fills the limit exactly.
  const std::string longest = "H 1 " + std::string(kZmtLineMax - 4 - 3, '0') + "1.5";
  ASSERT_EQ(longest.size(), static_cast<std::size_t>(kZmtLineMax));
  {
    ZmatData z = marked();
    ASSERT_TRUE(readzmt(file("longest.zmt", "O\n" + longest + "\n").c_str(), z));
    EXPECT_EQ(z.zmatrow[1].dist, 1.5);
  }
  // One byte more than the longest line is refused, the line end not counted. Line numbers include
  // empty lines. ORIENTATION DAT is one character short of the marker and so is read as a row
  // whose bond atom is DAT. In the 1e400 case two good vectors come before the bad value, yet the
  // orientation must stay as it was, so nothing may be stored until the whole file has been read.
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {"O\n" + longest + "0\n", "Line 2 is longer than 253 bytes - the file is not read"},
      {"O\nH 1 abc\n", "Line 2: the distance \"abc\" is not a number - the file is not read"},
      {"H 1.5\n", "Line 1: the bond atom \"1.5\" is not a whole number - the file is not read"},
      {"H 99999999999\n", "Line 1: the bond atom \"99999999999\" is out of range - the file is not read"},
      {"H 1 1 2 90 3 0 -99999999999\n", "Line 1: the type \"-99999999999\" is out of range - the file is not read"},
      {"H 1 1e11\n", "Line 1: the distance \"1e11\" is out of range - the file is not read"},
      {"H 1 1 2 nan\n", "Line 1: the angle \"nan\" is not a number - the file is not read"},
      {"H 1 1 2 90 3 0 1 extra\n", "Line 1: more than 8 fields - the file is not read"},
      {"O\n\nORIENTATION DATA\n1 2 x\n", "Line 4: the orientation value \"x\" is not a number - the file is not read"},
      {"O\n\nORIENTATION DATA\n0 0 0\n1 0 0\n0 0 1e400\n",
       "Line 6: the orientation value \"1e400\" is not a number - the file is not read"},
      {"O\nH 1 1.0 2 90 3 0 1 " + std::string(300, '9') + "\n",
       "Line 2 is longer than 253 bytes - the file is not read"},
      {"Orient 1 2\nORIENTATION DAT\n", "Line 2: the bond atom \"DAT\" is not a whole number - the file is not read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    ui.clear();
    ZmatData z = marked();
    EXPECT_FALSE(readzmt(file("bad.zmt", c.text).c_str(), z));
    expectsame(z, marked());
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].title, "Error");
    EXPECT_EQ(ui.of("message")[0].text, c.message);
  }
}

// A file that is no text (a picture chosen by mistake): the message quotes the word
// it stopped at in printable ASCII, so that a message box can show it and a terminal
// does not obey the control bytes in it.
TEST_F(ZmtFile, ABinaryFileIsRefusedWithAPrintableMessage)
{
  // Bytes outside printable ASCII are quoted as \x and two hex digits. A long word is cut: of
  // eight control bytes five are shown, then three dots. The last case has DEL (0x7f), which is
  // ASCII but not printable.
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {dev::slurp(std::string(VORIX_TEST_DATA) + "/zmatrix/binary.zmt"),
       "Line 3: the bond atom \"\\x80\\x1b[2J\\xff\" is not a whole number - the file is not read"},
      {"O\nH 1 \xe9\xe9\n", "Line 2: the distance \"\\xe9\\xe9\" is not a number - the file is not read"},
      {"O\nH 1 1.0 2 90 3 0 \x01\x02\x03\x04\x05\x06\x07\x08\n",
       "Line 2: the type \"\\x01\\x02\\x03\\x04\\x05...\" is not a whole number - the file is not read"},
      {"O\n\nORIENTATION DATA\n0 0 0\n1 0\x7f 0\n",
       "Line 5: the orientation value \"0\\x7f\" is not a number - the file is not read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    ui.clear();
    ZmatData z = marked();
    EXPECT_FALSE(readzmt(file("binary.zmt", c.text).c_str(), z));
    expectsame(z, marked());
    ASSERT_EQ(ui.count("message"), 1);
    const std::string text = ui.of("message")[0].text;
    EXPECT_EQ(text, c.message);
    // Bytes from 0x80 up fail this test whether char is signed or not: as negative values they are
    // below 0x20, as positive ones above 0x7e.
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char ch) { return ch >= 0x20 && ch < 0x7f; }));
  }
}

TEST_F(ZmtFile, FilesThatCannotBeOpenedOrReadChangeNothing)
{
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {dir + "/none.zmt", "File open failed: " + dir + "/none.zmt: No such file or directory"},
      {dir, "Error reading the Z-matrix file"},  // a folder opens but gives no text
  };
  for (const auto& c : cases) {
    ui.clear();
    ZmatData z = marked();
    EXPECT_FALSE(readzmt(c.path.c_str(), z));
    expectsame(z, marked());
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].text, c.message);
  }
}

// Write keeps the unit vectors of the orientation to 5 decimals; Read and then Show
// (the orientation rule, the conversion) take them back without the warning and put
// every atom where it was, to the file's precision.
TEST_F(ZmtFile, AWrittenOrientationReadsBackToTheSameMolecule)
{
  // Each normal is exactly perpendicular to its vector, but most are far from unit length, so the
  // rule has to scale them and the 5 decimals of the file have to round them.
  const std::vector<double> orients[] = {
      {0, 0, 0, 1, 2, 2, 2, -1, 0},  // written as (0.33333, 0.66667, 0.66667), (0.89443, -0.44721, 0)
      {1, -2, 0.5, 0.6, 0, -0.8, 0.8, 0, 0.6},
      {3.25, 1, -4, -1, 3, 7, 5, 4, -1},
      {0, 0, 0, -2, 1, 3, 1, 5, -1},
      {0, 0, 0, 1, 1, 1, 1, -2, 1},
  };
  const std::string path = dir + "/turned.zmt";
  for (const auto& orient : orients) {
    SCOPED_TRACE(testing::Message() << orient[3] << " " << orient[4] << " " << orient[5]);
    ui.clear();
    setzmat(peroxide(), orient);
    // The rule changes zm.zmatorient in place to unit vectors. It has to run before the conversion
    // and the writing, so that both use the same numbers.
    ASSERT_EQ(zmatorientrule(zm.zmatorient).result, ZmatOrientResult::Taken);  // Write and Show take the grid so
    ASSERT_EQ(zmatconv(), "");
    const std::vector<ZmatAtom> shown(zm.zmatcart.begin(), zm.zmatcart.begin() + 4);
    ASSERT_TRUE(writezmt(path.c_str(), zm));
    // Emptied so that whatever the second conversion uses must come from the file.
    zm = ZmatData{};
    ASSERT_TRUE(readzmt(path.c_str(), zm));
    const ZmatOrientRule rule = zmatorientrule(zm.zmatorient);
    // Rounding tilts the normal slightly. For the first case 0.33333 * 0.89443 - 0.66667 * 0.44721
    // is about -1.1e-6, far below the 5e-5 that the rule is known to accept.
    EXPECT_EQ(rule.result, ZmatOrientResult::Taken);
    EXPECT_EQ(rule.text, "");
    // The rule removes the tilt left by rounding, so the normal is perpendicular to double
    // precision again and not just to the file's 5 decimals.
    EXPECT_NEAR(dot3(zm.zmatorient + 3, zm.zmatorient + 6), 0.0, 1e-15);
    ASSERT_EQ(zmatconv(), "");
    for (int a = 0; a < 4; a++)
      for (int i = 0; i < 3; i++) EXPECT_NEAR(zm.zmatcart[a].xyz[i], shown[a].xyz[i], 2e-5) << "atom " << a + 1;
  }
  // Pins the rounded text itself, to show that the round trip above really went through shortened
  // numbers.
  setzmat(peroxide(), orients[0]);
  ASSERT_EQ(zmatorientrule(zm.zmatorient).result, ZmatOrientResult::Taken);
  EXPECT_NE(zmttext(zm).find("\n    0.33333    0.66667    0.66667\n    0.89443   -0.44721    0.00000\n"),
            std::string::npos);
  // A normal that is truly off perpendicular still gets the warning and its replacement.
  ui.clear();
  ZmatData z;
  // The dot product is 0.8 * 0.61 - 0.6 * 0.8 = 0.008, far more than rounding to 5 decimals can
  // cause.
  ASSERT_TRUE(readzmt(file("off.zmt", "O\n\nORIENTATION DATA\n0 0 0\n0 0.8 0.6\n0 0.61 -0.8\n").c_str(), z));
  const ZmatOrientRule rule = zmatorientrule(z.zmatorient);
  EXPECT_EQ(rule.result, ZmatOrientResult::Replaced);
  ShowRefusal(Refusal(rule.text, rule.title));
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, "Vector and plane not parallel - plane will be reset to default");
  // The default normal (0, -vz, vy) for the vector (0, 0.8, 0.6).
  const double replaced[3] = {0, -0.6, 0.8};
  for (int i = 0; i < 3; i++) EXPECT_NEAR(z.zmatorient[6 + i], replaced[i], 1e-15);
}

TEST_F(ZmtFile, ListingHasTwoBlanksBeforeTheTypeAndTheConvertedAtoms)
{
  setzmat(water());
  // The second half of the listing prints zmatcart, so the conversion has to come first.
  ASSERT_EQ(zmatconv(), "");
  EXPECT_EQ(zmatlisting(zm),
            "Z-matrix:\n"
            "\n"
            " O      0    0.00000 0    0.00000 0    0.00000  8\n"
            " H      1    0.96000 0    0.00000 0    0.00000  1\n"
            " H      1    0.96000 2  104.50000 0    0.00000  1\n"
            "\n"
            "Converted Cartesian coordinates:\n"
            "\n"
            " O         0.00000    0.00000    0.00000  8\n"
            " H         0.96000    0.00000    0.00000  1\n"
            " H        -0.24036    0.92942    0.00000  1\n");
  // With no rows the tables still hold 20 empty ones. The listing goes by nzmat and prints just
  // its headings.
  setzmat({});
  EXPECT_EQ(zmatlisting(zm), "Z-matrix:\n\n\nConverted Cartesian coordinates:\n\n");
}

TEST_F(ZmtFile, WritersReportAFileTheyCannotMakeAndKeepTheOldOne)
{
  setzmat(water());
  ASSERT_EQ(zmatconv(), "");
  // The parent folders do not exist, so neither writer can create its file. Each reports this in
  // its own words.
  const std::string nowhere = dir + "/no/such/folder/x";
  EXPECT_FALSE(writezmt(nowhere.c_str(), zm));
  EXPECT_FALSE(writezmatkbd(nowhere.c_str(), zm));
  ASSERT_EQ(ui.count("message"), 2);
  EXPECT_EQ(ui.of("message")[0].text, "File open failed");
  EXPECT_EQ(ui.of("message")[1].text, "Error opening ZMAT.KBD file");

  const std::string kbd = dir + "/ZMAT.KBD";
  // The earlier text makes sure that a successful write replaces the whole file and does not add
  // to it.
  ASSERT_TRUE(dev::spill(kbd, "old"));
  ASSERT_TRUE(writezmatkbd(kbd.c_str(), zm));
  EXPECT_EQ(dev::slurp(kbd), zmatlisting(zm));
}

}  // namespace
}  // namespace vx::test
