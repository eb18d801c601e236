// "Line Attributes" without a window: lengths shown in the preferred unit and stored
// in inches, the ratio and the back-edge choice as they are, and the unit captions.
#include <gtest/gtest.h>

#include <string>

#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/view/crysedges_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

using CrysedgesData = ModelTest;

// Checks the window-free half of the dialog against the global blocks sb and cb. The tests choose
// the unit with setunit and fill the blocks, then let crysedges_copyin convert for display and
// crysedges_ok convert back, while the caption test only switches the unit. setunit changes metric
// and unitfac together, so the flag and the factor always agree.
void setunit(bool metric)
{
  sb.metric = metric;
  sb.unitfac = metric ? 2.54 : 1.0;
}

TEST_F(CrysedgesData, LengthsShowInThePreferredUnitAndStoreInInches)
{
  struct Case {
    bool metric;
    double stored, shown;
  } cases[] = {{true, 0.2, 0.508}, {true, 1.0, 2.54}, {true, -0.5, -1.27}, {false, 0.2, 0.2}, {false, 3.5, 3.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.metric << " " << c.stored);
    setunit(c.metric);
    sb.dashlength = c.stored;
    // The three lengths differ, 0.2, 0.4 and 0.6 in the first case, so fields swapped with each
    // other fail.
    cb.linewscr = 2 * c.stored;
    cb.linewout = 3 * c.stored;
    CrysedgesFields f = crysedges_copyin();
    EXPECT_NEAR(f.dashlength, c.shown, 1e-12);
    EXPECT_NEAR(f.linewscr, 2 * c.shown, 1e-12);
    EXPECT_NEAR(f.linewout, 3 * c.shown, 1e-12);
    // 99 replaces what the setup left, so the checks below pass only if crysedges_ok writes all
    // three.
    sb.dashlength = cb.linewscr = cb.linewout = 99;
    f.dashlength = c.shown;
    f.linewscr = 2 * c.shown;
    f.linewout = 3 * c.shown;
    crysedges_ok(f);
    EXPECT_NEAR(sb.dashlength, c.stored, 1e-12);
    EXPECT_NEAR(cb.linewscr, 2 * c.stored, 1e-12);
    EXPECT_NEAR(cb.linewout, 3 * c.stored, 1e-12);
  }
}

TEST_F(CrysedgesData, RatioAndBackEdgesPassUnconverted)
{
  // Metric on purpose: a ratio converted by mistake would show as 0.25 * 2.54 = 0.635.
  setunit(true);
  sb.dashratio = 0.25;
  cb.backedges = 2;
  CrysedgesFields f = crysedges_copyin();
  EXPECT_TRUE(f.replot);
  EXPECT_EQ(f.dashratio, 0.25);
  EXPECT_EQ(f.backedges, 2);
  f.dashratio = 0;
  f.backedges = 1;
  crysedges_ok(f);
  EXPECT_EQ(sb.dashratio, 0.0);
  EXPECT_EQ(cb.backedges, 1);
}

TEST_F(CrysedgesData, CaptionsNameTheUnit)
{
  setunit(true);
  EXPECT_EQ(std::string(crysedges_dashcaption()), "Dash length (cm):");
  EXPECT_EQ(std::string(crysedges_widthcaption()), "Widths (cm):");
  setunit(false);
  EXPECT_EQ(std::string(crysedges_dashcaption()), "Dash length (in.):");
  EXPECT_EQ(std::string(crysedges_widthcaption()), "Widths (in.):");
}

}  // namespace

}  // namespace vx::test
