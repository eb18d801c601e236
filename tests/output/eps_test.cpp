// The EPS writers on a real crystal: the vector file (header, bounding box, the page
// checked by ghostscript), the bitmap file (its image data decoded by Python and
// compared with the picture), and what becomes of files on cancel and failure.
#include "output/eps.h"

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "core/timedate.h"
#include "devsupport/crystal.h"
#include "devsupport/oracle.h"
#include "devsupport/textfile.h"
#include "draw/device.h"
#include "draw/pngfile.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "output/bands.h"
#include "output/outseams.h"
#include "platform/qd_raster.h"
#include "platform/qd_rasterport.h"
#include "support/fixture.h"
#include "support/gsseams.h"
#include "support/samples.h"

namespace vx::test {

namespace fs = std::filesystem;

namespace {

bool endswith(const std::string& s, const std::string& end)
{
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

void writeall(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::vector<std::string> splitlines(const std::string& text)
{
  std::vector<std::string> out;
  std::stringstream s(text);
  for (std::string l; std::getline(s, l);) out.push_back(l);
  return out;
}

// The file's "%%BoundingBox:" values (empty when it has none).
std::vector<double> declaredbox(const std::string& text)
{
  for (const std::string& l : splitlines(text))
    if (l.rfind("%%BoundingBox:", 0) == 0) return dev::numbers(l.substr(14));
  return {};
}

// Ghostscript on a file: the null device (which must say nothing) and the exact box
// of what the page marks (white left out).
struct Gs {
  dev::Run silent;
  std::vector<double> box;
};
Gs ghostscript(const std::string& path)
{
  Gs g;
  g.silent = dev::runcommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage '" + path + "' 2>&1");
  dev::Run bbox = dev::runcommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox '" + path + "' 2>&1");
  for (const std::string& l : splitlines(bbox.out))
    if (l.rfind("%%HiResBoundingBox:", 0) == 0) g.box = dev::numbers(l.substr(19));
  return g;
}

class EpsTest : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    initdefaults();
    ASSERT_TRUE(test::loadsample("halite.vxm"));
    dir = tempDir("eps");
    for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    target = dir + "/out.eps";
    sb.version = "VORIX V7.4.0 ";
    sb.verdate = "(02/01/2016)";
    sb.doctitle = "";
    sb.dataname = "halite.vxm";
    sb.sounds = 0;
    fixclock(clockat(2026, 12, 3, 9, 5, 7));
    outseams() = OutSeams{};
    choose();
    savedprint = epsprint;
    savedsource = psbandsource;
    sb.psdest = 1;
  }
  void TearDown() override
  {
    outseams() = OutSeams{};
    epsprint = savedprint;
    psbandsource = savedsource;
    qd::Raster::allocfail = nullptr;
    ModelTest::TearDown();
  }
  // The user chooses target in the save chooser (whose request is kept).
  void choose()
  {
    outseams().savefile = [this](const std::string& title, const std::string&, const std::string& name,
                                 const std::string& ext, const std::string& filter, std::string& path) {
      chooser.push_back(title + "|" + name + "|" + ext + "|" + filter);
      path = target;
      return true;
    };
  }
  // What the PostScript dialog does on OK before it calls a writer.
  void dialogok()
  {
    sb.devcode = kDevPostScript;
    sb.outmode = kOutEps;
    sb.landscape = sb.pslandscape;
    sb.curmono = sb.psmono;
    sb.devaspect = 1;
    sb.devresx = sb.devresy = sb.psres;
    sb.devdash = sb.psres * sb.dashlength;
  }
  // The frame the dialog passes for the frame output type (offsets and size in dots).
  void writeframe()
  {
    dialogok();
    writeeps(sb.psframe[2] * sb.psres, sb.psframe[3] * sb.psres, sb.psframe[0] * sb.psres,
             sb.psframe[1] * sb.psres);
  }
  // Files left in the folder.
  std::vector<std::string> files() const
  {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  std::string dir, target;
  std::vector<std::string> chooser;
  std::function<int(const char*)> savedprint;
  PsBandSource savedsource;
};

}  // namespace

TEST_F(EpsTest, DefaultSettingsGiveTheGoldenHeader)
{
  // Start-up defaults: a 4 x 4 inch frame at 0, 0, 300 dots per inch, the layout
  // with pslandscape set, an 8.5 x 11 inch page with margins 0.25 across and 0.5 down.
  writeframe();
  ASSERT_TRUE(fs::exists(target));
  // The chooser proposes the data set's name as an EPS file.
  EXPECT_EQ(chooser, std::vector<std::string>{"Write an EPS File|halite.eps|eps|EPS files (*.eps)|*.eps;*.eps"});
  const std::string text = dev::slurp(target);
  // llx = (0 / 300 + 0.25) * 72 = 18, lly = (11 - 0.5 - 1200 / 300) * 72 = 468,
  // urx = (4 + 0.25) * 72 = 306, ury = (11 - 0.5) * 72 = 756.
  EXPECT_EQ(declaredbox(text), (std::vector<double>{18, 468, 306, 756}));
  std::vector<std::string> got = splitlines(text);
  std::vector<std::string> golden = splitlines(dev::slurp(std::string(VORIX_TEST_DATA) + "/output/eps/header.eps"));
  // The header, the DSC comments, the prolog's 40 lines, scale and translate.
  ASSERT_EQ(golden.size(), 48u);
  ASSERT_GE(got.size(), golden.size());
  got.resize(golden.size());
  EXPECT_EQ(got, golden);
  EXPECT_EQ(golden[4], "%%Title: out.eps" + std::string(63 - 7, ' '));  // the file's name, padded
  EXPECT_TRUE(endswith(text, "\nend showpage\n"));
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_EQ(sb.devcode, kDevScreen);
}

// The title comment names the file written, as the user chose it, whatever the data
// set is called: its name without the folder, padded to 63 characters; a name too
// long for the line is cut at a character boundary, a control character (which would
// end the comment) becomes a blank.
TEST_F(EpsTest, TitleNamesTheFileWritten)
{
  const std::string longname = std::string(100, 'a') + "\xC3\xA9" + std::string(20, 'b') + ".eps";
  const struct {
    std::string file, title;
  } rows[] = {
      {"quartz.eps", "quartz.eps" + std::string(53, ' ')},
      {"my crystal.eps", "my crystal.eps" + std::string(49, ' ')},
      {"two\nlines.eps", "two lines.eps" + std::string(50, ' ')},
      {std::string(63, 'c') + ".eps", std::string(63, 'c') + ".eps"},
      {longname, longname.substr(0, 100) + "\xC3\xA9" + std::string(118 - 102, 'b')},
      {std::string(117, 'd') + "\xC3\xA9.eps", std::string(117, 'd')},  // the letter would be split
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.file);
    target = dir + "/" + r.file;
    writeframe();
    ASSERT_TRUE(fs::exists(target));
    const std::vector<std::string> lines = splitlines(dev::slurp(target));
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[4], "%%Title: " + r.title);
    EXPECT_LE(lines[4].size(), 127u);
    fs::remove(target);
  }
  EXPECT_EQ(ui.count("message"), 0);
}

TEST_F(EpsTest, BoundingBoxOfTheFrameOnThePage)
{
  struct Row {
    int landscape;
    double psres;
    double paper[4];
    double frame[4];  // x, y, w, h in dots
    std::vector<double> box;
  } rows[] = {
      // Zero margins, 1200 x 1200 dots at 300: portrait from the right page edge.
      {0, 300, {8.5, 11, 0, 0}, {0, 0, 1200, 1200}, {324, 504, 612, 792}},
      {1, 300, {8.5, 11, 0, 0}, {0, 0, 1200, 1200}, {0, 504, 288, 792}},
      // A resolution of 25 is taken as 300: the same box as the first row.
      {0, 25, {8.5, 11, 0, 0}, {0, 0, 1200, 1200}, {324, 504, 612, 792}},
      // A page of no size is taken as 8.5 x 11; offsets 150 and 300 dots move the box:
      // llx = (150 / 300 + 0.25) * 72, lly = (11 - 0.5 - 600 / 300) * 72.
      {1, 300, {0, 0, 0.25, 0.5}, {150, 300, 600, 300}, {54, 612, 198, 684}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.landscape << " " << r.psres);
    sb.pslandscape = r.landscape;
    sb.psres = r.psres;
    for (int k = 0; k < 4; k++) sb.pspaper[k] = r.paper[k];
    dialogok();
    writeeps(r.frame[0], r.frame[1], r.frame[2], r.frame[3]);
    const std::string text = dev::slurp(target);
    EXPECT_EQ(declaredbox(text), r.box);
    if (r.psres < 30) {
      EXPECT_EQ(sb.psres, 300);
      EXPECT_NE(text.find("\n 0.2400 -0.2400 scale\n"), std::string::npos);  // 72 / 300
    }
  }
}

TEST_F(EpsTest, GhostscriptDrawsEverySettingInsideTheBox)
{
  struct Row {
    const char* what;
    int landscape, mono, backgr, labels;
  } rows[] = {
      {"portrait, black and white", 0, 1, 0, 0},
      {"landscape, black and white", 1, 1, 0, 0},
      {"colour with background", 1, 0, 1, 0},
      {"portrait colour with background", 0, 0, 1, 0},
      {"form letters \"(\" as labels", 1, 0, 0, 2},
      {"Miller indices in parentheses", 0, 1, 0, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    sb.pslandscape = r.landscape;
    sb.psmono = r.mono;
    sb.psbackgr = r.backgr;
    cb.labels = r.labels;
    cb.labparen = 1;
    sb.bgcolor = rgbpack(200, 220, 255);  // ghostscript's box leaves white out
    for (int f = 1; f <= cb.nform; f++) cb.formletter(f) = "(";
    writeframe();
    const std::string text = dev::slurp(target);
    if (r.labels == 2) {
      EXPECT_NE(text.find("(\\() "), std::string::npos);
    }
    if (r.labels == 1) {
      EXPECT_NE(text.find("(\\("), std::string::npos);
    }
    if (r.backgr) {
      EXPECT_NE(text.find("\n clippath\n"), std::string::npos);
    }
    Gs g = ghostscript(target);
    EXPECT_TRUE(g.silent.ok);
    EXPECT_EQ(g.silent.out, "");
    std::vector<double> box = declaredbox(text);
    ASSERT_EQ(box.size(), 4u);
    ASSERT_EQ(g.box.size(), 4u) << "nothing drawn";
    constexpr double tol = 0.05;  // points: ghostscript's pixels at its box resolution
    EXPECT_GE(g.box[0], box[0] - tol);
    EXPECT_GE(g.box[1], box[1] - tol);
    EXPECT_LE(g.box[2], box[2] + tol);
    EXPECT_LE(g.box[3], box[3] + tol);
    if (r.backgr) {  // the background fills the frame
      for (int k = 0; k < 4; k++) EXPECT_NEAR(g.box[k], box[k], tol) << k;
    }
  }
}

namespace {

// The ink of a picture: whether each pixel differs from white, row by row.
struct Ink {
  int w = 0, h = 0;
  std::vector<bool> at;
  int l = 0, t = 0, r = -1, b = -1;  // the box of the ink
  bool ink(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && at[y * w + x]; }
  void box()
  {
    l = w;
    t = h;
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++)
        if (ink(x, y)) {
          l = std::min(l, x);
          t = std::min(t, y);
          r = std::max(r, x);
          b = std::max(b, y);
        }
  }
};

// Ghostscript's grey rendering of an EPS file cut to its bounding box (PGM, 8 bits).
Ink gsink(const std::string& eps, int dpi)
{
  const std::string pgm = eps + ".pgm";
  Ink k;
  dev::Run run = dev::runcommand("gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=pgmraw -r" + std::to_string(dpi) +
                                 " -sOutputFile='" + pgm + "' '" + eps + "' 2>&1");
  EXPECT_TRUE(run.ok) << run.out;
  const std::string data = dev::slurp(pgm);
  std::istringstream head(data);
  std::string magic;
  int maxval = 0;
  head >> magic;
  while (head >> std::ws && head.peek() == '#') head.ignore(data.size(), '\n');  // comments
  head >> k.w >> k.h >> maxval;
  if (magic != "P5" || k.w <= 0 || k.h <= 0 || maxval != 255) return Ink{};
  const std::size_t start = static_cast<std::size_t>(head.tellg()) + 1;
  if (data.size() < start + static_cast<std::size_t>(k.w) * k.h) return Ink{};
  k.at.resize(static_cast<std::size_t>(k.w) * k.h);
  for (std::size_t i = 0; i < k.at.size(); i++) k.at[i] = static_cast<unsigned char>(data[start + i]) < 250;
  k.box();
  return k;
}

}  // namespace

// Every pole circle of a stereonet is a path of its own: ghostscript draws nothing where
// the program's own raster of the same stereonet has nothing (no line from one circle to
// the next), and the last circle is drawn too.
TEST_F(EpsTest, StereonetCirclesAreDrawnAloneAsTheRasterDrawsThem)
{
  ASSERT_TRUE(test::loadsample("zircon.vxm"));
  ASSERT_TRUE(setmodelmode(kModelStereonet));
  constexpr int W = 500, H = 400;
  sb.psres = 72;  // one dot a point: the raster's pixels and ghostscript's at 72 dpi
  sb.psmono = 0;
  sb.pslandscape = 1;
  sb.psbackgr = 0;
  cb.netrad[0] = cb.netrad[1] = 0.1;
  // The program's own raster first, as the window shows it before any output.
  qd::Raster raster;
  ASSERT_TRUE(raster.create(W, H, 32));
  {
    qd::RasterPort port(raster);
    PortScope scope(&port);
    sb.prbackgr = 0;
    sb.outmode = kOutPicture;
    sb.xcen = 0.5 * W;
    sb.ycen = 0.5 * H;
    drawpicrect({0, 0, W, H});
  }
  dialogok();
  writeeps(0, 0, W, H);
  const std::string text = dev::slurp(target);
  ASSERT_NE(text.find(" a\n"), std::string::npos) << "no circle";
  Ink ps = gsink(target, 72);
  ASSERT_EQ(ps.w, W);
  ASSERT_EQ(ps.h, H);

  Ink own;
  own.w = W;
  own.h = H;
  own.at.resize(W * H);
  for (int y = 0; y < H; y++)
    for (int x = 0; x < W; x++) own.at[y * W + x] = (raster.rgb(x, y) & 0xffffff) != 0xffffff;
  own.box();
  ASSERT_GT(own.r - own.l, 100) << "the raster draws no stereonet";
  ASSERT_GT(ps.r - ps.l, 100) << "ghostscript draws no stereonet";

  // The two pictures put on each other by the boxes of their ink.
  const double sx = double(own.r - own.l) / (ps.r - ps.l), sy = double(own.b - own.t) / (ps.b - ps.t);
  EXPECT_NEAR(sx, 1, 0.05);
  EXPECT_NEAR(sy, 1, 0.05);
  constexpr int kNear = 3;  // pixels: rounding and line width
  int stray = 0, missing = 0;
  auto inknear = [](const Ink& k, double cx, double cy) {
    for (int dy = -kNear; dy <= kNear; dy++)
      for (int dx = -kNear; dx <= kNear; dx++)
        if (k.ink(static_cast<int>(std::lround(cx)) + dx, static_cast<int>(std::lround(cy)) + dy)) return true;
    return false;
  };
  for (int y = 0; y < H; y++)
    for (int x = 0; x < W; x++) {
      if (ps.ink(x, y) && !inknear(own, own.l + (x - ps.l) * sx, own.t + (y - ps.t) * sy)) stray++;
      if (own.ink(x, y) && !inknear(ps, ps.l + (x - own.l) / sx, ps.t + (y - own.t) / sy)) missing++;
    }
  EXPECT_EQ(stray, 0) << "ink where the raster has none";
  EXPECT_EQ(missing, 0) << "raster ink that ghostscript does not draw";
  // VORIX_SHOTS=FOLDER keeps both pictures to look at.
  if (const char* shots = std::getenv("VORIX_SHOTS")) {
    fs::create_directories(shots);
    fs::copy_file(target + ".pgm", std::string(shots) + "/stereonet-eps.pgm", fs::copy_options::overwrite_existing);
    EXPECT_EQ(savepng(raster, (std::string(shots) + "/stereonet-raster.png").c_str()), 1);
  }
}

// A face that the other bodies of a twin or an intergrowth cut into pieces is filled as
// its pieces alone: ghostscript, which paints every pixel a fill touches, draws no line
// of the face's colour from one piece to another across the faces in front of it
// (the topaz trilling's intercrystal faces and the rutile needles on hematite).
TEST_F(EpsTest, FacesCutIntoPiecesPaintNoSeamAcrossTheFacesInFront)
{
  struct Row {
    const char* name;
    std::function<::testing::AssertionResult()> open;
  } rows[] = {
      {"rutile-on-hematite", [] { return test::loadsample("rutile-on-hematite.vxm"); }},
      {"topaz-trilling",
       [] {
         ::testing::AssertionResult read = test::readsample("topaz.vxm");
         if (!read) return read;
         // Interpenetration with intercrystal edges: rotations 120 and 240 about [100].
         dev::setlaws({{2, {1, 0, 0}, 120, 0}, {2, {1, 0, 0}, 240, 0}}, 2);
         calcxtl();
         return sb.iabort == 0 && cb.nxtl == 3 ? ::testing::AssertionSuccess()
                                               : ::testing::AssertionFailure() << "the trilling is not calculated";
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(r.open());
    cb.shadeon = 1;
    sb.hidelines = 1;
    sb.psmono = 0;
    target = dir + "/" + r.name + ".eps";
    writeframe();
    EXPECT_EQ(ui.count("message"), 0);
    const test::GsSeams g = test::gsseams(target, 600, std::string("eps-") + r.name);
    ASSERT_TRUE(g.ok) << g.error;
    EXPECT_GT(g.colours, 10) << "the faces are not shaded";
    EXPECT_EQ(g.seams, 0) << "seam pixels, the first at " << g.x << ", " << g.y << " of " << g.w << " x " << g.h;
  }
}

TEST_F(EpsTest, PrinterGetsATemporaryFileWithoutCommentsThatIsRemovedAfterwards)
{
  struct Row {
    bool bitmap;
    const char* second;  // the line after the first
    const char* last;
  } rows[] = {{false, "true setstrokeadjust", "end showpage"}, {true, "userdict begin", "%%EOF"}};
  const std::string tmp = tempDir("epstmp");
  const char* oldtmp = std::getenv("TMPDIR");
  std::string keep = oldtmp ? oldtmp : "";
  const fs::path cwd = fs::current_path();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.bitmap);
    for (const auto& e : fs::directory_iterator(tmp)) fs::remove_all(e.path());
    setenv("TMPDIR", tmp.c_str(), 1);
    std::vector<std::string> printed;
    std::string content;
    epsprint = [&](const char* path) {
      printed.push_back(path);
      content = dev::slurp(path);
      return 0;
    };
    sb.psdest = 0;
    sb.maxmem = 10000;
    fs::current_path(dir);
    if (r.bitmap) {
      dialogok();
      writeepsimage(0, 0, 120, 90);
    } else {
      writeframe();
    }
    fs::current_path(cwd);
    if (oldtmp)
      setenv("TMPDIR", keep.c_str(), 1);
    else
      unsetenv("TMPDIR");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(fs::path(printed[0]).parent_path(), fs::path(tmp));
    EXPECT_TRUE(chooser.empty());
    std::vector<std::string> lines = splitlines(content);
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[0], "%!PS-Adobe-3.0 EPSF-3.0");
    EXPECT_EQ(lines[1], r.second);
    for (const char* dsc : {"%%BoundingBox", "%%Creator", "%%CreationDate", "%%Title"})
      EXPECT_EQ(content.find(dsc), std::string::npos) << dsc;
    EXPECT_EQ(lines.back(), r.last);
    EXPECT_TRUE(fs::is_empty(tmp));  // handed over, then removed
    EXPECT_TRUE(files().empty());    // nothing in the current folder
  }
}

TEST_F(EpsTest, CancelledChooserWritesNothingAndDoesNotStopTheNextFile)
{
  outseams().savefile = nullptr;  // the user cancels
  writeframe();
  EXPECT_EQ(sb.iabort, 1);
  EXPECT_TRUE(files().empty());
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Message");
  EXPECT_EQ(ui.of("message")[0].text, "Failed to open file");

  // The bitmap writer ends silently.
  ui.clear();
  dialogok();
  writeepsimage(0, 0, 120, 90);
  EXPECT_EQ(sb.iabort, 1);
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_TRUE(files().empty());

  // The flag the cancel left does not cut the next file short.
  choose();
  writeframe();
  const std::string text = dev::slurp(target);
  EXPECT_TRUE(endswith(text, "\nend showpage\n"));
}

TEST_F(EpsTest, FailuresKeepTheOldFileAndSayItOnce)
{
  writeall(target, "old");
  // A folder that cannot be written.
  fs::create_directory(dir + "/locked");
  fs::permissions(dir + "/locked", fs::perms::owner_read | fs::perms::owner_exec);
  std::string lockedtarget = dir + "/locked/out.eps";
  outseams().savefile = [&](const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&, std::string& path) {
    path = lockedtarget;
    return true;
  };
  writeframe();
  fs::permissions(dir + "/locked", fs::perms::owner_all);
  if (geteuid() != 0) {  // root writes anywhere
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].title, "Error");
    EXPECT_EQ(ui.of("message")[0].text, "Error opening PostScript output file");
    EXPECT_TRUE(fs::is_empty(dir + "/locked"));
  }

  // A full disk: the file may grow to 512 bytes only (the prolog alone is longer).
  ui.clear();
  choose();
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  auto oldsig = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 512;
  setrlimit(RLIMIT_FSIZE, &small);
  writeframe();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldsig);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Error");
  EXPECT_EQ(ui.of("message")[0].text, "Error writing PostScript output file");
  EXPECT_EQ(dev::slurp(target), "old");
  EXPECT_EQ(files(), (std::vector<std::string>{"locked", "out.eps"}) ) << "a temporary file was left";
}

// --- bitmap EPS ----------------------------------------------------------------------

namespace {

// Decodes the image data of a bitmap EPS with Python: ASCII85, then run-length
// (written here from the PostScript definition of the filter). Prints the row count,
// then each row's length, then the bytes of all rows and the last run-length code.
const char* kDecoder = R"(
import base64, sys
text = open(sys.argv[1], 'rb').read()
start = text.index(b'>> image\n') + len(b'>> image\n')
end = text.index(b'~>', start) + 2
data = base64.a85decode(text[start:end], adobe=True)
width = int(sys.argv[2]) * 3
out, i, last = bytearray(), 0, None
while i < len(data):
    n = data[i]
    if n == 128:
        last = n
        i += 1
        break
    if n < 128:
        out += data[i + 1:i + 2 + n]
        i += 2 + n
    else:
        out += bytes([data[i + 1]]) * (257 - n)
        i += 2
print(len(out) // width, len(out) % width, i == len(data), last)
print(' '.join(str(b) for b in out))
)";

}  // namespace

TEST_F(EpsTest, BitmapImageDataDecodeToThePicture)
{
  // A frame of 101 x 64 dots: the width becomes 104; a budget of 8 KB (8192 bytes)
  // holds 19 rows of 104 32-bit pixels (416 bytes): 4 bands, asked for first.
  sb.psmono = 0;
  sb.pslandscape = 1;
  sb.maxmem = 8;
  cb.labels = 1;
  std::vector<int> progress;
  std::string progresstitle;
  outseams().progressbegin = [&](const std::string& t, const std::string&, int max) {
    progresstitle = t;
    progress.push_back(max);
  };
  outseams().progressupdate = [&](int v, const std::string&) {
    progress.push_back(v);
    return true;
  };
  ui.answers.push_back(ui::Answer::Ok);
  dialogok();
  writeepsimage(0, 0, 101, 64);
  ASSERT_EQ(ui.count("question"), 1);
  EXPECT_EQ(ui.of("question")[0].title, "");
  EXPECT_EQ(ui.of("question")[0].text, "Writing raster file - will use 4 bands");
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_EQ(progresstitle, "Bitmap to PostScript");
  ASSERT_EQ(progress.size(), 66u);  // maximum 63, the first update at 0, then rows 0..63
  EXPECT_EQ(progress[0], 63);

  const std::string text = dev::slurp(target);
  EXPECT_NE(text.find("\n /Width 104\n /Height 64\n"), std::string::npos);
  // Bounding box with the width 104: urx = (104 / 300 + 0.25) * 72 = 42.96,
  // lly = (11 - 0.5 - 64 / 300) * 72 = 740.64.
  EXPECT_EQ(declaredbox(text), (std::vector<double>{18, 741, 43, 756}));
  EXPECT_NE(text.find("\n /ImageMatrix [    104.00 0 0     -64.00 0      64.00]\n"), std::string::npos);
  EXPECT_TRUE(endswith(text, "~>\nend showpage\n%%EOF\n"));

  dev::Run run = dev::runpython(kDecoder, target + " 104");
  ASSERT_TRUE(run.ok) << run.out;
  std::vector<double> v = dev::numbers(run.out);
  ASSERT_GE(v.size(), 2u);
  EXPECT_EQ(v[0], 64);  // rows
  EXPECT_EQ(v[1], 0);   // whole rows of 3 x 104 bytes
  EXPECT_NE(run.out.find("True 128"), std::string::npos) << "the data end with the code 128";

  // The same picture drawn in one piece, as the bands were drawn.
  qd::Raster whole;
  ASSERT_TRUE(whole.create(104, 64, 32));
  {
    qd::RasterPort port(whole);
    PortScope scope(&port);
    sb.prbackgr = 1;
    sb.outmode = kOutPicture;
    sb.xcen = 52;
    sb.ycen = 32;
    drawpicrect({0, 0, 104, 64});
  }
  std::vector<double> want;
  for (int y = 0; y < 64; y++)
    for (int x = 0; x < 104; x++) {
      std::uint32_t p = whole.rgb(x, y);
      want.insert(want.end(), {double(p >> 16 & 255), double(p >> 8 & 255), double(p & 255)});
    }
  // The decoded bytes follow the first line's four values.
  std::vector<std::string> lines = splitlines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  std::vector<double> got = dev::numbers(lines[1]);
  ASSERT_EQ(got.size(), want.size());
  int differ = 0;
  for (std::size_t i = 0; i < got.size(); i++) differ += got[i] != want[i];
  EXPECT_EQ(differ, 0);
  bool drawn = false;  // the crystal is there: not every pixel is the background
  for (std::size_t i = 3; i < want.size(); i++) drawn = drawn || want[i] != want[i % 3];
  EXPECT_TRUE(drawn);

  Gs g = ghostscript(target);
  EXPECT_TRUE(g.silent.ok);
  EXPECT_EQ(g.silent.out, "");
}

TEST_F(EpsTest, BlackAndWhiteBitmapIsBlackOnWhite)
{
  // A coloured background and crystal colour: in black and white neither shows.
  sb.psmono = 1;
  sb.maxmem = 10000;
  sb.bgcolor = rgbpack(200, 220, 255);
  cb.shadeon = 1;
  dialogok();
  writeepsimage(0, 0, 80, 60);
  dev::Run run = dev::runpython(kDecoder, target + " 80");
  ASSERT_TRUE(run.ok) << run.out;
  std::vector<std::string> lines = splitlines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(dev::numbers(lines[0]), (std::vector<double>{60, 0}));
  std::vector<double> bytes = dev::numbers(lines[1]);
  ASSERT_EQ(bytes.size(), 80u * 60u * 3u);
  int black = 0, other = 0;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    bool grey = bytes[i] == bytes[i + 1] && bytes[i] == bytes[i + 2];
    if (grey && bytes[i] == 0) black++;
    if (!grey) other++;
  }
  EXPECT_EQ(other, 0);
  EXPECT_GT(black, 0);  // the edges
  EXPECT_EQ(bytes[0], 255);  // the corner is white, not the background colour
}

TEST_F(EpsTest, BitmapWidthIsRaisedToAMultipleOfFour)
{
  struct Row {
    double w;
    int W;
  } rows[] = {{1201, 1204}, {1200, 1200}, {1198.6, 1200}, {3, 4}};
  sb.maxmem = 100000;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.w);
    dialogok();
    writeepsimage(0, 0, r.w, 8);
    const std::string text = dev::slurp(target);
    char want[64];
    std::snprintf(want, sizeof want, "\n /Width %d\n", r.W);
    EXPECT_NE(text.find(want), std::string::npos);
    EXPECT_EQ(ui.count("question"), 0);  // one band
  }
}

TEST_F(EpsTest, AbortedBitmapLeavesTheOldFile)
{
  struct Row {
    const char* what;
    bool cancel;    // answer Cancel to the bands question
    bool fail;      // the band cannot be rendered
    bool nomemory;  // no band raster at all
    std::string last;  // the last message ("" none)
  } rows[] = {
      {"bands declined", true, false, false, ""},
      {"render failure", false, true, false, "Error: Error in imgout"},
      {"no memory", false, false, true, "Error: Less than two rows in band - process aborted"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ui.clear();
    writeall(target, "old");
    sb.maxmem = r.cancel ? 8 : 100;
    if (r.cancel) ui.answers.push_back(ui::Answer::Cancel);
    psbandsource = r.fail ? PsBandSource([](qd::Raster&, const BandPlan&) { return -1; }) : savedsource;
    qd::Raster::allocfail = r.nomemory ? [](std::size_t) { return true; } : std::function<bool(std::size_t)>();
    dialogok();
    writeepsimage(0, 0, 200, 120);
    qd::Raster::allocfail = nullptr;
    EXPECT_EQ(sb.iabort, 1);
    std::vector<std::string> got;
    for (const UiEvent& e : ui.of("message")) got.push_back(e.title + ": " + e.text);
    EXPECT_EQ(got.empty() ? "" : got.back(), r.last);
    // One report of what went wrong: no "Error in imgout" after the memory messages.
    EXPECT_EQ(std::count(got.begin(), got.end(), "Error: Error in imgout"), r.fail ? 1 : 0);
    EXPECT_EQ(dev::slurp(target), "old");
    EXPECT_EQ(files(), std::vector<std::string>{"out.eps"});
    EXPECT_EQ(sb.gworld, nullptr);
    EXPECT_EQ(sb.psfile, nullptr);
  }
}

}  // namespace vx::test
