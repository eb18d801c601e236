// HALL.DAT: the committed list against its script and the space-group table (spglib),
// reading its lines, the fields of a line, and the search by number.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "files/halldat.h"
#include "spacegroup/sg_oracle.h"
#include "spacegroup/spacegroup.h"
#include "support/fixture.h"

namespace vx::test {
namespace {

const std::string kDataDir = std::string(VORIX_SOURCE_DIR) + "/data";
const std::string kHallDat = kDataDir + "/HALL.DAT";

std::vector<std::string> committedlines()
{
  std::vector<std::string> lines;
  EXPECT_EQ(readhalllines(kHallDat.c_str(), lines), 1);
  return lines;
}

// The lines a file of the given bytes reads as.
std::vector<std::string> readbytes(const std::string& bytes)
{
  std::string path = tempDir("halldat") + "/HALL.DAT";
  EXPECT_TRUE(dev::spill(path, bytes));
  std::vector<std::string> lines;
  EXPECT_EQ(readhalllines(path.c_str(), lines), 1);
  return lines;
}

TEST(HallDat, CommittedFileHas530LinesThatFitTheBuffer)
{
  std::string text = dev::slurp(kHallDat);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.find('\r'), std::string::npos);
  std::vector<std::string> raw = dev::lines(text);
  ASSERT_EQ(raw.size(), 530u);
  for (const std::string& l : raw) EXPECT_LE(l.size(), static_cast<std::size_t>(kHallLineChars)) << l;
  EXPECT_EQ(raw[80], "   14:b1      P 1 21/c 1    -P 2ybc");
  EXPECT_EQ(committedlines().size(), 530u);
}

TEST(HallDat, RegeneratingGivesTheCommittedFile)
{
  if (!std::filesystem::exists("/usr/bin/python3")) GTEST_SKIP() << "no /usr/bin/python3 to run tools/gen_hall.py";
  std::string out = tempDir("hall-gen") + "/HALL.DAT";
  std::string cmd = std::string("/usr/bin/python3 ") + VORIX_SOURCE_DIR + "/tools/gen_hall.py " + out;
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  EXPECT_EQ(dev::slurp(out), dev::slurp(kHallDat)) << "data/HALL.DAT is out of date: run tools/gen_hall.py";
}

class HallGroups : public ModelTest {};

// Each line's number, H-M and Hall symbol make, through setspgrp, the group of the
// line's number, and the symbols make spglib's operations of that setting. The number
// and the H-M symbol name the setting itself; three settings of 68 share their Hall
// symbol with an earlier line, which that symbol then names.
TEST_F(HallGroups, EveryLineGivesOneGroupBySymbolHallAndNumber)
{
  std::vector<std::string> lines = committedlines();
  ASSERT_EQ(lines.size(), 530u);
  unitcrystal(1);
  for (const std::string& text : lines) {
    SCOPED_TRACE(text);
    HallSymbols s = hallsymbols(text);
    std::size_t colon = s.number.find(':');
    int number = std::atoi(s.number.c_str());
    std::string ext = colon == std::string::npos ? "" : s.number.substr(colon + 1);
    std::vector<OpKey> expected = spglibops(number, ext);
    ASSERT_FALSE(expected.empty()) << "spglib has no setting " << s.number;
    const std::string symbols[3] = {s.hm, s.hall, s.number};
    for (int kind = 0; kind < 3; kind++) {
      SCOPED_TRACE("kind " + std::to_string(kind));
      cb.xtlclass(1) = 0;
      ASSERT_EQ(setspgrp(symbols[kind].c_str(), kind, 0, 1), 0);
      EXPECT_EQ(cb.sgnum, number);
      if (kind != 1) {
        EXPECT_EQ(std::string(cb.sgnumstr.c_str()), s.number);
      }
      SgGroup g;
      ClearSgError();
      ASSERT_EQ(SgFromSymbol(g, symbols[kind].c_str(), kind, 0), 0) << SgErrorText();
      EXPECT_EQ(ourops(g.rec), expected);
    }
  }
}

TEST(HallDat, LinesOfEveryEndingWholeAndNotPastTheirEnd)
{
  const std::string longline = "   1          P 1           P 1" + std::string(40, 'x');  // 71 characters
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"LF", "   1   A\n   2   B\n", {"1   A", "2   B"}},
      {"CR", "   1   A\r   2   B\r", {"1   A", "2   B"}},
      {"CR LF", "   1   A\r\n   2   B\r\n", {"1   A", "2   B"}},
      {"LF CR", "   1   A\n\r   2   B\n\r", {"1   A", "2   B"}},
      {"no end on the last line", "   1   A\n   2   B", {"1   A", "2   B"}},
      {"short and empty lines", "\n ab\n   \n   7\n", {"", "", "", "7"}},
      {"a long line is cut and the next one is whole", longline + "\n   2   B\n",
       {longline.substr(3, kHallLineChars - 3), "2   B"}},
      {"a line of exactly 61 characters", std::string(3, ' ') + std::string(58, 'y') + "\n   2\n",
       {std::string(58, 'y'), "2"}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(readbytes(c.bytes), c.lines);
  }
}

TEST(HallDat, SymbolsOfALine)
{
  struct Case {
    std::string text;
    HallSymbols want;
  } cases[] = {
      {"14:b1      P 1 21/c 1    -P 2ybc", {"14:b1", "P 1 21/c 1", "-P 2ybc"}},
      {"68:1ba-c   C c c b:1     C 2 2 -1bc", {"68:1ba-c", "C c c b:1", "C 2 2 -1bc"}},
      {"1          P 1           P 1", {"1", "P 1", "P 1"}},
      // Shorter lines: a field the text does not reach is empty, one it cuts is cut.
      {"14:b1      P 1", {"14:b1", "P 1", ""}},
      {"14:b1", {"14:b1", "", ""}},
      {"", {"", "", ""}},
      {"123456789012345678901234567890123456789012345678901234567",
       {"12345678", "2345678901234", "678901234567890123"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    HallSymbols s = hallsymbols(c.text);
    EXPECT_EQ(s.number, c.want.number);
    EXPECT_EQ(s.hm, c.want.hm);
    EXPECT_EQ(s.hall, c.want.hall);
  }
}

TEST(HallDat, SearchByNumber)
{
  std::vector<std::string> lines = committedlines();
  ASSERT_EQ(lines.size(), 530u);
  auto lineof = [&lines](const char* number) {
    for (std::size_t i = 0; i < lines.size(); i++)
      if (hallsymbols(lines[i]).number == number) return static_cast<int>(i);
    return -2;
  };
  struct Case {
    const char* key;
    int current;
    int want;
  } cases[] = {
      {"14", 7, lineof("14:b1")},  // the first setting of 14, not 140
      {"140", 7, lineof("140")},
      {"14:B2", 7, lineof("14:b2")},
      {"14:b2", 7, lineof("14:b2")},
      {"166:r", 7, lineof("166:R")},
      {"1", 7, 0},
      {"", 7, 7},                                 // no number: the remembered line
      {"", 600, 0},                               // a remembered line beyond the list
      {"", -3, 0},
      {"231", 9, 9},                              // nothing matches
      {"14:b1 and more text than any line", 9, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(hallfind(lines, c.key, c.current), c.want);
  }
  EXPECT_EQ(hallfind({}, "14", 0), -1);
  EXPECT_EQ(hallfind({}, "", 3), -1);
}

// The line of the group the dialog shows: by its number (the symbols choosing among
// the settings), else by its H-M or Hall symbol, blanks and underscores aside; none
// for a group the list does not hold.
TEST(HallDat, LineOfTheGroupShown)
{
  std::vector<std::string> lines = committedlines();
  auto lineof = [&lines](const char* number) {
    for (std::size_t i = 0; i < lines.size(); i++)
      if (hallsymbols(lines[i]).number == number) return static_cast<int>(i);
    return -2;
  };
  const struct {
    HallSymbols shown;
    int want;
  } cases[] = {
      {{"14", "", ""}, lineof("14:b1")},        // the first setting of 14, not 140
      {{"14", "", "-P 2yn"}, lineof("14:b2")},  // the setting the Hall symbol names
      {{"14", "P_1_21/a_1", ""}, lineof("14:b3")},
      {{"14:B2", "P 21/c", "-P 2ybc"}, lineof("14:b2")},
      {{"140", "", ""}, lineof("140")},
      {{"166:r", "", ""}, lineof("166:R")},
      {{"", "P1", ""}, lineof("1")},
      {{"", "P 1 21/c 1", ""}, lineof("14:b1")},
      {{"", "", "_C_-2y"}, lineof("8:b1")},
      {{"", "", " C  -2y"}, lineof("8:b1")},
      {{"", "P 21/c", "-P 2ybc"}, lineof("14:b1")},
      {{"", "", ""}, -1},
      {{"231", "", ""}, -1},
      {{"14:b", "", ""}, -1},
      {{"", "Q 9 9", "Q 9 9"}, -1},
      {{"", "", "-P2ybc"}, -1},  // the blanks of a Hall symbol count
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown.number + "|" + c.shown.hm + "|" + c.shown.hall);
    ASSERT_NE(c.want, -2);
    EXPECT_EQ(hallgroupline(lines, c.shown), c.want);
  }
  EXPECT_EQ(hallgroupline({}, {"14", "", ""}), -1);
}

class HallList : public ModelTest {};

TEST_F(HallList, StartupDirectoryListSetsTheRememberedLine)
{
  sb.startdir = kDataDir.c_str();
  cb.curitem = 3;
  std::vector<std::string> lines;
  int sel = hallgrouplist({"14", "", ""}, lines);
  ASSERT_EQ(lines.size(), 530u);
  EXPECT_EQ(lines[static_cast<std::size_t>(sel)], "14:b1      P 1 21/c 1    -P 2ybc");
  EXPECT_EQ(cb.curitem, sel);
  EXPECT_EQ(ui.count("message"), 0);
}

TEST_F(HallList, MissingFileGivesAMessageAndNoSelection)
{
  sb.startdir = tempDir("no-hall").c_str();
  cb.curitem = 3;
  std::vector<std::string> lines = {"left over"};
  EXPECT_EQ(hallgrouplist({"14", "", ""}, lines), -1);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(cb.curitem, 3);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Message");
  EXPECT_EQ(ui.of("message")[0].text, "Unable to find or open HALL.DAT file.");
}

}  // namespace
}  // namespace vx::test
