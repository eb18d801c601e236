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

}  // namespace
}  // namespace vx
