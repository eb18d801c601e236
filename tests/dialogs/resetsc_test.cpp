// "Reset Scaling and Centering" on screen: the status lines, Current keeping the
// settings without a redraw, Last and Default asking first (their Cancel leaving the
// dialog open and nothing changed), and Cancel changing nothing.
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/lengthunit.h"
#include "core/state_block.h"
#include "dialogs/view/resetsc.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"

namespace vx::test {

namespace {

constexpr const char* kTitle = "Reset Scaling and Centering";
constexpr const char* kLastQuestion = "Reset scaling and centering modes to previous values?";
constexpr const char* kDefaultQuestion = "Reset scaling and centering modes to defaults?";

// The current settings and the saved copy in sb.sclsave differ on purpose: mode 1 with rescale 2
// against mode 2 with rescale 5. The defaults tested below are mode 0 with rescale 1, so the
// values left behind show which button acted.
class ResetscDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    initdefaults();
    setlengthunit(0);
    sb.scalemode = 1;
    sb.rescale = 2;
    sb.autocen = 0;
    sb.origin[0] = 1;
    sb.origin[1] = -1;
    // Clearing the copy also zeroes its origin, which is why Last later takes origin[0] from 1 to
    // 0.
    sb.sclsave = {};
    sb.sclsave.scalemode = 2;
    sb.sclsave.rescale = 5;
    sb.sclsave.scalescr = sb.sclsave.scalepr = sb.sclsave.scalepl = 1;
    sb.sclsave.autocen = 1;
  }

  // The dialog's own entry goes into the script ahead of the questions, because it opens first and
  // the questions appear while act is clicking in it. The result is true when the caller has to
  // redraw.
  bool run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> more = {})
  {
    ModalScript script;
    script.expect(kTitle, "", wxID_NONE, live(std::move(act)));
    for (auto& m : more) script.expect(m.title, m.text, m.answer, m.act);
    Cresetsc dlg;
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

TEST_F(ResetscDialog, ShowsTheLinesAndCancelChangesNothing)
{
  EXPECT_FALSE(run([](wxDialog* d) {
    EXPECT_EQ(d->FindWindow(Cresetsc::kIdScaling)->GetLabel(), "Scaling: Maximize for each view - Rescale factor:  2.000");
    EXPECT_EQ(d->FindWindow(Cresetsc::kIdCentring)->GetLabel(),
              "Centering: Manual - offsets  1.000 horizontal, -1.000 vertical");
    EXPECT_EQ(d->FindWindow(Cresetsc::kIdLastScaling)->GetLabel(),
              "Scaling: Fixed factors (in./A) -   1.000,  1.000,  1.000, ");
    EXPECT_EQ(d->FindWindow(Cresetsc::kIdDefaultScaling)->GetLabel(), "Scaling:  Universal Maximum - Rescale 1.0");
    click(d, wxID_CANCEL);
  }));
  EXPECT_EQ(sb.scalemode, 1);
  EXPECT_EQ(sb.sclsave.scalemode, 2);
}

TEST_F(ResetscDialog, CurrentKeepsTheSettingsWithoutARedraw)
{
  // Current copies the other way: the settings in use replace the saved ones, so the saved mode
  // goes from 2 to 1 and its rescale from 5 to 2.
  EXPECT_FALSE(run([](wxDialog* d) { click(d, Cresetsc::kIdCurrent); }));
  EXPECT_EQ(sb.sclsave.scalemode, 1);
  EXPECT_EQ(sb.sclsave.rescale, 2);
  EXPECT_EQ(sb.sclsave.origin[0], 1);
  EXPECT_EQ(sb.scalemode, 1);
}

TEST_F(ResetscDialog, LastAndDefaultAskFirst)
{
  // Cancel in the question: the dialog stays, nothing changed.
  EXPECT_FALSE(run(
      [](wxDialog* d) {
        click(d, Cresetsc::kIdLast);
        EXPECT_TRUE(d->IsModal());
        click(d, Cresetsc::kIdDefault);
        EXPECT_TRUE(d->IsModal());
        click(d, wxID_CANCEL);
      },
      {{"VORIX", kLastQuestion, wxID_CANCEL}, {"VORIX", kDefaultQuestion, wxID_CANCEL}}));
  EXPECT_EQ(sb.scalemode, 1);
  EXPECT_EQ(sb.rescale, 2);

  // A confirmed Last closes the dialog by itself, so the action needs no further click.
  EXPECT_TRUE(run([](wxDialog* d) { click(d, Cresetsc::kIdLast); }, {{"VORIX", kLastQuestion, wxID_OK}}));
  EXPECT_EQ(sb.scalemode, 2);
  EXPECT_EQ(sb.rescale, 5);
  EXPECT_EQ(sb.autocen, 1);
  EXPECT_EQ(sb.origin[0], 0);

  // After Last, autocen is already 1 and origin[1] may already be 0. Moving them away first means
  // the checks below pass when Default really sets them.
  sb.scalemode = 1;
  sb.autocen = 0;
  sb.origin[1] = 3;
  EXPECT_TRUE(run([](wxDialog* d) { click(d, Cresetsc::kIdDefault); }, {{"VORIX", kDefaultQuestion, wxID_OK}}));
  EXPECT_EQ(sb.scalemode, 0);
  EXPECT_EQ(sb.autocen, 1);
  EXPECT_EQ(sb.origin[1], 0);
  EXPECT_EQ(sb.rescale, 1);
  // Default reaches the saved copy as well, so a later Last would not bring back mode 2.
  EXPECT_EQ(sb.sclsave.scalemode, 0);
}

}  // namespace vx::test
