// tools/vxexport: each format written from a sample crystal and read by its oracle;
// the frame of --size; a host with guests centred in the frame; what it refuses.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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

// The video stream of a movie as ffprobe reads it, all frames decoded.
#define kMovieProbe                                                                                       \
  "ffprobe -v error -count_frames -show_entries "                                                          \
  "stream=codec_name,codec_tag_string,width,height,time_base,nb_read_frames -of csv=p=0 % 2>&1"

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
      // The movies with the dialog's defaults: 10 frames of 288 x 288, or the frame of --size.
      {"mov", "", kMovieProbe, "qtrle,rle ,288,288,1/600,10"},
      {"swf", "--size 160x120", kMovieProbe, "rawvideo,[0]RGB,160,120,1/15,10"},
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

// Rutile needles on a hematite plate lie to one side of the host's centre: the picture
// of all the bodies is centred in the frame of each writer that has one, as on the
// screen. The drawn extent comes from the oracle: ghostscript's bounding box inside the
// EPS file's frame, ImageMagick's trim box inside the PNG image.
TEST(VxExport, AHostWithGuestsIsCentredInTheFrame)
{
  const std::string dir = tempDir("vxexport-centred");
  const std::string sample = std::string(VORIX_SOURCE_DIR) + "/data/samples/rutile-on-hematite.vxm";
  struct Extent {
    double left, bottom, right, top;  // drawn part
    double x0, y0, x1, y1;            // frame
  };
  for (const char* format : {"eps", "png"}) {
    SCOPED_TRACE(format);
    const std::string out = dir + "/out." + format;
    dev::Run run = vxexport("'" + sample + "' " + format + " '" + out + "' --size 600x450");
    ASSERT_EQ(run.code, 0) << run.out;
    Extent e{};
    if (std::string(format) == "eps") {
      const std::string text = dev::slurp(out);
      const std::size_t b = text.find("%%BoundingBox:");
      ASSERT_NE(b, std::string::npos);
      const std::vector<double> frame = dev::numbers(text.substr(b + 14, text.find('\n', b) - b - 14));
      dev::Run bbox = dev::runcommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox '" + out + "' 2>&1");
      ASSERT_TRUE(bbox.ok) << bbox.out;
      const std::size_t at = bbox.out.find("%%HiResBoundingBox:");
      ASSERT_NE(at, std::string::npos) << bbox.out;
      const std::vector<double> drawn = dev::numbers(bbox.out.substr(at + 19));
      ASSERT_GE(frame.size(), 4u);
      ASSERT_GE(drawn.size(), 4u);
      e = {drawn[0], drawn[1], drawn[2], drawn[3], frame[0], frame[1], frame[2], frame[3]};
    } else {
      // "WxH+X+Y W H": the trim box, then the image's size.
      dev::Run trim = dev::runcommand("/usr/bin/identify -format '%@ %w %h' '" + out + "' 2>&1");
      ASSERT_TRUE(trim.ok) << trim.out;
      int w, h, x, y, W, H;
      ASSERT_EQ(std::sscanf(trim.out.c_str(), "%dx%d+%d+%d %d %d", &w, &h, &x, &y, &W, &H), 6) << trim.out;
      e = {double(x), double(y), double(x + w), double(y + h), 0, 0, double(W), double(H)};
    }
    const double fw = e.x1 - e.x0, fh = e.y1 - e.y0;
    ASSERT_GT(e.right - e.left, 0.5 * fw) << "the picture fills the frame across";
    EXPECT_NEAR(e.left - e.x0, e.x1 - e.right, 0.02 * fw) << "left and right margins";
    EXPECT_NEAR(e.bottom - e.y0, e.y1 - e.top, 0.02 * fh) << "bottom and top margins";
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
      {"'" + kHalite + "' mov '" + dir + "/x' --frames 361", 2},           // more frames than a movie has
      {"'" + kHalite + "' swf '" + dir + "/x' --frames 0", 2},
      {"'" + dir + "/missing.vxm' eps '" + dir + "/x.eps'", 1},            // no data file
      {"'" + kHalite + "' eps '" + dir + "/no/such/folder/x.eps'", 1},     // the file cannot be made
  };
  for (const Row& r : rows) {
    dev::Run run = vxexport(r.args);
    EXPECT_EQ(run.code, r.code) << r.args << "\n" << run.out;
  }
  EXPECT_FALSE(std::filesystem::exists(dir + "/x.eps"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/x"));
}

// A bad argument is named on its own line above the usage, with what is allowed; the
// exit code stays that of bad arguments and nothing is written.
TEST(VxExport, NamesTheArgumentItRefuses)
{
  const std::string dir = tempDir("vxexport-args");
  const dev::Run help = dev::runcommand(std::string("'") + VORIX_TOOLS_DIR + "/vxexport' --help");
  ASSERT_EQ(help.code, 0);
  const std::string usage = help.out;
  ASSERT_EQ(usage.rfind("usage: vxexport FILE.vxm FORMAT OUT", 0), 0u) << usage;
  const std::string in = "'" + kHalite + "' ", out = " '" + dir + "/x'";
  struct Row {
    std::string args, first;  // the arguments after FILE.vxm, the line above the usage
  } rows[] = {
      {"swf" + out + " --frames 0", "--frames: '0' is not a whole number from 1 to 360"},
      {"swf" + out + " --frames abc", "--frames: 'abc' is not a whole number from 1 to 360"},
      {"mov" + out + " --frames 361", "--frames: '361' is not a whole number from 1 to 360"},
      {"png" + out + " --frames 12x", "--frames: '12x' is not a whole number from 1 to 360"},
      {"png" + out + " --frames -3", "--frames: '-3' is not a whole number from 1 to 360"},
      {"png" + out + " --size -5x10", "--size: '-5x10' is not WxH, two whole numbers from 1 to 100000"},
      {"png" + out + " --size 0x10", "--size: '0x10' is not WxH, two whole numbers from 1 to 100000"},
      {"png" + out + " --size 300", "--size: '300' is not WxH, two whole numbers from 1 to 100000"},
      {"png" + out + " --size 30x20mm", "--size: '30x20mm' is not WxH, two whole numbers from 1 to 100000"},
      {"png" + out + " --size 100001x10", "--size: '100001x10' is not WxH, two whole numbers from 1 to 100000"},
      {"png" + out + " --frames", "--frames: N is missing"},
      {"png" + out + " --size", "--size: WxH is missing"},
      {"png" + out + " --colour red", "'--colour' is not an option"},
      {"tiff" + out,
       "FORMAT: 'tiff' is not one of eps, eps-bitmap, hpgl, pict, png, results, vrml, pov, obj, stl, "
       "mov, swf"},
  };
  for (const Row& r : rows) {
    dev::Run run = vxexport(in + r.args);
    EXPECT_EQ(run.code, 2) << r.args;
    EXPECT_EQ(run.out, r.first + "\n" + usage) << r.args;
  }
  EXPECT_FALSE(std::filesystem::exists(dir + "/x"));
}

// --frames N makes a movie of N frames, each format alike.
TEST(VxExport, FramesOfAMovie)
{
  const std::string dir = tempDir("vxexport-frames");
  struct Row {
    const char* format;
    int frames;
  } rows[] = {{"mov", 1}, {"mov", 3}, {"swf", 3}, {"swf", 12}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.format) + " " + std::to_string(r.frames));
    const std::string out = dir + "/spin." + r.format;
    dev::Run run = vxexport("'" + kHalite + "' " + r.format + " '" + out + "' --size 64x48 --frames " +
                            std::to_string(r.frames));
    ASSERT_EQ(run.code, 0) << run.out;
    dev::Run probe = dev::runcommand("ffprobe -v error -count_frames -show_entries stream=width,height,nb_read_frames "
                                     "-of csv=p=0 '" + out + "' 2>&1");
    EXPECT_EQ(probe.out, "64,48," + std::to_string(r.frames) + "\n");
  }
}

}  // namespace vx::test
