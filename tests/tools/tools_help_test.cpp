// The developer tools' manners: "--help" prints the usage on standard output and ends
// with 0, wherever it stands among the arguments; no arguments print the same usage
// on standard error with the tool's error code; vximport lists the formats of the
// import choice; vxexport explains its options and names the file it could not open.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "devsupport/textfile.h"
#include "import/import.h"
#include "support/fixture.h"

namespace vx {
namespace {

struct ToolRun {
  int code = -1;
  std::string out, err;
};

// Runs the tool of the build with the arguments, its standard error kept apart.
ToolRun runtool(const std::string& tool, const std::string& args)
{
  const std::string folder = test::tempDir("toolhelp");
  const std::string err = folder + "/stderr";
  const dev::Run r =
      dev::runcommand("'" + std::string(VORIX_TOOLS_DIR) + "/" + tool + "' " + args + " 2>'" + err + "'");
  ToolRun run{r.code, r.out, dev::slurp(err)};
  std::filesystem::remove_all(folder);
  return run;
}

// Every tool: the first line of its usage, and its exit code for missing arguments.
struct Tool {
  const char* name;
  const char* usage;
  int code;
};
const Tool kTools[] = {
    {"vxdump", "usage: vxdump [--answer yes|no] FILE.vxm\n", 3},
    {"vxsg", "usage: vxsg [--vol1] [--hall] SYMBOL | vxsg --ops FILE\n", 2},
    {"vxdraw", "usage: vxdraw FILE.vxm OUT.png [--mode single|stereo|anaglyph|stereonet|sections|gl|gl-stereo]\n", 3},
    {"vximport",
     "usage: vximport FORMAT FILE [--impsym 0|1] [--dataset K] [--save OUT.vxm]  (FORMAT 1..21 or its name)\n", 2},
    {"vxexport", "usage: vxexport FILE.vxm FORMAT OUT [--size WxH] [--frames N]\n", 2},
    {"vxsection", "usage: vxsection FILE.vxm [--height H] [--zone N] [--png OUT.png] [--size WxH] [--precise]\n", 3},
    {"vxedit", "usage: vxedit IN.vxm OUT.vxm [--answer yes|no] < COMMANDS\n", 3},
    {"mknewref", "usage: mknewref CASE OUTPUT.vxm\n", 4},
    {"mksamples", "usage: mksamples OUTDIR\n", 2},
    {"mksamples_twins", "usage: mksamples_twins OUTDIR\n", 2},
    {"mksamples_cart", "usage: mksamples_cart OUTDIR\n", 2},
    {"vrmlprobe", "usage: vrmlprobe FILE.wrl\n", 2},
    {"vxzmat", "usage: vxzmat FILE\n", 2},
};

std::string firstline(const std::string& text) { return text.substr(0, text.find('\n') + 1); }

TEST(ToolHelp, UsageOnStandardOutput)
{
  for (const Tool& t : kTools) {
    // "--help" alone, after other arguments (vxsection once read it as its file), and
    // before a file that does not exist: the usage, nothing else.
    for (const char* args : {"--help", "x.vxm --help", "--help /no/such/file.vxm"}) {
      const ToolRun r = runtool(t.name, args);
      EXPECT_EQ(r.code, 0) << t.name << " " << args;
      EXPECT_EQ(firstline(r.out), t.usage) << t.name << " " << args;
      EXPECT_EQ(r.err, "") << t.name << " " << args;
    }
    // Without arguments: the same usage on standard error, the tool's error code.
    const ToolRun help = runtool(t.name, "--help");
    const ToolRun none = runtool(t.name, "");
    EXPECT_EQ(none.code, t.code) << t.name;
    EXPECT_EQ(none.out, "") << t.name;
    EXPECT_EQ(none.err, help.out) << t.name;
  }
  // vxedit took "-h" before "--help" came to every tool; it keeps it.
  const ToolRun h = runtool("vxedit", "-h");
  EXPECT_EQ(h.code, 0);
  EXPECT_EQ(firstline(h.out), "usage: vxedit IN.vxm OUT.vxm [--answer yes|no] < COMMANDS\n");
}

// vximport's usage lists the 21 positions of the import choice, each with the short
// name the tool takes for it and the name the import table gives it; the positions the
// reader tests import CIF, FULLPROF and WIEN2K files with are known from those tests.
TEST(ToolHelp, VxImportListsTheFormats)
{
  const ToolRun r = runtool("vximport", "--help");
  ASSERT_EQ(r.code, 0);
  clearmodel();
  initimport();
  setimportlabels();
  ASSERT_EQ(sb.nimplabel, 21);
  const char* names[] = {"inp",         "fdat",          "shelx",       "cif",     "dbws",    "lhpm",   "icsd-retrieve",
                         "icsd-cansnd", "icsd-original", "icsd-findit", "ortep",   "xtlview", "rietan", "gsas",
                         "ammin",       "fullprof",      "kelbo",       "tremlox", "wien2k",  "pellor", "iza"};
  std::string expected =
      "usage: vximport FORMAT FILE [--impsym 0|1] [--dataset K] [--save OUT.vxm]  (FORMAT 1..21 or its "
      "name)\nFORMAT:\n";
  for (int k = 0; k < sb.nimplabel; k++) {
    char line[64];
    std::snprintf(line, sizeof line, "  %2d  %-14s %s\n", k + 1, names[k],
                  sb.implabel[static_cast<std::size_t>(k)].c_str());
    expected += line;
  }
  EXPECT_EQ(r.out, expected);
  for (const char* line :
       {"   4  cif            CIF\n", "  16  fullprof       FULLPROF\n", "  19  wien2k         WIEN2K\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line;
}

// vxexport explains its options; a file it cannot open is named in the message.
TEST(ToolHelp, VxExportOptionsAndTheFileItCannotOpen)
{
  const ToolRun r = runtool("vxexport", "--help");
  ASSERT_EQ(r.code, 0);
  EXPECT_NE(r.out.find("\n       --frames N: the frames of a movie (mov, swf: N from 1 to 360); for the other"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\n       --size WxH: "), std::string::npos) << r.out;

  const std::string sample = std::string(VORIX_SOURCE_DIR) + "/data/samples/halite.vxm";
  const std::string out = "/no/such/folder/halite.png";
  const ToolRun png = runtool("vxexport", "'" + sample + "' png '" + out + "'");
  EXPECT_EQ(png.code, 1);
  EXPECT_NE(png.err.find("Error: Error in fopen: " + out + ": No such file or directory\n"), std::string::npos)
      << png.err;
}

// vxsg --ops ends with 0 when it prints a group, a table setting's or not (C m in the
// primitive cell b, (a-b)/2, -c once printed its number and ended with 1), and with 1
// when the operators give none; every line is read whole.
TEST(ToolHelp, VxSgOpsEndsWithZeroWhenItPrintsAGroup)
{
  const struct {
    const char* ops;
    int code;
    const char* number;
  } cases[] = {
      {"x,y,z\n-x,y+1/2,-z+1/2\n-x,-y,-z\nx,-y+1/2,z+1/2\n", 0, "number 14\n"},
      {"x,y,z\n-x+y,y,z\n", 0, "number 8\n"},
      {"x,y,z\nx+1/3,y,z\n", 1, nullptr},
      // A line longer than an operator slot is read whole (its first 31 characters
      // read as -x,y+1/2,-z).
      {"x,y,z\n-x + 0.000000, y + 0.500000, -z + 0.500000\n-x,-y,-z\nx,-y+1/2,z+1/2\n", 0, "number 14\n"},
  };
  const std::string folder = test::tempDir("vxsgops");
  for (const auto& c : cases) {
    const std::string path = folder + "/ops.txt";
    ASSERT_TRUE(dev::spill(path, c.ops));
    const ToolRun r = runtool("vxsg", "--ops '" + path + "'");
    EXPECT_EQ(r.code, c.code) << c.ops;
    if (c.number)
      EXPECT_EQ(firstline(r.out), c.number) << c.ops;
    else
      EXPECT_EQ(r.out, "") << c.ops;
  }
}

}  // namespace
}  // namespace vx
