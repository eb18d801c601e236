// "Centering and Displacement" on screen: the mode it opens on, what OK stores in each
// mode, Cancel storing nothing, and a field that is no number keeping it open.
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include <wx/radiobox.h>

#include "core/constants.h"
#include "core/state_block.h"
#include "dialogs/view/centering.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"

namespace vx::test {

namespace {

constexpr int kMode = Ccentering::kIdMode, kX = Ccentering::kIdHorizontal, kY = Ccentering::kIdVertical;

class CenteringDialog : public ::testing::Test {
protected:
  void SetUp() override
  {
    clearmodel();
    initdefaults();
    // With autocen at 0, the nonzero 1.5 makes the dialog open on the constant displacement,
    // button 2 of the mode box.
    sb.autocen = 0;
    sb.origin[0] = 0;
    sb.origin[1] = 1.5;
  }

  // Runs the dialog once with act as its user and returns RunDialog's answer: true after OK, false
  // after Cancel. The expectation is set before RunDialog because that call is modal and act has
  // to work inside it.
  bool run(std::function<void(wxDialog*)> act)
  {
    ModalScript script;
    script.expect("Centering and Displacement", "", wxID_NONE, live(std::move(act)));
    Ccentering dlg;
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

TEST_F(CenteringDialog, OkStoresTheModeAndCancelNothing)
{
  // The three runs share sb, so each opens on what the one before it left. This one ends in
  // Cancel, so the typed 4 must not reach origin[0].
  EXPECT_FALSE(run([](wxDialog* d) {
    EXPECT_EQ(control<wxRadioBox>(d, kMode)->GetSelection(), 2);
    EXPECT_EQ(fieldtext(d, kY), "1.5");
    pick(d, kMode, 1);
    type(d, kX, "4");
    click(d, wxID_CANCEL);
  }));
  EXPECT_EQ(sb.autocen, 0);
  EXPECT_EQ(sb.origin[0], 0);
  EXPECT_TRUE(run([](wxDialog* d) {
    pick(d, kMode, 0);
    type(d, kX, "4");
    click(d, wxID_OK);
  }));
  EXPECT_EQ(sb.origin[0], 0);  // no displacement, whatever was typed
  EXPECT_EQ(sb.origin[1], 0);
  EXPECT_TRUE(run([](wxDialog* d) {
    // The previous OK stored zeros with autocen 0, which reads back as button 0.
    EXPECT_EQ(control<wxRadioBox>(d, kMode)->GetSelection(), 0);
    pick(d, kMode, 1);
    type(d, kX, "-3");
    click(d, wxID_OK);
  }));
  EXPECT_EQ(sb.autocen, 1);
  EXPECT_EQ(sb.origin[0], -3);
}

TEST_F(CenteringDialog, AFieldThatIsNoNumberKeepsItOpen)
{
  ModalScript script;
  script.expect("Centering and Displacement", "", wxID_NONE, live([](wxDialog* d) {
                  type(d, kX, "east");
                  click(d, wxID_OK);
                  EXPECT_TRUE(d->IsModal());
                  click(d, wxID_CANCEL);
                }));
  // The error box comes up while the click on OK is still being handled, so its answer must be
  // queued before the dialog runs. That second expectation is why run() is not used here.
  script.expect("Error", "'east' is invalid", wxID_OK);
  Ccentering dlg;
  EXPECT_FALSE(dlg.RunDialog(nullptr));
  // The vertical displacement from SetUp is still there after the refused OK and the Cancel.
  EXPECT_EQ(sb.origin[1], 1.5);
}

}  // namespace vx::test
