// The vxdump developer tool, run as a program: its records for crystals whose shape is
// known without the engine (a cube, a cube seen in the clinographic view, an open
// prism, a Cartesian cube), the background colour the file stores, its answers to
// questions and its failures.
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/crystal_block.h"
#include "core/matrix.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "devsupport/crystal.h"
#include "devsupport/oracle.h"
#include "devsupport/textfile.h"
#include "files/datafile.h"
#include "support/fixture.h"

namespace vx {
namespace {

constexpr double kTol = 1e-7;

struct ToolRun {
  int code = -1;
  std::string out, err;
};

ToolRun vxdump(const std::string& args)
{
  ToolRun r;
  std::string dir = test::tempDir("vxdump_run");
  std::string errfile = dir + "/stderr.txt";
  std::remove(errfile.c_str());
  dev::Run run = dev::runcommand(std::string("'") + VORIX_TOOLS_DIR + "/vxdump' " + args + " 2>'" + errfile + "'");
  r.code = run.code;
  r.out = run.out;
  r.err = dev::slurp(errfile);
  return r;
}

std::string shq(const std::string& path) { return "'" + path + "'"; }

struct Face {
  int xtl, form, hkl[3];
  double n[3], d;
};
struct Corner {
  double x[3];
  std::vector<int> faces;
};
struct Edge {
  int c1, c2, f1, f2;
};

// The records of one run, checked for their layout on the way.
struct Dump {
  int status = -1, crystals = -1;
  std::vector<std::vector<int>> ranges;  // per crystal: faces, corners, edges (first, last)
  std::map<int, Face> faces;
  std::map<int, Corner> corners;
  std::map<int, Edge> edges;
  std::vector<int> background;  // R G B
  std::vector<std::string> bad;  // lines that did not parse
};

Dump parse(const std::string& text)
{
  Dump d;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream ls(line);
    std::string key, w;
    ls >> key;
    bool ok = true;
    if (key == "status") {
      ok = static_cast<bool>(ls >> d.status);
    } else if (key == "crystals") {
      ok = static_cast<bool>(ls >> d.crystals);
    } else if (key == "crystal") {
      int k;
      std::vector<int> r(6);
      std::string a, b, c;
      ok = static_cast<bool>(ls >> k >> a >> r[0] >> r[1] >> b >> r[2] >> r[3] >> c >> r[4] >> r[5]) &&
           a == "faces" && b == "corners" && c == "edges";
      d.ranges.push_back(r);
    } else if (key == "face") {
      int f;
      Face x;
      std::string a, b, c, e, g;
      ok = static_cast<bool>(ls >> f >> a >> x.xtl >> b >> x.form >> c >> x.hkl[0] >> x.hkl[1] >> x.hkl[2] >> e >>
                             x.n[0] >> x.n[1] >> x.n[2] >> g >> x.d) &&
           a == "crystal" && b == "form" && c == "hkl" && e == "normal" && g == "dist";
      d.faces[f] = x;
    } else if (key == "corner") {
      int c;
      Corner x;
      std::string a, b;
      ok = static_cast<bool>(ls >> c >> a >> x.x[0] >> x.x[1] >> x.x[2] >> b) && a == "xyz" && b == "faces";
      for (int f; ls >> f;) x.faces.push_back(f);
      d.corners[c] = x;
    } else if (key == "edge") {
      int e;
      Edge x;
      std::string a, b;
      ok = static_cast<bool>(ls >> e >> a >> x.c1 >> x.c2 >> b >> x.f1 >> x.f2) && a == "corners" && b == "faces";
      d.edges[e] = x;
    } else if (key == "background") {
      int c[3];
      ok = static_cast<bool>(ls >> c[0] >> c[1] >> c[2]);
      d.background.assign(c, c + 3);
    } else {
      ok = false;
    }
    if (ok && ls >> w) ok = false;  // nothing may follow a record
    if (!ok) d.bad.push_back(line);
  }
  return d;
}

double dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// A closed convex crystal: every corner lies on the planes of its faces and inside all
// others, each edge joins two corners that share both faces of the edge, and V - E + F = 2.
void expectConvexPolyhedron(const Dump& d)
{
  std::set<int> showing;
  for (const auto& [e, x] : d.edges) {
    ASSERT_TRUE(d.corners.count(x.c1) && d.corners.count(x.c2)) << "edge " << e;
    for (int c : {x.c1, x.c2}) {
      const std::vector<int>& fs = d.corners.at(c).faces;
      for (int f : {x.f1, x.f2})
        EXPECT_NE(std::find(fs.begin(), fs.end(), f), fs.end()) << "edge " << e << ": face " << f << " not at corner " << c;
    }
    showing.insert(x.f1);
    showing.insert(x.f2);
  }
  for (const auto& [c, x] : d.corners) {
    for (const auto& [f, p] : d.faces) {
      double s = dot(p.n, x.x) - p.d;
      bool on = std::find(x.faces.begin(), x.faces.end(), f) != x.faces.end();
      if (on)
        EXPECT_NEAR(s, 0.0, kTol) << "corner " << c << " off its face " << f;
      else
        EXPECT_LT(s, kTol) << "corner " << c << " outside face " << f;
    }
  }
  EXPECT_EQ(int(d.corners.size()) - int(d.edges.size()) + int(showing.size()), 2);
}

class VxDump : public test::ModelTest {
protected:
  std::string dir = test::tempDir("vxdump");

  // A cube of class m3m, a = 5, form {100} at distance dist, straight view.
  std::string writeCube(double dist)
  {
    cb.xtltitle(1) = "Cube";
    cb.xtlpgsym(1) = "m3m";
    cb.nxtl = 1;
    cb.nform = 0;
    dev::entercrystal(1, 32, {5, 5, 5, 90, 90, 90}, {{1, 0, 0, dist}});
    cb.labfontname = "Monaco";
    return write("cube.vxm");
  }

  std::string write(const std::string& name)
  {
    std::string path = dir + "/" + name;
    int status = -1;
    writecryst(path.c_str(), status);
    EXPECT_EQ(status, 0);
    return path;
  }
};

TEST_F(VxDump, CubeGivesSixFacesEightCornersTwelveEdgesAtPlusMinusD)
{
  const double d = 2.5;
  ToolRun r = vxdump(shq(writeCube(d)));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  Dump x = parse(r.out);
  EXPECT_TRUE(x.bad.empty()) << x.bad[0];
  EXPECT_EQ(r.out.substr(0, 9), "status 0\n");
  EXPECT_EQ(x.status, 0);
  EXPECT_EQ(x.crystals, 1);
  ASSERT_EQ(x.ranges.size(), 1u);
  EXPECT_EQ(x.ranges[0], (std::vector<int>{1, 6, 1, 8, 1, 12}));
  ASSERT_EQ(x.faces.size(), 6u);
  ASSERT_EQ(x.corners.size(), 8u);
  ASSERT_EQ(x.edges.size(), 12u);
  std::set<std::vector<int>> hkl;
  for (const auto& [f, p] : x.faces) {
    EXPECT_EQ(p.xtl, 1);
    EXPECT_EQ(p.form, 1);
    EXPECT_DOUBLE_EQ(p.d, d);
    hkl.insert({p.hkl[0], p.hkl[1], p.hkl[2]});
    // The normal of (h k l) of a cube is the axis itself.
    for (int i = 0; i < 3; i++) EXPECT_NEAR(p.n[i], p.hkl[i], kTol) << "face " << f;
  }
  EXPECT_EQ(hkl.size(), 6u);
  std::set<std::vector<int>> signs;
  for (const auto& [c, p] : x.corners) {
    EXPECT_EQ(p.faces.size(), 3u) << "corner " << c;
    std::vector<int> s;
    for (double v : p.x) {
      EXPECT_NEAR(std::fabs(v), d, kTol) << "corner " << c;
      s.push_back(v > 0 ? 1 : -1);
    }
    signs.insert(s);
  }
  EXPECT_EQ(signs.size(), 8u);
  for (const auto& [e, p] : x.edges) {
    const double* a = x.corners[p.c1].x;
    const double* b = x.corners[p.c2].x;
    double len = std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    EXPECT_NEAR(len, 2 * d, kTol) << "edge " << e;
  }
  expectConvexPolyhedron(x);
}

// The background colour read from the file ends the records, as three bytes.
TEST_F(VxDump, BackgroundColourOfTheFileIsTheLastRecord)
{
  const struct {
    int r, g, b;
  } cases[] = {{0, 0, 128}, {12, 34, 56}, {255, 255, 255}, {0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r << " " << c.g << " " << c.b);
    sb.bgcolor = rgbpack(c.r, c.g, c.b);
    ToolRun r = vxdump(shq(writeCube(1.0)));
    ASSERT_EQ(r.code, 0) << r.err;
    Dump x = parse(r.out);
    EXPECT_TRUE(x.bad.empty()) << x.bad[0];
    EXPECT_EQ(x.background, (std::vector<int>{c.r, c.g, c.b}));
    const std::string last = "background " + std::to_string(c.r) + " " + std::to_string(c.g) + " " +
                             std::to_string(c.b) + "\n";
    ASSERT_GE(r.out.size(), last.size());
    EXPECT_EQ(r.out.substr(r.out.size() - last.size()), last);
  }
}

TEST_F(VxDump, HaliteSampleIsACubeInTheClinographicView)
{
  ToolRun r = vxdump(shq(std::string(VORIX_SOURCE_DIR) + "/data/samples/halite.vxm"));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  Dump x = parse(r.out);
  EXPECT_TRUE(x.bad.empty());
  ASSERT_EQ(x.faces.size(), 6u);
  ASSERT_EQ(x.corners.size(), 8u);
  ASSERT_EQ(x.edges.size(), 12u);
  // Turned, so only what a rotation keeps: unit normals pairwise orthogonal or opposite,
  // corners at sqrt(3) d from the centre.
  for (const auto& [f, p] : x.faces) {
    EXPECT_NEAR(dot(p.n, p.n), 1.0, kTol);
    for (const auto& [g, q] : x.faces) {
      double c = dot(p.n, q.n);
      if (f != g) {
        EXPECT_TRUE(std::fabs(c) < kTol || std::fabs(c + 1) < kTol) << f << " " << g << " " << c;
      }
    }
  }
  double d = x.faces.begin()->second.d;
  for (const auto& [c, p] : x.corners) EXPECT_NEAR(std::sqrt(dot(p.x, p.x)), std::sqrt(3.0) * d, kTol);
  // Not the straight view: the clinographic tilt moved the corners off the axes' signs.
  EXPECT_GT(std::fabs(std::fabs(x.corners[1].x[0]) - d), 0.01);
  expectConvexPolyhedron(x);
}

TEST_F(VxDump, AnOpenPrismIsClosedOnYesAndLeftOpenOnNo)
{
  // {100} of class 4/mmm: four faces parallel to c, no corners.
  cb.xtltitle(1) = "Open prism";
  cb.xtlclass(1) = 20;
  cb.cella(1) = cb.cellb(1) = 1.0;
  cb.cellc(1) = 2.0;
  cb.cellal(1) = cb.cellbe(1) = cb.cellga(1) = 90.0;
  cb.nxtl = 1;
  cb.nform = 1;
  cb.formfirst(1) = cb.formlast(1) = 1;
  cb.formhkl(1, 1) = 1;
  cb.formdist(1) = 1.0;
  std::string path = write("prism.vxm");

  ToolRun yes = vxdump(shq(path));
  ASSERT_EQ(yes.code, 0) << yes.err;
  EXPECT_NE(yes.err.find("Closed form not defined: "), std::string::npos) << yes.err;
  EXPECT_NE(yes.err.find("[OK]"), std::string::npos) << yes.err;
  Dump y = parse(yes.out);
  EXPECT_GT(y.faces.size(), 4u);  // bounding faces added
  EXPECT_GE(y.corners.size(), 8u);
  expectConvexPolyhedron(y);

  ToolRun no = vxdump("--answer no " + shq(path));
  EXPECT_NE(no.err.find("[Cancel]"), std::string::npos) << no.err;
  Dump n = parse(no.out);
  EXPECT_EQ(n.faces.size(), 4u);
  EXPECT_TRUE(n.corners.empty());
}

TEST_F(VxDump, CartesianFormsPrintHklZeroAndTheModeQuestionIsAnswered)
{
  // A centric Cartesian crystal with only the identity: three normals give a cube.
  cb.cartmode = 1;
  cb.xtltitle(1) = "Cartesian cube";
  cb.cella(1) = cb.cellb(1) = cb.cellc(1) = 1.0;
  cb.cellal(1) = cb.cellbe(1) = cb.cellga(1) = 90.0;
  cb.nsymmat(1) = 1;
  unitmat(cb.symmat.ptr(1, 1, 1));
  cb.nxtl = 1;
  cb.nform = 3;
  cb.formfirst(1) = 1;
  cb.formlast(1) = 3;
  for (int f = 1; f <= 3; f++) {
    cb.formcart(f, f) = 1.0;
    cb.formdist(f) = 1.5;
  }
  std::string path = write("cart.vxm");

  ToolRun yes = vxdump(shq(path));
  ASSERT_EQ(yes.code, 0) << yes.err;
  EXPECT_NE(yes.err.find("[OK]"), std::string::npos) << "the switch to the Cartesian mode is asked";
  Dump y = parse(yes.out);
  ASSERT_EQ(y.faces.size(), 6u);
  for (const auto& [f, p] : y.faces) EXPECT_EQ(std::vector<int>(p.hkl, p.hkl + 3), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(y.corners.size(), 8u);
  expectConvexPolyhedron(y);

  // Declining the switch leaves nothing read.
  ToolRun no = vxdump("--answer no " + shq(path));
  EXPECT_EQ(no.code, 1);
  EXPECT_EQ(no.out, "status 1\n");
}

TEST_F(VxDump, FailuresGiveTheirStatus)
{
  struct Case {
    std::string args;
    int code;
    std::string out;
  } cases[] = {
      {shq(dir + "/missing.vxm"), 1, "status 1\n"},
      {"", 3, ""},
      {"--answer maybe " + shq(dir + "/x.vxm"), 3, ""},
      {"--frobnicate " + shq(dir + "/x.vxm"), 3, ""},
  };
  for (const Case& c : cases) {
    ToolRun r = vxdump(c.args);
    EXPECT_EQ(r.code, c.code) << c.args;
    EXPECT_EQ(r.out, c.out) << c.args;
    EXPECT_FALSE(r.err.empty()) << c.args;
  }
  // A file without forms is read but not calculated.
  cb.xtltitle(1) = "No forms";
  cb.formfirst(1) = 1;
  cb.formlast(1) = 0;
  cb.cella(1) = cb.cellb(1) = cb.cellc(1) = 1.0;
  cb.cellal(1) = cb.cellbe(1) = cb.cellga(1) = 90.0;
  ToolRun r = vxdump(shq(write("empty.vxm")));
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "status 2\n");
  EXPECT_NE(r.err.find("Message: No forms found for main crystal - aborting calculation"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace vx
