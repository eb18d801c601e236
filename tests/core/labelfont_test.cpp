// The label font setter that every Font button of the labels goes through: a face
// longer than labfontname holds is cut at a character boundary, the size is kept with
// its sign, and the button's text shows the size without it.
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

TEST_F(LabelFont, LabelShowsTheSizeWithoutItsSign)
{
  setlabelfont("Monaco", -12);
  EXPECT_EQ(cb.labfontsize, -12);
  EXPECT_EQ(labelfontlabel(), "Monaco - 12 pt");
  setlabelfont("Helvetica Neue", 9);
  EXPECT_EQ(labelfontlabel(), "Helvetica Neue - 9 pt");
}

}  // namespace

}  // namespace vx::test
