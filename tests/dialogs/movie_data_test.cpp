// The rotation movie dialog without its window: what it shows for each unit, the unit
// switches and what they keep, the frame and output state handed to each writer, the
// message after a written movie only, and the values it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "core/view.h"
#include "dialogs/output/movie_data.h"
#include "files/startup.h"
#include "output/frameunits.h"
#include "output/movie.h"
#include "output/writers.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"

namespace vx::test {

namespace {

struct MovieCall {
  bool flash;
  double w, h;
  int bits;
  double scrres, devresx, scrdash, devdash;  // as the writer found them
  int outbusy, curmono, movwh[2];
};

class MovieData : public ModelTest {
protected:
  std::vector<MovieCall> calls;
  bool writes = true;  // what the writers answer

  void SetUp() override
  {
    ModelTest::SetUp();
    initdefaults();
    sb.units = kUnitInches;
    sb.scrres = 72;
    sb.devresx = 600;
    sb.dashlength = 0.2;
    writers().movie = [this] {
      record(false, 0, 0, 0);
      return writes;
    };
    writers().flash = [this](double w, double h, int bits) {
      record(true, w, h, bits);
      return writes;
    };
  }
  void TearDown() override
  {
    restorewriters();
    ModelTest::TearDown();
  }
  void record(bool flash, double w, double h, int bits)
  {
    calls.push_back({flash, w, h, bits, sb.scrres, sb.devresx, sb.scrdash, sb.devdash, sb.outbusy, sb.curmono,
                     {sb.movwh[0], sb.movwh[1]}});
  }
};

}  // namespace

TEST_F(MovieData, OpensFromTheSettingsInTheStoredUnitAsFlash)
{
  sb.movpix = 1;
  sb.movaxis = 0;
  struct Case {
    int units;
    double across, down, field;
  } cases[] = {
      {kUnitDots, 288, 288, 1},
      {kUnitInches, 4, 4, 72},
      {kUnitCm, 10.16, 10.16, 72 / 2.54},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    sb.units = c.units;
    const MovieFields f = movie_copyin();
    EXPECT_EQ(f.frame.unit, c.units);
    EXPECT_NEAR(f.frame.across, c.across, 1e-9);
    EXPECT_NEAR(f.frame.down, c.down, 1e-9);
    EXPECT_NEAR(f.frame.field, c.field, 1e-9);
    EXPECT_EQ(f.type, 1);
    EXPECT_EQ(f.pixsize, 1);
    EXPECT_EQ(f.axis, 0);
    EXPECT_DOUBLE_EQ(f.step, 1);
    EXPECT_DOUBLE_EQ(f.total, 9.1);
    EXPECT_EQ(f.fps, 15);
  }
  EXPECT_EQ(movie_title(), "Rotation Movie File");
}

// Unit switches from the defaults: Dots shows the frame in dots, Centimeters the frame
// in cm and the dots per cm; a resolution typed in Inches is rounded to the nearest
// whole dot per inch when the switch stores it; Cancel keeps that resolution alone.
TEST_F(MovieData, UnitSwitchesShowTheSameFrame)
{
  struct Case {
    const char* what;
    double across, down, field;  // typed in Inches
    std::vector<int> units;      // switched to in turn
    double shown[3];             // across, down, field at the end
    int movdpu;                  // stored by the switches
  } cases[] = {
      {"defaults to Dots", 4, 4, 72, {kUnitDots}, {288, 288, 1}, 72},
      {"then to Centimeters", 4, 4, 72, {kUnitDots, kUnitCm}, {10.16, 10.16, 72 / 2.54}, 72},
      {"300 dpi through Centimeters", 2, 1, 300, {kUnitCm, kUnitInches}, {2, 1, 300}, 300},
      {"150.7 dpi to Dots", 4, 3, 150.7, {kUnitDots}, {602.8, 452.1, 1}, 151},
      {"150.4 dpi to Dots", 4, 3, 150.4, {kUnitDots}, {601.6, 451.2, 1}, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sb.units = kUnitInches;
    sb.movdpu = 72;
    sb.movsize[0] = sb.movsize[1] = 4;
    MovieFields f = movie_copyin();
    f.frame.across = c.across;
    f.frame.down = c.down;
    f.frame.field = c.field;
    for (int u : c.units) movie_convert(f, u);
    EXPECT_NEAR(f.frame.across, c.shown[0], 1e-9);
    EXPECT_NEAR(f.frame.down, c.shown[1], 1e-9);
    EXPECT_NEAR(f.frame.field, c.shown[2], 1e-9);
    EXPECT_EQ(sb.movdpu, c.movdpu);
    EXPECT_EQ(sb.units, kUnitInches) << "Cancel keeps the unit";
    EXPECT_EQ(sb.movsize[0], 4) << "and the frame";
  }
}

// OK: the frame in dots to the writer (real numbers to Flash), movwh from the frame in
// dots rounded, movsize in inches at the whole resolution, the dashes at the movie's
// resolution, the screen resolution given back.
TEST_F(MovieData, OkStoresTheFrameAndHandsItToTheWriter)
{
  struct Case {
    const char* what;
    int unit, type, pixsize;
    double across, down, field;
    double w, h;       // frame in dots handed on
    int movdpu, bits;
    int movwh[2];      // height, width
  } cases[] = {
      {"defaults", kUnitInches, 1, 3, 4, 4, 72, 288, 288, 72, 24, {288, 288}},
      {"4 x 3 at 150.7", kUnitInches, 1, 3, 4, 3, 150.7, 602.8, 452.1, 151, 24, {452, 603}},
      {"55 dots at 150 dpi", kUnitInches, 1, 0, 55 / 150.0, 40 / 150.0, 150, 55, 40, 150, 1, {40, 55}},
      {"Dots keep movdpu", kUnitDots, 1, 1, 320, 240, 1, 320, 240, 72, 8, {240, 320}},
      {"Centimeters", kUnitCm, 0, 2, 2.54, 5.08, 100 / 2.54, 100, 200, 100, 16, {200, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    calls.clear();
    ui.clear();
    sb.movdpu = 72;
    sb.scrres = 72;
    sb.devresx = 600;
    MovieFields f = movie_copyin();
    f.frame.unit = c.unit;
    f.type = c.type;
    f.pixsize = c.pixsize;
    f.frame.across = c.across;
    f.frame.down = c.down;
    f.frame.field = c.field;
    f.axis = 0;
    f.step = 2;
    f.total = 30;
    f.fps = 25;
    EXPECT_FALSE(movie_ok(f));
    ASSERT_EQ(calls.size(), 1u);
    const MovieCall& k = calls[0];
    EXPECT_EQ(k.flash, c.type == 1);
    if (k.flash) {
      EXPECT_NEAR(k.w, c.w, 1e-9);
      EXPECT_NEAR(k.h, c.h, 1e-9);
      EXPECT_EQ(k.bits, c.bits);
      EXPECT_EQ(k.outbusy, 1);
    }
    EXPECT_EQ(k.movwh[0], c.movwh[0]);
    EXPECT_EQ(k.movwh[1], c.movwh[1]);
    EXPECT_EQ(sb.movdpu, c.movdpu);
    EXPECT_EQ(k.scrres, c.movdpu);
    EXPECT_EQ(k.devresx, c.movdpu);
    EXPECT_NEAR(k.scrdash, c.movdpu * 0.2, 1e-12) << "dashes at the movie's resolution";
    EXPECT_NEAR(k.devdash, c.movdpu * 0.2, 1e-12);
    EXPECT_EQ(k.curmono, c.bits == 1 ? 1 : 0);
    EXPECT_EQ(sb.rastbits, c.bits);
    EXPECT_NEAR(sb.movsize[0], c.w / c.movdpu, 1e-12);
    EXPECT_NEAR(sb.movsize[1], c.h / c.movdpu, 1e-12);
    EXPECT_EQ(sb.units, c.unit);
    EXPECT_EQ(sb.movaxis, 0);
    EXPECT_EQ(sb.movstep, 2);
    EXPECT_EQ(sb.movtotal, 30);
    EXPECT_EQ(sb.movfps, 25);
    EXPECT_EQ(sb.movpix, c.pixsize);
    EXPECT_EQ(sb.scrres, 72) << "restored";
    EXPECT_EQ(sb.devresx, 600) << "restored";
    EXPECT_EQ(sb.outbusy, 0);
    const auto msgs = ui.of("message");
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].title, "Message");
    EXPECT_EQ(msgs[0].text, "Finished writing movie");
  }
}

TEST_F(MovieData, NoFinishedMessageWhenNothingWasWritten)
{
  writes = false;
  for (int type : {0, 1}) {
    ui.clear();
    MovieFields f = movie_copyin();
    f.type = type;
    EXPECT_FALSE(movie_ok(f));
    EXPECT_EQ(ui.count("message"), 0) << type;
  }
  EXPECT_EQ(calls.size(), 2u);
}

// Values the dialog refuses: nothing stored, nothing written, the reason shown. An
// increment of 0 would give frames that are all alike.
TEST_F(MovieData, RefusesAResolutionFrameOrRateBelowOneAndNoIncrement)
{
  struct Case {
    const char* what;
    int unit;
    double across, down, field;
    int fps;
    double step;
    const char* message;
  } cases[] = {
      {"dots per inch rounding to 0", kUnitInches, 4, 4, 0.4, 15, 1, "The resolution must be at least 1 dot per inch"},
      {"dots per cm rounding to 0", kUnitCm, 4, 4, 0.1, 15, 1, "The resolution must be at least 1 dot per inch"},
      {"frame under a dot", kUnitDots, 0.4, 100, 1, 15, 1, "The frame must be at least 1 dot across and down"},
      {"negative frame", kUnitInches, 4, -1, 72, 15, 1, "The frame must be at least 1 dot across and down"},
      {"no frame rate", kUnitInches, 4, 4, 72, 0, 1, "The frame rate must be 1 to 32 frames per second"},
      {"frame rate beyond the spin", kUnitInches, 4, 4, 72, 33, 1, "The frame rate must be 1 to 32 frames per second"},
      {"no increment", kUnitInches, 4, 4, 72, 15, 0, "The rotation increment must not be zero"},
      {"no increment, negated", kUnitInches, 4, 4, 72, 15, -0.0, "The rotation increment must not be zero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.clear();
    sb.movdpu = 72;
    sb.movsize[0] = sb.movsize[1] = 4;
    sb.units = kUnitInches;
    MovieFields f = movie_copyin();
    f.frame.unit = c.unit;
    f.frame.across = c.across;
    f.frame.down = c.down;
    f.frame.field = c.field;
    f.fps = c.fps;
    f.step = c.step;
    EXPECT_EQ(movie_refusal(f), c.message);
    const Refusal why = movie_ok(f);
    ShowRefusal(why);
    EXPECT_TRUE(why);
    const auto msgs = ui.of("message");
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].title, "Error");
    EXPECT_EQ(msgs[0].text, c.message);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(sb.movdpu, 72);
    EXPECT_EQ(sb.movsize[0], 4);
    EXPECT_EQ(sb.movfps, 15);
    EXPECT_EQ(sb.movstep, 1);
    EXPECT_EQ(sb.units, kUnitInches);
  }
  MovieFields f = movie_copyin();
  for (int fps : {kMovieFpsMin, kMovieFpsMax}) {
    f.fps = fps;
    EXPECT_EQ(movie_refusal(f), "") << fps;
  }
  // A negative increment turns the other way; a small one still turns.
  for (double step : {-1.0, 0.001}) {
    f.step = step;
    EXPECT_EQ(movie_refusal(f), "") << step;
  }
}

// The help page says about which axis a movie turns the crystal: "x (towards you)",
// "y (to the right)", "z (up)" (or "across"). A step of a movie about each axis keeps the corners'
// coordinate along the direction the page names and turns the other two, so that the
// page and the movie cannot part again. The model frame: x towards the viewer, y to the
// right, z up (the drawing shows y across and z up).
TEST_F(MovieData, HelpPageNamesTheAxesTheMovieTurnsAbout)
{
  std::ifstream in(std::string(VORIX_SOURCE_DIR) + "/data/html/rotation_movie.htm");
  ASSERT_TRUE(in);
  std::stringstream page;
  page << in.rdbuf();
  // The item of the axis choice, without its tags and line breaks.
  std::smatch m;
  std::string html = page.str();
  ASSERT_TRUE(std::regex_search(html, m, std::regex("<LI><B>Axis</B>([\\s\\S]*?)</LI>")));
  std::string item = std::regex_replace(m[1].str(), std::regex("<[^>]*>"), "");
  item = std::regex_replace(item, std::regex("\\s+"), " ");
  // Each letter with the direction it is given, in parentheses or not.
  const std::map<std::string, int> directions = {
      {"towards you", 1}, {"towards the viewer", 1}, {"to the right", 2}, {"across", 2}, {"up", 3}};
  std::string phrases;
  for (const auto& [phrase, k] : directions) phrases += (phrases.empty() ? "" : "|") + phrase;
  const std::regex letter("\\b([xyz]) \\(?(" + phrases + ")\\b");
  std::map<char, int> named;  // axis letter: the model axis the page names
  for (std::sregex_iterator it(item.begin(), item.end(), letter), end; it != end; ++it)
    named[(*it)[1].str()[0]] = directions.at((*it)[2].str());
  ASSERT_EQ(named.size(), 3u) << item;

  loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}, {1, 2, 3, 1.4}});
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_GT(cb.ncorn, 4);
  // The viewer's axes, which the page names: the clinographic view off (on, the movie
  // turns about the axes of its frame, as the page says too).
  if (sb.clino) toggleclinoview();
  ASSERT_EQ(sb.clino, 0);
  for (int axis = 0; axis < 3; axis++) {
    const char name = "xyz"[axis];
    SCOPED_TRACE(name);
    const int along = named[name];
    std::vector<std::array<double, 3>> before;
    for (int c = 1; c <= cb.ncorn; c++) before.push_back({cb.cornxyz(1, c), cb.cornxyz(2, c), cb.cornxyz(3, c)});
    sb.movaxis = axis;
    sb.movstep = 30;
    sb.movtotal = 30;
    sb.movdone = 0;
    ASSERT_TRUE(moviestep());
    double moved = 0;
    for (int c = 1; c <= cb.ncorn; c++) {
      const auto& b = before[c - 1];
      EXPECT_NEAR(cb.cornxyz(along, c), b[along - 1], 1e-9) << "corner " << c;
      // Turned in the plane across that direction: its distance from the axis kept.
      double r0 = 0, r1 = 0;
      for (int k = 1; k <= 3; k++) {
        if (k == along) continue;
        r0 += b[k - 1] * b[k - 1];
        r1 += cb.cornxyz(k, c) * cb.cornxyz(k, c);
        moved = std::max(moved, std::fabs(cb.cornxyz(k, c) - b[k - 1]));
      }
      EXPECT_NEAR(r1, r0, 1e-9) << "corner " << c;
    }
    EXPECT_GT(moved, 0.1);
    movierewind();
  }
}

}  // namespace vx::test
