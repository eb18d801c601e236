// "Preferences" on screen: the unit switch that shows the radii at once and stays
// after Cancel, OK storing the typed values with the font size clamped, and the
// dialog font taking the new size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/font.h>
#include <wx/msgdlg.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/output/prefer.h"
#include "dlg_support.h"
#include "gui_support.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

using P = Cprefer;

class PreferDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    lengthunits();
    cb.netrad[0] = 0.05;
    cb.netrad[1] = 0.05;
    cb.netrad[2] = 0.05;
    cb.rotinc = 90;
    cb.rescinc = 5;
    sb.stangle = 3;
    sb.lstfsize = 10;
    sb.nosave = 0;
    sb.hwgl = 0;
  }
};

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

// The rescaling factor takes 1 to 1000 percent, as the right bar's rescale buttons
// do: a factor beyond, at or below 0, or an empty field is refused by the field's
// message, the dialog stays open and nothing is stored.
TEST_F(PreferDialog, RescalingFactorOutsideItsRangeOrEmptyIsRefused)
{
  const struct {
    const char* typed;
    const char* caption;
    std::vector<std::string> says;  // parts of the message
  } bad[] = {
      {"1e300", kRefusalTitle, {"1e+300", "1000"}}, {"1001", kRefusalTitle, {"1001", "1000"}},
      {"-5", kRefusalTitle, {"-5", "limit of 1"}},  {"0", kRefusalTitle, {"0", "limit of 1"}},
      {"", kRefusalTitle, {"'' is invalid"}},
  };
  {
    ModalScript script;
    script.expect("Preferences", "", wxID_NONE, live([&bad](wxDialog* d) {
                    EXPECT_EQ(fieldtext(d, P::kIdRescInc), "5");
                    type(d, P::kIdRotInc, "45");
                    for (const auto& b : bad) {
                      SCOPED_TRACE(b.typed);
                      type(d, P::kIdRescInc, b.typed);
                      click(d, wxID_OK);
                      EXPECT_TRUE(d->IsModal());
                    }
                    click(d, wxID_CANCEL);
                  }));
    for (const auto& b : bad)
      script.expect(b.caption, "", wxID_OK, [says = b.says](wxDialog* d) {
        auto* box = as<wxMessageDialogBase>(d);
        ASSERT_NE(box, nullptr);
        const std::string text = box->GetMessage().utf8_string();
        for (const std::string& p : says) EXPECT_NE(text.find(p), std::string::npos) << text << " lacks " << p;
      });
    EXPECT_FALSE(ShowCprefer());
  }
  EXPECT_EQ(cb.rescinc, 5);
  EXPECT_EQ(cb.rotinc, 90);
  // Both ends are taken.
  for (const char* good : {"1", "1000"}) {
    ModalScript ok;
    ok.expect("Preferences", "", wxID_NONE, live([good](wxDialog* d) {
                type(d, P::kIdRescInc, good);
                click(d, wxID_OK);
              }));
    EXPECT_TRUE(ShowCprefer()) << good;
    EXPECT_EQ(cb.rescinc, std::stod(good));
  }
}

// The stereo-pair angle takes what "Stereopair Angle" takes, -90 to 90 degrees: an
// angle beyond is refused naming the field and the limit, and nothing is stored.
TEST_F(PreferDialog, StereoAngleOutsideTheStereoPairsRangeIsRefused)
{
  {
    ModalScript script;
    script.expect("Preferences", "", wxID_NONE, live([](wxDialog* d) {
                    for (const char* typed : {"500", "-90.5"}) {
                      type(d, P::kIdStereo, typed);
                      click(d, wxID_OK);
                      EXPECT_TRUE(d->IsModal()) << typed;
                    }
                    click(d, wxID_CANCEL);
                  }));
    script.expect(kRefusalTitle, "Stereopair rotation angle (degrees): Value of 500 is higher than limit of 90",
                  wxID_OK);
    script.expect(kRefusalTitle, "Stereopair rotation angle (degrees): Value of -90.5 is lower than limit of -90",
                  wxID_OK);
    EXPECT_FALSE(ShowCprefer());
  }
  EXPECT_EQ(sb.stangle, 3);
  for (const char* good : {"90", "-90"}) {
    ModalScript ok;
    ok.expect("Preferences", "", wxID_NONE, live([good](wxDialog* d) {
                type(d, P::kIdStereo, good);
                click(d, wxID_OK);
              }));
    EXPECT_TRUE(ShowCprefer()) << good;
    EXPECT_EQ(sb.stangle, std::stod(good));
  }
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
