// "Bravais/Donnay/Harker Morphology": the list of HALL.DAT, Select, the entry kind,
// Reset list (symbols only), and what OK asks and sets.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/crystal/spgrpdlg.h"
#include "dlg_records.h"
#include "dlg_support.h"
#include "gui_support.h"
#include "spacegroup/spacegroup.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

constexpr int kHm = Cspgp::kIdHm, kHall = Cspgp::kIdHall, kNumber = Cspgp::kIdNumber, kReset = Cspgp::kIdReset,
              kSelect = Cspgp::kIdSelect;
constexpr int kKindHm = Cspgp::kIdKindFirst, kKindHall = Cspgp::kIdKindFirst + 1, kKindNumber = Cspgp::kIdKindFirst + 2;
const char* const kTitle = "Bravais/Donnay/Harker Morphology";
const char* const kFormsQuestion = "Do you want to replace the current forms list with a Donnay-Harker list?";
const char* const kEpitaxyQuestion =
    "There is currently at least one epitaxial crystal - these will be DELETED if you proceed with Donnay-Harker "
    "morphology - do you want to proceed";

// The list line of a number ("14:b3") as the list shows it.
int lineof(wxDialog* d, const char* number)
{
  wxListBox* l = listof(d);
  for (unsigned i = 0; i < l->GetCount(); i++)
    if (l->GetString(i).BeforeFirst(' ') == number) return static_cast<int>(i);
  return -1;
}

class SpaceGroupDialog : public ::testing::Test {
protected:
  void SetUp() override { fresh(); }
  // A monoclinic main crystal with two forms, no class yet, the list settings set.
  void fresh()
  {
    clearmodel();
    sb.startdir = (std::string(VORIX_SOURCE_DIR) + "/data").c_str();
    cb.ixtl = cb.nxtl = 1;
    cb.xtlsys(1) = 2;
    cb.cella(1) = 5.0;
    cb.cellb(1) = 6.0;
    cb.cellc(1) = 7.0;
    cb.cellal(1) = cb.cellga(1) = 90.0;
    cb.cellbe(1) = 100.0;
    cb.nform = 2;
    cb.formhkl(1, 1) = 1;
    cb.formhkl(2, 3) = 1;
    cb.formdist(1) = cb.formdist(2) = 1.0;
    cb.dhk = 1.0;
    cb.dhmax[0] = cb.dhmax[1] = cb.dhmax[2] = 3;
    cb.dhnforms = 20;
    cb.sghm = "P 21/c";
    cb.sghall = "-P 2ybc";
    cb.sgnumstr = "14:B2";
    cb.sgentry = 0;
  }
  // The forms setspgrp gives for the Hall symbol with the current settings; the model
  // is set up afresh afterwards.
  std::vector<FormEntry> reference(const char* hall)
  {
    EXPECT_EQ(setspgrp(hall, 1, 0, 0), 0);
    std::vector<FormEntry> out = forms();
    fresh();
    return out;
  }
  bool run(std::function<void(wxDialog*)> act, std::vector<ExpectedModal> boxes = {})
  {
    Cspgp dlg;
    ModalScript script;
    script.expect(kTitle, "", wxID_NONE, live(std::move(act)));
    for (auto& b : boxes) script.expect(b.title, b.text, b.answer);
    return dlg.RunDialog(nullptr);
  }
};

}  // namespace

TEST_F(SpaceGroupDialog, OpensOnTheNumbersLineAndSelectKeepsTheEntryKind)
{
  std::vector<FormEntry> want = reference("-P 2yab");
  int b3 = -1;
  EXPECT_TRUE(run(
      [&b3](wxDialog* d) {
        ASSERT_EQ(listof(d)->GetCount(), 530u);
        // "14:B2" finds the line of 14:b2 whatever the case.
        EXPECT_EQ(listof(d)->GetSelection(), lineof(d, "14:b2"));
        EXPECT_EQ(listof(d)->GetString(listof(d)->GetSelection()), "14:b2      P 1 21/n 1    -P 2yn");
        EXPECT_TRUE(ticked(d, kKindHm));
        pick(d, kKindHall);
        b3 = lineof(d, "14:b3");
        ASSERT_GT(b3, 0);
        listof(d)->SetSelection(b3);
        click(d, kSelect);
        EXPECT_EQ(fieldtext(d, kNumber), "14:b3");
        EXPECT_EQ(fieldtext(d, kHm), "P 1 21/a 1");
        EXPECT_EQ(fieldtext(d, kHall), "-P 2yab");
        EXPECT_TRUE(ticked(d, kKindHall));
        EXPECT_FALSE(ticked(d, kKindHm));
        click(d, wxID_OK);
      },
      {{"VORIX", kFormsQuestion, wxID_OK}}));
  EXPECT_EQ(cb.sgentry, 1);
  EXPECT_STREQ(cb.sghall.c_str(), "-P 2yab");
  EXPECT_STREQ(cb.sgnumstr.c_str(), "14:b3");
  EXPECT_EQ(cb.curitem, b3);
  EXPECT_EQ(forms(), want);
}

TEST_F(SpaceGroupDialog, OkAsksEpitaxyBeforeForms)
{
  struct Case {
    const char* what;
    int epion, nform;
    std::vector<ExpectedModal> boxes;
    bool set;
  } cases[] = {
      {"nothing to ask", 0, 0, {}, true},
      {"both asked", 1, 2, {{"VORIX", kEpitaxyQuestion, wxID_OK}, {"VORIX", kFormsQuestion, wxID_OK}}, true},
      {"epitaxy declined", 1, 2, {{"VORIX", kEpitaxyQuestion, wxID_CANCEL}}, false},
      {"forms declined", 0, 2, {{"VORIX", kFormsQuestion, wxID_CANCEL}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<FormEntry> want = reference("-P 2ybc");
    cb.epion = c.epion;
    cb.nxtl = c.epion ? 2 : 1;
    cb.nform = c.nform;
    std::vector<FormEntry> before = forms();
    EXPECT_EQ(run([](wxDialog* d) { click(d, wxID_OK); }, c.boxes), c.set);
    EXPECT_EQ(forms(), c.set ? want : before);
    EXPECT_EQ(cb.epion, c.set ? 0 : c.epion);
    EXPECT_EQ(cb.sgnum, c.set ? 14 : 0);
    fresh();
  }
}

// Reset list shows the group's symbols and its line; the crystal keeps its group and
// forms, also after Cancel.
TEST_F(SpaceGroupDialog, ResetListShowsTheSymbolsAndChangesNothing)
{
  std::vector<FormEntry> before = forms();
  const int sgnum = cb.sgnum;
  const std::string numstr = cb.sgnumstr.c_str();
  EXPECT_FALSE(run([](wxDialog* d) {
    pick(d, kKindNumber);
    type(d, kNumber, "14:b2");
    click(d, kReset);
    EXPECT_EQ(fieldtext(d, kHm), "P 1 21/n 1");
    EXPECT_EQ(fieldtext(d, kHall), "-P 2yn");
    EXPECT_EQ(listof(d)->GetSelection(), lineof(d, "14:b2"));
    click(d, wxID_CANCEL);
  }));
  EXPECT_EQ(cb.sgnum, sgnum);
  EXPECT_EQ(cb.sgnumstr.c_str(), numstr);
  EXPECT_EQ(forms(), before);
}

// Select and Reset list show the symbols again and leave the other fields as typed,
// also those after a field that does not read; OK then takes what stands there.
TEST_F(SpaceGroupDialog, SelectAndResetListKeepTheFieldsAfterOneThatDoesNotRead)
{
  const struct {
    const char* name;
    int button;
    const char* hall;  // the Hall symbol the button shows
  } buttons[] = {{"Select", kSelect, "-P 2yn"}, {"Reset list", kReset, "-P 2ybc"}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.name);
    fresh();
    EXPECT_TRUE(run(
        [&b](wxDialog* d) {
          type(d, Cspgp::kIdK, "x");
          type(d, Cspgp::kIdHmax, "5");
          type(d, Cspgp::kIdLmax, "4");
          click(d, b.button);
          EXPECT_EQ(fieldtext(d, kHall), b.hall);
          EXPECT_EQ(fieldtext(d, Cspgp::kIdHmax), "5");
          EXPECT_EQ(fieldtext(d, Cspgp::kIdLmax), "4");
          type(d, Cspgp::kIdK, "2");
          click(d, wxID_OK);
        },
        {{"VORIX", kFormsQuestion, wxID_OK}}));
    EXPECT_EQ(cb.dhk, 2.0);
    EXPECT_EQ(cb.dhmax[0], 5);
    EXPECT_EQ(cb.dhmax[1], 3);
    EXPECT_EQ(cb.dhmax[2], 4);
  }
}

TEST_F(SpaceGroupDialog, WithoutHallDatTheListIsEmptyAndSelectTakesNothing)
{
  sb.startdir = tempDir("no-hall-dat").c_str();
  Cspgp dlg;
  ModalScript script;
  script.expect("Message", "Unable to find or open HALL.DAT file.", wxID_OK);
  script.expect(kTitle, "", wxID_NONE, live([](wxDialog* d) {
                  EXPECT_EQ(listof(d)->GetCount(), 0u);
                  click(d, kSelect);
                  EXPECT_EQ(fieldtext(d, kNumber), "14:B2");
                  EXPECT_EQ(fieldtext(d, kHm), "P 21/c");
                  click(d, wxID_CANCEL);
                }));
  EXPECT_FALSE(dlg.RunDialog(nullptr));
  EXPECT_EQ(cb.nform, 2);
}

// The list opens on the row of the group the fields show: by its number, else by its
// H-M or Hall symbol; a group no row holds selects none, whatever line another list
// left remembered, and Select then takes nothing.
TEST_F(SpaceGroupDialog, TheListOpensOnTheRowOfTheGroupShownOrNone)
{
  const struct {
    const char *number, *hm, *hall;
    const char* row;  // nullptr: no row selected
  } cases[] = {
      {"", "P1", "", "1"},                 // a new crystal
      {"", "P 21/c", "-P 2ybc", "14:b1"},  // by the Hall symbol
      {"", "P_1_21/n_1", "", "14:b2"},     // by the H-M symbol as the data file keeps it
      {"", "", "", nullptr},
      {"231", "", "", nullptr},
      {"", "Q 9 9", "", nullptr},
  };
  for (const auto& c : cases)
    for (int remembered : {5, 9999}) {
      SCOPED_TRACE(std::string(c.number) + "|" + c.hm + "|" + c.hall + "|" + std::to_string(remembered));
      fresh();
      cb.sgnumstr = c.number;
      cb.sghm = c.hm;
      cb.sghall = c.hall;
      cb.curitem = remembered;
      EXPECT_FALSE(run([&c](wxDialog* d) {
        const int want = c.row ? lineof(d, c.row) : wxNOT_FOUND;
        ASSERT_TRUE(!c.row || want >= 0);
        EXPECT_EQ(listof(d)->GetSelection(), want);
        if (!c.row) {
          click(d, kSelect);
          EXPECT_EQ(fieldtext(d, kNumber), c.number);
          EXPECT_EQ(fieldtext(d, kHm), c.hm);
        }
        click(d, wxID_CANCEL);
      }));
    }
}

// The Hall symbol has one spelling in its field: blanks, as the layer and the list give
// it, also when the crystal keeps it with the data file's underscores or a leading
// blank; OK stores it so.
TEST_F(SpaceGroupDialog, HallSymbolIsShownWithBlanks)
{
  for (const char* kept : {" C -2y", "_C_-2y", "C -2y"}) {
    SCOPED_TRACE(kept);
    fresh();
    cb.sghm = "C m";
    cb.sgnumstr = "8:b1";
    cb.sghall = kept;
    cb.sgentry = 1;
    EXPECT_TRUE(run(
        [](wxDialog* d) {
          EXPECT_EQ(fieldtext(d, kHall), "C -2y");
          EXPECT_EQ(listof(d)->GetSelection(), lineof(d, "8:b1"));
          click(d, wxID_OK);
        },
        {{"VORIX", kFormsQuestion, wxID_OK}}));
    EXPECT_STREQ(cb.sghall.c_str(), "C -2y");
    EXPECT_EQ(cb.sgnum, 8);
  }
}

// The H-M symbol is shown as the list shows it, in blanks, also when the crystal keeps
// the table's label with underscores (a group set by its number or Hall symbol, or read
// from a data file); OK as an H-M symbol sets that group.
TEST_F(SpaceGroupDialog, HmSymbolIsShownWithBlanks)
{
  cb.sghm = "C_1_2/m_1";
  cb.sgnumstr = "12:b1";
  cb.sghall = "-C 2y";
  cb.sgentry = 0;
  EXPECT_TRUE(run(
      [](wxDialog* d) {
        EXPECT_EQ(fieldtext(d, kHm), "C 1 2/m 1");
        EXPECT_EQ(listof(d)->GetSelection(), lineof(d, "12:b1"));
        click(d, wxID_OK);
      },
      {{"VORIX", kFormsQuestion, wxID_OK}}));
  EXPECT_STREQ(cb.sghm.c_str(), "C 1 2/m 1");
  EXPECT_EQ(cb.sgnum, 12);
  EXPECT_STREQ(cb.sgnumstr.c_str(), "12:b1");
}

// The heading over the list names its three columns, the symbols' by their proper name.
TEST_F(SpaceGroupDialog, TheListHeadingNamesHermannMauguinSymbols)
{
  EXPECT_FALSE(run([](wxDialog* d) {
    auto* heading = dynamic_cast<wxStaticText*>(d->FindWindow(Cspgp::kIdCaption));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->GetLabel(), "  Number  Hermann-Mauguin     Hall   ");
    click(d, wxID_CANCEL);
  }));
}

// OK refuses a Hall symbol that gives no group with a message that names it, and a
// number outside the table's with the range; the dialog stays open.
TEST_F(SpaceGroupDialog, RefusalsNameTheHallSymbolAndTheNumbersRange)
{
  const struct {
    int kind, field;
    const char* typed;
    const char* says;
  } bad[] = {
      {kKindHall, kHall, "K 2", "Hall symbol K 2 gives no space group (Error: Illegal lattice code)"},
      {kKindNumber, kNumber, "999", "Space-group number 999 not found - the numbers run from 1 to 230"},
  };
  for (const auto& b : bad) {
    SCOPED_TRACE(b.typed);
    fresh();
    EXPECT_FALSE(run(
        [&b](wxDialog* d) {
          pick(d, b.kind);
          type(d, b.field, b.typed);
          click(d, wxID_OK);
          EXPECT_TRUE(d->IsModal());
          click(d, wxID_CANCEL);
        },
        {{kRefusalTitle, b.says, wxID_OK}}));
    EXPECT_EQ(cb.nform, 2);
    EXPECT_EQ(cb.sgnum, 0);
  }
}

}  // namespace vx::test
