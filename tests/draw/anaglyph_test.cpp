// The anaglyph of a filled or shaded crystal, drawn into a raster: each eye, looking
// through its filter, still sees its own edges over the faces.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/fills.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/project.h"
#include "core/state_block.h"
#include "draw/device.h"
#include "draw/drivers.h"
#include "draw/screenraster.h"
#include "files/startup.h"
#include "platform/qd_png.h"
#include "platform/qd_raster.h"
#include "platform/qd_rasterport.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"

namespace vx {
namespace {

constexpr int kW = 400, kH = 300;

// What one eye sees of a pixel through its filter: how far the pixel lies from the
// background, 0 .. 1, in the channels where the eye's edge colour differs from the
// background (red: the red channel; cyan: green and blue; on white the other way round).
double eyelevel(std::uint32_t px, int edge, int bg)
{
  double sum = 0;
  int n = 0;
  for (int k = 0; k < 3; k++) {
    if (rgbcomp(edge, k) == rgbcomp(bg, k)) continue;
    const int shift = 16 - 8 * k;  // 0x00RRGGBB
    sum += std::abs(static_cast<int>((px >> shift) & 255) - rgbcomp(bg, k)) / 255.0;
    n++;
  }
  return n ? sum / n : 0;
}

class Anaglyph : public test::ModelTest {
protected:
  void SetUp() override
  {
    test::ModelTest::SetUp();
    initdefaults();
    // Cube and octahedron: faces of two forms, edges inside the outline.
    test::loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}, {1, 1, 1, 1.4}});
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
  }

  // The anaglyph on the screen device, into a raster.
  void draw(qd::Raster& raster)
  {
    sb.drawmode = kDrawAnaglyph;
    cb.modelmode = kModelStandard;
    dashlen();
    test::drawscreenraster(raster, kW, kH);
  }
};

// Pixels where an eye sees its edge (level 0.9 or more) with a face on both sides of it,
// three pixels away across or up and down (level 0.08 .. 0.75: clearly a face and
// clearly not an edge): edges drawn over the faces, as that eye sees them.
int edgesoverfaces(const qd::Raster& r, int edge, int bg)
{
  auto level = [&](int x, int y) {
    return eyelevel(reinterpret_cast<const std::uint32_t*>(r.row(y))[x], edge, bg);
  };
  auto face = [](double l) { return l >= 0.08 && l <= 0.75; };
  constexpr int d = 3;
  int n = 0;
  for (int y = d; y < r.height() - d; y++)
    for (int x = d; x < r.width() - d; x++) {
      if (level(x, y) < 0.9) continue;
      if ((face(level(x - d, y)) && face(level(x + d, y))) || (face(level(x, y - d)) && face(level(x, y + d)))) n++;
    }
  return n;
}

TEST_F(Anaglyph, BothEyesSeeTheirEdgesOverFilledAndShadedFaces)
{
  const int red = rgbpack(255, 0, 0), cyan = rgbpack(0, 255, 255), blue = rgbpack(0, 0, 255);
  const struct Case {
    const char* what;
    int white;           // anawhite: white background, pictures combined by the darker
    int second;          // the other eye's colour
    bool shaded;         // shading instead of form fills
    int face;            // fill or crystal colour
  } cases[] = {
      {"near-white fills on black, red and cyan", 0, cyan, false, rgbpack(240, 240, 240)},
      {"near-white fills on black, red and blue", 0, blue, false, rgbpack(240, 240, 240)},
      {"dark fills on white, red and cyan", 1, cyan, false, rgbpack(30, 30, 30)},
      {"near-white shading on black", 0, cyan, true, rgbpack(240, 240, 240)},
      {"dark shading on white", 1, cyan, true, rgbpack(30, 30, 30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sb.anawhite = c.white;
    sb.anabg = c.white ? rgbpack(255, 255, 255) : rgbpack(0, 0, 0);
    // Red is the first picture on black, the second on white.
    sb.anacol[0] = c.white ? c.second : red;
    sb.anacol[1] = c.white ? red : c.second;
    cb.nfill = 0;
    cb.shadeon = c.shaded ? 1 : 0;
    cb.darkshade = 0.2;
    cb.xtlcolor(1) = c.face;
    if (!c.shaded) {
      for (int f = cb.formfirst(1); f <= cb.formlast(1); f++) cb.formcolor(f) = c.face;
      ASSERT_EQ(fillallforms(), 2);
    }
    qd::Raster raster;
    draw(raster);
    for (int eye = 0; eye < 2; eye++) {
      SCOPED_TRACE(eye == 0 ? "first picture" : "second picture");
      EXPECT_GE(edgesoverfaces(raster, sb.anacol[eye], sb.anabg), 30);
    }
  }
  EXPECT_EQ(ui.count("message"), 0);
}

// The scale grid over the anaglyph: it lies in the plane of the screen, so both
// pictures have it, each in its own colour, combined as the pictures are. Each eye
// sees every grid line through its filter, and nothing is in the grid's own green.
TEST_F(Anaglyph, TheScaleGridIsInBothPicturesColours)
{
  const int red = rgbpack(255, 0, 0), cyan = rgbpack(0, 255, 255), blue = rgbpack(0, 0, 255);
  const int green = rgbpack(0, 255, 0), black = rgbpack(0, 0, 0), white = rgbpack(255, 255, 255);
  const struct Case {
    const char* what;
    int white;   // anawhite
    int second;  // the other eye's colour
    int line;    // a grid line where the two pictures meet: added on black, the darker on white
  } cases[] = {
      {"red and cyan on black", 0, cyan, white},
      {"red and blue on black", 0, blue, rgbpack(255, 0, 255)},
      {"red and cyan on white", 1, cyan, black},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sb.anawhite = c.white;
    sb.anabg = c.white ? white : black;
    sb.anacol[0] = c.white ? c.second : red;
    sb.anacol[1] = c.white ? red : c.second;
    cb.nfill = 0;
    cb.shadeon = 0;
    cb.gridon = 1;
    sb.colgrid = green;
    sb.gridpat = 15;
    sb.gridint = 0.5;
    qd::Raster raster;
    draw(raster);
    if (const char* dir = std::getenv("VORIX_SHOTS")) {
      std::string why;
      qd::writepng(
          raster,
          (std::string(dir) + "/anaglyph-grid-" + std::to_string(c.white) + "-" + std::to_string(c.second) + ".png")
              .c_str(),
          why);
    }
    auto pixel = [&](int x, int y) {
      const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(raster.row(y))[x];
      return rgbpack((p >> 16) & 255, (p >> 8) & 255, p & 255);
    };
    // The horizontal axis of the grid, at the left and right ends, clear of the crystal.
    const int y = kH / 2;
    for (int x : {2, 3, 4, kW - 4, kW - 3}) {
      SCOPED_TRACE(x);
      std::uint32_t p = reinterpret_cast<const std::uint32_t*>(raster.row(y))[x];
      EXPECT_EQ(pixel(x, y), c.line);
      for (int eye = 0; eye < 2; eye++) EXPECT_GE(eyelevel(p, sb.anacol[eye], sb.anabg), 0.99) << eye;
    }
    int greens = 0, lines = 0;
    for (int yy = 0; yy < kH; yy++)
      for (int x = 0; x < kW; x++) {
        if (pixel(x, yy) == green) greens++;
        if (pixel(x, yy) == c.line) lines++;
      }
    EXPECT_EQ(greens, 0);
    EXPECT_GE(lines, 2 * (kW + kH));  // the lines across and down, the axes among them
  }
  EXPECT_EQ(ui.count("message"), 0);
}

}  // namespace
}  // namespace vx
