// "Sections and Growth Zones" without a window: what the dialog opens with and what OK
// stores, and "Add Section Edges to Whole Crystal": the section drawn last appended to
// the crystal's corner and edge tables, or refused with its message.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/capacity.h"
#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/modes.h"
#include "core/secedges.h"
#include "dialogs/zones/section_data.h"
#include "dlg_records.h"
#include "draw/device.h"
#include "draw/zones.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "platform/qd_recordport.h"
#include "section_records.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"
#include "support/samples.h"

namespace vx::test {

namespace {

using SectionData = ModelTest;

TEST_F(SectionData, CopyInAndOk)
{
  struct Case {
    double height;
    int type, scaling;
    int showtype, showscaling;  // what the radio boxes show
  } cases[] = {
      {0.0, 0, 0, 0, 0},
      {-5.0, 1, 1, 1, 1},
      {1e12, 0, 1, 0, 1},
      // From a file: the drawing takes any type but 0 for growth zones.
      {0.123456789, 3, -2, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    cb.sechgt = c.height;
    cb.sectype = c.type;
    cb.secscale = c.scaling;
    SectionFields f = section_copyin();
    EXPECT_EQ(f.height, c.height);
    EXPECT_EQ(f.type, c.showtype);
    EXPECT_EQ(f.scaling, c.showscaling);

    f.height = c.height - 2.5;
    f.type = 1 - f.type;
    f.scaling = 1 - f.scaling;
    section_ok(f);
    EXPECT_EQ(cb.sechgt, c.height - 2.5);
    EXPECT_EQ(cb.sectype, 1 - c.showtype);
    EXPECT_EQ(cb.secscale, 1 - c.showscaling);
  }
}

// What the growth-zone drawing takes from the model besides the forms' indices: the
// settings, each crystal's growth times and form run, each form's distance and rates.
std::vector<std::pair<std::string, double>> zonesetupfields()
{
  std::vector<std::pair<std::string, double>> v;
  auto add = [&](const char* name, int i, int j, int k, double value) {
    char key[64];
    std::snprintf(key, sizeof key, "%s(%d,%d,%d)", name, i, j, k);
    v.emplace_back(key, value);
  };
  add("sectype", 0, 0, 0, cb.sectype);
  add("sechgt", 0, 0, 0, cb.sechgt);
  add("zonegrowth", 0, 0, 0, cb.zonegrowth);
  add("nzones", 0, 0, 0, cb.nzones);
  add("zonetotal", 0, 0, 0, cb.zonetotal);
  add("zoneinterval", 0, 0, 0, cb.zoneinterval);
  add("zonesectors", 0, 0, 0, cb.zonesectors);
  add("epion", 0, 0, 0, cb.epion != 0);
  add("nxtl", 0, 0, 0, cb.nxtl);
  add("nform", 0, 0, 0, cb.nform);
  for (int n = 1; n <= cb.nxtl; n++) {
    add("epitstart", n, 0, 0, cb.epitstart(n));
    add("epitend", n, 0, 0, cb.epitend(n));
    add("formfirst", n, 0, 0, cb.formfirst(n));
    add("formlast", n, 0, 0, cb.formlast(n));
  }
  for (int k = 1; k <= cb.nform; k++) {
    add("formdist", k, 0, 0, cb.formdist(k));
    add("nintv", k, 0, 0, cb.nintv(k));
    for (int j = 1; j <= kGrowSlots; j++)
      for (int i = 1; i <= 2; i++) add("growrate", j, i, k, cb.growrate(j, i, k));
  }
  return v;
}

// Growth zones ticked in the dialog set the model up for the zones as saving it and
// reading it back does: host and guests grow over the same times (the file keeps
// numbers to six decimals). Also when the host's times were never set, as in a model
// the program starts with rather than one read from a file.
TEST_F(SectionData, OkSetsUpTheZonesAsReopeningTheFile)
{
  for (int zonegrowth : {0, 1, 2})
    for (bool unset : {false, true}) {
      SCOPED_TRACE(testing::Message() << "law " << zonegrowth << (unset ? ", host times unset" : ""));
      SetUp();
      initdefaults();
      ASSERT_TRUE(test::readsample("rutile-on-hematite.vxm"));
      ASSERT_EQ(cb.sectype, 0);
      ASSERT_GT(cb.nxtl, 1);
      if (unset) cb.epitstart(1) = cb.epitend(1) = 0.0;
      cb.zonegrowth = zonegrowth;
      SectionFields f = section_copyin();
      f.type = 1;
      section_ok(f);
      const auto ok = zonesetupfields();

      const std::string path = tempDir("zonesetup") + "/saved.vxm";
      int status = -1;
      writecryst(path.c_str(), status);
      ASSERT_EQ(status, 0);
      clearmodel();
      initdefaults();
      readcryst(0, path.c_str(), status);
      ASSERT_EQ(status, 0);
      const auto reopened = zonesetupfields();
      ASSERT_EQ(ok.size(), reopened.size());
      for (size_t i = 0; i < ok.size(); i++) {
        ASSERT_EQ(ok[i].first, reopened[i].first);
        EXPECT_NEAR(ok[i].second, reopened[i].second, 1e-6) << ok[i].first;
      }
    }
}

// The cube {100} of central distance 1, calculated in the unturned view, shown in
// section zoning as one section at x = 0.25: a square of corners (+-1, +-1), each edge
// on one side face.
class CubeSection : public ModelTest {
protected:
  std::vector<int> side;  // faces +y, +z, -y, -z

  void SetUp() override
  {
    ModelTest::SetUp();
    loadCrystal(32, {1, 1, 1, 90, 90, 90}, false, {{1, 0, 0, 1.0}});
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(cb.ncorn, 8);
    ASSERT_EQ(cb.nedge, 12);
    side = sidefaces();
    ASSERT_EQ(side.size(), 4u) << "the cube is not in the unturned view";
    cb.modelmode = kModelSection;
    cb.sectype = 0;
    cb.sechgt = 0.25;
    cubesquare(side);
    ui.clear();
  }
};

TEST_F(CubeSection, AppendsCornersAndEdgesAfterTheCrystals)
{
  EXPECT_EQ(addsectionedges(), SecEdgesResult::Added);
  EXPECT_EQ(cb.ncorn, 8);
  EXPECT_EQ(cb.nedge, 12);
  EXPECT_EQ(cb.naddcorn, 4);
  EXPECT_EQ(cb.naddedge, 4);
  const double yz[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  for (int i = 0; i < 4; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cb.cornxyz(1, 9 + i), 0.25);
    EXPECT_EQ(cb.cornxyz(2, 9 + i), yz[i][0]);
    EXPECT_EQ(cb.cornxyz(3, 9 + i), yz[i][1]);
  }
  const int edges[4][4] = {{9, 10, side[1], 0}, {10, 11, side[2], 0}, {11, 12, side[3], 0}, {12, 9, side[0], 0}};
  for (int e = 0; e < 4; e++)
    for (int k = 0; k < 4; k++) EXPECT_EQ(cb.edgecf(k + 1, 13 + e), edges[e][k]) << "edge " << 13 + e;
  EXPECT_EQ(cb.modelmode, kModelStandard);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Message");
  EXPECT_EQ(ui.of("message")[0].text, kSectionEdgesAdded);
}

// The height stored when the section was drawn, not a later one, places the corners;
// and the crystal as calculated keeps its own corners and edges.
TEST_F(CubeSection, LeavesTheCrystalsOwnTables)
{
  const std::vector<double> xyz(&cb.cornxyz(1, 1), &cb.cornxyz(1, 1) + 3 * 8);
  const std::vector<int> cf(&cb.edgecf(1, 1), &cb.edgecf(1, 1) + 4 * 12);
  cb.sechgt = -0.5;
  ASSERT_EQ(addsectionedges(), SecEdgesResult::Added);
  EXPECT_EQ(std::vector<double>(&cb.cornxyz(1, 1), &cb.cornxyz(1, 1) + 3 * 8), xyz);
  EXPECT_EQ(std::vector<int>(&cb.edgecf(1, 1), &cb.edgecf(1, 1) + 4 * 12), cf);
  for (int c = 9; c <= 12; c++) EXPECT_EQ(cb.cornxyz(1, c), -0.5);
}

TEST_F(CubeSection, HiddenEdgesAreLeftOutAndOneFaceEdgesHaveNoSecondFace)
{
  // Six edges, the third hidden inside another crystal's section; the last two lie on
  // two faces.
  setsection({{1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {0, 0}}, {{1, 2, 1, side[1], 77, 0},
                                                             {2, 3, 1, side[2], 77, 0},
                                                             {3, 4, 1, side[3], 77, 1},
                                                             {4, 1, 1, side[0], 77, 0},
                                                             {5, 1, 2, side[0], side[1], 0},
                                                             {5, 3, 2, side[2], side[3], 0}});
  ASSERT_EQ(addsectionedges(), SecEdgesResult::Added);
  EXPECT_EQ(cb.naddcorn, 5);
  ASSERT_EQ(cb.naddedge, 5);
  const int edges[5][4] = {{9, 10, side[1], 0},
                           {10, 11, side[2], 0},
                           {12, 9, side[0], 0},
                           {13, 9, side[0], side[1]},
                           {13, 11, side[2], side[3]}};
  for (int e = 0; e < 5; e++)
    for (int k = 0; k < 4; k++) EXPECT_EQ(cb.edgecf(k + 1, 13 + e), edges[e][k]) << "edge " << 13 + e;
}

// The cube {100} of central distance 1, calculated in the unturned view, drawn in
// section zoning as one section at x = 0.25 (on a recording screen port), then
// appended: the square of corners (+-1, +-1) after corner 8, its four edges after edge
// 12, each on one side face.
TEST(SectionDrawn, AppendsTheSectionTheDrawingComputed)
{
  Recorder ui;
  clearmodel();
  ui::install(&ui);
  initdefaults();
  qd::RecordingPort port;
  setcurport(&port);
  screen();
  loadCrystal(32, {1, 1, 1, 90, 90, 90}, false, {{1, 0, 0, 1.0}});
  cb.initang[0] = cb.initang[1] = cb.initang[2] = 0;
  cb.clinoinit = 0;
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  cb.modelmode = kModelSection;
  cb.sectype = 0;
  cb.sechgt = 0.25;
  drawzones();
  setcurport(nullptr);
  ASSERT_EQ(cb.nseccorn, 4);
  ASSERT_EQ(cb.nsecedge, 4);
  const std::vector<int> side = sidefaces();
  ASSERT_EQ(side.size(), 4u);

  EXPECT_EQ(addsectionedges(), SecEdgesResult::Added);
  EXPECT_EQ(cb.ncorn, 8);
  EXPECT_EQ(cb.nedge, 12);
  EXPECT_EQ(cb.naddcorn, 4);
  EXPECT_EQ(cb.naddedge, 4);
  EXPECT_EQ(cb.modelmode, kModelStandard);
  std::vector<std::array<double, 2>> yz;
  for (int c = 9; c <= 12; c++) {
    EXPECT_EQ(cb.cornxyz(1, c), 0.25);
    yz.push_back({std::round(cb.cornxyz(2, c) * 1e9) / 1e9, std::round(cb.cornxyz(3, c) * 1e9) / 1e9});
  }
  std::sort(yz.begin(), yz.end());
  const std::vector<std::array<double, 2>> square = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  EXPECT_EQ(yz, square);
  // Each edge joins two appended corners that share its side face; every corner ends
  // two edges.
  int ends[13] = {};
  for (int e = 13; e <= 16; e++) {
    SCOPED_TRACE(e);
    const int a = cb.edgecf(1, e), b = cb.edgecf(2, e), f = cb.edgecf(3, e);
    ASSERT_TRUE(a >= 9 && a <= 12 && b >= 9 && b <= 12 && a != b);
    ends[a]++;
    ends[b]++;
    EXPECT_EQ(cb.edgecf(4, e), 0) << "a section edge of the cube lies on one face";
    ASSERT_NE(std::find(side.begin(), side.end(), f), side.end());
    for (int c : {a, b})
      EXPECT_NEAR(cb.facenorm(2, f) * cb.cornxyz(2, c) + cb.facenorm(3, f) * cb.cornxyz(3, c), 1.0, 1e-9);
  }
  for (int c = 9; c <= 12; c++) EXPECT_EQ(ends[c], 2) << c;
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, kSectionEdgesAdded);
  ui::install(nullptr);
}

// No single section drawn in section zoning: the message, and nothing changes.
TEST_F(CubeSection, NoUsableSectionIsReported)
{
  struct Case {
    const char* what;
    void (*spoil)();
  } cases[] = {
      {"standard mode", [] { cb.modelmode = kModelStandard; }},
      {"stereonet mode", [] { cb.modelmode = kModelStereonet; }},
      {"no section edge", [] { cb.nsecedge = 0; }},
      // After growth zones the tables hold a zone, not the crystal's section.
      {"growth zones drawn", [] { cb.sectype = 1; }},
      {"edge to a corner beyond the section", [] { cb.secedgecorn(2, 3) = 5; }},
      {"edge without a face", [] { cb.secedgenf(2) = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.spoil();
    const auto before = cbsnapshot();
    EXPECT_EQ(addsectionedges(), SecEdgesResult::NotFound);
    EXPECT_EQ(cbsnapshot(), before);
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].title, "Message");
    EXPECT_EQ(ui.of("message")[0].text, kNoSectionEdges);
  }
}

// A section already appended and not yet removed: the button does nothing, silently.
TEST_F(CubeSection, SecondAppendDoesNothing)
{
  ASSERT_EQ(addsectionedges(), SecEdgesResult::Added);
  cb.modelmode = kModelSection;  // section zoning chosen again, not yet drawn
  ui.clear();
  const auto before = cbsnapshot();
  EXPECT_EQ(addsectionedges(), SecEdgesResult::AlreadyAdded);
  EXPECT_EQ(cbsnapshot(), before);
  EXPECT_TRUE(ui.events.empty());
}

// The section must fit after the crystal's corners (maxcorn) and edges (maxedge):
// otherwise the limit warning, and nothing is appended.
TEST_F(CubeSection, AppendsOnlyWhatFits)
{
  struct Case {
    int ncorn, nedge;
    SecEdgesResult result;
    const char* warning;
  } cases[] = {
      {kMaxCorn - 4, 12, SecEdgesResult::Added, nullptr},
      {kMaxCorn - 3, 12, SecEdgesResult::TooMany,
       "Limit reached for corners: 800\nReduce the number of forms, or remove forms with large indices."},
      {8, kMaxEdge - 4, SecEdgesResult::Added, nullptr},
      {8, kMaxEdge - 3, SecEdgesResult::TooMany,
       "Limit reached for edges: 1600\nReduce the number of forms, or remove forms with large indices."},
      {kMaxCorn, kMaxEdge, SecEdgesResult::TooMany,
       "Limit reached for corners: 800\nReduce the number of forms, or remove forms with large indices."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ncorn << " corners, " << c.nedge << " edges");
    SetUp();
    cb.ncorn = c.ncorn;
    cb.nedge = c.nedge;
    const auto before = cbsnapshot();
    EXPECT_EQ(addsectionedges(), c.result);
    if (c.warning) {
      EXPECT_EQ(cbsnapshot(), before);
      ASSERT_EQ(ui.count("message"), 1);
      EXPECT_EQ(ui.of("message")[0].title, "Warning");
      EXPECT_EQ(ui.of("message")[0].text, c.warning);
    } else {
      EXPECT_EQ(cb.naddcorn, 4);
      EXPECT_EQ(cb.naddedge, 4);
      EXPECT_EQ(cb.cornxyz(2, c.ncorn + 4), 1.0);
      EXPECT_EQ(cb.edgecf(1, c.nedge + 4), c.ncorn + 4);
    }
  }
}

// A hidden edge takes no slot: six edges with two hidden fit where only four do.
TEST_F(CubeSection, HiddenEdgesNeedNoRoom)
{
  setsection({{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}, {{1, 2, 1, side[1], 0, 0},
                                                    {2, 3, 1, side[2], 0, 1},
                                                    {3, 4, 1, side[3], 0, 0},
                                                    {4, 1, 1, side[0], 0, 0},
                                                    {1, 3, 2, side[0], side[1], 1},
                                                    {2, 4, 2, side[2], side[3], 0}});
  cb.nedge = kMaxEdge - 4;
  EXPECT_EQ(addsectionedges(), SecEdgesResult::Added);
  EXPECT_EQ(cb.naddedge, 4);
}

}  // namespace

}  // namespace vx::test
