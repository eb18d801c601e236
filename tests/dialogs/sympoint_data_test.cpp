// "Point Symmetry" without a window: the class code of each button, the boxes the
// buttons sit in, storing a class and removing the symmetry of a calculated crystal.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_classes.h"
#include "core/engine_faces.h"
#include "core/state_block.h"
#include "dialogs/crystal/sympoint_data.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"

namespace vx::test {

namespace {

class SymPointData : public ModelTest {
protected:
  // A calculated cube {100} + {111}: 6 + 8 faces.
  void calculatedcube()
  {
    loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, 1.0}, {1, 1, 1, 1.4}});
    setpgsym();  // as the class was stored
    calcxtl();
    sb.calcstate = 2;
  }
};

}  // namespace

TEST_F(SymPointData, ButtonsAndClassCodes)
{
  struct Row {
    int code, pos;
    const char* label;
  } rows[] = {
      {1, 0, "1 - C1"},       {2, 1, "B1 - Ci"},      {11, 10, "321 - D3"},    {19, 18, "B42M - D2d"},
      {32, 31, "m3m - Oh"},   {111, 32, "312 - D3"},  {112, 33, "31m - C3v"},  {113, 34, "B31m - D3d"},
      {119, 35, "B4m2 - D2d"}, {126, 36, "B62m - D3h"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(classposition(r.code), r.pos) << r.code;
    EXPECT_EQ(positionclass(r.pos), r.code) << r.pos;
    EXPECT_STREQ(kClassTable[r.pos].label, r.label);
  }
  // The buttons show the bar as a minus sign and the mirror as "m"; the Schoenflies
  // symbol after " - " as it is. Every button, against the symbols of its class.
  const struct {
    int pos;
    const char* shown;
  } shown[] = {{1, "-1 - Ci"},     {9, "-3 - C3i"},    {12, "-3m1 - D3d"}, {14, "-4 - S4"},   {18, "-42m - D2d"},
               {21, "-6 - C3h"},   {25, "-6m2 - D3h"}, {28, "m-3 - Th"},   {29, "-43m - Td"}, {31, "m-3m - Oh"},
               {34, "-31m - D3d"}, {35, "-4m2 - D2d"}, {36, "-62m - D3h"}, {0, "1 - C1"},     {10, "321 - D3"}};
  for (const auto& s : shown) EXPECT_EQ(classbuttonlabel(s.pos), s.shown) << s.pos;
  for (int p = 0; p < kClassButtons; p++) {
    const std::string label = classbuttonlabel(p), table = kClassTable[p].label;
    const std::string international = label.substr(0, label.find(" - "));
    EXPECT_EQ(international.find_first_of("BbM"), std::string::npos) << label;
    EXPECT_EQ(classdisplay(international), international) << label;
    EXPECT_EQ(label.substr(label.find(" - ")), table.substr(table.find(" - "))) << label;
  }
  // Every button stands for its own code, and back.
  for (int p = 0; p < kClassButtons; p++) EXPECT_EQ(classposition(positionclass(p)), p);
  // No class yet, or a code that is no class: "1 - C1".
  for (int code : {0, -3, 33, 100, 114, 200}) EXPECT_EQ(classposition(code), 0) << code;
}

// The help page of the dialog names the classes as its buttons show them: every bold
// class symbol on the page (a symbol alone, or one with its Schoenflies symbol) is a
// button's, so none is spelt with a "B" for the bar.
TEST_F(SymPointData, HelpPageSpellsTheClassesAsTheButtonsShowThem)
{
  std::ifstream in(std::string(VORIX_SOURCE_DIR) + "/data/html/hidd_input1_sympoint.htm");
  ASSERT_TRUE(in);
  std::string page, word;
  while (in >> word) page += word + " ";  // the lines of a paragraph joined
  std::set<std::string> labels, symbols;
  for (int p = 0; p < kClassButtons; p++) {
    const std::string label = classbuttonlabel(p);
    labels.insert(label);
    symbols.insert(label.substr(0, label.find(" - ")));
  }
  int named = 0;
  for (std::size_t at = page.find("<B>"); at != std::string::npos; at = page.find("<B>", at + 3)) {
    const std::size_t end = page.find("</B>", at);
    ASSERT_NE(end, std::string::npos);
    const std::string bold = page.substr(at + 3, end - at - 3);
    const std::string first = bold.substr(0, bold.find(' '));
    // A class symbol: digits with m, / and a bar sign, at least one digit.
    if (first.find_first_of("0123456789") == std::string::npos ||
        first.find_first_not_of("0123456789/-mMBb") != std::string::npos)
      continue;
    named++;
    EXPECT_TRUE(bold == first ? symbols.count(bold) : labels.count(bold)) << bold;
  }
  EXPECT_GE(named, 6);
  // The bar is spelt as the buttons spell it: the page says so.
  EXPECT_NE(page.find("a minus sign stands for the bar over the digit after it"), std::string::npos);
}

TEST_F(SymPointData, BoxesHoldEachButtonOnceWithAlternativesAfterTheirStandard)
{
  const std::vector<int> want[kClassBoxes] = {
      {0, 1},
      {2, 3, 4},
      {5, 6, 7},
      {8, 9, 10, 32, 11, 33, 12, 34},
      {13, 14, 15, 16, 17, 18, 35, 19},
      {20, 21, 22, 23, 24, 25, 36, 26},
      {27, 28, 29, 30, 31},
  };
  std::multiset<int> all;
  for (int b = 0; b < kClassBoxes; b++) {
    EXPECT_EQ(boxpositions(b), want[b]) << kClassBoxNames[b];
    for (int p : boxpositions(b)) {
      EXPECT_EQ(kClassTable[p].box, b);
      all.insert(p);
    }
  }
  EXPECT_EQ(all.size(), 37u);
  EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), 37u);
}

TEST_F(SymPointData, StoringAClassSetsItsNumberAndSymbol)
{
  cb.nxtl = 2;
  cb.xtlclass(1) = 32;
  cb.ixtl = 2;
  storeclass(35);
  EXPECT_EQ(cb.xtlclass(2), 119);
  EXPECT_STREQ(cb.xtlpgsym(2).c_str(), "B4m2");
  EXPECT_EQ(cb.ipg, 19);
  EXPECT_EQ(cb.altorient, 1);
  EXPECT_EQ(cb.hostclass, 32);
  EXPECT_EQ(cb.xtlclass(1), 32);

  storeclass(10);
  EXPECT_EQ(cb.xtlclass(2), 11);
  EXPECT_EQ(cb.ipg, 11);
  EXPECT_EQ(cb.altorient, 0);
}

TEST_F(SymPointData, RemovingSymmetryMakesEachFaceAForm)
{
  calculatedcube();
  ASSERT_EQ(cb.nface, 14);
  ui.answers = {ui::Answer::Ok};
  EXPECT_TRUE(removesymmetry());
  ASSERT_EQ(ui.count("question"), 1);
  // The class symbol stands in its five-character column.
  EXPECT_EQ(ui.of("question")[0].text,
            "Current symmetry is m-3m .  There are 2 forms and 14 generated faces - do you want to remove "
            "symmetry and convert each face to a form ?");
  EXPECT_EQ(cb.nform, 14);
  EXPECT_EQ(cb.xtlclass(1), 1);
  EXPECT_EQ(cb.ipg, 1);
}

TEST_F(SymPointData, DeclinedOrUncalculatedRemovalChangesNothing)
{
  calculatedcube();
  ui.answers = {ui::Answer::Cancel};
  EXPECT_FALSE(removesymmetry());
  EXPECT_EQ(cb.nform, 2);
  EXPECT_EQ(cb.xtlclass(1), 32);

  sb.calcstate = 1;
  EXPECT_FALSE(removesymmetry());
  EXPECT_EQ(ui.count("question"), 1);
  EXPECT_EQ(cb.nform, 2);
}

}  // namespace vx::test
