// Presses on the drawing of the graphics window: a front face of the turned cube opens
// "Face at Cursor", an edge adds its form, a miss is told, resize and Option-click, the
// stereo pair's turn undone after the click, and the crystal axes placed by a click. Points and forms from numpy.
#include <array>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <wx/listbox.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/rightbar.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/formsbar.h"
#include "core/matrix.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "dialogs/base/facecurs.h"
#include "dialogs/dlg_support.h"
#include "dialogs/view/axesunit.h"
#include "files/datafiletext.h"
#include "support/model.h"
#include "support/pickoracle.h"

namespace vx::test {

namespace {

class DrawingClick : public CubeTest {
protected:
  static constexpr double kAz = -30.0, kAy = 20.0;
  std::vector<CubePoint> points;

  void SetUp() override
  {
    CubeTest::SetUp();
    for (auto [axis, deg] : {std::pair{3, kAz}, std::pair{2, kAy}}) {
      unitmat(sb.viewmat);
      rotviewabout(axis, deg);
      rotmodel(0);
      unitmat(sb.viewmat);
    }
    g->Replot();
    ASSERT_TRUE(paint(g));
    points = cubepoints(kAz, kAy, 1.0);  // the test cube's faces lie at distance 1
    ASSERT_EQ(points.size(), 4u);
  }

  const CubePoint& point(const std::string& name)
  {
    for (const auto& p : points)
      if (p.name == name) return p;
    return points[0];
  }

  // Presses at the model point of name: the window pixel of (t, v).
  void press(const std::string& name, bool right, bool alt = false)
  {
    const CubePoint& p = point(name);
    pressat(g, p.t, p.v, right, alt);
  }
};

}  // namespace

TEST_F(DrawingClick, FrontFaceOpensFaceAtCursorAndAMissIsTold)
{
  sb.cursormode = kCursorModeIndex;
  {
    ModalScript script;
    script.expect("Face at Cursor", "", wxID_CANCEL);
    press("face", false);
  }
  {
    ModalScript script;
    script.expect("Message", "The point is not in the crystal(s)", wxID_OK);
    press("miss", false);
  }
  // A right press beside the cube finds no edge.
  ModalScript script;
  script.expect("Message", "No edge or corner located", wxID_OK);
  press("miss", true);
}

// A central distance given in "Face at Cursor" shows in the right bar's forms list as
// soon as the dialog ends, with or without Recalculate.
TEST_F(DrawingClick, NewCentralDistanceShowsInTheFormsListAtOnce)
{
  sb.cursormode = kCursorModeIndex;
  ASSERT_NE(g->RightBar(), nullptr);
  wxListBox* list = control<wxListBox>(g->RightBar(), id::RightForms);
  ASSERT_EQ(list->GetString(0).utf8_string(), formsbarline(1));
  const struct {
    const char* dist;
    bool recalc;
    double stored;
  } rows[] = {{"0.8", false, 0.8}, {"0.6", true, 0.6}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.dist);
    {
      ModalScript script;
      script.expect("Face at Cursor", "", wxID_NONE, live([&r](wxDialog* d) {
                      type(d, Cfacecurs::kIdDist, r.dist);
                      tick(d, Cfacecurs::kIdRecalc, r.recalc);
                      click(d, wxID_OK);
                    }));
      press("face", false);
    }
    ASSERT_EQ(cb.formdist(1), r.stored);
    ASSERT_GT(list->GetCount(), 0u);
    EXPECT_EQ(list->GetString(0).utf8_string(), formsbarline(1));
    EXPECT_NE(list->GetString(0).Find(wxString::Format("%.2f", r.stored)), wxNOT_FOUND);
  }
  markunchanged();
}

TEST_F(DrawingClick, RightPressOnAnEdgeAddsItsFormAndRecalculates)
{
  sb.cursormode = kCursorModeIndex;
  const CubePoint& e = point("edge");
  ASSERT_EQ(e.form, (std::array<int, 3>{1, 1, 0}));
  {
    ModalScript script;
    script.expect("VORIX",
                  "You clicked on the edge between faces (1,0,0) and (0,1,0) - do you want to add the form {1,1,0} ?",
                  wxID_OK);
    press("edge", true);
  }
  ASSERT_EQ(cb.nform, 2);
  EXPECT_EQ(cb.formhkl(2, 1), 1);
  EXPECT_EQ(cb.formhkl(2, 2), 1);
  EXPECT_EQ(cb.formhkl(2, 3), 0);
  EXPECT_NEAR(cb.formdist(2), e.dist, 1e-12);
  EXPECT_NEAR(e.dist, 0.96 * std::sqrt(2.0), 1e-12);
  EXPECT_EQ(sb.calcstate, 2);
  EXPECT_EQ(cb.nface, 6 + 12);
  // Recalculated in the orientation shown: the cube's front face keeps its normal (to the
  // program's degree of 3.1415927 / 180).
  for (int f = 1; f <= cb.nface; f++)
    if (cb.facehkl(f, 1) == 1 && cb.facehkl(f, 2) == 0 && cb.facehkl(f, 3) == 0) {
      double a = kAz * std::acos(-1.0) / 180, b = kAy * std::acos(-1.0) / 180;
      EXPECT_NEAR(cb.facenorm(1, f), std::cos(a) * std::cos(b), 1e-7);
      EXPECT_NEAR(cb.facenorm(2, f), std::sin(a), 1e-7);
    }
}

TEST_F(DrawingClick, ResizeMultipliesOrDividesByTheLimitedFactor)
{
  sb.cursormode = kCursorModeResize;
  cb.cursorfac = 3.0;
  press("face", false);
  EXPECT_EQ(cb.cursorfac, 2.0);
  EXPECT_DOUBLE_EQ(cb.formdist(1), 2.0);
  EXPECT_EQ(sb.calcstate, 2);
  press("face", false, true);  // Option-click: as a right press
  EXPECT_DOUBLE_EQ(cb.formdist(1), 1.0);
  press("face", true);
  EXPECT_DOUBLE_EQ(cb.formdist(1), 0.5);
}

TEST_F(DrawingClick, StereoPairEndsInItsStartingOrientation)
{
  sb.drawmode = kDraw2DStereo;
  sb.stangle = 5.0;
  g->Replot();
  sb.cursormode = kCursorModeIndex;
  auto before = corners();
  {
    ModalScript script;
    script.expect("Face at Cursor", "", wxID_CANCEL);
    press("face", false);
  }
  auto after = corners();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); i++)
    for (int k = 0; k < 3; k++) EXPECT_NEAR(after[i][k], before[i][k], 1e-12);
  double id[9];
  unitmat(id);
  for (int k = 0; k < 9; k++) EXPECT_EQ(sb.viewmat[k], id[k]);
}

TEST_F(DrawingClick, OneClickModesReturnToTheSavedModeAndARightPressInFullScreenDrags)
{
  sb.savecursor = kCursorModeResize;
  sb.cursormode = kCursorModeCentre;
  double o0 = sb.origin[0], o1 = sb.origin[1];
  {
    ModalScript script;
    script.expect("VORIX", "", wxID_CANCEL);  // "Center the drawing at ..."
    press("face", false);
  }
  EXPECT_EQ(sb.cursormode, kCursorModeResize);
  EXPECT_EQ(sb.origin[0], o0);
  EXPECT_EQ(sb.origin[1], o1);
  sb.cursormode = kCursorModeCentre;
  {
    ModalScript script;
    script.expect("VORIX", "", wxID_OK);
    press("face", false);
  }
  EXPECT_EQ(sb.cursormode, kCursorModeResize);
  EXPECT_NEAR(sb.origin[0], point("face").t, 1.0 / sb.scrscale);  // within a pixel
  EXPECT_NEAR(sb.origin[1], point("face").v, 1.0 / sb.scrscale);
  EXPECT_EQ(sb.autocen, 0);

  sb.cursormode = kCursorModeFullScreen;
  press("miss", true);
  EXPECT_EQ(sb.dragging, 1);
  EXPECT_TRUE(g->HasCapture());
  wxMouseEvent up(wxEVT_RIGHT_UP);
  up.SetEventObject(g);
  g->GetEventHandler()->ProcessEvent(up);
  EXPECT_EQ(sb.dragging, 0);
  EXPECT_FALSE(g->HasCapture());
  sb.cursormode = kCursorModeIndex;
}

// "Locate With Mouse" of Crystal Axes stores the dialog's edits without a replot; a
// click while no crystal is calculated is not taken, the next one on the drawing asks,
// OK stores the place (from the crystal's centre under automatic centring) and
// replots, Cancel keeps the old place; the cursor mode comes back either way.
TEST_F(DrawingClick, CrystalAxesArePlacedByTheClickAfterLocateWithMouse)
{
  for (int autocen : {0, 1})
    for (bool yes : {true, false}) {
      SCOPED_TRACE(testing::Message() << "autocen " << autocen << (yes ? ", OK" : ", Cancel"));
      sb.autocen = autocen;
      sb.cursormode = kCursorModeResize;
      sb.axdisp[0] = 0.5;
      sb.axdisp[1] = 0.75;
      cb.axlabscale = 1.3;  // the start-up value; the test cube was written from a cleared model
      cb.colaxes = 0;       // black: the red typed below is an edit
      markunchanged();
      unsigned long replots = g->replots;
      {
        ModalScript script;
        script.expect("Crystal Axes", "", wxID_NONE, live([](wxDialog* d) {
                        type(d, Caxesunit::kColourIds.red, "200");
                        click(d, Caxesunit::kIdLocate);
                      }));
        script.expect("VORIX", "Next click in graphics window will locate the crystal axes", wxID_OK);
        command(g, id::CrystalAxes);
      }
      EXPECT_EQ(g->replots, replots);
      EXPECT_TRUE(datasetchanged());
      EXPECT_EQ(rgbcomp(cb.colaxes, 0), 200);
      EXPECT_EQ(sb.cursormode, kCursorModeAxes);

      sb.calcstate = 1;
      {
        ModalScript none;  // any box fails the test
        press("face", false);
      }
      EXPECT_EQ(sb.cursormode, kCursorModeAxes);
      sb.calcstate = 2;
      // The cube's box is centred on the crystal's centre: a box off it shows what is subtracted.
      sb.boxcen[1] = 0.125;
      sb.boxcen[2] = -0.25;
      {
        ModalScript script;
        script.expect("VORIX", "", yes ? wxID_OK : wxID_CANCEL);  // "Locate the crystal axes at ..."
        press("face", false);
      }
      EXPECT_EQ(sb.cursormode, kCursorModeResize);
      EXPECT_EQ(g->replots > replots, yes);
      const double across = yes ? point("face").t - autocen * 0.125 : 0.5;
      const double up = yes ? point("face").v + autocen * 0.25 : 0.75;
      EXPECT_NEAR(sb.axdisp[0], across, 1.0 / sb.scrscale);  // within a pixel
      EXPECT_NEAR(sb.axdisp[1], up, 1.0 / sb.scrscale);
    }
  sb.cursormode = kCursorModeIndex;
}

TEST_F(DrawingClick, NothingBeforeACalculationNorInAnaglyph)
{
  sb.cursormode = kCursorModeIndex;
  const struct {
    int calcstate, draw;
  } rows[] = {{1, kDraw2D}, {2, kDrawAnaglyph}};
  for (const auto& r : rows) {
    sb.calcstate = r.calcstate;
    sb.drawmode = r.draw;
    ModalScript none;  // any box fails the test
    press("face", false);
    press("edge", true);
  }
  sb.calcstate = 2;
  sb.drawmode = kDraw2D;
}

// The section-zoning model shows no faces: a press in the identify and resize modes
// says so and changes nothing; in the rotate mode it starts no drag.
TEST_F(DrawingClick, APressOnASectionSaysThatNoFaceIsPicked)
{
  const char* said =
      "Faces are not picked in the Section-Zoning model - choose the Standard model to identify "
      "faces or resize forms";
  cb.modelmode = kModelSection;
  const double dist = cb.formdist(1);
  for (int mode : {kCursorModeIndex, kCursorModeResize}) {
    SCOPED_TRACE(mode);
    sb.cursormode = mode;
    for (bool right : {false, true}) {
      ModalScript script;
      script.expect("Message", said, wxID_OK);
      press("face", right);
    }
    EXPECT_EQ(cb.formdist(1), dist);
    EXPECT_EQ(sb.calcstate, 2);
  }
  sb.cursormode = kCursorModeRotate;
  {
    ModalScript none;
    press("face", false);
    EXPECT_EQ(sb.dragging, 0);
  }
  sb.cursormode = kCursorModeIndex;
  cb.modelmode = kModelStandard;
}

}  // namespace vx::test
