// The stereo angle and the perspective distance through each place that types or
// picks them: what each place takes, what it refuses, and the warning it gives.
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/formsbar.h"
#include "core/state_block.h"
#include "core/viewsettings.h"
#include "dialogs/base/validators_data.h"
#include "dialogs/output/prefer_data.h"
#include "dialogs/view/anaglyph_data.h"
#include "dialogs/view/perspective_data.h"
#include "dialogs/view/stpairs_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class ViewSettings : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    test::lengthunits();
  }
};

void stpairs(double v)
{
  StpairsFields f = stpairs_copyin();
  f.angle = v;
  stpairs_ok(f);
}

void anaglyph(double v)
{
  AnaglyphFields f = anaglyph_copyin();
  f.angle = v;
  anaglyph_ok(f);
}

void preferences(double v)
{
  PreferFields f = prefer_copyin();
  f.stangle = v;
  prefer_ok(f);
}

void perspective(double v)
{
  PerspectiveFields f = perspective_copyin();
  f.distance = v;
  perspective_ok(f);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr const char* kStereoOut = "Stereo rotation angle out of bounds: from -10 to 10 degrees";
constexpr const char* kPerspOut = "Perspective distance less than 2 A";

}  // namespace

// The bar's fields check and warn (the bar shows the warning the store returns, in a
// box titled kRefusalTitle); the dialogs' own fields hold their ranges, so
// their stores only take values of them; Preferences takes the angles of Stereopair
// Angle, Anaglyph any angle.
TEST_F(ViewSettings, EachPlaceTakesItsOwnRange)
{
  const auto shown = [](std::string (*bar)(double)) {
    return [bar](double v) { ShowRefusal(Refusal(bar(v), kRefusalTitle)); };
  };
  const struct Row {
    const char* place;
    std::function<void(double)> set;
    double* setting;
    double value;
    bool stored;
    const char* warning;  // the box's text, nullptr for none
  } rows[] = {
      {"bar angle", shown(barstereoangle), &sb.stangle, -10, true, nullptr},
      {"bar angle", shown(barstereoangle), &sb.stangle, 10, true, nullptr},
      {"bar angle", shown(barstereoangle), &sb.stangle, 10.01, false, kStereoOut},
      {"bar angle", shown(barstereoangle), &sb.stangle, -45, false, kStereoOut},
      {"bar angle", shown(barstereoangle), &sb.stangle, kNaN, false, kStereoOut},
      {"Stereopair Angle", stpairs, &sb.stangle, 90, true, nullptr},
      {"Stereopair Angle", stpairs, &sb.stangle, -90, true, nullptr},
      {"Stereopair Angle", stpairs, &sb.stangle, 90.5, false, nullptr},
      {"Anaglyph", anaglyph, &sb.stangle, 200, true, nullptr},
      {"Anaglyph", anaglyph, &sb.stangle, -1e9, true, nullptr},
      {"Preferences", preferences, &sb.stangle, 90, true, nullptr},
      {"Preferences", preferences, &sb.stangle, -90, true, nullptr},
      {"Preferences", preferences, &sb.stangle, 135, false, nullptr},
      {"Preferences", preferences, &sb.stangle, -500, false, nullptr},
      {"bar distance", shown(barperspective), &sb.perspdist, 2, true, nullptr},
      {"bar distance", shown(barperspective), &sb.perspdist, 1e6, true, nullptr},
      {"bar distance", shown(barperspective), &sb.perspdist, 1.99, false, kPerspOut},
      {"Perspective", perspective, &sb.perspdist, 0, true, nullptr},
      {"Perspective", perspective, &sb.perspdist, 1000, true, nullptr},
      {"Perspective", perspective, &sb.perspdist, 1000.5, false, nullptr},
      {"Perspective", perspective, &sb.perspdist, -1, false, nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.place << " " << r.value);
    sb.stangle = 3.0;
    sb.perspdist = 40.0;
    ui.clear();
    r.set(r.value);
    if (r.stored)
      EXPECT_EQ(*r.setting, r.value);
    else
      EXPECT_EQ(*r.setting, r.setting == &sb.stangle ? 3.0 : 40.0);
    ASSERT_EQ(ui.count("message"), r.warning ? 1 : 0);
    if (r.warning) {
      EXPECT_EQ(ui.of("message")[0].title, "Error");
      EXPECT_EQ(ui.of("message")[0].text, r.warning);
    }
  }
}

// A range without ends takes whatever comes, also no number (as a store straight into
// the record would); a range with ends refuses it.
TEST_F(ViewSettings, OnlyARangeWithEndsRefusesWhatIsNoNumber)
{
  EXPECT_TRUE(kAnyValue.holds(kNaN));
  EXPECT_TRUE(kAnyValue.holds(std::numeric_limits<double>::infinity()));
  EXPECT_TRUE(setperspdist(kNaN, kAnyValue));
  EXPECT_TRUE(std::isnan(sb.perspdist));
  const SettingRange closed{0, 1};
  EXPECT_FALSE(closed.holds(kNaN));
  sb.stangle = 3.0;
  EXPECT_FALSE(setstereoangle(kNaN, closed));
  EXPECT_EQ(sb.stangle, 3.0);
  EXPECT_EQ(ui.count("message"), 0);
}

}  // namespace vx::test
