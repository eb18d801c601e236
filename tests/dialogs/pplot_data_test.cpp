// The plotter description file PPLOT: the entries of the shipped file, the groups of
// an entry, and the files that cannot be read (short, shifted, over-long, no number).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "core/state_block.h"
#include "dialogs/output/ppset_data.h"
#include "dialogs/output/pplot_data.h"
#include "files/startup.h"
#include "pplot_support.h"
#include "support/fixture.h"
#include "devsupport/textfile.h"

namespace vx::test {

namespace {

class PplotFile : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    initdefaults();
    dir = tempDir("pplot");
    sb.startdir = dir.c_str();
  }
  void put(const std::string& text) { ASSERT_TRUE(dev::spill(dir + "/PPLOT", text)); }
  void fixture(const char* name) { put(dev::slurp(std::string(VORIX_TEST_DATA) + "/pplot/" + name)); }
  // Get Data for a choice that is not current.
  void getdata(int choice)
  {
    sb.plkind = choice == kPlotNone ? kPlotOther : kPlotNone;
    readplotterdata(choice);
  }
  std::string dir;
};

}  // namespace

// The shipped file: the HPGL plotter's entry holds the start-up settings, and each
// entry's name makes its plotter current again when the dialog next opens.
TEST_F(PplotFile, ShippedFileDescribesTheThreePlotters)
{
  const PlotterState startup = plotterstate();
  put(dev::slurp(std::string(VORIX_SOURCE_DIR) + "/data/PPLOT"));
  for (int k : {kPlotHpgl, kPlotApple, kPlotComrex}) {
    SCOPED_TRACE(k);
    setplotter(kBefore);
    getdata(k);
    EXPECT_EQ(ui.count("message"), 0);
    EXPECT_EQ(plotterkind(), k);
    EXPECT_GE(sb.plunits, 1);
    EXPECT_GT(sb.plmax[0], 0);
    EXPECT_GT(sb.plmax[1], 0);
    if (k == kPlotHpgl) {
      EXPECT_EQ(plotterstate(), startup);
    }
  }
}

TEST_F(PplotFile, EachGroupStoresWhatItsLineHolds)
{
  struct Case {
    const char* fixture;
    int choice;
    bool error;
    std::function<void(PlotterState&)> change;  // from kBefore to what the entry leaves
  };
  const Case cases[] = {
      // Line ends of every kind; the words come without them.
      {"crlf", kPlotHpgl, false,
       [](PlotterState& p) {
         p = {"CRLF", 100, 200, 300, 1, 2, 1, "AA", "BB", ";", "CC", "DD", "EE", "START", "END"};
       }},
      // Lines with fewer fields: what a line does not hold keeps its value.
      {"short-groups", kPlotHpgl, false,
       [](PlotterState& p) {
         p.name = "SHORT";
         p.maxx = 100;
         p.maxy = 200;
         p.finx = 7;
         p.type = 2;
         p.up = "AA";
         p.down = "BB";
         p.start = "START";
       }},
      // The second entry of a file of two.
      {"two-entries", kPlotApple, false,
       [](PlotterState& p) {
         p = {"APPLE410", 1270, 952, 254, 0, 1905, 2, "PU", "PD", ";", "PU", "VS", "SP", "IN", "SP0"};
       }},
      // Two entries: the Comrex entry is missing after ten lines.
      {"two-entries", kPlotComrex, true, [](PlotterState&) {}},
      // A blank line after the first entry: the first is read as it is, the second
      // begins with the blank line and yields no name, the third begins with the
      // second's last line, whose first word is taken for the name.
      {"blank-line", kPlotHpgl, false,
       [](PlotterState& p) {
         p = {"HPGL", 5182, 3981, 1021, 0, 7962, 2, "PU", "PD", ";", "PU", "VS", "SP", "IN", "SP0"};
       }},
      {"blank-line", kPlotApple, true, [](PlotterState&) {}},
      {"blank-line", kPlotComrex, true, [](PlotterState& p) { p.name = "IN"; }},
      // A name of 21 characters: nothing of its group, nothing after it.
      {"long-name", kPlotHpgl, true, [](PlotterState&) {}},
      // A pen-down word of 7 characters: the groups before it stay, its own group
      // stores nothing (not even the pen type), the last group is not read.
      {"long-word", kPlotHpgl, true,
       [](PlotterState& p) {
         p.name = "WIDEPEN";
         p.maxx = 100;
         p.maxy = 200;
         p.units = 300;
         p.finx = 1;
         p.finy = 2;
       }},
      // A line without a number where the reals begin.
      {"no-number", kPlotHpgl, true, [](PlotterState& p) { p.name = "BADNUM"; }},
      // A line of more than 126 characters is not cut into two.
      {"long-line", kPlotHpgl, true, [](PlotterState& p) { p.name = "HPGL"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " entry " + std::to_string(c.choice));
    ui.clear();
    fixture(c.fixture);
    setplotter(kBefore);
    PlotterState want = kBefore;
    c.change(want);
    getdata(c.choice);
    EXPECT_EQ(plotterstate(), want);
    EXPECT_EQ(sb.plkind, c.choice);
    if (c.error) {
      ASSERT_EQ(ui.count("message"), 1);
      EXPECT_EQ(ui.of("message")[0].title, "Error");
      EXPECT_EQ(ui.of("message")[0].text, "Error reading PPLOT");
    } else {
      EXPECT_EQ(ui.count("message"), 0);
    }
  }
}

// Each word at its setting's width is read; one more character refuses the group.
TEST_F(PplotFile, WordsAtTheirWidthAreReadOneMoreIsRefused)
{
  struct Case {
    const char* name;
    const char* line4;
    const char* line5;
    bool error;
  };
  const Case cases[] = {
      {"NAME-OF-TWENTY-CHARS", "1 UUUUUU DDDDDD TT RRRRRR SSSSSS PPPPPP", "SSSSSSSSSSSS EEEEEEEEEEEE", false},
      {"N", "1 U D TTT R S P", "S E", true},
      {"N", "1 U D T R S PPPPPPP", "S E", true},
      {"N", "1 U D T R S P", "S EEEEEEEEEEEEE", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line4);
    ui.clear();
    put(std::string(c.name) + "\n1 2 3\n4 5\n" + c.line4 + "\n" + c.line5 + "\n");
    setplotter(kBefore);
    getdata(kPlotHpgl);
    EXPECT_EQ(ui.count("message"), c.error ? 1 : 0);
    EXPECT_EQ(sb.plname, c.name);
    if (!c.error) {
      EXPECT_EQ(plotterstate(), (PlotterState{c.name, 1, 2, 3, 4, 5, 1, "UUUUUU", "DDDDDD", "TT", "RRRRRR", "SSSSSS",
                                              "PPPPPP", "SSSSSSSSSSSS", "EEEEEEEEEEEE"}));
    }
  }
}

// The reader itself: an entry number outside the file's three and no file read nothing.
TEST_F(PplotFile, EntryOutsideTheFileReadsNothing)
{
  put(dev::slurp(std::string(VORIX_SOURCE_DIR) + "/data/PPLOT"));
  setplotter(kBefore);
  std::FILE* f = std::fopen((dir + "/PPLOT").c_str(), "r");
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(readpplotentry(f, kPplotEntries));
  EXPECT_FALSE(readpplotentry(f, -1));
  std::fclose(f);
  EXPECT_FALSE(readpplotentry(nullptr, 0));
  EXPECT_EQ(plotterstate(), kBefore);
}

}  // namespace vx::test
