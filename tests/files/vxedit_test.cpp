// The vxedit developer tool, run as a program: its frame (reading, writing, unknown
// commands, arguments); the commands of each area are tested with their area.
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "devsupport/textfile.h"
#include "files/datafile.h"
#include "support/fixture.h"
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
  int st = 1;
  readcryst(0, kCube.c_str(), st);
  ASSERT_EQ(st, 0);
  std::vector<double> before;
  for (int f = 1; f <= cb.nform; f++) before.push_back(cb.formdist(f));
  ASSERT_FALSE(before.empty());
  readcryst(0, r.file.c_str(), st);
  ASSERT_EQ(st, 0);
  ASSERT_EQ(static_cast<size_t>(cb.nform), before.size());
  for (int f = 1; f <= cb.nform; f++) EXPECT_DOUBLE_EQ(cb.formdist(f), 2 * before[f - 1]) << f;

  test::EditRun bad = test::vxedit(kCube, "multiply 0\n");
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.err.find("The factor must be greater than zero"), std::string::npos) << bad.err;
}

}  // namespace
}  // namespace vx
