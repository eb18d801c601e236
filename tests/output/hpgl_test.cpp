// The pen-plotter writer: its command lines, the clip to the plot window (against an
// independent parametric clip), pens, dashes, chords, the scratch file of section
// lines, the file handling (cancel, open and write failures), and whole plots of a
// sample crystal read back by hp2xx.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/modes.h"
#include "core/project.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "devsupport/textfile.h"
#include "dialogs/output/penplot_data.h"
#include "dialogs/output/ppset_data.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "output/hpgl.h"
#include "output/outseams.h"
#include "support/filesize.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"
#include "support/samples.h"

namespace vx::test {

namespace {

namespace fs = std::filesystem;

using dev::slurp;

std::vector<std::string> entries(const std::string& dir)
{
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A plot line taken apart: the command word and its numbers.
struct Cmd {
  std::string word;
  std::vector<int> n;
};

// The lines of a plot file; every line must begin with a blank and end with CR LF.
std::vector<Cmd> commands(const std::string& text)
{
  std::vector<Cmd> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find("\r\n", pos);
    EXPECT_NE(end, std::string::npos) << "line without CR LF at " << pos;
    if (end == std::string::npos) break;
    std::string line = text.substr(pos, end - pos);
    pos = end + 2;
    EXPECT_EQ(line.substr(0, 1), " ") << line;
    std::istringstream in(line);
    Cmd c;
    in >> c.word;
    std::string f;
    while (in >> f && f != ";") c.n.push_back(std::stoi(f));
    out.push_back(c);
  }
  return out;
}

class Hpgl : public ModelTest {
protected:
  std::string dir, path;

  void SetUp() override
  {
    ModelTest::SetUp();
    initdefaults();
    dir = tempDir("hpgl");
    path = dir + "/plot.pgl";
    outseams().savefile = [this](const std::string& title, const std::string&, const std::string& name,
                                 const std::string& ext, const std::string& filter, std::string& out) {
      asked.push_back(title + "|" + name + "|" + ext + "|" + filter);
      if (cancel) return false;
      out = path;
      return true;
    };
    // A window of 0..10 by 0..10 about a centre at the plotter origin, portrait.
    sb.landscape = 0;
    cb.plwinx[0] = 10;
    cb.plwinx[1] = 0;
    cb.plwiny[0] = 10;
    cb.plwiny[1] = 0;
    cb.plorgx = cb.plorgy = 0;
  }
  void TearDown() override
  {
    plotclose();
    outseams() = OutSeams{};
    ModelTest::TearDown();
  }
  // Runs the primitives in body into a fresh plot and gives back its text.
  template <class F>
  std::string plotted(F&& body)
  {
    EXPECT_TRUE(plotopen(path));
    body();
    EXPECT_TRUE(plotclose());
    return slurp(path);
  }
  std::vector<std::string> messages() const
  {
    std::vector<std::string> m;
    for (const UiEvent& e : ui.of("message")) m.push_back(e.title + ": " + e.text);
    return m;
  }
  std::vector<std::string> asked;
  bool cancel = false;
};

// --- command lines ---------------------------------------------------------------------------

TEST_F(Hpgl, StartLinesAreTheStartWordAndThePenSpeed)
{
  EXPECT_EQ(plotted([] { hpglstart(); }), " IN ;\r\n VS 30 ;\r\n");
  sb.hpstart = "DF";
  sb.hpspeed = "VS";
  sb.plspeed = 7;
  sb.hpterm = ":";
  EXPECT_EQ(plotted([] { hpglstart(); }), " DF :\r\n VS 7 :\r\n");
}

TEST_F(Hpgl, SegmentsAndFinishAreMovesWithPenUpThenDown)
{
  sb.plfinish[0] = 12.9;  // truncated, not rounded
  sb.plfinish[1] = 7962;
  EXPECT_EQ(plotted([] {
              hpglseg(1, -2, 300, 40);
              hpglfinish();
            }),
            " PU 1 -2 ;\r\n PD 300 40 ;\r\n PU 12 7962 ;\r\n SP0 ;\r\n");
}

TEST_F(Hpgl, SamePenTwiceSelectsItOnce)
{
  struct Row {
    int penmode, type;
    bool command;  // a pen command, else the prompt
  } rows[] = {{2, 2, true}, {2, 1, true}, {0, 2, true}, {1, 2, false}, {1, 1, false}, {0, 1, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.penmode) + " " + std::to_string(r.type));
    sb.plpenmode = r.penmode;
    sb.pltype = r.type;
    sb.plcurpen = -1;
    ui.clear();
    std::string text = plotted([] {
      hpglpen(3);
      hpglpen(3);
      hpglpen(5);
    });
    if (r.command) {
      EXPECT_EQ(text, " SP 3 ;\r\n SP 5 ;\r\n");
      EXPECT_TRUE(messages().empty());
    } else {
      // Each change ends the plot, asks for the pen and starts the plot again.
      const std::string change = " PU 0 7962 ;\r\n SP0 ;\r\n IN ;\r\n VS 30 ;\r\n";
      EXPECT_EQ(text, change + change);
      EXPECT_EQ(messages(), (std::vector<std::string>{"Message: Please insert new pen, number 3",
                                                      "Message: Please insert new pen, number 5"}));
    }
    EXPECT_EQ(sb.plcurpen, 5);
  }
}

// --- clip ---------------------------------------------------------------------------------------

// Independent clip: the parameter range of the segment inside each slab.
bool slabclip(double x1, double y1, double x2, double y2, double lo, double hi, double out[4])
{
  double t0 = 0, t1 = 1;
  const double p[4] = {-(x2 - x1), x2 - x1, -(y2 - y1), y2 - y1};
  const double q[4] = {x1 - lo, hi - x1, y1 - lo, hi - y1};
  for (int i = 0; i < 4; i++) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  out[0] = x1 + t0 * (x2 - x1);
  out[1] = y1 + t0 * (y2 - y1);
  out[2] = x1 + t1 * (x2 - x1);
  out[3] = y1 + t1 * (y2 - y1);
  return true;
}

TEST_F(Hpgl, ClipTable)
{
  struct Row {
    double x1, y1, x2, y2;
    bool outside, moved;
    double cx1, cy1, cx2, cy2;
  } rows[] = {
      {-5, 1, -1, 8, true, false, 0, 0, 0, 0},       // wholly left
      {1, 1, 9, 9, false, false, 1, 1, 9, 9},        // wholly inside: unchanged
      {5, 5, 15, 5, false, false, 5, 5, 10, 5},      // crosses the right edge: ends on it
      {-5, 5, 5, 5, false, true, 0, 5, 5, 5},        // enters from the left: the start moves
      {-5, 5, 15, 5, false, true, 0, 5, 10, 5},      // right through
      {5, 5, 5, 15, false, false, 5, 5, 5, 10},      // upright across the top
      {-5, 8, 3, 20, true, false, 0, 0, 0, 0},       // passes the top left corner by
      {8, -5, 15, 3, true, false, 0, 0, 0, 0},       // passes the bottom right corner by
      {-5, -1, 5, 9, false, true, 0, 4, 5, 9},       // its bottom crossing is off the window
      {-2, -2, 12, 12, false, true, 0, 0, 10, 10},   // corner to corner
      {-5, 12, 20, -13, false, true, 0, 7, 7, 0},    // enters on the left, leaves at the bottom
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.x1 << "," << r.y1 << " " << r.x2 << "," << r.y2);
    PlotClip c = hpglclip(r.x1, r.y1, r.x2, r.y2);
    EXPECT_EQ(c.outside, r.outside);
    if (r.outside) continue;
    EXPECT_EQ(c.moved, r.moved);
    EXPECT_NEAR(c.x1, r.cx1, 1e-9);
    EXPECT_NEAR(c.y1, r.cy1, 1e-9);
    EXPECT_NEAR(c.x2, r.cx2, 1e-9);
    EXPECT_NEAR(c.y2, r.cy2, 1e-9);
  }
}

TEST_F(Hpgl, ClipAgreesWithTheParametricClip)
{
  std::mt19937 gen(1234);
  std::uniform_real_distribution<double> u(-12, 22);
  int inside = 0, missed = 0;
  for (int i = 0; i < 20000; i++) {
    double x1 = u(gen), y1 = u(gen), x2 = u(gen), y2 = u(gen);
    SCOPED_TRACE(::testing::Message() << x1 << "," << y1 << " " << x2 << "," << y2);
    double want[4];
    bool hit = slabclip(x1, y1, x2, y2, 0, 10, want);
    PlotClip c = hpglclip(x1, y1, x2, y2);
    ASSERT_EQ(!c.outside, hit);
    if (!hit) {
      missed++;
      continue;
    }
    inside++;
    ASSERT_NEAR(c.x1, want[0], 1e-6);
    ASSERT_NEAR(c.y1, want[1], 1e-6);
    ASSERT_NEAR(c.x2, want[2], 1e-6);
    ASSERT_NEAR(c.y2, want[3], 1e-6);
    EXPECT_EQ(c.moved, c.x1 != x1 || c.y1 != y1);
  }
  EXPECT_GT(inside, 1000);
  EXPECT_GT(missed, 1000);
}

// --- lines ---------------------------------------------------------------------------------------

TEST_F(Hpgl, LinesAreMappedClippedAndPlacedByOrientation)
{
  // Model units x 10 about a centre at (1000, 2000); window +-100.
  sb.plscale = 10;
  sb.origin[0] = 0.5;
  sb.origin[1] = 0;
  cb.plotclip = 1;
  cb.plwinx[0] = cb.plwiny[0] = 100;
  cb.plwinx[1] = cb.plwiny[1] = -100;
  cb.plorgx = 1000;
  cb.plorgy = 2000;
  struct Row {
    int landscape;
    double x1, y1, x2, y2;
    std::string text;
  } rows[] = {
      {0, -20.5, 1, -15.5, 8, ""},                                        // wholly left of the window
      {0, 4.5, 1, 19.5, 1, " PU 1050 2010 ;\r\n PD 1100 2010 ;\r\n"},    // ends on the right edge
      {1, 4.5, 1, 19.5, 1, " PU 990 2050 ;\r\n PD 990 2100 ;\r\n"},      // landscape: across is up the Y axis
      {0, -0.5, -3.25, -0.5, -3.35, " PU 1000 1968 ;\r\n PD 1000 1967 ;\r\n"},  // rounded half away from zero
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    sb.landscape = r.landscape;
    EXPECT_EQ(plotted([&] { hpglline(r.x1, r.y1, r.x2, r.y2, 0); }), r.text);
  }
  // Without the clip the line runs on past the edge.
  cb.plotclip = 0;
  sb.landscape = 0;
  EXPECT_EQ(plotted([] { hpglline(4.5, 1, 19.5, 1, 0); }), " PU 1050 2010 ;\r\n PD 1200 2010 ;\r\n");
}

// The dashes of a dashed line from (0, 0) along x, as (start, end) pairs of x.
std::vector<std::pair<int, int>> dashes(const std::string& text)
{
  std::vector<std::pair<int, int>> d;
  std::vector<Cmd> cmds = commands(text);
  for (std::size_t i = 0; i + 1 < cmds.size(); i += 2) {
    EXPECT_EQ(cmds[i].word, "PU");
    EXPECT_EQ(cmds[i + 1].word, "PD");
    d.push_back({cmds[i].n.at(0), cmds[i + 1].n.at(0)});
  }
  return d;
}

TEST_F(Hpgl, DashedBackEdges)
{
  sb.plscale = 1;
  cb.plotclip = 0;
  cb.backedges = 1;
  sb.dashratio = 0.5;
  cb.dashplt = 100;
  using Dashes = std::vector<std::pair<int, int>>;
  // Ten whole periods: ten dashes of half a period.
  Dashes ten;
  for (int k = 0; k < 10; k++) ten.push_back({100 * k, 100 * k + 50});
  EXPECT_EQ(dashes(plotted([] { hpglline(0, 0, 1000, 0, 1); })), ten);
  // 9.3 periods: the tenth dash would run past the end and stops on it.
  Dashes cut(ten.begin(), ten.begin() + 9);
  cut.push_back({900, 930});
  EXPECT_EQ(dashes(plotted([] { hpglline(0, 0, 930, 0, 1); })), cut);
  // 9.7 periods: the last dash is whole and the gap after it stays empty.
  EXPECT_EQ(dashes(plotted([] { hpglline(0, 0, 970, 0, 1); })), ten);
  // Shorter than eps: nothing at all.
  EXPECT_EQ(plotted([] { hpglline(0, 0, 1e-7, 0, 1); }), "");
  // A period that is not positive, or one too short to draw, leaves the line solid;
  // so does a line that is not dashed, or back edges that are not dashed.
  for (double period : {0.0, -100.0, double(NAN), 1e-9}) {
    SCOPED_TRACE(period);
    cb.dashplt = period;
    EXPECT_EQ(dashes(plotted([] { hpglline(0, 0, 1000, 0, 1); })), (Dashes{{0, 1000}}));
  }
  cb.dashplt = 100;
  EXPECT_EQ(dashes(plotted([] { hpglline(0, 0, 1000, 0, 0); })), (Dashes{{0, 1000}}));
  cb.backedges = 0;
  EXPECT_EQ(dashes(plotted([] { hpglline(0, 0, 1000, 0, 1); })), (Dashes{{0, 1000}}));
}

TEST_F(Hpgl, CirclesCloseOnTheirStartPoint)
{
  cb.plotclip = 0;
  const double r = 1000, cx = 300, cy = -200;
  struct Row {
    double step;
    int chords;
  } rows[] = {
      {0.3, 21},              // 2 pi / 0.3 = 20.9: the last chord is short
      {sb.twopi / 7, 7},      // divides the program's full turn
      {sb.degrad, 360},       // one degree
      {0, 45}, {-1, 45}, {NAN, 45}, {1e-9, 45},  // unusable steps: 8 degrees
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.step);
    cb.circstep = row.step;
    std::vector<Cmd> c = commands(plotted([&] { hpglcircle(cx, cy, r); }));
    ASSERT_EQ(c.size(), static_cast<std::size_t>(row.chords) + 2);
    EXPECT_EQ(c.front().word, "PU");
    EXPECT_EQ(c.front().n, (std::vector<int>{300, 800}));
    EXPECT_EQ(c.back().word, "PU");  // the raise command alone
    EXPECT_TRUE(c.back().n.empty());
    EXPECT_EQ(c[c.size() - 2].n, c.front().n);  // the last chord ends on the start
    for (std::size_t i = 1; i + 1 < c.size(); i++) {
      EXPECT_EQ(c[i].word, "PD");
      EXPECT_NEAR(std::hypot(c[i].n.at(0) - cx, c[i].n.at(1) - cy), r, 1);
    }
  }
}

TEST_F(Hpgl, ClippedCircleLiftsThePenWhereItReenters)
{
  cb.plotclip = 1;
  cb.circstep = 10 * M_PI / 180;
  cb.plwinx[0] = cb.plwiny[0] = 500;
  cb.plwinx[1] = cb.plwiny[1] = -500;
  // Centred 100 inside the right edge: the chords leave the window and come back in.
  std::vector<Cmd> c = commands(plotted([] { hpglcircle(400, 0, 300); }));
  ASSERT_GE(c.size(), 4u);
  std::vector<std::vector<int>> ups, beforeups;
  for (std::size_t i = 0; i + 1 < c.size(); i++) {
    if (c[i].word == "PU") ups.push_back(c[i].n);
    if (c[i].word == "PU" && i > 0) beforeups.push_back(c[i - 1].n);
    EXPECT_LE(c[i].n.at(0), 500);
    EXPECT_GE(c[i].n.at(0), 100);
  }
  ASSERT_EQ(ups.size(), 2u);
  EXPECT_EQ(ups[0], (std::vector<int>{400, 300}));  // the start, at the top
  EXPECT_EQ(ups[1].at(0), 500);                      // back in on the edge, below the centre
  EXPECT_LT(ups[1].at(1), 0);
  ASSERT_EQ(beforeups.size(), 1u);
  EXPECT_EQ(beforeups[0].at(0), 500);                // the chord that goes out ends on the edge
  EXPECT_GT(beforeups[0].at(1), 0);
  EXPECT_EQ(c[c.size() - 2].n, ups[0]);              // and the circle ends where it began
  // Crossing the edge twice: the chords that come back in start with a pen-up move.
  c = commands(plotted([] { hpglcircle(0, 0, 600); }));
  int pu = 0;
  for (std::size_t i = 0; i + 1 < c.size(); i++) {
    if (c[i].word == "PU") pu++;
    EXPECT_LE(std::abs(c[i].n.at(0)), 500);
    EXPECT_LE(std::abs(c[i].n.at(1)), 500);
  }
  EXPECT_EQ(pu, 4);  // four arcs between the window's sides
}

// --- section lines --------------------------------------------------------------------------------

class HpglScratch : public Hpgl {
protected:
  std::string tmp;
  std::string savedtmp;
  void SetUp() override
  {
    Hpgl::SetUp();
    tmp = tempDir("hpgltmp");
    const char* t = std::getenv("TMPDIR");
    savedtmp = t ? t : "";
    setenv("TMPDIR", tmp.c_str(), 1);
    sb.plscale = 1;
    cb.plotclip = 0;
    cb.backedges = 1;
  }
  void TearDown() override
  {
    if (savedtmp.empty())
      unsetenv("TMPDIR");
    else
      setenv("TMPDIR", savedtmp.c_str(), 1);
    Hpgl::TearDown();
  }
};

TEST_F(HpglScratch, SectionLinesReplayPenByPenAndLeaveNoFile)
{
  sb.plpenmode = 2;
  sb.pltype = 2;
  sb.plcurpen = -1;
  std::string text = plotted([&] {
    scratchopen();
    ASSERT_NE(sb.scratchfp, nullptr);
    EXPECT_EQ(entries(tmp).size(), 1u);  // in the temporary folder, not a fixed name here
    EXPECT_FALSE(fs::exists("scrfile"));
    hpgladdpen(4);
    scratchline(1, 2, 3, 4);
    hpgladdpen(2);
    scratchline(5, 6, 7, 8);
    hpgladdpen(4);
    scratchline(9, 10, 11, 12);  // a dashed look is not kept: replayed solid
    scratchplay();
  });
  EXPECT_EQ(text,
            " SP 4 ;\r\n PU 1 2 ;\r\n PD 3 4 ;\r\n PU 9 10 ;\r\n PD 11 12 ;\r\n"
            " SP 2 ;\r\n PU 5 6 ;\r\n PD 7 8 ;\r\n");
  EXPECT_EQ(sb.scratchfp, nullptr);
  EXPECT_TRUE(entries(tmp).empty());
  EXPECT_TRUE(messages().empty());
}

TEST_F(HpglScratch, SinglePenSectionsAreDrawn)
{
  struct Row {
    int type;
    std::string text;
  } rows[] = {
      {2, " SP 6 ;\r\n PU 1 2 ;\r\n PD 3 4 ;\r\n"},  // the single pen of a multiple-pen plotter
      {1, " PU 1 2 ;\r\n PD 3 4 ;\r\n"},              // a single-pen plotter: no pen command
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    sb.plpenmode = 0;
    sb.pltype = r.type;
    sb.plpen = 6;
    sb.plcurpen = -1;
    EXPECT_EQ(plotted([] {
                scratchopen();
                scratchline(1, 2, 3, 4);
                scratchplay();
              }),
              r.text);
    EXPECT_TRUE(entries(tmp).empty());
  }
}

TEST_F(HpglScratch, ScratchFailuresSayWhatFailed)
{
  // No temporary folder: the section is not recorded.
  setenv("TMPDIR", (tmp + "/gone").c_str(), 1);
  scratchopen();
  EXPECT_EQ(sb.scratchfp, nullptr);
  scratchline(1, 2, 3, 4);
  scratchplay();
  EXPECT_EQ(messages(), (std::vector<std::string>{"Message: Error opening scratch file"}));
  // A record that cannot be read stops the replay and still removes the file.
  setenv("TMPDIR", tmp.c_str(), 1);
  ui.clear();
  sb.plpenmode = 2;
  std::string text = plotted([] {
    scratchopen();
    hpgladdpen(1);
    scratchline(1, 2, 3, 4);
    std::fputs("1.0 zz\n", sb.scratchfp);
    scratchline(5, 6, 7, 8);
    scratchplay();
  });
  EXPECT_EQ(sb.iabort, 1);
  EXPECT_EQ(messages(), (std::vector<std::string>{"Message: Error reading scratch file"}));
  EXPECT_EQ(text, " SP 1 ;\r\n PU 1 2 ;\r\n PD 3 4 ;\r\n");
  EXPECT_EQ(sb.scratchfp, nullptr);
  EXPECT_TRUE(entries(tmp).empty());
}

// --- the file -------------------------------------------------------------------------------------

// A crystal for whole plots: the sample halite, or a cube of {100}.
void halite()
{
  ASSERT_TRUE(test::loadsample("halite.vxm"));
  dashlen();
}

// The pen-plotter dialog's start-up choice: a 4 x 4 inch frame at no offset, landscape.
void framedplot()
{
  sb.landscape = sb.plorient;
  sb.outmode = kOutPlotter;
  ASSERT_EQ(sb.ploutype, 1);
  writeplot(sb.plframe[2] * sb.plunits, sb.plframe[3] * sb.plunits, sb.plframe[0] * sb.plunits,
            sb.plframe[1] * sb.plunits);
}

TEST_F(Hpgl, CancelledChooserWritesNothing)
{
  halite();
  cancel = true;
  sb.devcode = kDevScreen;
  framedplot();
  ASSERT_EQ(asked, (std::vector<std::string>{
                       "Write a Pen Plotter file|untitled.pgl|pgl|Pen Plotter files (*.pgl)|*.pgl;*.PGL"}));
  EXPECT_TRUE(messages().empty());
  EXPECT_TRUE(entries(dir).empty());
  EXPECT_EQ(sb.devcode, kDevScreen);
}

TEST_F(Hpgl, PlotterDestinationSaysThereIsNoFile)
{
  halite();
  sb.pldest = 0;
  framedplot();
  EXPECT_TRUE(asked.empty());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("file only"), std::string::npos) << messages()[0];
  EXPECT_TRUE(entries(dir).empty());
}

// "No plotter" in the plotter settings turns the plotter off: the output says so and
// writes nothing.
TEST_F(Hpgl, NoPlotterSaysSoAndWritesNothing)
{
  halite();
  PpsetFields f = ppset_copyin();
  f.choice = kPlotNone;
  ppset_ok(f);
  framedplot();
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(
      messages(),
      (std::vector<std::string>{"Message: No pen plotter is chosen (Pen Plotter Settings): nothing was written."}));
  EXPECT_TRUE(entries(dir).empty());
}

// A blank border that leaves no room, or a negative one from the settings file: the
// output says so before the chooser.
TEST_F(Hpgl, BordersThatLeaveNoRoomAreRefusedBeforeTheChooser)
{
  halite();
  const struct {
    double border;
    const char* message;
  } rows[] = {{2.0, "Message: The blank border leaves no room for the plot: nothing was written."},
              {5.0, "Message: The blank border leaves no room for the plot: nothing was written."},
              {-0.5, "Message: The blank border must be 0 or more: nothing was written."},
              {NAN, "Message: The blank border must be 0 or more: nothing was written."}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.border);
    ui.clear();
    sb.plborder = r.border;  // of the 4 x 4 inch frame, 2 inches each side leave nothing
    framedplot();
    EXPECT_EQ(messages(), std::vector<std::string>{r.message});
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(entries(dir).empty());
  }
}

TEST_F(Hpgl, FramesWithoutExtentAreRefusedBeforeTheChooser)
{
  halite();
  const double rows[][4] = {{0, 0, 0, 4084}, {0, 0, 4084, -5}, {0, 0, NAN, 4084}, {NAN, 0, 4084, 4084}};
  for (const auto& r : rows) {
    SCOPED_TRACE(::testing::Message() << r[0] << " " << r[1] << " " << r[2] << " " << r[3]);
    ui.clear();
    writeplot(r[0], r[1], r[2], r[3]);
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(entries(dir).empty());
  }
}

TEST_F(Hpgl, FileThatCannotBeMadeIsReported)
{
  halite();
  path = dir + "/missing/plot.pgl";
  framedplot();
  EXPECT_EQ(messages(), (std::vector<std::string>{"Message: File open failed"}));
  EXPECT_TRUE(entries(dir).empty());
  if (geteuid() != 0) {  // a read-only folder (root writes anyway)
    path = dir + "/plot.pgl";
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    ui.clear();
    framedplot();
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(messages(), (std::vector<std::string>{"Message: File open failed"}));
    EXPECT_TRUE(entries(dir).empty());
  }
}

TEST_F(Hpgl, FailedWriteShowsOneMessageStopsAndKeepsTheOldFile)
{
  // 3000 lines fill the write buffer many times: the failure comes while plotting.
  // Three lines fail only when the file is completed.
  for (int lines : {3000, 3}) {
    SCOPED_TRACE(lines);
    {
      std::ofstream old(path, std::ios::binary);
      old << "old plot";
    }
    ui.clear();
    sb.iabort = 0;
    ASSERT_TRUE(plotopen(path));
    int written = 0;
    {
      FileSizeLimit limit(40);
      for (int i = 0; i < lines && !sb.iabort; i++, written++) hpglseg(i, i, i + 1, i + 1);
      EXPECT_FALSE(plotclose());
    }
    EXPECT_EQ(messages(), (std::vector<std::string>{"Message: WriteFile error"}));
    if (lines > 3) {
      EXPECT_EQ(sb.iabort, 1);
      EXPECT_LT(written, lines);  // the plot stopped at the failure
    }
    EXPECT_EQ(slurp(path), "old plot");
    EXPECT_EQ(entries(dir), (std::vector<std::string>{"plot.pgl"}));
  }
}

TEST_F(Hpgl, WholePlotFailingToWriteLeavesNoFile)
{
  halite();
  {
    FileSizeLimit limit(100);
    framedplot();
  }
  EXPECT_EQ(messages(), (std::vector<std::string>{"Message: WriteFile error"}));
  EXPECT_TRUE(entries(dir).empty());
}

// --- whole plots ------------------------------------------------------------------------------------

TEST_F(Hpgl, GoldenPlotOfACube)
{
  loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}});
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  dashlen();
  cb.backedges = 1;
  sb.landscape = sb.plorient = 0;
  sb.plpenmode = 2;
  cb.penfront = 1;
  cb.penback = 2;
  // Portrait frame 2000 across by 1000 down at (100, 200): centre X 100 + 1000,
  // Y 2 x 3981 - 200 - 500.
  writeplot(100, 200, 1000, 2000);
  EXPECT_TRUE(messages().empty());
  const std::string text = slurp(path);
  EXPECT_EQ(text, slurp(std::string(VORIX_TEST_DATA) + "/output/hpgl/cube.pgl"));
  // By hand: the corners reach h across and v up about the centre; the scale fills
  // 0.96 of the half extents 1000 and 500, here bound by the height (2 v > h), so the
  // picture spans 0.96 x 500 = 480 up and down and 480 h / v across.
  double h = 0, v = 0;
  for (int i = 1; i <= cb.ncorn; i++) {
    h = std::max(h, std::fabs(cb.cornxyz(2, i)));
    v = std::max(v, std::fabs(cb.cornxyz(3, i)));
  }
  ASSERT_LT(h, 2 * v);
  const int across = static_cast<int>(std::lround(480 * h / v));
  int xmin = 1 << 30, xmax = -xmin, ymin = xmin, ymax = -xmin;
  for (const Cmd& c : commands(text)) {
    if ((c.word != "PU" && c.word != "PD") || c.n.size() != 2 || (c.n[0] == 0 && c.n[1] == 7962)) continue;
    xmin = std::min(xmin, c.n[0]);
    xmax = std::max(xmax, c.n[0]);
    ymin = std::min(ymin, c.n[1]);
    ymax = std::max(ymax, c.n[1]);
  }
  EXPECT_EQ(ymin, 7262 - 480);
  EXPECT_EQ(ymax, 7262 + 480);
  EXPECT_EQ(xmin, 1100 - across);
  EXPECT_EQ(xmax, 1100 + across);
  // Back edges dashed with pen 2 before the front edges with pen 1.
  EXPECT_LT(text.find(" SP 2 ;"), text.find(" SP 1 ;"));
}

// The scale grid shown: after the crystal, in the grid's pen, its two axes through
// the picture's centre across the whole window and its lines every grid interval
// (the scale of the picture fitted as above, 480 plotter units for the corners' v),
// as many on each side as the window holds.
TEST_F(Hpgl, TheScaleGridIsPlottedInItsPen)
{
  loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}});
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  dashlen();
  sb.landscape = sb.plorient = 0;
  sb.plpenmode = 2;
  cb.penfront = 1;
  cb.gridon = 1;
  cb.gridpen = 5;
  sb.gridint = 0.3;
  writeplot(100, 200, 1000, 2000);  // the window 100..2100 across, 6762..7762 up
  EXPECT_TRUE(messages().empty());
  double v = 0;
  for (int i = 1; i <= cb.ncorn; i++) v = std::max(v, std::fabs(cb.cornxyz(3, i)));
  const double g = 0.3 * 480 / v;  // the interval in plotter units
  const std::vector<Cmd> cmds = commands(slurp(path));
  std::size_t at = 0;
  while (at < cmds.size() && !(cmds[at].word == "SP" && cmds[at].n == std::vector<int>{5})) at++;
  ASSERT_LT(at, cmds.size()) << "no grid pen";
  std::set<int> across, up;  // the lines' places
  bool xaxis = false, yaxis = false;
  for (std::size_t i = at + 1; i + 1 < cmds.size(); i++) {
    const Cmd &a = cmds[i], &b = cmds[i + 1];
    if (a.word != "PU" || b.word != "PD" || a.n.size() != 2 || b.n.size() != 2) continue;
    if (a.n[0] == b.n[0] && std::min(a.n[1], b.n[1]) == 6762 && std::max(a.n[1], b.n[1]) == 7762) {
      across.insert(a.n[0]);
      yaxis |= a.n[0] == 1100;
    }
    if (a.n[1] == b.n[1] && std::min(a.n[0], b.n[0]) == 100 && std::max(a.n[0], b.n[0]) == 2100) {
      up.insert(a.n[1]);
      xaxis |= a.n[1] == 7262;
    }
  }
  EXPECT_TRUE(xaxis);
  EXPECT_TRUE(yaxis);
  const int nx = static_cast<int>(1000 / g), ny = static_cast<int>(500 / g);
  ASSERT_EQ(across.size(), 2u * nx + 1);
  ASSERT_EQ(up.size(), 2u * ny + 1);
  for (int k = -nx; k <= nx; k++) EXPECT_EQ(across.count(static_cast<int>(std::lround(1100 + k * g))), 1u) << k;
  for (int k = -ny; k <= ny; k++) EXPECT_EQ(up.count(static_cast<int>(std::lround(7262 + k * g))), 1u) << k;
}

// Face labels shown: after the edges, in the labels' pen, each label's strokes stand
// inside the frame, as high as the capitals of the label font (0.7 of its size in
// plotter units), centred on the face's place within the outline of the crystal.
TEST_F(Hpgl, FaceLabelsArePlottedInTheirPen)
{
  loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}});
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  dashlen();
  sb.landscape = sb.plorient = 0;
  sb.plpenmode = 2;
  cb.penfront = 1;
  cb.labels = 2;  // form letters
  cb.formletter(1) = "H";
  cb.labelpen = 3;
  cb.labfontsize = 12;
  writeplot(100, 200, 1000, 2000);
  EXPECT_TRUE(messages().empty());
  const std::vector<Cmd> cmds = commands(slurp(path));
  std::size_t at = 0;
  while (at < cmds.size() && !(cmds[at].word == "SP" && cmds[at].n == std::vector<int>{3})) at++;
  ASSERT_LT(at, cmds.size()) << "no label pen";
  // The strokes of the labels: each H is three strokes, two upright and one across.
  int upright = 0, acrossstrokes = 0;
  int ylo = 1 << 30, yhi = -ylo;
  for (std::size_t i = at + 1; i + 1 < cmds.size(); i++) {
    const Cmd &a = cmds[i], &b = cmds[i + 1];
    if (a.word == "SP") break;
    if (a.word != "PU" || b.word != "PD" || a.n.size() != 2 || b.n.size() != 2) continue;
    EXPECT_GE(std::min(a.n[0], b.n[0]), 100);
    EXPECT_LE(std::max(a.n[0], b.n[0]), 2100);
    EXPECT_GE(std::min(a.n[1], b.n[1]), 6762);
    EXPECT_LE(std::max(a.n[1], b.n[1]), 7762);
    if (a.n[0] == b.n[0]) {
      upright++;
      EXPECT_NEAR(std::abs(a.n[1] - b.n[1]), 0.7 * 12 / 72 * sb.plunits, 1);
      ylo = std::min(ylo, std::min(a.n[1], b.n[1]));
      yhi = std::max(yhi, std::max(a.n[1], b.n[1]));
    } else if (a.n[1] == b.n[1]) {
      acrossstrokes++;
    }
  }
  int shown = 0;  // the faces turned to the viewer
  for (int f = 1; f <= cb.nface; f++) shown += cb.facenorm(1, f) > 1e-6;
  ASSERT_GT(shown, 0);
  EXPECT_EQ(upright, 2 * shown);
  EXPECT_EQ(acrossstrokes, shown);
  EXPECT_GE(ylo, 7262 - 480);
  EXPECT_LE(yhi, 7262 + 480);
}

TEST_F(Hpgl, EachPictureOfAPairKeepsToItsHalf)
{
  halite();
  sb.drawmode = kDraw2DStereo;
  sb.scalemode = 2;  // a fixed scale too large for a half of the frame
  sb.scalepl = 1.5;
  framedplot();
  ASSERT_TRUE(messages().empty());
  // Landscape: across the pictures is the plotter's Y. Each picture starts by selecting
  // the single pen.
  std::vector<std::vector<Cmd>> pictures;
  for (const Cmd& c : commands(slurp(path))) {
    if (c.word == "SP" && c.n == std::vector<int>{sb.plpen}) pictures.emplace_back();
    else if (!pictures.empty() && (c.word == "PU" || c.word == "PD") && c.n.size() == 2) pictures.back().push_back(c);
  }
  ASSERT_EQ(pictures.size(), 2u);
  pictures[1].pop_back();  // the finish move
  int lo[2] = {1 << 30, 1 << 30}, hi[2] = {-(1 << 30), -(1 << 30)};
  for (int p = 0; p < 2; p++)
    for (const Cmd& c : pictures[p]) {
      lo[p] = std::min(lo[p], c.n[1]);
      hi[p] = std::max(hi[p], c.n[1]);
    }
  EXPECT_EQ(lo[0], 0);     // cut at the frame's edge
  EXPECT_EQ(hi[0], 2042);  // and at its middle
  EXPECT_EQ(lo[1], 2042);
  EXPECT_EQ(hi[1], 4084);
}

// hp2xx reads the plot; the ignored commands and the coordinate range it reports.
struct Hp2xx {
  bool ran = false;
  bool inked = false;  // the picture has black pixels
  int ignored = -1;
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

Hp2xx readback(const std::string& pgl, const std::string& pbm)
{
  Hp2xx h;
  dev::Run run = dev::runcommand("hp2xx -m pbm -f '" + pbm + "' '" + pgl + "' 2>&1");
  h.ran = run.ok;
  // The mean of a white picture is 1: any line drawn brings it below.
  dev::Run mean = dev::runcommand("/usr/bin/convert '" + pbm + "' -format '%[fx:mean]' info:");
  h.inked = mean.ok && std::strtod(mean.out.c_str(), nullptr) < 1.0;
  std::istringstream in(run.out);
  std::string line;
  while (std::getline(in, line)) {
    if (line.find("HPGL command(s) ignored") != std::string::npos)
      h.ignored = std::stoi(line.substr(line.find(':') + 1));
    if (line.find("Coordinate range") != std::string::npos) {
      // "Coordinate range: (xmin, ymin) ... (xmax, ymax)"
      std::string s = line.substr(line.find(':') + 1);
      for (char& ch : s)
        if (ch == '(' || ch == ')' || ch == ',') ch = ' ';
      std::sscanf(s.c_str(), " %lf %lf ... %lf %lf", &h.xmin, &h.ymin, &h.xmax, &h.ymax);
    }
  }
  return h;
}

TEST_F(Hpgl, Hp2xxReadsTheSamplePlotsInsideTheFrame)
{
  struct Row {
    const char* name;
    int modelmode, drawmode;
  } rows[] = {{"standard", kModelStandard, kDraw2D},
              {"stereonet", kModelStereonet, kDraw2D},
              {"stereopair", kModelStandard, kDraw2DStereo}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    clearmodel();
    initdefaults();
    halite();
    cb.backedges = 1;  // back edges dashed
    sb.drawmode = r.drawmode;
    if (r.modelmode == kModelStereonet) {
      ASSERT_TRUE(setmodelmode(kModelStereonet));
    }
    path = dir + "/" + r.name + ".pgl";
    ui.clear();
    framedplot();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(sb.devcode, kDevPlotter);
    std::string text = slurp(path);
    std::vector<Cmd> cmds = commands(text);
    ASSERT_GT(cmds.size(), 30u);
    // The frame is 4 x 4 inches at 1021 units: 0..4084 both ways.
    for (const Cmd& c : cmds) {
      if (c.word != "PD") continue;
      ASSERT_EQ(c.n.size(), 2u);
      EXPECT_GE(c.n[0], 0);
      EXPECT_LE(c.n[0], 4084);
      EXPECT_GE(c.n[1], 0);
      EXPECT_LE(c.n[1], 4084);
    }
    Hp2xx h = readback(path, dir + "/" + r.name + ".pbm");
    ASSERT_TRUE(h.ran);
    EXPECT_EQ(h.ignored, 0);
    EXPECT_TRUE(h.inked) << "the plot draws nothing";
    // The range of what is drawn (the finish move draws nothing).
    EXPECT_GE(h.xmin, 0);
    EXPECT_GE(h.ymin, 0);
    EXPECT_LE(h.xmax, 4084);
    EXPECT_LE(h.ymax, 4084);
    EXPECT_GT(h.xmax - h.xmin, 1000);
    EXPECT_GT(h.ymax - h.ymin, 1000);
    // VORIX_SHOTS=FOLDER keeps the plots and hp2xx's pictures of them to look at.
    if (const char* shots = std::getenv("VORIX_SHOTS")) {
      fs::create_directories(shots);
      const std::string out = std::string(shots) + "/hpgl-" + r.name;
      fs::copy_file(path, out + ".pgl", fs::copy_options::overwrite_existing);
      EXPECT_TRUE(dev::runcommand("/usr/bin/convert '" + dir + "/" + r.name + ".pbm' '" + out + ".png'").ok);
    }
  }
}

// The blank border of the plotter settings stays clear on every side of the frame or
// the full page, and the picture is fitted to what is left: the plot as the pen-plotter
// dialog's OK writes it, read back by hp2xx.
TEST_F(Hpgl, TheBlankBorderStaysClearAndThePictureFillsTheRest)
{
  struct Row {
    const char* name;
    int outype;           // 0 full page, 1 frame
    double border;        // inches
    double across, down;  // the plotter's X and Y range of the rectangle (landscape)
  } rows[] = {
      {"frame", 1, 0, 4084, 4084}, {"frame-border", 1, 0.5, 4084, 4084}, {"page-border", 0, 1.25, 2 * 5182, 2 * 3981}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    clearmodel();
    initdefaults();
    halite();
    PpsetFields settings = ppset_copyin();
    settings.border = r.border;
    ASSERT_EQ(ppset_refusal(settings), "");
    ppset_ok(settings);
    PenplotFields out = penplot_copyin();
    out.outype = r.outype;
    path = dir + "/" + r.name + ".pgl";
    ui.clear();
    EXPECT_FALSE(penplot_ok(out));
    EXPECT_TRUE(messages().empty());
    const double b = r.border * sb.plunits;
    const double lo[2] = {b, b}, hi[2] = {r.across - b, r.down - b};
    int min[2] = {1 << 30, 1 << 30}, max[2] = {-(1 << 30), -(1 << 30)};
    std::vector<Cmd> cmds = commands(slurp(path));
    ASSERT_GT(cmds.size(), 20u);  // the cube's front edges at least
    for (const Cmd& c : cmds) {
      if (c.word != "PD") continue;
      ASSERT_EQ(c.n.size(), 2u);
      for (int k = 0; k < 2; k++) {
        min[k] = std::min(min[k], c.n[static_cast<std::size_t>(k)]);
        max[k] = std::max(max[k], c.n[static_cast<std::size_t>(k)]);
      }
    }
    for (int k = 0; k < 2; k++) {
      EXPECT_GE(min[k], lo[k] - 0.5) << k;
      EXPECT_LE(max[k], hi[k] + 0.5) << k;
    }
    // Fitted to 0.96 of the room left, bound by one of the two directions.
    const double fill = std::max((max[0] - min[0]) / (hi[0] - lo[0]), (max[1] - min[1]) / (hi[1] - lo[1]));
    EXPECT_GT(fill, 0.9);
    EXPECT_LE(fill, 0.97);
    Hp2xx h = readback(path, dir + "/" + r.name + ".pbm");
    ASSERT_TRUE(h.ran);
    EXPECT_EQ(h.ignored, 0);
    EXPECT_TRUE(h.inked);
    EXPECT_GE(h.xmin, lo[0] - 0.5);
    EXPECT_GE(h.ymin, lo[1] - 0.5);
    EXPECT_LE(h.xmax, hi[0] + 0.5);
    EXPECT_LE(h.ymax, hi[1] + 0.5);
  }
}

}  // namespace

}  // namespace vx::test
