// Turning the crystal in the graphics window: bar buttons, Shift+I, dragging and the
// continuous rotation with its halts.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/initframe.h"
#include "app/leftbar.h"
#include "app/rightbar.h"
#include "app/shellstate.h"
#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/matrix.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "files/datafile.h"
#include "support/fixture.h"
#include "support/model.h"
#include "support/oracle_halfspace.h"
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

namespace vx::test {

namespace {

// The cube {100} at distance 1 with general forms {hkl} whose faces of positive indices
// all pass through its corner (1, 1, 1) (central distance (h + k + l) / |hkl|), shown
// clinographically as the program starts by default: with all of them 27 faces meet at
// each corner, with the last one deleted 21.
std::string writeCornerCube(const std::string& path)
{
  clearmodel();
  std::vector<Form> forms = {{1, 0, 0, 1.0}};
  for (const auto& f : {std::array<int, 3>{3, 2, 1}, {4, 2, 1}, {4, 3, 1}, {4, 3, 2}})
    forms.push_back({f[0], f[1], f[2], (f[0] + f[1] + f[2]) / std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2])});
  loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, forms);
  cb.clinoinit = 1;
  // The picture fitted to the window, black on white.
  sb.scalemode = 1;
  sb.rescale = 1.0;
  sb.bgcolor = 0xffffff;
  sb.scalescr = sb.scalepr = sb.scalepl = 1.0;
  int status = 1;
  writecryst(path.c_str(), status);
  EXPECT_EQ(status, 0) << path;
  // The file keeps five decimals of a distance, which would cut a sliver off each
  // corner: the distances are written in full.
  std::string text = dev::slurp(path);
  for (int f = 2; f <= cb.nform; f++) {
    char cut[32], full[32];
    std::snprintf(cut, sizeof cut, "%12.5f", cb.formdist(f));
    std::snprintf(full, sizeof full, " %.12f", cb.formdist(f));
    const std::size_t at = text.find(cut);
    EXPECT_NE(at, std::string::npos) << cut;
    if (at != std::string::npos) text.replace(at, std::strlen(cut), full);
  }
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::vector<std::array<double, 3>> crystalaxes()
{
  std::vector<std::array<double, 3>> axes;
  for (int i = 1; i <= 3; i++) axes.push_back({cb.axismat(i, 1, 1), cb.axismat(i, 2, 1), cb.axismat(i, 3, 1)});
  return axes;
}

std::vector<unsigned char> pixels(const wxBitmap* b)
{
  if (!b) return {};
  const wxImage img = b->ConvertToImage();
  return std::vector<unsigned char>(img.GetData(), img.GetData() + 3 * img.GetWidth() * img.GetHeight());
}

class AfterALimit : public AppTest {};

}  // namespace

// Open stops at "Limit reached for faces on corner: 24"; Delete in the forms bar
// calculates the crystal without the last form. The crystal then stands as a whole
// Open shows it, clinographically with Clinographic Viewing on, and the first turn by
// a bar button (with Auto ticked, so that the turn redraws) turns it by the field's
// angle about the axis of that frame, in the drawing, the axes picture and a Replot
// alike.
TEST_F(AfterALimit, TheFirstTurnAfterDeleteFormTurnsTheCrystalAsShown)
{
  const std::string path = writeCornerCube(dir + "/corners.vxm");
  start();
  ASSERT_FALSE(HasFatalFailure());
  {
    ModalScript script;
    script.expect("Warning",
                  "Limit reached for faces on corner: 24\nReduce the number of forms, or remove forms with large "
                  "indices.",
                  wxID_OK);
    openFile(path);
  }
  GraxFrame* g = graxframe();
  ASSERT_NE(g, nullptr);
  ASSERT_NE(g->RightBar(), nullptr);
  {
    ModalScript script;
    script.expect("VORIX", "Delete form number 5 ?", wxID_YES);
    control<wxListBox>(g->RightBar(), id::RightForms)->SetSelection(4);
    command(g, id::RightDelete, true);
  }
  ASSERT_EQ(sb.calcstate, 2);
  ASSERT_EQ(cb.nform, 4);
  // Shown clinographically: every corner is the clinographic matrix (column by column,
  // as the program turns) applied to a corner (+-1, +-1, +-1) of the cube, and the
  // state says so.
  const double* c = cb.clinomat;
  ASSERT_EQ(cb.ncorn, 8);
  for (const auto& p : corners()) {
    for (int k = 0; k < 3; k++) {
      const double back = c[3 * k] * p[0] + c[3 * k + 1] * p[1] + c[3 * k + 2] * p[2];  // C^T p
      EXPECT_NEAR(std::fabs(back), 1.0, 1e-9);
    }
  }
  EXPECT_EQ(sb.clino, 1);
  EXPECT_TRUE(checkbox(g->RightBar(), id::RightClino)->GetValue());

  // The first button turns by the field's 30 degrees (a turn that does not bring the
  // cube onto itself) about the first axis of the clinographic frame.
  control<wxTextCtrl>(g->LeftBar(), id::BarAngle)->SetValue("30");
  wxCheckBox* autobox = checkbox(g->LeftBar(), id::BarAuto);
  autobox->SetValue(true);
  wxCommandEvent tick(wxEVT_CHECKBOX, id::BarAuto);
  tick.SetEventObject(autobox);
  tick.SetInt(1);
  autobox->GetEventHandler()->ProcessEvent(tick);
  ASSERT_EQ(sb.autoreplot, 1);
  const std::vector<std::array<double, 3>> before = corners(), axesbefore = crystalaxes();
  const std::vector<unsigned char> shown = pixels(g->keptbitmap.get());
  const unsigned long replots = g->replots;
  command(g, id::BarRot1, true);
  const M3 r = rodrigues({c[0], c[1], c[2]}, 30);
  const std::vector<std::array<double, 3>> after = corners();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); i++) {
    const V3 q = turnedby(r, before[i]);
    // The program turns by its own pi (3.1415927).
    for (int k = 0; k < 3; k++) EXPECT_NEAR(after[i][k], q[k], 1e-6) << "corner " << i + 1;
  }
  // The drawing was made from the turned crystal, and the axes picture shows its axes
  // turned by the same turn.
  EXPECT_EQ(g->replots, replots + 1);
  ASSERT_TRUE(paint(g->LeftBar()));
  for (int i = 0; i < 3; i++) {
    const V3 q = turnedby(r, axesbefore[i]);
    for (int k = 0; k < 3; k++) EXPECT_NEAR(shell.indaxes[3 * i + k], q[k], 1e-6) << "axis " << i + 1;
  }
  // The picture changed with the turn, and Replot draws the picture the turn drew.
  const std::vector<unsigned char> drawn = pixels(g->keptbitmap.get());
  ASSERT_FALSE(drawn.empty());
  EXPECT_FALSE(drawn == shown) << "the drawing stayed as it was before the turn";
  command(g, id::Replot);
  EXPECT_TRUE(pixels(g->keptbitmap.get()) == drawn) << "Replot draws another picture than the turn drew";
}

}  // namespace vx::test
