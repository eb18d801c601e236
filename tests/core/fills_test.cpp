// The fill table: adding, storing with its range checks and the fill check, deleting,
// Fill All Forms with its limit, the list lines; and the vxedit commands that run the
// same functions.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/fills.h"
#include "core/formlist.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "support/fixture.h"
#include "support/samples.h"
#include "support/vxedit_run.h"

namespace vx {
namespace {

class FillTable : public test::ModelTest {
protected:
  // Crystals with the given numbers of forms; form f has indices (f 0 0), colour
  // (f, 2f, 3f) and pattern f % 16.
  void forms(std::vector<int> counts)
  {
    test::crystalforms(counts, [](int f) {
      cb.formhkl(f, 1) = f;
      cb.formcolor(f) = rgbpack(f, 2 * f, 3 * f);
      cb.formpat(f) = f % 16;
    });
  }
  // Calculated faces (1 0 0), (0 1 0), (0 0 1) of crystal 1, of forms 1, 1, 2.
  void faces()
  {
    const int hkl[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int f = 1; f <= 3; f++) {
      for (int k = 1; k <= 3; k++) cb.facehkl(f, k) = hkl[f - 1][k - 1];
      cb.facextl(f) = 1;
      cb.faceform(f) = f == 3 ? 2 : 1;
    }
    cb.nface = 3;
  }
  // n face fills; fill i has indices (i i i), colour i, pattern i % 16, crystal 1.
  void fills(int n)
  {
    for (int i = 1; i <= n; i++) {
      cb.nfill = i;
      cb.filltype(i) = 0;
      for (int k = 1; k <= 3; k++) cb.fillhkl(k, i) = i;
      cb.fillcolor(i) = i;
      cb.fillpat(i) = i % 16;
      cb.fillxtl(i) = 1;
    }
  }
  std::vector<char> snapshot() const
  {
    std::vector<char> v(sizeof cb);
    std::memcpy(v.data(), &cb, sizeof cb);
    return v;
  }
};

TEST_F(FillTable, FillAllFormsGivesEveryFormOfBothCrystalsAFill)
{
  forms({3, 2});
  EXPECT_EQ(fillallforms(), 5);
  ASSERT_EQ(cb.nfill, 5);
  for (int i = 1; i <= 5; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cb.filltype(i), 1);
    EXPECT_EQ(cb.fillform(i), i);
    EXPECT_EQ(cb.fillxtl(i), 0);
    EXPECT_EQ(cb.fillhkl(1, i), i);
    EXPECT_EQ(cb.fillcolor(i), rgbpack(i, 2 * i, 3 * i));
    EXPECT_EQ(cb.fillpat(i), i % 16);
  }
  EXPECT_EQ(cb.fillcolmode, 2);
  EXPECT_EQ(fillline(4, false), "   4       4     0     0      Form       0");
}

// A form without a colour of its own (black) is filled in its crystal's colour, so
// that its faces do not swallow the black edges; white when the crystal has none either.
TEST_F(FillTable, FillAllFormsGivesAFormWithoutAColourItsCrystals)
{
  forms({2, 2});
  const int blue = rgbpack(0, 0, 200), white = rgbpack(255, 255, 255);
  cb.xtlcolor(1) = blue;
  cb.xtlcolor(2) = 0;
  cb.formcolor(2) = 0;  // crystal 1, coloured
  cb.formcolor(4) = 0;  // crystal 2, black itself
  ASSERT_EQ(fillallforms(), 4);
  const int want[] = {rgbpack(1, 2, 3), blue, rgbpack(3, 6, 9), white};
  for (int i = 1; i <= 4; i++) EXPECT_EQ(cb.fillcolor(i), want[i - 1]) << i;
}

// The intergrowth of three rutile needles on hematite: every needle has forms of the
// same indices. After Fill All Forms and the check every picture makes of the fills,
// each face of every crystal is taken by the fill of its own form, in a colour that
// is not the black of the edges.
TEST_F(FillTable, FillAllFormsFillsEveryCrystalOfAnIntergrowth)
{
  initdefaults();
  ASSERT_TRUE(test::loadsample("rutile-on-hematite.vxm"));
  ASSERT_EQ(cb.nxtl, 4);
  ASSERT_EQ(fillallforms(), cb.nform);
  for (int round = 1; round <= 2; round++) {  // the check keeps what it found
    SCOPED_TRACE(round);
    for (int i = 1; i <= cb.nfill; i++) EXPECT_EQ(checkfill(i), 1) << i;
    for (int i = 1; i <= cb.nfill; i++) EXPECT_EQ(cb.fillform(i), i);
    int faces[5] = {};
    for (int f = 1; f <= cb.nface; f++) {
      const int form = cb.faceform(f);
      if (form < 1) continue;  // a contact face: no form of its own
      SCOPED_TRACE(testing::Message() << "face " << f << " of crystal " << cb.facextl(f));
      int taken = 0;
      for (int i = 1; i <= cb.nfill; i++)
        if (filltakesface(i, f)) {
          taken++;
          EXPECT_EQ(cb.fillform(i), form);
          EXPECT_NE(cb.fillcolor(i), 0);
        }
      EXPECT_EQ(taken, 1);
      faces[cb.facextl(f)] += taken;
    }
    for (int x = 1; x <= 4; x++) EXPECT_GE(faces[x], 8) << "crystal " << x;
  }
  // The needles in the colours of their crystals, the host in its forms' own.
  for (int x = 2; x <= 4; x++)
    for (int j = cb.formfirst(x); j <= cb.formlast(x); j++) EXPECT_EQ(cb.fillcolor(j), cb.xtlcolor(x)) << j;
  EXPECT_EQ(cb.fillcolor(1), rgbpack(90, 90, 100));
  EXPECT_EQ(ui.count("question"), 0);
}

TEST_F(FillTable, FillAllFormsAsksBeforeReplacingFills)
{
  forms({2});
  fills(3);
  auto before = snapshot();
  ui.answers = {ui::Answer::Cancel};
  EXPECT_EQ(fillallforms(), -1);
  EXPECT_EQ(snapshot(), before);
  ui.answers = {ui::Answer::Ok};
  EXPECT_EQ(fillallforms(), 2);
  auto q = ui.of("question");
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0].text, "Face and/or form fills already exist - do you want to delete them ?");
  EXPECT_EQ(cb.nfill, 2);
}

TEST_F(FillTable, FillAllFormsStopsAtTheLimit)
{
  forms({40, 15});
  EXPECT_EQ(fillallforms(), kMaxFill);
  EXPECT_EQ(cb.nfill, kMaxFill);
  EXPECT_EQ(cb.fillform(kMaxFill), kMaxFill);
  auto msgs = ui.of("message");
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].title, "Warning");
  EXPECT_EQ(msgs[0].text, "Limit reached for face/form fills: 50");
}

TEST_F(FillTable, AddingShowsWhatTheTableHeldAndWarnsWhenFull)
{
  fills(3);
  ui.answers = {ui::Answer::Yes};
  ASSERT_TRUE(askdeletefill(3));
  ASSERT_TRUE(addfill());
  EXPECT_EQ(cb.nfill, 3);
  EXPECT_EQ(cb.fillcolmode, 2);
  EXPECT_EQ(getfill(3).hkl[0], 3);  // the deleted fill's values

  fills(kMaxFill);
  cb.fillcolmode = 1;
  auto before = snapshot();
  EXPECT_FALSE(addfill());
  EXPECT_FALSE(appendfill());
  EXPECT_EQ(snapshot(), before);
  auto msgs = ui.of("message");
  ASSERT_EQ(msgs.size(), 2u);
  EXPECT_EQ(msgs[0].text, "Limit reached for face/form fills: 50");
}

TEST_F(FillTable, DeletingMovesTheLaterFillsDown)
{
  fills(3);
  cb.fillcart(2, 3) = 0.5;
  ui.answers = {ui::Answer::No, ui::Answer::Yes};
  EXPECT_FALSE(askdeletefill(1));
  EXPECT_EQ(cb.nfill, 3);
  EXPECT_TRUE(askdeletefill(1));
  EXPECT_EQ(ui.of("question")[1].text, "Delete face/form fill number 1 ?");
  ASSERT_EQ(cb.nfill, 2);
  for (int i = 1; i <= 2; i++) {
    EXPECT_EQ(cb.fillhkl(1, i), i + 1);
    EXPECT_EQ(cb.fillcolor(i), i + 1);
    EXPECT_EQ(cb.fillpat(i), i + 1);
  }
  EXPECT_EQ(cb.fillcart(2, 2), 0.5);
  // A number outside the table: Delete's refusal is returned for the caller to show;
  // nothing is asked, shown or removed.
  ui.clear();
  for (int n : {0, 3}) {
    EXPECT_EQ(nofill(n), "There is no face/form fill number " + std::to_string(n));
    EXPECT_FALSE(askdeletefill(n));
  }
  EXPECT_EQ(nofill(2), "");
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_EQ(ui.count("question"), 0);
  EXPECT_EQ(cb.nfill, 2);
}

TEST_F(FillTable, OutOfRangeValuesAreRefusedWithNothingStored)
{
  forms({2});
  faces();
  fills(2);
  struct Case {
    int n, type, red, green, blue, pattern;
    const char* text;
  } cases[] = {
      {1, 0, 256, 0, 0, 0, "Red 256 is outside 0 to 255"},
      {1, 0, 0, -1, 0, 0, "Green -1 is outside 0 to 255"},
      {1, 0, 0, 0, 300, 0, "Blue 300 is outside 0 to 255"},
      {1, 0, 0, 0, 0, 16, "Pattern 16 is outside 0 to 15"},
      {1, 2, 0, 0, 0, 0, "Fill type 2 is outside 0 to 1"},
      {3, 0, 0, 0, 0, 0, "There is no face/form fill number 3"},
  };
  for (const Case& c : cases) {
    ui.clear();
    auto before = snapshot();
    Fill f = getfill(1);
    f.hkl[0] = 1;
    f.hkl[1] = f.hkl[2] = 0;
    f.type = c.type;
    f.colour.red = c.red;
    f.colour.green = c.green;
    f.colour.blue = c.blue;
    f.pattern = c.pattern;
    EXPECT_EQ(fillrefusal(c.n, f), c.text);
    EXPECT_EQ(storefill(c.n, f), FillStore::Refused) << c.text;
    EXPECT_EQ(snapshot(), before) << c.text;
    EXPECT_EQ(ui.count("message"), 0) << c.text;  // the caller shows it
  }
}

// With several crystals a fill names one of them, or 0 for all of them; a number
// beyond them is refused before the fill is stored (it would only be reported later as
// a face that is not found). With one crystal every number is stored as 1.
TEST_F(FillTable, ACrystalNumberBeyondTheCrystalsIsRefused)
{
  forms({2});
  faces();
  fills(2);
  struct Case {
    int nxtl, xtl;
    const char* text;  // the refusal; empty when stored
  } cases[] = {
      {1, 9, ""},
      {1, 3, ""},
      {1, 0, ""},
      {1, 1, ""},
      {3, 0, ""},
      {3, 3, ""},
      {3, 4, "Crystal number 4 is outside 0 to 3"},
      {3, 9, "Crystal number 9 is outside 0 to 3"},
      {2, -1, "Crystal number -1 is outside 0 to 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "crystal " << c.xtl << " of " << c.nxtl);
    ui.clear();
    ui.answers = {ui::Answer::No};  // a fill whose face is not on that crystal is kept
    cb.nxtl = c.nxtl;
    Fill f = getfill(1);
    f.xtl = c.xtl;
    EXPECT_EQ(fillrefusal(1, f), c.text);
    auto before = snapshot();
    const FillStore got = storefill(1, f);
    if (*c.text) {
      EXPECT_EQ(got, FillStore::Refused);
      EXPECT_EQ(snapshot(), before);
      EXPECT_EQ(ui.count("message"), 0);  // the caller shows it
    } else {
      EXPECT_NE(got, FillStore::Refused);
      EXPECT_EQ(cb.fillxtl(1), c.nxtl > 1 ? c.xtl : 1);  // a single crystal: 1
    }
  }
  // Twin laws not yet calculated count one crystal a law: the fill keeps its crystal.
  cb.nxtl = 1;
  cb.twinon = 1;
  cb.ntwin = 1;
  ui.answers = {ui::Answer::No};
  Fill f = getfill(1);
  f.xtl = 2;
  EXPECT_NE(storefill(1, f), FillStore::Refused);
  EXPECT_EQ(cb.fillxtl(1), 2);
  f.xtl = 3;
  EXPECT_EQ(fillrefusal(1, f), "Crystal number 3 is outside 0 to 2");
  EXPECT_EQ(storefill(1, f), FillStore::Refused);
}

TEST_F(FillTable, StoringLooksForTheFaceOnTheCrystal)
{
  forms({2});
  faces();
  fills(2);
  Fill f;
  f.type = 1;
  f.hkl[2] = 1;  // (0 0 1), a face of form 2
  f.xtl = 3;
  f.colour.red = 255;
  f.pattern = 15;
  EXPECT_EQ(storefill(2, f), FillStore::Found);
  EXPECT_EQ(cb.fillxtl(2), 1);  // a single crystal
  EXPECT_EQ(cb.fillform(2), 2);
  EXPECT_EQ(cb.fillcolor(2), 255);
  EXPECT_EQ(cb.fillpat(2), 15);

  // (2 2 2) is not on the crystal: kept on No, deleted on Yes.
  f.hkl[0] = f.hkl[1] = f.hkl[2] = 2;
  ui.answers = {ui::Answer::No, ui::Answer::Yes};
  EXPECT_EQ(storefill(1, f), FillStore::Missing);
  EXPECT_EQ(cb.nfill, 2);
  EXPECT_EQ(storefill(1, f), FillStore::Missing);
  EXPECT_EQ(cb.nfill, 1);
  EXPECT_EQ(cb.fillhkl(3, 1), 1);  // the former fill 2
}

TEST(FillCommands, EditTheTableAsTheDialogsDo)
{
  const std::string halite = test::samplepath("halite.vxm");
  test::EditRun r = test::vxedit(halite,
                                 "calc\nfill-all-forms\nfill-add\nfill-set 2 0 1 0 0 3 10 20 30 4\n"
                                 "fill-delete 1\nfill-list\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("found\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("   1       1     0     0      Face       1\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Form"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("Delete face/form fill number 1 ?"), std::string::npos) << r.err;

  for (const char* bad : {"fill-add\nfill-set 1 0 1 0 0 1 256 0 0 0\n", "fill-set 1 0 1 0 0 1 0 0 0 0\n",
                          "fill-add\nfill-set 1 0 1 0 0 1 0 0 0 16\n", "fill-delete 1\n"}) {
    test::EditRun b = test::vxedit(halite, bad);
    EXPECT_EQ(b.code, 2) << bad << b.err;
  }
  // A crystal the file (a host and three guests) does not have: refused, without the
  // question about the face.
  const std::string twoxtl = test::samplepath("rutile-on-hematite.vxm");
  test::EditRun b = test::vxedit(twoxtl, "calc\nfill-add\nfill-set 1 1 1 0 0 9 255 0 0 1\n");
  EXPECT_EQ(b.code, 2) << b.err;
  EXPECT_EQ(b.err, "Message: Crystal number 9 is outside 0 to 4\nvxedit: line 3: fill-set refused\n");
}

}  // namespace
}  // namespace vx
