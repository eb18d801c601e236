// "Title - Axes" without a window: the system a crystal opens on, the cell values
// each system hides, the cell each system stores, and the title slot.
#include <gtest/gtest.h>

#include <string>

#include "core/crystal_block.h"
#include "core/guests.h"
#include "dialogs/crystal/titleaxes_data.h"
#include "files/datafile.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class TitleAxesData : public ModelTest {};

std::string hiddennames(const CellFlags& h)
{
  const char* names[kCellValues] = {"a", "b", "c", "alpha", "beta", "gamma"};
  std::string s;
  for (int v = 0; v < kCellValues; v++)
    if (h[v]) s += std::string(s.empty() ? "" : " ") + names[v];
  return s;
}

}  // namespace

TEST_F(TitleAxesData, SystemCodesAndChoicePositions)
{
  struct Row {
    int xtlsys, rhombax, choice;
  } rows[] = {{8, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {4, 1, 4}, {4, 0, 5},
              {5, 0, 6}, {6, 0, 7}, {7, 0, 8}, {0, 0, 0}, {7, 1, 8}};
  for (const Row& r : rows) {
    EXPECT_EQ(systemchoice(r.xtlsys, r.rhombax), r.choice) << r.xtlsys << " " << r.rhombax;
    if (r.xtlsys == 0) continue;
    // Storing the choice gives the system and flag back (the flag only for trigonal).
    int sys = -1, rhomb = -1;
    constrainedcell(r.choice, 0, UnitCell{1, 2, 3, 80, 85, 95}, sys, rhomb);
    EXPECT_EQ(sys, r.xtlsys);
    EXPECT_EQ(rhomb, r.xtlsys == 4 ? r.rhombax : 0);
  }
}

// A trigonal crystal on hexagonal axes opens again as "trigonal hexagonal" after a save,
// as the main crystal and as an epitaxial crystal; a hexagonal class on the same cell
// stays "hexagonal".
TEST_F(TitleAxesData, TrigonalOnHexagonalAxesReopensTrigonal)
{
  const std::string dir = tempDir("titleaxes");
  const std::string path = dir + "/again.vxm";
  struct Row {
    int xtlclass;  // given to both crystals before the save, 0 to keep the file's
    const char* system;
  } rows[] = {{0, "trigonal hexagonal"},   // the hematite's B3m
              {11, "trigonal hexagonal"},  // 32
              {27, "hexagonal"}};          // 6/mmm
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "class " << r.xtlclass);
    int status = -1;
    readcryst(0, (std::string(VORIX_SOURCE_DIR) + "/data/samples/rutile-on-hematite.vxm").c_str(), status);
    ASSERT_EQ(status, 0);
    dropguests();
    ui.answers = {ui::Answer::Ok};  // "Duplicate main crystal ?"
    ASSERT_EQ(duplicateguest(1), 2);
    if (r.xtlclass) cb.xtlclass(1) = cb.xtlclass(2) = r.xtlclass;
    writecryst(path.c_str(), status);
    ASSERT_EQ(status, 0);
    readcryst(0, path.c_str(), status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(cb.nxtl, 2);
    for (int x = 1; x <= 2; x++) {
      const TitleAxes t = titleaxesin(x);
      EXPECT_STREQ(kSystemNames[t.choice], r.system) << "crystal " << x;
    }
  }
}

TEST_F(TitleAxesData, EachSystemHidesWhatItFixes)
{
  struct Row {
    int choice, uniqaxis;
    const char* hidden;
  } rows[] = {
      {kUnitCartesian, 0, "a b c alpha beta gamma"},
      {kTriclinic, 0, ""},
      {kMonoclinic, 0, "alpha gamma"},
      {kMonoclinic, 1, "beta gamma"},
      {kMonoclinic, 2, "alpha beta"},
      {kMonoclinic, 3, ""},
      {kOrthorhombic, 0, "alpha beta gamma"},
      {kTrigonalRhomb, 0, "b c beta gamma"},
      {kTrigonalHex, 0, "b alpha beta gamma"},
      {kTetragonal, 0, "b alpha beta gamma"},
      {kHexagonal, 0, "b alpha beta gamma"},
      {kCubic, 0, "b c alpha beta gamma"},
  };
  for (const Row& r : rows) EXPECT_EQ(hiddennames(hiddencells(r.choice, r.uniqaxis)), r.hidden) << r.choice;
}

TEST_F(TitleAxesData, StoredCellFollowsTheSystem)
{
  const UnitCell typed{7, 8, 9, 75, 80, 85};
  struct Row {
    int choice, uniqaxis;
    UnitCell want;
  } rows[] = {
      {kUnitCartesian, 0, {1, 1, 1, 90, 90, 90}},
      {kTriclinic, 0, {7, 8, 9, 75, 80, 85}},
      {kMonoclinic, 0, {7, 8, 9, 90, 80, 90}},
      {kMonoclinic, 1, {7, 8, 9, 75, 90, 90}},
      {kMonoclinic, 2, {7, 8, 9, 90, 90, 85}},
      {kMonoclinic, 5, {7, 8, 9, 75, 80, 85}},
      {kOrthorhombic, 0, {7, 8, 9, 90, 90, 90}},
      {kTrigonalRhomb, 0, {7, 7, 7, 75, 75, 75}},
      {kTrigonalHex, 0, {7, 7, 9, 90, 90, 120}},
      {kTetragonal, 0, {7, 7, 9, 90, 90, 90}},
      {kHexagonal, 0, {7, 7, 9, 90, 90, 120}},
      {kCubic, 0, {7, 7, 7, 90, 90, 90}},
  };
  for (const Row& r : rows) {
    int sys = 0, rhomb = 0;
    UnitCell c = constrainedcell(r.choice, r.uniqaxis, typed, sys, rhomb);
    for (int v = 0; v < kCellValues; v++) EXPECT_EQ(c[v], r.want[v]) << "choice " << r.choice << " value " << v;
  }
}

TEST_F(TitleAxesData, TitleSlotKeepsOneLineAndWholeCharacters)
{
  struct Row {
    std::string typed, stored;
  } rows[] = {
      {"Quartz", "Quartz"},
      {"Quartz\nfrom Brazil", "Quartz from Brazil"},
      {"a\r\nb\tc", "a  b c"},
      {std::string(70, 'x'), std::string(63, 'x')},
      // 62 ASCII bytes and a two-byte character: the character does not fit whole.
      {std::string(62, 'x') + "\xc3\xa9" + "z", std::string(62, 'x')},
      // 61 + a two-byte character: exactly 63 bytes.
      {std::string(61, 'x') + "\xc3\xa9" + "z", std::string(61, 'x') + "\xc3\xa9"},
      // A three-byte character starting at byte 62.
      {std::string(61, 'x') + "\xe2\x82\xac", std::string(61, 'x')},
  };
  for (const Row& r : rows) EXPECT_EQ(titleslot(r.typed), r.stored) << r.typed;
}

TEST_F(TitleAxesData, CopyInAndBackTouchOnlyTheirCrystal)
{
  cb.nxtl = 2;
  unitcrystal(28);
  cb.xtlsys(1) = 7;
  cb.xtltitle(1) = "Host";
  cb.xtltitle(2) = "Guest";
  cb.xtlsys(2) = 4;
  cb.rhombax(2) = 1;
  cb.cella(2) = cb.cellb(2) = cb.cellc(2) = 5.0;
  cb.cellal(2) = cb.cellbe(2) = cb.cellga(2) = 80.0;

  TitleAxes t = titleaxesin(2);
  EXPECT_EQ(t.title, "Guest");
  EXPECT_EQ(t.choice, kTrigonalRhomb);
  EXPECT_EQ(t.cell[kAlpha], 80.0);

  t.choice = kTrigonalHex;
  t.title = "Guest\ncrystal";
  t.cell[kA] = 4.9;
  applytitleaxes(2, t);
  EXPECT_STREQ(cb.xtltitle(2).c_str(), "Guest crystal");
  EXPECT_EQ(cb.xtlsys(2), 4);
  EXPECT_EQ(cb.rhombax(2), 0);
  EXPECT_EQ(cb.cellb(2), 4.9);
  EXPECT_EQ(cb.cellga(2), 120.0);
  EXPECT_EQ(titleaxesin(2).choice, kTrigonalHex);  // opens again on trigonal hexagonal

  // The main crystal is untouched.
  TitleAxes host = titleaxesin(1);
  EXPECT_EQ(host.title, "Host");
  EXPECT_EQ(host.choice, kCubic);
  EXPECT_EQ(host.cell, (UnitCell{1, 1, 1, 90, 90, 90}));
}

TEST_F(TitleAxesData, UnitCartesianQuestion)
{
  ui.answers = {ui::Answer::No, ui::Answer::Yes};
  EXPECT_FALSE(askunitcartesian());
  EXPECT_TRUE(askunitcartesian());
  ASSERT_EQ(ui.count("question"), 2);
  EXPECT_EQ(ui.of("question")[0].title, "");
  EXPECT_EQ(ui.of("question")[0].text, "Axes should be unit Cartesian for DUZUVA mode - do you want to convert ?");

  unitcrystal(7);
  cb.cella(1) = 3.0;
  cb.cellga(1) = 100.0;
  setunitcartesian(1);
  EXPECT_EQ(cb.xtlsys(1), 8);
  EXPECT_EQ(cb.cella(1), 1.0);
  EXPECT_EQ(cb.cellga(1), 90.0);
}

}  // namespace vx::test
