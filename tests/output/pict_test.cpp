// The PICT writers: bitmap PICTs that ImageMagick reads back as the raster the
// screen code draws, vector PICTs that LibreOffice Draw renders, the window copy, the
// file and clipboard destinations with their failures, the PNG image the clipboard
// gets beside the PICT within the memory limit, and the EPS preview resource.
#include "output/pict.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/xattr.h>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/project.h"
#include "core/state_block.h"
#include "devsupport/crystal.h"
#include "devsupport/oracle.h"
#include "dialogs/output/pict_data.h"
#include "draw/device.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "output/outseams.h"
#include "platform/macfile.h"
#include "platform/qd_raster.h"
#include "platform/qd_rasterport.h"
#include "support/fixture.h"
#include "support/gsseams.h"
#include "support/pictwalk.h"
#include "support/pngdecode.h"
#include "support/samples.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using test::walkpict;

// With VORIX_SHOTS set to a folder, a copy of the file is kept there to look at.
void keep(const std::string& path)
{
  if (const char* shots = std::getenv("VORIX_SHOTS"))
    fs::copy_file(path, fs::path(shots) / fs::path(path).filename(), fs::copy_options::overwrite_existing);
}

// The header of a PNG as its bytes lay it out: size, bit depth and colour type
// (IHDR), and the pixels per metre (pHYs, 0 when there is none).
struct PngHeader {
  int w = 0, h = 0, depth = 0, type = -1;
  long ppm = 0;
};

PngHeader pngheader(const std::vector<std::uint8_t>& png)
{
  PngHeader head;
  const std::uint8_t signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  if (png.size() < 8 || !std::equal(signature, signature + 8, png.begin())) return head;
  for (size_t at = 8; at + 8 <= png.size();) {
    const size_t data = at + 8, length = test::be32(png, at);
    const std::string type(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(data));
    if (data + length > png.size() || type == "IDAT") break;
    if (type == "IHDR" && length >= 10) {
      head.w = static_cast<int>(test::be32(png, data));
      head.h = static_cast<int>(test::be32(png, data + 4));
      head.depth = png[data + 8];
      head.type = png[data + 9];
    }
    if (type == "pHYs" && length >= 4) head.ppm = static_cast<long>(test::be32(png, data));
    at = data + length + 4;
  }
  return head;
}

// What the user is told once the drawing and a PNG image of w x h pixels are in the
// clipboard.
std::string clipnotice(int w, int h)
{
  return "The drawing is now in the Clipboard as PICT and as a PNG image of " + std::to_string(w) + " x " +
         std::to_string(h) + " pixels";
}

class PictTest : public test::ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    saved = outseams();
    dir = test::tempDir("pict");
    target = dir + "/out.pict";
    installseams();
  }
  // A chooser that answers with target, a clipboard that records and answers clipanswer.
  void installseams()
  {
    outseams().savefile = [this](const std::string& title, const std::string&, const std::string& name,
                                 const std::string& ext, const std::string& filter, std::string& path) {
      asked.push_back(title + "|" + name + "|" + ext + "|" + filter);
      path = target;
      return true;
    };
    outseams().clipboard = [this](const std::vector<std::uint8_t>& pict, const std::vector<std::uint8_t>& png) {
      clipped = pict;
      clippng = png;
      const PngHeader head = pngheader(png);
      clipbitmap = png.empty() ? 0 : head.w * 100000 + head.h;
      busyatput = ui.busyDepth();
      return clipanswer;
    };
  }
  void TearDown() override
  {
    qd::Raster::allocfail = nullptr;
    outseams() = saved;
    setcurport(nullptr);
    ModelTest::TearDown();
  }

  // Halite as the program draws it: shaded faces, labels, the screen's settings, and
  // the output settings the program starts with.
  void startup()
  {
    initdefaults();
    cb.darkshade = 0.2;
    ASSERT_TRUE(test::loadsample("halite.vxm"));
    cb.shadeon = 1;
    cb.labels = 1;
    sb.drawmode = kDraw2D;
    sb.devcode = kDevScreen;
    sb.scrres = 72;
    dashlen();
  }
  // The same at 150 dots per inch for the PICTs.
  void halite()
  {
    startup();
    sb.pictres = 150;
  }

  // A PNG the clipboard got, read back by the independent decoder (kept as name.png).
  test::PngImage decoded(const std::vector<std::uint8_t>& png, const std::string& name) const
  {
    const std::string path = dir + "/" + name + ".png";
    {
      std::ofstream out(path, std::ios::binary);
      out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    keep(path);
    return test::decodepng(path);
  }

  std::vector<std::pair<std::string, std::string>> messages() const
  {
    std::vector<std::pair<std::string, std::string>> m;
    for (const auto& e : ui.of("message")) m.push_back({e.title, e.text});
    return m;
  }

  OutSeams saved;
  std::string dir, target;
  std::vector<std::string> asked;
  std::vector<std::uint8_t> clipped, clippng;
  int clipbitmap = -1;  // width * 100000 + height of the PNG beside the PICT, 0 for none
  int busyatput = -1;   // busy-cursor depth while the clipboard took the picture
  bool clipanswer = true;
};

// A folder whose file system keeps user extended attributes: the test folder, or
// else one in the build folder; empty when neither does.
std::string xattrdir(const std::string& first)
{
  for (const std::string& d : {first, std::string(VORIX_TOOLS_DIR) + "/../pict-xattr"}) {
    fs::create_directories(d);
    const std::string probe = d + "/probe";
    { std::ofstream out(probe); }
    const bool ok = setxattr(probe.c_str(), "user.probe", "1", 1, 0) == 0;
    fs::remove(probe);
    if (ok) return d;
  }
  return "";
}

// The picture of a PICT file, after checking its 512 zero bytes.
std::vector<std::uint8_t> pictof(const std::string& path)
{
  const auto file = test::readbytes(path);
  EXPECT_GT(file.size(), 512u) << path;
  if (file.size() <= 512) return {};
  for (int k = 0; k < 512; k++)
    if (file[static_cast<size_t>(k)] != 0) {
      ADD_FAILURE() << "header byte " << k << " is not zero";
      break;
    }
  return {file.begin() + 512, file.end()};
}

using test::magickrgb;

TEST_F(PictTest, BitmapPictsAreTheRasterOfThePicture)
{
  halite();
  struct Case {
    int depth;
    int bits;  // significant bits of a component at that depth
  } cases[] = {{32, 8}, {16, 5}, {1, 1}};
  const int W = 300, H = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    ui.clear();
    sb.curmono = c.depth == 1;
    sb.maxmem = c.depth == 1 ? 2 : 20;  // a few KB: bands of a few rows, so the picture is many bands
    target = dir + "/bitmap" + std::to_string(c.depth) + ".pict";
    writebitmappict(0, W, H, c.depth);
    keep(target);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(sb.outmode, kOutScreen);
    const auto pict = pictof(target);
    const auto walk = walkpict(pict);
    ASSERT_TRUE(walk.ok) << walk.error;
    EXPECT_EQ(walk.headerversion, -2);
    EXPECT_EQ(walk.hres, 150);
    EXPECT_EQ(walk.bottom, H);
    EXPECT_EQ(walk.right, W);
    const int copyop = c.depth == 1 ? 0x0098 : 0x009A;
    int copies = 0;
    for (int code : walk.codes()) copies += code == copyop;
    EXPECT_GT(copies, 1) << "one band only";

    // The same picture drawn whole into a raster, as the bands draw it.
    qd::Raster whole;
    ASSERT_TRUE(whole.create(W, H, 32));
    {
      qd::RasterPort port(whole);
      PortScope scope(&port);
      sb.prbackgr = 1;
      sb.outmode = kOutPicture;
      sb.xcen = 0.5 * W;
      sb.ycen = 0.5 * H;
      drawpicrect({0, 0, W, H});
      sb.outmode = kOutScreen;
    }
    qd::Raster ref;
    ASSERT_TRUE(ref.create(W, H, c.depth));
    for (int y = 0; y < H; y++)
      for (int x = 0; x < W; x++) ref.setpixel(x, y, whole.getpixel(x, y));

    int w = 0, h = 0;
    const auto rgb = magickrgb(target, w, h);
    ASSERT_EQ(w, W);
    ASSERT_EQ(h, H);
    ASSERT_EQ(rgb.size(), static_cast<size_t>(3 * W * H));
    const int shift = 8 - c.bits;
    int bad = 0, inked = 0;
    for (int y = 0; y < H; y++)
      for (int x = 0; x < W; x++) {
        const qd::RGBColor p = ref.getpixel(x, y);
        const int want[3] = {qd::comp8(p.red) >> shift, qd::comp8(p.green) >> shift, qd::comp8(p.blue) >> shift};
        inked += want[0] != (255 >> shift) || want[1] != (255 >> shift) || want[2] != (255 >> shift);
        for (int k = 0; k < 3; k++) bad += (rgb[static_cast<size_t>(3 * (y * W + x) + k)] >> shift) != want[k];
      }
    EXPECT_EQ(bad, 0);
    EXPECT_GT(inked, W * H / 20) << "the crystal is missing";
  }
}

TEST_F(PictTest, VectorPictIsPictureOpcodesThatLibreOfficeDraws)
{
  halite();
  writevectorpict(0, 400, 300);
  EXPECT_TRUE(messages().empty());
  const auto pict = pictof(target);
  const auto walk = walkpict(pict);
  ASSERT_TRUE(walk.ok) << walk.error;
  EXPECT_EQ(walk.bottom, 300);
  EXPECT_EQ(walk.right, 400);
  EXPECT_EQ(walk.hres, 150);
  int lines = 0, polys = 0, texts = 0, pixels = 0;
  for (int code : walk.codes()) {
    lines += code == 0x0020;
    polys += code == 0x0071 || code == 0x0074;
    texts += code == 0x0028;
    pixels += code == 0x0098 || code == 0x009A;
  }
  EXPECT_GE(lines, 9);  // the cube's nine edges in view
  EXPECT_GT(polys, 2);  // the shaded faces
  EXPECT_GT(texts, 2);  // the labels
  EXPECT_EQ(pixels, 0);

  int w = 0, h = 0;
  magickrgb(target, w, h);
  EXPECT_EQ(w, 400);
  EXPECT_EQ(h, 300);

  // LibreOffice Draw plays the opcodes back; its PNG must show the crystal.
  const std::string profile = test::tempDir("pict-soffice-profile");
  const auto run = dev::runcommand("cd '" + dir + "' && soffice -env:UserInstallation=file://" + profile +
                                   " --headless --convert-to png --outdir '" + dir + "' '" + target + "' >/dev/null 2>&1");
  ASSERT_TRUE(run.ok) << "LibreOffice could not convert the picture";
  const std::string png = dir + "/out.png";
  ASSERT_TRUE(fs::exists(png));
  keep(png);
  // Draw puts the picture on a page: what is left after trimming the white round it
  // is the drawing, a blank page trims to a single pixel.
  const auto trimmed = dev::runcommand("/usr/bin/convert '" + png + "' -fuzz 2% -trim -format '%w %h' info:");
  ASSERT_TRUE(trimmed.ok);
  const auto size = dev::numbers(trimmed.out);
  ASSERT_EQ(size.size(), 2u);
  EXPECT_GT(size[0], 40) << "LibreOffice drew a blank picture";
  EXPECT_GT(size[1], 40) << "LibreOffice drew a blank picture";
}

// A face that the other bodies of a twin or an intergrowth cut into pieces is a
// polygon for each piece. LibreOffice keeps each polygon of a picture as one outline
// (its PDF fills it so), and ghostscript paints every pixel a fill of the PDF touches:
// a polygon that joined the pieces would draw a line of the face's colour from one
// to the next across the faces in front of it.
TEST_F(PictTest, FacesCutIntoPiecesPaintNoSeamInLibreOffice)
{
  const char* names[] = {"rutile-on-hematite", "topaz-trilling"};
  std::string picts;
  for (const std::string name : names) {
    SCOPED_TRACE(name);
    startup();
    if (name == "topaz-trilling") {
      ASSERT_TRUE(test::readsample("topaz.vxm"));
      // Interpenetration with intercrystal edges: rotations 120 and 240 about [100].
      dev::setlaws({{2, {1, 0, 0}, 120, 0}, {2, {1, 0, 0}, 240, 0}}, 2);
      calcxtl();
      ASSERT_EQ(cb.nxtl, 3);
    } else {
      ASSERT_TRUE(test::loadsample(name + ".vxm"));
    }
    cb.shadeon = 1;
    cb.labels = 0;
    sb.hidelines = 1;
    sb.pictres = 150;
    sb.pictmono = sb.curmono = 0;
    target = dir + "/" + name + ".pict";
    writevectorpict(0, 600, 600);
    EXPECT_TRUE(messages().empty());
    keep(target);
    picts += " '" + target + "'";
  }
  const std::string profile = test::tempDir("pict-soffice-profile");
  const auto run = dev::runcommand("cd '" + dir + "' && soffice -env:UserInstallation=file://" + profile +
                                   " --headless --convert-to pdf --outdir '" + dir + "'" + picts + " >/dev/null 2>&1");
  ASSERT_TRUE(run.ok) << "LibreOffice could not convert the pictures";
  for (const std::string name : names) {
    SCOPED_TRACE(name);
    const std::string pdf = dir + "/" + name + ".pdf";
    ASSERT_TRUE(fs::exists(pdf));
    const test::GsSeams g = test::gsseams(pdf, 300, "pict-" + name);
    ASSERT_TRUE(g.ok) << g.error;
    EXPECT_GT(g.colours, 10) << "the faces are not shaded";
    EXPECT_EQ(g.seams, 0) << "seam pixels, the first at " << g.x << ", " << g.y << " of " << g.w << " x " << g.h;
  }
}

TEST_F(PictTest, AFileIsTheClipboardPictureAfter512ZeroBytes)
{
  halite();
  writevectorpict(0, 120, 90);
  sb.pictdest = 1;
  writevectorpict(1, 120, 90);
  const auto file = test::readbytes(target);
  ASSERT_EQ(file.size(), clipped.size() + 512);
  EXPECT_TRUE(std::equal(clipped.begin(), clipped.end(), file.begin() + 512));
  // For other programs, the frame at the screen's 72 dots per inch: 120 x 90 pixels at
  // 150 are 57.6 x 43.2, rounded.
  EXPECT_EQ(clipbitmap, 58 * 100000 + 43);
  EXPECT_EQ(asked, (std::vector<std::string>{"Write a PICT File|untitled.pict|pict|PICT files (*.pict)|*.pict;*.pct"}));
  EXPECT_EQ(messages(), (std::vector<std::pair<std::string, std::string>>{{"Message", clipnotice(58, 43)}}));
}

// File > PICT to the Clipboard with the values the dialog opens with: a frame of 4 x 4
// inches at 2540 dots per inch (10160 x 10160 pixels), B/w, at most 4000 KB for
// bitmaps. On a machine that refuses any raster larger than that, the clipboard gets
// the PICT and a PNG image beside it: for a bitmap the PICT's own pixels at its
// resolution, for a metafile the drawing at the screen's 72 dots per inch. The busy
// cursor is on while the picture is made and handed over, and off before the notice.
TEST_F(PictTest, ClipboardCopyWithTheDialogsValuesKeepsItsMemoryLimit)
{
  startup();
  const PictFields opened = pict_copyin();
  ASSERT_EQ(opened.frame.unit, kUnitInches);
  ASSERT_EQ(opened.frame.across, 4);
  ASSERT_EQ(opened.frame.down, 4);
  ASSERT_EQ(opened.frame.field, 2540);
  ASSERT_EQ(opened.color, 0);
  ASSERT_EQ(opened.maxmem, 4000);
  const std::size_t budget = 4000 * 1024;
  std::vector<std::size_t> refused;
  qd::Raster::allocfail = [&](std::size_t bytes) {
    if (bytes <= budget) return false;
    refused.push_back(bytes);
    return true;
  };
  struct Case {
    const char* what;
    int type;
    int w, h;         // of the PNG
    int depth, kind;  // PNG bit depth and colour type (0 grey, 2 RGB)
    long ppm;         // pixels per metre: 72 and 2540 dots per inch
    int pixelop;      // the PICT's opcode of pixels, 0 for none
  } cases[] = {
      {"Metafile", 0, 288, 288, 8, 2, 2835, 0},
      {"Bitmap", 1, 10160, 10160, 1, 0, 100000, 0x0098},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.clear();
    refused.clear();
    clipped.clear();
    clippng.clear();
    busyatput = -1;
    PictFields f = opened;
    f.dest = 1;
    f.type = c.type;
    EXPECT_FALSE(pict_ok(f));
    EXPECT_TRUE(refused.empty()) << "a raster of " << refused.front() << " bytes was asked for";
    EXPECT_TRUE(fs::is_empty(dir)) << "a file was written";
    const auto walk = walkpict(clipped);
    ASSERT_TRUE(walk.ok) << walk.error;
    EXPECT_EQ(walk.right, 10160);
    EXPECT_EQ(walk.bottom, 10160);
    EXPECT_EQ(walk.hres, 2540);
    const std::vector<int> codes = walk.codes();
    int pixelops = 0;
    for (int code : codes) pixelops += code == 0x0098 || code == 0x009A;
    if (c.pixelop) {
      EXPECT_GT(pixelops, 1) << "the bitmap was not made in bands";
      EXPECT_EQ(pixelops, std::count(codes.begin(), codes.end(), c.pixelop));
    } else {
      EXPECT_EQ(pixelops, 0);
    }
    const PngHeader head = pngheader(clippng);
    EXPECT_EQ(head.w, c.w);
    EXPECT_EQ(head.h, c.h);
    EXPECT_EQ(head.depth, c.depth);
    EXPECT_EQ(head.type, c.kind);
    EXPECT_EQ(head.ppm, c.ppm);
    EXPECT_EQ(busyatput, 1) << "the clipboard took the picture without the busy cursor";
    ASSERT_GE(ui.events.size(), 3u);
    EXPECT_EQ(ui.events.front().kind, "busy+");
    EXPECT_EQ(ui.events[ui.events.size() - 2].kind, "busy-");
    EXPECT_EQ(ui.busyDepth(), 0);
    EXPECT_EQ(ui.said(), (std::vector<std::string>{"Message|" + clipnotice(c.w, c.h)}));
    EXPECT_EQ(ui.events.back().kind, "message");
  }
}

// A bitmap PICT drawn in many bands: the PNG beside it on the clipboard holds the same
// pixels as the PICT (read by ImageMagick), at every depth the dialog offers.
TEST_F(PictTest, ClipboardImageOfABitmapIsThePictsPixels)
{
  halite();
  const int W = 300, H = 200;
  struct Case {
    int depth;
    int pngdepth, kind;
  } cases[] = {{32, 8, 2}, {16, 8, 2}, {1, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    ui.clear();
    sb.curmono = c.depth == 1;
    sb.maxmem = 20;  // bands of a few rows
    writebitmappict(1, W, H, c.depth);
    const auto walk = walkpict(clipped);
    ASSERT_TRUE(walk.ok) << walk.error;
    int copies = 0;
    for (int code : walk.codes()) copies += code == 0x0098 || code == 0x009A;
    EXPECT_GT(copies, 4) << "too few bands";
    const std::string name = "clip" + std::to_string(c.depth);
    {
      std::ofstream out(dir + "/" + name + ".pict", std::ios::binary);
      const std::vector<char> zeros(512, 0);
      out.write(zeros.data(), 512);
      out.write(reinterpret_cast<const char*>(clipped.data()), static_cast<std::streamsize>(clipped.size()));
    }
    int w = 0, h = 0;
    const auto rgb = magickrgb(dir + "/" + name + ".pict", w, h);
    ASSERT_EQ(rgb.size(), static_cast<size_t>(3 * W * H));
    const test::PngImage png = decoded(clippng, name);
    ASSERT_TRUE(png.ok);
    ASSERT_EQ(png.w, W);
    ASSERT_EQ(png.h, H);
    EXPECT_EQ(png.depth, c.pngdepth);
    EXPECT_EQ(png.type, c.kind);
    EXPECT_EQ(png.phys, (std::vector<int>{5906, 5906, 1}));  // 150 dots per inch
    // 5-bit components come out of ImageMagick widened as (v << 3) | (v >> 2), of the PNG
    // as v << 3 (its sBIT says 5): compared in their top bits.
    const int shift = c.depth == 16 ? 3 : 0;
    int bad = 0, inked = 0;
    for (int y = 0; y < H; y++)
      for (int x = 0; x < W; x++) {
        const std::uint32_t p = png.rgb(x, y);
        const size_t at = static_cast<size_t>(3 * (y * W + x));
        const int want[3] = {rgb[at], rgb[at + 1], rgb[at + 2]};
        const int got[3] = {static_cast<int>(p >> 16), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
        for (int k = 0; k < 3; k++) bad += (got[k] >> shift) != (want[k] >> shift);
        inked += p != 0xFFFFFF;
      }
    EXPECT_EQ(bad, 0);
    EXPECT_GT(inked, W * H / 20) << "the crystal is missing";
    EXPECT_EQ(messages(), (std::vector<std::pair<std::string, std::string>>{{"Message", clipnotice(300, 200)}}));
  }
}

// A metafile's image on the clipboard is the drawing at 72 dots per inch: the crystal
// in the middle of a frame of the PICT's size in inches. With too little memory for two
// of its rows, the clipboard gets the PICT alone, and the user is told so.
TEST_F(PictTest, ClipboardImageOfAMetafileIsTheDrawingOnScreen)
{
  halite();
  sb.pictbackgr = 0;
  writevectorpict(1, 600, 450);  // 4 x 3 inches
  const test::PngImage png = decoded(clippng, "metafile");
  ASSERT_TRUE(png.ok);
  ASSERT_EQ(png.w, 288);
  ASSERT_EQ(png.h, 216);
  EXPECT_EQ(png.phys, (std::vector<int>{2835, 2835, 1}));
  // The inked pixels: the crystal, centred as in the PICT.
  int left = png.w, right = -1, top = png.h, bottom = -1;
  for (int y = 0; y < png.h; y++)
    for (int x = 0; x < png.w; x++)
      if (png.rgb(x, y) != 0xFFFFFF) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  ASSERT_GE(right, left) << "the image is blank";
  EXPECT_GT(right - left, png.w / 4) << "the crystal is too small";
  EXPECT_NEAR((left + right) / 2.0, png.w / 2.0, 6);
  EXPECT_NEAR((top + bottom) / 2.0, png.h / 2.0, 6);

  ui.clear();
  sb.maxmem = 1;  // 1 KB: not two rows of 288 pixels
  writevectorpict(1, 600, 450);
  EXPECT_TRUE(walkpict(clipped).ok);
  EXPECT_TRUE(clippng.empty());
  EXPECT_EQ(messages(), (std::vector<std::pair<std::string, std::string>>{
                            {"Error", "Less than two rows in band - the Clipboard gets no image beside the PICT"},
                            {"Message", "The drawing is now in the Clipboard as PICT"}}));
  EXPECT_EQ(ui.busyDepth(), 0);
}

TEST_F(PictTest, FailuresAreReportedOnceAndWriteNothing)
{
  halite();
  qd::Raster kept;
  ASSERT_TRUE(kept.create(40, 30, 32));
  using Msgs = std::vector<std::pair<std::string, std::string>>;
  const Msgs cancelled = {{"Message", "Failed to open file"}};
  struct Case {
    const char* what;
    int writer;  // 0 bitmap, 1 vector, 2 window
    int clipboard;
    int seam;  // 0 the chooser is cancelled, 1 a folder that does not exist, 2 the clipboard refuses
    Msgs msgs;
  } cases[] = {
      {"bitmap, cancelled", 0, 0, 0, {cancelled[0], {"Error", "Metafile open failed"}}},
      {"vector, cancelled", 1, 0, 0, {cancelled[0], {"Error", "Metafile open failed"}}},
      {"window, cancelled", 2, 0, 0, {cancelled[0], {"Error", "Pict file open failed"}}},
      {"bitmap, no folder", 0, 0, 1, {{"Error", "Metafile open failed"}}},
      {"window, no folder", 2, 0, 1, {{"Error", "Pict file open failed"}}},
      {"bitmap, clipboard refuses", 0, 1, 2, {{"Error", "WritePict failed"}}},
      {"vector, clipboard refuses", 1, 1, 2, {{"Error", "WritePict failed"}}},
      {"window, clipboard refuses", 2, 1, 2, {{"Error", "WritePict failed"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.clear();
    fs::remove_all(dir);
    fs::create_directories(dir);
    target = c.seam == 1 ? dir + "/missing/out.pict" : dir + "/out.pict";
    if (c.seam == 0) outseams().savefile = nullptr;
    clipanswer = c.seam != 2;
    if (c.writer == 0) writebitmappict(c.clipboard, 64, 48, 32);
    if (c.writer == 1) writevectorpict(c.clipboard, 64, 48);
    if (c.writer == 2) writewinpict(kept, c.clipboard);
    EXPECT_EQ(messages(), c.msgs);
    EXPECT_TRUE(fs::is_empty(dir)) << "a file was left behind";
    EXPECT_EQ(sb.gworld, nullptr);
    EXPECT_EQ(sb.outmode, kOutScreen);
    EXPECT_EQ(ui.busyDepth(), 0);
    installseams();
  }
}

TEST_F(PictTest, AFailedWriteKeepsTheOldFile)
{
  halite();
  {
    std::ofstream old(target);
    old << "the old picture";
  }
  // Files may not grow past 1000 bytes: the picture's write fails as on a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit savedlimit{};
  getrlimit(RLIMIT_FSIZE, &savedlimit);
  rlimit small = savedlimit;
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  writebitmappict(0, 200, 150, 32);
  setrlimit(RLIMIT_FSIZE, &savedlimit);
  EXPECT_EQ(messages(), (std::vector<std::pair<std::string, std::string>>{{"Error", "WritePict failed"}}));
  std::ifstream in(target);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "the old picture");
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir)) files += e.is_regular_file();
  EXPECT_EQ(files, 1) << "the temporary file was left behind";
}

TEST_F(PictTest, WindowPictHoldsTheKeptBitmap)
{
  qd::Raster kept;
  ASSERT_TRUE(kept.create(90, 70, 32));
  {
    qd::RasterPort port(kept);
    port.rgbforecolor({0, 30000, 65535});
    port.paintrect({10, 10, 60, 40});
    port.rgbforecolor({65535, 0, 0});
    port.pensize(3, 3);
    port.moveto(0, 69);
    port.lineto(89, 0);
  }
  sb.pictres = 72;
  writewinpict(kept, 0);
  EXPECT_TRUE(messages().empty());
  const auto walk = walkpict(pictof(target));
  ASSERT_TRUE(walk.ok) << walk.error;
  EXPECT_EQ(walk.right, 90);
  EXPECT_EQ(walk.bottom, 70);
  int w = 0, h = 0;
  const auto rgb = magickrgb(target, w, h);
  ASSERT_EQ(rgb.size(), static_cast<size_t>(3 * 90 * 70));
  int bad = 0;
  for (int y = 0; y < 70; y++)
    for (int x = 0; x < 90; x++) {
      const size_t at = static_cast<size_t>(3 * (y * 90 + x));
      bad += ((static_cast<std::uint32_t>(rgb[at]) << 16) | (rgb[at + 1] << 8) | rgb[at + 2]) != kept.rgb(x, y);
    }
  EXPECT_EQ(bad, 0);
  writewinpict(kept, 1);
  EXPECT_TRUE(walkpict(clipped).ok);
  // Beside it, the window's pixels as a PNG image.
  const test::PngImage png = decoded(clippng, "window");
  ASSERT_TRUE(png.ok);
  ASSERT_EQ(png.w, 90);
  ASSERT_EQ(png.h, 70);
  bad = 0;
  for (int y = 0; y < 70; y++)
    for (int x = 0; x < 90; x++) bad += png.rgb(x, y) != kept.rgb(x, y);
  EXPECT_EQ(bad, 0);
}

TEST_F(PictTest, SaveviewPutsTheScreenViewBack)
{
  sb.xcen = 400;
  sb.ycen = 300;
  sb.origin[0] = 1.5;
  sb.origin[1] = -2;
  sb.scrscale = 80;
  sb.scrres = 72;
  sb.scalescr = 1.25;
  sb.dashlength = 0.1;
  saveview(0);
  sb.xcen = sb.ycen = sb.origin[0] = sb.origin[1] = sb.scrscale = sb.scalescr = 0;
  sb.scrres = 300;
  saveview(1);
  EXPECT_EQ(sb.xcen, 400);
  EXPECT_EQ(sb.ycen, 300);
  EXPECT_EQ(sb.origin[0], 1.5);
  EXPECT_EQ(sb.origin[1], -2);
  EXPECT_EQ(sb.scrscale, 80);
  EXPECT_EQ(sb.scrres, 72);
  EXPECT_EQ(sb.scalescr, 1.25);
  EXPECT_DOUBLE_EQ(sb.scrdash, 7.2);
}

// The resources of a file's resource fork, read by Python from the attribute: one
// line "TYPE ID NAME SIZE" each, the PICT 256 also saved to out.
std::vector<std::string> forkresources(const std::string& path, const std::string& out)
{
  static const char* program = R"(
import os, struct, sys
f = os.getxattr(sys.argv[1], 'user.com.apple.ResourceFork')
doff, moff, dlen, mlen = struct.unpack('>IIII', f[:16])
m = f[moff:moff + mlen]
tloff, nloff = struct.unpack('>HH', m[24:28])
ntypes = (struct.unpack('>H', m[tloff:tloff + 2])[0] + 1) & 0xFFFF
for t in range(ntypes):
    e = tloff + 2 + 8 * t
    rtype = m[e:e + 4].decode('mac_roman')
    count, refoff = struct.unpack('>HH', m[e + 4:e + 8])
    for r in range(count + 1):
        re = tloff + refoff + 12 * r
        rid, noff = struct.unpack('>hH', m[re:re + 4])
        at = doff + int.from_bytes(m[re + 5:re + 8], 'big')
        size = struct.unpack('>I', f[at:at + 4])[0]
        data = f[at + 4:at + 4 + size]
        name = '-'
        if noff != 0xFFFF:
            n = m[nloff + noff]
            name = m[nloff + noff + 1:nloff + noff + 1 + n].decode('mac_roman')
        print(rtype, rid, name, size)
        if rtype == 'PICT' and rid == 256:
            open(sys.argv[2], 'wb').write(data)
)";
  const auto run = dev::runpython(program, "'" + path + "' '" + out + "'");
  EXPECT_TRUE(run.ok) << "the resource fork could not be read";
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < run.out.size()) {
    const size_t end = run.out.find('\n', at);
    lines.push_back(run.out.substr(at, end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return lines;
}

TEST_F(PictTest, PreviewIsThePictResource256NamedPreview)
{
  halite();
  cb.labels = 0;
  cb.shadeon = 0;
  const std::string xdir = xattrdir(dir);
  ASSERT_FALSE(xdir.empty()) << "neither the test folder nor the build folder keeps user extended attributes";
  const std::string eps = xdir + "/crystal.eps";
  {
    std::ofstream out(eps);
    out << "%!PS-Adobe-3.0 EPSF-3.0\n";
  }
  // A fork that already holds another resource and an old preview.
  const auto made = dev::runpython(R"(
import os, struct, sys
data = struct.pack('>I', 5) + b'hello' + struct.pack('>I', 3) + b'old'
names = bytes([5]) + b'Other' + bytes([3]) + b'Old'
types = struct.pack('>H', 1) + b'STR ' + struct.pack('>HH', 0, 2 + 16) + b'PICT' + struct.pack('>HH', 0, 2 + 16 + 12)
refs = struct.pack('>hHB3sI', 128, 0, 0, (0).to_bytes(3, 'big'), 0) + struct.pack('>hHB3sI', 256, 6, 0, (9).to_bytes(3, 'big'), 0)
maplen = 28 + len(types) + len(refs) + len(names)
head = struct.pack('>IIII', 256, 256 + len(data), len(data), maplen)
m = head + struct.pack('>IHHHH', 0, 0, 0, 28, 28 + len(types) + len(refs)) + types + refs + names
os.setxattr(sys.argv[1], 'user.com.apple.ResourceFork', head + bytes(240) + data + m)
)",
                                   "'" + eps + "'");
  ASSERT_TRUE(made.ok);
  const int saveddev = sb.devcode = kDevPostScript;  // as the EPS writer leaves it
  for (int run = 0; run < 2; run++) {  // twice: the preview is replaced, never duplicated
    ASSERT_EQ(addpictpreview(60, 45, eps.c_str()), 0);
    EXPECT_EQ(sb.devcode, saveddev);
    EXPECT_EQ(sb.outmode, kOutScreen);
    const std::string out = xdir + "/preview.pict";
    const auto res = forkresources(eps, out);
    ASSERT_EQ(res.size(), 2u);
    EXPECT_EQ(res[0], "STR  128 Other 5");
    EXPECT_EQ(res[1].rfind("PICT 256 Preview ", 0), 0u) << res[1];
    const auto walk = walkpict(test::readbytes(out));
    ASSERT_TRUE(walk.ok) << walk.error;
    EXPECT_EQ(walk.right, 60);
    EXPECT_EQ(walk.bottom, 45);
    EXPECT_EQ(walk.hres, 72);
    int lines = 0;
    for (int code : walk.codes()) lines += code == 0x0020;
    EXPECT_GT(lines, 4) << "the crystal is missing from the preview";
  }
  // The data fork is untouched.
  std::ifstream in(eps);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "%!PS-Adobe-3.0 EPSF-3.0");
}

TEST_F(PictTest, AForkTooLargeForTheFileSystemChangesNothing)
{
  const std::string xdir = xattrdir(dir);
  ASSERT_FALSE(xdir.empty()) << "neither the test folder nor the build folder keeps user extended attributes";
  const std::string eps = xdir + "/big.eps";
  { std::ofstream out(eps); }
  const std::vector<std::uint8_t> small(100, 7);
  ASSERT_EQ(setpictpreview(eps.c_str(), small), 0);
  char before[4096];
  const ssize_t n = getxattr(eps.c_str(), "user.com.apple.ResourceFork", before, sizeof before);
  ASSERT_GT(n, 0);
  // Larger than any Linux file system lets an extended attribute be (64 KB).
  const std::vector<std::uint8_t> huge(100000, 7);
  EXPECT_NE(setpictpreview(eps.c_str(), huge), 0);
  char after[4096];
  ASSERT_EQ(getxattr(eps.c_str(), "user.com.apple.ResourceFork", after, sizeof after), n);
  EXPECT_EQ(std::memcmp(before, after, static_cast<size_t>(n)), 0);
  EXPECT_NE(setpictpreview((xdir + "/missing.eps").c_str(), small), 0);
}

}  // namespace
}  // namespace vx
