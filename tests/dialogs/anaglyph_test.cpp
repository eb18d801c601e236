// "Anaglyph Settings" on screen: the choices it opens with, what OK stores and
// returns, Cancel storing nothing, and an angle that is no number keeping it open.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/radiobox.h>

#include "core/packedcolour.h"
#include "core/state_block.h"
#include "dialogs/view/anaglyph.h"
#include "dialogs/view/stpairs.h"
#include "dlg_records.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

class AnaglyphDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    sb.stangle = 3.0;
    sb.anawhite = 0;
    sb.anabg = 0;
    sb.anacol[0] = rgbpack(255, 0, 0);
    sb.anacol[1] = rgbpack(0, 0, 255);
  }
};

}  // namespace

TEST_F(AnaglyphDialog, OkStoresTheAngleAndTheColoursOfTheChoices)
{
  for (bool replot : {true, false}) {
    SCOPED_TRACE(replot);
    SetUp();
    ModalScript script;
    script.expect("Anaglyph Settings", "", wxID_NONE, live([replot](wxDialog* d) {
      EXPECT_EQ(fieldtext(d, Canaglyph::kIdAngle), "3");
      EXPECT_EQ(radio(d, Canaglyph::kIdPair)->GetSelection(), 0);
      EXPECT_EQ(radio(d, Canaglyph::kIdBackground)->GetSelection(), 0);
      EXPECT_EQ(radio(d, Canaglyph::kIdPair)->GetString(2), "Red/cyan");
      type(d, Canaglyph::kIdAngle, "200");
      pick(d, Canaglyph::kIdPair, 1);
      pick(d, Canaglyph::kIdBackground, 1);
      control<wxCheckBox>(d, Canaglyph::kIdReplot)->SetValue(replot);
      click(d, wxID_OK);
    }));
    Canaglyph dlg;
    EXPECT_EQ(dlg.RunDialog(nullptr), replot);
    EXPECT_EQ(sb.stangle, 200.0);
    EXPECT_EQ(sb.anawhite, 1);
    EXPECT_EQ(sb.anacol[0], 65280);
    EXPECT_EQ(sb.anacol[1], 255);
    EXPECT_EQ(sb.anabg, 16777215);
  }
}

TEST_F(AnaglyphDialog, CancelAndAnAngleThatIsNoNumberStoreNothing)
{
  ModalScript script;
  script.expect("Anaglyph Settings", "", wxID_NONE, live([](wxDialog* d) {
    type(d, Canaglyph::kIdAngle, "abc");
    pick(d, Canaglyph::kIdPair, 2);
    click(d, wxID_OK);
    EXPECT_TRUE(d->IsModal());
    click(d, wxID_CANCEL);
  }));
  script.expect("Error", "Rotation angle (degrees): 'abc' is invalid", wxID_OK);
  Canaglyph dlg;
  EXPECT_FALSE(dlg.RunDialog(nullptr));
  EXPECT_EQ(sb.stangle, 3.0);
  EXPECT_EQ(sb.anacol[1], rgbpack(0, 0, 255));
  EXPECT_EQ(sb.anawhite, 0);
}

// After Stereopair Angle stored 10, the anaglyph shows 10 and its OK keeps 10.
TEST_F(AnaglyphDialog, ShowsAndKeepsTheAngleTheStereoPairDialogStored)
{
  {
    ModalScript script;
    script.expect("Stereopair Angle", "", wxID_NONE, live([](wxDialog* d) {
                    type(d, Cstpairs::kIdAngle, "10");
                    click(d, wxID_OK);
                  }));
    Cstpairs dlg;
    EXPECT_TRUE(dlg.RunDialog(nullptr));
  }
  ASSERT_EQ(sb.stangle, 10.0);
  ModalScript script;
  script.expect("Anaglyph Settings", "", wxID_NONE, live([](wxDialog* d) {
                  EXPECT_EQ(fieldtext(d, Canaglyph::kIdAngle), "10");
                  click(d, wxID_OK);
                }));
  Canaglyph dlg;
  EXPECT_TRUE(dlg.RunDialog(nullptr));
  EXPECT_EQ(sb.stangle, 10.0);
}

}  // namespace vx::test
