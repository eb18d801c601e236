// The striation table: adding with the defaults, storing with the crystal-number
// check, deleting, the random-stroke settings and the list line; and the vxedit
// commands that run the same functions.
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/striations.h"
#include "support/fixture.h"
#include "support/vxedit_run.h"

namespace vx {
namespace {

class StriationTable : public test::ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    cb.maxstri = kMaxStri;
    cb.nxtl = kMaxXtl;  // every striation below names a crystal there is
  }
  // n striations; striation i has faces (i 0 0) and (0 0 i), spacing 0.01 i, crystal i.
  void striations(int n)
  {
    for (int i = 1; i <= n; i++) {
      Striation s;
      s.hkl[0] = i;
      s.dir[2] = i;
      s.space = 0.01 * i;
      s.xtl = i;
      cb.nstri = i;
      ASSERT_EQ(storestriation(i, s), "");
    }
  }
  std::vector<char> snapshot() const
  {
    std::vector<char> v(sizeof cb);
    std::memcpy(v.data(), &cb, sizeof cb);
    return v;
  }
};

TEST_F(StriationTable, ANewOneHasTheDefaultsInItsListLine)
{
  ASSERT_TRUE(addstriation());
  EXPECT_EQ(cb.nstri, 1);
  EXPECT_EQ(striationline(1), "  1     1     0     0       0     0     1   0.1000");
  EXPECT_EQ(cb.strixtl(1), 0);
}

TEST_F(StriationTable, AddingOverwritesWhatADeletedStriationLeft)
{
  striations(2);
  ASSERT_TRUE(dropstriation(2));
  ASSERT_TRUE(addstriation());
  EXPECT_EQ(striationline(2), "  2     1     0     0       0     0     1   0.1000");
}

TEST_F(StriationTable, AFullTableWarnsAndStaysAsItIs)
{
  striations(kMaxStri);
  auto before = snapshot();
  EXPECT_FALSE(addstriation());
  EXPECT_EQ(snapshot(), before);
  auto msgs = ui.of("message");
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].title, "Warning");
  EXPECT_EQ(msgs[0].text, "Limit reached for striated forms: 20");
}

// A striation needs both faces and a spacing to draw its lines, and names one of the
// crystals there are (0 all of them); anything else is refused with nothing stored.
TEST_F(StriationTable, RefusedValuesAreReportedAndStoreNothing)
{
  striations(2);
  struct Case {
    int n, nxtl;
    Striation s;
    const char* text;
  } cases[] = {
      {1, 20, {{1, 0, 0}, {0, 0, 1}, 0.1, 101}, "Crystal number 101 is outside 0 to 20"},
      {1, 20, {{1, 0, 0}, {0, 0, 1}, 0.1, -1}, "Crystal number -1 is outside 0 to 20"},
      {1, 1, {{1, 0, 0}, {0, 0, 1}, 0.1, 9}, "Crystal number 9 is outside 0 to 1"},
      {1, 3, {{1, 0, 0}, {0, 0, 1}, 0.1, 4}, "Crystal number 4 is outside 0 to 3"},
      {1, 1, {{1, 0, 0}, {0, 0, 0}, 0.1, 0}, "Face defining direction: Indices cannot all be zero"},
      {1, 1, {{0, 0, 0}, {0, 0, 1}, 0.1, 0}, "Face which is striated: Indices cannot all be zero"},
      {1, 1, {{1, 0, 0}, {0, 0, 1}, 0.0, 0}, "Spacing must be greater than zero"},
      {1, 1, {{1, 0, 0}, {0, 0, 1}, -0.1, 0}, "Spacing must be greater than zero"},
      {1, 1, {{1, 0, 0}, {0, 0, 1}, std::nan(""), 0}, "Spacing must be greater than zero"},
      {3, 1, {}, "There is no striation number 3"},
      {0, 1, {}, "There is no striation number 0"},
  };
  for (const Case& c : cases) {
    ui.clear();
    cb.nxtl = c.nxtl;
    auto before = snapshot();
    EXPECT_EQ(striationrefusal(c.n, c.s), c.text);
    EXPECT_EQ(storestriation(c.n, c.s), c.text);
    EXPECT_EQ(snapshot(), before) << c.text;
    EXPECT_EQ(ui.count("message"), 0) << c.text;  // the caller shows it
  }
  // The last crystal there is, and every crystal.
  for (auto [nxtl, xtl] : {std::pair{1, 1}, {1, 0}, {3, 3}, {20, 20}}) {
    cb.nxtl = nxtl;
    Striation edge;
    edge.xtl = xtl;
    EXPECT_EQ(storestriation(2, edge), "") << xtl << " of " << nxtl;
    EXPECT_EQ(cb.strixtl(2), xtl);
  }
}

// Twin laws not yet calculated (a twin file just read, a law just added or deleted)
// leave one crystal counted; their individuals may still be named, one a law.
TEST_F(StriationTable, TwinIndividualsMayBeNamedBeforeACalculation)
{
  striations(2);
  cb.nxtl = 1;
  cb.twinon = 1;
  cb.ntwin = 2;
  Striation s;
  s.xtl = 3;
  EXPECT_EQ(storestriation(2, s), "");
  EXPECT_EQ(cb.strixtl(2), 3);
  s.xtl = 4;
  EXPECT_EQ(storestriation(2, s), "Crystal number 4 is outside 0 to 3");
  EXPECT_EQ(cb.strixtl(2), 3);
}

TEST_F(StriationTable, DeletingTheFirstOfTwoKeepsTheSecondWhole)
{
  striations(2);
  ui.answers = {ui::Answer::No, ui::Answer::Yes};
  EXPECT_FALSE(deletestriation(1));
  EXPECT_EQ(cb.nstri, 2);
  EXPECT_TRUE(deletestriation(1));
  auto q = ui.of("question");
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[1].title, "");
  EXPECT_EQ(q[1].text, "Delete striation number 1 ?");
  EXPECT_EQ(cb.nstri, 1);
  Striation s = getstriation(1);
  EXPECT_EQ(s.hkl[0], 2);
  EXPECT_EQ(s.dir[2], 2);
  EXPECT_DOUBLE_EQ(s.space, 0.02);
  EXPECT_EQ(s.xtl, 2);
  // A number outside the table: Delete's refusal is returned for the caller to show;
  // nothing is asked, shown or removed.
  ui.clear();
  for (int n : {0, 2}) {
    EXPECT_EQ(nostriation(n), "There is no striation number " + std::to_string(n));
    EXPECT_FALSE(deletestriation(n));
  }
  EXPECT_EQ(nostriation(1), "");
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_EQ(ui.count("question"), 0);
  EXPECT_EQ(cb.nstri, 1);
}

TEST_F(StriationTable, ASpacingChangeBelowTheToleranceIsNoChange)
{
  striations(1);
  struct Case {
    double dspace;
    int dxtl, dhkl;
    bool changed;
  } cases[] = {{4e-5, 0, 0, false}, {6e-5, 0, 0, true}, {0, 1, 0, true}, {0, 0, 1, true}};
  for (const Case& c : cases) {
    Striation s = getstriation(1);
    s.space += c.dspace;
    s.xtl += c.dxtl;
    s.dir[1] += c.dhkl;
    EXPECT_EQ(striationdiffers(1, s), c.changed) << c.dspace << " " << c.dxtl << " " << c.dhkl;
  }
}

TEST(StriationCommands, EditTheTableAsTheDialogsDo)
{
  const std::string halite = std::string(VORIX_SOURCE_DIR) + "/data/samples/halite.vxm";
  test::EditRun r = test::vxedit(halite,
                                 "stria-add\nstria-add\nstria-set 1 1 1 0 0 0 1 0.25 0\nstria-delete 2\n"
                                 "stria-random 1 0.4 0.3\nstria-list\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("  1     1     1     0       0     0     1   0.2500\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("  2 "), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("Delete striation number 2 ?"), std::string::npos) << r.err;

  // Bad input: a message, the run stops and nothing is written.
  for (const char* bad : {"stria-add\nstria-set 1 1 0 0 0 0 1 0.1 101\n", "stria-add\nstria-set 1 1 0 0 0 0 1 0.1 2\n",
                          "stria-add\nstria-set 1 1 0 0 0 0 0 0.1 0\n", "stria-add\nstria-set 1 1 0 0 0 0 1 0 0\n",
                          "stria-set 5 1 0 0 0 0 1 0.1 0\n", "stria-random 2 0.4 0.3\n", "stria-delete 1\n"}) {
    test::EditRun b = test::vxedit(halite, bad);
    EXPECT_EQ(b.code, 2) << bad << b.err;
  }
  test::EditRun no = test::vxedit(halite, "stria-add\nstria-delete 1\nstria-list\n", "--answer no");
  ASSERT_EQ(no.code, 0) << no.err;
  EXPECT_NE(no.out.find("  1     1     0     0"), std::string::npos) << no.out;
}

}  // namespace
}  // namespace vx
