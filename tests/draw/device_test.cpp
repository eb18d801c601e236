// Device transform, line primitives, PostScript line primitives and the device layer,
// drawn into a recording port or a temporary PostScript file.
#include "core/modes.h"
#include "draw/device.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/deferred.h"
#include "core/messages.h"
#include "core/state_block.h"
#include "draw/psprims.h"
#include "platform/qd_recordport.h"
#include "support/fixture.h"

namespace vx {
namespace {

class DeviceTest : public test::ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    cb.aspect = 1;
    sb.scrres = 72;
    sb.devaspect = 1;
    cb.maxpatidx = 31;
    cb.greysteps = 15;
    for (int p = 0; p <= 15; p++) cb.patgrey[static_cast<size_t>(p)] = 255 - 17 * p;
    for (int e = 0; e < kPatterns; e++)
      for (int r = 0; r < 8; r++) cb.patbits[static_cast<size_t>(e)][static_cast<size_t>(r)] = static_cast<unsigned char>(e);
    setcurport(&port);
  }
  void TearDown() override
  {
    setcurport(nullptr);
    if (sb.psfile) std::fclose(sb.psfile);
    sb.psfile = nullptr;
    ModelTest::TearDown();
  }

  // PostScript goes to a temporary file; pslines() reads it back.
  void openps()
  {
    sb.psfile = std::tmpfile();
    ASSERT_NE(sb.psfile, nullptr);
    sb.devcode = kDevPostScript;
    sb.outmode = kOutEps;
  }
  std::vector<std::string> pslines()
  {
    std::vector<std::string> out;
    std::fflush(sb.psfile);
    std::rewind(sb.psfile);
    char buf[512];
    while (std::fgets(buf, sizeof buf, sb.psfile)) {
      std::string s = buf;
      if (!s.empty() && s.back() == '\n') s.pop_back();
      out.push_back(s);
    }
    std::fseek(sb.psfile, 0, SEEK_END);
    return out;
  }

  qd::RecordingPort port;
};

TEST_F(DeviceTest, DevroundIsHalfAwayFromZeroAndBounded)
{
  struct Row {
    double v;
    int r;
  } rows[] = {
      {2.5, 3},   {-2.5, -3}, {-0.5, -1}, {0.5, 1},  {0.49, 0}, {-0.49, 0},
      {1.4999, 1}, {-7.5, -8}, {1e9, 32767}, {-1e9, -32767}, {NAN, 0}, {INFINITY, 0},
  };
  for (const Row& row : rows) EXPECT_EQ(devround(row.v), row.r) << row.v;
}

TEST_F(DeviceTest, ScreenTransformMapsDrawingPoints)
{
  sb.xcen = 300;
  sb.ycen = 200;
  sb.scrscale = 100;
  sb.origin[0] = 0.5;
  sb.origin[1] = -0.25;
  int x = 0, y = 0;
  ASSERT_TRUE(scrxy(1, 1, x, y));
  EXPECT_EQ(x, 450);
  EXPECT_EQ(y, 125);
  EXPECT_FALSE(scrxy(NAN, 1, x, y));
  EXPECT_EQ(x, 450);  // a refused point leaves the output alone

  scrline(1, 1, -0.5, 0.25, 0);
  scrline(1, INFINITY, 0, 0, 0);  // never reaches the port
  const std::vector<std::string> expected = {"move 450 125", "line 450 125 300 200"};
  EXPECT_EQ(port.lines, expected);
}

TEST_F(DeviceTest, PageMappingTurnsThePortraitDrawing)
{
  sb.pagecx = 1000;
  sb.pagecy = 2000;
  sb.devscl = 10;
  sb.devaspect = 2;
  int x, y;
  sb.landscape = 1;
  ASSERT_TRUE(prtxy(3, 4, x, y));  // (30, 40): x = 2 * 30 + 1000, y = 2000 - 40
  EXPECT_EQ(x, 1060);
  EXPECT_EQ(y, 1960);
  sb.landscape = 0;  // turned: x from the vertical, y grows with the horizontal
  ASSERT_TRUE(prtxy(3, 4, x, y));
  EXPECT_EQ(x, 1080);
  EXPECT_EQ(y, 2030);
}

// Dashes of a segment from 0 to len along x.
std::vector<std::array<double, 2>> dashesof(double len, double period, double ratio)
{
  std::vector<std::array<double, 2>> out;
  dashwalk(0, 0, len, 0, period, ratio, [&](double ax, double, double bx, double) {
    out.push_back({ax, bx});
  });
  return out;
}

TEST_F(DeviceTest, DashesCoverTheirShareOfEachPeriodAndStopAtTheEnd)
{
  auto d = dashesof(100, 14.4, 0.5);
  ASSERT_EQ(d.size(), 7u);
  for (size_t i = 0; i < d.size(); i++) {
    EXPECT_NEAR(d[i][0], 14.4 * static_cast<double>(i), 1e-9);
    EXPECT_NEAR(d[i][1], 14.4 * static_cast<double>(i) + 7.2, 1e-9);
  }

  struct Row {
    double len, period, ratio;
    std::vector<std::array<double, 2>> dashes;
  } rows[] = {
      {5, 14.4, 0.5, {{0, 5}}},                  // shorter than the dash: cut at the end
      {6, 14.4, 0.4, {{0, 5.76}}},               // dash ends before the end: whole dash
      {20, 10, 0.5, {{0, 5}, {10, 15}}},         // last period fits exactly
      {10, 0, 0.5, {{0, 10}}},                   // no period: solid
      {10, -3, 0.5, {{0, 10}}},
      {10, NAN, 0.5, {{0, 10}}},
      {10, 1e-9, 0.5, {{0, 10}}},                // far too many dashes: solid
      {1e-4, 14.4, 0.5, {}},                     // degenerate segment: nothing
  };
  for (const Row& r : rows) {
    auto got = dashesof(r.len, r.period, r.ratio);
    ASSERT_EQ(got.size(), r.dashes.size()) << r.len << " " << r.period;
    for (size_t i = 0; i < got.size(); i++) {
      EXPECT_NEAR(got[i][0], r.dashes[i][0], 1e-9);
      EXPECT_NEAR(got[i][1], r.dashes[i][1], 1e-9);
    }
  }
}

TEST_F(DeviceTest, ScreenBackEdgesAreDashedOnlyInTheDashedStyle)
{
  sb.scrscale = 1;
  sb.scrdash = 14.4;
  sb.dashratio = 0.5;
  cb.backedges = 1;
  scrline(0, 0, 100, 0, 1);
  EXPECT_EQ(port.lines.size(), 14u);  // 7 dashes of move + line
  EXPECT_EQ(port.lines[13], "line 86 0 94 0");
  port.lines.clear();
  cb.backedges = 2;
  scrline(0, 0, 100, 0, 1);
  EXPECT_EQ(port.lines.size(), 2u);
  port.lines.clear();
  cb.backedges = 1;
  scrline(0, 0, 100, 0, 0);
  EXPECT_EQ(port.lines.size(), 2u);
}

TEST_F(DeviceTest, ThickLineIsTheFifteenPointOutline)
{
  // A 4-pixel line on a picture: half width 2, so n = (0, 2) and t = (2, 0); the
  // outline runs along +n, round P2, back along -n, round P1 (cos 30 as 0.866).
  sb.outmode = kOutPicture;
  sb.devcode = kDevScreen;
  sb.landscape = 1;
  sb.xcen = 100;
  sb.ycen = 100;
  sb.eps = 5e-7;
  cb.linewout = 4.0 / 72;
  sb.pickcolor = 0x0000FF;
  thickline(0, 0, 10, 0);
  const int expected[15][2] = {
      {100, 98},  {110, 98},  {111, 98},  {112, 99},  {112, 100},
      {112, 101}, {111, 102}, {110, 102}, {100, 102}, {99, 102},
      {98, 101},  {98, 100},  {98, 99},   {99, 98},   {100, 98},
  };
  ASSERT_EQ(cb.npoly, 15);
  ASSERT_EQ(facepoly.n, 15);
  for (int i = 1; i <= 15; i++) {
    EXPECT_EQ(cb.polypts(1, i, 1), expected[i - 1][0]) << i;
    EXPECT_EQ(cb.polypts(2, i, 1), expected[i - 1][1]) << i;
  }
  ASSERT_FALSE(port.lines.empty());
  EXPECT_EQ(port.lines[1].rfind("paintpoly 15:", 0), 0u) << port.lines[1];

  port.lines.clear();
  thickline(3, 3, 3, 3);  // degenerate: nothing
  EXPECT_TRUE(port.lines.empty());
}

TEST_F(DeviceTest, PenWidthSetsThePenAndTheThickFlag)
{
  struct Row {
    int devcode;
    double w;
    int penpx, thick;
  } rows[] = {
      {kDevScreen, 1.6 / 72, 2, 1}, {kDevScreen, 1.4 / 72, 1, 0}, {kDevScreen, 0, 1, 0},
      {kDevScreen, NAN, 1, 0}, {kDevPrinter, 3.0 / 300, 3, 1},
  };
  for (const Row& r : rows) {
    sb.devcode = r.devcode;
    sb.devresx = 300;
    setpenwidth(r.w);
    EXPECT_EQ(cb.penpx, r.penpx) << r.w;
    EXPECT_EQ(cb.thickpen, r.thick) << r.w;
  }
  EXPECT_EQ(port.lines.back(), "pensize 3 3");

  openps();
  sb.psres = 300;
  setpenwidth(0.01);  // 3.4999 dots
  EXPECT_EQ(cb.thickpen, 1);
  EXPECT_EQ(pslines(), std::vector<std::string>{"  3.5 w"});
}

TEST_F(DeviceTest, PostScriptBackEdgesAreBracketedByDashAndSolid)
{
  openps();
  sb.psres = 300;
  sb.dashlength = 0.2;
  sb.dashratio = 0.5;
  sb.devscl = 100;
  sb.landscape = 1;
  cb.backedges = 1;
  prtline(0, 0, 1, 1, 1);
  prtline(0, 0, 1, 0, 0);
  const std::vector<std::string> expected = {
      "[ 30.000  30.000]  15.000 d", "    0     0 m", "  100  -100 l", "s", "[] 0 d",
      "    0     0 m",                "  100     0 l", "s",
  };
  EXPECT_EQ(pslines(), expected);
}

TEST_F(DeviceTest, PrinterDashesGoThroughThePageMapping)
{
  sb.devcode = kDevPrinter;
  sb.outmode = kOutPrinter;
  sb.landscape = 0;
  sb.devscl = 1;
  sb.devdash = 40;
  sb.dashratio = 0.5;
  cb.backedges = 1;
  prtline(0, 0, 100, 0, 1);  // portrait: the horizontal runs down the page
  ASSERT_EQ(port.lines.size(), 6u);
  EXPECT_EQ(port.lines[1], "line 0 0 0 20");
  EXPECT_EQ(port.lines[5], "line 0 80 0 100");
  port.lines.clear();
  sb.devcode = kDevRasterEps;  // thin lines of the raster-EPS bitmap draw nothing
  prtline(0, 0, 100, 0, 0);
  EXPECT_TRUE(port.lines.empty());
}

TEST_F(DeviceTest, ChordCirclesTakeEightDegreesWhenTheStepIsUnusable)
{
  sb.devcode = kDevPrinter;
  sb.outmode = kOutPrinter;
  sb.curmono = 1;
  sb.landscape = 1;
  sb.devresx = 300;
  cb.thickpen = 1;
  cb.linewout = 0.01;
  for (double step : {0.0, -1.0, static_cast<double>(NAN)}) {
    port.lines.clear();
    cb.circstep = step;
    drawcircle(100, 0, 0);
    int polys = 0;
    for (const auto& l : port.lines) polys += l.rfind("paintpoly", 0) == 0;
    EXPECT_EQ(polys, 45) << step;  // 360 / 8 chords
  }
  port.lines.clear();
  sb.curmono = 0;
  sb.pagecx = 500;
  sb.pagecy = 600;
  drawcircle(10.5, 1, 2);  // printer colour: one oval round the mapped centre
  EXPECT_EQ(port.lines, std::vector<std::string>{"frameoval 490 587 512 609"});
}

TEST_F(DeviceTest, PatternNumbersAreClampedToTheSixteenEntries)
{
  struct Row {
    int p, entry, grey;
  } rows[] = {{0, 0, 255}, {14, 28, 17}, {15, 31, 0}, {17, 31, 0}, {99, 31, 0}, {-3, 0, 255}};
  for (const Row& r : rows) {
    EXPECT_EQ(patindex(r.p), r.entry) << r.p;
    EXPECT_EQ(patgreyof(r.p), r.grey) << r.p;
  }
  EXPECT_EQ(patentry(99).bits[0], kPatterns - 1);

  // The b/w printer pen of pattern 20 is pattern 15 (entry 31 + patoff 32 = 63).
  sb.devcode = kDevPrinter;
  sb.outmode = kOutPrinter;
  sb.curmono = 1;
  sb.patoff = 32;
  cb.thickpen = 1;
  setpen(0x123456, 20);
  EXPECT_EQ(sb.pickcolor, 0x000000);
  EXPECT_EQ(port.lines[0], "penpat 3f3f3f3f3f3f3f3f");
}

TEST_F(DeviceTest, LabelsAreEscapedInPostScriptStrings)
{
  openps();
  sb.psres = 300;
  sb.psmono = 1;
  sb.landscape = 1;
  pslabel(100, 200, "a(b)\\c", "Courier", 12, 0);
  const std::vector<std::string> expected = {
      "/Courier findfont 50.000000 scalefont setfont", "0.000 g",
      "(a\\(b\\)\\\\c) 213 100 lab",  // q = round(50 / 4) = 13
  };
  EXPECT_EQ(pslines(), expected);
  EXPECT_EQ(psescape("()"), "\\(\\)");
}

TEST_F(DeviceTest, PostScriptLabelSizesCountByTheirMagnitude)
{
  // 12 and -12 points give the same font; the most negative int, which has no
  // magnitude, gives the largest size instead of overflowing.
  openps();
  sb.psres = 300;
  sb.psmono = 1;
  sb.landscape = 1;
  pslabel(100, 200, "x", "Courier", -12, 0);
  pslabel(100, 200, "x", "Courier", INT_MIN, 0);
  const std::vector<std::string> lines = pslines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "/Courier findfont 50.000000 scalefont setfont");
  double big = 0.0;
  ASSERT_EQ(std::sscanf(lines[3].c_str(), "/Courier findfont %lf scalefont setfont", &big), 1) << lines[3];
  EXPECT_NEAR(big, INT_MAX * 300.0 / 72, 1e3);
}

TEST_F(DeviceTest, ScreenLabelsSitOnTheirCentreWithTheBarLineAbove)
{
  sb.devcode = kDevScreen;
  sb.xcen = 100;
  sb.ycen = 100;
  sb.scrscale = 10;
  cb.labels = 1;
  cb.curlabhalf = 6;
  port.textsize(10);  // stand-in metric: 6 pixels a character
  port.lines.clear();
  drawlabel(1, -1, "112", " _ ", 1);
  // width 18, centre (110, 110): text at x 101, base 110 + 12 / 3 = 114; bars 12 higher.
  const std::vector<std::string> expected = {"move 101 114", "drawstring 101 114 112",
                                             "move 101 102", "drawstring 101 102  _ "};
  EXPECT_EQ(port.lines, expected);
}

TEST_F(DeviceTest, PolygonPointsAndFills)
{
  sb.devcode = kDevScreen;
  sb.xcen = 50;
  sb.ycen = 50;
  sb.scrscale = 10;
  addpolypt(1, 0, 0);
  addpolypt(2, 1, 0);
  addpolypt(3, 0, 1);
  for (int i = 4; i <= kMaxPolyPts + 20; i++) addpolypt(i, 0, 0);  // past the list: dropped
  EXPECT_EQ(facepoly.n, kMaxPolyPts);
  addpolypt(1, 0, 0);
  addpolypt(2, 1, 0);
  addpolypt(3, 0, 1);
  EXPECT_EQ(facepoly.n, 3);

  sb.pickcolor = 0x0000FF;  // red
  fillpoly(1);
  EXPECT_EQ(port.lines[1], "paintpoly 3: 50 50 60 50 50 40");

  openps();
  sb.psmono = 0;
  cb.npoly = 3;
  for (int i = 1; i <= 3; i++) {
    cb.polypts(1, i, 1) = 10 * i;
    cb.polypts(2, i, 1) = 20 * i;
  }
  sb.pickcolor = 0x00FF00;  // green
  cb.faceshade = 0.5;
  cb.darkshade = 0.2;
  fillface();  // shade 0.2 + 0.8 * 0.5
  const std::vector<std::string> expected = {"n", "   10    20 m", "   20    40 l",
                                             "   30    60 l", "c", " 0.000 0.600 0.000 q", "f"};
  EXPECT_EQ(pslines(), expected);
  EXPECT_DOUBLE_EQ(cb.shadefac, 0.6);
}

TEST_F(DeviceTest, ShadePaletteDarkensTheCrystalColour)
{
  cb.xtlcolor(1) = 200 + 256 * 100 + 65536 * 50;
  cb.shadezones = 16;
  cb.darkshade = 0;
  cb.palette[0][2] = {255, 0, 0};
  makeshadepal();
  EXPECT_EQ(shadepal.n, 32);
  EXPECT_EQ(shadepal.col[0], (qd::RGBColor{51400, 25700, 12850}));
  EXPECT_EQ(shadepal.col[8], (qd::RGBColor{25700, 12850, 6425}));
  EXPECT_EQ(shadepal.col[15 + 2], (qd::RGBColor{65535, 0, 0}));  // palette after the shades
}

// One face towards the viewer at (0, 1, 2) with the given indices, its form on.
void oneface(int h, int k, int l)
{
  cb.nface = 1;
  cb.nform = 1;
  cb.nxtl = 1;
  cb.faceform(1) = 1;
  cb.formon(1) = 1;
  cb.facenorm(1, 1) = 1;
  cb.facehkl(1, 1) = h;
  cb.facehkl(1, 2) = k;
  cb.facehkl(1, 3) = l;
  cb.facecen(1, 1) = 0;
  cb.facecen(1, 2) = 1;
  cb.facecen(1, 3) = 2;
  cb.facecen(1, 4) = 6;  // three edges reached it
}

// The strings a face label draws on the recording port.
std::vector<std::string> drawnstrings(const qd::RecordingPort& port)
{
  std::vector<std::string> out;
  for (const auto& l : port.lines)
    if (l.rfind("drawstring", 0) == 0) {
      size_t n = l.find(' ', l.find(' ', l.find(' ') + 1) + 1);  // after "drawstring h v "
      out.push_back(l.substr(n + 1));
    }
  return out;
}

TEST_F(DeviceTest, FaceLabelTexts)
{
  struct Row {
    int h, k, l, paren, signs;
    std::vector<std::string> drawn;
  } rows[] = {
      {1, -1, 10, 0, 0, {"1,1,10", "  _   "}},
      {1, -1, 10, 0, 1, {"1,-1,10"}},
      {1, -1, 2, 0, 0, {"112", " _ "}},
      {1, 0, 0, 1, 0, {"(100)", "     "}},
      {-1, 0, -12, 1, 0, {"(1,0,12)", " _   __ "}},
  };
  sb.devcode = kDevScreen;
  cb.labels = 1;
  for (const Row& r : rows) {
    oneface(r.h, r.k, r.l);
    cb.labparen = r.paren;
    cb.labsigns = r.signs;
    port.lines.clear();
    facelabels(0);
    EXPECT_EQ(drawnstrings(port), r.drawn) << r.h << r.k << r.l;
    port.lines.clear();
    facelabels(1);  // the face looks at the viewer: no back label
    EXPECT_TRUE(drawnstrings(port).empty());
  }
  cb.labels = 2;
  cb.formletter(1) = "m";
  port.lines.clear();
  facelabels(0);
  EXPECT_EQ(drawnstrings(port), std::vector<std::string>{"m"});
  cb.facecen(1, 4) = 0;  // a face without edges gets no label
  port.lines.clear();
  facelabels(0);
  EXPECT_TRUE(drawnstrings(port).empty());
}

// Where the first text of the face labels is drawn ("drawstring X Y ..." on the port).
std::pair<int, int> labelspot(qd::RecordingPort& port)
{
  port.lines.clear();
  facelabels(0);
  for (const auto& l : port.lines) {
    int x = 0, y = 0;
    if (std::sscanf(l.c_str(), "drawstring %d %d", &x, &y) == 2) return {x, y};
  }
  ADD_FAILURE() << "no label drawn";
  return {0, 0};
}

TEST_F(DeviceTest, FaceLabelsMoveByTheirOffsetInInchesOnEveryDevice)
{
  // The offsets are lengths on the output (inches): the label moves by as many of the
  // device's dots as an inch holds, right and up on the picture, whatever its scale.
  struct Row {
    const char* what;
    int devcode, landscape;
    double res, scale;
    double right, up;
    int dx, dy;  // expected move on the port
  } rows[] = {
      {"screen 72 dpi", kDevScreen, 1, 72, 10, 1, 0.5, 72, -36},
      {"screen 72 dpi, other scale", kDevScreen, 1, 72, 37, 1, 0.5, 72, -36},
      {"screen 144 dpi, left and down", kDevScreen, 1, 144, 10, -0.25, -1, -36, 144},
      {"printer 300 dpi, landscape", kDevPrinter, 1, 300, 50, 0.5, 0.2, 150, -60},
      // On an upright page the picture is turned: its right is the page's down.
      {"printer 300 dpi, upright page", kDevPrinter, 0, 300, 50, 0.5, 0.2, 60, 150},
  };
  oneface(0, 0, 1);
  cb.labels = 2;
  cb.formletter(1) = "m";
  cb.curlabhalf = 6;
  port.textsize(10);
  sb.xcen = sb.ycen = 400;
  sb.pagecx = sb.pagecy = 400;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    sb.devcode = r.devcode;
    sb.landscape = r.landscape;
    sb.scrres = sb.devresx = r.res;
    sb.scrscale = sb.devscl = r.scale;
    cb.laboffx = cb.laboffy = 0;
    const auto at = labelspot(port);
    cb.laboffx = r.right;
    cb.laboffy = r.up;
    const auto moved = labelspot(port);
    EXPECT_EQ(moved.first - at.first, r.dx);
    EXPECT_EQ(moved.second - at.second, r.dy);
  }
}

TEST_F(DeviceTest, BackgroundFollowsTheOutputColours)
{
  sb.bgcolor = 0x0000FF;
  sb.anabg = 0x00FF00;
  cb.colwhite = 0xFFFFFF;
  const qd::Rect r = {0, 0, 40, 30};
  struct Row {
    int curmono, drawmode;
    bool mono;
    std::string colour, paint;
  } rows[] = {
      {0, kDraw2D, false, "forecolor 65535 0 0", "paintrect 0 0 40 30"},
      {0, kDrawAnaglyph, false, "forecolor 0 65535 0", "paintrect 0 0 40 30"},
      {0, kDraw2D, true, "forecolor 65535 65535 65535", "paintrect 0 0 40 30"},
      {1, kDrawAnaglyph, false, "backcolor 65535 65535 65535", "eraserect 0 0 40 30"},
  };
  for (const Row& row : rows) {
    sb.curmono = row.curmono;
    sb.drawmode = row.drawmode;
    port.lines.clear();
    paintbackground(r, row.mono);
    ASSERT_GE(port.lines.size(), 2u);
    EXPECT_EQ(port.lines[port.lines.size() - 2], row.colour);
    EXPECT_EQ(port.lines.back(), row.paint);
  }
}

TEST_F(DeviceTest, LimitWarningDuringAPaintWaitsForTheEndOfThePaint)
{
  cb.inredraw = 1;
  limitwarn(50, "line intersections");
  limitwarn(50, "line intersections");  // the same warning again: one box
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_EQ(ndeferred(), 1);
  showdeferred();  // still painting: nothing yet
  EXPECT_EQ(ui.count("message"), 0);
  cb.inredraw = 0;
  showdeferred();
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Warning");
  EXPECT_EQ(ui.of("message")[0].text, "Limit reached for line intersections: 50");
  EXPECT_EQ(ndeferred(), 0);
}

}  // namespace
}  // namespace vx
