// "Face Index Labels" without a window: the offsets shown in the preferred unit and
// stored back in inches under a caption naming that unit, the colours split into components and packed again, and an
// unchanged OK, twice over, leaving every setting where it was.
#include <gtest/gtest.h>

#include <string>

#include "core/crystal_block.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "dialogs/view/labels_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

using LabelsData = ModelTest;

TEST_F(LabelsData, UnchangedOkTwiceKeepsEverySetting)
{
  for (bool metric : {false, true}) {
    SCOPED_TRACE(metric);
    sb.metric = metric;
    sb.unitfac = metric ? 2.54 : 1.0;
    cb.labels = 2;
    cb.labback = 1;
    cb.labparen = 0;
    cb.labsigns = 1;
    cb.labelopaque = 1;
    cb.labelpen = -4;
    cb.laboffx = 0.3;
    cb.laboffy = -1.7;
    cb.collabfront = rgbpack(12, 34, 56);
    cb.collabback = rgbpack(255, 0, 128);
    for (int pass = 0; pass < 2; pass++) labels_ok(labels_copyin());
    EXPECT_EQ(cb.labels, 2);
    EXPECT_EQ(cb.labback, 1);
    EXPECT_EQ(cb.labparen, 0);
    EXPECT_EQ(cb.labsigns, 1);
    EXPECT_EQ(cb.labelopaque, 1);
    EXPECT_EQ(cb.labelpen, -4);
    EXPECT_NEAR(cb.laboffx, 0.3, 1e-12);
    EXPECT_NEAR(cb.laboffy, -1.7, 1e-12);
    EXPECT_EQ(cb.collabfront, 3678732);
    EXPECT_EQ(cb.collabback, rgbpack(255, 0, 128));
  }
}

TEST_F(LabelsData, FieldsShowTheSettingsInTheShownUnit)
{
  sb.metric = 1;
  sb.unitfac = 2.54;
  cb.laboffx = 1;
  cb.laboffy = -0.5;
  cb.collabfront = rgbpack(12, 34, 56);
  cb.labparen = 7;  // any nonzero value ticks
  LabelsFields f = labels_copyin();
  EXPECT_DOUBLE_EQ(f.right, 2.54);
  EXPECT_DOUBLE_EQ(f.up, -1.27);
  EXPECT_EQ(f.frontcolour.red, 12);
  EXPECT_EQ(f.frontcolour.green, 34);
  EXPECT_EQ(f.frontcolour.blue, 56);
  EXPECT_TRUE(f.paren);
  EXPECT_TRUE(f.replot);
  f.right = 5.08;
  f.backcolour.red = 1;
  f.backcolour.green = 2;
  f.backcolour.blue = 3;
  labels_ok(f);
  EXPECT_DOUBLE_EQ(cb.laboffx, 2.0);
  EXPECT_EQ(cb.collabback, rgbpack(1, 2, 3));
  EXPECT_EQ(cb.labparen, 1);
}

TEST_F(LabelsData, OffsetCaptionNamesThePreferredUnit)
{
  sb.metric = 1;
  EXPECT_EQ(std::string(labels_offsetcaption()), "Offset (cm)  ");
  sb.metric = 0;
  EXPECT_EQ(std::string(labels_offsetcaption()), "Offset (in.)  ");
}

}  // namespace

}  // namespace vx::test
