// Face fills and shading: the shading palette, shades that follow the light, grey
// of crystals beyond the pattern table, fills by crystal, and outlines.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/fills.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/project.h"
#include "core/state_block.h"
#include "draw/boxes.h"
#include "draw/device.h"
#include "draw/drivers.h"
#include "draw/fills.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "platform/qd_raster.h"
#include "platform/qd_rasterport.h"
#include "platform/qd_recordport.h"
#include "support/fixture.h"
#include "support/samples.h"

namespace vx {
namespace {

class Fills : public test::ModelTest {
protected:
  qd::RecordingPort port;

  void SetUp() override
  {
    test::ModelTest::SetUp();
    initdefaults();
    test::screen();
    setcurport(&port);
  }
  void TearDown() override
  {
    setcurport(nullptr);
    test::ModelTest::TearDown();
  }
  // The colour before each painted polygon, in painting order.
  std::vector<qd::RGBColor> painted() const
  {
    std::vector<qd::RGBColor> out;
    qd::RGBColor cur{};
    for (const std::string& l : port.lines) {
      unsigned r, g, b;
      if (std::sscanf(l.c_str(), "forecolor %u %u %u", &r, &g, &b) == 3)
        cur = {static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(g), static_cast<std::uint16_t>(b)};
      if (l.rfind("paintpoly", 0) == 0) out.push_back(cur);
    }
    return out;
  }
};

TEST_F(Fills, ShadingPaletteOfACrystalColour)
{
  cb.xtlcolor(1) = rgbpack(200, 100, 50);
  cb.shadezones = 16;
  cb.darkshade = 0;
  makeshadepal();
  ASSERT_EQ(shadepal.n, 32);  // 15 shades, 16 palette colours, one spare
  EXPECT_EQ(shadepal.col[0], (qd::RGBColor{51400, 25700, 12850}));
  EXPECT_EQ(shadepal.col[8], (qd::RGBColor{25700, 12850, 6425}));  // 1 - 8/16 of each byte
}

TEST_F(Fills, AFaceTurnedFromTheLightIsDarker)
{
  // A box seen corner-on: the faces +x, +y, +z face the viewer; light from +y.
  test::addbox(1, {0, 0, 0}, 0.5);
  cb.xtlcolor(1) = rgbpack(200, 200, 200);
  cb.shadeon = 1;
  cb.darkangle = 110;
  cb.darkshade = 0.2;
  cb.lightdir[0] = 0.6;
  cb.lightdir[1] = 0.8;
  cb.lightdir[2] = 0;
  // Tilt every normal towards the viewer a little so that +y and +z face it.
  for (int f = 1; f <= 6; f++) cb.facenorm(1, f) += 0.1;
  fillfaces();
  std::vector<qd::RGBColor> c = painted();
  ASSERT_EQ(c.size(), 5u);  // +x, +y, -y, +z, -z: all but -x face the viewer
  // Faces in index order: +x (light . n = 0.66), +y (0.86), -y (-0.74), +z (0.06), -z (0.06).
  EXPECT_GT(c[1].red, c[0].red);
  EXPECT_GT(c[0].red, c[3].red);
  EXPECT_GT(c[3].red, c[2].red);
  EXPECT_EQ(c[3], c[4]);
}

TEST_F(Fills, GreyOfCrystalsBeyondTheSixteenPatternsIsClamped)
{
  for (int k = 1; k <= 18; k++) test::addbox(k, {5.0 * k, 0, 0}, 0.5);
  cb.xtlcolors = 1;
  cb.shadeon = 1;
  sb.curmono = 1;
  fillfaces();
  // The last face painted belongs to crystal 18, the nearest: its grey is that of
  // pattern 15.
  EXPECT_EQ(sb.pickcolor, cb.patgrey[15]);
}

TEST_F(Fills, NearerBodiesArePaintedOverFartherOnes)
{
  // Crystal 1 in front of crystal 2, their +x faces covering each other on the picture:
  // face order alone would paint crystal 2 over it.
  test::addbox(1, {2, 0.2, 0.1}, 0.5);
  test::addbox(2, {-2, 0, 0}, 0.5);
  cb.xtlcolors = 1;
  cb.xtlcolor(1) = rgbpack(255, 0, 0);
  cb.xtlcolor(2) = rgbpack(0, 0, 255);
  cb.shadeon = 1;
  fillfaces();
  // Crystal 2 first, as the pieces crystal 1 leaves to be seen, then crystal 1 whole.
  std::vector<qd::RGBColor> c = painted();
  ASSERT_GE(c.size(), 2u);
  for (std::size_t i = 0; i + 1 < c.size(); i++) {
    EXPECT_EQ(c[i].red, 0);
    EXPECT_GT(c[i].blue, 0);
  }
  EXPECT_GT(c.back().red, 0);
  EXPECT_EQ(c.back().blue, 0);
}

TEST_F(Fills, TheFrontBodyStaysInFrontWhenEachBodyHasItsOwnFill)
{
  // Fill 1 takes the front crystal, fill 2 the one behind it: painting fill by fill
  // would put crystal 2 over crystal 1.
  test::addbox(1, {2, 0.2, 0.1}, 0.5);
  test::addbox(2, {-2, 0, 0}, 0.5);
  cb.nfill = 2;
  cb.fillcolmode = 2;
  for (int i = 1; i <= 2; i++) {
    cb.filltype(i) = 0;
    cb.fillxtl(i) = i;
    cb.fillhkl(1, i) = 1;
    cb.fillhkl(2, i) = cb.fillhkl(3, i) = 0;
  }
  for (int f = 1; f <= cb.nface; f++)
    for (int k = 1; k <= 3; k++) cb.facehkl(f, k) = k == 1 && cb.facenorm(1, f) > 0.5 ? 1 : 0;
  cb.fillcolor(1) = rgbpack(255, 0, 0);
  cb.fillcolor(2) = rgbpack(0, 0, 255);
  fillfaces();
  std::vector<qd::RGBColor> c = painted();
  ASSERT_GE(c.size(), 2u);
  for (std::size_t i = 0; i + 1 < c.size(); i++) EXPECT_EQ(c[i], (qd::RGBColor{0, 0, 65535}));
  EXPECT_EQ(c.back(), (qd::RGBColor{65535, 0, 0}));
}

TEST_F(Fills, EveryFrontFaceOfInterpenetrationTwinsIsPainted)
{
  // Where two individuals cross, a face is cut into pieces by the other body, and its
  // own edges run on through that body: every face towards the viewer is still painted.
  for (const char* name : {"staurolite-cross.vxm", "fluorite-twin.vxm", "orthoclase-carlsbad.vxm"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(test::opensample(name));
    ASSERT_GT(cb.nedge, cb.nxedge);  // intercrystal edges
    sb.devcode = kDevScreen;
    sb.outmode = kOutScreen;
    sb.persp = 0;
    cb.shadeon = 1;
    port.lines.clear();
    fillfaces();
    std::size_t front = 0;
    for (int f = 1; f <= cb.nface; f++)
      if (cb.facenorm(1, f) >= sb.eps && cb.formon(cb.faceform(f))) front++;
    EXPECT_GE(painted().size(), front);  // a face cut by the other body in pieces
    EXPECT_EQ(ui.count("message"), 0);
  }
}

TEST_F(Fills, AFillNamingACrystalPaintsOnlyThatCrystal)
{
  test::addbox(1, {0, 0, 0}, 0.5);
  test::addbox(2, {-3, 2, 0}, 0.5);
  for (int f = 1; f <= cb.nface; f++) {
    cb.facehkl(f, 1) = 1;  // every face the same indices: only the crystal tells them apart
    cb.facehkl(f, 2) = cb.facehkl(f, 3) = 0;
  }
  cb.nfill = 1;
  cb.filltype(1) = 0;
  cb.fillhkl(1, 1) = 1;
  cb.fillcolmode = 2;
  cb.fillcolor(1) = rgbpack(0, 255, 0);
  for (int xtl : {2, 0}) {
    port.lines.clear();
    cb.fillxtl(1) = xtl;
    fillfaces();
    EXPECT_EQ(painted().size(), xtl == 0 ? 2u : 1u);  // the +x face of each box
  }
  // A face whose edges do not close stays unfilled, silently.
  port.lines.clear();
  int e = 1;
  while (cb.edgecf(3, e) != 1 && cb.edgecf(4, e) != 1) e++;
  cb.edgecf(2, e) = 9;  // a corner of the other box
  cb.fillxtl(1) = 1;
  fillfaces();
  EXPECT_EQ(painted().size(), 0u);
  EXPECT_EQ(ui.count("message"), 0);
}

// Fill All Forms on the three rutile needles grown on hematite, drawn on the screen:
// each crystal shows its faces in its fills' colour, with the edges drawn over them.
TEST_F(Fills, FillAllFormsPaintsEveryCrystalOfAnIntergrowthWithItsEdges)
{
  constexpr int kW = 800, kH = 600;
  ASSERT_TRUE(test::opensample("rutile-on-hematite.vxm"));
  ASSERT_EQ(cb.nxtl, 4);
  ASSERT_EQ(fillallforms(), cb.nform);
  ASSERT_EQ(cb.noedges, 0);

  qd::Raster raster;
  ASSERT_TRUE(raster.create(kW, kH, 32));
  {
    qd::RasterPort rport(raster);
    PortScope scope(&rport);
    sb.drawmode = kDraw2D;
    cb.modelmode = kModelStandard;
    sb.outmode = kOutScreen;
    sb.xcen = 0.5 * kW;
    sb.ycen = 0.5 * kH;
    sb.drawwh[0] = kW;
    sb.drawwh[1] = kH;
    dashlen();
    paintbackground({0, 0, kW, kH}, false);
    drawscreen();
  }
  auto pixel = [&](int x, int y) {
    const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(raster.row(y))[x];
    return rgbpack((p >> 16) & 255, (p >> 8) & 255, p & 255);
  };
  const int edge = cb.colfront;
  for (int x = 1; x <= cb.nxtl; x++) {
    SCOPED_TRACE(testing::Message() << "crystal " << x);
    // The colours of the crystal's fills: the host's forms have their own, the
    // needles' forms share their crystal's.
    std::vector<int> colours;
    for (int j = cb.formfirst(x); j <= cb.formlast(x); j++) {
      ASSERT_NE(cb.fillcolor(j), edge) << "form " << j;
      colours.push_back(cb.fillcolor(j));
    }
    auto filled = [&](int p) { return std::find(colours.begin(), colours.end(), p) != colours.end(); };
    // Pixels of its faces, and pixels of edges between two of them.
    int faces = 0, edges = 0;
    constexpr int d = 3;
    for (int y = d; y < kH - d; y++)
      for (int c = d; c < kW - d; c++) {
        const int p = pixel(c, y);
        if (filled(p)) faces++;
        if (p == edge && ((filled(pixel(c - d, y)) && filled(pixel(c + d, y))) ||
                          (filled(pixel(c, y - d)) && filled(pixel(c, y + d)))))
          edges++;
      }
    EXPECT_GE(faces, 1000);
    EXPECT_GE(edges, 100);
  }
  EXPECT_EQ(ui.count("question"), 0);
}

}  // namespace
}  // namespace vx
