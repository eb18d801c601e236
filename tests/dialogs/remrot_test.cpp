// "Save/Recover Orientation" on screen: it opens with Replot ticked on the first
// action and an empty message line; OK does the picked action (true only for a return
// with Replot ticked), Cancel does nothing.
#include <cstring>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/radiobox.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "dialogs/view/remrot.h"
#include "dlg_support.h"
#include "files/startup.h"
#include "gui_support.h"

namespace vx::test {

namespace {

class RemrotDialog : public ::testing::Test {
protected:
  // The set-up turned the model by filemat (20 about x); the user then turned it 30
  // about z.
  void SetUp() override
  {
    clearmodel();
    initdefaults();
    unitmat(sb.viewmat);
    rotviewabout(1, 20);
    std::memcpy(cb.filemat, sb.viewmat, sizeof cb.filemat);
    unitmat(sb.viewmat);
    unitmat(sb.keptmat);
    rotviewabout(3, 30);
    rotmodel(0);
    unitmat(sb.viewmat);
    std::memcpy(turned, sb.keptmat, sizeof turned);
  }

  bool run(std::function<void(wxDialog*)> act)
  {
    ModalScript script;
    script.expect("Save/Recover Orientation", "", wxID_NONE, live(std::move(act)));
    Cremrot dlg;
    return dlg.RunDialog(nullptr);
  }

  double turned[9];
};

}  // namespace

TEST_F(RemrotDialog, OkDoesThePickedActionAndCancelNothing)
{
  struct Row {
    const char* what;
    int action;
    bool replot;
    bool cancel;
    bool result;
    int kept;  // keptmat afterwards: 0 as turned, 1 identity, 2 filemat undone
  } rows[] = {
      {"Cancel", 1, true, true, false, 0},
      {"initial", 1, true, false, true, 1},
      {"initial without Replot", 1, false, false, false, 1},
      {"original", 0, true, false, true, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    SetUp();
    EXPECT_EQ(run([&r](wxDialog* d) {
                EXPECT_TRUE(control<wxCheckBox>(d, Cremrot::kIdReplot)->GetValue());
                EXPECT_EQ(control<wxRadioBox>(d, Cremrot::kIdAction)->GetSelection(), 0);
                EXPECT_EQ(d->FindWindow(Cremrot::kIdMessage)->GetLabel(), "");
                pick(d, Cremrot::kIdAction, r.action);
                control<wxCheckBox>(d, Cremrot::kIdReplot)->SetValue(r.replot);
                click(d, r.cancel ? wxID_CANCEL : wxID_OK);
              }),
              r.result);
    double want[9];
    if (r.kept == 0)
      std::memcpy(want, turned, sizeof want);
    else if (r.kept == 1)
      unitmat(want);
    else
      transpose3(cb.filemat, want);
    for (int k = 0; k < 9; k++) EXPECT_NEAR(sb.keptmat[k], want[k], 1e-12) << k;
  }
}

TEST_F(RemrotDialog, SavingNeverAsksForAReplot)
{
  // The question of the save, answered No: nothing saved, and no replot though Replot
  // is ticked.
  ModalScript script;
  script.expect("Save/Recover Orientation", "", wxID_NONE, live([](wxDialog* d) {
                  pick(d, Cremrot::kIdAction, 2);
                  click(d, wxID_OK);
                }));
  script.expect("VORIX", "Save current orientation as initial rotations ?", wxID_NO);
  Cremrot dlg;
  EXPECT_FALSE(dlg.RunDialog(nullptr));
  for (int k = 0; k < 9; k++) EXPECT_EQ(sb.keptmat[k], turned[k]) << k;
}

}  // namespace vx::test
