// The interfacial angle without a window: angles against numpy on cells of several
// systems, the result line, faces with no normal, impossible cells, and the vxedit
// command that runs "Get Angle".
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/faceangle.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "devsupport/textfile.h"
#include "dialogs/crystal/angle_data.h"
#include "files/datafile.h"
#include "support/fixture.h"
#include "support/samples.h"
#include "support/vxedit_run.h"

namespace vx::test {

namespace {

const std::string kSamples = std::string(VORIX_SOURCE_DIR) + "/data/samples/";

void setcell(const double* cell)
{
  cb.cella(1) = cell[0];
  cb.cellb(1) = cell[1];
  cb.cellc(1) = cell[2];
  cb.cellal(1) = cell[3];
  cb.cellbe(1) = cell[4];
  cb.cellga(1) = cell[5];
}

AngleData faces(std::vector<int> six)
{
  AngleData d;
  for (int k = 0; k < 3; k++) {
    d.hkl1[k] = six[k];
    d.hkl2[k] = six[3 + k];
  }
  return d;
}

std::vector<char> cbbytes()
{
  std::vector<char> v(sizeof cb);
  std::memcpy(v.data(), &cb, sizeof cb);
  return v;
}

using InterfacialAngle = ModelTest;

}  // namespace

TEST_F(InterfacialAngle, MatchesNumpyOnCellsOfEverySystem)
{
  // Each line: the cell, two faces and the angle numpy finds between their normals.
  dev::Run r = dev::runcommand("/usr/bin/python3 " VORIX_TEST_DATA "/angle_oracle.py");
  ASSERT_TRUE(r.ok) << "numpy oracle did not run";
  int tested = 0;
  for (const std::string& line : dev::lines(r.out)) {
    std::vector<double> v = dev::numbers(line);
    ASSERT_EQ(v.size(), 13u) << line;
    setcell(v.data());
    AngleData d = faces({int(v[6]), int(v[7]), int(v[8]), int(v[9]), int(v[10]), int(v[11])});
    cb.ixtl = 3;
    ASSERT_EQ(getangle(d), "") << line;
    // The program's pi of 3.1415927 moves 180 degrees by 3e-6.
    EXPECT_NEAR(d.angle, v[12], 1e-5) << line;
    EXPECT_EQ(angleline(d.angle), angleline(v[12])) << line;
    EXPECT_EQ(cb.ixtl, 1);
    tested++;
  }
  EXPECT_GE(tested, 10);
  EXPECT_EQ(ui.count("message"), 0);
}

TEST_F(InterfacialAngle, ResultLinesOfTheKnownAngles)
{
  const double cubic[6] = {5, 5, 5, 90, 90, 90}, hexagonal[6] = {4.9133, 4.9133, 5.4053, 90, 90, 120},
               monoclinic[6] = {5.7, 15.2, 6.5, 90, 100, 90};
  struct Case {
    const double* cell;
    std::vector<int> faces;
    const char* line;
  } cases[] = {
      {cubic, {1, 0, 0, 0, 1, 0}, "Interfacial angle (degrees):    90.00"},
      {cubic, {1, 0, 0, -1, 0, 0}, "Interfacial angle (degrees):   180.00"},
      {cubic, {1, 1, 1, 1, 1, 1}, "Interfacial angle (degrees):     0.00"},
      {hexagonal, {1, 0, 0, 0, 1, 0}, "Interfacial angle (degrees):    60.00"},
      {monoclinic, {1, 0, 0, 0, 0, 1}, "Interfacial angle (degrees):    80.00"},
  };
  for (const Case& c : cases) {
    setcell(c.cell);
    AngleData d = faces(c.faces);
    ASSERT_EQ(getangle(d), "");
    EXPECT_EQ(angleline(d.angle), c.line);
  }
  EXPECT_EQ(angleline(0.0), "Interfacial angle (degrees):     0.00");
}

TEST_F(InterfacialAngle, ParallelFacesGiveZeroOrHalfATurnNotAnError)
{
  // On this skew cell the cosine of (-4 -4 -3) with (-12 -12 -9) rounds to
  // 1.0000000000000002, and with (12 12 9) to -1.0000000000000002.
  const double triclinic[6] = {8.14, 12.79, 7.16, 94.3, 116.6, 87.7};
  setcell(triclinic);
  struct Case {
    std::vector<int> faces;
    const char* line;
  } cases[] = {
      {{-4, -4, -3, -12, -12, -9}, "Interfacial angle (degrees):     0.00"},
      {{-4, -4, -3, 12, 12, 9}, "Interfacial angle (degrees):   180.00"},
      {{-4, -4, -1, -28, -28, -7}, "Interfacial angle (degrees):     0.00"},
      {{7, -5, 3, 7, -5, 3}, "Interfacial angle (degrees):     0.00"},
  };
  for (const Case& c : cases) {
    AngleData d = faces(c.faces);
    ASSERT_EQ(getangle(d), "");
    EXPECT_FALSE(std::isnan(d.angle));
    EXPECT_EQ(angleline(d.angle), c.line);
  }
}

TEST_F(InterfacialAngle, NeedsNoCalculationAndFollowsTheCellAsItStands)
{
  // Nothing calculated: the reciprocal axes of the last calculation are empty.
  const double cubic[6] = {5, 5, 5, 90, 90, 90}, hexagonal[6] = {5, 5, 7, 90, 90, 120};
  sb.calcstate = 0;
  setcell(cubic);
  AngleData d = faces({1, 0, 0, 0, 1, 0});
  ASSERT_EQ(getangle(d), "");
  EXPECT_EQ(angleline(d.angle), "Interfacial angle (degrees):    90.00");
  // The cell changed since: the angle is that of the new cell.
  setcell(hexagonal);
  ASSERT_EQ(getangle(d), "");
  EXPECT_EQ(angleline(d.angle), "Interfacial angle (degrees):    60.00");
}

TEST_F(InterfacialAngle, NoAngleForZeroIndicesOrAnImpossibleCell)
{
  struct Case {
    std::vector<double> cell;
    std::vector<int> faces;
    const char* message;
  } cases[] = {
      // The face without direction is named, face 1 first.
      {{5, 5, 5, 90, 90, 90}, {0, 0, 0, 1, 0, 0}, "Face 1 indices: Indices cannot all be zero"},
      {{5, 5, 5, 90, 90, 90}, {1, 0, 0, 0, 0, 0}, "Face 2 indices: Indices cannot all be zero"},
      {{5, 5, 5, 90, 90, 90}, {0, 0, 0, 0, 0, 0}, "Face 1 indices: Indices cannot all be zero"},
      // A cleared model (no cell read yet) and cells that cannot exist.
      {{0, 0, 0, 0, 0, 0},
       {1, 0, 0, 0, 1, 0},
       "Impossible unit cell for crystal 1: a = 0, b = 0, c = 0, alpha = 0, beta = 0, gamma = 0"},
      {{5, 5, 5, 90, 180, 90},
       {1, 0, 0, 0, 1, 0},
       "Impossible unit cell for crystal 1: a = 5, b = 5, c = 5, alpha = 90, beta = 180, gamma = 90"},
      {{5, 5, 5, 60, 60, 120},
       {1, 0, 0, 0, 1, 0},
       "Impossible unit cell for crystal 1: a = 5, b = 5, c = 5, alpha = 60, beta = 60, gamma = 120"},
      {{5, -5, 5, 90, 90, 90},
       {1, 0, 0, 0, 1, 0},
       "Impossible unit cell for crystal 1: a = 5, b = -5, c = 5, alpha = 90, beta = 90, gamma = 90"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ui.clear();
    setcell(c.cell.data());
    cb.ixtl = 2;
    AngleData d = faces(c.faces);
    d.angle = 33.0;
    std::vector<char> before = cbbytes();
    EXPECT_EQ(getangle(d), c.message);
    EXPECT_EQ(d.angle, 33.0);
    EXPECT_EQ(cb.ixtl, 1);
    cb.ixtl = 2;
    EXPECT_EQ(cbbytes(), before);
    EXPECT_EQ(ui.count("message"), 0);  // the caller shows it
  }
}

TEST_F(InterfacialAngle, ChangesNothingButTheCurrentCrystal)
{
  ASSERT_TRUE(readsample("gypsum.vxm"));
  cb.ixtl = 1;
  std::vector<char> before = cbbytes();
  AngleData d = faces({1, 1, 1, 0, 1, 0});
  ASSERT_EQ(getangle(d), "");
  EXPECT_GT(d.angle, 0.0);
  EXPECT_LT(d.angle, 180.0);
  EXPECT_EQ(cbbytes(), before);
}

TEST_F(InterfacialAngle, VxeditPrintsTheResultLine)
{
  // A monoclinic crystal with beta = 100, written from the halite sample.
  ASSERT_TRUE(readsample("halite.vxm"));
  int status = -1;
  const double monoclinic[6] = {5.7, 15.2, 6.5, 90, 100, 90};
  setcell(monoclinic);
  cb.xtlsys(1) = 2;
  std::string mono = tempDir("angle") + "/mono.vxm";
  writecryst(mono.c_str(), status);
  ASSERT_EQ(status, 0);

  struct Case {
    std::string file, commands, out;
  } cases[] = {
      {kSamples + "halite.vxm", "angle 1 0 0 0 1 0\nangle 1 0 0 -1 0 0\n",
       "Interfacial angle (degrees):    90.00\nInterfacial angle (degrees):   180.00\n"},
      {kSamples + "quartz.vxm", "angle 1 0 0 0 1 0\n", "Interfacial angle (degrees):    60.00\n"},
      {mono, "angle 1 0 0 0 0 1\n", "Interfacial angle (degrees):    80.00\n"},
  };
  for (const Case& c : cases) {
    EditRun r = vxedit(c.file, c.commands);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, c.out) << c.commands;
  }
}

TEST_F(InterfacialAngle, VxeditRefusesFacesWithoutANormalAndBadNumbers)
{
  struct Case {
    const char* commands;
    const char* err;
  } cases[] = {
      {"angle 0 0 0 1 0 0\n", "Message: Face 1 indices: Indices cannot all be zero"},
      {"angle 1 0 0 0 0 0\n", "Message: Face 2 indices: Indices cannot all be zero"},
      {"angle 1 0 0 0 1 x\n", "'x' is not a whole number"},
      {"angle 1 0 0 0 1 0.5\n", "'0.5' is not a whole number"},
      {"angle 1 0 0 0 1\n", "usage: angle H1 K1 L1 H2 K2 L2"},
  };
  for (const Case& c : cases) {
    EditRun r = vxedit(kSamples + "halite.vxm", c.commands);
    EXPECT_EQ(r.code, 2) << c.commands;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("nan"), std::string::npos) << r.out;
    EXPECT_EQ(r.out, "") << c.commands;
  }
}

}  // namespace vx::test
