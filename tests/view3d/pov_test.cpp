// The POV-Ray writer: the scene text, and every sample rendered by POV-Ray itself.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "devsupport/crystal.h"
#include "devsupport/oracle.h"
#include "devsupport/textfile.h"
#include "draw/device.h"
#include "draw/hidden.h"
#include "draw/picture.h"
#include "platform/qd_recordport.h"
#include "support/pngdecode.h"
#include "view3d/export3d.h"
#include "view3d/export3d_fixture.h"

namespace vx {
namespace {

using dev::lines;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class PovTest : public test::Export3dTest {
protected:
  std::string pov() const { return dir + "/out.pov"; }
  std::string text() const { return dev::slurp(pov()); }

  // The number after "key" on the first line that starts with it.
  double value(const std::string& key)
  {
    for (const std::string& l : lines(text()))
      if (l.rfind(key, 0) == 0) return std::stod(l.substr(key.size()));
    ADD_FAILURE() << "no line " << key;
    return std::nan("");
  }
};

TEST_F(PovTest, HeaderNamesTheProgramAndTheTime)
{
  ASSERT_TRUE(load("halite.vxm"));
  ASSERT_EQ(writepov(pov()), 1);
  EXPECT_EQ(lines(text())[0], "//POV-Ray file by VORIX V7.4.0  (02/01/2016)  Date: 12/ 3/26  Time: 09:05:07");
  EXPECT_TRUE(messages().empty());
}

// The camera takes in three times the angle of the farthest corner, at most 179
// degrees; a viewing distance that is not positive counts as 50 and a crystal scale
// that is not positive as 0.6.
TEST_F(PovTest, CameraFramesTheCrystalWhateverTheStoredValues)
{
  ASSERT_TRUE(load("beryl.vxm"));
  double r = 0;
  for (int c = 1; c <= cb.ncorn; c++)
    r = std::max(r, std::hypot(cb.cornxyz(1, c), cb.cornxyz(2, c), cb.cornxyz(3, c)));
  ASSERT_GT(r, 0.1);
  struct Case {
    int persp;
    double dist;
    int showsym;
    double xtlscale, seen, radius;
  };
  const Case cases[] = {
      {0, 10, 0, 0.6, 10, r},      {1, 10, 0, 0.6, 10, r},        {1, 0, 0, 0.6, 50, r},
      {1, -4, 0, 0.6, 50, r},      {1, 1e-4, 0, 0.6, 1e-4, r},    {1, 10, 1, 0.5, 10, r / 0.5},
      {1, 10, 1, 0, 10, r / 0.6},  {1, 10, 1, -1, 10, r / 0.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "persp " << c.persp << " distance " << c.dist << " scale " << c.xtlscale);
    sb.persp = c.persp;
    sb.perspdist = c.dist;
    cb.showsym = c.showsym;
    cb.xtlscale3d = c.xtlscale;
    ASSERT_EQ(writepov(pov()), 1);
    EXPECT_EQ(has(text(), "  orthographic\n"), c.persp == 0);
    EXPECT_NEAR(value("  location <0.0, 0.0, "), -c.seen, 1e-6);
    const double angle = std::min(179.0, 3 * std::atan(c.radius / c.seen) * 180 / M_PI);
    EXPECT_NEAR(value("  angle "), angle, 1e-4);
    EXPECT_NEAR(value("plane { z, "), 2 * c.radius, 1e-5);
  }
  EXPECT_TRUE(messages().empty());
}

// Rutile needles on a hematite plate lie to one side of the host's centre: the scene is
// written from the middle of all the bodies, where the camera looks, so the picture is
// centred on them as the screen is.
TEST_F(PovTest, AHostWithGuestsIsCentredOnTheCamera)
{
  ASSERT_TRUE(load("rutile-on-hematite.vxm"));
  ASSERT_GT(cb.nxtl, 1);
  cb.gledges = 1;
  cb.showaxes = 0;
  ASSERT_EQ(writepov(pov()), 1);
  const std::string t = text();
  EXPECT_TRUE(has(t, "  location <0.0, 0.0, ")) << "the camera on the axis through the centre";
  EXPECT_TRUE(has(t, "  look_at <0, 0, 0> \n"));
  // The corner spheres: across (POV-Ray x) and up (y).
  double lo[2] = {HUGE_VAL, HUGE_VAL}, hi[2] = {-HUGE_VAL, -HUGE_VAL};
  int n = 0;
  for (const std::string& l : lines(t)) {
    double p[3], r;
    if (std::sscanf(l.c_str(), "sphere { <%lf, %lf, %lf> %lf", &p[0], &p[1], &p[2], &r) != 4) continue;
    n++;
    for (int k = 0; k < 2; k++) {
      lo[k] = std::min(lo[k], p[k]);
      hi[k] = std::max(hi[k], p[k]);
    }
  }
  ASSERT_EQ(n, cb.ncorn);
  for (int k = 0; k < 2; k++) {
    SCOPED_TRACE(k == 0 ? "across" : "up");
    EXPECT_NEAR(0.5 * (lo[k] + hi[k]), 0.0, 0.01 * (hi[k] - lo[k]));
  }
  EXPECT_TRUE(messages().empty());
}

// Each part of the scene follows its switch: faces, edges (with corner spheres), axes.
TEST_F(PovTest, ScenePartsFollowTheirSwitches)
{
  ASSERT_TRUE(load("halite.vxm"));
  struct Case {
    int faces, edges, axes;
  };
  for (const Case c : {Case{1, 1, 1}, Case{0, 1, 0}, Case{1, 0, 0}, Case{0, 0, 1}}) {
    SCOPED_TRACE(::testing::Message() << c.faces << c.edges << c.axes);
    cb.glfaces = c.faces;
    cb.gledges = c.edges;
    cb.showaxes = c.axes;
    ASSERT_EQ(writepov(pov()), 1);
    const std::string t = text();
    EXPECT_EQ(has(t, "#declare FaceMaterial"), c.faces == 1);
    EXPECT_EQ(has(t, "#declare crystal1 = intersection {"), c.faces == 1);
    EXPECT_EQ(has(t, "#declare EdgeMaterial"), c.edges == 1);
    EXPECT_EQ(has(t, "//Axes"), c.axes == 1);
    int cylinders = 0, spheres = 0, planes = 0;
    for (const std::string& l : lines(t)) {
      cylinders += l.rfind("cylinder {", 0) == 0;
      spheres += l.rfind("sphere {", 0) == 0;
      planes += l.rfind("  plane {", 0) == 0;
    }
    EXPECT_EQ(planes, c.faces ? 6 : 0);
    EXPECT_EQ(cylinders, (c.edges ? 12 : 0) + (c.axes ? 3 : 0));
    EXPECT_EQ(spheres, (c.edges ? 8 : 0) + (c.axes ? 6 : 0));
  }
}

// Rods and corner spheres take the front colour, the imaginary colour where they touch
// a bounding face, and the pattern greys in black and white; the axes theirs.
TEST_F(PovTest, RodAndCornerColoursFollowBoundingFacesAndBlackAndWhite)
{
  ASSERT_TRUE(load("halite.vxm"));
  ASSERT_EQ(cb.nface, 6);
  cb.showaxes = 1;
  cb.colfront = rgbpack(51, 102, 153);
  cb.colimag = rgbpack(255, 0, 0);
  cb.colaxes = rgbpack(0, 0, 255);
  cb.patfront = 3;  // grey 204
  cb.pataxes = 5;   // grey 170
  const std::string front = "<0.200000, 0.400000, 0.600000>", imag = "<1.000000, 0.000000, 0.000000>",
                    axes = "<0.000000, 0.000000, 1.000000>", grey = "<0.800000, 0.800000, 0.800000>",
                    greyaxes = "<0.666667, 0.666667, 0.666667>";
  struct Case {
    int mono, image;
    // colour -> {rods, spheres}
    std::map<std::string, std::pair<int, int>> want;
  };
  const Case cases[] = {
      {0, 0, {{front, {12, 8}}, {axes, {3, 6}}}},
      // the last face is a bounding face: its 4 edges and 4 corners are imaginary
      {0, 1, {{front, {8, 4}}, {imag, {4, 4}}, {axes, {3, 6}}}},
      {1, 1, {{grey, {12, 8}}, {greyaxes, {3, 6}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mono " << c.mono << " bounding " << c.image);
    sb.curmono = c.mono;
    cb.imagedges = c.image;
    cb.nrealface = c.image ? 5 : 6;
    ASSERT_EQ(writepov(pov()), 1);
    std::map<std::string, std::pair<int, int>> got;
    std::string object;
    for (const std::string& l : lines(text())) {
      if (l.rfind("cylinder {", 0) == 0 || l.rfind("sphere {", 0) == 0) object = l.substr(0, 2);
      const auto at = l.find("color rgb <");
      if (at == std::string::npos || object.empty()) continue;
      std::string colour = l.substr(at + 10);
      colour = colour.substr(0, colour.find('>') + 1);
      (object == "cy" ? got[colour].first : got[colour].second)++;
      object.clear();
    }
    EXPECT_EQ(got, c.want);
  }
}

// A stored rod radius that is not positive draws no rods or spheres; the scene still
// renders.
TEST_F(PovTest, RodRadiusThatIsNotPositiveDrawsNoRods)
{
  ASSERT_TRUE(load("halite.vxm"));
  cb.showaxes = 1;
  for (double r : {0.0, -0.02}) {
    SCOPED_TRACE(r);
    cb.glradius = r;
    ASSERT_EQ(writepov(pov()), 1);
    EXPECT_FALSE(has(text(), "cylinder {"));
    EXPECT_FALSE(has(text(), "sphere {"));
    EXPECT_TRUE(has(text(), "#declare crystal1"));
    const dev::Run run = dev::runcommand("cd '" + dir + "' && povray +W40 +H30 -D -GA +Iout.pov +Oout.png 2>&1");
    EXPECT_TRUE(run.ok) << run.out;
  }
}

// Two crystals are declared apart, each in its own colour.
TEST_F(PovTest, TwoCrystalsAreDeclaredEachInItsColour)
{
  ASSERT_TRUE(load("fluorite-twin.vxm"));
  ASSERT_EQ(cb.nxtl, 2);
  cb.xtlcolor(1) = 0x0000ff;  // red
  cb.xtlcolor(2) = 0xff0000;  // blue
  ASSERT_EQ(writepov(pov()), 1);
  const std::string t = text();
  EXPECT_TRUE(has(t, "#declare crystal1 = intersection {"));
  EXPECT_TRUE(has(t, "#declare crystal2 = intersection {"));
  EXPECT_TRUE(has(t, "object { crystal1 \n  material { FaceMaterial }\n"
                     "  pigment { color rgbft < 1.000000 0.000000 0.000000, 0.3, 0.3 > }"));
  EXPECT_TRUE(has(t, "object { crystal2 \n  material { FaceMaterial }\n"
                     "  pigment { color rgbft < 0.000000 0.000000 1.000000, 0.3, 0.3 > }"));
}

// Planes, rods and corner spheres share the model's origin: every rod end and every
// corner sphere lies on the face planes, also for crystals away from the origin.
TEST_F(PovTest, RodsAndCornersLieOnTheFacePlanes)
{
  for (const char* name : {"rutile-on-hematite.vxm", "staurolite-cross.vxm", "quartz.vxm"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(load(name));
    ASSERT_EQ(writepov(pov()), 1);
    std::vector<std::array<double, 4>> planes;
    std::vector<std::array<double, 3>> points;
    for (const std::string& l : lines(text())) {
      std::array<double, 4> p{};
      std::array<double, 3> a{}, b{};
      double rad;
      if (std::sscanf(l.c_str(), "  plane { < %lf, %lf, %lf >, %lf }", &p[0], &p[1], &p[2], &p[3]) == 4)
        planes.push_back(p);
      else if (std::sscanf(l.c_str(), "cylinder { <%lf, %lf, %lf> <%lf, %lf, %lf>, %lf", &a[0], &a[1], &a[2], &b[0],
                           &b[1], &b[2], &rad) == 7) {
        points.push_back(a);
        points.push_back(b);
      } else if (std::sscanf(l.c_str(), "sphere { <%lf, %lf, %lf>", &a[0], &a[1], &a[2]) == 3) {
        points.push_back(a);
      }
    }
    ASSERT_GT(planes.size(), 4u);
    ASSERT_GT(points.size(), 8u);
    double far = 0;
    for (const auto& q : points) {
      int on = 0;
      for (const auto& p : planes) on += std::fabs(p[0] * q[0] + p[1] * q[1] + p[2] * q[2] - p[3]) < 2e-5;
      EXPECT_GE(on, 2) << q[0] << " " << q[1] << " " << q[2];
      far = std::max(far, std::hypot(q[0], q[1], q[2]));
    }
    EXPECT_GT(far, 0.1);
  }
}

// POV-Ray renders every sample: the crystal in the middle, the background plane at the
// corners.
TEST_F(PovTest, EverySampleRenders)
{
  for (const std::string& name : samples()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(load(name));
    ASSERT_EQ(writepov(pov()), 1);
    const std::string png = dir + "/" + name + ".png";
    const dev::Run r = dev::runcommand("cd '" + dir + "' && povray +W160 +H120 -D -GA +Iout.pov '+O" + png + "' 2>&1");
    ASSERT_TRUE(r.ok) << r.out;
    const test::PngImage img = test::decodepng(png);
    ASSERT_TRUE(img.ok);
    EXPECT_EQ(img.depth, 8);
    const int corners[4][2] = {{0, 0}, {img.w - 1, 0}, {0, img.h - 1}, {img.w - 1, img.h - 1}};
    for (int i = 0; i < 4; i++)
      EXPECT_NE(img.rgb(img.w / 2, img.h / 2), img.rgb(corners[i][0], corners[i][1])) << "corner " << i + 1;
  }
}

// The individuals the picture draws: those whose edges the hidden-line pass draws a
// piece of, on the screen.
std::set<int> drawnindividuals()
{
  std::set<int> drawn;
  qd::RecordingPort port;
  PortScope scope(&port);
  test::screen();
  sb.hidelines = 1;
  segdrawn = [&drawn](const double*, const double*) { drawn.insert(cb.facextl(cb.edgecf(3, cb.ewk))); };
  drawxtl();
  segdrawn = nullptr;
  return drawn;
}

// Halite with twenty twin laws, turns about [001] by 4, 8, .. 80 degrees: one
// individual each, with crystal 1 one more than the 20 crystals the per-crystal tables
// hold. The calculation stops at that limit with 20 whole individuals, as with 19 laws
// it ends with them. Either way the POV-Ray file declares exactly the individuals the
// picture draws, each the intersection of its cube's 6 face planes, and POV-Ray reads
// it without the warning of a CSG with fewer than two objects.
TEST_F(PovTest, EveryIndividualDrawnIsDeclaredWithItsFaces)
{
  const struct {
    int laws;
    std::vector<std::string> messages;
  } cases[] = {{19, {}}, {20, {"Warning: Limit reached for crystals: 20"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.laws << " laws");
    ASSERT_TRUE(load("halite.vxm"));
    std::vector<dev::Law> laws;
    for (int t = 1; t <= c.laws; t++) laws.push_back({2, {0, 0, 1}, 4.0 * t});
    dev::setlaws(laws, 1);
    calcxtl();
    EXPECT_EQ(sb.iabort != 0, !c.messages.empty());
    EXPECT_EQ(messages(), c.messages);
    ui.clear();
    std::set<int> every;
    for (int x = 1; x <= 20; x++) every.insert(x);
    EXPECT_EQ(drawnindividuals(), every);
    ASSERT_EQ(writepov(pov()), 1);
    std::map<int, int> planes;  // crystal declared -> its planes
    int in = 0;
    for (const std::string& l : lines(text())) {
      int n = 0;
      if (std::sscanf(l.c_str(), "#declare crystal%d = intersection {", &n) == 1)
        planes[in = n] = 0;
      else if (l == "}")
        in = 0;
      else if (in && l.rfind("  plane {", 0) == 0)
        planes[in]++;
    }
    std::set<int> declared;
    for (const auto& [n, count] : planes) {
      declared.insert(n);
      EXPECT_EQ(count, 6) << "crystal" << n;
    }
    EXPECT_EQ(declared, every);
    const dev::Run run = dev::runcommand("cd '" + dir + "' && povray +W40 +H30 -D +Iout.pov +Oout.png 2>&1");
    EXPECT_TRUE(run.ok) << run.out;
    EXPECT_TRUE(has(run.out, "Parsing")) << run.out;
    EXPECT_FALSE(has(run.out, "Should have at least 2")) << run.out;
  }
}

}  // namespace
}  // namespace vx
