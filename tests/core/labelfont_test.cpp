// The label font setter that every Font button of the labels goes through: a face
// longer than labfontname holds is cut at a character boundary, the size is kept with
// its sign, and the button's text shows the family drawn and the size without the sign.
#include <string>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/fonts.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

using LabelFont = ModelTest;

TEST_F(LabelFont, LongFaceIsCutAtACharacterBoundary)
{
  const std::string a61(61, 'a'), a62(62, 'a'), a63(63, 'a');
  struct Case {
    std::string face, stored;
  } cases[] = {
      {"Courier", "Courier"},
      {a63, a63},
      {a63 + "bc", a63},
      {a61 + "\xC3\xA9", a61 + "\xC3\xA9"},            // a two-byte letter that just fits
      {a62 + "\xC3\xA9", a62},                           // ... and one that would be split
      {a61 + "\xE2\x82\xAC", a61},                       // a three-byte sign split after its second byte
      {a62 + "\xE2\x82\xAC", a62},                       // ... after its first byte
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face.size());
    setlabelfont(c.face.c_str(), 10);
    EXPECT_EQ(std::string(cb.labfontname.c_str()), c.stored);
    EXPECT_EQ(cb.labfontsize, 10);
  }
}

// The label names the family the drawing is made with: a Mac name stands for the
// installed family of the font map (platform/fontmap.cpp); any other name is drawn as
// it is named.
TEST_F(LabelFont, LabelShowsTheFamilyDrawnAndTheSizeWithoutItsSign)
{
  struct Case {
    const char* face;
    int size;
    const char* label;
  } cases[] = {
      {"Monaco", -12, "DejaVu Sans Mono - 12 pt"},
      {"monaco", 12, "DejaVu Sans Mono - 12 pt"},
      {"Times", 9, "DejaVu Serif - 9 pt"},
      {"Geneva", 10, "DejaVu Sans - 10 pt"},
      {"Helvetica Neue", 9, "Helvetica Neue - 9 pt"},
      {"DejaVu Sans Mono", 16, "DejaVu Sans Mono - 16 pt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    setlabelfont(c.face, c.size);
    EXPECT_EQ(cb.labfontsize, c.size);
    EXPECT_STREQ(cb.labfontname.c_str(), c.face);  // the stored name stays as given
    EXPECT_EQ(labelfontlabel(), c.label);
  }
}

}  // namespace

}  // namespace vx::test
