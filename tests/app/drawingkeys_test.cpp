// The keys of the graphics window typed on the keyboard (the display server's input):
// the Shift keys reach the drawing in full screen, where no bar is left to hold the
// keyboard, and after it; a rotation started from the Fullscreen Options stops at a key.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/shellstate.h"
#include "core/state_block.h"
#include "dialogs/view/fullscrn_data.h"

namespace vx::test {

namespace {

class DrawingKeys : public AppTest {
protected:
  GraxFrame* g = nullptr;

  void SetUp() override
  {
    AppTest::SetUp();
    namespace fs = std::filesystem;
    const std::string path = dir + "/halite.vxm";
    fs::copy_file(fs::path(VORIX_SOURCE_DIR) / "data" / "samples" / "halite.vxm", path);
    start();
    openFile(path);
    g = graxframe();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(paint(g));
  }

  // The graphics window in front, with the keyboard: there is no window manager to give
  // it.
  void activate()
  {
    g->Raise();
    yielduntil([this] { return g->IsActive(); }, "the graphics window to be active");
  }

  // Shift+= typed; true once the drawing has grown.
  bool zoomedbykey()
  {
    activate();
    const double before = sb.rescale;
    wxUIActionSimulator sim;
    sim.Char('=', wxMOD_SHIFT);
    return yielduntil([before] { return sb.rescale > before; }, "Shift+= to zoom the drawing", 20);
  }
};

}  // namespace

TEST_F(DrawingKeys, ShiftKeysReachTheDrawingInAndAfterFullScreen)
{
  const struct {
    const char* name;
    int command;
    bool button;
  } rows[] = {{"Modes > Fullscreen", id::FullScreen, false}, {"the left bar's Fullscreen", id::BarFullScreen, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    command(g, r.command, r.button);
    ASSERT_EQ(shell.fullscreen, 1);
    EXPECT_TRUE(zoomedbykey());
    // Escape leaves full screen; the keys still reach the drawing.
    activate();
    wxUIActionSimulator sim;
    sim.Char(WXK_ESCAPE);
    yielduntil([] { return shell.fullscreen == 0; }, "Escape to leave full screen", 20);
    EXPECT_TRUE(zoomedbykey());
  }
}

// Rotate on x of the Fullscreen Options turns the crystal until a key is pressed: the
// space bar, Shift+Q or Escape; Escape leaves full screen on.
TEST_F(DrawingKeys, AKeyStopsTheRotationOfTheFullScreenOptions)
{
  sb.rotquery = 0;
  command(g, id::FullScreen);
  ASSERT_EQ(shell.fullscreen, 1);
  const struct {
    const char* name;
    int key, modifiers;
  } rows[] = {{"Space", WXK_SPACE, wxMOD_NONE}, {"Shift+Q", 'Q', wxMOD_SHIFT}, {"Escape", WXK_ESCAPE, wxMOD_NONE}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    activate();
    // The key is typed once the rotation runs; a rotation still running long after is
    // stopped, and the test fails.
    bool typed = false, stuck = false;
    g->CallAfter([&] {
      typed = shell.rotating;
      wxUIActionSimulator sim;
      sim.Char(r.key, r.modifiers);
    });
    wxTimer guard;
    guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      stuck = shell.rotating;
      shell.haltflag = true;
    });
    guard.StartOnce(20000);
    {
      ModalScript script;
      script.expect("Fullscreen Options", "", kFullRotateX);
      g->FullScreenOptions();
    }
    guard.Stop();
    EXPECT_TRUE(typed);
    EXPECT_FALSE(stuck);
    EXPECT_FALSE(shell.rotating);
    idle();
    EXPECT_EQ(shell.fullscreen, 1);
  }
  g->RebuildDialogBars();
}

}  // namespace vx::test
