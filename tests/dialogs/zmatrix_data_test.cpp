// The Z-matrix dialog's window-free half: the grid's texts and taking them back (rows
// joining the list, labels, fields that do not read) and the grid's scrolling and
// selection.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/base/validators_data.h"
#include "dialogs/zmatrix/zmatrix_data.h"
#include "support/fixture.h"
#include "zmatrix/zmatsupport.h"

namespace vx::test {
namespace {

using ZmatGridTest = ZmatModelTest;

// Opening makes room for zmatinc rows but leaves the list empty. The 7.0 written afterwards marks
// the orientation, so a second opening that set the defaults again would be seen.
TEST_F(ZmatGridTest, FirstOpeningMakesTheTablesAndTheDefaultOrientationOnce)
{
  ASSERT_TRUE(zmatopen());
  EXPECT_EQ(zm.maxzmat, zmatinc);
  EXPECT_EQ(zm.nzmat, 0);
  const std::vector<double> def = {0, 0, 0, 1, 0, 0, 0, 0, -1};
  EXPECT_EQ(std::vector<double>(zm.zmatorient, zm.zmatorient + 9), def);
  // A later opening finds the orientation as it was left.
  zm.zmatorient[0] = 7.0;
  ASSERT_TRUE(zmatopen());
  EXPECT_EQ(zm.zmatorient[0], 7.0);
  EXPECT_EQ(zm.maxzmat, zmatinc);
}

// A round trip: the list is shown as text, emptied, and rebuilt from that text alone.
TEST_F(ZmatGridTest, FillShowsTheRowsFromTheTopRowAndTakingThemBackKeepsThem)
{
  setzmat(peroxide());
  ZmatGrid g = zmatgridfill(0);
  // The fields run label, type, bond atom, distance, angle atom, angle, dihedral atom, dihedral.
  // Real numbers are shown with six decimals.
  EXPECT_EQ(g[3], (ZmatGridRow{"H2", "1", "2", "0.970000", "1", "100.000000", "3", "120.000000"}));
  for (int r = 4; r < kZmatGridRows; r++) EXPECT_EQ(g[r], ZmatGridRow{}) << r;
  // Scrolled two rows down, the first grid row is atom 3.
  EXPECT_EQ(zmatgridfill(2)[0][zfLabel], "H1");
  EXPECT_EQ(zmatgridfill(2)[1][zfLabel], "H2");

  // A copy, because zmatclear and zmatgridtake work on the rows in place.
  const ZRows before(zm.zmatrow.begin(), zm.zmatrow.begin() + 4);
  // With the list emptied, the four atoms found later can only have come from the grid.
  zm.nzmat = 0;
  zmatclear();
  EXPECT_EQ(zmatgridfault(g, 0), "");
  ASSERT_TRUE(zmatgridtake(g, 0));
  ASSERT_EQ(zm.nzmat, 4);
  for (int n = 0; n < 4; n++) {
    EXPECT_STREQ(zm.zmatrow[n].label, before[n].label);
    EXPECT_EQ(zm.zmatrow[n].bondatom, before[n].bondatom);
    EXPECT_EQ(zm.zmatrow[n].angatom, before[n].angatom);
    EXPECT_EQ(zm.zmatrow[n].dihatom, before[n].dihatom);
    EXPECT_EQ(zm.zmatrow[n].type, before[n].type);
    // The values come back equal because they fit in the six decimals shown; a longer one would be
    // rounded by the text.
    EXPECT_DOUBLE_EQ(zm.zmatrow[n].dist, before[n].dist);
    EXPECT_DOUBLE_EQ(zm.zmatrow[n].angle, before[n].angle);
    EXPECT_DOUBLE_EQ(zm.zmatrow[n].dihed, before[n].dihed);
  }
}

// The list grows to the row typed in, toprow + r + 1: with toprow 15 and r 9 that is row 25. The
// 24 rows before it are filled with empty atoms labelled XX, and the tables grow from 20 to 40
// rows to hold them.
TEST_F(ZmatGridTest, ARowTypedBelowTheListBringsEmptyRowsBeforeIt)
{
  struct Case {
    const char* what;
    ZRows rows;      // the list before
    bool cleared;    // then cleared
    int toprow, r;   // where the grid row is typed
    int nzmat, maxzmat;
  };
  const Case cases[] = {
      {"row 5 of an empty list", {}, false, 0, 4, 5, 20},
      {"row 5 after Clear of a longer list", fiveatoms(), true, 0, 4, 5, 20},
      {"row 25, past the tables", {}, false, 15, 9, 25, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setzmat(c.rows);
    // The rows of the old list were in these same tables, so this case shows that nothing of them
    // comes back in the rows filled in.
    if (c.cleared) zmatclear();
    ZmatGrid g;
    g[c.r] = {"C", "6", "1", "1.54", "", "", "", ""};
    ASSERT_TRUE(zmatgridtake(g, c.toprow));
    ASSERT_EQ(zm.nzmat, c.nzmat);
    EXPECT_EQ(zm.maxzmat, c.maxzmat);
    for (int n = 0; n < c.nzmat - 1; n++) {
      // Works on a copy: once the XX has been checked, the label is blanked so that zerorow can
      // test the rest of the row, while the list keeps its label.
      ZmatRow blank = zm.zmatrow[n];
      EXPECT_STREQ(blank.label, "XX") << "row " << n + 1;
      blank.label[0] = 0;
      EXPECT_TRUE(zerorow(blank)) << "row " << n + 1;
    }
    const ZmatRow& last = zm.zmatrow[c.nzmat - 1];
    EXPECT_STREQ(last.label, "C");
    EXPECT_EQ(last.type, 6);
    EXPECT_EQ(last.bondatom, 1);
    EXPECT_DOUBLE_EQ(last.dist, 1.54);
  }
}

// A distance, an angle and a dihedral alone do not make an atom. Such a row is no fault either:
// taking the grid succeeds and the list stays empty.
TEST_F(ZmatGridTest, ARowWithoutLabelTypeAndBondAtomIsNotTaken)
{
  setzmat({});
  ZmatGrid g;
  g[0] = {"", "", "", "1.5", "2", "109.5", "3", "60"};
  EXPECT_EQ(zmatgridfault(g, 0), "");
  ASSERT_TRUE(zmatgridtake(g, 0));
  EXPECT_EQ(zm.nzmat, 0);
}

TEST_F(ZmatGridTest, LabelsAreKeptAsOneFieldOfSixCharacters)
{
  struct Case {
    const char* typed;
    const char* stored;
  };
  // A label is cut after six characters, a blank inside it becomes an underscore so that it stays
  // one field, and an empty one becomes XX.
  const Case cases[] = {{"Carbon12", "Carbon"}, {"C 1", "C_1"}, {"", "XX"}, {"H", "H"}};
  for (const Case& c : cases) {
    setzmat({});
    ZmatGrid g;
    // The type 6 is what gets the row taken when the label is empty; without it the row would
    // count as blank.
    g[0] = {c.typed, "6", "", "", "", "", "", ""};
    ASSERT_TRUE(zmatgridtake(g, 0));
    ASSERT_EQ(zm.nzmat, 1);
    EXPECT_STREQ(zm.zmatrow[0].label, c.stored) << c.typed;
  }
}

TEST_F(ZmatGridTest, AFieldThatDoesNotReadIsNamedWithItsAtom)
{
  const std::string kTypeIs = "the type code is a whole number (the element's symbol goes into Label)";
  struct Case {
    // The atom named in the message is toprow + r + 1, so toprow 3 and r 1 give atom 5. The value
    // 2147483648 is one more than a 32-bit int holds, while 2e11 does read as a number and is
    // refused for its range instead.
    int toprow, r, field;
    const char* text;
    std::string message;
  };
  const Case cases[] = {
      {0, 2, zfDist, "abc", "Atom 3, Bond Distance: 'abc' is invalid"},
      // Type says what the column holds: people type the element there.
      {0, 0, zfType, "O", "Atom 1, Type: 'O' is invalid - " + kTypeIs},
      {0, 2, zfType, "1.5", "Atom 3, Type: '1.5' is invalid - " + kTypeIs},
      {3, 1, zfType, "2147483648", "Atom 5, Type: '2147483648' is invalid - " + kTypeIs},
      {5, 0, zfBondAtom, "99999999999", "Atom 6, Bond Connect: '99999999999' is invalid"},
      {0, 9, zfDihAtom, "x", "Atom 10, Dihedral Connect: 'x' is invalid"},
      {0, 3, zfAngle, "2e11", "Atom 4, Bond Angle: " + realrangemsg(2e11, -1e10, 1e10)},
      {0, 3, zfDihed, "nan", "Atom 4, Dihedral Angle: 'nan' is invalid"},
  };
  for (const Case& c : cases) {
    ZmatGrid g;
    // Every row is filled with valid texts before one field is spoilt, so the message can only
    // come from that field.
    for (auto& row : g) row = {"C", "6", "1", "1.5", "2", "109.5", "3", "60"};
    g[c.r][c.field] = c.text;
    EXPECT_EQ(zmatgridfault(g, c.toprow), c.message) << c.text;
  }
  // Blanks around a number and empty fields read; a blank row is not checked.
  ZmatGrid g;
  g[0] = {"C", " 6 ", "", " 1.5", "", "", "", ""};
  // The smallest and, in the next row, the largest 32-bit int are still accepted as type codes.
  g[2] = {"C", "-2147483648", "", "", "", "", "", ""};
  g[3] = {"C", "2147483647", "", "", "", "", "", ""};
  g[1] = {"", "", "", "abc", "x", "", "", ""};
  EXPECT_EQ(zmatgridfault(g, 0), "");
}

TEST_F(ZmatGridTest, ScrollingAndSelectionStayOnTheList)
{
  struct Sel {
    int nzmat, toprow, r, expected;
  };
  // A row below the list selects the last atom. With 15 atoms and toprow 10, row 8 would be index
  // 18, so the selection goes to 14 - 10 = 4; an empty list gives 0.
  const Sel sels[] = {{15, 0, 9, 9}, {3, 0, 7, 2}, {0, 0, 5, 0}, {15, 10, 8, 4}, {15, 10, 2, 2}};
  for (const Sel& s : sels) {
    setzmat(ZRows(s.nzmat, zrow("C")));
    EXPECT_EQ(zmatselect({s.toprow, 0}, s.r), s.expected) << s.nzmat << " " << s.toprow << " " << s.r;
  }
  setzmat(ZRows(15, zrow("C")));
  EXPECT_FALSE(zmatcanscrollup({0, 0}));
  EXPECT_TRUE(zmatcanscrollup({1, 0}));
  // Scrolling down is allowed until the last atom, index 14 of 15, is in the first grid row, so
  // the grid may be mostly blank below it.
  EXPECT_TRUE(zmatcanscrolldown({13, 0}));
  EXPECT_FALSE(zmatcanscrolldown({14, 0}));  // the first grid row shows the last atom
  // The selected atom stays selected while it is in view.
  ZmatView v{5, 3};
  zmatscrolldown(v);
  EXPECT_EQ(v.toprow + v.selrow, 8);
  zmatscrollup(v);
  EXPECT_EQ(v.toprow + v.selrow, 8);
  // Here the selected atom would leave the view. selrow stops at the first or last grid row, so
  // the selection passes to the atom now shown there.
  ZmatView top{5, 0}, bottom{5, 9};
  zmatscrolldown(top);
  EXPECT_EQ(top.selrow, 0);
  zmatscrollup(bottom);
  EXPECT_EQ(bottom.selrow, 9);
}

// An atom can refer only to atoms before it: the first has label and type, the second adds a bond,
// the third an angle, and from the fourth on the dihedral is there too.
TEST(ZmatGridFields, AtomsOneToThreeHideTheFieldsTheyDoNotUse)
{
  // Fields shown, from the label to the dihedral, for atoms 1 to 4.
  const char* shown[] = {"11000000", "11110000", "11111100", "11111111"};
  // Atoms count from 1 and fields from 0, so the text for an atom is shown[atom - 1] and the field
  // number is the position in it.
  for (int atom = 1; atom <= 4; atom++)
    for (int f = 0; f < kZmatFields; f++)
      EXPECT_EQ(zmatfieldshown(atom, f), shown[atom - 1][f] == '1') << "atom " << atom << " field " << f;
}

}  // namespace
}  // namespace vx::test
