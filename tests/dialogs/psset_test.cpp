// "PostScript Settings" and "PostScript Transfer Function" on screen: the labels of
// the length unit, OK storing in inches, Cancel storing nothing, transfer values
// stored by their own OK even when the settings are cancelled, and values outside
// 0..1 refused.
#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/state_block.h"
#include "dialogs/output/psset.h"
#include "dialogs/output/transfer.h"
#include "dialogs/output/transfer_data.h"
#include "dlg_support.h"
#include "gui_support.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

constexpr int kResText = Cpsset::kIdResText, kRes = Cpsset::kIdRes, kPage = Cpsset::kIdPage,
              kSizeAcross = Cpsset::kIdSizeAcross, kMarginDown = Cpsset::kIdMarginDown;
constexpr int kCustom = Cpsset::kIdCustom;
// The ids count from 0 but sb.pstransfer counts from 1, so kLevel1 edits pstransfer(2) and
// kLevel10 edits pstransfer(11).
constexpr int kLevel0 = kTransferIds[0], kLevel1 = kTransferIds[1], kLevel10 = kTransferIds[10];

// sb keeps the resolution and page in inches while these tests run the dialog in centimetres, so a
// typed number and its stored value differ by a factor of 2.54. The transfer values have no unit
// and are stored as typed.
class PssetDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    lengthunits(1);
    sb.psres = 300;
    const double paper[4] = {8.5, 11, 0.25, 0.5};
    for (int i = 0; i < 4; i++) sb.pspaper[i] = paper[i];
    // Level k starts at (k - 1) / 10, from 0 at k = 1 to 1 at k = 11. The divisor is 10.0 because
    // integer division would make every level below the last 0.
    for (int k = 1; k <= 11; k++) sb.pstransfer(k) = (k - 1) / 10.0;
  }
};

}  // namespace

TEST_F(PssetDialog, MetricLabelsAndOkStoresInInches)
{
  ModalScript script;
  script.expect("PostScript Settings", "", wxID_NONE, live([](wxDialog* d) {
                  EXPECT_EQ(d->FindWindow(kResText)->GetLabel(), "Dots per cm.");
                  EXPECT_EQ(d->FindWindow(kPage)->GetLabel(), "Page (cm.)");
                  // Dots per length convert the opposite way to lengths: 300 / 2.54 shows as
                  // 118.11, while the 8.5 inch width is 8.5 * 2.54 = 21.59.
                  EXPECT_EQ(fieldtext(d, kRes), "118.11");
                  EXPECT_EQ(fieldtext(d, kSizeAcross), "21.59");
                  type(d, kRes, "100");
                  type(d, kMarginDown, "-1");
                  click(d, wxID_OK);
                }));
  EXPECT_EQ(ShowCpsset(nullptr), 1);
  // 100 dots per cm are 100 * 2.54 = 254 dots per inch. The margin of -1 cm is divided instead,
  // giving about -0.394 inches, and no lower limit refuses it.
  EXPECT_NEAR(sb.psres, 254, 1e-9);
  EXPECT_NEAR(sb.pspaper[3], -1 / 2.54, 1e-12);
  EXPECT_NEAR(sb.pspaper[0], 8.5, 1e-12);  // untouched fields keep their value
}

TEST_F(PssetDialog, TransferOkStaysWhenTheSettingsAreCancelled)
{
  ModalScript script;
  script.expect("PostScript Settings", "", wxID_NONE, live([](wxDialog* d) {
                  type(d, kRes, "100");
                  // This button opens the transfer dialog on top of the settings, which is why
                  // that dialog is second in the script. The settings are still modal afterwards
                  // and are then cancelled on their own.
                  click(d, kCustom);
                  EXPECT_TRUE(d->IsModal());
                  click(d, wxID_CANCEL);
                }));
  script.expect("PostScript Transfer Function", "", wxID_NONE, live([](wxDialog* t) {
                  EXPECT_EQ(fieldtext(t, kLevel1), "0.1");
                  // The two end levels are swapped from their starting 0 and 1, so both stored
                  // values have to change for the test to pass.
                  type(t, kLevel0, "1");
                  type(t, kLevel10, "0");
                  click(t, wxID_OK);
                }));
  EXPECT_EQ(ShowCpsset(nullptr), 0);
  EXPECT_DOUBLE_EQ(sb.psres, 300);
  EXPECT_DOUBLE_EQ(sb.pstransfer(1), 1);
  EXPECT_DOUBLE_EQ(sb.pstransfer(11), 0);
  EXPECT_DOUBLE_EQ(sb.pstransfer(2), 0.1);
}

TEST_F(PssetDialog, TransferValuesOutsideZeroToOneAreRefused)
{
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {{"-0.001", "Nominal white value 0.1: Value of -0.001 is lower than limit of 0"},
               {"1.001", "Nominal white value 0.1: Value of 1.001 is higher than limit of 1"},
               {"x", "Nominal white value 0.1: 'x' is invalid"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ModalScript script;
    script.expect("PostScript Transfer Function", "", wxID_NONE, live([&c](wxDialog* t) {
                    type(t, kLevel1, c.text);
                    click(t, wxID_OK);
                    EXPECT_TRUE(t->IsModal());
                    click(t, wxID_CANCEL);
                  }));
    script.expect("Error", c.message, wxID_OK);
    // The transfer dialog is run directly here, without the settings dialog; it returns 0 after
    // Cancel and 1 after OK.
    Ctransfer dlg;
    EXPECT_EQ(dlg.RunDialog(nullptr), 0);
    EXPECT_DOUBLE_EQ(sb.pstransfer(2), 0.1);
  }
  // Both limits are accepted themselves. Level 0 already held 0, so the visible change is level 1
  // going from 0.1 to 1.
  ModalScript script;
  script.expect("PostScript Transfer Function", "", wxID_NONE, live([](wxDialog* t) {
                  type(t, kLevel0, "0");
                  type(t, kLevel1, "1");
                  click(t, wxID_OK);
                }));
  Ctransfer dlg;
  EXPECT_EQ(dlg.RunDialog(nullptr), 1);
  EXPECT_DOUBLE_EQ(sb.pstransfer(2), 1);
}

}  // namespace vx::test
