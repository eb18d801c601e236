// Bitmap outputs of the OpenGL draw modes: tiles rendered off screen into the band
// raster, a context that cannot be made, the banded print of the OpenGL picture, and
// the raster file of an OpenGL mode.
#include "output/glband.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/restore.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "draw/device.h"
#include "draw/pngfile.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "output/bands.h"
#include "output/eps.h"
#include "output/outseams.h"
#include "output/pict.h"
#include "output/png.h"
#include "output/printpage.h"
#include "platform/gloff.h"
#include "platform/qd_raster.h"
#include "platform/qd_rasterport.h"
#include "platform/qd_recordport.h"
#include "support/fixture.h"
#include "support/pngdecode.h"
#include "support/samples.h"
#include "view3d/render.h"

namespace vx {
namespace {

constexpr std::uint32_t kBackground = 0x1428C8u;  // rgbpack(20, 40, 200)

class GlBandTest : public test::ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    initdefaults();
    sb.drawmode = kDrawGL;
    sb.bgcolor = rgbpack(20, 40, 200);
    sb.glmaxwh[0] = sb.glmaxwh[1] = 2048;
    sb.maxmem = 0;
    savedfree = freememory;
    freememory = [] { return std::int64_t{1} << 30; };
    outseams() = OutSeams{};
  }
  void TearDown() override
  {
    gl::gloffail = nullptr;
    hookglband = nullptr;
    freememory = savedfree;
    outseams() = OutSeams{};
    ModelTest::TearDown();
  }
  // The OpenGL state after each tile's scene: an error code per tile.
  void watcherrors()
  {
    hookglband = [this] { errors.push_back(glGetError()); };
  }
  // The sample crystal, calculated as the drawing tool does, in draw mode `mode`.
  void halite(int mode)
  {
    ASSERT_TRUE(test::opensample("halite.vxm"));
    sb.drawmode = mode;
    sb.bgcolor = rgbpack(20, 40, 200);
    sb.curmono = 0;
    sb.glmaxwh[0] = sb.glmaxwh[1] = 2048;
    sb.maxmem = 0;
  }
  std::function<std::int64_t()> savedfree;
  std::vector<GLenum> errors;
};

// Largest difference of a colour component between two pixels.
int componentdiff(std::uint32_t a, std::uint32_t b)
{
  int d = 0;
  for (int s = 0; s < 24; s += 8) d = std::max(d, std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)));
  return d;
}

// One output of 4 bands x 2 strips whose contexts cannot be made current: every tile is
// tried, the user is told once, the band keeps what it held. The next output tells
// again; with contexts to be had nothing is told and every tile renders without error.
TEST_F(GlBandTest, SetupFailureIsToldOncePerOutputAndTheOutputGoesOn)
{
  sb.glmaxwh[0] = 60;  // two strips of 60 columns
  sb.maxmem = 6;       // 6144 bytes: 25 rows of 240 bytes, 4 bands of 90 rows
  watcherrors();
  for (bool failing : {true, true, false}) {
    gl::gloffail = [failing](const char* step) { return failing && std::strcmp(step, "current") == 0; };
    ui.clear();
    errors.clear();
    BandRequest req;
    req.width = 120;
    req.height = 90;
    req.depth = 32;
    req.strips = true;
    qd::Raster band;
    BandPlan plan;
    ASSERT_TRUE(planbands(req, band, plan));
    ASSERT_EQ(plan.bands(), 4);
    ASSERT_EQ(plan.nstrips, 2);
    sb.xcen = 60;
    sb.ycen = 45;
    const std::uint32_t mark = 0xABCDEFu;
    for (int y = 0; y < band.height(); y++)
      for (int x = 0; x < band.width(); x++) band.setpixel(x, y, {0xABAB, 0xCDCD, 0xEFEF});
    int tiles = 0, drawn = 0, kept = 0;
    EXPECT_TRUE(runbands(plan, band, [&](int strip) {
      tiles++;
      drawn += glbandtile(band, plan, strip, 1) ? 1 : 0;
      kept += band.rgb(0, band.height() - 1) == mark ? 1 : 0;
      return true;
    }));
    EXPECT_EQ(tiles, 8);
    if (failing) {
      EXPECT_EQ(drawn, 0);
      EXPECT_EQ(kept, 8);
      ASSERT_EQ(ui.count("message"), 1);
      EXPECT_EQ(ui.of("message")[0].title, "Error");
      EXPECT_EQ(ui.of("message")[0].text, "OpenGL setup failed");
      EXPECT_TRUE(errors.empty());
    } else {
      EXPECT_EQ(drawn, 8);
      EXPECT_EQ(kept, 0);  // every tile painted its background
      EXPECT_EQ(ui.count("message"), 0);
      ASSERT_EQ(errors.size(), 8u);
      for (GLenum e : errors) EXPECT_EQ(e, static_cast<GLenum>(GL_NO_ERROR));
    }
  }
}

// A raster that does not fit the tile (too small, or of another depth) is never written
// past its end: the tile is refused like a context that cannot be made.
TEST_F(GlBandTest, TileLargerThanTheRasterIsRefused)
{
  struct Case {
    int rw, rh, depth, height, width, bits;
  } cases[] = {{60, 20, 32, 21, 60, 32}, {60, 20, 32, 20, 61, 32}, {60, 20, 16, 20, 60, 32}, {60, 20, 8, 20, 60, 8}};
  for (const Case& c : cases) {
    ui.clear();
    qd::Raster band;
    ASSERT_TRUE(band.create(c.rw, c.rh, c.depth));
    sb.gworld = &band;
    EXPECT_FALSE(glrenderband(30, 10, 0, c.height - 1, 0, c.width, c.height, c.width, c.bits, 1));
    sb.gworld = nullptr;
    EXPECT_EQ(ui.count("message"), 1) << c.rw << "x" << c.rh << " " << c.width << "x" << c.height;
  }
}

// A printed page wider than OpenGL renders at once: 130 columns in strips of 43, 43 and
// 44, bands of 11 rows (1 KB of 86-byte rows), the last band 4 rows. Each copy takes the
// tile's rows from the bottom of the band, as many as it fills on the page, and the
// copies cover the frame once: no gap, no overlap, no stretching.
TEST_F(GlBandTest, PrintedBandsAndStripsCoverThePageOnce)
{
  halite(kDrawGL);
  sb.glmaxwh[0] = 50;
  sb.maxmem = 1;
  sb.prcolor = 1;
  sb.prbackgr = 1;
  sb.devresx = 72;  // a page of 72 dots per inch: the edges one dot wide
  watcherrors();
  const int fw = 130, fh = 70;
  const double x = 10.5, y = 3.4;  // rounded half away from zero: 11 and 3
  qd::RecordingPort rec;
  setcurport(&rec);
  EXPECT_TRUE(printbandsgl(fw, fh, x, y));
  EXPECT_EQ(curport(), &rec);
  setcurport(nullptr);
  EXPECT_EQ(sb.rastbits, 16);
  EXPECT_EQ(ui.count("message"), 0);

  const qd::Point org = printportorigin();
  const int x0 = 11 + org.h, y0 = 3 + org.v;
  std::vector<int> cover(static_cast<std::size_t>(fw) * fh, 0);
  int copies = 0, outside = 0;
  for (const std::string& line : rec.lines) {
    int bw, bh, sl, st, sr, sbm, dl, dt, dr, db;
    if (std::sscanf(line.c_str(), "copybits %d %d: %d %d %d %d -> %d %d %d %d", &bw, &bh, &sl, &st, &sr, &sbm, &dl,
                    &dt, &dr, &db) != 10)
      continue;
    copies++;
    EXPECT_EQ(bh, 11) << line;
    EXPECT_EQ(sbm, bh) << "rows not from the band's bottom: " << line;
    EXPECT_EQ(sr - sl, dr - dl) << line;
    EXPECT_EQ(sbm - st, db - dt) << line;
    EXPECT_LE(sr, bw) << line;
    for (int v = dt; v < db; v++)
      for (int h = dl; h < dr; h++) {
        if (h < x0 || h >= x0 + fw || v < y0 || v >= y0 + fh)
          outside++;
        else
          cover[static_cast<std::size_t>(v - y0) * fw + (h - x0)]++;
      }
  }
  EXPECT_EQ(copies, 7 * 3);
  EXPECT_EQ(outside, 0);
  int once = 0;
  for (int c : cover) once += c == 1;
  EXPECT_EQ(once, fw * fh);
  ASSERT_EQ(errors.size(), 21u);
  for (GLenum e : errors) EXPECT_EQ(e, static_cast<GLenum>(GL_NO_ERROR));

  // The same page into pixels: the crystal in the middle, the background around it.
  qd::Raster page;
  ASSERT_TRUE(page.create(160, 80, 32));
  {
    qd::RasterPort port(page);
    PortScope scope(&port);
    EXPECT_TRUE(printbandsgl(fw, fh, x, y));
  }
  const int probes[][2] = {{0, 0}, {fw - 1, 0}, {0, fh - 1}, {fw - 1, fh - 1}, {43, 2}, {86, 67}};
  for (const auto& p : probes)
    EXPECT_EQ(page.rgb(x0 + p[0], y0 + p[1]) & 0xF8F8F8u, kBackground & 0xF8F8F8u) << p[0] << "," << p[1];
  EXPECT_GT(componentdiff(page.rgb(x0 + fw / 2, y0 + fh / 2), kBackground), 20) << "no crystal in the middle";
}

// The widths of the runs of the edges' colour along row y of a picture: red where
// its red clearly leads (lines are drawn in pure red on a blue background; a printed
// band keeps 5 bits of each component).
std::vector<int> redruns(const qd::Raster& r, int y)
{
  std::vector<int> runs;
  int run = 0;
  for (int x = 0; x <= r.width(); x++) {
    const std::uint32_t c = x < r.width() ? r.rgb(x, y) : 0;
    const int red = (c >> 16) & 0xFF, green = (c >> 8) & 0xFF, blue = c & 0xFF;
    if (x < r.width() && red > 150 && green < 90 && blue < 90) {
      run++;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  return runs;
}

// The printed OpenGL view's edges are as wide on paper as on the screen. The halite's
// edges as red lines alone (no faces, no rods), on the screen at 72 pixels per inch
// and printed at 288 dots per inch in a frame four times as large, so the same
// picture: the cube's upright edges cross the middle row, and each of the screen's
// pixels of width is 288 / 72 = 4 dots of the print. Edges of the thinnest width (one
// pixel on the screen) and of 3/72 inch (3 pixels).
TEST_F(GlBandTest, PrintedEdgesAreAsWideAsOnTheScreen)
{
  halite(kDrawGL);
  cb.glfaces = 0;
  cb.glcyl = 0;
  cb.colfront = cb.colback = rgbpack(255, 0, 0);
  sb.prcolor = 1;
  sb.prbackgr = 1;
  constexpr int kW = 160, kH = 120;  // the screen's picture, pixels
  constexpr int kScale = 288 / 72;
  struct Width {
    const char* what;
    double inches;
  } widths[] = {{"thinnest", 0}, {"3/72 inch", 3.0 / 72}};
  for (const Width& w : widths) {
    SCOPED_TRACE(w.what);
    cb.linewscr = cb.linewout = w.inches;

    sb.outmode = kOutScreen;
    sb.scrres = 72;
    sb.drawwh[0] = kW;
    sb.drawwh[1] = kH;
    sb.xcen = kW / 2.0;
    sb.ycen = kH / 2.0;
    qd::Raster screen;
    ASSERT_TRUE(screen.create(kW, kH, 32));
    ASSERT_TRUE(glrenderbitmap(screen.pixels(), screen.rowbytes(), 32));

    Restore device(sb.mono, sb.curmono, sb.devresx, sb.devaspect, sb.scrres, sb.offscreen, sb.devcode, sb.outmode,
                   sb.landscape, sb.devdash, sb.prland);
    setprinterdevice(288);
    qd::Raster page;
    ASSERT_TRUE(page.create(kW * kScale, kH * kScale, 32));
    {
      qd::RasterPort port(page);
      PortScope scope(&port);
      ASSERT_TRUE(printbandsgl(kW * kScale, kH * kScale, 0, 0));
    }
    // VORIX_SHOTS=FOLDER keeps both pictures to look at.
    if (const char* shots = std::getenv("VORIX_SHOTS")) {
      const std::string stem = std::string(shots) + "/gledges-" + std::to_string(std::lround(w.inches * 72));
      EXPECT_EQ(savepng(screen, (stem + "-screen.png").c_str()), 1);
      EXPECT_EQ(savepng(page, (stem + "-print.png").c_str()), 1);
    }
    const std::vector<int> onscreen = redruns(screen, kH / 2);
    const std::vector<int> printed = redruns(page, kH * kScale / 2);
    ASSERT_GE(onscreen.size(), 2u) << "the upright edges cross the middle row";
    ASSERT_EQ(printed.size(), onscreen.size());
    // The narrowest run is an upright edge: its width across.
    const int s = *std::min_element(onscreen.begin(), onscreen.end());
    const int p = *std::min_element(printed.begin(), printed.end());
    EXPECT_EQ(s, std::max(1, static_cast<int>(std::lround(w.inches * 72))));
    EXPECT_NEAR(p, s * kScale, 1) << "screen " << s << " pixels";
  }
}

// The raster file of draw mode 2 is rendered off screen: a PNG of the frame, the
// crystal in its middle, the background in its corners.
TEST_F(GlBandTest, RasterFileOfTheOpenGLView)
{
  halite(kDrawGL);
  const std::string dir = test::tempDir("glband");
  const std::string path = dir + "/gl.png";
  std::remove(path.c_str());
  outseams().savefile = [&](const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&, std::string& chosen) {
    chosen = path;
    return true;
  };
  writeraster(120, 90, 24);
  EXPECT_EQ(ui.count("message"), 0);
  const dev::Run check = dev::runcommand("pngcheck '" + path + "' 2>&1");
  EXPECT_TRUE(check.ok) << check.out;
  const test::PngImage png = test::decodepng(path);
  ASSERT_TRUE(png.ok);
  EXPECT_EQ(png.w, 120);
  EXPECT_EQ(png.h, 90);
  EXPECT_NE(png.rgb(60, 45), kBackground) << "no crystal in the middle";
  const int corners[4][2] = {{0, 0}, {119, 0}, {0, 89}, {119, 89}};
  for (const auto& c : corners) EXPECT_EQ(png.rgb(c[0], c[1]), kBackground) << c[0] << "," << c[1];
}

// The bitmap PICT of the pair view in bands of 46 rows and strips of 60 columns equals
// the one made in a single band (the clipboard also gets it as a PNG image, its rows
// gathered across the strips): the last, shorter band's rows come from the bottom of
// the band raster.
TEST_F(GlBandTest, BitmapPictOfTheOpenGLViewInBands)
{
  halite(kDrawGLStereo);
  sb.pictres = 72;
  sb.pictbackgr = 1;
  const std::string dir = test::tempDir("glbandpict");
  std::vector<test::PngImage> got;
  outseams().clipboard = [&](const std::vector<std::uint8_t>& pict, const std::vector<std::uint8_t>& png) {
    EXPECT_FALSE(pict.empty());
    const std::string path = dir + "/clip" + std::to_string(got.size()) + ".png";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    got.push_back(test::decodepng(path));
    return true;
  };
  writebitmappict(1, 120, 90, 32);
  sb.glmaxwh[0] = 60;
  // 46 rows of 240 bytes and of the 480 of the whole rows the image gathers: 2 bands,
  // the second of 44 rows through the crystal.
  sb.maxmem = 33;
  writebitmappict(1, 120, 90, 32);
  ASSERT_EQ(got.size(), 2u);
  ASSERT_TRUE(got[0].ok);
  ASSERT_TRUE(got[1].ok);
  ASSERT_EQ(got[1].w, 120);
  ASSERT_EQ(got[1].h, 90);
  int differ = 0;
  for (int y = 0; y < 90; y++)
    for (int x = 0; x < 120; x++) differ += componentdiff(got[0].rgb(x, y), got[1].rgb(x, y)) != 0;
  EXPECT_LE(differ, 3);  // edge pixels may fall either way, as in the tiles above
  EXPECT_EQ(got[1].rgb(60, 89), kBackground);
  EXPECT_EQ(got[1].rgb(0, 89), kBackground);
  EXPECT_NE(got[1].rgb(30, 45), kBackground);
  EXPECT_NE(got[1].rgb(90, 45), kBackground);
}

// The bitmap EPS of draw mode 2: its image, rendered by ghostscript, shows the crystal in
// the middle and the background in the corners.
TEST_F(GlBandTest, BitmapEpsOfTheOpenGLView)
{
  halite(kDrawGL);
  const std::string dir = test::tempDir("glbandeps");
  const std::string path = dir + "/gl.eps", ppm = dir + "/gl.ppm";
  std::remove(path.c_str());
  std::remove(ppm.c_str());
  outseams().savefile = [&](const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&, std::string& chosen) {
    chosen = path;
    return true;
  };
  sb.psdest = 1;
  sb.psmono = 0;
  sb.psres = 300;
  sb.pslandscape = 1;
  sb.devcode = kDevPostScript;
  sb.outmode = kOutEps;
  sb.devaspect = 1;
  sb.devresx = sb.devresy = sb.psres;
  writeepsimage(0, 0, 120, 90);
  EXPECT_EQ(ui.count("message"), 0);
  const dev::Run gs = dev::runcommand("gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -r300 -sDEVICE=ppmraw -o '" + ppm +
                                      "' '" + path + "' 2>&1");
  ASSERT_TRUE(gs.ok) << gs.out;
  std::ifstream in(ppm, std::ios::binary);
  // The header: P6, comment lines, width, height, largest value.
  std::string magic, line;
  in >> magic;
  in.get();
  while (in.peek() == '#') std::getline(in, line);
  int w = 0, h = 0, maxval = 0;
  in >> w >> h >> maxval;
  in.get();
  ASSERT_EQ(magic, "P6");
  ASSERT_GE(w, 100);
  ASSERT_GE(h, 80);
  std::vector<unsigned char> rgb(static_cast<std::size_t>(w) * h * 3);
  in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
  ASSERT_TRUE(in);
  auto at = [&](int x, int y) {
    const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
    return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
  };
  // Ghostscript's crop box may add a pixel at an edge: probe a little inside.
  const std::pair<int, int> corners[] = {{3, 3}, {w - 4, 3}, {3, h - 4}, {w - 4, h - 4}};
  for (auto [x, y] : corners)
    EXPECT_LE(componentdiff(at(x, y), kBackground), 2) << x << "," << y;
  EXPECT_GT(componentdiff(at(w / 2, h / 2), kBackground), 20) << "no crystal in the middle";
}

// The picture in 4 bands x 2 strips equals the picture rendered as one tile, in the
// single view and in a side-by-side pair, with and without perspective: the tiles meet
// without a seam.
TEST_F(GlBandTest, BandsAndStripsEqualOneTile)
{
  const std::pair<int, int> views[] = {{kDrawGL, 0}, {kDrawGLStereo, 0}, {kDrawGL, 1}, {kDrawGLStereo, 1}};
  for (auto [mode, persp] : views) {
    SCOPED_TRACE(::testing::Message() << "mode " << mode << " perspective " << persp);
    halite(mode);
    sb.persp = persp;
    watcherrors();
    errors.clear();
    qd::Raster whole;
    ASSERT_TRUE(whole.create(120, 90, 32));
    sb.gworld = &whole;
    sb.bandfirst = 0;
    sb.bandlast = 89;
    ASSERT_TRUE(glrenderband(60, 45, 0, 89, 0, 120, 90, 120, 32, 1));
    sb.gworld = nullptr;

    sb.glmaxwh[0] = 60;  // two strips of 60 columns
    sb.maxmem = 6;       // 25 rows of 240 bytes: 4 bands
    BandRequest req;
    req.width = 120;
    req.height = 90;
    req.depth = 32;
    req.strips = true;
    qd::Raster band, tiled;
    BandPlan plan;
    ASSERT_TRUE(planbands(req, band, plan));
    ASSERT_EQ(plan.bands(), 4);
    ASSERT_EQ(plan.nstrips, 2);
    ASSERT_TRUE(tiled.create(120, 90, 32));
    sb.xcen = 60;
    sb.ycen = 45;
    ASSERT_TRUE(runbands(plan, band, [&](int strip) {
      if (!glbandtile(band, plan, strip, 1)) return false;
      const int top = glbandtop(band);
      for (int y = sb.bandfirst; y <= sb.bandlast; y++)
        for (int x = plan.stripleft(strip); x < plan.stripend(strip); x++)
          tiled.setpixel(x, y, band.getpixel(x - plan.stripleft(strip), top + y - sb.bandfirst));
      return true;
    }));
    ASSERT_EQ(errors.size(), 9u);
    for (GLenum e : errors) EXPECT_EQ(e, static_cast<GLenum>(GL_NO_ERROR));

    int differ = 0, level = 0, worst = 0;
    for (int y = 0; y < 90; y++)
      for (int x = 0; x < 120; x++) {
        const int d = componentdiff(whole.rgb(x, y), tiled.rgb(x, y));
        differ += d > 1;
        level += d == 1;
        worst = std::max(worst, d);
      }
    // Each tile has its own projection, so llvmpipe interpolates the shading of a face a
    // little differently (one level, with perspective) and may put a pixel of an edge
    // line on the other side of the line's rasterisation boundary (one pixel of a halite
    // edge in the single view). A lost or doubled row at a seam shifts every edge below
    // it: about a hundred pixels.
    EXPECT_LE(differ, 3) << "largest difference " << worst << "; " << level << " pixels one level off";
    // The crystal is there: in the middle of the picture, or of each eye's half.
    EXPECT_EQ(whole.rgb(0, 0), kBackground);
    EXPECT_EQ(whole.rgb(119, 89), kBackground);
    for (int x : mode == kDrawGL ? std::vector<int>{60} : std::vector<int>{30, 90})
      EXPECT_NE(whole.rgb(x, 45), kBackground) << x;
    if (mode == kDrawGLStereo) {
      EXPECT_EQ(whole.rgb(60, 45), kBackground);
    }
  }
}

}  // namespace
}  // namespace vx
