// Turning the crystal in the graphics window: bar buttons, Shift+I, dragging and the
// continuous rotation with its halts.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/initframe.h"
#include "app/leftbar.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/matrix.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "support/model.h"
#include "support/turnmatrix.h"

namespace vx::test {

namespace {

using Corners = std::vector<std::array<double, 3>>;

// Right-handed turn of p about the unit axis (0 x, 1 y, 2 z) by deg degrees.
std::array<double, 3> turned(std::array<double, 3> p, int axis, double deg)
{
  V3 unit{};
  unit[axis] = 1;
  return turnedby(rodrigues(unit, deg), p);
}

void expectTurned(const Corners& before, const Corners& after, int axis, double deg, const char* what)
{
  ASSERT_EQ(before.size(), after.size());
  for (size_t i = 0; i < before.size(); i++) {
    auto q = turned(before[i], axis, deg);
    for (int k = 0; k < 3; k++) EXPECT_NEAR(after[i][k], q[k], 2e-6) << what << " corner " << i + 1;
  }
}

class Rotation : public CubeTest {};

}  // namespace

TEST_F(Rotation, EachBarButtonTurnsByTheFieldAngleAboutItsAxis)
{
  // button, axis, sense (model modes 0 and 2)
  const struct {
    int id, axis, sign;
  } rows[] = {{id::BarRot1, 0, 1}, {id::BarRot2, 0, -1}, {id::BarRot3, 1, 1}, {id::BarRot4, 1, -1}, {id::BarRot5, 2, 1}, {id::BarRot6, 2, -1}};
  control<wxTextCtrl>(g->LeftBar(), id::BarAngle)->SetValue("30");
  for (const auto& r : rows) {
    Corners before = corners();
    command(g, r.id, true);
    expectTurned(before, corners(), r.axis, 30.0 * r.sign, "button");
  }
  // A number not above 0 turns by 90 degrees; text that is no number is refused with
  // the number fields' message and turns nothing. The field is read as they read.
  const struct {
    const char* text;
    bool refused;
    double angle;
  } fields[] = {{"", true, 0.0},      {"abc", true, 0.0},   {" x12", true, 0.0}, {"0", false, 90.0},
                {"-15", false, 90.0}, {"12abc", true, 0.0}, {" 45", false, 45.0}};
  for (const auto& f : fields) {
    SCOPED_TRACE(f.text);
    control<wxTextCtrl>(g->LeftBar(), id::BarAngle)->SetValue(f.text);
    Corners before = corners();
    ModalScript script;
    if (f.refused)
      script.expect("Error", std::string("Rotation increment (deg.): '") + f.text + "' is invalid", wxID_OK);
    command(g, id::BarRot1, true);
    expectTurned(before, corners(), 0, f.angle, f.text);
    EXPECT_EQ(control<wxTextCtrl>(g->LeftBar(), id::BarAngle)->GetValue(), f.text);
  }
}

TEST_F(Rotation, PaintingTheIndicatorLeavesTheRotationRegisterAlone)
{
  control<wxTextCtrl>(g->LeftBar(), id::BarAngle)->SetValue("30");
  command(g, id::BarRot3, true);
  // A turn held in the register, as a command holds it while a message box is up.
  const double held[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  std::copy(held, held + 9, sb.viewmat);
  SetIndicatorAxes();
  EXPECT_TRUE(paint(g->LeftBar()));
  for (int k = 0; k < 9; k++) EXPECT_EQ(sb.viewmat[k], held[k]) << k;
  // The indicator shows the turned axes of crystal 1.
  for (int i = 1; i <= 3; i++)
    for (int k = 1; k <= 3; k++) EXPECT_EQ(shell.indaxes[3 * (i - 1) + (k - 1)], cb.axismat(i, k, 1)) << i << k;
  unitmat(sb.viewmat);
}

TEST_F(Rotation, ShiftIReturnsToTheInitialOrientation)
{
  Corners initial = corners();
  control<wxTextCtrl>(g->LeftBar(), id::BarAngle)->SetValue("37");
  command(g, id::BarRot3, true);
  command(g, id::BarRot5, true);
  command(g, id::KeyInitial);  // Shift+I
  expectTurned(initial, corners(), 0, 0.0, "after Shift+I");
}

TEST_F(Rotation, DragTurnsAndAlwaysReleasesTheMouse)
{
  command(g, id::CursorRotate);  // Modes > Cursor > Rotate
  ASSERT_EQ(sb.cursormode, kCursorModeRotate);
  const int x0 = shell.drawleft + 200, y0 = 200;
  auto mouse = [&](wxEventType type, int x, int y, bool left) {
    wxMouseEvent ev(type);
    ev.m_x = x;
    ev.m_y = y;
    ev.m_leftDown = left;
    ev.SetEventObject(g);
    g->GetEventHandler()->ProcessEvent(ev);
  };
  Corners before = corners();
  mouse(wxEVT_LEFT_DOWN, x0, y0, true);
  EXPECT_EQ(sb.dragging, 1);
  mouse(wxEVT_MOTION, x0 + 1, y0, true);  // one pixel: no turn
  expectTurned(before, corners(), 2, 0.0, "one pixel");
  mouse(wxEVT_MOTION, x0 + 20, y0, true);  // 20 pixels right: 2 degrees about z
  expectTurned(before, corners(), 2, 20 * static_cast<double>(0.1f), "drag");
  mouse(wxEVT_LEFT_UP, x0 + 20, y0, false);
  EXPECT_EQ(sb.dragging, 0);
  EXPECT_FALSE(g->HasCapture());

  // A lost capture and a motion with no button held end the drag too.
  mouse(wxEVT_LEFT_DOWN, x0, y0, true);
  wxMouseCaptureLostEvent lost(g->GetId());
  g->GetEventHandler()->ProcessEvent(lost);
  EXPECT_EQ(sb.dragging, 0);
  mouse(wxEVT_LEFT_DOWN, x0, y0, true);
  mouse(wxEVT_MOTION, x0 + 30, y0 + 30, false);
  EXPECT_EQ(sb.dragging, 0);
  EXPECT_FALSE(g->HasCapture());
}

TEST_F(Rotation, ContinuousRotationStopsOnShiftQAndOnAClick)
{
  sb.rotquery = 0;
  sb.continc = 3.0;
  Corners before = corners();
  wxQueueEvent(g, new wxCommandEvent(wxEVT_MENU, id::KeyHalt));  // Shift+Q, seen at the first yield
  command(g, id::KeyRotZ);                                       // Shift+Z
  EXPECT_FALSE(shell.rotating);
  EXPECT_EQ(sb.spinning, 0);
  expectTurned(before, corners(), 2, 3.0, "one step");
  EXPECT_EQ(cb.contaxis, 2);

  before = corners();
  auto* click = new wxMouseEvent(wxEVT_LEFT_DOWN);
  click->m_x = shell.drawleft + 100;
  click->m_y = 100;
  wxQueueEvent(g, click);
  command(g, id::KeyRotX);  // Shift+X
  EXPECT_FALSE(shell.rotating);
  expectTurned(before, corners(), 0, 3.0, "one step about x");

  // With the query on, No keeps it running until Yes.
  sb.rotquery = 1;
  ModalScript script;
  script.expect("VORIX", "Rotation halted by keypress/mouse - Abort now? - YES to abort, NO to continue", wxID_NO)
      .expect("VORIX", "Rotation halted by keypress/mouse - Abort now? - YES to abort, NO to continue", wxID_YES);
  wxQueueEvent(g, new wxCommandEvent(wxEVT_MENU, id::KeyHalt));
  g->CallAfter([this] { wxQueueEvent(g, new wxCommandEvent(wxEVT_MENU, id::KeyHalt)); });
  command(g, id::KeyRotZ);
  EXPECT_FALSE(shell.rotating);
}

TEST_F(Rotation, CloseDuringRotationHaltsThenCloses)
{
  sb.rotquery = 0;
  ModalScript script;  // the close goes on after the loop: the turned crystal's question
  script.expect("VORIX", "Save current orientation as initial rotations ?", wxID_NO);
  g->CallAfter([this] { g->Close(); });
  command(g, id::KeyRotZ);
  idle();
  EXPECT_EQ(sb.grafframe, nullptr);
  EXPECT_FALSE(shell.rotating);
  EXPECT_TRUE(initwindow() != nullptr);
}

}  // namespace vx::test
