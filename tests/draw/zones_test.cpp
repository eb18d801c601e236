// The section and growth-zone drivers: homothetic zones and the corners they give back,
// zones with a changing habit against the closed forms of the growth laws, late
// epitaxial crystals, marker zones, sector boundaries, the zone window of the paused
// screen drawing and the model after the zones.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/formlist.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/palette.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "dialogs/zones/section_data.h"
#include "draw/device.h"
#include "draw/drivers.h"
#include "draw/growth.h"
#include "draw/zones.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "output/eps.h"
#include "output/hpgl.h"
#include "output/outseams.h"
#include "platform/qd_recordport.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"
#include "support/samples.h"
#include "support/solid.h"

namespace vx {
namespace {

struct Corner {
  double y, z;
  std::vector<int> faces;
};

// The corners of the section tables (column 1, the zone drawn last).
std::vector<Corner> sectioncorners()
{
  std::vector<Corner> out;
  for (int c = 1; c <= cb.nseccorn; c++) {
    Corner k{cb.secy(c, 1), cb.secz(c, 1), {}};
    for (int s = 1; s <= std::min(cb.secnface(c, 1), kSecCornFaces); s++) k.faces.push_back(cb.secface(s, c, 1));
    out.push_back(k);
  }
  return out;
}

// Area of the convex polygon of the corners (ordered by angle round their centre).
double area(std::vector<Corner> c)
{
  if (c.size() < 3) return 0;
  double cy = 0, cz = 0;
  for (const Corner& k : c) cy += k.y / c.size(), cz += k.z / c.size();
  std::sort(c.begin(), c.end(), [&](const Corner& a, const Corner& b) {
    return std::atan2(a.z - cz, a.y - cy) < std::atan2(b.z - cz, b.y - cy);
  });
  double a = 0;
  for (size_t i = 0; i < c.size(); i++) {
    const Corner& p = c[i];
    const Corner& q = c[(i + 1) % c.size()];
    a += p.y * q.z - q.y * p.z;
  }
  return 0.5 * std::fabs(a);
}

// The lines of a recording, each with the fore colour it was drawn in.
struct Line {
  std::string colour;
  int x1, y1, x2, y2;
};

std::vector<Line> linesof(const qd::RecordingPort& port)
{
  std::vector<Line> out;
  std::string colour;
  for (const std::string& l : port.lines) {
    if (l.rfind("forecolor ", 0) == 0) colour = l.substr(10);
    if (l.rfind("line ", 0) != 0) continue;
    Line k{colour, 0, 0, 0, 0};
    std::istringstream in(l.substr(5));
    in >> k.x1 >> k.y1 >> k.x2 >> k.y2;
    out.push_back(k);
  }
  return out;
}

std::string colourtext(int packed)
{
  qd::RGBColor c = qdrgb(packed);
  return std::to_string(c.red) + " " + std::to_string(c.green) + " " + std::to_string(c.blue);
}

class Zones : public test::ModelTest {
protected:
  qd::RecordingPort port;

  void SetUp() override
  {
    test::ModelTest::SetUp();
    initdefaults();
    test::screen();
    cb.linewscr = 0;
    cb.colsec1 = rgbpack(10, 0, 0);
    cb.colsec2 = rgbpack(20, 0, 0);
    cb.colsector = rgbpack(0, 30, 0);
    cb.markzcol = rgbpack(0, 0, 40);
    setcurport(&port);
  }
  void TearDown() override
  {
    setcurport(nullptr);
    test::ModelTest::TearDown();
  }
  // Crystal 1: a cube {100} at distance d, and an octahedron {111} when oct > 0.
  void cube(double d = 1.0, double oct = 0)
  {
    std::vector<test::Form> forms = {{1, 0, 0, d}};
    if (oct > 0) forms.push_back({1, 1, 1, oct});
    test::loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, forms);
    cb.initang[0] = cb.initang[1] = cb.initang[2] = 0;  // axis-on: the cube's faces face y and z
    cb.clinoinit = 0;
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    cb.modelmode = kModelSection;
    cb.sectype = 1;
    cb.sechgt = 0;
  }
  std::vector<double> cornersnow() const
  {
    std::vector<double> v;
    for (int c = 1; c <= cb.ncorn; c++)
      for (int k = 1; k <= 3; k++) v.push_back(cb.cornxyz(k, c));
    return v;
  }
  // Zone k alone: the section tables then hold it.
  ZoneRun zone(int k) { return drawzones({k, k}); }
};

// The half side of an axis-on square section, and that it is one.
double halfside(const std::vector<Corner>& c)
{
  double h = 0;
  for (const Corner& k : c) h = std::max(h, std::fabs(k.y));
  for (const Corner& k : c) {
    EXPECT_NEAR(std::fabs(k.y), h, 1e-9);
    EXPECT_NEAR(std::fabs(k.z), h, 1e-9);
  }
  return h;
}

TEST_F(Zones, HomotheticZonesOfTheCubeAreNestedSquares)
{
  cube();
  const std::vector<double> before = cornersnow();
  cb.nzones = 10;
  for (int k = 1; k <= 10; k++) {
    SCOPED_TRACE(k);
    ZoneRun r = zone(k);
    EXPECT_EQ(r.zones, k);
    EXPECT_EQ(r.drawn, 1);
    EXPECT_EQ(r.more, k < 10);
    std::vector<Corner> c = sectioncorners();
    ASSERT_EQ(c.size(), 4u);
    EXPECT_NEAR(halfside(c), 0.1 * k, 1e-12);
  }
  // All ten at once: ten squares, the corners exactly as they were afterwards.
  port.lines.clear();
  ZoneRun all = drawzones();
  EXPECT_EQ(all.zones, 10);
  EXPECT_EQ(all.drawn, 10);
  EXPECT_FALSE(all.more);
  EXPECT_EQ(cornersnow(), before);  // bit for bit
  int edges = 0;
  for (const Line& l : linesof(port)) edges += l.colour == colourtext(cb.colsec1);
  EXPECT_EQ(edges, 40);
}

TEST_F(Zones, CornersComeBackExactlyAfterAnAbort)
{
  cube(1.0, 1.4);  // corners with awkward coordinates
  const std::vector<double> before = cornersnow();
  cb.nzones = 7;
  sb.maxseccorn = 3;  // the first zone's fourth corner stops the zones
  ZoneRun r = drawzones();
  EXPECT_EQ(sb.iabort, 1);
  EXPECT_EQ(r.drawn, 0);
  EXPECT_EQ(cornersnow(), before);
  ASSERT_GE(ui.count("message"), 1);
  EXPECT_NE(ui.of("message")[0].text.find("Limit reached for corners in section"), std::string::npos);
}

// Zones of a cube with the rate laws: the half side of each zone's square is the
// central distance the law gives at the zone time.
TEST_F(Zones, HabitZonesFollowTheGrowthLaws)
{
  struct Case {
    const char* name;
    int law;
    std::vector<std::pair<double, double>> slots;  // (rate, end time) of slots 1..
    int nintv;
    std::vector<double> half;  // expected half sides of zones 1..10
  };
  std::vector<double> linear, quad, steps;
  for (int k = 1; k <= 10; k++) {
    linear.push_back(0.1 * k);
    const double t = 0.1 * k;
    quad.push_back(t + t * t / 2);  // the integral of 1 + t
    steps.push_back(k <= 5 ? 0.2 * k : 1.0 + 0.1 * (k - 5));
  }
  const Case cases[] = {
      {"law-1 defaults", 1, {{1.0, 0}, {0, 1}, {0, 2}, {0, 3}}, 0, linear},
      {"rate 1 + t", 1, {{1, 0}, {1, 1}, {0, 2}, {0, 3}}, 0, quad},
      {"two intervals", 2, {{2.0, 0.5}, {1.0, 1.0}}, 2, steps},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cube();
    const test::Tables before = test::tables();
    cb.zonegrowth = c.law;
    cb.zoneinterval = 0.1;
    cb.zonetotal = 1.0;
    for (size_t j = 0; j < c.slots.size(); j++) {
      cb.growrate(j + 1, 1, 1) = c.slots[j].first;
      cb.growrate(j + 1, 2, 1) = c.slots[j].second;
    }
    cb.nintv(1) = c.nintv;
    for (int k = 1; k <= 10; k++) {
      SCOPED_TRACE(k);
      ZoneRun r = zone(k);
      ASSERT_EQ(sb.iabort, 0);
      EXPECT_EQ(r.zones, k);
      std::vector<Corner> s = sectioncorners();
      ASSERT_EQ(s.size(), 4u);
      EXPECT_NEAR(halfside(s), c.half[k - 1], 1e-9);
      EXPECT_NEAR(area(s), 4 * c.half[k - 1] * c.half[k - 1], 1e-9);
    }
    // The model is the crystal as calculated, not the last zone.
    EXPECT_EQ(test::firstdifference(before, test::tables()), "");
    EXPECT_EQ(cb.formdist(1), 1.0);
  }
  // d(1) of rate 1 + t and the area of its square.
  EXPECT_NEAR(quad.back(), 1.5, 1e-12);
  EXPECT_NEAR(4 * quad.back() * quad.back(), 9.0, 1e-9);
}

// The same crystal at the same time, whatever the interval between the zones: rate
// 1 + 2t gives the cube's half side t + t^2, 0.75 at t = 0.5, in the zone at 0.5.
TEST_F(Zones, ExponentialLawAtATimeDoesNotDependOnTheInterval)
{
  for (double step : {0.5, 0.25, 0.1, 0.05}) {
    SCOPED_TRACE(step);
    cube();
    cb.zonegrowth = 1;
    cb.zoneinterval = step;
    cb.zonetotal = 0.5;
    const double slots[4][2] = {{1, 0}, {2, 1}, {0, 2}, {0, 3}};
    for (int j = 1; j <= 4; j++) {
      cb.growrate(j, 1, 1) = slots[j - 1][0];
      cb.growrate(j, 2, 1) = slots[j - 1][1];
    }
    const int n = static_cast<int>(std::lround(0.5 / step));
    ZoneRun r = zone(n);
    ASSERT_EQ(sb.iabort, 0);
    EXPECT_EQ(r.zones, n);
    std::vector<Corner> s = sectioncorners();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_NEAR(halfside(s), 0.75, 1e-9);
  }
}

// A rate exponent of -1 or less has no finite integral from time 0: the zones end with
// a notice, and the model is the crystal as calculated.
TEST_F(Zones, AnExponentWithNoFiniteIntegralEndsTheZones)
{
  cube();
  const test::Tables before = test::tables();
  cb.zonegrowth = 1;
  cb.zoneinterval = 0.1;
  cb.zonetotal = 1.0;
  const double slots[4][2] = {{1, 0}, {0.5, -1.5}, {0, 2}, {0, 3}};
  for (int j = 1; j <= 4; j++) {
    cb.growrate(j, 1, 1) = slots[j - 1][0];
    cb.growrate(j, 2, 1) = slots[j - 1][1];
  }
  ui.clear();
  ZoneRun r = drawzones();
  EXPECT_EQ(sb.iabort, 1);
  EXPECT_EQ(r.drawn, 0);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text,
            "The growth of form 1 up to time 0.1 is not finite: a rate exponent of -1 or less cannot be integrated "
            "from time 0");
  EXPECT_EQ(test::firstdifference(before, test::tables()), "");
  EXPECT_EQ(cb.formdist(1), 1.0);
}

// A form without intervals stays at distance 0: every zone is then a point, which the
// engine asks about (answered No), and the zones end with the model as it was.
TEST_F(Zones, NoIntervalsGrowNothing)
{
  cube(1.0, 1.5);
  ui.answers.assign(4, ui::Answer::No);
  const test::Tables before = test::tables();
  cb.zonegrowth = 2;
  cb.zoneinterval = 0.25;
  cb.zonetotal = 1.0;
  cb.nintv(1) = 1;
  cb.growrate(1, 1, 1) = 1.0;
  cb.growrate(1, 2, 1) = 1.0;
  cb.nintv(2) = 0;  // the octahedron does not grow: the zones are cut at its faces through the origin
  cb.growrate(1, 1, 2) = 7.0;
  drawzones();
  EXPECT_EQ(test::firstdifference(before, test::tables()), "");
  EXPECT_EQ(cb.formdist(2), 1.5);
}

TEST_F(Zones, MarkerZonesEveryNth)
{
  cube();
  cb.nzones = 20;
  cb.markzones = 1;
  struct Case {
    int interval;
    std::set<int> markers;
  } cases[] = {{10, {10, 20}}, {7, {7, 14}}, {0, {}}, {-3, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    cb.markzint = c.interval;
    for (int k = 1; k <= 20; k++) {
      port.lines.clear();
      zone(k);
      int marker = 0, plain = 0;
      for (const Line& l : linesof(port)) {
        marker += l.colour == colourtext(cb.markzcol);
        plain += l.colour == colourtext(cb.colsec1);
      }
      const bool want = c.markers.count(k) > 0;
      EXPECT_EQ(marker, want ? 4 : 0) << "zone " << k;
      EXPECT_EQ(plain, want ? 0 : 4) << "zone " << k;
    }
  }
}

// Sector boundaries of the zones of a truncated cube cut off centre: each joins a
// corner of the previous zone to the corner of the zone with the same faces, and
// every such pair is joined.
TEST_F(Zones, SectorBoundariesJoinOnlyEqualFaceLists)
{
  cube(1.0, 1.5);
  cb.sechgt = 0.35;
  cb.nzones = 6;
  cb.zonesectors = 1;
  // The plane misses the two smallest zones: the zones with corners are numbered on.
  const int n = drawzones().zones;
  EXPECT_EQ(n, 4);
  int joined = 0, unmatched = 0;
  for (int k = 2; k <= n; k++) {
    SCOPED_TRACE(k);
    zone(k - 1);
    std::vector<Corner> prev = sectioncorners();
    port.lines.clear();
    zone(k);
    std::vector<Corner> cur = sectioncorners();
    auto dev = [](const Corner& c) {
      int x = 0, y = 0;
      scrxy(c.y, c.z, x, y);
      return std::make_pair(x, y);
    };
    std::multiset<std::tuple<int, int, int, int>> want, got;
    for (const Corner& p : prev)
      for (const Corner& c : cur) {
        if (p.faces != c.faces) continue;
        auto a = dev(p), b = dev(c);
        want.insert({a.first, a.second, b.first, b.second});
      }
    for (const Corner& c : cur) {
      bool any = false;
      for (const Corner& p : prev) any = any || p.faces == c.faces;
      unmatched += !any;
    }
    for (const Line& l : linesof(port))
      if (l.colour == colourtext(cb.colsector)) got.insert({l.x1, l.y1, l.x2, l.y2});
    EXPECT_EQ(got, want);
    joined += static_cast<int>(got.size());
  }
  // The case shows both: corners joined and corners whose faces are new.
  EXPECT_GT(joined, 0);
  EXPECT_GT(unmatched, 0);
}

TEST_F(Zones, TheWindowDrawsOnlyItsZones)
{
  cube();
  cb.nzones = 5;
  cb.zonesectors = 1;
  port.lines.clear();
  ZoneRun r = drawzones({3, 4});
  EXPECT_EQ(r.zones, 4);
  EXPECT_EQ(r.drawn, 2);
  EXPECT_TRUE(r.more);
  int edges = 0, sectors = 0;
  for (const Line& l : linesof(port)) {
    edges += l.colour == colourtext(cb.colsec1);
    sectors += l.colour == colourtext(cb.colsector);
  }
  EXPECT_EQ(edges, 8);
  EXPECT_EQ(sectors, 8);  // zone 3 joins zone 2, computed but not drawn
  // Past the last zone: nothing more to draw.
  port.lines.clear();
  r = drawzones({6, 6});
  EXPECT_EQ(r.drawn, 0);
  EXPECT_FALSE(r.more);
  EXPECT_TRUE(linesof(port).empty());
}

TEST_F(Zones, PauseIsAskedOutsideTheDrawing)
{
  cube();
  struct Case {
    int modelmode, sectype, pause;
    bool pausing;
  } cases[] = {
      {kModelSection, 1, 1, true},
      {kModelSection, 0, 1, false},
      {kModelSection, 1, 0, false},
      {kModelStandard, 1, 1, false},
  };
  for (const Case& c : cases) {
    cb.modelmode = c.modelmode;
    cb.sectype = c.sectype;
    cb.zonepause = c.pause;
    EXPECT_EQ(zonepausing(), c.pausing);
  }
  ui.answers = {ui::Answer::Ok, ui::Answer::Cancel};
  EXPECT_TRUE(askzonepause());
  EXPECT_FALSE(askzonepause());
  ASSERT_EQ(ui.count("question"), 2);
  EXPECT_EQ(ui.of("question")[0].title, "");
  EXPECT_EQ(ui.of("question")[0].text, "VORIX will pause between zones and wait for you to press any key");
  // The drawing itself asks nothing (an unscripted question would fail the test).
  cb.modelmode = kModelSection;
  drawzones();
  EXPECT_EQ(ui.count("question"), 2);
}

// On the pen plotter the section lines go through the scratch file and come back pen
// by pen: each pen is selected once, its lines follow it. A marker zone with pen 0
// draws no edges but keeps its sector boundaries.
TEST_F(Zones, PlotterReplaysTheLinesPenByPen)
{
  cube();
  const std::string path = test::tempDir("zoneplot") + "/zones.pgl";
  outseams().savefile = [&](const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&, std::string& out) {
    out = path;
    return true;
  };
  sb.landscape = sb.plorient = 0;
  sb.plpenmode = 2;
  cb.nzones = 3;
  cb.zonesectors = 1;
  cb.pensec1 = 4;
  cb.pensector = 6;
  cb.markzpen = 0;
  cb.markzint = 3;
  struct Case {
    int markzones, edges, sectors;
  } cases[] = {{0, 12, 8}, {1, 8, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markzones);
    cb.markzones = c.markzones;
    writeplot(100, 200, 1000, 2000);
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::istringstream lines(text.str());
    std::vector<int> pens;
    std::map<int, int> down;  // pen-down moves after each pen command
    std::string line;
    while (std::getline(lines, line)) {
      std::istringstream w(line);
      std::string word;
      w >> word;
      if (word == "SP") {
        int n = 0;
        w >> n;
        pens.push_back(n);
      } else if (word == "PD") {
        ASSERT_FALSE(pens.empty()) << "a line before any pen";
        down[pens.back()]++;
      }
    }
    EXPECT_EQ(pens, (std::vector<int>{4, 6}));
    EXPECT_EQ(down[4], c.edges);
    EXPECT_EQ(down[6], c.sectors);
  }
  outseams() = OutSeams{};
}

// Settings from files the dialogs would refuse: a zone interval of 1e-7 asks for ten
// million engine runs (the drawing stops at 1000 zones), and patterns outside 0..15
// draw as the nearest pattern.
TEST_F(Zones, SettingsFromFilesAreDrawnSafely)
{
  cube();
  cb.zonegrowth = 1;
  cb.zonetotal = 1.0;
  cb.zoneinterval = 1e-4;
  formgrowdef(1);
  ZoneRun r = drawzones({1, 2});
  EXPECT_EQ(r.drawn, 2);
  EXPECT_TRUE(r.more);
  r = drawzones({1000000, 1000000});
  EXPECT_EQ(r.zones, growth::kMaxZones);
  EXPECT_EQ(r.drawn, 0);
  EXPECT_FALSE(r.more);
  EXPECT_EQ(sb.iabort, 0);
  // The smallest of these zones lie within the tolerance of the origin and have no
  // section; the run ends all the same.
  cb.zoneinterval = 1e-7;
  r = drawzones();
  EXPECT_GT(r.zones, 0);
  EXPECT_LE(r.zones, growth::kMaxZones);
  EXPECT_FALSE(r.more);

  // Black-and-white output with a thick pen draws with the pen patterns.
  cb.zonegrowth = 0;
  cb.nzones = 1;
  sb.curmono = 1;
  sb.outmode = kOutPrinter;
  cb.linewscr = 0.05;
  auto patterns = [&](int pattern) {
    cb.patsec1 = pattern;
    port.lines.clear();
    drawzones();
    std::set<std::string> pats;
    for (const std::string& l : port.lines)
      if (l.rfind("penpat ", 0) == 0) pats.insert(l);
    return pats;
  };
  const std::set<std::string> black = patterns(15), white = patterns(0);
  ASSERT_EQ(black.size(), 1u);
  EXPECT_NE(black, white);
  EXPECT_EQ(patterns(99), black);
  EXPECT_EQ(patterns(-1), white);
}

// Rutile on hematite, the guests starting at half time: absent from the zones up to
// then, present in the last. The host's faces come first in every zone's model, so a
// section face past them belongs to a guest.
TEST_F(Zones, GuestsStartingLateAreAbsentFromTheEarlyZones)
{
  ASSERT_TRUE(test::loadsample("rutile-on-hematite.vxm"));
  ASSERT_GT(cb.nxtl, 1);
  const int hostfaces = cb.facelast(1);
  const test::Tables before = test::tables();
  cb.modelmode = kModelSection;
  cb.sectype = 1;
  cb.zonegrowth = 0;
  cb.nzones = 10;
  cb.sechgt = 0;
  for (int n = 2; n <= cb.nxtl; n++) {
    cb.epitstart(n) = 0.5;
    cb.epitend(n) = 1.0;
  }
  auto guestfaces = [&] {
    int g = 0;
    for (const Corner& c : sectioncorners())
      for (int f : c.faces) g += f > hostfaces;
    return g;
  };
  for (int k = 1; k <= 10; k++) {
    SCOPED_TRACE(k);
    ZoneRun r = zone(k);
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(r.zones, k);
    if (k <= 5) {
      EXPECT_EQ(guestfaces(), 0);
    }
    if (k == 10) {
      EXPECT_GT(guestfaces(), 0);
    }
  }
  EXPECT_EQ(test::firstdifference(before, test::tables()), "");
}

// The screen picture, the printed page and the EPS page of the section-zoning mode
// draw the section, not the crystal, and leave the zoning flag clear.
TEST_F(Zones, ScreenAndPageDrawTheSection)
{
  cube();
  cb.sectype = 0;
  cb.colfront = rgbpack(0, 99, 99);
  sb.drawwh[0] = 800;
  sb.drawwh[1] = 600;
  // PostScript: the lines of the page's file, each with the colour set before it.
  {
    std::FILE* fp = std::tmpfile();
    ASSERT_NE(fp, nullptr);
    sb.psfile = fp;
    sb.devcode = kDevPostScript;
    sb.outmode = kOutEps;
    sb.psmono = 0;
    drawepspage(800, 600);
    sb.psfile = nullptr;
    std::rewind(fp);
    char buf[256];
    std::string colour;
    std::map<std::string, int> lines;
    while (std::fgets(buf, sizeof buf, fp)) {
      std::string l(buf);
      if (l.size() > 2 && l.compare(l.size() - 3, 3, " q\n") == 0) colour = l;
      if (l.size() > 2 && l.compare(l.size() - 3, 3, " l\n") == 0) lines[colour]++;
    }
    std::fclose(fp);
    auto pscolour = [](int packed) {
      char t[64];
      std::snprintf(t, sizeof t, "%6.3f%6.3f%6.3f q\n", rgbcomp(packed, 0) / 255.0, rgbcomp(packed, 1) / 255.0,
                    rgbcomp(packed, 2) / 255.0);
      return std::string(t);
    };
    EXPECT_EQ(lines[pscolour(cb.colsec1)], 4);
    EXPECT_EQ(lines[pscolour(cb.colfront)], 0);
    EXPECT_EQ(cb.zoning, 0);
  }
  for (bool page : {false, true}) {
    SCOPED_TRACE(page);
    port.lines.clear();
    if (page) {
      sb.devcode = kDevPrinter;
      sb.outmode = kOutPrinter;
      drawpage(0, 0, 800, 600);
    } else {
      drawpic();
      EXPECT_EQ(sb.devcode, kDevScreen);
    }
    int section = 0, crystal = 0;
    for (const Line& l : linesof(port)) {
      section += l.colour == colourtext(cb.colsec1);
      crystal += l.colour == colourtext(cb.colfront);
    }
    EXPECT_EQ(section, 4);
    EXPECT_EQ(crystal, 0);
    EXPECT_EQ(cb.zoning, 0);
  }
}

// A limit reached while the habit zones are calculated ends them with the abort flag
// set and the model, its distances and its orientation as they were.
TEST_F(Zones, AnAbortInTheHabitZonesRestoresTheModel)
{
  cube(1.0, 1.4);
  const test::Tables before = test::tables();
  const std::vector<double> dist = {cb.formdist(1), cb.formdist(2)};
  double kept[9];
  std::memcpy(kept, sb.keptmat, sizeof kept);
  cb.zonegrowth = 1;
  for (int k = 1; k <= cb.nform; k++) formgrowdef(k);
  sb.maxseccorn = 3;
  ZoneRun r = drawzones();
  EXPECT_EQ(sb.iabort, 1);
  EXPECT_EQ(r.drawn, 0);
  EXPECT_EQ(test::firstdifference(before, test::tables()), "");
  EXPECT_EQ(cb.formdist(1), dist[0]);
  EXPECT_EQ(cb.formdist(2), dist[1]);
  EXPECT_EQ(std::memcmp(kept, sb.keptmat, sizeof kept), 0);
  ASSERT_GE(ui.count("message"), 1);
  EXPECT_NE(ui.of("message")[0].text.find("Limit reached for corners in section"), std::string::npos);
}

// Twins and epitaxy through the engine's own stages: under the law-1 defaults the last
// zone (time 1) is the whole model, so its section is the single section.
TEST_F(Zones, TheLastLinearZoneOfTwinsAndGuestsIsTheSingleSection)
{
  for (const char* name : {"fluorite-twin.vxm", "spinel-twin.vxm", "rutile-on-hematite.vxm"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(test::loadsample(name));
    const test::Tables before = test::tables();
    cb.modelmode = kModelSection;
    cb.sechgt = 0;
    cb.sectype = 0;
    drawzones();
    const std::vector<Corner> single = sectioncorners();
    ASSERT_GT(single.size(), 2u);
    cb.sectype = 1;
    cb.zonegrowth = 1;
    cb.zoneinterval = 0.25;
    cb.zonetotal = 1;
    for (int k = 1; k <= cb.nform; k++) formgrowdef(k);
    for (int n = 1; n <= cb.nxtl; n++) {
      cb.epitstart(n) = 0;
      cb.epitend(n) = 1;
    }
    ZoneRun r = drawzones();
    ASSERT_EQ(sb.iabort, 0);
    EXPECT_EQ(r.zones, 4);
    const std::vector<Corner> last = sectioncorners();
    ASSERT_EQ(last.size(), single.size());
    for (const Corner& c : single) {
      bool found = false;
      for (const Corner& d : last) found = found || (std::fabs(c.y - d.y) < 1e-6 && std::fabs(c.z - d.z) < 1e-6);
      EXPECT_TRUE(found) << c.y << " " << c.z;
    }
    EXPECT_EQ(test::firstdifference(before, test::tables()), "");
  }
}

// Every crystal's start and end at 0 (times nobody set): under a growth law no crystal
// grows, and the zones show nothing rather than calculating a crystal of no size, with
// its messages, at every zone.
TEST_F(Zones, CrystalsThatNeverGrowAreLeftOut)
{
  ASSERT_TRUE(test::loadsample("rutile-on-hematite.vxm"));
  const test::Tables before = test::tables();
  cb.modelmode = kModelSection;
  cb.sectype = 1;
  cb.zonegrowth = 1;
  for (int k = 1; k <= cb.nform; k++) formgrowdef(k);
  for (int n = 1; n <= cb.nxtl; n++) cb.epitstart(n) = cb.epitend(n) = 0;
  ZoneRun r = drawzones();
  EXPECT_EQ(r.zones, 0);
  EXPECT_EQ(sb.iabort, 0);
  EXPECT_EQ(ui.count("question"), 0);
  EXPECT_EQ(ui.count("message"), 0);  // no "Closed form not defined" at every zone
  EXPECT_EQ(test::firstdifference(before, test::tables()), "");
}

// Rutile on hematite as the user sets it up: read, calculated, and growth zones ticked
// in "Sections and Growth Zones" (its OK), ten zones.
class SampleZones : public Zones {
protected:
  void SetUp() override
  {
    Zones::SetUp();
    ASSERT_TRUE(test::loadsample("rutile-on-hematite.vxm"));
    ASSERT_EQ(cb.nxtl, 4);
    cb.modelmode = kModelSection;
    SectionFields f = section_copyin();
    f.type = 1;
    section_ok(f);
    cb.nzones = 10;
    cb.zonetotal = 1;
    cb.zoneinterval = 0.1;
    ui.clear();
  }
  // The growth law, with the default rates of every form.
  void law(int zonegrowth)
  {
    cb.zonegrowth = zonegrowth;
    if (zonegrowth != growth::kLinear)
      for (int k = 1; k <= cb.nform; k++) formgrowdef(k);
  }
  // The texts of the messages and log lines so far, with how often each came.
  std::map<std::string, int> messages() const
  {
    std::map<std::string, int> m;
    for (const test::UiEvent& e : ui.events)
      if (e.kind == "message" || e.kind == "log") m[e.text]++;
    return m;
  }
};

// The host grows with its guests: drawn alone, each zone's host outline (the lines in
// the host's form colour) is wider than the one before, the first a tenth of the last.
TEST_F(SampleZones, TheHostGrowsThroughTheZones)
{
  const int host = rgbpack(200, 0, 0), guest = rgbpack(0, 0, 200);
  cb.onefaceform = 1;
  for (int k = 1; k <= cb.nform; k++) cb.formcolor(k) = k <= cb.formlast(1) ? host : guest;
  std::vector<int> widths;
  for (int k = 1; k <= 10; k++) {
    SCOPED_TRACE(k);
    port.lines.clear();
    ZoneRun r = zone(k);
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(r.zones, k);
    int lo = INT_MAX, hi = INT_MIN, guestlines = 0;
    for (const Line& l : linesof(port)) {
      guestlines += l.colour == colourtext(guest);
      if (l.colour != colourtext(host)) continue;
      lo = std::min({lo, l.x1, l.x2});
      hi = std::max({hi, l.x1, l.x2});
    }
    ASSERT_LT(lo, hi) << "no host outline";
    EXPECT_GT(guestlines, 0);
    if (!widths.empty()) {
      EXPECT_GT(hi - lo, widths.back());
    }
    widths.push_back(hi - lo);
  }
  EXPECT_NEAR(widths.front(), widths.back() / 10.0, 2.0);
  EXPECT_TRUE(messages().empty());
}

// Ten zones under each growth law: every crystal in every zone, and not one message
// (a guest that misses its host face, or section corners on more than two common
// faces, would say so in every zone).
TEST_F(SampleZones, EveryLawDrawsTenZonesWithoutMessages)
{
  for (int zonegrowth : {growth::kLinear, growth::kPowers, growth::kIntervals}) {
    SCOPED_TRACE(zonegrowth);
    SetUp();
    law(zonegrowth);
    ZoneRun r = drawzones();
    EXPECT_EQ(sb.iabort, 0);
    EXPECT_EQ(r.zones, 10);
    EXPECT_EQ(r.drawn, 10);
    EXPECT_EQ(messages(), (std::map<std::string, int>{}));
  }
}

// A host that grows only from time 0.35 on: its guests wait for it (there is no host
// face to carry them before), the zones start with the host, and nothing is reported.
TEST_F(SampleZones, GuestsWaitForTheHost)
{
  law(growth::kIntervals);
  for (int k = cb.formfirst(1); k <= cb.formlast(1); k++) {
    cb.nintv(k) = 2;
    cb.growrate(1, 1, k) = 0;
    cb.growrate(1, 2, k) = 0.35;
    cb.growrate(2, 1, k) = cb.formdist(k);
    cb.growrate(2, 2, k) = 1;
  }
  ZoneRun r = drawzones();
  EXPECT_EQ(sb.iabort, 0);
  EXPECT_EQ(r.zones, 7);  // times 0.4 to 1
  EXPECT_EQ(messages(), (std::map<std::string, int>{}));
}

// Guest 1 on a host face the host does not have: the same message in every zone, shown
// once per drawing, and once more in the next drawing.
TEST_F(SampleZones, ARepeatedCauseIsShownOncePerDrawing)
{
  const int missing[3] = {1, 1, 5};
  for (int k = 1; k <= 3; k++) cb.epirel(k, 1, 1, 2) = missing[k - 1];
  const std::string text = "Epitaxial face not found on host crystal";
  for (int drawing = 1; drawing <= 2; drawing++) {
    SCOPED_TRACE(drawing);
    ui.clear();
    ZoneRun r = drawzones();
    EXPECT_EQ(r.zones, 10);
    const std::map<std::string, int> m = messages();
    ASSERT_EQ(m.count(text), 1u);
    for (const auto& [t, n] : m) EXPECT_EQ(n, 1) << t;
  }
  // Outside a drawing every calculation reports it.
  ui.clear();
  calcxtl();
  calcxtl();
  EXPECT_EQ(messages()[text], 2);
}

}  // namespace
}  // namespace vx
