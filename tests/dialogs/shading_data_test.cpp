// The shading settings without a window: what the dialog opens with, the field ranges,
// what OK stores (the light direction above all), and the vxedit command that stores
// them the same way.
#include <cmath>
#include <fstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/packedcolour.h"
#include "dialogs/crystal/shading_data.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "support/fixture.h"
#include "support/samples.h"
#include "support/vxedit_run.h"

namespace vx::test {

namespace {

const std::string kHalite = std::string(VORIX_SOURCE_DIR) + "/data/samples/halite.vxm";

using Shading = ModelTest;

// Settings with the given light direction and a shade and angle inside their limits, so that a
// refusal in a test comes from the one field the test spoils. The light is kept as typed; bringing
// it to unit length is left to storeshading.
ShadingData typed(double x, double y, double z)
{
  ShadingData d;
  d.light[0] = x;
  d.light[1] = y;
  d.light[2] = z;
  d.shade = 0.5;
  d.angle = 90.0;
  return d;
}

}  // namespace

TEST_F(Shading, OpensWithTheCrystalsSettings)
{
  // The two cases take opposite values for each two-way setting, so a field that ignored its
  // setting would fail one of them.
  struct Case {
    int shadeon, noedges, zones, individual;
  } cases[] = {{1, 0, 32, 1}, {0, 1, 16, 0}};
  for (const Case& c : cases) {
    cb.shadeon = c.shadeon;
    cb.noedges = c.noedges;
    cb.shadezones = c.zones;
    cb.xtlcolors = c.individual;
    cb.darkangle = 110.0;
    cb.darkshade = 0.25;
    cb.lightdir[0] = 0.6;
    cb.lightdir[1] = 0.0;
    cb.lightdir[2] = -0.8;
    cb.xtlcolor(1) = rgbpack(12, 34, 56);
    cb.xtlcolor(2) = rgbpack(99, 99, 99);
    // Two fields are translated on the way in: edges is the inverse of noedges, and zones32 is a
    // choice index, 1 for 32 zones and 0 for 16. The colour must come from crystal 1; crystal 2
    // holds another one to show a mix-up.
    ShadingData d = shadingin();
    EXPECT_TRUE(d.replot);
    EXPECT_EQ(d.on, c.shadeon == 1);
    EXPECT_EQ(d.edges, c.noedges == 0);
    EXPECT_EQ(d.zones32, c.zones == 32 ? 1 : 0);
    EXPECT_EQ(d.individual, c.individual == 1);
    EXPECT_EQ(d.angle, 110.0);
    EXPECT_EQ(d.shade, 0.25);
    EXPECT_EQ(d.light[0], 0.6);
    EXPECT_EQ(d.light[2], -0.8);
    EXPECT_EQ(d.colour.red, 12);
    EXPECT_EQ(d.colour.green, 34);
    EXPECT_EQ(d.colour.blue, 56);
  }
}

TEST_F(Shading, LightDirectionIsAUnitVectorOrComesFromX)
{
  // A vector too short to give a direction is replaced by the x axis. The cases place the cutoff
  // on the squared length between 0.09, replaced, and 0.12 (three components of 0.2), which is
  // still normalised. For (3, -1, 1) the length is sqrt(11), so x becomes 3 / 3.316625 = 0.904534.
  // Squaring 1e200 would give infinity, so those rows fail if the components are squared without
  // scaling first.
  struct Case {
    double in[3];
    double out[3];
  } cases[] = {
      {{3, -1, 1}, {0.904534, -0.301511, 0.301511}},  // divided by sqrt(11)
      {{0.1, 0.1, 0.1}, {1, 0, 0}},                   // squared length 0.03
      {{0, 0, 0}, {1, 0, 0}},
      {{0, -0.3, 0}, {1, 0, 0}},                      // 0.09
      {{0, 0, -0.4}, {0, 0, -1}},                     // 0.16
      {{0.2, 0.2, 0.2}, {0.577350, 0.577350, 0.577350}},
      // Squares that overflow a double still give the direction.
      {{1e200, 0, -1e200}, {0.707107, 0, -0.707107}},
      {{1e-200, 1e300, 0}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in[0] << " " << c.in[1] << " " << c.in[2]);
    // A stale value no unit vector can hold, so the checks cannot pass on what the previous case
    // left behind.
    cb.lightdir[0] = cb.lightdir0[0] = 9.0;
    storeshading(typed(c.in[0], c.in[1], c.in[2]));
    for (int k = 0; k < 3; k++) {
      EXPECT_NEAR(cb.lightdir[k], c.out[k], 1e-6);
      // Both copies of the direction must be exactly equal, not merely close.
      EXPECT_EQ(cb.lightdir0[k], cb.lightdir[k]);
    }
    // The table above is rounded to six decimals; the unit length is held to a much tighter
    // tolerance.
    EXPECT_NEAR(cb.lightdir[0] * cb.lightdir[0] + cb.lightdir[1] * cb.lightdir[1] + cb.lightdir[2] * cb.lightdir[2],
                1.0, 1e-12);
  }
}

TEST_F(Shading, OkStoresEverySetting)
{
  ShadingData d = typed(3, -1, 1);
  d.on = true;
  d.edges = false;
  d.colour.red = 200;
  d.colour.green = 100;
  d.colour.blue = 50;
  d.individual = true;
  d.zones32 = 1;
  d.shade = 0.3;
  // Only the limit itself is altered: 180 is stored as 179.99, while 179.995 stays although it is
  // larger than 179.99. A plain cap at 179.99 would therefore fail here.
  for (auto [typedangle, stored] : {std::pair{180.0, 179.99}, std::pair{179.995, 179.995}, std::pair{179.9, 179.9},
                                    std::pair{0.0, 0.0}}) {
    d.angle = typedangle;
    storeshading(d);
    EXPECT_EQ(cb.darkangle, stored);
    EXPECT_EQ(cb.shadeon, 1);
    EXPECT_EQ(cb.noedges, 1);
    EXPECT_EQ(cb.xtlcolor(1), rgbpack(200, 100, 50));
    EXPECT_EQ(cb.xtlcolors, 1);
    EXPECT_EQ(cb.shadezones, 32);
    EXPECT_EQ(cb.darkshade, 0.3);
  }
  // The same data with every two-way setting reversed. The model still holds the values of the
  // first store, so this shows that OK also clears settings, not just sets them.
  d.on = false;
  d.edges = true;
  d.individual = false;
  d.zones32 = 0;
  storeshading(d);
  EXPECT_EQ(cb.shadeon, 0);
  EXPECT_EQ(cb.noedges, 0);
  EXPECT_EQ(cb.xtlcolors, 0);
  EXPECT_EQ(cb.shadezones, 16);
}

TEST_F(Shading, RangesOfTheFields)
{
  // Each case spoils one field of otherwise acceptable data, so exactly one text is expected,
  // naming the value and the limit it breaks.
  struct Case {
    void (*set)(ShadingData&);
    const char* caption;
    const char* text;
  } cases[] = {
      {[](ShadingData& d) { d.shade = 1.5; }, "Error", "Value of 1.5 is higher than limit of 1"},
      {[](ShadingData& d) { d.shade = -0.1; }, "Error", "Value of -0.1 is lower than limit of 0"},
      {[](ShadingData& d) { d.angle = 180.5; }, "Error", "Value of 180.5 is higher than limit of 180"},
      {[](ShadingData& d) { d.angle = -1; }, "Error", "Value of -1 is lower than limit of 0"},
      {[](ShadingData& d) { d.colour.red = 256; }, "Error", "Value of 256 is higher than limit of 255"},
      {[](ShadingData& d) { d.colour.blue = -1; }, "Error", "Value of -1 is lower than limit of 0"},
      {[](ShadingData& d) { d.light[1] = NAN; }, "Error", "'nan' is invalid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ShadingData d = typed(1, 2, 3);
    c.set(d);
    const Refusal why = shadingrefusal(d);
    EXPECT_EQ(why.title, c.caption);
    EXPECT_EQ(why.texts, std::vector<std::string>{c.text});
  }
  // The limits themselves and a vector of any size pass.
  ShadingData d = typed(-1e9, 0, 1e9);
  // Both ends of a range are allowed: shade 1, angle 180 and colour components 255 and 0 all pass.
  // The light components have no range; they only have to be numbers, as the NaN case shows.
  d.shade = 1.0;
  d.angle = 180.0;
  d.colour.red = 255;
  d.colour.green = 0;
  // A Refusal converts to false when there is nothing to refuse.
  EXPECT_FALSE(shadingrefusal(d));
}

namespace {

// Reads a data file written by vxedit into a fresh model.
void readback(const std::string& path)
{
  // Clearing first makes sure that the values checked afterwards come from the file and not from
  // an earlier model in the same test. The function returns void because a fatal gtest assertion
  // needs that.
  clearmodel();
  initdefaults();
  ASSERT_TRUE(readdata(path));
}

}  // namespace

TEST_F(Shading, VxeditStoresAsOkDoes)
{
  // The arguments are on or off, the light direction, shade, angle, edges or noedges, the colour
  // components, individual or single, and the zone count. The direction and the angle go through
  // the same rules as in the dialog: (3, -1, 1) is normalised and 180 becomes 179.99.
  EditRun r = vxedit(kHalite, "shading on 3 -1 1 0.25 180 noedges 10 20 30 individual 32\n");
  ASSERT_EQ(r.code, 0) << r.err;
  readback(r.file);
  EXPECT_EQ(cb.shadeon, 1);
  // The expected components are rounded to six decimals, hence the tolerance.
  EXPECT_NEAR(cb.lightdir[0], 0.904534, 1e-6);
  EXPECT_NEAR(cb.lightdir[1], -0.301511, 1e-6);
  EXPECT_NEAR(cb.lightdir[2], 0.301511, 1e-6);
  EXPECT_EQ(cb.darkshade, 0.25);
  EXPECT_NEAR(cb.darkangle, 179.99, 1e-9);
  EXPECT_EQ(cb.noedges, 1);
  EXPECT_EQ(cb.xtlcolor(1), rgbpack(10, 20, 30));
  EXPECT_EQ(cb.xtlcolors, 1);
  EXPECT_EQ(cb.shadezones, 32);

  // Starts again from the sample rather than from the first result, with the opposite choice for
  // every switch. The short light vector, squared length 0.03, must come back as the x axis.
  r = vxedit(kHalite, "shading off 0.1 0.1 0.1 0 45 edges 255 255 0 single 16\n");
  ASSERT_EQ(r.code, 0) << r.err;
  readback(r.file);
  EXPECT_EQ(cb.shadeon, 0);
  EXPECT_EQ(cb.lightdir[0], 1.0);
  EXPECT_EQ(cb.lightdir[1], 0.0);
  EXPECT_EQ(cb.lightdir[2], 0.0);
  EXPECT_EQ(cb.darkangle, 45.0);
  EXPECT_EQ(cb.noedges, 0);
  EXPECT_EQ(cb.xtlcolor(1), rgbpack(255, 255, 0));
  EXPECT_EQ(cb.xtlcolors, 0);
  EXPECT_EQ(cb.shadezones, 16);
}

TEST_F(Shading, VxeditRefusesWhatTheFieldsRefuse)
{
  // The first four rows break a range and get the dialog's wording after "Error: ". The next three
  // hold a word or number that cannot be read as its argument, and the last leaves out the zone
  // count, which gives the usage line.
  struct Case {
    const char* args;
    const char* err;
  } cases[] = {
      {"on 1 0 0 1.5 90 edges 0 0 0 single 16", "Error: Value of 1.5 is higher than limit of 1"},
      {"on 1 0 0 0.5 181 edges 0 0 0 single 16", "Error: Value of 181 is higher than limit of 180"},
      {"on 1 0 0 0.5 90 edges 0 300 0 single 16", "Error: Value of 300 is higher than limit of 255"},
      {"on 1 0 0 0.5 90 edges 0 0 -5 single 16", "Error: Value of -5 is lower than limit of 0"},
      {"maybe 1 0 0 0.5 90 edges 0 0 0 single 16", "'maybe' is neither on nor off"},
      {"on 1 0 0 0.5 90 edges 0 0 0 single 24", "'24' is neither 32 nor 16"},
      {"on 1 0 x 0.5 90 edges 0 0 0 single 16", "'x' is not a number"},
      {"on 1 0 0 0.5 90 edges 0 0 0 single", "usage: shading on|off X Y Z"},
  };
  for (const Case& c : cases) {
    EditRun r = vxedit(kHalite, std::string("shading ") + c.args + "\n");
    EXPECT_EQ(r.code, 2) << c.args;
    // Only part of the error output is compared, so other text around the message does not matter.
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    // A refused command must leave no output file at all, not even an unchanged copy of the
    // sample.
    EXPECT_FALSE(std::ifstream(r.file).good()) << "written after: " << c.args;
  }
}

}  // namespace vx::test
