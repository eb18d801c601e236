// The font dialog without a window: the entries a font record opens on and the
// record a confirmed dialog writes back.
#include <gtest/gtest.h>

#include <climits>

#include "dialogs/base/fontdlg_data.h"
#include "dlg_records.h"

namespace vx::test {

namespace {

const std::vector<std::string> kFaces = {"Alpha Mono", "Beta Mono", "Alpha Mono", "Gamma Mono"};

}  // namespace

TEST(FontChoiceIn, SizeEntryOrOtherHoldingTheMagnitude)
{
  // stored size, entry shown, Other field, size the choice stands for
  const struct { int size, entry, other, points; } rows[] = {
      {8, 0, 11, 8},     {12, 3, 11, 12},  {48, 7, 11, 48},
      {-16, 4, 11, 16},  // negative sizes count as their magnitude
      {14, 8, 14, 14},   // not listed: "other" holding it
      {0, 8, 0, 0},
      {INT_MIN, 8, INT_MAX, INT_MAX},  // no magnitude: the largest, without overflow
  };
  for (const auto& r : rows) {
    FontChoice c = fontchoicein(fontrecord(r.size, "Beta Mono", 40, 0), kFaces);
    EXPECT_EQ(c.sizeentry, r.entry) << r.size;
    EXPECT_EQ(c.othersize, r.other) << r.size;
    EXPECT_EQ(choicesize(c), r.points) << r.size;
  }
}

TEST(FontChoiceIn, FaceIsTheLastOfItsNameElseTheFirst)
{
  const struct { const char* face; int entry; } rows[] = {
      {"Alpha Mono", 2}, {"Beta Mono", 1}, {"Gamma Mono", 3}, {"Monaco", 0}, {"", 0}};
  for (const auto& r : rows) EXPECT_EQ(fontchoicein(fontrecord(10, r.face, 40, 0), kFaces).faceentry, r.entry) << r.face;
}

// A Mac name opens on the family the drawing is made with (the font map's), when it is
// offered; a face offered under its own name is taken as named.
TEST(FontChoiceIn, MacNameOpensOnTheFamilyDrawn)
{
  const std::vector<std::string> faces = {"Alpha Mono", "DejaVu Sans Mono", "Monospace", "Courier"};
  const struct {
    const char* face;
    int entry;
  } rows[] = {{"Monaco", 1}, {"monaco", 1}, {"DejaVu Sans Mono", 1}, {"Courier", 3}, {"Times", 0}, {"Monospace", 2}};
  for (const auto& r : rows) EXPECT_EQ(fontchoicein(fontrecord(10, r.face, 40, 0), faces).faceentry, r.entry) << r.face;
}

TEST(FontChoiceIn, BoldAboveFiftyItalicAboveZero)
{
  // weight, italic, bold shown, italic shown
  const struct { int weight, italic; bool bold, slant; } rows[] = {
      {40, 0, false, false}, {50, 1, false, true}, {51, -1, true, false}, {70, 2, true, true}};
  for (const auto& r : rows) {
    FontChoice c = fontchoicein(fontrecord(10, "Beta Mono", r.weight, r.italic), kFaces);
    EXPECT_EQ(c.bold, r.bold) << r.weight;
    EXPECT_EQ(c.italic, r.slant) << r.italic;
  }
}

TEST(FontChoiceOut, WritesFaceSizeAndNormalisedStylesOnly)
{
  FontRec rec = fontrecord(12, "Beta Mono", 55, 3);
  FontChoice c = fontchoicein(rec, kFaces);
  fontchoiceout(c, kFaces, rec);  // unchanged choice: only the styles are normalised
  EXPECT_STREQ(rec.face.c_str(), "Beta Mono");
  EXPECT_EQ(rec.size, 12);
  EXPECT_EQ(rec.par[0], 70);
  EXPECT_EQ(rec.par[1], 1);
  c.faceentry = 3;
  c.sizeentry = kOtherEntry;
  c.othersize = 20;
  c.bold = false;
  c.italic = false;
  fontchoiceout(c, kFaces, rec);
  EXPECT_STREQ(rec.face.c_str(), "Gamma Mono");
  EXPECT_EQ(rec.size, 20);
  EXPECT_EQ(rec.par[0], 40);
  EXPECT_EQ(rec.par[1], 0);
  EXPECT_EQ(rec.par[2], 7);  // kept as stored
  EXPECT_EQ(rec.par[3], 8);
  c.faceentry = 9;  // no such face: the record keeps its own
  fontchoiceout(c, kFaces, rec);
  EXPECT_STREQ(rec.face.c_str(), "Gamma Mono");
}

}  // namespace vx::test
