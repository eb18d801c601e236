// The vxedit developer tool, run as a program: its frame (reading, writing, unknown
// commands, arguments); the commands of each area are tested with their area.
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "devsupport/textfile.h"
#include "support/fixture.h"
#include "support/samples.h"
#include "support/vxedit_run.h"

namespace vx {
namespace {

const std::string kCube = std::string(VORIX_TEST_DATA) + "/old-5.83.vxm";

TEST(VxEdit, CalculatesAndWritesTheFile)
{
  test::EditRun r = test::vxedit(kCube, "# only a calculation\ncalc\n\n");
  ASSERT_EQ(r.code, 0) << r.err;
  std::string text = dev::slurp(r.file);
  EXPECT_NE(text.find("5.83"), std::string::npos);
}

TEST(VxEdit, RefusesWhatItCannotDo)
{
  struct Case {
    const char* in;
    const char* commands;
    const char* extra;
    int code;
    const char* err;
  } cases[] = {
      {"", "bogus 1 2\n", "", 2, "line 1: unknown command 'bogus'"},
      {"", "calc\ncalc extra\n", "", 2, "usage: calc"},
      {"/nonexistent/file.vxm", "", "", 1, "cannot read"},
      {"", "", "--answer maybe", 3, "usage: vxedit"},
  };
  for (const Case& c : cases) {
    test::EditRun r = test::vxedit(c.in[0] ? c.in : kCube, c.commands, c.extra);
    EXPECT_EQ(r.code, c.code) << c.commands;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    EXPECT_FALSE(std::ifstream(r.file).good()) << "OUT written after: " << c.commands;
  }
}

// The forms list's Multiply: the written file holds the doubled distances; a factor
// that is not positive is refused with the dialog's message and nothing is written.
class VxEditFile : public test::ModelTest {};

TEST_F(VxEditFile, MultipliesTheCentralDistances)
{
  test::EditRun r = test::vxedit(kCube, "multiply 2\n");
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_TRUE(test::readdata(kCube));
  std::vector<double> before;
  for (int f = 1; f <= cb.nform; f++) before.push_back(cb.formdist(f));
  ASSERT_FALSE(before.empty());
  ASSERT_TRUE(test::readdata(r.file));
  ASSERT_EQ(static_cast<size_t>(cb.nform), before.size());
  for (int f = 1; f <= cb.nform; f++) EXPECT_DOUBLE_EQ(cb.formdist(f), 2 * before[f - 1]) << f;

  test::EditRun bad = test::vxedit(kCube, "multiply 0\n");
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.err.find("The factor must be greater than zero"), std::string::npos) << bad.err;
}

// A refusal of a core function the command runs (a store, Multiply, Get Angle, the
// Twins settings) is printed once, as the program shows it, before the run stops.
TEST(VxEdit, PrintsARefusalOnce)
{
  const std::string twin = test::samplepath("spinel-twin.vxm");
  const struct {
    const std::string& in;
    const char* commands;
    const char* err;
  } cases[] = {
      {twin, "twin-set 1 1 0 0 0 180 0\n", "Message: Indices cannot all be zero\nvxedit: line 1: twin-set refused\n"},
      {twin, "plane-add\nplane-set 1 5 1 0 0\n",
       "Message: The plane type must be 1 (indexed plane) or 2 (rhombic section)\n"
       "vxedit: line 2: plane-set refused\n"},
      {twin, "twin-settings 3 0 0 0 0.001\n",
       "Message: The kind of twin must be 0, 1 or 2\nvxedit: line 1: twin-settings refused\n"},
      {kCube, "stria-add\nstria-set 1 1 0 0 0 0 1 0 0\n",
       "Message: Spacing must be greater than zero\nvxedit: line 2: stria-set refused\n"},
      {kCube, "multiply 0\n", "Message: The factor must be greater than zero\nvxedit: line 1: multiply refused\n"},
      {kCube, "angle 0 0 0 1 0 0\n",
       "Message: Face 1 indices: Indices cannot all be zero\nvxedit: line 1: angle refused\n"},
  };
  for (const auto& c : cases) {
    test::EditRun r = test::vxedit(c.in, c.commands);
    EXPECT_EQ(r.code, 2) << c.commands;
    EXPECT_EQ(r.err, c.err) << c.commands;
  }
}

}  // namespace
}  // namespace vx
