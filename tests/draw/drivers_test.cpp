// The draw drivers: screen geometry, the stereo pair's return to the orientation,
// the anaglyph's pen modes, and the grid with an interval that is not positive.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/modes.h"
#include "core/project.h"
#include "core/state_block.h"
#include "draw/device.h"
#include "draw/drivers.h"
#include "files/startup.h"
#include "platform/qd_recordport.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"

namespace vx {
namespace {

class Drivers : public test::ModelTest {
protected:
  qd::RecordingPort port;

  void SetUp() override
  {
    test::ModelTest::SetUp();
    initdefaults();
    test::loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}, {1, 1, 1, 1.4}});
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    sb.xcen = 400;
    sb.ycen = 300;
    dashlen();
    setcurport(&port);
  }
  void TearDown() override
  {
    setcurport(nullptr);
    test::ModelTest::TearDown();
  }
  int count(const std::string& prefix) const
  {
    return static_cast<int>(std::count_if(port.lines.begin(), port.lines.end(),
                                          [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }
};

TEST_F(Drivers, ScreenGeometryOfTheStereonetHalves)
{
  drawscreen();
  EXPECT_EQ(sb.devcode, kDevScreen);
  EXPECT_DOUBLE_EQ(cb.drawrad, 172);  // min(0.43 x 400, 0.86 x 300)
  EXPECT_DOUBLE_EQ(cb.stereoofs, 200);
  EXPECT_DOUBLE_EQ(cb.cenx0, 400);
  EXPECT_DOUBLE_EQ(sb.xcen, 400);
  // The stereonet mode puts the net round x = 600 and gives the centre back.
  cb.modelmode = kModelStereonet;
  port.lines.clear();
  drawscreen();
  EXPECT_DOUBLE_EQ(sb.xcen, 400);
  EXPECT_EQ(count("frameoval 428 128 772 472"), 1);
}

TEST_F(Drivers, AStereoPairLeavesEveryCornerAsItWas)
{
  for (int mode : {kDraw2DStereo, kDrawAnaglyph}) {
    sb.drawmode = mode;
    sb.stangle = 7.5;
    std::vector<std::array<double, 3>> before;
    for (int c = 1; c <= cb.ncorn; c++) before.push_back({cb.cornxyz(1, c), cb.cornxyz(2, c), cb.cornxyz(3, c)});
    double light[3] = {cb.lightdir[0], cb.lightdir[1], cb.lightdir[2]};
    drawscreen();
    for (int c = 1; c <= cb.ncorn; c++)
      for (int k = 1; k <= 3; k++) EXPECT_NEAR(cb.cornxyz(k, c), before[c - 1][k - 1], 1e-9);
    for (int k = 0; k < 3; k++) EXPECT_NEAR(cb.lightdir[k], light[k], 1e-9);
    EXPECT_EQ(sb.steye, 2);
    EXPECT_DOUBLE_EQ(sb.xcen, 400);
  }
}

// The pair as the screen, the page and the plotter draw it: the first picture sees the
// model turned by the stereo angle about the vertical screen axis, the second by the
// same angle the other way; after the pair, or after the first picture when the caller
// stops there, the model is back and the view matrix as it was.
TEST_F(Drivers, AStereoPairTurnsItsPicturesBothWaysAndTurnsBack)
{
  sb.stangle = 7.5;
  const double view[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  std::memcpy(sb.viewmat, view, sizeof view);
  // The corner farthest from the vertical axis, and its angle about it (degrees).
  int far = 1;
  for (int c = 2; c <= cb.ncorn; c++)
    if (std::hypot(cb.cornxyz(1, c), cb.cornxyz(2, c)) > std::hypot(cb.cornxyz(1, far), cb.cornxyz(2, far))) far = c;
  auto angle = [far] { return std::atan2(cb.cornxyz(2, far), cb.cornxyz(1, far)) / sb.degrad; };
  const std::array<double, 3> before = {cb.cornxyz(1, far), cb.cornxyz(2, far), cb.cornxyz(3, far)};
  for (bool stop : {false, true}) {
    SCOPED_TRACE(stop);
    std::vector<double> turns;
    stereopair(
        [&](int i) {
          EXPECT_EQ(i, static_cast<int>(turns.size()) + 1);
          turns.push_back(std::remainder(angle() - std::atan2(before[1], before[0]) / sb.degrad, 360.0));
          EXPECT_NEAR(cb.cornxyz(3, far), before[2], 1e-9);
        },
        [stop] { return stop; });
    ASSERT_EQ(turns.size(), stop ? 1u : 2u);
    EXPECT_NEAR(std::fabs(turns[0]), 7.5, 1e-9);
    if (!stop) {
      EXPECT_NEAR(turns[1], -turns[0], 1e-9);
    }
    for (int k = 1; k <= 3; k++) EXPECT_NEAR(cb.cornxyz(k, far), before[k - 1], 1e-9);
    for (int e = 0; e < 9; e++) EXPECT_EQ(sb.viewmat[e], view[e]);
  }
}

TEST_F(Drivers, TheAnaglyphMixesItsPicturesAndRestoresCopyMode)
{
  struct Row {
    int white;
    const char* mode;
  } rows[] = {{1, "penmode adMin"}, {0, "penmode addOver"}};
  for (const Row& r : rows) {
    port.lines.clear();
    sb.drawmode = kDrawAnaglyph;
    sb.anawhite = r.white;
    drawscreen();
    ASSERT_GE(port.lines.size(), 3u);
    auto first = std::find_if(port.lines.begin(), port.lines.end(),
                              [](const std::string& l) { return l.rfind("penmode", 0) == 0; });
    ASSERT_NE(first, port.lines.end());
    EXPECT_EQ(*first, r.mode);
    auto last = std::find_if(port.lines.rbegin(), port.lines.rend(),
                             [](const std::string& l) { return l.rfind("penmode", 0) == 0; });
    EXPECT_EQ(*last, "penmode copy");
    // Both pictures in the two anaglyph colours.
    EXPECT_GE(count("forecolor 65535 0 0"), 1);
  }
}

TEST_F(Drivers, GridIntervalsThatAreNotPositiveDrawOnlyAxesAndMarks)
{
  sb.scrscale = 100;  // the grid reaches 4 model units across and 3 down
  sb.devcode = kDevScreen;
  struct Row {
    double interval;
    int lines;
  } rows[] = {
      {0, 2 + 6},                      // axes and the three marks
      {-1, 2 + 6},
      {1, 2 + 2 * 4 + 2 * 3 + 6},      // 4 pairs across, 3 down
      {100, 2 + 2 + 2 + 6},            // larger than the drawing: still one pair each way
  };
  for (const Row& r : rows) {
    port.lines.clear();
    sb.gridint = r.interval;
    drawgrid();
    EXPECT_EQ(count("line "), r.lines) << r.interval;
  }
}

}  // namespace
}  // namespace vx
