// The PNG raster file: the header chunks and pixels of each depth, read back by an
// independent decoder (Python with zlib) and checked by pngcheck; the band plan's
// bands giving the same file as one band; every failure telling the user once and
// leaving no file.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "devsupport/textfile.h"
#include "files/atomicfile.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "output/bands.h"
#include "output/glband.h"
#include "output/outseams.h"
#include "output/png.h"
#include "output/pngwrite.h"
#include "platform/qd_ctable.h"
#include "support/fixture.h"
#include "support/folder.h"
#include "support/pngdecode.h"
#include "support/samples.h"

namespace vx::test {

namespace fs = std::filesystem;

namespace {

using dev::slurp;

class PngTest : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    initdefaults();
    sb.version = "VORIX V7.4.0 ";
    sb.glmaxwh[0] = sb.glmaxwh[1] = 2048;
    sb.maxmem = 0;
    sb.drawmode = kDraw2D;
    savedfree = freememory;
    freememory = [] { return std::int64_t{1} << 30; };
    dir = tempDir("png");
    path = dir + "/out.png";
    outseams() = OutSeams{};
    outseams().savefile = [this](const std::string& title, const std::string&, const std::string& name,
                                 const std::string& ext, const std::string& filter, std::string& chosen) {
      asked.push_back(title + "|" + name + "|" + ext + "|" + filter);
      chosen = path;
      return true;
    };
  }
  void TearDown() override
  {
    qd::Raster::allocfail = nullptr;
    freememory = savedfree;
    outseams() = OutSeams{};
    ModelTest::TearDown();
  }
  // The sample crystal, calculated as the drawing tool does, with the output state
  // the raster dialog sets before it writes (resolution 300, black and white for 1 bit).
  void halite(int bits)
  {
    clearmodel();
    initdefaults();
    sb.version = "VORIX V7.4.0 ";
    ASSERT_TRUE(test::loadsample("halite.vxm"));
    sb.drawmode = kDraw2D;
    outputstate(bits);
  }
  void outputstate(int bits)
  {
    sb.landscape = 1;
    sb.pskind = 0;
    sb.pspvcolor = 0;
    sb.rastres = 300;
    sb.scrres = sb.devresx = sb.rastres;
    sb.devdash = sb.scrdash = sb.rastres * sb.dashlength;
    sb.curmono = bits == 1;
  }
  std::function<std::int64_t()> savedfree;
  std::string dir, path;
  std::vector<std::string> asked;
};

}  // namespace

TEST(PngPalette, SixteenBitComponentsRoundToEightBits)
{
  struct Case {
    qd::RGBColor in;
    std::array<std::uint8_t, 3> out;
  } cases[] = {
      {{65535, 32768, 0}, {255, 128, 0}},  // 32768 / 257 = 127.502
      {{0x3333, 0xCCCC, 0x1111}, {0x33, 0xCC, 0x11}},
      {{128, 129, 385}, {0, 1, 1}},  // 0.498, 0.502, 1.498
  };
  for (const Case& c : cases) EXPECT_EQ(pngpalentry(c.in), c.out) << c.in.red << " " << c.in.green;
}

TEST(FixedColourTable, TheMacSystemPaletteByAnIndependentBuild)
{
  // The palette as a short Python program builds it: the cube from light to dark
  // without black, the four ramps, black.
  dev::Run run = dev::runpython(R"PY(
cube = [0xFF, 0xCC, 0x99, 0x66, 0x33, 0x00]
ramp = [0xEE, 0xDD, 0xBB, 0xAA, 0x88, 0x77, 0x55, 0x44, 0x22, 0x11]
pal = [(r, g, b) for r in cube for g in cube for b in cube if (r, g, b) != (0, 0, 0)]
pal += [(v, 0, 0) for v in ramp] + [(0, v, 0) for v in ramp] + [(0, 0, v) for v in ramp]
pal += [(v, v, v) for v in ramp] + [(0, 0, 0)]
print(len(pal), ' '.join('%d %d %d' % (r * 257, g * 257, b * 257) for r, g, b in pal))
)PY");
  ASSERT_TRUE(run.ok);
  std::vector<double> v = dev::numbers(run.out);
  ASSERT_EQ(v.size(), 1u + 3 * 256);
  ASSERT_EQ(v[0], 256);
  const auto& t = qd::ctable8();
  ASSERT_EQ(t.size(), 256u);
  for (int i = 0; i < 256; i++) {
    EXPECT_EQ(t[i].red, v[1 + 3 * i]) << i;
    EXPECT_EQ(t[i].green, v[2 + 3 * i]) << i;
    EXPECT_EQ(t[i].blue, v[3 + 3 * i]) << i;
  }
  // Landmarks of that palette: white first, pure red at 35, the red ramp from 215, black last.
  EXPECT_EQ(t[0], (qd::RGBColor{65535, 65535, 65535}));
  EXPECT_EQ(t[35], (qd::RGBColor{65535, 0, 0}));
  EXPECT_EQ(t[215], (qd::RGBColor{0xEEEE, 0, 0}));
  EXPECT_EQ(t[255], (qd::RGBColor{0, 0, 0}));
}

// The three routines on a band of known pixels, one case a depth: what the file holds.
TEST_F(PngTest, BandPixelsOfEachDepthBecomeTheFilesSamples)
{
  struct Case {
    int bits, depth;               // raster file bits, band raster depth
    std::uint32_t word;            // the raw pixel put at (2, 1)
    std::vector<int> expect;       // its samples in the file
    std::vector<int> background;   // samples of an untouched (white) pixel
  } cases[] = {
      {1, 1, 1, {0}, {1}},                                     // black set bit -> grey 0
      {8, 8, 35, {35}, {0}},                                   // palette index as it is
      {16, 16, (31u << 10) | 1u, {248, 0, 8}, {248, 248, 248}}, // x555 (31, 0, 1)
      {16, 16, (16u << 10) | (8u << 5) | 4u, {128, 64, 32}, {248, 248, 248}},
      {24, 32, 0x00123456u, {0x12, 0x34, 0x56}, {255, 255, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    qd::Raster band;
    ASSERT_TRUE(band.create(13, 3, c.depth));
    std::uint8_t* row = band.row(1);
    switch (c.depth) {
    case 1: row[0] |= 0x80 >> 2; break;
    case 8: row[2] = static_cast<std::uint8_t>(c.word); break;
    case 16: { auto w = static_cast<std::uint16_t>(c.word); std::memcpy(row + 4, &w, 2); break; }
    default: std::memcpy(row + 8, &c.word, 4);
    }
    {
      AtomicFile out(path.c_str());
      ASSERT_TRUE(out.ok());
      sb.outfile = out.file();
      sb.rastbits = c.bits;
      sb.rastres = 300;
      sb.pixbase = band.pixels();
      sb.bandrowbytes = band.rowbytes();
      sb.bandfirst = 0;
      sb.bandlast = 2;
      ASSERT_TRUE(pngbegin(13, 3, 8, 0));
      ASSERT_TRUE(pngrows(1));
      ASSERT_TRUE(pngend());
      sb.outfile = nullptr;
      ASSERT_TRUE(out.commit());
    }
    PngImage d = decodepng(path);
    ASSERT_TRUE(d.ok);
    const int ch = d.channels();
    ASSERT_EQ(static_cast<int>(c.expect.size()), ch);
    for (int k = 0; k < ch; k++) {
      EXPECT_EQ(d.rows[1][2 * ch + k], c.expect[k]) << "channel " << k;
      EXPECT_EQ(d.rows[1][1 * ch + k], c.background[k]) << "channel " << k;
      EXPECT_EQ(d.rows[0][2 * ch + k], c.background[k]) << "channel " << k;
    }
    EXPECT_TRUE(dev::runcommand("pngcheck -q '" + path + "' >/dev/null").ok);
  }
}

TEST_F(PngTest, RowsFromTheLastUpWithoutTheTopDownFlag)
{
  qd::Raster band;
  ASSERT_TRUE(band.create(8, 4, 32));
  for (int y = 0; y < 4; y++) band.setpixel(0, y, {static_cast<std::uint16_t>(y * 257 * 10), 0, 0});
  for (int topdown : {1, 0}) {
    SCOPED_TRACE(topdown);
    {
      AtomicFile out(path.c_str());
      sb.outfile = out.file();
      sb.rastbits = 24;
      sb.pixbase = band.pixels();
      sb.bandrowbytes = band.rowbytes();
      sb.bandfirst = 0;
      sb.bandlast = 3;
      ASSERT_TRUE(pngbegin(8, 4, 8, 0));
      ASSERT_TRUE(pngrows(topdown));
      ASSERT_TRUE(pngend());
      sb.outfile = nullptr;
      ASSERT_TRUE(out.commit());
    }
    PngImage d = decodepng(path);
    ASSERT_TRUE(d.ok);
    for (int y = 0; y < 4; y++) EXPECT_EQ(d.rows[y][0], 10 * (topdown ? y : 3 - y)) << y;
  }
}

// The whole output at each depth: pngcheck passes the file and shows its chunks;
// the decoder sees the header the depth asks for.
TEST_F(PngTest, EachDepthMakesAValidFileWithItsChunks)
{
  struct Case {
    int bits;
    int depth, type;          // IHDR bit depth and colour type
    bool plte, sbit;
    const char* kind;         // pngcheck's words for the image
  } cases[] = {
      {1, 1, 0, false, false, "1-bit grayscale"},
      {8, 8, 3, true, false, "8-bit palette"},
      {16, 8, 2, false, true, "24-bit RGB"},
      {24, 8, 2, false, false, "24-bit RGB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    halite(c.bits);
    ui.clear();
    writeraster(120, 90, c.bits);
    EXPECT_EQ(ui.count("message"), 0);
    ASSERT_TRUE(fs::exists(path));
    dev::Run check = dev::runcommand("pngcheck -v '" + path + "'");
    EXPECT_TRUE(check.ok) << check.out;
    EXPECT_NE(check.out.find("120 x 90 image, " + std::string(c.kind) + ", non-interlaced"), std::string::npos)
        << check.out;
    EXPECT_NE(check.out.find("11811x11811 pixels/meter (300 dpi)"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("Software"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("No errors detected"), std::string::npos) << check.out;

    PngImage d = decodepng(path);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.w, 120);
    EXPECT_EQ(d.h, 90);
    EXPECT_EQ(d.depth, c.depth);
    EXPECT_EQ(d.type, c.type);
    EXPECT_EQ(d.interlace, 0);
    EXPECT_EQ(d.phys, (std::vector<int>{11811, 11811, 1}));  // 300 dpi x 39.3700787, per metre
    EXPECT_EQ(d.texts, (std::vector<std::string>{"Title=", "Software=VORIX V7.4.0 "}));
    EXPECT_EQ(d.sbit, c.sbit ? (std::vector<int>{5, 5, 5}) : (std::vector<int>{}));
    EXPECT_EQ(d.plte.size(), c.plte ? 768u : 0u);
    if (c.plte)
      for (int i : {0, 35, 215, 255})
        for (int k = 0; k < 3; k++) {
          const qd::RGBColor e = qd::ctable8()[i];
          const std::uint16_t comp = k == 0 ? e.red : k == 1 ? e.green : e.blue;
          EXPECT_EQ(d.plte[3 * i + k], comp / 257) << i;
        }
    // Chunk order: the header before the image, the image last.
    ASSERT_GE(d.chunks.size(), 4u);
    EXPECT_EQ(d.chunks.front(), "IHDR");
    EXPECT_EQ(d.chunks.back(), "IEND");
    EXPECT_EQ(d.chunks[d.chunks.size() - 2], "IDAT");

    // The picture is there: a white (background) corner, 5 bits a component at 16
    // bits, and dark edge pixels.
    EXPECT_EQ(d.rgb(0, 0), c.bits == 16 ? 0xF8F8F8u : 0xFFFFFFu);
    int dark = 0;
    for (int y = 0; y < d.h; y++)
      for (int x = 0; x < d.w; x++) dark += d.rgb(x, y) == 0;
    EXPECT_GT(dark, 50);
    // State given back.
    EXPECT_EQ(sb.outmode, kOutScreen);
    EXPECT_EQ(sb.outfile, nullptr);
    EXPECT_EQ(sb.gworld, nullptr);
    EXPECT_EQ(ui.busyDepth(), 0);
    EXPECT_EQ(sb.rastbits, c.bits);
  }
  EXPECT_EQ(asked.front(), "Write a .PNG Raster File|untitled.png|png|PNG files (*.png)|*.png;*.png");
}

TEST_F(PngTest, OneBitLineIsZeroOnOnes)
{
  halite(1);
  writeraster(120, 90, 1);
  PngImage d = decodepng(path);
  ASSERT_TRUE(d.ok);
  ASSERT_EQ(d.depth, 1);
  int zeros = 0, ones = 0;
  for (const auto& row : d.rows)
    for (int v : row) (v == 0 ? zeros : ones)++;
  EXPECT_EQ(d.rows[0][0], 1);   // background
  EXPECT_GT(zeros, 50);         // the edges
  EXPECT_GT(ones, 10 * zeros);  // mostly background
  // The middle row crosses the crystal's outline: a 1 -> 0 step and back.
  const auto& mid = d.rows[45];
  int steps = 0;
  for (int x = 1; x < d.w; x++) steps += mid[x] != mid[x - 1];
  EXPECT_GE(steps, 4);
}

TEST_F(PngTest, BackgroundColourThroughEachDepth)
{
  // An empty picture is the background alone: (255, 0, 8) is x555 (31, 0, 1).
  struct Case {
    int bits;
    std::uint32_t rgb;
  } cases[] = {
      {16, 0xF80008},  // (31, 0, 1) << 3
      {24, 0xFF0008},
      {8, 0xFF0000},   // the nearest palette colour, pure red
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    outputstate(c.bits);
    sb.bgcolor = rgbpack(255, 0, 8);
    writeraster(20, 10, c.bits);
    PngImage d = decodepng(path);
    ASSERT_TRUE(d.ok);
    for (int y : {0, 9})
      for (int x : {0, 19}) EXPECT_EQ(d.rgb(x, y), c.rgb) << x << "," << y;
  }
}

TEST_F(PngTest, FourBandsGiveTheSameFileAsOne)
{
  for (int bits : {1, 8, 16, 24}) {
    SCOPED_TRACE(bits);
    halite(bits);
    ui.clear();
    sb.maxmem = 0;  // one band: the free memory is large
    writeraster(120, 90, bits);
    EXPECT_EQ(ui.count("question"), 0);
    PngImage one = decodepng(path);
    ASSERT_TRUE(one.ok);

    // A budget of 23 rows out of the free memory (80 % of it): rows 0-22, 23-45,
    // 46-68 and 69-89.
    const int rowbytes = (120 * (bits == 24 ? 32 : bits) + 7) / 8;
    freememory = [&] { return static_cast<std::int64_t>(23 * rowbytes / 0.8) + 1; };
    ui.clear();
    ui.answers.push_back(ui::Answer::Ok);
    writeraster(120, 90, bits);
    freememory = [] { return std::int64_t{1} << 30; };
    auto q = ui.of("question");
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].title, "");
    EXPECT_EQ(q[0].text, "Writing raster file - will use 4 bands");
    PngImage many = decodepng(path);
    ASSERT_TRUE(many.ok);
    EXPECT_EQ(many.rows, one.rows);
    EXPECT_EQ(many.plte, one.plte);
  }
}

TEST_F(PngTest, CancelOnTheBandsQuestionLeavesNoFile)
{
  halite(24);
  { std::ofstream(path) << "old"; }
  sb.maxmem = 8;  // 8192 bytes: 17 rows of 480 bytes, 6 bands
  ui.answers.push_back(ui::Answer::Cancel);
  writeraster(120, 90, 24);
  EXPECT_EQ(sb.iabort, 1);
  EXPECT_EQ(ui.of("question").at(0).text, "Writing raster file - will use 6 bands");
  EXPECT_EQ(slurp(path), "old");
  EXPECT_EQ(listing(dir), std::vector<std::string>{"out.png"});
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_EQ(sb.outmode, kOutScreen);
}

TEST_F(PngTest, BandMemoryFailuresEndBeforeAFileIsChosen)
{
  halite(16);
  sb.maxmem = 4;  // 4096 bytes: 17 rows of 240 bytes
  qd::Raster::allocfail = [](std::size_t) { return true; };
  writeraster(120, 90, 16);
  auto msgs = ui.of("message");
  ASSERT_GE(msgs.size(), 2u);
  EXPECT_EQ(msgs[0].title, "Error");
  EXPECT_EQ(msgs[0].text, "Memory allocation failed - try setting Maximum Memory to less than 3 KBytes");  // 17*240/1028
  EXPECT_EQ(msgs.back().text, "Less than two rows in band - process aborted");
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(listing(dir).empty());
  EXPECT_EQ(ui.busyDepth(), 0);
}

TEST_F(PngTest, NoFileChosenOrNoFolderWritesNothing)
{
  struct Case {
    bool cancel;
    std::string target;
    const char* title;
    std::string text;
  } cases[] = {
      {true, "", "Message", "Failed to open file"},
      {false, "/no/such/folder/out.png", "Error", "Error in fopen: /no/such/folder/out.png: No such file or directory"},
      {false, "", "Error", ""},  // a folder where the file should be: see below
  };
  { std::ofstream(dir + "/plainfile") << "x"; }
  cases[2].target = dir + "/plainfile/out.png";  // a file's name used as a folder
  cases[2].text = "Error in fopen: " + cases[2].target + ": Not a directory";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    outputstate(24);
    ui.clear();
    outseams().savefile = [&](const std::string&, const std::string&, const std::string&, const std::string&,
                              const std::string&, std::string& chosen) {
      chosen = c.target;
      return !c.cancel;
    };
    writeraster(40, 30, 24);
    auto msgs = ui.of("message");
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].title, c.title);
    EXPECT_EQ(msgs[0].text, c.text);
    EXPECT_EQ(listing(dir), std::vector<std::string>{"plainfile"}) << "nothing new";
    EXPECT_EQ(sb.outmode, kOutScreen);
  }
  // No chooser at all behaves as a cancelled one.
  outseams().savefile = nullptr;
  ui.clear();
  writeraster(40, 30, 24);
  EXPECT_EQ(ui.of("message").at(0).text, "Failed to open file");
}

TEST_F(PngTest, AFullDiskAfterTheHeaderKeepsTheOldFile)
{
  // Files of this process may grow to 2000 bytes: the header fits, the image not.
  // A small image still fits the stream's buffer and fails when the file is
  // finished; a large one fails inside the library while its rows are written.
  struct Case {
    double w, h;
    const char* liberror;  // what the library reported
  } cases[] = {
      {600, 400, ""},
      {3000, 2000, "Write Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w);
    halite(24);
    sb.maxmem = 0;  // one band
    ui.clear();
    { std::ofstream(path) << "old"; }
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto oldsig = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 2000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int prbackgr = sb.prbackgr = 0;
    writeraster(c.w, c.h, 24);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldsig);
    auto msgs = ui.of("message");
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].title, "Error");
    EXPECT_EQ(msgs[0].text, "Error writing PNG file - file aborted");
    EXPECT_STREQ(pnglasterror(), c.liberror);
    EXPECT_EQ(slurp(path), "old");
    EXPECT_EQ(listing(dir), std::vector<std::string>{"out.png"});
    EXPECT_EQ(sb.prbackgr, prbackgr);
    EXPECT_EQ(sb.outfile, nullptr);
    EXPECT_EQ(sb.outmode, kOutScreen);
    EXPECT_EQ(ui.busyDepth(), 0);
    // The routines are free for the next file.
    ui.clear();
    writeraster(60, 40, 24);
    EXPECT_EQ(ui.count("message"), 0);
    EXPECT_TRUE(decodepng(path).ok);
  }
}

TEST_F(PngTest, ABandThatCannotBeDrawnKeepsTheOldFile)
{
  // The 16-bit band (240 bytes a row) is had; the 32-bit raster it is drawn through
  // (480 bytes a row) is not.
  halite(16);
  { std::ofstream(path) << "old"; }
  qd::Raster::allocfail = [](std::size_t bytes) { return bytes > 240 * 90; };
  writeraster(120, 90, 16);
  auto msgs = ui.of("message");
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].title, "Error");
  EXPECT_EQ(msgs[0].text, "Memory allocation failed while drawing - file aborted");
  EXPECT_EQ(slurp(path), "old");
  EXPECT_EQ(listing(dir), std::vector<std::string>{"out.png"});
  EXPECT_EQ(sb.outmode, kOutScreen);
  EXPECT_EQ(ui.busyDepth(), 0);
}

TEST_F(PngTest, OpenGLModesWriteColour)
{
  sb.drawmode = kDrawGL;
  ASSERT_TRUE(IsOpenGLMode());
  outputstate(1);
  // The off-screen renderer by default (an empty seam counts as it): nothing to draw in
  // an empty model, black and white, so a white colour file.
  glbandrender = nullptr;
  writeraster(40, 30, 1);
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_EQ(asked.size(), 1u);
  {
    PngImage d = decodepng(path);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.type, 2);
    EXPECT_EQ(d.rgb(0, 0), 0xFFFFFFu);
    EXPECT_EQ(d.rgb(39, 29), 0xFFFFFFu);
  }

  // With a renderer the file is 24-bit colour whatever size was asked for.
  int depth = 0;
  glbandrender = [&](qd::Raster& band, const BandPlan&, int) {
    depth = band.depth();
    for (int y = 0; y <= sb.bandlast - sb.bandfirst; y++)
      for (int x = 0; x < band.width(); x++) band.setpixel(x, y, {0, 0, 65535});
    return true;
  };
  ui.clear();
  writeraster(40, 30, 1);
  glbandrender = glrasterband;
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_EQ(depth, 32);
  EXPECT_EQ(sb.rastbits, 24);
  PngImage d = decodepng(path);
  ASSERT_TRUE(d.ok);
  EXPECT_EQ(d.type, 2);
  EXPECT_EQ(d.rgb(39, 29), 0x0000FFu);
}

}  // namespace vx::test
