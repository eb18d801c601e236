// "Angle with last face" of "Face at Cursor" as a user reads it, clicking faces of the
// spinel twin in the graphics window: the angle between the faces' normals, of one
// individual or two, also after a turn of the view between the clicks; and a new data
// set (New, Open, Import, and File > Close before one) starts without a last face.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/newdataset.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "dialogs/base/facecurs.h"
#include "dialogs/dlg_support.h"
#include "files/datafiletext.h"
#include "support/model.h"

namespace vx::test {

namespace {

namespace fs = std::filesystem;

// The label the box shows for an angle: four decimals.
std::string anglelabel(double degrees)
{
  char text[64];
  std::snprintf(text, sizeof text, "Angle with last face (deg.): %.4f", degrees);
  return text;
}

class FaceAngle : public AppTest {
protected:
  GraxFrame* g = nullptr;
  std::string spinel, inp;
  CubeEntry cube;

  void SetUp() override
  {
    AppTest::SetUp();
    spinel = dir + "/spinel-twin.vxm";
    fs::copy_file(fs::path(VORIX_SOURCE_DIR) / "data" / "samples" / "spinel-twin.vxm", spinel);
    inp = dir + "/rutile.inp";
    fs::copy_file(fs::path(VORIX_TEST_DATA) / "import" / "rutile.inp", inp);
    SetNewDialogs(&cube);
    start();
    openFile(spinel);
    g = graxframe();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(cb.nxtl, 2);
    sb.cursormode = kCursorModeIndex;
  }

  void TearDown() override
  {
    SetNewDialogs(nullptr);
    AppTest::TearDown();
  }

  // Clicks the middle of face f and cancels the box; the angle line it showed.
  std::string click(int f)
  {
    std::string shown;
    ModalScript script;
    script.expect("Face at Cursor", "", wxID_NONE, live([&shown](wxDialog* d) {
                    shown = label(d, Cfacecurs::kIdAngle);
                    vx::test::click(d, wxID_CANCEL);
                  }));
    pressat(g, cb.facecen(f, 2), cb.facecen(f, 3), false);
    return shown;
  }
};

}  // namespace

// The large upper face (-1 -1 -1) of crystal 2 clicked twice shows 0; against a face of
// crystal 1 the {111} angle, 70.5288 or 109.4712 degrees; a turn of the view between
// two clicks changes nothing of it.
TEST_F(FaceAngle, TwinFacesClickedInTheGraphicsWindow)
{
  const int upper[3] = {-1, -1, -1};
  const int a = shownface(2, upper), b = shownface(1);
  ASSERT_NE(a, 0);
  ASSERT_NE(b, 0);
  const double deg = 3.1415927 / 180.0;
  const double ab = normalangle(a, b);
  ASSERT_NEAR(std::fabs(std::cos(ab * deg)), 1.0 / 3, 1e-6);  // {111} faces

  EXPECT_EQ(click(a), anglelabel(0.0));  // the first face of the data set
  EXPECT_EQ(click(a), anglelabel(0.0));
  EXPECT_EQ(click(b), anglelabel(ab < 90 ? std::acos(1.0 / 3) / deg : std::acos(-1.0 / 3) / deg));
  EXPECT_EQ(click(a), anglelabel(ab));

  // Turned between two clicks, the same face.
  turn(3, 25.0);
  turn(2, -10.0);
  g->Replot();
  ASSERT_TRUE(paint(g));
  const int again = shownface(2, upper);
  ASSERT_EQ(again, a);
  EXPECT_EQ(click(a), anglelabel(0.0));
}

// After New, Open and Import, and after File > Close and an Open from the start-up
// window, the first face clicked shows 0, not its angle with a face of the data set
// before.
TEST_F(FaceAngle, ANewDataSetStartsWithoutALastFace)
{
  const struct {
    const char* road;
    std::function<void()> take;
  } roads[] = {{"File > New", [&] { newCalculated(g); }},
               {"File > Open",
                [&] {
                  chosenPath = spinel;
                  command(g, id::Open);
                }},
               {"File > Import replacing", [&] { importReplacing(g, inp); }},
               {"File > Close, then Open from the start-up window", [&] {
                  command(g, id::Close);
                  ASSERT_EQ(graxframe(), nullptr);
                  openFile(spinel);
                }}};
  for (const auto& r : roads) {
    SCOPED_TRACE(r.road);
    markunchanged();
    g = graxframe();
    ASSERT_NE(g, nullptr);
    chosenPath = spinel;
    command(g, id::Open);
    ASSERT_EQ(graxframe(), g);
    sb.cursormode = kCursorModeIndex;
    const int before = shownface(1);
    ASSERT_NE(before, 0);
    click(before);
    double n[3];
    for (int k = 1; k <= 3; k++) n[k - 1] = cb.facenorm(k, before);
    r.take();
    g = graxframe();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(sb.calcstate, 2);
    g->Replot();
    ASSERT_TRUE(paint(g));
    sb.cursormode = kCursorModeIndex;
    // A face of another direction than the one before (both seen in the orientation a
    // data set starts in): kept, the last face would show its angle with it.
    const int first = shownface([&n](int f) {
      return std::fabs(n[0] * cb.facenorm(1, f) + n[1] * cb.facenorm(2, f) + n[2] * cb.facenorm(3, f)) < 0.9999;
    });
    ASSERT_NE(first, 0);
    EXPECT_EQ(click(first), anglelabel(0.0));
  }
  markunchanged();
}

}  // namespace vx::test
