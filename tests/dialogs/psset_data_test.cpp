// The PostScript settings dialog without its window: the resolution and page in the
// length unit of the preferences and back, the labels, and the choices.
#include <gtest/gtest.h>

#include "core/state_block.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/output/psset_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class PssetData : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    lengthunits();
    sb.psres = 300;
    sb.pspaper[0] = 8.5;
    sb.pspaper[1] = 11;
    sb.pspaper[2] = 0.25;
    sb.pspaper[3] = 0.5;
  }
  void metric(bool on)
  {
    sb.metric = on ? 1 : 0;
    sb.unitfac = on ? 2.54 : 1.0;
  }
};

}  // namespace

TEST_F(PssetData, ShownInTheLengthUnitOfThePreferences)
{
  struct Row {
    bool metric;
    const char* res;
    const char* size0;
    const char* margin1;
    const char* reslabel;
    const char* pagelabel;
  } rows[] = {{false, "300", "8.5", "0.5", "Dots per in.", "Page (in.)"},
              {true, "118.11", "21.59", "1.27", "Dots per cm.", "Page (cm.)"}};
  for (const Row& r : rows) {
    metric(r.metric);
    PssetFields f = psset_copyin();
    EXPECT_EQ(fmtreal(f.res), r.res);
    EXPECT_EQ(fmtreal(f.size[0]), r.size0);
    EXPECT_EQ(fmtreal(f.margin[1]), r.margin1);
    EXPECT_EQ(psset_reslabel(), r.reslabel);
    EXPECT_EQ(psset_pagelabel(), r.pagelabel);
  }
}

TEST_F(PssetData, TheShownTextComesBackThroughTheUnit)
{
  // What the fields show, read back as typed: 118.11 dots per cm is 299.9994 dots per
  // inch; 21.59 cm is 8.5 inches; in inch mode six digits come back unchanged.
  struct Row {
    bool metric;
    double stored;
    double back;
  } rows[] = {{true, 300, 299.9994}, {false, 300, 300}, {false, 123.456, 123.456}};
  for (const Row& r : rows) {
    metric(r.metric);
    sb.psres = r.stored;
    PssetFields f = psset_copyin();
    double typed[5];
    const double* shown[5] = {&f.res, &f.size[0], &f.size[1], &f.margin[0], &f.margin[1]};
    for (int i = 0; i < 5; i++) ASSERT_TRUE(parsedouble(fmtreal(*shown[i]), typed[i]));
    f.res = typed[0];
    f.size[0] = typed[1];
    f.size[1] = typed[2];
    f.margin[0] = typed[3];
    f.margin[1] = typed[4];
    psset_ok(f);
    EXPECT_NEAR(sb.psres, r.back, 1e-9) << r.metric << " " << r.stored;
    EXPECT_NEAR(sb.pspaper[0], 8.5, 1e-12);
    EXPECT_NEAR(sb.pspaper[1], 11, 1e-12);
    EXPECT_NEAR(sb.pspaper[2], 0.25, 1e-12);
    EXPECT_NEAR(sb.pspaper[3], 0.5, 1e-12);
  }
}

TEST_F(PssetData, ChoicesAndUnlimitedValuesAreStoredAsTyped)
{
  metric(true);
  sb.pscustom = 0;
  sb.pspvcolor = 1;
  for (int k = 1; k <= 11; k++) sb.pstransfer(k) = 0.5;
  PssetFields f = psset_copyin();
  EXPECT_EQ(f.custom, 0);
  EXPECT_EQ(f.preview, 1);
  f.custom = 1;
  f.preview = 0;
  f.res = 10;
  f.margin[0] = -1;
  psset_ok(f);
  EXPECT_EQ(sb.pscustom, 1);
  EXPECT_EQ(sb.pspvcolor, 0);
  EXPECT_NEAR(sb.psres, 25.4, 1e-12);
  EXPECT_NEAR(sb.pspaper[2], -1 / 2.54, 1e-12);
  for (int k = 1; k <= 11; k++) EXPECT_EQ(sb.pstransfer(k), 0.5);  // the choice leaves the values alone
}

}  // namespace vx::test
