// The 3D mode settings without a window: what the dialog opens with, what OK stores
// (as typed, the main colour packed), the directions and colours it refuses, and the
// main colour row after the crystal colours dialog.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "dialogs/view/threed_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

using Threed = ModelTest;

struct Settings {
  int edges, faces, sym, percrystal, cyl, facecol;
  double opacity, radius, light[3];
  int red, green, blue;
};

void store(const Settings& s)
{
  cb.gledges = s.edges;
  cb.glfaces = s.faces;
  cb.showsym = s.sym;
  cb.xtlcolors = s.percrystal;
  cb.glcyl = s.cyl;
  cb.glfacecol = s.facecol;
  cb.glopacity = s.opacity;
  cb.glradius = s.radius;
  for (int k = 0; k < 3; k++) cb.lightdir[k] = s.light[k];
  // Written out by hand: red the lowest byte, blue the third.
  cb.xtlcolor(1) = s.red + 256 * s.green + 65536 * s.blue;
}

// Both ways round: every flag set and cleared, both choices of each radio box.
const Settings kSettings[] = {
    {1, 1, 1, 1, 1, 1, 0.25, 0.05, {3, -1, 1}, 10, 20, 30},
    {0, 0, 0, 0, 0, 0, 1.5, -0.3, {0, 0, -2}, 255, 0, 128},
    {1, 0, 1, 0, 1, 0, -0.2, 0.0, {1e-3, 7, 0}, 0, 255, 1},
};

}  // namespace

TEST_F(Threed, CopyInShowsEverySetting)
{
  for (const Settings& s : kSettings) {
    SCOPED_TRACE(s.opacity);
    store(s);
    // Settings that count as on are any non-zero value.
    if (s.edges) cb.gledges = 7;
    ThreedFields f = threed_copyin();
    EXPECT_TRUE(f.replot);
    EXPECT_EQ(f.edges, s.edges != 0);
    EXPECT_EQ(f.faces, s.faces != 0);
    EXPECT_EQ(f.symmetry, s.sym != 0);
    EXPECT_EQ(f.percrystal, s.percrystal != 0);
    EXPECT_EQ(f.edgestyle, s.cyl);
    EXPECT_EQ(f.facecolours, s.facecol);
    EXPECT_EQ(f.opacity, s.opacity);
    EXPECT_EQ(f.radius, s.radius);
    for (int k = 0; k < 3; k++) EXPECT_EQ(f.light[k], s.light[k]);
    EXPECT_EQ(f.colour.red, s.red);
    EXPECT_EQ(f.colour.green, s.green);
    EXPECT_EQ(f.colour.blue, s.blue);
  }
}

TEST_F(Threed, OkStoresWhatWasTypedAndCopyInShowsItAgain)
{
  for (const Settings& s : kSettings) {
    SCOPED_TRACE(s.opacity);
    clearmodel();
    cb.xtlcolor(2) = 4242;
    cb.lightdir0[0] = 0.5;
    cb.lightdir[0] = cb.lightdir[1] = cb.lightdir[2] = 9.0;
    ThreedFields f;
    f.edges = s.edges;
    f.faces = s.faces;
    f.symmetry = s.sym;
    f.percrystal = s.percrystal;
    f.edgestyle = s.cyl;
    f.facecolours = s.facecol;
    f.opacity = s.opacity;
    f.radius = s.radius;
    for (int k = 0; k < 3; k++) f.light[k] = s.light[k];
    f.colour.red = s.red;
    f.colour.green = s.green;
    f.colour.blue = s.blue;
    threed_ok(f);
    EXPECT_EQ(cb.gledges, s.edges);
    EXPECT_EQ(cb.glfaces, s.faces);
    EXPECT_EQ(cb.showsym, s.sym);
    EXPECT_EQ(cb.xtlcolors, s.percrystal);
    EXPECT_EQ(cb.glcyl, s.cyl);
    EXPECT_EQ(cb.glfacecol, s.facecol);
    // Nothing clamped or normalised: an opacity of 1.5 and a light of (3, -1, 1) stay.
    EXPECT_EQ(cb.glopacity, s.opacity);
    EXPECT_EQ(cb.glradius, s.radius);
    for (int k = 0; k < 3; k++) EXPECT_EQ(cb.lightdir[k], s.light[k]);
    EXPECT_EQ(cb.xtlcolor(1), s.red + 256 * s.green + 65536 * s.blue);
    // Only crystal 1's colour and the light are written.
    EXPECT_EQ(cb.xtlcolor(2), 4242);
    EXPECT_EQ(cb.lightdir0[0], 0.5);

    ThreedFields back = threed_copyin();
    EXPECT_EQ(back.colour.red, s.red);
    EXPECT_EQ(back.colour.green, s.green);
    EXPECT_EQ(back.colour.blue, s.blue);
    EXPECT_EQ(back.opacity, s.opacity);
    EXPECT_EQ(back.light[2], s.light[2]);
  }
}

TEST_F(Threed, RefusesColoursOutOfRangeAndALightWithoutLength)
{
  struct Case {
    void (*set)(ThreedFields&);
    std::string why;
  } cases[] = {
      {[](ThreedFields& f) { f.colour.red = 300; }, "Value of 300 is higher than limit of 255"},
      {[](ThreedFields& f) { f.colour.green = 256; }, "Value of 256 is higher than limit of 255"},
      {[](ThreedFields& f) { f.colour.blue = -1; }, "Value of -1 is lower than limit of 0"},
      {[](ThreedFields& f) { f.light[0] = f.light[1] = f.light[2] = 0.0; }, kZeroLight},
      {[](ThreedFields& f) { f.light[0] = -0.0, f.light[1] = 0.0, f.light[2] = -0.0; }, kZeroLight},
      // Squares that vanish leave no length to divide by either.
      {[](ThreedFields& f) { f.light[0] = 1e-200, f.light[1] = 0.0, f.light[2] = -1e-200; }, kZeroLight},
      {[](ThreedFields& f) { f.opacity = NAN; }, "'nan' is invalid"},
      {[](ThreedFields& f) { f.light[1] = INFINITY; }, "'inf' is invalid"},
      // Fields in their order: the colour row comes before the light.
      {[](ThreedFields& f) { f.colour.red = 300, f.light[0] = f.light[1] = f.light[2] = 0.0; },
       "Value of 300 is higher than limit of 255"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ThreedFields f;
    c.set(f);
    EXPECT_EQ(threed_refusal(f), c.why);
  }
  // Accepted as typed: no range on opacity or radius, a light of any non-zero length.
  struct Good {
    double opacity, radius, light[3];
    int red, green, blue;
  } good[] = {{1.5, -0.5, {3, -1, 1}, 0, 0, 0},
              {-0.2, 0, {0, 0, 1e-100}, 255, 255, 255},
              {0.999, 1e9, {-1e200, 1e200, 0}, 128, 0, 255}};
  for (const Good& g : good) {
    ThreedFields f;
    f.opacity = g.opacity;
    f.radius = g.radius;
    for (int k = 0; k < 3; k++) f.light[k] = g.light[k];
    f.colour.red = g.red;
    f.colour.green = g.green;
    f.colour.blue = g.blue;
    EXPECT_EQ(threed_refusal(f), "") << g.opacity;
  }
}

TEST_F(Threed, MoreCrystalColorsKeepsWhatWasTypedBesideTheMainColour)
{
  store(kSettings[0]);
  ThreedFields typed = threed_copyin();
  // Typed in the window before the button, not yet stored.
  typed.replot = false;
  typed.edges = false;
  typed.opacity = 0.8;
  typed.radius = 0.07;
  typed.light[0] = -4;
  typed.edgestyle = 0;
  typed.facecolours = 0;
  typed.colour.red = 1;
  typed.colour.green = 2;
  typed.colour.blue = 3;
  // What the crystal colours dialog left in crystal 1.
  cb.xtlcolor(1) = 200 + 256 * 100 + 65536 * 50;
  ThreedFields after = threed_aftercolours(typed);
  EXPECT_EQ(after.colour.red, 200);
  EXPECT_EQ(after.colour.green, 100);
  EXPECT_EQ(after.colour.blue, 50);
  EXPECT_FALSE(after.replot);
  EXPECT_FALSE(after.edges);
  EXPECT_EQ(after.opacity, 0.8);
  EXPECT_EQ(after.radius, 0.07);
  EXPECT_EQ(after.light[0], -4);
  EXPECT_EQ(after.light[1], -1);
  EXPECT_EQ(after.edgestyle, 0);
  EXPECT_EQ(after.facecolours, 0);
  // Nothing is stored by it.
  EXPECT_EQ(cb.glopacity, 0.25);
  EXPECT_EQ(cb.gledges, 1);
}

}  // namespace vx::test
