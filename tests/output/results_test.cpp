// The RESULTS.VXO report: form areas and volumes against closed forms and against
// qhull's hull of the same planes, the sections a crystal has and has not, the
// epitaxial crystals' own lines, the angle clamp, a failing file that keeps the old
// report, and one whole report against its golden copy.
#include <sys/resource.h>
#include <sys/xattr.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/cartswitch.h"
#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/engine.h"
#include "core/formlist.h"
#include "core/state_block.h"
#include "core/surface.h"
#include "core/symfile.h"
#include "core/timedate.h"
#include "devsupport/crystal.h"
#include "devsupport/oracle.h"
#include "devsupport/textfile.h"
#include "files/atomicfile.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "output/results.h"
#include "spacegroup/spacegroup.h"
#include "support/edgecuts.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"
#include "support/oracle_union.h"
#include "support/samples.h"

namespace vx {
namespace {

using test::Cell;
using test::Form;

const Cell kCubic{1, 1, 1, 90, 90, 90};
const std::string kGolden = std::string(VORIX_TEST_DATA) + "/output/results";

// One row of the areas section: form, face area, form total, face volume, form total.
// A form whose faces show different areas leaves the face columns blank (NaN here).
struct AreaRow {
  int form;
  double a, t, va, vt;
};

// A line of one face under such a form: face, crystal, area, volume.
struct FaceRow {
  int face, xtl;
  double a, v;
};

struct Areas {
  std::vector<AreaRow> rows;
  std::vector<FaceRow> faces;
  double area = -1, volume = -1;
};

class Results : public test::ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    dir = test::tempDir("results");
    fresh();
    test::fixclock(test::clockat(2026, 3, 7, 9, 5, 30));
  }
  // A cleared model with the report's folder, version and data file name set.
  void fresh()
  {
    clearmodel();
    ui.clear();
    names();
  }
  // The report's folder, version and data file name; a model read since may have
  // changed them.
  void names()
  {
    sb.startdir = dir.c_str();
    sb.version = "VORIX V7.4.0 ";
    sb.verdate = "(02/01/2016)";
    sb.dataname = "cube.vxm";
  }
  std::string path() const { return dir + "/RESULTS.VXO"; }
  // Writes the report and returns it; no message may come.
  std::string report()
  {
    writeresults();
    EXPECT_EQ(ui.count("message"), 0) << (ui.events.empty() ? "" : ui.events[0].text);
    return dev::slurp(path());
  }
  // Crystal 1 := class cls, cell, forms; calculated without a message.
  void calc(int cls, const Cell& cell, const std::vector<Form>& forms)
  {
    test::loadCrystal(cls, cell, false, forms);
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(ui.count("message"), 0);
  }
  void readsample(const char* name)
  {
    initdefaults();
    ASSERT_TRUE(test::loadsample(name));
    ui.clear();
  }
  std::string dir;
};

// The areas section taken apart: its rows and its last line.
Areas areas(const std::string& text)
{
  Areas a;
  std::size_t at = text.find(" Form areas/volumes:");
  if (at == std::string::npos) return a;
  std::istringstream in(text.substr(at));
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    AreaRow r;
    FaceRow f;
    const double blank = std::nan("");
    if (std::sscanf(line.c_str(), "%d %lf %lf %lf %lf", &r.form, &r.a, &r.t, &r.va, &r.vt) == 5)
      a.rows.push_back(r);
    else if (line.size() > 60 && line.compare(23, 10, std::string(10, ' ')) == 0 &&
             std::sscanf(line.c_str(), "%d %lf %lf", &r.form, &r.t, &r.vt) == 3)
      a.rows.push_back({r.form, blank, r.t, blank, r.vt});
    else if (std::sscanf(line.c_str(), " face %d xtl %d %lf %lf", &f.face, &f.xtl, &f.a, &f.v) == 4)
      a.faces.push_back(f);
    else if ((line.rfind(" Composition planes ", 0) == 0 || line.rfind(" Imaginary faces ", 0) == 0) &&
             std::sscanf(line.c_str() + 20, "%lf %lf", &r.t, &r.vt) == 2)
      a.rows.push_back({line[1] == 'C' ? 0 : -1, blank, r.t, blank, r.vt});
    std::sscanf(line.c_str(), " Total area: %lf Total volume: %lf", &a.area, &a.volume);
  }
  return a;
}

// The totals are the sums of the "Form Total" columns (to the printed rounding).
void expectTotalsAreColumnSums(const Areas& a)
{
  double t = 0, v = 0;
  for (const AreaRow& r : a.rows) {
    t += r.t;
    v += r.vt;
  }
  EXPECT_NEAR(a.area, t, 1e-4 * (1 + a.rows.size()));
  EXPECT_NEAR(a.volume, v, 1e-4 * (1 + a.rows.size()));
}

// The lines of text from the first one beginning with `from`, up to (not including)
// the next blank line after it, at most n lines.
std::vector<std::string> linesfrom(const std::string& text, const std::string& from, std::size_t n)
{
  std::vector<std::string> all = dev::lines(text), out;
  for (std::size_t i = 0; i < all.size(); i++)
    if (all[i].rfind(from, 0) == 0) {
      for (std::size_t j = i; j < all.size() && out.size() < n; j++) out.push_back(all[j]);
      break;
    }
  return out;
}

// --- areas and volumes ---------------------------------------------------------------

// The space-group line of a report, "" when it has none.
std::string spacegroupline(const std::string& text)
{
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(" Space group", 0) == 0) return line;
  return "";
}

// The lines of a data file from its space-group marker on: the marker and its body.
std::string spacegrouprecord(const std::string& path)
{
  const std::string text = dev::slurp(path);
  const std::size_t at = text.find("\n-328 ");
  if (at == std::string::npos) return "";
  const std::size_t end = text.find('\n', text.find('\n', at + 1) + 1);
  return text.substr(at + 1, end - at - 1);
}

// A new crystal has no space group (number 0, no Hall symbol, "P1" kept in the H-M
// field): the report says so instead of naming P1, also after a save and a read, and
// the file's record stays as the samples have it. A crystal really in P1 keeps its
// number and symbol through the file and is reported with them.
TEST_F(Results, SpaceGroupNotSetIsReportedSoAndSurvivesTheFile)
{
  initdefaults();
  ASSERT_EQ(cb.sgnum, 0);
  ASSERT_STREQ(cb.sghm.c_str(), "P1");
  ASSERT_TRUE(cb.sghall.empty());
  calc(32, kCubic, {{1, 0, 0, 1.0}});
  EXPECT_EQ(spacegroupline(report()), " Space group not set");

  const std::string file = dir + "/none.vxm";
  int status = -1;
  writecryst(file.c_str(), status);
  ASSERT_EQ(status, 0);
  // As data/samples/rutile-on-hematite.vxm holds it.
  const std::string record =
      "-328     0     0     0     0   1.000000    20 !Space group\n"
      "               *               P1                *     6     6     6";
  EXPECT_EQ(spacegrouprecord(file), record);
  cb.sgnum = 225;
  cb.sghall = "-F 4 2 3";
  cb.sgnumstr = "225";
  readcryst(0, file.c_str(), status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(cb.sgnum, 0);
  EXPECT_STREQ(cb.sghall.c_str(), "");
  EXPECT_STREQ(cb.sgnumstr.c_str(), "");
  EXPECT_STREQ(cb.sghm.c_str(), "P1");
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  EXPECT_EQ(spacegroupline(report()), " Space group not set");
  writecryst(file.c_str(), status);
  EXPECT_EQ(spacegrouprecord(file), record);

  // Triclinic pedions in P1.
  fresh();
  initdefaults();
  calc(1, {5, 6, 7, 80, 85, 95}, {{1, 0, 0, 1.0}, {-1, 0, 0, 1.0}, {0, 1, 0, 1.0}, {0, -1, 0, 1.0}, {0, 0, 1, 1.0},
                                  {0, 0, -1, 1.0}});
  ASSERT_EQ(setspgrp("P 1", 0, 0, 1), 0);
  ASSERT_EQ(cb.sgnum, 1);
  ASSERT_FALSE(cb.sghall.empty());
  const std::string hm = cb.sghm.c_str();
  ui.clear();
  writecryst(file.c_str(), status);
  ASSERT_EQ(status, 0);
  cb.sgnum = 0;
  cb.sghall = "";
  readcryst(0, file.c_str(), status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(cb.sgnum, 1);
  EXPECT_STREQ(cb.sghm.c_str(), hm.c_str());
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  const std::string line = spacegroupline(report());
  EXPECT_EQ(line.rfind(" Space group - H-M: " + hm + "  Hall: ", 0), 0u) << line;
  EXPECT_EQ(line.substr(line.size() - 11), "  Number: 1") << line;
}

TEST_F(Results, AreasAndVolumesOfCubeAndOctahedronAreTheirClosedForms)
{
  const double s3 = std::sqrt(3.0);
  struct Row {
    const char* name;
    Form form;
    int faces;
    double face, total, volume;  // closed forms
  } rows[] = {
      // Cube of half-edge 1: faces 2 x 2, six of them, volume 2^3.
      {"cube", {1, 0, 0, 1.0}, 6, 4.0, 24.0, 8.0},
      // Octahedron |x| + |y| + |z| <= sqrt 3 (central distance 1): an equilateral
      // face of edge sqrt 6, area (sqrt 3 / 4) 6; volume (4/3) (sqrt 3)^3.
      {"octahedron", {1, 1, 1, 1.0}, 8, 1.5 * s3, 12 * s3, 4 * s3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    fresh();
    calc(32, kCubic, {r.form});
    ASSERT_EQ(cb.nface, r.faces);
    Areas a = areas(report());
    ASSERT_EQ(a.rows.size(), 1u);
    EXPECT_EQ(a.rows[0].form, 1);
    EXPECT_NEAR(a.rows[0].a, r.face, 1e-4);
    EXPECT_NEAR(a.rows[0].t, r.total, 1e-4);
    EXPECT_NEAR(a.rows[0].va, r.face / 3, 1e-4);  // a pyramid on the face to the centre
    EXPECT_NEAR(a.rows[0].vt, r.volume, 1e-4);
    EXPECT_NEAR(a.area, r.total, 1e-4);
    EXPECT_NEAR(a.volume, r.volume, 1e-4);
    expectTotalsAreColumnSums(a);
  }
}

// A crystal of three forms against qhull (scipy): the area of one face of each form
// and the hull's whole area and volume.
TEST_F(Results, AreasOfACombinationAgreeWithTheHullOfItsPlanes)
{
  calc(32, kCubic, {{1, 0, 0, 1.0}, {1, 1, 1, 1.5}, {1, 1, 0, 1.3}});
  std::string planes;
  for (int f = 1; f <= cb.nface; f++) {
    char line[128];
    std::snprintf(line, sizeof line, "%.17g %.17g %.17g %.17g %d\n", cb.facenorm(1, f), cb.facenorm(2, f),
                  cb.facenorm(3, f), cb.facedist(f), cb.faceform(f));
    planes += line;
  }
  const std::string file = dir + "/planes.txt";
  ASSERT_TRUE(dev::spill(file, planes));
  dev::Run run = dev::runpython(R"(
import sys
import numpy as np
from scipy.spatial import ConvexHull, HalfspaceIntersection
rows = [list(map(float, l.split())) for l in open(sys.argv[1])]
hs = np.array([[r[0], r[1], r[2], -r[3]] for r in rows])
pts = HalfspaceIntersection(hs, np.zeros(3)).intersections
hull = ConvexHull(pts)
print(hull.area, hull.volume)
seen = set()
for r in rows:
    form = int(r[4])
    if form in seen:
        continue
    seen.add(form)
    n = np.array(r[:3])
    a = 0.0
    for s, eq in zip(hull.simplices, hull.equations):
        if np.dot(eq[:3], n) > 1 - 1e-9:
            p = pts[s]
            a += 0.5 * np.linalg.norm(np.cross(p[1] - p[0], p[2] - p[0]))
    print(form, a)
)",
                                file);
  ASSERT_TRUE(run.ok) << run.out;
  std::vector<double> v = dev::numbers(run.out);
  ASSERT_EQ(v.size(), 8u) << run.out;
  Areas a = areas(report());
  ASSERT_EQ(a.rows.size(), 3u);
  for (int i = 0; i < 3; i++) {
    int form = static_cast<int>(v[2 + 2 * i]);
    ASSERT_GE(form, 1);
    ASSERT_LE(form, 3);
    EXPECT_GT(v[3 + 2 * i], 0.01) << "form " << form << " shows no face";
    EXPECT_NEAR(a.rows[form - 1].a, v[3 + 2 * i], 1e-4) << "form " << form;
  }
  EXPECT_NEAR(a.area, v[0], 1e-3);
  EXPECT_NEAR(a.volume, v[1], 1e-3);
  expectTotalsAreColumnSums(a);
}

// --- sections that a crystal has, and has not ------------------------------------------

TEST_F(Results, SectionsAppearOnlyWhenTheCrystalHasThem)
{
  const char* heads[] = {" Twins:", " Composition planes:", " Striations:", "   Current face/form fills:",
                         " Faces:", " Corners:", " Edges:", " ** Angles between edges in faces",
                         " Epitaxial crystal", " ** Intercrystal Corners and Edges **"};
  enum { kTwins, kPlanes, kStri, kFills, kFaces, kCorners, kEdges, kAngles, kGuest, kInter, kHeads };
  struct Row {
    const char* name;
    const char* sample;  // null: a cube entered here
    int detail, angles;
    std::vector<int> present;
  } rows[] = {
      {"plain cube", nullptr, 0, 0, {}},
      {"plain cube, tables", nullptr, 1, 1, {kFaces, kCorners, kEdges, kAngles}},
      {"interpenetration twin", "fluorite-twin.vxm", 0, 0, {kTwins}},
      {"epitaxial guest", "rutile-on-hematite.vxm", 0, 0, {kGuest}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    fresh();
    if (r.sample)
      readsample(r.sample);
    else
      calc(32, kCubic, {{1, 0, 0, 1.0}});
    cb.listdetail = r.detail;
    sb.listangles = r.angles;
    std::string text = report();
    for (int h = 0; h < kHeads; h++) {
      bool want = std::find(r.present.begin(), r.present.end(), h) != r.present.end();
      EXPECT_EQ(text.find(heads[h]) != std::string::npos, want) << heads[h];
    }
    // Areas and counts are always there.
    EXPECT_NE(text.find(" Form areas/volumes:"), std::string::npos);
    expectTotalsAreColumnSums(areas(text));
  }
}

// Twin laws and composition planes of two sample twins, and with the tables on the
// corners of the individuals apart from those where the individuals meet.
TEST_F(Results, TwinLawsPlanesAndIntercrystalCorners)
{
  struct Row {
    const char* sample;
    std::vector<std::string> lines;  // as the data file gives the law and the plane
  } rows[] = {
      {"spinel-twin.vxm",
       {"    1   Reflection on       1      1      1", " Composition planes:", "   1       1      1      1"}},
      {"fluorite-twin.vxm", {"    1   Rotation on       1      1      1  180.000000"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.sample);
    fresh();
    readsample(r.sample);
    ASSERT_GT(cb.nxtl, 1);
    cb.listdetail = 1;
    std::string text = report();
    std::vector<std::string> l = dev::lines(text);
    for (const std::string& want : r.lines) EXPECT_NE(std::find(l.begin(), l.end(), want), l.end()) << want;
    // Corner lines: "%5d  " and a coordinate; the individuals' run first, then those
    // where they meet under their own heading.
    std::size_t inter = text.find(" ** Intercrystal Corners and Edges **");
    EXPECT_EQ(inter != std::string::npos, cb.ncornind < cb.ncorn);
    std::vector<int> before, after;
    bool corners = false, past = false;
    for (const std::string& line : l) {
      if (line.rfind(" ** Intercrystal", 0) == 0) past = true;
      if (line.rfind(" Corners:", 0) == 0) corners = true;
      if (line.rfind(" Edges:", 0) == 0) corners = false;
      int c = 0;
      double x = 0;
      if (corners && std::sscanf(line.c_str(), "%d %lf", &c, &x) == 2) (past ? after : before).push_back(c);
    }
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.front(), 1);
    EXPECT_EQ(before.back(), cb.ncornind);
    EXPECT_EQ(static_cast<int>(before.size()), cb.ncornind);
    EXPECT_EQ(static_cast<int>(after.size()), cb.ncorn - cb.ncornind);
    expectTotalsAreColumnSums(areas(text));
  }
}

// --- twins and intergrowths: the crystal as drawn ------------------------------------

// The area each face shows, as the areas section gives it (slot f; slot 0 unused): the
// face column of its form's line, or its own line where the faces of a form differ.
std::vector<double> shownareas(const Areas& a)
{
  std::vector<double> out(static_cast<std::size_t>(cb.nface) + 1, 0.0);
  for (const AreaRow& r : a.rows)
    if (!std::isnan(r.a))
      for (int f = 1; f <= cb.nface; f++)
        if (cb.faceform(f) == r.form) out[f] = r.a;
  for (const FaceRow& r : a.faces)
    if (r.face >= 1 && r.face <= cb.nface) out[r.face] = r.a;
  return out;
}

// Crystal 1 of orthoclase.vxm with a contact twin made by hand: a half turn about
// [001], the composition plane (001); calculated.
::testing::AssertionResult handcontacttwin()
{
  ::testing::AssertionResult read = test::loadsample("orthoclase.vxm");
  if (!read) return read;
  dev::setlaws({{2, {0, 0, 1}, 180.0}}, 0);
  cb.ncp = 1;
  cb.cpkind(1) = 1;
  cb.cphkl(1, 1) = cb.cphkl(2, 1) = 0;
  cb.cphkl(3, 1) = 1;
  calcxtl();
  if (sb.iabort != 0 || cb.nxtl != 2) return ::testing::AssertionFailure() << "the twin was not calculated";
  return ::testing::AssertionSuccess();
}

// A twin or an intergrowth by its name: a sample, the contact twin made by hand, the
// Dauphine twin or a contact twin whose composition plane runs through edges; calculated,
// with the report's names set.
::testing::AssertionResult opentwin(const std::string& name)
{
  clearmodel();
  initdefaults();
  for (const test::EdgeCut& c : test::edgecuts())
    if (name == c.name) return c.build();
  ::testing::AssertionResult read = name == "contact twin by hand" ? handcontacttwin()
                                    : name == "Dauphine twin"      ? test::opendauphine()
                                                                   : test::loadsample(name);
  if (read && cb.nxtl < 2) return ::testing::AssertionFailure() << "no second crystal";
  return read;
}

// Every twin and intergrowth opentwin makes.
std::vector<std::string> twins()
{
  std::vector<std::string> names = {"spinel-twin.vxm",      "quartz-japan-twin.vxm", "orthoclase-carlsbad.vxm",
                                    "fluorite-twin.vxm",    "staurolite-cross.vxm",  "rutile-on-hematite.vxm",
                                    "contact twin by hand", "Dauphine twin"};
  for (const test::EdgeCut& c : test::edgecuts()) names.push_back(c.name);
  return names;
}

// The twins on which scipy checks the clipper's volume and area: an intergrowth of four
// crystals, faces of two individuals in one plane, a composition plane partly shown,
// and four individuals whose turns leave them overlapping by a hair.
bool crosschecked(const std::string& name)
{
  return name == "rutile-on-hematite.vxm" || name == "Dauphine twin" || name == "contact twin by hand" ||
         name.rfind("orthorhombic prism in quarters", 0) == 0;
}

// Those on which it checks what each face shows, each face a rate of growth that takes
// scipy some seconds: faces of two individuals in one plane, a composition plane partly
// shown.
bool facescrosschecked(const std::string& name) { return name == "Dauphine twin" || name == "contact twin by hand"; }

// The whole crystal of every twin and intergrowth among the samples, of a contact twin
// made by hand, of a Dauphine twin (whose individuals share the planes of their prism
// faces) and of contact twins whose composition planes hold edges is the union of its
// individuals, each the intersection of its faces' half-spaces: its area and volume from
// the tests' own clipper (scipy checks it on a few), and by hand for the spinel
// twin, whose two half octahedra have one octahedron's surface and volume (central
// distance 1: 12 sqrt 3 and 4 sqrt 3), and for the orthorhombic prism in quarters,
// whose four individuals make the whole prism. The rows of the section add up to the whole, and
// the composition planes' volume, a hair either side of 0 where they pass through the
// centre, is printed as 0.0000, not -0.0000.
TEST_F(Results, TwinsAndIntergrowthsReportTheWholeCrystalAsDrawn)
{
  const double s3 = std::sqrt(3.0);
  test::UnionCheck scipy;
  for (const std::string& name : twins()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(opentwin(name));
    names();
    ui.clear();
    const test::UnionCase solids{test::individualPlanes(), {}};
    const test::UnionFigures clipped = test::clippedUnion(solids);
    if (crosschecked(name)) scipy.add(name, solids, clipped);
    const double volume = clipped.volume, area = clipped.area;
    const std::string text = report();
    const Areas a = areas(text);
    EXPECT_NEAR(a.area, area, 1e-3);
    EXPECT_NEAR(a.volume, volume, 1e-3);
    const std::size_t planes = text.find("\n Composition planes  ");
    if (planes != std::string::npos) {
      const std::string line = text.substr(planes + 1, text.find('\n', planes + 1) - planes - 1);
      EXPECT_EQ(line.find("-0.0000"), std::string::npos) << line;
    }
    if (name == "spinel-twin.vxm") {
      EXPECT_NEAR(a.area, 12 * s3, 1e-4);
      EXPECT_NEAR(a.volume, 4 * s3, 1e-4);
    }
    if (name.rfind("orthorhombic prism in quarters", 0) == 0) {
      // The quarters make the whole prism {110} at 1 between {001} at +-1.4 on a = 1,
      // b = 1.3: a rhombus of half-diagonals |n| a and |n| b, n = (1/a, 1/b).
      const double n = std::hypot(1.0, 1 / 1.3), x = n, y = n * 1.3;
      const double rhombus = 2 * x * y, sides = 4 * std::hypot(x, y);
      EXPECT_NEAR(a.area, 2 * rhombus + 2.8 * sides, 1e-4);
      EXPECT_NEAR(area, 2 * rhombus + 2.8 * sides, 1e-4) << "the oracle";
      EXPECT_NEAR(a.volume, 2.8 * rhombus, 1e-4);
    }
    expectTotalsAreColumnSums(a);
  }
  EXPECT_EQ(scipy.size(), 4u);
  scipy.check();
}

// Each face shows what the other individuals leave of it: the area the report gives
// against the rate at which the union grows when that face's plane alone moves out (the
// clipper's faces of the intersections in that plane; scipy's rate on a few twins);
// faces of several individuals in one plane that look the same way move together,
// and the report's areas of them are added. What shows of the composition planes is
// their row's. The hand-made contact twin's {001} shows on three faces, each its own
// area, and part of a composition plane shows.
TEST_F(Results, EachFaceOfATwinShowsWhatTheOtherIndividualsLeave)
{
  test::UnionCheck scipy;
  for (const std::string& name : twins()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(opentwin(name));
    names();
    ui.clear();
    const std::vector<std::vector<test::Plane>> solids = test::individualPlanes();
    // The faces in groups of one plane and one outward side: the cut faces of contact
    // guests lie in one plane, and a contact plane placed in a face of its guest lies in
    // that face. What shows of a group with a composition plane goes to the planes' row,
    // but for what the report gives its faces of forms.
    std::vector<test::FaceGroup> groups;
    std::vector<std::vector<int>> numbers;
    for (int x = 1; x <= cb.nxtl; x++)
      for (int f = cb.facefirst(x); f <= cb.facelast(x); f++) {
        const test::Plane& p = solids[x - 1][f - cb.facefirst(x)];
        std::size_t g = 0;
        for (; g < groups.size(); g++) {
          const test::Plane& q = solids[groups[g][0].first][groups[g][0].second];
          if (std::fabs(p.d - q.d) < 1e-6 && p.n[0] * q.n[0] + p.n[1] * q.n[1] + p.n[2] * q.n[2] > 1 - 1e-10) break;
        }
        if (g == groups.size()) {
          groups.emplace_back();
          numbers.emplace_back();
        }
        groups[g].emplace_back(x - 1, f - cb.facefirst(x));
        numbers[g].push_back(f);
      }
    const test::UnionCase faces{solids, groups};
    const test::UnionFigures clipped = test::clippedUnion(faces);
    if (facescrosschecked(name)) scipy.add(name, faces, clipped);
    const std::vector<double>& want = clipped.shown;
    const Areas a = areas(report());
    const std::vector<double> got = shownareas(a);
    double cpwant = 0, cpgot = 0;
    for (std::size_t g = 0; g < groups.size(); g++) {
      double sum = 0;
      bool cp = false;
      for (int f : numbers[g]) {
        sum += got[f];
        cp = cp || cb.faceform(f) == 0;
      }
      if (cp)
        cpwant += want[g] - sum;
      else
        EXPECT_NEAR(sum, want[g], 2e-4) << "face " << numbers[g][0] << " and " << numbers[g].size() - 1
                                        << " more in its plane";
    }
    for (const AreaRow& r : a.rows)
      if (r.form == 0) cpgot = r.t;
    EXPECT_NEAR(cpgot, cpwant, 2e-4);
    if (name == "contact twin by hand") {
      int showing = 0;
      for (int f = 1; f <= cb.nface; f++) showing += cb.faceform(f) == 1 && got[f] > 1e-3;
      EXPECT_EQ(showing, 3);
      EXPECT_GT(cpgot, 0.1);
    }
  }
  EXPECT_EQ(scipy.size(), 2u);
  scipy.check();
}

// An interpenetration twin whose second individual the engine scales to 0.8: the
// report measures the solid as drawn, and its face table gives each face of the scaled
// individual where it lies. The oracle's second cube is the first turned 180 degrees
// about [111] (R = 2 u u^T - I) with its planes at 0.8 of the first's; two cubes of
// half-edge 1.
TEST_F(Results, AScaledIndividualIsMeasuredAndListedWhereItsCornersAre)
{
  test::loadCrystal(32, kCubic, false, {{1, 0, 0, 1.0}});
  dev::setlaws({{2, {1, 1, 1}, 180, 0}}, 1);
  cb.twinscaleon = 1;
  for (int t = 1; t <= kMaxCp; t++) cb.twinscale(t) = 1.0 - 0.2 * t;
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(cb.nxtl, 2);
  const std::vector<test::Plane> first = test::facePlanes(1, cb.facelast(1));
  std::vector<test::Plane> second;
  const double u = 1.0 / std::sqrt(3.0);
  for (const test::Plane& p : first) {
    const double along = 2.0 * u * (p.n[0] + p.n[1] + p.n[2]);
    second.push_back({{along * u - p.n[0], along * u - p.n[1], along * u - p.n[2]}, 0.8 * p.d});
  }
  double volume = 0, area = 0;
  std::string err;
  ASSERT_TRUE(test::unionVolumeArea({first, second}, volume, area, err)) << err;
  cb.listdetail = 1;
  const std::string text = report();
  const Areas a = areas(text);
  EXPECT_NEAR(a.area, area, 1e-3);
  EXPECT_NEAR(a.volume, volume, 1e-3);
  EXPECT_LT(a.volume, 16.0 - 0.5);  // not two whole cubes, nor the smaller one's faces at 1
  expectTotalsAreColumnSums(a);
  // The face table: face f, its indices, form, crystal, normal and distance.
  for (int f = 1; f <= cb.nface; f++) {
    SCOPED_TRACE("face " + std::to_string(f));
    char head[16];
    std::snprintf(head, sizeof head, "\n%5d   ", f);
    const std::size_t at = text.find(head, text.find(" Faces:  "));
    ASSERT_NE(at, std::string::npos);
    std::istringstream row(text.substr(at, text.find('\n', at + 1) - at));
    int num, h, k, l, form, xtl;
    double n[3], d;
    ASSERT_TRUE(row >> num >> h >> k >> l >> form >> xtl >> n[0] >> n[1] >> n[2] >> d);
    EXPECT_EQ(xtl, f <= cb.facelast(1) ? 1 : 2);
    const test::Plane& want = f <= cb.facelast(1) ? first[f - 1] : second[f - cb.facelast(1) - 1];
    for (int j = 0; j < 3; j++) EXPECT_NEAR(n[j], want.n[j], 1e-6);
    EXPECT_NEAR(d, want.d, 1e-12);
  }
}

// The solid of the planes (the tests' own clipper, kept for qhull to check): its
// corners, and its edges by Euler's formula for a convex solid (V - E + F = 2, F the
// planes that carry three or more corners).
struct Solid {
  int corners = 0, edges = 0;
};
Solid countsof(const std::string& what, const std::vector<test::Plane>& planes, test::QhullCheck& qhull)
{
  auto on = [](const test::Plane& q, const test::Point& x) {
    return q.n[0] * x[0] + q.n[1] * x[1] + q.n[2] * x[2] - q.d;
  };
  const std::vector<test::Point> v = qhull.corners(what, planes);
  int faces = 0;
  for (const test::Plane& q : planes) {
    int touching = 0;
    for (const test::Point& x : v) touching += std::fabs(on(q, x)) < 1e-6;
    faces += touching >= 3;
  }
  return {static_cast<int>(v.size()), static_cast<int>(v.size()) + faces - 2};
}

// Every crystal of an intergrowth and every individual of a twin counts its own faces,
// corners and edges, as the solid of its own planes has them (the clipper, and qhull
// checking it); the corners and
// edges where they cross are listed under their own heading and counted there. The
// host's forms table holds its own forms; each guest's, its own.
TEST_F(Results, EachCrystalAndIndividualCountsItsOwnCornersAndEdges)
{
  test::QhullCheck qhull;
  for (const char* name :
       {"rutile-on-hematite.vxm", "fluorite-twin.vxm", "orthoclase-carlsbad.vxm", "spinel-twin.vxm"}) {
    SCOPED_TRACE(name);
    fresh();
    readsample(name);
    cb.listdetail = 1;
    const std::string text = report();
    const bool guests = cb.epion != 0;
    int crosscorners = cb.ncorn, crossedges = cb.nedge;
    for (int x = 1; x <= cb.nxtl; x++) {
      SCOPED_TRACE("crystal " + std::to_string(x));
      const int f1 = cb.facefirst(x), f2 = cb.facelast(x);
      const Solid want =
          countsof(std::string(name) + ", crystal " + std::to_string(x), test::facePlanes(f1, f2), qhull);
      ASSERT_GT(want.corners, 3);
      char line[96], heading[32];
      std::snprintf(heading, sizeof heading, " Epitaxial crystal %2d:", x);
      if (guests)
        std::snprintf(line, sizeof line, "\n%6d Faces,%6d Corners,%6d Edges\n", f2 - f1 + 1, want.corners, want.edges);
      else
        std::snprintf(line, sizeof line, " Individual %2d: %6d Faces,%6d Corners,%6d Edges\n", x, f2 - f1 + 1,
                      want.corners, want.edges);
      // A guest's line in its own part of the report, before the next crystal's.
      const std::size_t from = guests && x > 1 ? text.find(heading) : 0;
      const std::size_t to = guests ? text.find(" Epitaxial crystal ", from + 1) : std::string::npos;
      const std::size_t at = text.find(line, from);
      EXPECT_TRUE(at != std::string::npos && at < to) << line << text;
      crosscorners -= want.corners;
      crossedges -= want.edges;
    }
    const std::size_t inter = text.find(" ** Intercrystal Corners and Edges **");
    EXPECT_EQ(inter != std::string::npos, crosscorners > 0) << text;
    // Counted on their own line, after the individuals' lines of a twin, after the last
    // epitaxial crystal's part of an intergrowth.
    char line[96];
    std::snprintf(line, sizeof line, " Intercrystal:               %6d Corners,%6d Edges\n", crosscorners, crossedges);
    const std::size_t counted = text.find(line);
    EXPECT_EQ(counted != std::string::npos, crosscorners > 0) << line << text;
    if (guests && counted != std::string::npos) {
      char last[32];
      std::snprintf(last, sizeof last, " Epitaxial crystal %2d:", cb.nxtl);
      EXPECT_GT(counted, text.find(last));
    }
    if (guests) {
      const std::size_t forms = text.find(" Forms:"), end = text.find(" Faces,", forms);
      const std::string host = text.substr(forms, end - forms);
      for (int k = 1; k <= cb.nform; k++) {
        char row[16];
        std::snprintf(row, sizeof row, "\n%5d   ", k);
        EXPECT_EQ(host.find(row) != std::string::npos, k <= cb.formlast(1)) << "form " << k;
      }
    }
  }
  qhull.check();
}

TEST_F(Results, CellVolumeLine)
{
  struct Row {
    Cell cell;
    const char* line;  // volume worked out by hand
  } rows[] = {
      {{1, 1, 1, 90, 90, 90}, " Volume:       1.0000"},
      {{2, 3, 4, 90, 90, 90}, " Volume:      24.0000"},
      // Hexagonal: a^2 c sin 120 = 4 * 5 * 0.8660254 = 17.3205.
      {{2, 2, 5, 90, 90, 120}, " Volume:      17.3205"},
  };
  for (const Row& r : rows) {
    fresh();
    test::loadCrystal(32, r.cell, false, {{1, 0, 0, 1.0}});
    std::string text = report();
    EXPECT_NE(text.find(std::string(r.line) + "\n"), std::string::npos) << r.line << "\n" << text;
  }
}

// The header and the first lines as the program writes them, with the clock fixed.
TEST_F(Results, HeaderCarriesVersionDateTimeAndFile)
{
  calc(32, kCubic, {{1, 0, 0, 1.0}});
  cb.xtltitle(1) = "Halite";
  cb.xtlpgsym(1) = "m3m";
  std::vector<std::string> l = dev::lines(report());
  ASSERT_GE(l.size(), 5u);
  EXPECT_EQ(l[0], " VORIX V7.4.0  (02/01/2016)  Date:  3/ 7/26  Time: 09:05:30");
  EXPECT_EQ(l[1], "");
  EXPECT_EQ(l[2], " File:  cube.vxm");
  EXPECT_EQ(l[3], " Title: Halite");
  EXPECT_EQ(l[4], " Crystal class (point group):   m3m");
}

// The report is a text file of the program: type TEXT, creator VORX, where the
// folder's file system keeps the Finder information.
TEST_F(Results, ReportIsTypedTextOfTheProgram)
{
  calc(32, kCubic, {{1, 0, 0, 1.0}});
  ASSERT_TRUE(dev::spill(dir + "/probe", "x"));
  const bool xattrs = setxattr((dir + "/probe").c_str(), "user.vorix.probe", "1", 1, 0) == 0;
  report();
  char info[32] = {};
  ssize_t n = getxattr(path().c_str(), "user.com.apple.FinderInfo", info, sizeof info);
  if (xattrs) {
    ASSERT_EQ(n, 32);
    EXPECT_EQ(std::string(info, 8), "TEXTVORX");
  } else {
    EXPECT_LT(n, 0);
  }
}

// --- epitaxial crystals ------------------------------------------------------------------

class ResultsGuest : public Results {
protected:
  // A host cube (half-edge 2) with an orthorhombic guest on its (100), the guest's
  // (010) on it and its [100] along the host's [001].
  void SetUp() override
  {
    Results::SetUp();
    test::loadCrystal(32, kCubic, false, {{1, 0, 0, 2.0}});
    int n = ++cb.nxtl;
    dev::entercrystal(n, 8, {1.0, 1.3, 0.9, 90, 90, 90}, {{1, 0, 0, 1.0}, {0, 1, 0, 1.2}, {0, 0, 1, 0.8}, {1, 1, 1, 1.4}});
    const int hf[3] = {1, 0, 0}, hd[3] = {0, 0, 1}, gf[3] = {0, 1, 0}, gd[3] = {1, 0, 0};
    dev::enterguest(n, 1, hf, hd, gf, gd, 1.0);
    cb.xtltitle(2) = "Guest";
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(ui.count("message"), 0);
    ASSERT_GT(cb.facelast(2), cb.facelast(1));
  }
};

TEST_F(ResultsGuest, GuestLinesShowItsOwnAxesRelationAndForms)
{
  std::string text = report();
  std::vector<std::string> l = linesfrom(text, " Epitaxial crystal  2:", 40);
  ASSERT_GE(l.size(), 20u) << text;
  EXPECT_EQ(l[1], " Title: Guest");
  // Its own axes, as the model holds them; they are turned against the host's.
  const char* names = "ABC";
  bool turned = false;
  for (int k = 1; k <= 3; k++) {
    char want[96];
    std::snprintf(want, sizeof want, " %c - %9.4f %9.4f %9.4f", names[k - 1], cb.axismat(k, 1, 2), cb.axismat(k, 2, 2),
                  cb.axismat(k, 3, 2));
    EXPECT_NE(std::find(l.begin(), l.end(), want), l.end()) << want;
    for (int j = 1; j <= 3; j++) turned = turned || std::fabs(cb.axismat(k, j, 2) - cb.axismat(k, j, 1)) > 1e-3;
  }
  EXPECT_TRUE(turned);
  EXPECT_NE(text.find("\n Face      1     0     0  Vector      0     0     1  of host crystal"
                      "\n Face      0     1     0  Vector      1     0     0  of guest crystal\n"),
            std::string::npos);
  EXPECT_NE(text.find("\n Contact - central distance of contact plane (guest):  1.000\n"), std::string::npos);
  EXPECT_NE(text.find("\n Forms:           Indices             Distance    No. faces\n"), std::string::npos);
  // Counts of the host alone in the main part, of the guest's run in its part.
  char host[80], guest[80];
  std::snprintf(host, sizeof host, "\n%6d Faces,%6d Corners,%6d Edges\n", cb.facelast(1), cb.cornlast(1),
                cb.edgelast(1));
  std::snprintf(guest, sizeof guest, "\n%6d Faces,%6d Corners,%6d Edges\n", cb.facelast(2) - cb.facefirst(2) + 1,
                cb.cornlast(2) - cb.cornfirst(2) + 1, cb.edgelast(2) - cb.edgefirst(2) + 1);
  EXPECT_LT(text.find(host), text.find(" Epitaxial crystal  2:"));
  EXPECT_GT(text.find(guest), text.find(" Epitaxial crystal  2:"));
}

// The guest shows its own forms, each face measured. The engine places a contact guest
// a thousandth above its host face, and the drawing shows it so: the host cube keeps
// its six faces of 4 x 4 whole, the guest's contact face shows as the composition
// planes' row, and the volume is the cube's 4^3 and the guest's. The whole against the
// union of the two (scipy).
TEST_F(ResultsGuest, GuestFormsHaveTheirOwnAreasAndTheTotalsAreTheWholeIntergrowth)
{
  const std::vector<std::vector<test::Plane>> solids = test::individualPlanes();
  ASSERT_EQ(solids.size(), 2u);
  std::vector<test::UnionFigures> out;
  std::string err;
  ASSERT_TRUE(test::unionFigures({{solids, {}}, {{solids[1]}, {}}}, out, err)) << err;
  const double volume = out[0].volume, area = out[0].area, gvolume = out[1].volume, garea = out[1].area;
  Areas a = areas(report());
  ASSERT_GE(a.rows.size(), 3u);
  EXPECT_EQ(a.rows[0].form, 1);
  EXPECT_NEAR(a.rows[0].a, 16.0, 1e-4);
  EXPECT_NEAR(a.rows[0].t, 96.0, 1e-4);
  double guest = 0;
  for (std::size_t i = 1; i < a.rows.size(); i++) {
    EXPECT_TRUE(a.rows[i].form >= 2 || a.rows[i].form == 0) << a.rows[i].form;
    EXPECT_GT(a.rows[i].t, 0.01) << "form " << a.rows[i].form;
    guest += a.rows[i].t;
  }
  EXPECT_NEAR(guest, garea, 1e-3);
  EXPECT_NEAR(a.area, area, 1e-3);
  EXPECT_NEAR(a.area, 96.0 + garea, 1e-3);
  EXPECT_NEAR(a.volume, volume, 1e-3);
  EXPECT_NEAR(a.volume, 64.0 + gvolume, 1e-3);
  expectTotalsAreColumnSums(a);
}

// The guest's {111} is on no face of crystal 1; its {100}, {010}, {001} are (the host
// cube has them).
TEST_F(ResultsGuest, FormWithoutAFaceOfCrystalOneIsAbsent)
{
  sb.listangles = 1;
  std::string text = report();
  EXPECT_NE(text.find("\n   5        1      1      1-ABSENT\n"), std::string::npos) << text;
  for (int k = 1; k <= 4; k++) {
    char line[64];
    std::snprintf(line, sizeof line, "\n %3d  %7d%7d%7d\n", k, cb.formhkl(k, 1), cb.formhkl(k, 2), cb.formhkl(k, 3));
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
}

// --- the Cartesian mode ---------------------------------------------------------------------

// A cube given by the normal (1 0 0) and the cubic symmetry matrices: forms and faces
// by their normals, the symmetry file named, the same areas as in the standard mode.
TEST_F(Results, CartesianCubeListsNormalsAndItsSymmetryFile)
{
  cb.cartmode = 1;
  cb.ixtl = cb.nxtl = 1;
  cb.xtlsys(1) = 8;
  cb.cella(1) = cb.cellb(1) = cb.cellc(1) = 1;
  cb.cellal(1) = cb.cellbe(1) = cb.cellga(1) = 90;
  ASSERT_EQ(readsymfile(std::string(VORIX_TEST_DATA) + "/cubic_m3m.sym", 1), 1);
  cb.nform = 1;
  cb.formfirst(1) = cb.formlast(1) = 1;
  cb.formcart(1, 1) = 1;
  cb.formdist(1) = 1;
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(cb.nface, 6);
  cb.symfile(1) = "cubic_m3m.sym";
  cb.listdetail = 1;
  sb.listangles = 1;
  std::string text = report();
  std::vector<std::string> l = dev::lines(text);
  auto has = [&l](const std::string& want) { return std::find(l.begin(), l.end(), want) != l.end(); };
  EXPECT_TRUE(has(" Cartesian symmetry matrices from file: cubic_m3m.sym"));
  EXPECT_TRUE(has("    1     1.0000  0.0000  0.0000  1.0000         6"));
  EXPECT_TRUE(has("   1    1.000  0.000  0.000"));  // found by its normal: not absent
  EXPECT_NE(text.find("\n Faces:         Indices             form   xtl"), std::string::npos);
  Areas a = areas(text);
  ASSERT_EQ(a.rows.size(), 1u);
  EXPECT_NEAR(a.rows[0].a, 4.0, 1e-4);
  EXPECT_NEAR(a.area, 24.0, 1e-4);
  EXPECT_NEAR(a.volume, 8.0, 1e-4);
}

// A crystal switched to the Cartesian mode has matrices made of its point group, from no
// file: the report names the group, not a file, even when a file was named before the
// switch; a file named afterwards is the main crystal's, whatever crystal is current.
TEST_F(Results, CrystalSwitchedToCartesianNamesWhereItsMatricesCameFrom)
{
  readsample("pyrite.vxm");
  const std::string group = trimmed(cb.xtlpgsym(1).c_str());
  ASSERT_FALSE(group.empty());
  cb.symfile(1) = "cubic_m3m.sym";  // from an earlier Cartesian opening
  ASSERT_TRUE(tocartesian());
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  std::vector<std::string> l = dev::lines(report());
  auto has = [&l](const std::string& want) { return std::find(l.begin(), l.end(), want) != l.end(); };
  EXPECT_TRUE(has(" Cartesian symmetry matrices from point group: " + group));
  for (const std::string& line : l) EXPECT_EQ(line.find("from file"), std::string::npos) << line;

  cb.symfile(1) = "pyrite.sym";
  cb.ixtl = cb.nxtl + 1;  // the slot the alignment dialog works in
  l = dev::lines(report());
  EXPECT_TRUE(has(" Cartesian symmetry matrices from file: pyrite.sym"));
}

// --- angles: the arc cosine's argument stays within -1..1 -------------------------------

// One face of normal (1, 1, 1) / sqrt 3 (its dot product with itself rounds to
// 1 + 2^-52) on both sides of two edges from corner 1 that point the same way
// (their cosine rounds past 1 too).
TEST_F(Results, AnglesOfParallelNormalsAndEdgesAreZeroNotNan)
{
  cb.nform = 1;
  cb.formhkl(1, 1) = 1;
  cb.formhkl(1, 2) = cb.formhkl(1, 3) = 1;
  cb.nface = 1;
  cb.facelast(1) = 1;
  for (int j = 1; j <= 3; j++) {
    cb.facehkl(1, j) = 1;
    cb.facenorm(j, 1) = 1 / std::sqrt(3.0);
  }
  cb.faceform(1) = 1;
  ASSERT_GT(cb.facenorm(1, 1) * cb.facenorm(1, 1) * 3, 1.0);
  cb.ncorn = cb.cornlast(1) = 3;
  for (int j = 1; j <= 3; j++) {
    cb.cornxyz(j, 1) = 0;
    cb.cornxyz(j, 2) = 0.1;
    cb.cornxyz(j, 3) = 0.1 * 3;
  }
  cb.cornnf(1) = 1;
  cb.cornface(1, 1) = 1;
  cb.nedge = cb.edgelast(1) = 2;
  const int edges[2][4] = {{1, 2, 1, 1}, {1, 3, 1, 1}};
  for (int e = 1; e <= 2; e++)
    for (int i = 1; i <= 4; i++) cb.edgecf(i, e) = edges[e - 1][i - 1];
  {
    AtomicFile out(path().c_str());
    listfaces(out, 0, 1, 1, 1, 3, 1, 2);
    writeangles(out);
    ASSERT_TRUE(out.commit());
  }
  std::string text = dev::slurp(path());
  EXPECT_EQ(text.find("nan"), std::string::npos) << text;
  EXPECT_NE(text.find("\n    1         1    2         1    1       0.00  "), std::string::npos) << text;
  EXPECT_NE(text.find("\n                                   1          1    1           0.00\n"), std::string::npos)
      << text;
}

// An outline that does not close is no polygon: no area, and the trace ends.
TEST_F(Results, OpenOutlineHasNoPolygon)
{
  calc(32, kCubic, {{1, 0, 0, 1.0}});
  std::vector<int> edges;
  for (int e = 1; e <= cb.nedge; e++) edges.push_back(e);
  ASSERT_EQ(traceoutline(1, edges).size(), 4u);
  // Without one edge of face 1, its last.
  int last = 0;
  for (int e = 1; e <= cb.nedge; e++)
    if (cb.edgecf(3, e) == 1 || cb.edgecf(4, e) == 1) last = e;
  ASSERT_GT(last, 0);
  edges.erase(edges.begin() + (last - 1));
  EXPECT_TRUE(traceoutline(1, edges).empty());
}

// --- the file ------------------------------------------------------------------------------

TEST_F(Results, FileThatCannotBeCreatedKeepsNothingAndSaysSo)
{
  sb.startdir = (dir + "/missing").c_str();
  calc(32, kCubic, {{1, 0, 0, 1.0}});
  writeresults();
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Message");
  EXPECT_EQ(ui.of("message")[0].text, "Error opening RESULTS.VXO file");
  EXPECT_FALSE(std::filesystem::exists(dir + "/missing"));
}

// A write that fails half way (the file size limit here, a full disk for the user)
// keeps the old report whole, leaves no temporary file and says so once.
TEST_F(Results, FailedWriteKeepsTheOldReport)
{
  calc(32, kCubic, {{1, 0, 0, 1.0}});
  ASSERT_TRUE(dev::spill(path(), "old report\n"));
  cb.listdetail = 1;
  struct rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  auto oldsig = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 512;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  writeresults();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldsig);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Message");
  EXPECT_EQ(ui.of("message")[0].text, "Error writing RESULTS.VXO file");
  EXPECT_EQ(dev::slurp(path()), "old report\n");
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

// --- the whole report -------------------------------------------------------------------------

// A cube truncated by the octahedron with a form fill, a face fill and a striation, every
// optional table on. The golden copy was checked by hand where noted below.
TEST_F(Results, GoldenReportOfATruncatedCubeWithFills)
{
  calc(32, kCubic, {{1, 0, 0, 1.0}, {1, 1, 1, 1.5}});
  ASSERT_EQ(cb.nface, 14);
  cb.xtltitle(1) = "Truncated cube";
  cb.xtlpgsym(1) = "m3m";
  cb.sghm = "F_m_-3_m";
  cb.sghall = "-F 4 2 3";
  cb.sgnum = 225;
  cb.nfill = 2;
  cb.filltype(1) = 1;  // every face of {111}
  cb.filltype(2) = 0;  // the face (100) alone
  const int hkl[2][3] = {{1, 1, 1}, {1, 0, 0}};
  for (int i = 1; i <= 2; i++)
    for (int j = 1; j <= 3; j++) cb.fillhkl(j, i) = hkl[i - 1][j - 1];
  cb.fillcolor(1) = 255 + 256 * 128;
  cb.fillcolor(2) = 65536 * 200;
  cb.fillpat(1) = 3;
  cb.fillpat(2) = 15;
  ASSERT_EQ(checkfill(1), 1);
  ASSERT_EQ(checkfill(2), 1);
  cb.nstri = 1;
  const int sh[3] = {1, 0, 0}, sd[3] = {0, 1, 0};
  for (int j = 1; j <= 3; j++) {
    cb.strihkl(j, 1) = sh[j - 1];
    cb.stridir(j, 1) = sd[j - 1];
  }
  cb.strispace(1) = 0.125;
  cb.strixtl(1) = 1;
  cb.listdetail = 1;
  sb.listangles = 1;
  const std::string text = report();

  // Checked by hand: the (100) face is a square with its corners cut by {111}, an
  // octagon of eight angles of 135 degrees; the edges between (100) and {111} lie at
  // the interfacial angle arccos(1 / sqrt 3) = 54.7356 degrees.
  std::vector<std::string> l = linesfrom(text, "   1        1      0      0", 9);
  ASSERT_EQ(l.size(), 9u);
  for (int i = 1; i <= 8; i++) {
    // At each corner one edge goes to another cube face (form 1), one to an octahedron face (form 2).
    int n = 0, g1 = 0, g2 = 0;
    double angle = 0;
    const std::string& line = l[static_cast<std::size_t>(i)];
    ASSERT_EQ(std::sscanf(line.c_str(), "%d %d %d %lf", &n, &g1, &g2, &angle), 4) << line;
    EXPECT_EQ(n, i);
    EXPECT_EQ(g1 + g2, 3) << line;
    EXPECT_EQ(g1 * g2, 2) << line;
    EXPECT_NEAR(angle, 135.0, 0.005) << line;
  }
  EXPECT_NE(text.find("      54.74  Plot"), std::string::npos);
  // The form fill shows its form's indices and its colour's components.
  EXPECT_NE(text.find("\n  1        1      1      1     FORM   255 128   0       3       0\n"), std::string::npos);

  const std::string golden = kGolden + "/truncated-cube.vxo";
  if (std::getenv("VORIX_UPDATE_GOLDEN")) dev::spill(golden, text);
  EXPECT_EQ(text, dev::slurp(golden));
}

}  // namespace
}  // namespace vx
