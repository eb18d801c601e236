// The symmetry element display without a window: what the dialog opens with, what OK
// stores (both colours packed), and the fields it refuses, the zero crystal scale the
// view would divide by among them.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "dialogs/view/sym3d_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

using Sym3d = ModelTest;

Sym3dFields sample()
{
  Sym3dFields f;
  f.axes.red = 10, f.axes.green = 20, f.axes.blue = 30;
  f.planes.red = 200, f.planes.green = 150, f.planes.blue = 255;
  f.opacity = 0.9999;
  f.radius = -0.03;
  f.axscale = 0.0;
  f.mirscale = 0.5;
  f.xtlscale = 0.75;
  f.thickness = -0.02;
  f.axstyle = 0;
  f.symsize = 0.001;
  f.outline = 1;
  return f;
}

}  // namespace

TEST_F(Sym3d, OkStoresEverySettingAndCopyInShowsIt)
{
  Sym3dFields f = sample();
  sym3d_ok(f);
  // Red the lowest byte, blue the third.
  EXPECT_EQ(cb.colsymax, 10 + 256 * 20 + 65536 * 30);
  EXPECT_EQ(cb.colmirror, 200 + 256 * 150 + 65536 * 255);
  EXPECT_EQ(cb.mirropacity, 0.9999);
  EXPECT_EQ(cb.symaxrad, -0.03);
  EXPECT_EQ(cb.symaxscale, 0.0);
  EXPECT_EQ(cb.mirscale, 0.5);
  EXPECT_EQ(cb.xtlscale3d, 0.75);
  EXPECT_EQ(cb.mirthick, -0.02);
  EXPECT_EQ(cb.symaxcyl, 0);
  EXPECT_EQ(cb.symsize, 0.001);
  EXPECT_EQ(cb.mirsymb, 1);

  Sym3dFields back = sym3d_copyin();
  EXPECT_EQ(back.axes.red, 10);
  EXPECT_EQ(back.axes.green, 20);
  EXPECT_EQ(back.axes.blue, 30);
  EXPECT_EQ(back.planes.red, 200);
  EXPECT_EQ(back.planes.green, 150);
  EXPECT_EQ(back.planes.blue, 255);
  EXPECT_EQ(back.opacity, 0.9999);
  EXPECT_EQ(back.radius, -0.03);
  EXPECT_EQ(back.axscale, 0.0);
  EXPECT_EQ(back.mirscale, 0.5);
  EXPECT_EQ(back.xtlscale, 0.75);
  EXPECT_EQ(back.thickness, -0.02);
  EXPECT_EQ(back.axstyle, 0);
  EXPECT_EQ(back.symsize, 0.001);
  EXPECT_EQ(back.outline, 1);

  // The other choice of each radio box.
  f.axstyle = 1;
  f.outline = 0;
  sym3d_ok(f);
  EXPECT_EQ(sym3d_copyin().axstyle, 1);
  EXPECT_EQ(sym3d_copyin().outline, 0);
}

TEST_F(Sym3d, RefusesFieldsOutOfRangeAndAZeroCrystalScale)
{
  struct Case {
    void (*set)(Sym3dFields&);
    std::string why;
  } cases[] = {
      {[](Sym3dFields& f) { f.symsize = 0.0005; }, "Value of 0.0005 is lower than limit of 0.001"},
      {[](Sym3dFields& f) { f.symsize = 1.5; }, "Value of 1.5 is higher than limit of 1"},
      {[](Sym3dFields& f) { f.opacity = 1.01; }, "Value of 1.01 is higher than limit of 1"},
      {[](Sym3dFields& f) { f.axscale = -0.1; }, "Value of -0.1 is lower than limit of 0"},
      {[](Sym3dFields& f) { f.mirscale = 2; }, "Value of 2 is higher than limit of 1"},
      {[](Sym3dFields& f) { f.xtlscale = 1.2; }, "Value of 1.2 is higher than limit of 1"},
      {[](Sym3dFields& f) { f.xtlscale = 0.0; }, "The scale factor for the crystal must be greater than zero"},
      {[](Sym3dFields& f) { f.axes.red = 300; }, "Value of 300 is higher than limit of 255"},
      {[](Sym3dFields& f) { f.planes.green = 256; }, "Value of 256 is higher than limit of 255"},
      {[](Sym3dFields& f) { f.planes.blue = -1; }, "Value of -1 is lower than limit of 0"},
      {[](Sym3dFields& f) { f.radius = NAN; }, "'nan' is invalid"},
      {[](Sym3dFields& f) { f.thickness = -INFINITY; }, "'-inf' is invalid"},
      // The first field in the dialog's order speaks: the axes box before the scales.
      {[](Sym3dFields& f) { f.xtlscale = 0.0, f.axes.blue = 999; }, "Value of 999 is higher than limit of 255"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Sym3dFields f = sample();
    c.set(f);
    EXPECT_EQ(sym3d_refusal(f), c.why);
  }
  // The limits themselves, an axis scale of 0, negative radius and thickness pass.
  Sym3dFields f = sample();
  EXPECT_EQ(sym3d_refusal(f), "");
  f.symsize = 1.0;
  f.opacity = 1.0;
  f.xtlscale = 1.0;
  f.mirscale = 0.0;
  f.axes.red = 255;
  f.planes.blue = 0;
  EXPECT_EQ(sym3d_refusal(f), "");
  f.xtlscale = 1e-6;
  EXPECT_EQ(sym3d_refusal(f), "");
}

}  // namespace vx::test
