// "Preferences" on screen: the unit switch that shows the radii at once and stays
// after Cancel, OK storing the typed values with the font size clamped, and the
// dialog font taking the new size.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/font.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/lengthunit.h"
#include "core/state_block.h"
#include "dialogs/output/prefer.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

using P = Cprefer;

class PreferDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    sb.cmperin = 2.54;
    setlengthunit(0);
    cb.netrad[0] = 0.05;
    cb.netrad[1] = 0.05;
    cb.netrad[2] = 0.05;
    cb.rotinc = 90;
    sb.stangle = 3;
    sb.lstfsize = 10;
    sb.nosave = 0;
    sb.hwgl = 0;
  }
};

bool ticked(wxDialog* d, int id)
{
  auto* c = dynamic_cast<wxCheckBox*>(d->FindWindow(id));
  return c && c->GetValue();
}

}  // namespace

TEST_F(PreferDialog, CentimetresShowAtOnceAndOkStoresInInches)
{
  ModalScript script;
  script.expect("Preferences", "", wxID_NONE, live([](wxDialog* d) {
                  EXPECT_EQ(fieldtext(d, P::kIdScreenRad), "0.05");
                  EXPECT_TRUE(ticked(d, P::kIdSaveQuery));
                  type(d, P::kIdScreenRad, "9");  // discarded by the switch
                  pick(d, P::kIdUnits, 1);
                  EXPECT_EQ(fieldtext(d, P::kIdScreenRad), "0.127");
                  EXPECT_EQ(fieldtext(d, P::kIdPenRad), "0.127");
                  type(d, P::kIdFontSize, "40");
                  type(d, P::kIdStereo, "7.5");
                  click(d, wxID_OK);
                }));
  EXPECT_TRUE(ShowCprefer());
  EXPECT_EQ(sb.metric, 1);
  EXPECT_DOUBLE_EQ(sb.unitfac, 2.54);
  EXPECT_NEAR(cb.netrad[0], 0.05, 1e-12);
  EXPECT_EQ(sb.lstfsize, 18);
  EXPECT_EQ(sb.stangle, 7.5);
}

TEST_F(PreferDialog, CancelKeepsOnlyTheUnitChoice)
{
  ModalScript script;
  script.expect("Preferences", "", wxID_NONE, live([](wxDialog* d) {
                  type(d, P::kIdRotInc, "45");
                  type(d, P::kIdFontSize, "4");
                  pick(d, P::kIdUnits, 1);
                  click(d, wxID_CANCEL);
                }));
  EXPECT_FALSE(ShowCprefer());
  EXPECT_EQ(sb.metric, 1);
  EXPECT_DOUBLE_EQ(sb.unitfac, 2.54);
  EXPECT_EQ(cb.rotinc, 90);
  EXPECT_EQ(sb.lstfsize, 10);
}

TEST_F(PreferDialog, SmallFontSizeIsRaisedAndTheDialogFontFollows)
{
  wxFont* saved = sb.dlgfont;
  wxFont font(10, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
  sb.dlgfont = &font;
  ModalScript script;
  script.expect("Preferences", "", wxID_NONE, live([](wxDialog* d) {
                  type(d, P::kIdFontSize, "5");
                  click(d, wxID_OK);
                }));
  EXPECT_TRUE(ShowCprefer());
  EXPECT_EQ(sb.lstfsize, 6);
  EXPECT_EQ(font.GetPointSize(), 6);
  sb.dlgfont = saved;
}

}  // namespace vx::test
