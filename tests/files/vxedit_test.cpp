// The vxedit developer tool, run as a program: its frame (reading, writing, unknown
// commands, arguments); the commands of each area are tested with their area.
#include <fstream>

#include <gtest/gtest.h>

#include "devsupport/textfile.h"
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

}  // namespace
}  // namespace vx
