// The vxedit commands of the Twins dialogs on sample files: each runs the core
// function of its button, refuses bad input without writing, and the file written
// holds the result.
#include <array>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "support/fixture.h"
#include "support/samples.h"
#include "support/vxedit_run.h"

namespace vx {
namespace {

const std::string kSamples = std::string(VORIX_SOURCE_DIR) + "/data/samples/";

class VxEditTwins : public test::ModelTest {
protected:
  // Reads a file written by the tool into the model.
  void read(const std::string& path)
  {
    clearmodel();
    initdefaults();
    ASSERT_TRUE(test::readdata(path));
  }
};

// The Twins dialog removes the guests with their forms before it opens; operators
// are then added and listed.
TEST_F(VxEditTwins, GuestsGoWithTheirFormsAndOperatorsAreAdded)
{
  read(kSamples + "rutile-on-hematite.vxm");
  ASSERT_GT(cb.nxtl, 1);
  const int mainforms = cb.formlast(1);
  ASSERT_LT(mainforms, cb.nform);

  test::EditRun r = test::vxedit(kSamples + "rutile-on-hematite.vxm",
                                 "twin-open\ntwin-add\ntwin-set 1 2 0 0 1 90 0\ntwin-add\ntwin-list\n"
                                 "twin-settings 2 0 0 1 0.001\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("Epitaxial crystals are present - do you want to delete them ?"), std::string::npos) << r.err;
  EXPECT_EQ(r.out,
            "   1  Rotation        0     0     1      90.00\n"
            "   2  Reflection      0     0     0     180.00\n");
  read(r.file);
  EXPECT_EQ(cb.nxtl, 1);
  EXPECT_EQ(cb.epion, 0);
  EXPECT_EQ(cb.nform, mainforms);
  EXPECT_EQ(cb.ntwin, 2);
  EXPECT_EQ(cb.twinmode, 2);
  EXPECT_EQ(cb.twinon, 1);
  EXPECT_EQ(cb.twinkind(1), 2);
  EXPECT_EQ(cb.twinangle(1), 90.0);

  // Kept guests: the dialog does not open, and nothing is written.
  test::EditRun no = test::vxedit(kSamples + "rutile-on-hematite.vxm", "twin-open\ntwin-add\n", "--answer no");
  EXPECT_EQ(no.code, 2);
  EXPECT_FALSE(std::ifstream(no.file).good());
}

TEST_F(VxEditTwins, BadInputIsRefusedWithItsMessageAndNothingWritten)
{
  std::string adds;
  for (int t = 0; t < 17; t++) adds += "twin-add\n";  // 18 with the sample's operator
  std::string planes;
  for (int p = 0; p < 20; p++) planes += "plane-add\n";
  const struct {
    const char* name;
    std::string commands;
    const char* err;
  } cases[] = {
      {"parent", "twin-add\ntwin-set 1 1 1 1 1 180 1\n",
       "Message: Parent twin of operator 1 must be 0 (the main crystal)"},
      {"indices", "twin-add\ntwin-set 1 1 0 0 0 180 0\n", "Message: Indices cannot all be zero"},
      {"angle", "twin-add\ntwin-set 1 2 1 0 0 400 0\n", "Message: The angle must lie between -359 and 359.9"},
      {"number", "twin-delete 9\n", "Message: There is no twin operator number 9"},
      {"plane number", "plane-delete 9\n", "Message: There is no composition plane number 9"},
      {"scale", adds + "twin-settings 1 0 0 1 0.06\n", "Message: With 18 twin operators x must be below"},
      {"full", planes + "plane-add\n", "Warning: Limit reached for composition planes: 20"},
      {"plane kind", "plane-add\nplane-set 1 5 1 0 0\n", "Message: The plane type must be 1"},
      {"words", "twin-set 1 x\n", "usage: twin-set T KIND H K L ANGLE PARENT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::EditRun r = test::vxedit(kSamples + "spinel-twin.vxm", c.commands);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_FALSE(std::ifstream(r.file).good());
  }
}

TEST_F(VxEditTwins, DeleteAsksAndRenumbersAndPlanesAreEdited)
{
  test::EditRun r = test::vxedit(kSamples + "spinel-twin.vxm",
                                 "twin-add\ntwin-set 2 2 0 0 1 90 1\ntwin-add\ntwin-set 3 2 1 0 0 90 2\n"
                                 "twin-delete 2\n"
                                 "plane-add\nplane-add\nplane-set 3 2 0 0 1\nplane-delete 2\nplane-list\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("Delete twin operator number 2 ?"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Delete composition plane number 2 ?"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "    1       1     1     1\n    2     Rhombic section\n");
  read(r.file);
  ASSERT_EQ(cb.ntwin, 2);
  EXPECT_EQ(cb.twinhkl(1, 2), 1);
  EXPECT_EQ(cb.twinparent(2), 1);  // built on the deleted operator 2, which was built on 1

  // No keeps the operator.
  test::EditRun no = test::vxedit(kSamples + "spinel-twin.vxm", "twin-delete 1\n", "--answer no");
  ASSERT_EQ(no.code, 0) << no.err;
  read(no.file);
  EXPECT_EQ(cb.ntwin, 1);
}

// The spinel law entered as the half turn about [111] and calculated in the tool: the
// file it writes calculates to the twin of the sample's reflection on (111), with the
// individuals on either side of the composition plane.
TEST_F(VxEditTwins, SpinelLawAsAHalfTurnCalculatesToTheReflectionsTwin)
{
  ASSERT_TRUE(test::opensample("spinel-twin.vxm"));
  ASSERT_EQ(cb.twinkind(1), 1);
  std::vector<std::array<double, 3>> want;
  for (int c = 1; c <= cb.ncorn; c++) want.push_back({cb.cornxyz(1, c), cb.cornxyz(2, c), cb.cornxyz(3, c)});

  test::EditRun r = test::vxedit(kSamples + "spinel-twin.vxm", "twin-set 1 2 1 1 1 180 0\ncalc\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err.find("Message"), std::string::npos) << r.err;
  read(r.file);
  ASSERT_EQ(cb.twinkind(1), 2);
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(cb.nxtl, 2);
  ASSERT_EQ(cb.ncorn, static_cast<int>(want.size()));
  for (int c = 1; c <= cb.ncorn; c++) {
    bool found = false;
    for (const auto& w : want)
      found = found || (std::abs(w[0] - cb.cornxyz(1, c)) < 1e-6 && std::abs(w[1] - cb.cornxyz(2, c)) < 1e-6 &&
                        std::abs(w[2] - cb.cornxyz(3, c)) < 1e-6);
    EXPECT_TRUE(found) << "corner " << c;
  }
  // The plane faces of the individuals look at each other.
  ASSERT_EQ(cb.ncpface, 2);
  for (int k = 1; k <= 3; k++) EXPECT_NEAR(cb.facenorm(k, cb.cpface(1)), -cb.facenorm(k, cb.cpface(2)), 1e-9);
}

const std::string kCartesian = std::string(VORIX_SOURCE_DIR) + "/data/cartesian/quasicrystal-dodecahedron.vxm";

// The Cartesian mode's operators and planes are given by vectors: a contact twin of
// the dodecahedron by a quarter turn about (0 0 2), cut by the plane of normal (3 0 0),
// both stored as unit vectors. The file calculates to two individuals, the second the
// main crystal turned back by the quarter turn, lying inside the main crystal's
// uncut faces, on the far side of the plane.
TEST_F(VxEditTwins, CartesianOperatorsAndPlanesAreGivenByVectors)
{
  test::EditRun r = test::vxedit(kCartesian,
                                 "twin-add\ntwin-cart 1 2 0 0 2 90\nplane-add\nplane-cart 1 1 3 0 0\n"
                                 "twin-list\nplane-list\ntwin-settings 0 0 0 0 0.00001\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out,
            "   1  Rotation     0.0000  0.0000  1.0000     90.00\n"
            "    1    1.0000  0.0000  0.0000\n");
  ui.answers.push_back(ui::Answer::Ok);  // the switch to the Cartesian mode
  read(r.file);
  ASSERT_EQ(cb.cartmode, 1);
  ASSERT_EQ(cb.ntwin, 1);
  EXPECT_EQ(cb.twinkind(1), 2);
  EXPECT_EQ(cb.twinangle(1), 90.0);
  const double axis[3] = {0, 0, 1}, normal[3] = {1, 0, 0};
  for (int k = 1; k <= 3; k++) {
    EXPECT_NEAR(cb.twincart(k, 1), axis[k - 1], 1e-9);
    EXPECT_NEAR(cb.cpcart(k, 1), normal[k - 1], 1e-9);
  }
  // The main crystal's faces before the cut, in the frame of the vectors (no turn of
  // the view).
  cb.clinoinit = 0;
  for (double& a : cb.initang) a = 0.0;
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(cb.nxtl, 2);
  std::vector<std::array<double, 4>> faces;
  for (int f = cb.facefirst(1); f <= cb.facelast(1); f++)
    if (cb.faceform(f) != 0) faces.push_back({cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f), cb.facedist(f)});
  ASSERT_GT(faces.size(), 3u);
  ASSERT_GE(cb.cornlast(2) - cb.cornfirst(2) + 1, 4);
  for (int c = cb.cornfirst(2); c <= cb.cornlast(2); c++) {
    // The turn back about z by a quarter: (x, y) -> (y, -x).
    EXPECT_GE(cb.cornxyz(1, c), -1e-6) << "corner " << c;
    const double p[3] = {cb.cornxyz(2, c), -cb.cornxyz(1, c), cb.cornxyz(3, c)};
    for (const auto& f : faces) EXPECT_LE(f[0] * p[0] + f[1] * p[1] + f[2] * p[2], f[3] + 1e-6) << "corner " << c;
  }
}

// A command of the other mode's kind is refused with its reason, and so is a twin
// operator added while epitaxial crystals stay; nothing is written.
TEST_F(VxEditTwins, CommandsOfTheOtherModeAreRefusedWithTheirReason)
{
  const std::string spinel = kSamples + "spinel-twin.vxm", guests = kSamples + "rutile-on-hematite.vxm";
  const struct {
    std::string in, commands, extra, err;
  } cases[] = {
      {kCartesian, "twin-add\ntwin-set 1 2 0 0 1 90 0\n", "",
       "vxedit: twin-set gives indices, which the Cartesian mode does not use: give the vector with twin-cart"},
      {kCartesian, "plane-add\nplane-set 1 1 1 0 0\n", "",
       "vxedit: plane-set gives indices, which the Cartesian mode does not use: give the vector with plane-cart"},
      {kCartesian, "twin-add\ntwin-cart 1 2 0 0 0 90\n", "", "Message: All vector indices cannot be zero"},
      {kCartesian, "twin-add\ntwin-cart 1 2 0 0 0.0005 90\n", "",
       "Message: All vector indices cannot be zero: 0 0 0.0005 has no component of 0.001 or more"},
      {kCartesian, "twin-cart 1 2 0 0 1\n", "", "usage: twin-cart T KIND X Y Z ANGLE"},
      {spinel, "twin-cart 1 2 0 0 1 90\n", "",
       "vxedit: twin-cart gives a vector, which the standard mode does not use: give the indices with twin-set"},
      {spinel, "plane-cart 1 1 1 0 0\n", "",
       "vxedit: plane-cart gives a vector, which the standard mode does not use: give the indices with plane-set"},
      {guests, "twin-add\n", "--answer no",
       ": Epitaxial crystals are present - do you want to delete them ? [No]\n"
       "vxedit: the epitaxial crystals are kept: no twin operator is added"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commands);
    test::EditRun r = test::vxedit(c.in, c.commands, c.extra);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_FALSE(std::ifstream(r.file).good());
  }
  // Yes: the guests go and the operator stays in the file.
  test::EditRun r = test::vxedit(guests, "twin-add\ntwin-set 1 2 0 0 1 90 0\ntwin-settings 1 0 0 0 0.00001\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("Epitaxial crystals are present - do you want to delete them ? [Yes]"), std::string::npos);
  read(r.file);
  EXPECT_EQ(cb.epion, 0);
  EXPECT_EQ(cb.nxtl, 1);
  ASSERT_EQ(cb.ntwin, 1);
  EXPECT_EQ(cb.twinangle(1), 90.0);
}

}  // namespace
}  // namespace vx
