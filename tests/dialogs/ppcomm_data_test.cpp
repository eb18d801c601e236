// "Pen Plotter Commands" without its window: what it shows, what OK stores, the unit
// label and the command words longer than their settings.
#include <gtest/gtest.h>

#include <string>

#include "core/state_block.h"
#include "dialogs/output/ppcomm_data.h"
#include "dialogs/output/ppset_data.h"
#include "files/startup.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class PenPlotterCommands : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    initdefaults();
  }
};

void setmetric(bool metric)
{
  sb.metric = metric ? 1 : 0;
  sb.unitfac = metric ? sb.cmperin : 1.0;
}

}  // namespace

TEST_F(PenPlotterCommands, ShowsTheWordsTheRangeAndTheUnits)
{
  sb.plmax[0] = 5182;
  sb.plmax[1] = 3981;
  sb.plfinish[0] = 10;
  sb.plfinish[1] = 7962;
  PpcommFields f = ppcomm_copyin();
  const char* words[8] = {"PU", "PD", "PU", "VS", "SP", "IN", "SP0", ";"};
  for (int k = 0; k < 8; k++) EXPECT_EQ(f.words[k], words[k]) << ppcommwords()[k].what;
  EXPECT_EQ(f.maxx, 10364);
  EXPECT_EQ(f.maxy, 7962);
  EXPECT_EQ(f.finx, 10);
  EXPECT_EQ(f.finy, 7962);
}

TEST_F(PenPlotterCommands, PenTypeShowsAsItsChoice)
{
  struct Case {
    int pltype, choice, stored;  // stored: the pen type OK without a change leaves
  } cases[] = {{1, 0, 1}, {2, 1, 2}, {0, 0, 1}, {5, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pltype);
    sb.pltype = c.pltype;
    PpcommFields f = ppcomm_copyin();
    EXPECT_EQ(f.type, c.choice);
    ppcomm_ok(f);
    EXPECT_EQ(sb.pltype, c.stored);
  }
  // No plotter confirmed here: the settings dialog then shows an other plotter under
  // the name "None".
  sb.pltype = 0;
  sb.plname = "None";
  ppcomm_ok(ppcomm_copyin());
  EXPECT_EQ(plotterkind(), kPlotOther);
}

TEST_F(PenPlotterCommands, UnitsFollowTheLengthUnitOfThePreferences)
{
  struct Case {
    bool metric;
    const char* label;
    double shown;
  } cases[] = {{true, "Units/cm.", 400}, {false, "Units/in.", 1016}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    setmetric(c.metric);
    sb.plunits = 1016;
    PpcommFields f = ppcomm_copyin();
    EXPECT_EQ(ppcomm_unitlabel(), c.label);
    EXPECT_NEAR(f.units, c.shown, 1e-9);
    ppcomm_ok(f);
    EXPECT_NEAR(sb.plunits, 1016, 1e-9);
  }
}

TEST_F(PenPlotterCommands, OkStoresEveryField)
{
  PpcommFields f = ppcomm_copyin();
  const char* typed[8] = {"UP", "DN", "RA", "SPD", "PEN", "INIT;IP", "", "~"};
  for (int k = 0; k < 8; k++) f.words[k] = typed[k];
  f.maxx = 10000;
  f.maxy = 7000;
  f.finx = -3;
  f.finy = 12.5;
  f.type = 1;
  f.units = 1016;
  ppcomm_ok(f);
  EXPECT_EQ(sb.hpup, "UP");
  EXPECT_EQ(sb.hpdown, "DN");
  EXPECT_EQ(sb.hpraise, "RA");
  EXPECT_EQ(sb.hpspeed, "SPD");
  EXPECT_EQ(sb.hppen, "PEN");
  EXPECT_EQ(sb.hpstart, "INIT;IP");
  EXPECT_EQ(sb.hpend, "");  // an empty field stores an empty word
  EXPECT_EQ(sb.hpterm, "~");
  EXPECT_EQ(sb.plmax[0], 5000);
  EXPECT_EQ(sb.plmax[1], 3500);
  EXPECT_EQ(sb.plfinish[0], -3);
  EXPECT_EQ(sb.plfinish[1], 12.5);
  EXPECT_EQ(sb.pltype, 2);
  EXPECT_EQ(sb.plunits, 1016);
}

// Each word at its width is stored; one character more is refused with the word
// named, and OK then stores nothing.
TEST_F(PenPlotterCommands, WordLongerThanItsSettingIsRefused)
{
  for (std::size_t k = 0; k < ppcommwords().size(); k++) {
    const PpcommWord& w = ppcommwords()[k];
    SCOPED_TRACE(w.what);
    initdefaults();
    PpcommFields f = ppcomm_copyin();
    f.words[k] = std::string(static_cast<std::size_t>(w.width), 'W');
    EXPECT_EQ(ppcomm_refusal(f), "");
    f.words[k] += "W";
    EXPECT_EQ(ppcomm_refusal(f), std::string("The command word for ") + w.what + " may have at most " +
                                     std::to_string(w.width) + " characters");
    f.maxx = 2;
    ppcomm_ok(f);
    EXPECT_EQ(sb.plmax[0], 5182);
    EXPECT_EQ(sb.hpup, "PU");
    EXPECT_EQ(sb.hpterm, ";");
  }
  // The widths are those of the settings the words go to.
  const int widths[8] = {decltype(sb.hpup)::capacity(),    decltype(sb.hpdown)::capacity(),
                         decltype(sb.hpraise)::capacity(), decltype(sb.hpspeed)::capacity(),
                         decltype(sb.hppen)::capacity(),   decltype(sb.hpstart)::capacity(),
                         decltype(sb.hpend)::capacity(),   decltype(sb.hpterm)::capacity()};
  for (int k = 0; k < 8; k++) EXPECT_EQ(ppcommwords()[k].width, widths[k] - 1) << k;
}

}  // namespace vx::test
