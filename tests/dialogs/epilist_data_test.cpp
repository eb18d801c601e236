// The epitaxial crystals list and relations dialog without a window: the list's
// heading, lines and selection, and the relation's copy, storing and info texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/crystal_block.h"
#include "dialogs/crystal/epidat_data.h"
#include "dialogs/crystal/epilist_data.h"
#include "dlg_records.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class EpiList : public ModelTest {};

TEST_F(EpiList, HeadingsHaveTheirColumns)
{
  EXPECT_EQ(std::string(epiheading(false)).size(), 55u);
  EXPECT_EQ(std::string(epiheading(true)).size(), 59u);
}

TEST_F(EpiList, LinesShowTheMainCrystalThenTheFacesOfEachGuest)
{
  cb.nxtl = 3;
  cb.xtltitle(2) = "Guest";
  relation(2, {1, 0, 0, 0, 1, 0, -1, 0, 0, 0, 1, 0});
  cb.xtltitle(3) = "Rutile TiO2";
  relation(3, {0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 1});
  cb.epicart(1, 1, 1, 2) = 0.5;
  cb.epicart(3, 1, 2, 2) = -1.0;
  std::vector<std::string> lines = epilines(false);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "   1    Main crystal");
  EXPECT_EQ(lines[1], "   2       1     0     0      -1     0     0   Guest");
  EXPECT_EQ(lines[2], "   3       0     0     1       1     0     0   Rutile TiO2");
  lines = epilines(true);
  EXPECT_EQ(lines[1], "   2    0.5000  0.0000  0.0000    0.0000  0.0000 -1.0000   Guest");
  // A normal as a turn leaves it: no negative zero.
  cb.epicart(1, 1, 1, 2) = -1.06058e-16;
  cb.epicart(2, 1, 2, 2) = -0.00001;
  EXPECT_EQ(epilines(true)[1], "   2    0.0000  0.0000  0.0000    0.0000  0.0000 -1.0000   Guest");
}

TEST_F(EpiList, OnlyTheMainCrystal)
{
  cb.nxtl = 1;
  EXPECT_EQ(epilines(false), std::vector<std::string>{"   1    Main crystal"});
}

TEST_F(EpiList, SelectionRule)
{
  struct Case {
    int curitem, lines, nxtl, want;
  } cases[] = {
      {0, 1, 1, 0},   // only the main crystal
      {0, 3, 3, 1},   // the main crystal's line is not left selected while guests exist
      {2, 3, 3, 2},   // kept
      {3, 3, 3, 2},   // a line that went away (the last guest was deleted): the last line
      {9, 2, 2, 1},
      {-1, 3, 3, 1},  // none
      {4, 5, 3, 2},   // more lines than crystals: the last crystal
      {0, 0, 1, -1},  // an empty list
  };
  for (const Case& c : cases)
    EXPECT_EQ(episelection(c.curitem, c.lines, c.nxtl), c.want)
        << c.curitem << " of " << c.lines << " lines, " << c.nxtl << " crystals";
}

class EpiData : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    cb.nxtl = 3;
    cb.formfirst(2) = 4;
    cb.formlast(2) = 6;
    cb.xtltitle(2) = "Rutile";
    cb.xtlpgsym(2) = "4/mmm";
  }
};

TEST_F(EpiData, AnUnsetTypeOpensAsInterpenetrationAndStaysSo)
{
  EpiEdit e = loadepidat(2);
  EXPECT_EQ(e.type, 1);
  EXPECT_EQ(cb.epitype(2), 2);
  EXPECT_EQ(e.factor, 1.0);
  EXPECT_EQ(epiinfo(2).distance, "(center-center)");
  storeepitype(2, 0);
  EXPECT_EQ(cb.epitype(2), 1);
  EXPECT_EQ(epiinfo(2).distance, "(guest central distance)");
}

TEST_F(EpiData, InfoTexts)
{
  EpiInfo info = epiinfo(2);
  EXPECT_EQ(info.crystal, "Epitaxial crystal number 2");
  EXPECT_EQ(info.title, "Title: Rutile");
  EXPECT_EQ(info.symmetry, "Symmetry: 4/mmm");
  EXPECT_EQ(info.forms, "No. forms: 3");
  // A class stored with its bar as "B" is shown with a minus sign; the record keeps it.
  cb.xtlpgsym(2) = "mB3";
  EXPECT_EQ(epiinfo(2).symmetry, "Symmetry: m-3");
  EXPECT_STREQ(cb.xtlpgsym(2).c_str(), "mB3");
  cb.formfirst(3) = 7;
  cb.formlast(3) = 6;
  EXPECT_EQ(epiinfo(3).forms, "No. forms: 0");
}

TEST_F(EpiData, CopyGoesBackOnlyWhenTheRelationHolds)
{
  relation(2, {1, 1, 0, 1, -1, 0, 0, 0, 1, 1, 0, 0});
  cb.epidist(2) = 1.5;
  cb.epitype(2) = 1;
  cb.epitrans(1, 2) = 0.5;
  EpiEdit e = loadepidat(2);
  EXPECT_EQ(e.idx[3], 1);
  EXPECT_EQ(e.idx[4], -1);
  EXPECT_EQ(e.type, 0);
  EXPECT_EQ(e.dist, 1.5);
  EXPECT_EQ(e.trans[0], 0.5);
  e.dist = 2.5;
  e.trans[0] = 0.0;
  e.type = 1;
  ASSERT_TRUE(storeepidat(2, e).texts.empty());
  EXPECT_EQ(cb.epidist(2), 2.5);
  EXPECT_EQ(cb.epitype(2), 2);
  EXPECT_EQ(cb.epitrflag(2), 0);
  e.idx[0] = 0;  // host face (0 1 0) with [1 -1 0]
  e.dist = 9.0;
  const Refusal why = storeepidat(2, e);
  EXPECT_EQ(cb.epidist(2), 2.5);
  EXPECT_EQ(why.texts, std::vector<std::string>{"Host crystal: hu + kv + lw does not equal zero"});
  EXPECT_EQ(why.title, "Error");
  EXPECT_EQ(ui.count("message"), 0);  // the dialog shows the refusal
}

}  // namespace

}  // namespace vx::test
