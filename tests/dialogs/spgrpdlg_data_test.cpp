// The space-group morphology dialog without a window: copy in, what OK and "Reset
// list" store and ask, and the symbols Select takes from a list line.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "dialogs/crystal/spgrpdlg_data.h"
#include "dlg_records.h"
#include "files/datafile.h"
#include "spacegroup/spacegroup.h"
#include "support/fixture.h"
#include "support/samples.h"

namespace vx::test {
namespace {

const char* const kEpitaxyQuestion =
    "There is currently at least one epitaxial crystal - these will be DELETED if you proceed with Donnay-Harker "
    "morphology - do you want to proceed";
const char* const kFormsQuestion = "Do you want to replace the current forms list with a Donnay-Harker list?";
// The space-group layer's messages for a symbol that gives no group.
const char* const kNotFound = "Space-group symbol not found in Int. Tables list";
// The dialog names the Hall symbol it refuses, and the range of the numbers.
const char* const kHallRefusal = "Hall symbol Q 9 9 gives no space group (Error: Illegal lattice code)";
const char* const kNumberRange = "Space-group number %s not found - the numbers run from 1 to 230";

class SpgpData : public ModelTest {
protected:
  // A monoclinic main crystal with no class yet and two forms.
  void SetUp() override { fresh(); }
  void fresh()
  {
    ModelTest::SetUp();
    ui.clear();
    cb.ixtl = 1;
    cb.nxtl = 1;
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
    cb.sghm = "P 1";
    cb.sgnumstr = "1";
    cb.sghall = "P 1";
  }
  // What the dialog shows after the user typed P21/c with its list settings.
  static SpgpFields typed()
  {
    SpgpFields f = spgpin();
    f.hm = "  P 21/c  ";
    f.hall = "-P 2yn";  // another setting: not the kind chosen, so not used
    f.kind = 0;
    f.k = 0.5;
    f.func = 2;
    f.hmax = f.kmax = f.lmax = 3;
    f.nforms = 12;
    return f;
  }
  // The forms setspgrp itself gives for P21/c with those settings, from a fresh crystal.
  // The model is set up afresh afterwards.
  std::vector<FormEntry> reference()
  {
    cb.dhk = 0.5;
    cb.dhfunc = 2;
    cb.dhmax[0] = cb.dhmax[1] = cb.dhmax[2] = 3;
    cb.dhnforms = 12;
    EXPECT_EQ(setspgrp("P 21/c", 0, 0, 0), 0);
    std::vector<FormEntry> out = forms();
    fresh();
    return out;
  }
  std::vector<std::string> asked() const
  {
    std::vector<std::string> q;
    for (const UiEvent& e : ui.of("question")) {
      EXPECT_EQ(e.title, "");
      q.push_back(e.text);
    }
    return q;
  }
};

TEST_F(SpgpData, CopyInKeepsKindAndFunctionInsideTheirSets)
{
  cb.sgentry = 7;
  cb.dhfunc = -1;
  cb.dhk = 2.5;
  cb.dhmax[0] = 4;
  cb.dhmax[1] = 5;
  cb.dhmax[2] = 6;
  cb.dhnforms = 30;
  SpgpFields f = spgpin();
  EXPECT_EQ(f.hm, "P 1");
  EXPECT_EQ(f.number, "1");
  EXPECT_EQ(f.hall, "P 1");
  EXPECT_EQ(f.kind, 2);
  EXPECT_EQ(f.func, 0);
  EXPECT_EQ(f.k, 2.5);
  EXPECT_EQ(f.hmax, 4);
  EXPECT_EQ(f.kmax, 5);
  EXPECT_EQ(f.lmax, 6);
  EXPECT_EQ(f.nforms, 30);
}

// The Hall symbol comes in with one spelling: the blanks the layer gives it, whether the
// crystal keeps it so or with the data file's underscores, without blanks around it.
TEST_F(SpgpData, CopyInShowsTheHallSymbolWithBlanks)
{
  for (const char* kept : {" C -2y", "_C_-2y", "C -2y", "  C  -2y  ", "C_-2y_"}) {
    SCOPED_TRACE(kept);
    cb.sghall = kept;
    EXPECT_EQ(spgpin().hall, "C -2y");
  }
  // The data file writes the blanks as underscores and reads them back so: the field
  // shows the same text before and after.
  cb.sghm = "C m";
  cb.sghall = " C -2y";
  cb.sgnum = 8;
  cb.sgnumstr = "8:b1";
  const std::string before = spgpin().hall;
  const std::string path = tempDir("spgp-hall") + "/crystal.vxm";
  int status = -1;
  writecryst(path.c_str(), status);
  ASSERT_EQ(status, 0);
  cb.sghall = "";
  readcryst(0, path.c_str(), status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(spgpin().hall, before);
}

// The H-M symbol too, as the space-group list shows it: the layer keeps the table's
// labels with underscores ("C_1_2/m_1"), and so does the data file.
TEST_F(SpgpData, CopyInShowsTheHmSymbolWithBlanks)
{
  struct Case {
    const char* kept;
    const char* shown;
  } cases[] = {
      {"C_1_2/m_1", "C 1 2/m 1"}, {"B_1_1_2 = B_2", "B 1 1 2 = B 2"},
      {"P_n_n_n:2", "P n n n:2"}, {"  P  21/c ", "P 21/c"},
      {"P21/c", "P21/c"},
  };
  for (const Case& c : cases) {
    cb.sghm = c.kept;
    EXPECT_EQ(spgpin().hm, c.shown) << c.kept;
  }
  // Every setting given by its number: the field shows the label in blanks, and OK with
  // the field as an H-M symbol sets that same setting.
  for (int i = 0; i < kSgTableRows; i++) {
    const SgNameRow& row = TabSgName[i];
    const std::string number = std::to_string(row.SgNumber) + (row.Extension[0] ? ":" : "") + row.Extension;
    SCOPED_TRACE(number);
    fresh();
    cb.nform = 0;
    ASSERT_EQ(setspgrp(number.c_str(), 2, 0, 1), 0);
    SpgpFields f = spgpin();
    EXPECT_EQ(f.hm.find('_'), std::string::npos) << f.hm;
    f.kind = 0;
    f.hmax = f.kmax = f.lmax = 1;
    ASSERT_TRUE(spgpapply(f)) << f.hm;
    EXPECT_STREQ(cb.sgnumstr.c_str(), number.c_str()) << f.hm;
  }
}

TEST_F(SpgpData, StoreTakesTheSymbolOfTheChosenKindTrimmed)
{
  struct Case {
    int kind;
    const char* hm;
    const char* hall;
    const char* number;
    const char* symbol;
  } cases[] = {
      {0, "  P 21/c ", "x", "y", "P 21/c"},
      {1, "x", "\t-P 2ybc  ", "y", "-P 2ybc"},
      {2, "x", "y", " 14:b2", "14:b2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    fresh();
    SpgpFields f = typed();
    f.kind = c.kind;
    f.hm = c.hm;
    f.hall = c.hall;
    f.number = c.number;
    EXPECT_EQ(spgpstore(f), c.symbol);
    EXPECT_EQ(cb.sgentry, c.kind);
    EXPECT_STREQ((c.kind == 0 ? cb.sghm : c.kind == 1 ? cb.sghall : cb.sgnumstr).c_str(), c.symbol);
    // The other two symbols are the layer's to set.
    if (c.kind != 0) {
      EXPECT_STREQ(cb.sghm.c_str(), "P 1");
    }
    EXPECT_EQ(cb.dhk, 0.5);
    EXPECT_EQ(cb.dhfunc, 2);
    EXPECT_EQ(cb.dhmax[2], 3);
    EXPECT_EQ(cb.dhnforms, 12);
  }
}

TEST_F(SpgpData, OkAsksEpitaxyThenFormsAndGivesTheLayersForms)
{
  struct Case {
    const char* what;
    int epion, nform;
    std::vector<ui::Answer> answers;
    std::vector<std::string> questions;
    bool set;
  } cases[] = {
      {"no forms, no epitaxy: nothing asked", 0, 0, {}, {}, true},
      {"forms replaced", 0, 2, {ui::Answer::Ok}, {kFormsQuestion}, true},
      {"forms kept", 0, 2, {ui::Answer::Cancel}, {kFormsQuestion}, false},
      {"epitaxy deleted, then forms replaced", 1, 2, {ui::Answer::Ok, ui::Answer::Ok},
       {kEpitaxyQuestion, kFormsQuestion}, true},
      {"epitaxy kept: forms not asked", 1, 2, {ui::Answer::Cancel}, {kEpitaxyQuestion}, false},
      {"epitaxy deleted but forms kept", 1, 2, {ui::Answer::Ok, ui::Answer::Cancel},
       {kEpitaxyQuestion, kFormsQuestion}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<FormEntry> want = reference();
    cb.epion = c.epion;
    cb.nxtl = c.epion ? 3 : 1;
    cb.nform = c.nform;
    std::vector<FormEntry> before = forms();
    for (ui::Answer a : c.answers) ui.answers.push_back(a);
    EXPECT_EQ(spgpapply(typed()), c.set);
    EXPECT_EQ(asked(), c.questions);
    if (c.set) {
      EXPECT_EQ(forms(), want);
      EXPECT_GT(cb.nform, 0);
      EXPECT_EQ(cb.epion, 0);
      EXPECT_EQ(cb.nxtl, 1);
      EXPECT_EQ(cb.sgnum, 14);
      EXPECT_STREQ(cb.sghall.c_str(), "-P 2ybc");
      EXPECT_STREQ(cb.sgnumstr.c_str(), "14:b1");
      EXPECT_EQ(cb.sgentry, 0);
      EXPECT_EQ(cb.dhk, 0.5);
    } else {
      // Declined: nothing stored.
      EXPECT_EQ(forms(), before);
      EXPECT_EQ(cb.epion, c.epion);
      EXPECT_EQ(cb.nxtl, c.epion ? 3 : 1);
      EXPECT_STREQ(cb.sghm.c_str(), "P 1");
      EXPECT_EQ(cb.sgnum, 0);
      EXPECT_NE(cb.dhk, 0.5);
    }
  }
}

// The epitaxial crystals go with everything that is theirs: their forms, fills and
// striations (once left behind, naming crystals the file no longer had).
TEST_F(SpgpData, DeletedEpitaxialCrystalsTakeTheirFillsAndStriations)
{
  ASSERT_TRUE(readdata(samplepath("rutile-on-hematite.vxm")));
  ASSERT_EQ(cb.nxtl, 4);
  const int mainforms = cb.formlast(1);
  cb.nfill = 2;
  cb.fillxtl(1) = 1;
  cb.fillxtl(2) = 3;
  cb.nstri = 1;
  cb.strixtl(1) = 2;
  ui.answers = {ui::Answer::Ok, ui::Answer::Ok};
  SpgpFields f = spgpin();
  f.kind = 2;
  f.number = "167";
  ASSERT_TRUE(spgpapply(f));
  EXPECT_EQ(asked(), (std::vector<std::string>{kEpitaxyQuestion, kFormsQuestion}));
  EXPECT_EQ(cb.nxtl, 1);
  EXPECT_EQ(cb.epion, 0);
  EXPECT_EQ(cb.nfill, 1);
  EXPECT_EQ(cb.fillxtl(1), 1);
  EXPECT_EQ(cb.nstri, 0);
  EXPECT_GT(mainforms, 0);
  EXPECT_EQ(cb.formlast(1), cb.nform);
}

TEST_F(SpgpData, OkWithASymbolThatGivesNoGroup)
{
  SpgpFields f = typed();
  f.hm = "P 21/q";
  cb.nform = 0;
  EXPECT_FALSE(spgpapply(f));
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Error");
  EXPECT_EQ(cb.sgnum, 0);
  EXPECT_EQ(cb.nform, 0);
}

// A symbol of any kind that gives no group is refused with the layer's own message
// before anything is asked: the epitaxial crystals and the forms stay, and so do the
// crystal's symbols and centring. A symbol that gives a group passes.
TEST_F(SpgpData, ASymbolThatGivesNoGroupIsRefusedBeforeTheQuestions)
{
  // clang-format off
  struct Case {
    int kind;
    const char* typed;
    std::string refusal;  // empty: the symbol gives a group
  } cases[] = {
      {0, " Q 9 9 ", kNotFound},
      {1, " Q 9 9 ", kHallRefusal},
      {1, "_Q_9_9", kHallRefusal},
      {2, "999", strformat(kNumberRange, "999")},
      {2, " 0 ", strformat(kNumberRange, "0")},
      {2, "231:b", strformat(kNumberRange, "231:b")},
      {2, "x", strformat(kNumberRange, "x")},
      {2, "14:q9", kNotFound},  // a number of the table with a setting it does not hold
      {0, " P 21/c ", ""},
      {1, "-P 2yn", ""},
      {2, "14:b3", ""},
      {2, "230", ""},
      {2, "1", ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    fresh();
    cb.epion = 1;
    cb.nxtl = 3;
    cb.lattice = 'P';
    cb.latcode = 1;
    std::vector<FormEntry> before = forms();
    SpgpFields f = typed();
    f.kind = c.kind;
    (c.kind == 0 ? f.hm : c.kind == 1 ? f.hall : f.number) = c.typed;
    const Refusal why = spgprefusal(f);
    EXPECT_EQ(why.texts, !c.refusal.empty() ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
    EXPECT_EQ(why.title, "Error");
    EXPECT_EQ(cb.lattice, 'P');
    EXPECT_EQ(cb.latcode, 1);
    EXPECT_EQ(ui.count("message"), 0);
    if (c.refusal.empty()) continue;
    // OK itself refuses it the same way, once, and asks nothing.
    ui.answers = {ui::Answer::Ok, ui::Answer::Ok};
    EXPECT_FALSE(spgpapply(f));
    EXPECT_EQ(asked(), std::vector<std::string>{});
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].title, "Error");
    EXPECT_EQ(ui.of("message")[0].text, c.refusal);
    EXPECT_EQ(cb.epion, 1);
    EXPECT_EQ(cb.nxtl, 3);
    EXPECT_EQ(forms(), before);
    EXPECT_STREQ(cb.sghm.c_str(), "P 1");
    EXPECT_STREQ(cb.sghall.c_str(), "P 1");
    EXPECT_STREQ(cb.sgnumstr.c_str(), "1");
    // Reset list says the same.
    ui.clear();
    SpgpFields shown = f;
    EXPECT_FALSE(spgpreset(shown));
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].title, "Error");
    EXPECT_EQ(ui.of("message")[0].text, c.refusal);
  }
}

// Reset list puts the symbols into the layer's forms and nothing else: no question, and
// the crystal's space group, forms and epitaxial crystals stay (they change on OK).
TEST_F(SpgpData, ResetListOnlyShowsTheLayersSymbols)
{
  struct Case {
    int kind;
    const char* typed;
    SpgpFields want;
  } cases[] = {
      // An H-M symbol keeps its typed form; a Hall symbol or number gets the table's labels.
      {0, "P21/c", {"P21/c", "-P 2ybc", "14:b1"}},
      {1, "-P 2yn", {"P 1 21/n 1", "-P 2yn", "14:b2"}},
      {2, "14:b3", {"P 1 21/a 1", "-P 2yab", "14:b3"}},
      // The symbols in blanks, without the one the table's Hall symbol starts with.
      {2, "8:b1", {"C 1 m 1", "C -2y", "8:b1"}},
      {2, "5:c2", {"B 1 1 2 = B 2", "B 2", "5:c2"}},
      {0, "C 1 m 1", {"C 1 m 1", "C -2y", "8:b1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    fresh();
    cb.epion = 1;
    cb.nxtl = 3;
    std::vector<FormEntry> before = forms();
    SpgpFields f = typed();
    f.kind = c.kind;
    (c.kind == 0 ? f.hm : c.kind == 1 ? f.hall : f.number) = c.typed;
    EXPECT_TRUE(spgpreset(f));
    EXPECT_EQ(asked(), std::vector<std::string>{});
    EXPECT_EQ(f.hm, c.want.hm);
    EXPECT_EQ(f.hall, c.want.hall);
    EXPECT_EQ(f.number, c.want.number);
    EXPECT_EQ(f.kind, c.kind);
    EXPECT_EQ(cb.sgnum, 0);
    EXPECT_STREQ(cb.sghm.c_str(), "P 1");
    EXPECT_EQ(forms(), before);
    EXPECT_EQ(cb.epion, 1);
    EXPECT_EQ(cb.nxtl, 3);
  }
  // A symbol that gives no group: the layer's message, the fields as typed.
  fresh();
  SpgpFields f = typed();
  f.hm = "P 21/q";
  EXPECT_FALSE(spgpreset(f));
  EXPECT_EQ(ui.count("message"), 1);
  EXPECT_EQ(f.hm, "P 21/q");
}

TEST_F(SpgpData, SelectTakesTheLinesSymbolsAndKeepsTheKind)
{
  SpgpFields f = typed();
  f.kind = 1;
  spgpselect(f, "68:1ba-c   C c c b:1     C 2 2 -1bc");
  EXPECT_EQ(f.number, "68:1ba-c");
  EXPECT_EQ(f.hm, "C c c b:1");
  EXPECT_EQ(f.hall, "C 2 2 -1bc");
  EXPECT_EQ(f.kind, 1);
  spgpselect(f, "2");
  EXPECT_EQ(f.number, "2");
  EXPECT_EQ(f.hm, "");
  EXPECT_EQ(f.hall, "");
}

}  // namespace
}  // namespace vx::test
