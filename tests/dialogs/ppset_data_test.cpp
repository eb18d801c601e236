// "Pen Plotter Settings" without its window: the plotter choice from the settings,
// what OK stores, and when "Get Data..." reads PPLOT and what it reports.
#include <gtest/gtest.h>

#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "dialogs/output/ppset_data.h"
#include "files/startup.h"
#include "pplot_support.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class PenPlotterSettings : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    initdefaults();
    dir = tempDir("ppset");
    sb.startdir = dir.c_str();
  }
  void shipped() { ASSERT_TRUE(dev::spill(dir + "/PPLOT", dev::slurp(std::string(VORIX_SOURCE_DIR) + "/data/PPLOT"))); }
  std::string dir;
};

}  // namespace

TEST_F(PenPlotterSettings, ChoiceComesFromPenTypeAndExactName)
{
  struct Case {
    int pltype;
    const char* name;
    int kind;
  } cases[] = {
      {2, "HPGL", kPlotHpgl},     {1, "HP7475A", kPlotHpgl},   {2, "APPLE410", kPlotApple}, {1, "COMREX", kPlotComrex},
      {2, "hpgl", kPlotOther},    {2, "HPGL ", kPlotOther},    {2, "Apple410", kPlotOther}, {2, "None", kPlotOther},
      {0, "HPGL", kPlotNone},     {0, "None", kPlotNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sb.pltype = c.pltype;
    sb.plname = c.name;
    sb.plkind = -1;
    PpsetFields f = ppset_copyin();
    EXPECT_EQ(f.choice, c.kind);
    EXPECT_EQ(sb.plkind, c.kind);
    EXPECT_EQ(f.name, c.name);
  }
}

TEST_F(PenPlotterSettings, CopyInShowsTheSettings)
{
  sb.plborder = 0.25;
  sb.plpen = 3;
  sb.plspeed = 12;
  sb.plpenmode = 2;
  PpsetFields f = ppset_copyin();
  EXPECT_EQ(f.border, 0.25);
  EXPECT_EQ(f.pen, 3);
  EXPECT_EQ(f.speed, 12);
  EXPECT_EQ(f.penmode, 2);
  // A pen-change mode the radio box has no choice for shows as single pen.
  for (int bad : {-1, 3, 99}) {
    sb.plpenmode = bad;
    EXPECT_EQ(ppset_copyin().penmode, 0) << bad;
  }
}

TEST_F(PenPlotterSettings, OkStoresByTheChoice)
{
  struct Case {
    int choice;
    int pltype;        // after OK
    const char* name;  // after OK
  } cases[] = {
      {kPlotNone, 0, "None"},
      {kPlotOther, 2, "My plotter"},
      // A built-in plotter's data come only through Get Data.
      {kPlotApple, 2, "HPGL"},
      {kPlotHpgl, 2, "HPGL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    initdefaults();
    const PlotterState before = plotterstate();
    PpsetFields f = ppset_copyin();
    const int kind = sb.plkind;
    f.choice = c.choice;
    f.name = "My plotter";
    f.border = 0.5;
    f.pen = 4;
    f.speed = 9;
    f.penmode = 1;
    EXPECT_EQ(ppset_refusal(f), "");
    ppset_ok(f);
    EXPECT_EQ(sb.pltype, c.pltype);
    EXPECT_EQ(sb.plname, c.name);
    EXPECT_EQ(sb.plborder, 0.5);
    EXPECT_EQ(sb.plpen, 4);
    EXPECT_EQ(sb.plspeed, 9);
    EXPECT_EQ(sb.plpenmode, 1);
    EXPECT_EQ(sb.plkind, kind);
    PlotterState rest = plotterstate();
    rest.name = before.name;
    rest.type = before.type;
    EXPECT_EQ(rest, before);
    // What the dialog shows when it next opens.
    EXPECT_EQ(ppset_copyin().choice, c.choice == kPlotApple ? kPlotHpgl : c.choice);
  }
}

// An other plotter's name longer than the setting holds is refused, not cut.
TEST_F(PenPlotterSettings, OverLongOtherNameIsRefused)
{
  PpsetFields f = ppset_copyin();
  f.choice = kPlotOther;
  f.name = std::string(20, 'n');
  EXPECT_EQ(ppset_refusal(f), "");
  f.name += "x";
  EXPECT_EQ(ppset_refusal(f), "The plotter name may have at most 20 characters");
  // Not stored for a built-in plotter, so not refused either.
  f.choice = kPlotHpgl;
  EXPECT_EQ(ppset_refusal(f), "");
}

TEST_F(PenPlotterSettings, GetDataReadsOnlyAnotherChoice)
{
  shipped();
  ppset_copyin();  // HPGL current
  setplotter(kBefore);
  readplotterdata(kPlotHpgl);  // already current: nothing read
  EXPECT_EQ(plotterstate(), kBefore);
  readplotterdata(kPlotComrex);
  EXPECT_EQ(sb.plname, "COMREX");
  EXPECT_EQ(sb.pltype, 1);
  EXPECT_EQ(sb.plkind, kPlotComrex);
  // Another choice first, then the wanted one reads it again.
  readplotterdata(kPlotApple);
  readplotterdata(kPlotHpgl);
  EXPECT_EQ(sb.plname, "HPGL");
  EXPECT_EQ(sb.plmax[0], 5182);
  EXPECT_EQ(ui.count("message"), 0);
}

TEST_F(PenPlotterSettings, NoPlotterOpensNothingOtherReportsAReadError)
{
  // No PPLOT at all: No plotter needs none.
  ppset_copyin();
  readplotterdata(kPlotNone);
  EXPECT_EQ(sb.pltype, 0);
  EXPECT_EQ(sb.plkind, kPlotNone);
  EXPECT_EQ(ui.count("message"), 0);

  shipped();
  setplotter(kBefore);
  readplotterdata(kPlotOther);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Error");
  EXPECT_EQ(ui.of("message")[0].text, "Error reading PPLOT");
  EXPECT_EQ(plotterstate(), kBefore);
  EXPECT_EQ(sb.plkind, kPlotOther);
}

TEST_F(PenPlotterSettings, MissingFileIsReportedOnceAndTheChoiceBecomesCurrent)
{
  ppset_copyin();
  setplotter(kBefore);
  readplotterdata(kPlotApple);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Error");
  EXPECT_EQ(ui.of("message")[0].text, "Error opening PPLOT");
  EXPECT_EQ(sb.plkind, kPlotApple);
  EXPECT_EQ(plotterstate(), kBefore);
  // The same choice again does nothing, even with the file there now.
  shipped();
  readplotterdata(kPlotApple);
  EXPECT_EQ(ui.count("message"), 1);
  EXPECT_EQ(plotterstate(), kBefore);
}

}  // namespace vx::test
