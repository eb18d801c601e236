// Rotation movies: the frame count, the turns and the turn back; the Flash file walked
// tag by tag here and read by two other readers (yaswfp, FFmpeg's swf demuxer) whose
// pixels must equal the PNG raster files of the same views; the QuickTime file read by
// ffprobe and decoded by ffmpeg; every failure leaving no file and the view as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "core/view.h"
#include "devsupport/oracle.h"
#include "devsupport/textfile.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "output/bands.h"
#include "output/mov.h"
#include "output/movie.h"
#include "output/outseams.h"
#include "output/png.h"
#include "output/swf.h"
#include "output/swfwriter.h"
#include "support/fixture.h"
#include "support/folder.h"
#include "support/model.h"
#include "support/samples.h"

namespace vx::test {

namespace fs = std::filesystem;

namespace {

void expectnear(const std::vector<double>& a, const std::vector<double>& b, double tol)
{
  ASSERT_EQ(a.size(), b.size());
  double worst = 0;
  for (std::size_t i = 0; i < a.size(); i++) worst = std::max(worst, std::fabs(a[i] - b[i]));
  EXPECT_LE(worst, tol);
}

// The tags of an SWF file as this test reads it, independently of the writer.
struct SwfTag {
  int code = -1;
  std::size_t at = 0, length = 0;  // body offset and length
};

struct SwfFile {
  bool ok = false;
  std::string why;
  int version = 0;
  std::uint32_t length = 0;
  std::int64_t rect[4] = {};
  int rate = 0, frames = 0;
  std::vector<SwfTag> tags;
  std::size_t end = 0;  // offset after the last tag
};

unsigned u16(const std::string& d, std::size_t at)
{
  return static_cast<unsigned char>(d[at]) | static_cast<unsigned char>(d[at + 1]) << 8;
}

std::uint32_t u32(const std::string& d, std::size_t at) { return u16(d, at) | static_cast<std::uint32_t>(u16(d, at + 2)) << 16; }

SwfFile walkswf(const std::string& d)
{
  SwfFile f;
  if (d.size() < 12 || d.compare(0, 3, "FWS") != 0) {
    f.why = "no FWS header";
    return f;
  }
  f.version = static_cast<unsigned char>(d[3]);
  f.length = u32(d, 4);
  // RECT: 5 bits of size, then four signed fields.
  std::size_t bit = 8 * 8;
  auto take = [&](int n) {
    std::int64_t v = 0;
    for (int i = 0; i < n; i++, bit++) v = v << 1 | ((static_cast<unsigned char>(d[bit / 8]) >> (7 - bit % 8)) & 1);
    return v;
  };
  const int n = static_cast<int>(take(5));
  for (auto& r : f.rect) {
    r = take(n);
    if (n > 0 && (r >> (n - 1)) & 1) r -= std::int64_t{1} << n;
  }
  std::size_t at = (bit + 7) / 8;
  f.rate = static_cast<int>(u16(d, at));
  f.frames = static_cast<int>(u16(d, at + 2));
  at += 4;
  for (;;) {
    if (at + 2 > d.size()) {
      f.why = "tags run past the end";
      return f;
    }
    SwfTag t;
    const unsigned head = u16(d, at);
    t.code = static_cast<int>(head >> 6);
    t.length = head & 0x3F;
    at += 2;
    if (t.length == 0x3F) {
      t.length = u32(d, at);
      at += 4;
      if (t.length < 63) {
        f.why = "a long header for a short tag";
        return f;
      }
    }
    t.at = at;
    at += t.length;
    if (at > d.size()) {
      f.why = "a tag runs past the end";
      return f;
    }
    f.tags.push_back(t);
    if (t.code == kSwfEnd) break;
  }
  f.end = at;
  f.ok = true;
  return f;
}

// yaswfp reads the file: header, every tag known or by name, no tag it fails on; the
// shape a rectangle of the frame filled with the bitmap scaled 20, placed at a new depth.
const char* kYaswfp = R"PY(
import sys
from yaswfp import swfparser
w, h, n, fps = (int(a) for a in sys.argv[2:6])
p = swfparser.parsefile(sys.argv[1])
hd = p.header
assert hd.Signature == 'FWS' and hd.Version == 5, (hd.Signature, hd.Version)
assert hd.FrameSize == (0, w * 20, 0, h * 20), hd.FrameSize
assert hd.FrameRate == fps << 8 and hd.FrameCount == n, (hd.FrameRate, hd.FrameCount)
names = [t.name for t in p.tags]
assert names == ['DefineBitsLossless', 'DefineShape3', 'PlaceObject2', 'ShowFrame'] * n, names
for i in range(n):
    bitmap, shape, place = p.tags[4 * i:4 * i + 3]
    assert type(shape).__name__ != 'FailingObject' and type(place).__name__ != 'FailingObject'
    assert shape.ShapeBounds == (0, w * 20, 0, h * 20), shape.ShapeBounds
    assert shape.Shapes.FillStyles.FillStyleCount == 1 and shape.Shapes.LineStyles.LineStyleCount == 0
    fill = shape.Shapes.FillStyles.FillStyles[0]
    assert fill.FillStyleType == 0x41, fill.FillStyleType
    assert fill.BitmapMatrix.ScaleX == 20 << 16 and fill.BitmapMatrix.ScaleY == 20 << 16
    recs = shape.Shapes.ShapeRecords
    dx = [getattr(r, 'DeltaX', 0) for r in recs[1:]]
    dy = [getattr(r, 'DeltaY', 0) for r in recs[1:]]
    assert sum(dx) == 0 and sum(dy) == 0 and sum(x for x in dx if x > 0) == w * 20, (dx, dy)
    assert sum(y for y in dy if y > 0) == h * 20, dy
    assert place.PlaceFlagHasCharacter and place.Depth == i + 1 and place.CharacterId == shape.ShapeId
print('read', len(p.tags))
)PY";

class MovieTest : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    initdefaults();
    sb.version = "VORIX V7.4.0 ";
    sb.glmaxwh[0] = sb.glmaxwh[1] = 2048;
    sb.maxmem = 0;
    savedfree = freememory;
    freememory = [] { return std::int64_t{1} << 30; };
    dir = tempDir("movie");
    outseams() = OutSeams{};
    outseams().savefile = [this](const std::string& title, const std::string&, const std::string& name,
                                 const std::string& ext, const std::string& filter, std::string& chosen) {
      asked.push_back(title + "|" + name + "|" + ext + "|" + filter);
      chosen = target;
      return !target.empty();
    };
    outseams().moviefile = [this](const std::string& prompt, const std::string&, const std::string& name) {
      asked.push_back(prompt + "|" + name);
      return target;
    };
    ASSERT_TRUE(test::loadsample("halite.vxm"));
    // An oblique view, so that every axis turns the picture.
    unitmat(sb.viewmat);
    rotviewabout(1, 20);
    rotviewabout(2, 30);
    rotmodel(0);
    sb.drawmode = kDraw2D;
    sb.movaxis = 1;
    sb.movstep = 2;
    sb.movtotal = 6.5;  // 4 frames
    sb.movfps = 15;
  }
  void TearDown() override
  {
    movfail = nullptr;
    freememory = savedfree;
    outseams() = OutSeams{};
    ModelTest::TearDown();
  }
  // The output state the movie dialog sets for the pixel size.
  void outputstate(int bits)
  {
    sb.landscape = 1;
    sb.pskind = 0;
    sb.pspvcolor = 0;
    sb.rastres = 72;
    sb.scrres = sb.devresx = 72;
    sb.devdash = sb.scrdash = 72 * sb.dashlength;
    sb.rastbits = bits;
    sb.curmono = bits == 1;
  }
  // The file's video frames as rgb24 bytes through ffmpeg (frames in their order).
  std::string rgb24(const std::string& file)
  {
    const std::string raw = file + ".rgb";
    const dev::Run run = dev::runcommand("ffmpeg -v error -nostdin -y -i '" + file +
                                         "' -vsync passthrough -f rawvideo -pix_fmt rgb24 '" + raw + "' 2>&1");
    EXPECT_TRUE(run.ok) << run.out;
    std::string bytes = dev::slurp(raw);
    fs::remove(raw);
    return bytes;
  }
  std::function<std::int64_t()> savedfree;
  std::string dir, target;
  std::vector<std::string> asked;
};

}  // namespace

TEST(MovieFrames, FirstViewThenOneFrameAStepWithinTheTotal)
{
  struct Case {
    double step, total;
    int frames;
  } cases[] = {
      {1, 9.1, 10},   // the defaults
      {1, 720, 360},  // two turns are cut at 360 frames
      {10, 5, 1},     // a step beyond the total: the starting view alone
      {2.5, 10, 5},   // the total reached exactly counts
      {0.1, 0.3, 3},  // 0.1 + 0.1 + 0.1 overshoots 0.3 in binary
      {0, 5, 360},    // no step: the same view until the limit
      // A negative step turns the other way, as many frames as the positive one.
      {-10, 90, 10},
      {-1, 9.1, 10},
      {-0.1, 0.3, 3},
      {-10, 5, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(movieframes(c.step, c.total), c.frames) << c.step << " " << c.total;
}

// With the clinographic view off, each step turns the corners about the viewer axis by
// the step and nothing else; the steps stop where the frame count says; the turn back
// restores every corner.
TEST_F(MovieTest, StepsTurnAboutTheAxisAndRewindRestoresTheCorners)
{
  // The viewer's axes: the clinographic view off.
  if (sb.clino) toggleclinoview();
  ASSERT_EQ(sb.clino, 0);
  const std::vector<double> start = cornercoords();
  ASSERT_FALSE(start.empty());
  for (int axis = 0; axis < 3; axis++) {
    SCOPED_TRACE(axis);
    sb.movaxis = axis;
    sb.movdone = 0;
    std::vector<double> before = cornercoords();
    ASSERT_TRUE(moviestep());
    const std::vector<double> after = cornercoords();
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (std::size_t c = 0; c < before.size(); c += 3) {
      EXPECT_NEAR(after[c + axis], before[c + axis], 1e-9);
      const double r = std::hypot(before[c + u], before[c + v]);
      if (r < 1e-6) continue;
      EXPECT_NEAR(std::hypot(after[c + u], after[c + v]), r, 1e-9);
      const double turn = std::atan2(after[c + v], after[c + u]) - std::atan2(before[c + v], before[c + u]);
      EXPECT_NEAR(std::fabs(std::remainder(turn, 2 * M_PI)) / sb.degrad, sb.movstep, 1e-9);
    }
    int steps = 1;
    while (moviestep()) steps++;
    EXPECT_EQ(steps + 1, movieframes(sb.movstep, sb.movtotal));
    EXPECT_DOUBLE_EQ(sb.movdone, steps * sb.movstep);
    const std::vector<double> end = cornercoords();
    EXPECT_FALSE(moviestep()) << "past the total nothing turns";
    EXPECT_EQ(cornercoords(), end);
    movierewind();
    expectnear(cornercoords(), start, 1e-9);
    EXPECT_DOUBLE_EQ(sb.movdone, steps * sb.movstep) << "the covered angle is kept";
  }
}

// A negative increment turns the other way as far as the positive one turns (1.5
// degrees up to 9.1: six steps, seven frames), and the turn back restores the view.
TEST_F(MovieTest, NegativeStepTurnsTheOtherWayAsFarAndIsTurnedBack)
{
  const std::vector<double> start = cornercoords();
  ASSERT_FALSE(start.empty());
  sb.movaxis = 2;
  sb.movstep = -1.5;
  sb.movtotal = 9.1;
  {
    MovieRewind rewind;
    int frames = 1;
    while (frames < kMaxMovieFrames && moviestep()) frames++;
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(frames, movieframes(sb.movstep, sb.movtotal));
    EXPECT_DOUBLE_EQ(sb.movdone, -9.0);
  }
  expectnear(cornercoords(), start, 1e-9);
}

// With the clinographic view on, a movie turns about the axes of the clinographic
// frame as the continuous rotation does: each step equals the continuous rotation's
// step about the same axis, and about z zircon's prism (its c axis) stays upright on
// the screen in every frame, where a turn about the viewer's z would lean it further
// each frame.
TEST_F(MovieTest, ClinographicMovieTurnsAboutTheContinuousRotationAxes)
{
  ASSERT_TRUE(test::loadsample("zircon.vxm"));
  ASSERT_EQ(sb.clino, 1) << "the sample opens in the clinographic view";
  auto caxis = [] { return std::vector<double>{cb.axismat(3, 1, 1), cb.axismat(3, 2, 1), cb.axismat(3, 3, 1)}; };
  // The prism stands upright in the clinographic view: c has no screen y component
  // (screen x towards the viewer, y to the right, z up), but leans towards the viewer.
  ASSERT_NEAR(caxis()[1], 0.0, 1e-9);
  ASSERT_GT(std::fabs(caxis()[0]), 0.1);
  sb.movstep = 10;
  sb.movtotal = 90;
  for (int axis = 0; axis < 3; axis++) {
    SCOPED_TRACE(axis);
    sb.movaxis = axis;
    cb.contaxis = axis;
    sb.continc = sb.movstep;
    double step[9];
    continstep(step);
    unitmat(sb.viewmat);
    const std::vector<double> start = cornercoords();
    {
      MovieRewind rewind;
      for (int frame = 1; frame < movieframes(sb.movstep, sb.movtotal); frame++) {
        SCOPED_TRACE(frame);
        // The continuous rotation's step applied to the view of the last frame.
        const std::vector<double> before = cornercoords();
        std::vector<double> expect;
        for (std::size_t c = 0; c < before.size(); c += 3)
          for (int i = 0; i < 3; i++)
            expect.push_back(step[i] * before[c] + step[i + 3] * before[c + 1] + step[i + 6] * before[c + 2]);
        ASSERT_TRUE(moviestep());
        expectnear(cornercoords(), expect, 1e-9);
        if (axis == 2) {
          EXPECT_NEAR(caxis()[1], 0.0, 1e-9) << "the prism leans";
        }
      }
    }
    expectnear(cornercoords(), start, 1e-9);
  }
}

// The Flash movie of each depth: the file walked here, read by yaswfp and by FFmpeg,
// whose pixels equal the PNG files the raster writer makes of the same views.
TEST_F(MovieTest, FlashMovieOfEachDepthEqualsTheRasterFilesOfItsViews)
{
  constexpr int W = 120, H = 90;
  const int N = movieframes(sb.movstep, sb.movtotal);
  ASSERT_EQ(N, 4);
  for (int bits : {1, 8, 16, 24}) {
    SCOPED_TRACE(bits);
    const std::vector<double> start = cornercoords();
    outputstate(bits);
    // The views as PNG files, the model turned as the movie turns it.
    std::string expected;
    sb.movdone = 0;
    for (int k = 0; k < N; k++) {
      target = dir + "/view" + std::to_string(k) + ".png";
      writeraster(W, H, bits);
      ASSERT_TRUE(fs::exists(target));
      expected += rgb24(target);
      fs::remove(target);
      if (k + 1 < N) {
        ASSERT_TRUE(moviestep());
      }
    }
    movierewind();
    expectnear(cornercoords(), start, 1e-9);

    const std::string folder = dir + "/swf" + std::to_string(bits);
    fs::create_directories(folder);
    target = folder + "/spin.swf";
    asked.clear();
    ui.clear();
    outputstate(bits);
    ASSERT_TRUE(writeflash(W, H, bits));
    EXPECT_EQ(ui.count("message"), 0);
    EXPECT_EQ(asked,
              std::vector<std::string>{"Write a .SWF Flash File|untitled.swf|swf|SWF files (*.swf)|*.swf;*.SWF"});
    EXPECT_EQ(listing(folder), std::vector<std::string>{"spin.swf"}) << "nothing but the movie in its folder";
    expectnear(cornercoords(), start, 1e-9);
    EXPECT_EQ(sb.outmode, kOutScreen);
    EXPECT_EQ(ui.busyDepth(), 0);

    const std::string data = dev::slurp(target);
    const SwfFile f = walkswf(data);
    ASSERT_TRUE(f.ok) << f.why;
    EXPECT_EQ(f.version, 5);
    EXPECT_EQ(f.length, data.size());
    EXPECT_EQ(f.end, data.size()) << "the tag lengths add up to the file";
    EXPECT_EQ(f.rect[0], 0);
    EXPECT_EQ(f.rect[1], W * 20);
    EXPECT_EQ(f.rect[2], 0);
    EXPECT_EQ(f.rect[3], H * 20);
    EXPECT_EQ(f.rate, 0x0F00);
    EXPECT_EQ(f.frames, N);
    ASSERT_EQ(static_cast<int>(f.tags.size()), 4 * N + 1);
    for (int k = 0; k < N; k++) {
      const int codes[] = {kSwfDefineBitsLossless, kSwfDefineShape3, kSwfPlaceObject2, kSwfShowFrame};
      for (int i = 0; i < 4; i++) EXPECT_EQ(f.tags[4 * k + i].code, codes[i]) << k << " " << i;
      const SwfTag& bitmap = f.tags[4 * k];
      EXPECT_EQ(static_cast<unsigned char>(data[bitmap.at + 2]), bits == 1 || bits == 8 ? 3 : 5);
      EXPECT_EQ(u16(data, bitmap.at + 3), static_cast<unsigned>(W));
      EXPECT_EQ(u16(data, bitmap.at + 5), static_cast<unsigned>(H));
      if (bits == 1 || bits == 8) {
        EXPECT_EQ(static_cast<unsigned char>(data[bitmap.at + 7]), bits == 1 ? 1 : 255);
      }
      EXPECT_EQ(f.tags[4 * k + 3].length, 0u);
    }
    EXPECT_EQ(f.tags.back().code, kSwfEnd);

    const dev::Run yaswfp =
        dev::runpython(kYaswfp, "'" + target + "' " + std::to_string(W) + " " + std::to_string(H) + " " +
                                    std::to_string(N) + " 15 2>&1");
    EXPECT_TRUE(yaswfp.ok) << yaswfp.out;
    const dev::Run probe = dev::runcommand(
        "ffprobe -v error -count_frames -show_entries stream=codec_name,width,height,nb_read_frames -of csv=p=0 '" +
        target + "' 2>&1");
    EXPECT_EQ(probe.out, "rawvideo," + std::to_string(W) + "," + std::to_string(H) + "," + std::to_string(N) + "\n");
    const std::string got = rgb24(target);
    ASSERT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected) << "the movie's pixels differ from the raster files'";
  }
}

// A frame taller than the band budget asks the band question once; Cancel on it, a
// folder that cannot be written (named with the system's reason) and a refused rate or
// frame leave no file and the view as it was.
TEST_F(MovieTest, FlashFailuresLeaveNoFileAndTheViewAsItWas)
{
  outputstate(24);
  const std::vector<double> start = cornercoords();
  // clang-format off
  struct Case {
    const char* what;
    std::string path;
    int fps;
    double w, h;
    std::int64_t mem;  // free memory for the bands
    std::vector<ui::Answer> answers;
    std::string message;  // the last message, or none
    int questions;
  } cases[] = {
      {"band question cancelled", dir + "/c.swf", 15, 60, 400, 60 * 4 * 120 * 5 / 4, {ui::Answer::Cancel}, "", 1},
      {"folder not there", dir + "/none/x.swf", 15, 60, 40, std::int64_t{1} << 30, {},
       "Cannot create movie file " + dir + "/none/x.swf: No such file or directory", 0},
      {"no frame rate", dir + "/r.swf", 0, 60, 40, std::int64_t{1} << 30, {},
       "The frame rate must be at least 1 frame per second", 0},
      {"no frame", dir + "/f.swf", 15, 0.4, 40, std::int64_t{1} << 30, {},
       "The frame must be at least 1 dot across and down", 0},
      {"no file chosen", "", 15, 60, 40, std::int64_t{1} << 30, {}, "File not selected", 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.clear();
    for (ui::Answer a : c.answers) ui.answers.push_back(a);
    const std::int64_t mem = c.mem;
    freememory = [mem] { return mem; };
    target = c.path;
    sb.movfps = c.fps;
    EXPECT_FALSE(writeflash(c.w, c.h, 24));
    EXPECT_EQ(ui.count("question"), c.questions);
    const auto msgs = ui.of("message");
    if (!c.message.empty()) {
      ASSERT_FALSE(msgs.empty());
      EXPECT_EQ(msgs.back().text, c.message);
    } else {
      EXPECT_TRUE(msgs.empty());
    }
    EXPECT_EQ(listing(dir), std::vector<std::string>{}) << "no movie and no partial file";
    expectnear(cornercoords(), start, 1e-9);
    EXPECT_EQ(ui.busyDepth(), 0);
  }
}

// A movie of 360 frames, each too tall for one band, asks the band question once, after
// the file is chosen and before its progress begins, and makes its 360 frames: the
// file is the one a budget of one band gives, byte for byte.
TEST_F(MovieTest, BandedFlashMovieAsksOnceBeforeItsFirstFrame)
{
  outputstate(24);
  sb.movstep = 1;
  sb.movtotal = 720;
  ASSERT_EQ(movieframes(sb.movstep, sb.movtotal), 360);
  constexpr int W = 40, H = 100;
  std::vector<std::string> atprogress;  // what had been asked when the progress began
  outseams().progressbegin = [&](const std::string&, const std::string&, int) {
    atprogress.push_back(std::to_string(asked.size()) + " file, " + std::to_string(ui.count("question")) + " question");
  };
  const std::vector<double> start = cornercoords();
  struct Case {
    const char* name;
    std::int64_t mem;  // free memory: 80 % of 4000 bytes holds 20 rows of 40 x 4 bytes
    int questions;
  } cases[] = {{"banded.swf", 4000, 1}, {"whole.swf", std::int64_t{1} << 30, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freememory = [m = c.mem] { return m; };
    target = dir + "/" + c.name;
    asked.clear();
    atprogress.clear();
    ui.clear();
    if (c.questions) ui.answers.push_back(ui::Answer::Ok);
    ASSERT_TRUE(writeflash(W, H, 24));
    const auto questions = ui.of("question");
    ASSERT_EQ(static_cast<int>(questions.size()), c.questions);
    if (c.questions) {
      EXPECT_EQ(questions[0].text, "Writing raster file - will use 5 bands");
    }
    EXPECT_EQ(atprogress, std::vector<std::string>{"1 file, " + std::to_string(c.questions) + " question"});
    expectnear(cornercoords(), start, 1e-9);
  }
  const std::string banded = dev::slurp(dir + "/banded.swf");
  const SwfFile f = walkswf(banded);
  ASSERT_TRUE(f.ok) << f.why;
  EXPECT_EQ(f.frames, 360);
  EXPECT_TRUE(banded == dev::slurp(dir + "/whole.swf")) << "the bands make another movie than one band";
}

// Both writers show their progress box before the first frame: titled "Rotation
// Movie", as many steps as the movie has frames, each update naming the frame in hand,
// and full once every frame is made. Cancel at any frame stops the movie: no file, the
// view as it was, no message.
TEST_F(MovieTest, ProgressShowsEachFrameAndCancelLeavesNoFile)
{
  outputstate(24);
  sb.movwh[1] = 64;
  sb.movwh[0] = 48;
  const int N = movieframes(sb.movstep, sb.movtotal);
  ASSERT_EQ(N, 4);
  struct Case {
    const char* what;
    bool flash;
    int cancelat;  // the update answered Cancel, -1 none
  } cases[] = {{"Flash", true, -1},
               {"Flash cancelled at the third frame", true, 2},
               {"Flash cancelled before the first frame", true, 0},
               {"MOV", false, -1},
               {"MOV cancelled at the third frame", false, 2},
               {"MOV cancelled before the first frame", false, 0}};
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> shown;
    int ended = 0;
    outseams().progressbegin = [&](const std::string& title, const std::string& message, int maximum) {
      shown.push_back(title + "|" + message + "|" + std::to_string(maximum));
    };
    outseams().progressupdate = [&](int value, const std::string& message) {
      shown.push_back(std::to_string(value) + "|" + message);
      return value != c.cancelat;
    };
    outseams().progressend = [&] { ended++; };
    const std::vector<double> start = cornercoords();
    const std::string folder = dir + "/progress" + std::to_string(run++);
    fs::create_directories(folder);
    target = folder + (c.flash ? "/spin.swf" : "/spin.mov");
    ui.clear();
    const bool complete = c.cancelat < 0;
    EXPECT_EQ(c.flash ? writeflash(64, 48, 24) : writemovie(), complete);

    std::vector<std::string> expect{"Rotation Movie|Writing frame 1 of 4|4"};
    for (int k = 0; k <= (complete ? N - 1 : c.cancelat); k++)
      expect.push_back(std::to_string(k) + "|Writing frame " + std::to_string(k + 1) + " of 4");
    if (complete) expect.push_back("4|Writing frame 4 of 4");
    EXPECT_EQ(shown, expect);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(listing(folder),
              complete ? std::vector<std::string>{fs::path(target).filename()} : std::vector<std::string>{});
    EXPECT_EQ(ui.count("message"), 0);
    expectnear(cornercoords(), start, 1e-9);
    EXPECT_EQ(ui.busyDepth(), 0);
  }
}

// The QuickTime movie of each depth read by ffprobe: the Animation codec, the frame,
// the time scale 600 (4200 at 7 frames a second, which 600 does not divide), every
// frame lasting a second / fps in it; decoded cleanly by ffmpeg, the
// 24-bit frames equal to the rendered ones; the view turned back; the file alone in
// its folder.
TEST_F(MovieTest, QuickTimeMovieOfEachDepthAndRate)
{
  sb.drawmode = kDrawGL;
  const int N = movieframes(sb.movstep, sb.movtotal);
  struct Case {
    int bits, fps, w, h;
    int timescale, duration;
    const char* pixfmt;  // as FFmpeg's decoder gives the frames
  } cases[] = {
      {24, 15, 120, 90, 600, 40, "rgb24"},
      {24, 7, 120, 90, 4200, 600, "rgb24"},  // 600 / 7 is no whole number of units
      {16, 15, 100, 64, 600, 40, "rgb555le"},
      {8, 15, 100, 64, 600, 40, "rgb24"},
      {1, 15, 100, 64, 600, 40, "pal8"},  // grey, stored as the 8-bit grey table
      {1, 15, 98, 64, 600, 40, "rgb24"},  // the grey form needs a width in fours
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bits) + " bits, " + std::to_string(c.fps) + " fps, width " + std::to_string(c.w));
    const std::vector<double> start = cornercoords();
    const int drawwh = sb.drawwh[0];
    outputstate(c.bits);
    sb.movfps = c.fps;
    sb.movwh[1] = c.w;
    sb.movwh[0] = c.h;
    // The frames as the renderer makes them, for the 24-bit comparison.
    std::string rendered;
    if (c.bits == 24) {
      sb.movdone = 0;
      for (int k = 0; k < N; k++) {
        qd::Raster frame;
        ASSERT_TRUE(movieframe(frame));
        ASSERT_EQ(frame.width(), c.w);
        ASSERT_EQ(frame.height(), c.h);
        for (int y = 0; y < c.h; y++)
          for (int x = 0; x < c.w; x++) {
            const std::uint32_t v = frame.rgb(x, y);
            rendered += static_cast<char>(v >> 16);
            rendered += static_cast<char>(v >> 8);
            rendered += static_cast<char>(v);
          }
        if (k + 1 < N) {
        ASSERT_TRUE(moviestep());
      }
      }
      movierewind();
    }
    const std::string folder = dir + "/mov" + std::to_string(c.bits) + "-" + std::to_string(c.fps) + "-" +
                               std::to_string(c.w);
    fs::create_directories(folder);
    target = folder + "/spin.mov";
    asked.clear();
    ui.clear();
    ASSERT_TRUE(writemovie());
    EXPECT_EQ(ui.count("message"), 0);
    EXPECT_EQ(asked, std::vector<std::string>{"Enter movie file name:|untitled.mov"});
    EXPECT_EQ(listing(folder), std::vector<std::string>{"spin.mov"});
    expectnear(cornercoords(), start, 1e-9);
    EXPECT_EQ(ui.busyDepth(), 0);
    EXPECT_EQ(sb.drawwh[0], drawwh) << "the frame geometry is given back";

    const dev::Run probe = dev::runcommand(
        "ffprobe -v error -count_frames -show_entries "
        "stream=codec_name,codec_tag_string,width,height,time_base,nb_read_frames,pix_fmt -of "
        "default=nw=1 '" + target + "' 2>&1");
    EXPECT_EQ(probe.out, "codec_name=qtrle\ncodec_tag_string=rle \nwidth=" + std::to_string(c.w) +
                             "\nheight=" + std::to_string(c.h) + "\npix_fmt=" + c.pixfmt + "\ntime_base=1/" +
                             std::to_string(c.timescale) + "\nnb_read_frames=" + std::to_string(N) + "\n");
    const dev::Run packets = dev::runcommand("ffprobe -v error -show_entries packet=pts,duration -of default=nw=1 '" +
                                             target + "' 2>&1 | grep -E '^(pts|duration)='");
    std::string expect;
    for (int k = 0; k < N; k++)
      expect += "pts=" + std::to_string(k * c.duration) + "\nduration=" + std::to_string(c.duration) + "\n";
    EXPECT_EQ(packets.out, expect);
    const dev::Run decode = dev::runcommand("ffmpeg -v error -nostdin -i '" + target + "' -f null - 2>&1");
    EXPECT_TRUE(decode.ok);
    EXPECT_EQ(decode.out, "");
    if (c.bits == 24) {
      const std::string got = rgb24(target);
      ASSERT_EQ(got.size(), rendered.size());
      EXPECT_TRUE(got == rendered) << "decoded frames differ from the rendered ones";
    }
  }
}

// A movie asked at fps frames a second plays at exactly that rate, as ffprobe reads
// the track: r_frame_rate and avg_frame_rate fps/1, also for rates that do not divide
// 600 (at 7 a track of 600 units a second played 600 / 85, 7.06, frames a second).
TEST_F(MovieTest, QuickTimeMoviePlaysAtTheRateAsked)
{
  sb.drawmode = kDrawGL;
  outputstate(24);
  sb.movwh[1] = 64;
  sb.movwh[0] = 48;
  for (int fps : {7, 12, 25, 30, 9, 32, 1, 13}) {
    SCOPED_TRACE(fps);
    sb.movfps = fps;
    const std::string folder = dir + "/rate" + std::to_string(fps);
    fs::create_directories(folder);
    target = folder + "/spin.mov";
    ui.clear();
    ASSERT_TRUE(writemovie());
    const dev::Run probe = dev::runcommand(
        "ffprobe -v error -select_streams v:0 -show_entries stream=r_frame_rate,avg_frame_rate -of default=nw=1 '" +
        target + "' 2>&1");
    EXPECT_EQ(probe.out, "r_frame_rate=" + std::to_string(fps) + "/1\navg_frame_rate=" + std::to_string(fps) + "/1\n");
  }
  // The clock: 600 units a second where the rate divides it, else a multiple of both.
  const struct {
    int fps, timescale, duration;
  } clocks[] = {{15, 600, 40},
                {25, 600, 24},
                {7, 4200, 600},
                {9, 1800, 200},
                {32, 2400, 75},
                {1, 600, 600},
                {2000000007, 2000000007, 1}};
  for (const auto& c : clocks) {
    const QtClock q = qtclock(c.fps);
    EXPECT_EQ(q.timescale, c.timescale) << c.fps;
    EXPECT_EQ(q.duration, c.duration) << c.fps;
  }
}

// A cancelled chooser, a refused rate or frame, a folder that cannot be written (named
// with the system's reason) and a failing FFmpeg step: the message, no file, the view
// as it was.
TEST_F(MovieTest, QuickTimeFailuresLeaveNoFileAndTheViewAsItWas)
{
  sb.drawmode = kDrawGL;
  outputstate(24);
  const std::vector<double> start = cornercoords();
  {
    std::ofstream(dir + "/plain") << "x";
  }
  struct Case {
    const char* what;
    std::string path;
    int fps, w, h;
    const char* failstep;
    std::string message;  // start of the message (the whole message when the reason is the system's), or none
  } cases[] = {
      {"chooser cancelled", "", 15, 40, 30, nullptr, "File not selected"},
      {"no frame rate", dir + "/a.mov", 0, 40, 30, nullptr, "The frame rate must be at least 1 frame per second"},
      {"no frame", dir + "/b.mov", 15, 0, 30, nullptr, "The frame must be at least 1 dot across and down"},
      {"folder not there", dir + "/none/c.mov", 15, 40, 30, nullptr,
       "CreateMovieFile error\nCannot create movie file " + dir + "/none/c.mov: No such file or directory"},
      {"a file for a folder", dir + "/plain/c.mov", 15, 40, 30, nullptr,
       "CreateMovieFile error\nCannot create movie file " + dir + "/plain/c.mov: Not a directory"},
      {"encoder fails", dir + "/d.mov", 15, 40, 30, "CompressImage", "CompressImage error\n"},
      {"adding a frame fails", dir + "/e.mov", 15, 40, 30, "AddMediaSample", "AddMediaSample error\n"},
      {"finishing fails", dir + "/f.mov", 15, 40, 30, "AddMovieResource", "AddMovieResource error\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.clear();
    target = c.path;
    sb.movfps = c.fps;
    sb.movwh[1] = c.w;
    sb.movwh[0] = c.h;
    const std::string step = c.failstep ? c.failstep : "";
    movfail = [step](const char* s) { return step == s; };
    EXPECT_FALSE(writemovie());
    const auto msgs = ui.of("message");
    if (!c.message.empty()) {
      ASSERT_EQ(msgs.size(), 1u);
      EXPECT_EQ(msgs[0].title, c.fps == 0 || c.w == 0 ? "Error" : "Message");
      if (c.message.find("Cannot create") != std::string::npos)
        EXPECT_EQ(msgs[0].text, c.message);
      else
        EXPECT_EQ(msgs[0].text.rfind(c.message, 0), 0u) << msgs[0].text;
    } else {
      EXPECT_TRUE(msgs.empty());
    }
    EXPECT_EQ(listing(dir), std::vector<std::string>{"plain"});
    expectnear(cornercoords(), start, 1e-9);
    EXPECT_EQ(ui.busyDepth(), 0);
  }
}

// The writer's own checks of what it is given: bitmaps of another size, indices
// beyond the table; long tag headers from 63 bytes of body; a frame wider than one
// edge record reaches is drawn in pieces that still close the rectangle.
TEST(SwfWriter, RefusesBadFramesAndKeepsTheFileWalkable)
{
  struct Case {
    const char* what;
    int w, h;
    SwfFrame frame;
    bool added;
  } cases[] = {
      {"direct", 2, 2, {2, 2, {0x102030, 0x405060, 0x708090, 0xA0B0C0}, {}, {}}, true},
      {"mapped", 3, 1, {3, 1, {}, {0, 1, 1}, {0xFFFFFF, 0}}, true},
      {"another size", 2, 2, {3, 1, {1, 2, 3}, {}, {}}, false},
      {"index beyond the table", 3, 1, {3, 1, {}, {0, 2, 1}, {0xFFFFFF, 0}}, false},
      {"wider than an edge record", 4000, 1, {4000, 1, std::vector<std::uint32_t>(4000, 0x123456), {}, {}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SwfWriter w(c.w, c.h, 12);
    EXPECT_EQ(w.addframe(c.frame), c.added);
    EXPECT_EQ(w.error().empty(), c.added);
    EXPECT_EQ(w.frames(), c.added ? 1 : 0);
    const std::vector<std::uint8_t> bytes = w.bytes();
    const std::string data(bytes.begin(), bytes.end());
    const SwfFile f = walkswf(data);
    ASSERT_TRUE(f.ok) << f.why;
    EXPECT_EQ(f.length, data.size());
    EXPECT_EQ(f.end, data.size());
    EXPECT_EQ(f.rate, 12 << 8);
    EXPECT_EQ(f.rect[1], c.w * 20);
    ASSERT_EQ(f.tags.size(), c.added ? 5u : 1u);
    // Short headers below 63 bytes of body, long ones from 63: the walker refuses a
    // long header for a short body, so every tag here has the right form.
    for (const SwfTag& t : f.tags) {
      const std::size_t head = static_cast<std::size_t>(u16(data, t.at - (t.length >= 63 ? 6 : 2)));
      EXPECT_EQ(head >> 6, static_cast<std::size_t>(t.code));
    }
  }
  // A frame wide enough for the shape's edges to need pieces: yaswfp sums them.
  const std::string dir = tempDir("swfwide");
  SwfWriter w(4000, 1, 12);
  ASSERT_TRUE(w.addframe({4000, 1, std::vector<std::uint32_t>(4000, 0x123456), {}, {}}));
  const std::vector<std::uint8_t> bytes = w.bytes();
  {
    std::FILE* f = std::fopen((dir + "/wide.swf").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  const dev::Run yaswfp = dev::runpython(kYaswfp, "'" + dir + "/wide.swf' 4000 1 1 12 2>&1");
  EXPECT_TRUE(yaswfp.ok) << yaswfp.out;
}

}  // namespace vx::test
