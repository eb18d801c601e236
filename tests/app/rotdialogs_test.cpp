// The rotation dialogs from the graphics window: the continuous rotation started from
// its dialog turns the crystal step by step until Shift+Q (a zero step redraws the same
// picture until then), the stereo-pair rotation replots after OK only, and a new
// initial orientation is kept through Calculate as its help page says.
#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/timer.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "dialogs/dlg_support.h"
#include "dialogs/view/contin.h"
#include "dialogs/view/initor.h"
#include "dialogs/view/strot.h"
#include "support/model.h"

namespace vx::test {

namespace {

using Corners = std::vector<std::array<double, 3>>;

// Every corner of before turned right-handed about viewer axis (0 x, 1 y, 2 z) by deg.
void expectturned(const Corners& before, const Corners& after, int axis, double deg)
{
  ASSERT_EQ(before.size(), after.size());
  const double t = deg * std::acos(-1.0) / 180, c = std::cos(t), s = std::sin(t);
  const int a = (axis + 1) % 3, b = (axis + 2) % 3;
  for (size_t i = 0; i < before.size(); i++) {
    std::array<double, 3> q = before[i];
    q[a] = c * before[i][a] - s * before[i][b];
    q[b] = s * before[i][a] + c * before[i][b];
    for (int k = 0; k < 3; k++) EXPECT_NEAR(after[i][k], q[k], 1e-6) << "corner " << i + 1;
  }
}

class RotationCommands : public CubeTest {
protected:
  void SetUp() override
  {
    CubeTest::SetUp();
    ASSERT_EQ(sb.calcstate, 2);
  }
  wxImage picture() const { return g->keptbitmap ? g->keptbitmap->ConvertToImage() : wxImage(); }
  static bool same(const wxImage& a, const wxImage& b)
  {
    return a.IsOk() && b.IsOk() && a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + 3 * a.GetWidth() * a.GetHeight(), b.GetData());
  }
  // Shift+Q once the rotation has drawn `frames` pictures: a timer looks every few
  // milliseconds (the rotation lets the toolkit run once per picture).
  void haltafter(unsigned long frames)
  {
    const unsigned long start = g->replots;
    halter.Bind(wxEVT_TIMER, [this, start, frames](wxTimerEvent&) {
      if (!shell.rotating || g->replots < start + frames) return;
      halter.Stop();
      wxQueueEvent(g, new wxCommandEvent(wxEVT_MENU, id::KeyHalt));
    });
    halter.Start(5);
  }
  wxTimer halter;
};

}  // namespace

TEST_F(RotationCommands, ContinuousRotationFromItsDialogTurnsUntilShiftQ)
{
  struct Row {
    const char* what;
    int axis;
    const char* increment;
    double degrees;
  } rows[] = {{"4 degrees about x", 0, "4", 4}, {"-3 degrees about z", 2, "-3", -3}, {"a zero step", 1, "0", 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    sb.rotquery = 0;
    g->Replot();
    const Corners before = corners();
    const wxImage shown = picture();
    const unsigned long start = g->replots;
    ModalScript script;
    script.expect("Continuous Rotation", "", wxID_NONE, live([this, &r](wxDialog* d) {
                    pick(d, Ccontin::kIdAxis, r.axis);
                    type(d, Ccontin::kIdIncrement, r.increment);
                    click(d, wxID_OK);
                    haltafter(3);
                  }));
    command(g, id::RotContinuous);
    EXPECT_FALSE(shell.rotating);
    EXPECT_EQ(sb.spinning, 0);
    // One step per picture drawn; at least three before the halt.
    const unsigned long steps = g->replots - start;
    EXPECT_GE(steps, 3u);
    expectturned(before, corners(), r.axis, r.degrees * static_cast<double>(steps));
    EXPECT_EQ(same(picture(), shown), r.degrees == 0);
    EXPECT_EQ(cb.contaxis, r.axis);
    for (int k = 0; k < 9; k++) EXPECT_EQ(sb.viewmat[k], k % 4 == 0 ? 1 : 0) << k;
  }
}

// Shift+Y during a running rotation about z, started by Shift+Z or by the dialog, turns
// the crystal about y from the next step on; the axis chosen before the run is the
// axis again afterwards.
TEST_F(RotationCommands, ShiftYDuringARotationSwitchesItsAxis)
{
  sb.rotquery = 0;
  sb.continc = 3;
  for (bool dialog : {false, true}) {
    SCOPED_TRACE(dialog ? "started by the dialog" : "started by Shift+Z");
    cb.contaxis = dialog ? 2 : 0;
    const Corners before = corners();
    const unsigned long start = g->replots;
    // Shift+Y once two pictures are drawn; Shift+Q three pictures later. A timer looks
    // every few milliseconds: it runs while the rotation lets the toolkit run, after
    // a step and before its picture.
    unsigned long switched = 0;
    Corners atswitch;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      if (!shell.rotating) return;
      if (!switched && g->replots >= start + 2) {
        switched = g->replots;
        atswitch = corners();
        wxCommandEvent shifty(wxEVT_MENU, id::KeyRotY);
        g->GetEventHandler()->ProcessEvent(shifty);
      } else if (switched && g->replots >= switched + 3) {
        timer.Stop();
        wxQueueEvent(g, new wxCommandEvent(wxEVT_MENU, id::KeyHalt));
      }
    });
    timer.Start(5);
    if (dialog) {
      ModalScript script;
      script.expect("Continuous Rotation", "", wxID_NONE, live([](wxDialog* d) {
                      pick(d, Ccontin::kIdAxis, 2);
                      type(d, Ccontin::kIdIncrement, "3");
                      click(d, wxID_OK);
                    }));
      command(g, id::RotContinuous);
    } else {
      command(g, id::KeyRotZ);
    }
    timer.Stop();
    EXPECT_FALSE(shell.rotating);
    ASSERT_NE(switched, 0u);
    // The steps until the switch turned about z, one a picture plus the step the
    // switch came after; the steps after it about y, one for each later picture.
    expectturned(before, atswitch, 2, 3.0 * static_cast<double>(switched - start + 1));
    const unsigned long ysteps = g->replots - switched - 1;
    EXPECT_GE(ysteps, 2u);
    expectturned(atswitch, corners(), 1, 3.0 * static_cast<double>(ysteps));
    EXPECT_EQ(cb.contaxis, dialog ? 2 : 0);
  }
}

TEST_F(RotationCommands, StereoPairRotationReplotsAfterOkOnly)
{
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    g->Replot();
    const Corners before = corners();
    const unsigned long start = g->replots;
    ModalScript script;
    script.expect("Stereopair Rotation", "", wxID_NONE, live([ok](wxDialog* d) {
                    type(d, Cstrot::kIdAngle, "5");
                    click(d, Cstrot::kIdRotate);
                    click(d, ok ? wxID_OK : wxID_CANCEL);
                  }));
    wxCommandEvent event;
    g->OnStereopairRotation(event);
    EXPECT_EQ(g->replots != start, ok);
    expectturned(before, corners(), 2, ok ? 5 : 0);
    EXPECT_EQ(cb.strotang, ok ? 5 : 0);
    for (int k = 0; k < 9; k++) EXPECT_EQ(sb.viewmat[k], k % 4 == 0 ? 1 : 0) << k;
  }
}

// Input2 > Initial Orientation does what its help page says: OK leaves the crystal as
// it is drawn, Calculate keeps that view too, and a return to the initial orientation
// (Shift+I) shows the new one, turned 30 degrees about z from the view the cube
// opened in. The page says so and no longer promises the new orientation "from the
// next calculation".
TEST_F(RotationCommands, InitialOrientationIsKeptThroughCalculateAsItsHelpSays)
{
  const Corners opened = corners();
  {
    ModalScript script;
    script.expect("Initial Orientation", "", wxID_NONE, live([](wxDialog* d) {
                    type(d, Cinitor::kIdZ, "30");
                    click(d, wxID_OK);
                  }));
    command(g, id::InitialOrient);
    EXPECT_EQ(script.shown(), 1);
  }
  expectturned(opened, corners(), 2, 0);
  command(g, id::Calculate);
  ASSERT_EQ(sb.calcstate, 2);
  expectturned(opened, corners(), 2, 0);
  command(g, id::KeyInitial);  // Shift+I
  expectturned(opened, corners(), 2, 30);

  std::ifstream in(std::string(VORIX_SOURCE_DIR) + "/data/html/hidd_input2_initor.htm");
  ASSERT_TRUE(in);
  std::string page, word;
  while (in >> word) page += word + " ";  // the lines of a paragraph joined
  EXPECT_NE(page.find("<B>Calculate</B> keeps the view as it is too"), std::string::npos);
  EXPECT_NE(page.find("a return to the initial orientation (Rotation &gt; Save+Recover Orientation, or Shift+I)"),
            std::string::npos);
  EXPECT_EQ(page.find("next calculation"), std::string::npos);
}

}  // namespace vx::test
