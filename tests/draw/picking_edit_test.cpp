// The picking commands of vxedit (turn, cursor, click, addform) run as a program on a
// cube file, against numpy's picks of the turned cube.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "support/fixture.h"
#include "support/model.h"
#include "support/oracle_halfspace.h"
#include "support/pickoracle.h"
#include "support/samples.h"
#include "support/vxedit_run.h"

namespace vx {
namespace {

using Hkl = std::array<int, 3>;

class PickEdit : public test::ModelTest {
protected:
  static constexpr double kAz = -40.0, kAy = 25.0, kDist = 1.5;
  const char* kTurns = "calc\nturn z -40\nturn y 25\n";
  std::string cube;
  std::vector<test::CubePoint> points;

  void SetUp() override
  {
    test::ModelTest::SetUp();
    cube = write(kDraw2D);
    points = test::cubepoints(kAz, kAy, kDist);
    ASSERT_EQ(points.size(), 4u);
  }

  // The cube {100} at kDist, face on, in the draw mode given.
  std::string write(int drawmode)
  {
    clearmodel();
    initdefaults();
    test::loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, kDist}});
    cb.clinoinit = 0;
    sb.drawmode = drawmode;
    sb.stangle = 6.0;
    std::string path = test::tempDir("pickedit") + "/cube" + std::to_string(drawmode) + ".vxm";
    int status = 1;
    writecryst(path.c_str(), status);
    EXPECT_EQ(status, 0);
    return path;
  }

  std::string at(const std::string& name, const std::vector<test::CubePoint>* from = nullptr)
  {
    for (const auto& p : from ? *from : points)
      if (p.name == name) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%.17g %.17g", p.t, p.v);
        return buf;
      }
    return "0 0";
  }
  const test::CubePoint& point(const std::string& name)
  {
    for (const auto& p : points)
      if (p.name == name) return p;
    return points[0];
  }

  // Reads a file the tool wrote and calculates it.
  void load(const std::string& path)
  {
    clearmodel();
    initdefaults();
    ASSERT_TRUE(test::readdata(path));
  }
};

TEST_F(PickEdit, EdgeAndCornerClicksAddTheirFormsAndRecalculate)
{
  const struct {
    const char* point;
    const char* question;
    Hkl form;
  } rows[] = {
      {"edge",
       "You clicked on the edge between faces (1,0,0) and (0,1,0) - do you want to add the form {1,1,0} ?",
       {1, 1, 0}},
      {"corner",
       "You clicked on the corner involving faces (%d,%d,%d), (%d,%d,%d) and (%d,%d,%d) - do you want to add the form "
       "{1,1,1} ?",
       {1, 1, 1}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.point);
    test::EditRun e = test::vxedit(cube, std::string(kTurns) + "cursor identify\nclick " + at(r.point) + " right\n");
    ASSERT_EQ(e.code, 0) << e.err;
    EXPECT_TRUE(test::samequestion(e.err, std::string(": ") + r.question + " [OK]\n", point(r.point).hits)) << e.err;
    load(e.file);
    ASSERT_EQ(cb.nform, 2);
    EXPECT_EQ((Hkl{cb.formhkl(2, 1), cb.formhkl(2, 2), cb.formhkl(2, 3)}), r.form);
    EXPECT_NEAR(cb.formdist(2), point(r.point).dist, 1e-5);  // the file keeps 5 decimals

    // Answered Cancel: the file keeps its one form.
    e = test::vxedit(cube, std::string(kTurns) + "click " + at(r.point) + " right\n", "--answer no");
    ASSERT_EQ(e.code, 0) << e.err;
    EXPECT_TRUE(test::samequestion(e.err, std::string(": ") + r.question + " [Cancel]\n", point(r.point).hits)) << e.err;
    load(e.file);
    EXPECT_EQ(cb.nform, 1);
  }
}

TEST_F(PickEdit, FaceClicksIdentifyResizeOrMiss)
{
  // The face numbers of the calculated cube, to name the front face (1,0,0).
  load(cube);
  calcxtl();
  int front = 0;
  for (int f = 1; f <= cb.nface; f++)
    if (cb.facehkl(f, 1) == 1 && cb.facehkl(f, 2) == 0 && cb.facehkl(f, 3) == 0) front = f;
  ASSERT_GT(front, 0);
  ASSERT_EQ(point("face").front, (Hkl{1, 0, 0}));

  test::EditRun e = test::vxedit(cube, std::string(kTurns) + "click " + at("face") + "\nclick " + at("miss") + "\n");
  ASSERT_EQ(e.code, 0) << e.err;
  EXPECT_EQ(e.out, "face " + std::to_string(front) + " form 1 crystal 1\nangle 0.000000\n");
  EXPECT_EQ(e.err, "Message: The point is not in the crystal(s)\n");

  // Resize by the preferences' factor (1.02): a left press multiplies, a right one divides.
  const struct {
    const char* press;
    double dist;
  } rows[] = {{"", kDist * 1.02}, {" right", kDist / 1.02}};
  for (const auto& r : rows) {
    e = test::vxedit(cube, std::string(kTurns) + "cursor resize\nclick " + at("face") + r.press + "\n");
    ASSERT_EQ(e.code, 0) << e.err;
    load(e.file);
    EXPECT_NEAR(cb.formdist(1), r.dist, 1e-5) << r.press;
  }
}

TEST_F(PickEdit, StereoPairClickEndsInItsStartingOrientation)
{
  std::string pair = write(kDraw2DStereo);
  test::EditRun still = test::vxedit(pair, kTurns);
  test::EditRun clicked = test::vxedit(pair, std::string(kTurns) + "click " + at("face") + "\nclick " + at("miss") +
                                                 "\nclick " + at("miss") + " right\n");
  ASSERT_EQ(still.code, 0) << still.err;
  ASSERT_EQ(clicked.code, 0) << clicked.err;
  EXPECT_NE(clicked.out.find("form 1 crystal 1"), std::string::npos) << clicked.out;
  EXPECT_EQ(dev::slurp(clicked.file), dev::slurp(still.file));

  // A form added at an edge: the pick sees the left picture, turned by the stereo angle
  // (6 degrees) about z; the crystal is recalculated in the orientation shown before.
  auto front = [&](const std::string& file) {
    load(file);
    calcxtl();
    for (int f = 1; f <= cb.nface; f++)
      if (cb.facehkl(f, 1) == 1 && cb.facehkl(f, 2) == 0 && cb.facehkl(f, 3) == 0)
        return std::array<double, 3>{cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f)};
    return std::array<double, 3>{};
  };
  auto left = test::cubepoints(kAz, kAy, kDist, 6.0);
  test::EditRun added = test::vxedit(pair, std::string(kTurns) + "click " + at("edge", &left) + " right\n");
  ASSERT_EQ(added.code, 0) << added.err;
  EXPECT_EQ(added.err,
            ": You clicked on the edge between faces (1,0,0) and (0,1,0) - do you want to add the form {1,1,0} ? [OK]\n");
  std::array<double, 3> a = front(added.file);
  EXPECT_EQ(cb.nform, 2);
  std::array<double, 3> b = front(still.file);
  for (int k = 0; k < 3; k++) EXPECT_NEAR(a[k], b[k], 1e-5) << k;
  EXPECT_GT(b[0], 0.5);
}

// After the face it identified, a click prints the angle with the face identified
// before as "Face at Cursor" shows it: 0 for the first and for the same face again,
// the {111} angle (arccos of 1/3 or -1/3 in the program's degrees) between the spinel
// twin's upper face of crystal 2 and a face of crystal 1, also after a turn.
TEST_F(PickEdit, ClickPrintsTheAngleWithTheFaceIdentifiedBefore)
{
  const std::string spinel = test::samplepath("spinel-twin.vxm");
  load(spinel);
  cb.keeporient = 1;  // as the tool's calc
  calcxtl();
  const int upper[3] = {-1, -1, -1};
  const int a = test::shownface(2, upper), b = test::shownface(1);
  ASSERT_TRUE(a && b);
  auto clickat = [](int f) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "click %.17g %.17g\n", cb.facecen(f, 2), cb.facecen(f, 3));
    return std::string(buf);
  };
  auto identified = [](int f, const char* angle) {
    return "face " + std::to_string(f) + " form " + std::to_string(cb.faceform(f)) + " crystal " +
           std::to_string(cb.facextl(f)) + "\nangle " + angle + "\n";
  };
  const char* ab = test::normalangle(a, b) < 90 ? "70.528778" : "109.471222";
  std::string commands = "calc\n" + clickat(a) + clickat(a) + clickat(b);
  test::turn(3, 40.0);
  ASSERT_EQ(test::shownface(2, upper), a);
  commands += "turn z 40\n" + clickat(a);
  const test::EditRun e = test::vxedit(spinel, commands);
  ASSERT_EQ(e.code, 0) << e.err;
  EXPECT_EQ(e.out, identified(a, "0.000000") + identified(a, "0.000000") + identified(b, ab) + identified(a, ab));
}

TEST_F(PickEdit, AddFormReducesIndicesAndChangesAnExistingForm)
{
  test::EditRun e = test::vxedit(cube, "addform 1 2 4 6 2.0\naddform 1 -4 2 0 2.5\naddform 1 0 0 3 3.0\naddform 1 2 0 0 0.75\n");
  ASSERT_EQ(e.code, 0) << e.err;
  EXPECT_EQ(e.err, "Message: Form already present - central distance will be changed\n");
  load(e.file);
  ASSERT_EQ(cb.nform, 4);
  const Hkl want[4] = {{1, 0, 0}, {1, 2, 3}, {-2, 1, 0}, {0, 0, 1}};
  const double dist[4] = {0.75, 2.0, 2.5, 3.0};
  for (int f = 1; f <= 4; f++) {
    EXPECT_EQ((Hkl{cb.formhkl(f, 1), cb.formhkl(f, 2), cb.formhkl(f, 3)}), want[f - 1]) << f;
    EXPECT_NEAR(cb.formdist(f), dist[f - 1], 1e-9) << f;
  }
  // Refused: no such crystal, a click before the calculation, bad words.
  const struct {
    const char* cmd;
    const char* err;
  } bad[] = {{"addform 2 1 1 1 1.0\n", "there is no crystal 2"},
             {"click 0 0\n", "click needs a calculated crystal"},
             {"calc\nclick 0 0 left\n", "'left' is not right"},
             {"turn w 5\n", "'w' is not x, y or z"},
             {"cursor rotate\n", "'rotate' is not identify or resize"}};
  for (const auto& b : bad) {
    e = test::vxedit(cube, b.cmd);
    EXPECT_EQ(e.code, 2) << b.cmd;
    EXPECT_NE(e.err.find(b.err), std::string::npos) << e.err;
  }
}

}  // namespace
}  // namespace vx
