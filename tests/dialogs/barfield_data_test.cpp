// The one reader of the numbers typed into the graphics window's bars, over the rule
// of each bar field: what an empty field stands for, a number only begun while
// typing, text after the number, text that is no number, and a number out of range;
// and readbarfield, which shows the refusal.
#include <gtest/gtest.h>

#include <string>

#include "core/ui.h"
#include "dialogs/base/barfield_data.h"
#include "dialogs/base/validators_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class BarField : public ModelTest {};

}  // namespace

TEST_F(BarField, EachFieldIsReadByItsRule)
{
  constexpr const char* kRescaleOut = "The rescale step must be above 0 and at most 1000 %";
  const struct Row {
    const char* field;
    const BarFieldRule* rule;
    const char* text;
    bool read;
    double value;         // when read
    const char* refusal;  // its text ("" for none)
  } rows[] = {
      // The right bar's fields are read at each keystroke; their ranges are the
      // settings' (barstereoangle, barperspective), not the field's.
      {"Stereo Angle", &kStereoField, "", true, 3.0, ""},
      {"Stereo Angle", &kStereoField, " \t ", true, 3.0, ""},
      {"Stereo Angle", &kStereoField, "12abc", false, 0.0, "Stereo Angle: '12abc' is invalid"},
      {"Stereo Angle", &kStereoField, "1,5", false, 0.0, "Stereo Angle: '1,5' is invalid"},
      {"Stereo Angle", &kStereoField, " 7", true, 7.0, ""},
      {"Stereo Angle", &kStereoField, "7 ", true, 7.0, ""},
      {"Stereo Angle", &kStereoField, "1e1", true, 10.0, ""},
      // An exponent being typed is a number only begun; letters after it are not.
      {"Stereo Angle", &kStereoField, "1e", false, 0.0, ""},
      {"Stereo Angle", &kStereoField, "2.5E-", false, 0.0, ""},
      {"Stereo Angle", &kStereoField, "e", false, 0.0, "Stereo Angle: 'e' is invalid"},
      {"Stereo Angle", &kStereoField, "1 e", false, 0.0, "Stereo Angle: '1 e' is invalid"},
      {"Stereo Angle", &kStereoField, "1ex", false, 0.0, "Stereo Angle: '1ex' is invalid"},
      {"Stereo Angle", &kStereoField, "45", true, 45.0, ""},
      {"Stereo Angle", &kStereoField, "-", false, 0.0, ""},
      {"Stereo Angle", &kStereoField, " +. ", false, 0.0, ""},
      {"Stereo Angle", &kStereoField, "x1", false, 0.0, "Stereo Angle: 'x1' is invalid"},
      {"Stereo Angle", &kStereoField, "--", false, 0.0, "Stereo Angle: '--' is invalid"},
      {"Perspective Distance", &kPerspectiveField, "", true, 100.0, ""},
      {"Perspective Distance", &kPerspectiveField, "1.5", true, 1.5, ""},
      {"Perspective Distance", &kPerspectiveField, "-.", false, 0.0, ""},
      {"Perspective Distance", &kPerspectiveField, "inf", false, 0.0, "Perspective Distance: 'inf' is invalid"},
      // The rescale step, read when a button is pressed: a minus sign alone is no number.
      {"Rescale (%)", &kRescaleField, "", true, 5.0, ""},
      {"Rescale (%)", &kRescaleField, "10", true, 10.0, ""},
      {"Rescale (%)", &kRescaleField, "12abc", false, 0.0, "Rescale (%): '12abc' is invalid"},
      {"Rescale (%)", &kRescaleField, "1e", false, 0.0, "Rescale (%): '1e' is invalid"},
      {"Rescale (%)", &kRescaleField, "1000", true, 1000.0, ""},
      {"Rescale (%)", &kRescaleField, "1000.5", false, 0.0, kRescaleOut},
      {"Rescale (%)", &kRescaleField, "0", false, 0.0, kRescaleOut},
      {"Rescale (%)", &kRescaleField, "-150", false, 0.0, kRescaleOut},
      {"Rescale (%)", &kRescaleField, "abc", false, 0.0, "Rescale (%): 'abc' is invalid"},
      {"Rescale (%)", &kRescaleField, "-", false, 0.0, "Rescale (%): '-' is invalid"},
      // The rotation increment: an empty field is no number; one not above 0 is read
      // (the turn then takes its default).
      {"Rotation increment (deg.)", &kTurnField, "", false, 0.0, "Rotation increment (deg.): '' is invalid"},
      {"Rotation increment (deg.)", &kTurnField, "  ", false, 0.0, "Rotation increment (deg.): '  ' is invalid"},
      {"Rotation increment (deg.)", &kTurnField, " x12", false, 0.0, "Rotation increment (deg.): ' x12' is invalid"},
      {"Rotation increment (deg.)", &kTurnField, "-15", true, -15.0, ""},
      {"Rotation increment (deg.)", &kTurnField, "12abc", false, 0.0, "Rotation increment (deg.): '12abc' is invalid"},
      // The epitaxy bar's fields: empty is 0; the text is quoted without the blanks
      // around it.
      {"Distance", &kEpitaxyField, "", true, 0.0, ""},
      {"Distance", &kEpitaxyField, " ", true, 0.0, ""},
      {"Distance", &kEpitaxyField, "-2.5", true, -2.5, ""},
      {"Parallel vector", &kEpitaxyField, "12abc", false, 0.0, "Parallel vector: '12abc' is invalid"},
      {"Distance", &kEpitaxyField, " 2.5 ", true, 2.5, ""},
      {"Distance", &kEpitaxyField, "abc", false, 0.0, "Distance: 'abc' is invalid"},
      {"Perpendicular", &kEpitaxyField, " a b ", false, 0.0, "Perpendicular: 'a b' is invalid"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.field << " '" << r.text << "'");
    const BarReading got = readbarnumber(r.field, r.text, *r.rule);
    EXPECT_EQ(got.read, r.read);
    if (r.read) {
      EXPECT_EQ(got.value, r.value);
    }
    ASSERT_EQ(got.why.texts.size(), *r.refusal ? 1u : 0u);
    if (*r.refusal) {
      EXPECT_EQ(got.why.texts[0], r.refusal);
      EXPECT_EQ(got.why.title, kRefusalTitle);
      EXPECT_EQ(got.why.icon, ui::Icon::Warning);  // the sign of every refusal
    }
    EXPECT_EQ(ui.count("message"), 0);  // the caller shows the refusal
    // readbarfield shows it, and leaves the value it was given when nothing is read.
    double value = -7.25;
    EXPECT_EQ(readbarfield(r.field, r.text, *r.rule, value), r.read);
    EXPECT_EQ(value, r.read ? r.value : -7.25);
    ASSERT_EQ(ui.count("message"), *r.refusal ? 1 : 0);
    if (*r.refusal) {
      EXPECT_EQ(ui.of("message")[0].title, kRefusalTitle);
      EXPECT_EQ(ui.of("message")[0].text, r.refusal);
    }
    ui.clear();
  }
}

}  // namespace vx::test
