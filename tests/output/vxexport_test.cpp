// tools/vxexport: each format written from a sample crystal and read by its oracle;
// the frame of --size; what it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "devsupport/oracle.h"
#include "devsupport/textfile.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

const std::string kHalite = std::string(VORIX_SOURCE_DIR) + "/data/samples/halite.vxm";

// Runs vxexport with the arguments; standard error joins standard output.
dev::Run vxexport(const std::string& args)
{
  return dev::runcommand(std::string("'") + VORIX_TOOLS_DIR + "/vxexport' " + args + " 2>&1");
}

struct Case {
  const char* format;
  const char* size;    // --size, or empty
  const char* oracle;  // shell command on OUT ('%' stands for the path); must exit 0
  const char* expect;  // text its output must hold
};

}  // namespace

TEST(VxExport, EveryFormatIsReadByItsOracle)
{
  const std::string dir = tempDir("vxexport");
  const Case cases[] = {
      {"eps", "", "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox % 2>&1", "%%BoundingBox"},
      {"eps-bitmap", "--size 300x200", "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox % 2>&1", "%%BoundingBox"},
      {"hpgl", "", "hp2xx -m pbm -f %.pbm % 2>&1", "HPGL command(s) ignored: 0"},
      {"pict", "--size 320x240", "/usr/bin/identify %", "PICT 320x240"},
      {"png", "--size 320x240", "pngcheck -v %", "320 x 240 image"},
      {"results", "", "cat %", "Total area:       24.0000   Total volume:        8.0000"},
      {"vrml", "", "'" VORIX_TOOLS_DIR "/vrmlprobe' %", "info Viewer Examiner"},
      {"pov", "", "povray +W80 +H60 -D +I% +O%.png 2>&1", "POV-Ray finished"},
      {"obj", "", "assimp info % 2>&1", "Faces:              12"},
      {"stl", "", "admesh % 2>&1", "Number of parts       :     1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const std::string out = dir + "/out." + c.format;
    dev::Run run = vxexport("'" + kHalite + "' " + c.format + " '" + out + "' " + c.size);
    ASSERT_EQ(run.code, 0) << run.out;
    std::string cmd = c.oracle;
    for (std::size_t at; (at = cmd.find('%')) != std::string::npos && cmd.compare(at, 2, "%%") != 0;)
      cmd.replace(at, 1, "'" + out + "'");
    dev::Run check = dev::runcommand(cmd);
    EXPECT_TRUE(check.ok) << cmd << "\n" << check.out;
    EXPECT_NE(check.out.find(c.expect), std::string::npos) << check.out;
  }
}

TEST(VxExport, RefusesWhatItCannotWrite)
{
  const std::string dir = tempDir("vxexport-bad");
  struct Row {
    std::string args;
    int code;
  } rows[] = {
      {"'" + kHalite + "' tiff '" + dir + "/x'", 2},                       // no such format
      {"'" + kHalite + "' png '" + dir + "/x' --size 0x10", 2},            // no frame
      {"'" + dir + "/missing.vxm' eps '" + dir + "/x.eps'", 1},            // no data file
      {"'" + kHalite + "' eps '" + dir + "/no/such/folder/x.eps'", 1},     // the file cannot be made
  };
  for (const Row& r : rows) {
    dev::Run run = vxexport(r.args);
    EXPECT_EQ(run.code, r.code) << r.args << "\n" << run.out;
  }
  EXPECT_FALSE(std::filesystem::exists(dir + "/x.eps"));
}

}  // namespace vx::test
