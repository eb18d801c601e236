// The guests of the model: adding, duplicating, deleting and reading them, their
// relation to the host, and removing them all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/freshstart.h"
#include "core/guests.h"
#include "core/packedcolour.h"
#include "files/datafile.h"
#include "files/openfile.h"
#include "support/fixture.h"
#include "support/samples.h"

namespace vx {
namespace {

class Guests : public test::ModelTest {};

// Three crystals with 3, 2 and 2 forms: dropping the guests leaves the main crystal's
// three forms as they were and clears the slots the guests' forms held.
// A crystal entered anew (start-up, New) grows its host through the whole zone run, as
// a read file does: guests added later, with growth zones on from the start-up
// settings, find a host that grows.
TEST_F(Guests, AFreshModelsHostGrowsFromZeroToOne)
{
  for (void (*fresh)() : {clearmodel, resetnewmodel}) {
    cb.epitstart(1) = 0.4;
    cb.epitend(1) = 0.0;
    fresh();
    EXPECT_EQ(cb.epitstart(1), 0.0);
    EXPECT_EQ(cb.epitend(1), 1.0);
  }
}

TEST_F(Guests, DroppingRemovesTheGuestsForms)
{
  int runs[3][2] = {{1, 3}, {4, 5}, {6, 7}};
  for (int x = 1; x <= 3; x++) {
    cb.formfirst(x) = runs[x - 1][0];
    cb.formlast(x) = runs[x - 1][1];
  }
  for (int f = 1; f <= 7; f++) {
    cb.formhkl(f, 1) = f;
    cb.formdist(f) = f;
  }
  cb.nform = 7;
  cb.nxtl = 3;
  cb.epion = 1;
  cb.ixtl = 3;

  dropguests();

  EXPECT_EQ(cb.nxtl, 1);
  EXPECT_EQ(cb.epion, 0);
  EXPECT_EQ(cb.ixtl, 1);
  EXPECT_EQ(cb.nform, 3);
  for (int f = 1; f <= 3; f++) EXPECT_EQ(cb.formhkl(f, 1), f);
  for (int f = 4; f <= 7; f++) {
    EXPECT_EQ(cb.formhkl(f, 1), 0) << f;
    EXPECT_EQ(cb.formdist(f), 0.0) << f;
  }
}

TEST_F(Guests, DroppingWithoutGuestsKeepsTheForms)
{
  cb.formfirst(1) = 1;
  cb.formlast(1) = 2;
  cb.nform = 2;
  cb.nxtl = 1;
  dropguests();
  EXPECT_EQ(cb.nform, 2);
  EXPECT_EQ(cb.nxtl, 1);
}

// ---------------------------------------------------------------------------------
// A model of three crystals: the main crystal with forms 1..3, guest 2 with forms
// 4..5 and guest 3 with forms 6..7. Form f has indices (f, f + 1, f + 2), distance f,
// its own letter, colour, pattern, pen and growth data; crystal x carries the marker
// 100 x in every per-crystal table.

void markform(int f)
{
  for (int k = 1; k <= 3; k++) {
    cb.formhkl(f, k) = f + k - 1;
    cb.formcart(f, k) = 0.5 * f + k;
  }
  cb.formdist(f) = f;
  cb.formdist0(f) = f + 0.5;
  cb.formletter(f) = std::string(1, char('a' + f - 1)).c_str();
  cb.formcolor(f) = rgbpack(f, 2 * f, 3 * f);
  cb.formpat(f) = f % 16;
  cb.formpen(f) = f + 20;
  cb.nintv(f) = f % 5;
  cb.growrate(1, 1, f) = f + 0.25;
  cb.growrate(cb.maxgrow, 2, f) = f + 0.75;
}

void expectform(int f, int as)
{
  SCOPED_TRACE("form " + std::to_string(f) + " holds form " + std::to_string(as));
  for (int k = 1; k <= 3; k++) {
    EXPECT_EQ(cb.formhkl(f, k), as + k - 1);
    EXPECT_EQ(cb.formcart(f, k), 0.5 * as + k);
  }
  EXPECT_EQ(cb.formdist(f), as);
  EXPECT_EQ(cb.formdist0(f), as + 0.5);
  EXPECT_STREQ(cb.formletter(f).c_str(), std::string(1, char('a' + as - 1)).c_str());
  EXPECT_EQ(cb.formcolor(f), rgbpack(as, 2 * as, 3 * as));
  EXPECT_EQ(cb.formpat(f), as % 16);
  EXPECT_EQ(cb.formpen(f), as + 20);
  EXPECT_EQ(cb.nintv(f), as % 5);
  EXPECT_EQ(cb.growrate(1, 1, f), as + 0.25);
  EXPECT_EQ(cb.growrate(cb.maxgrow, 2, f), as + 0.75);
}

// Every per-crystal entry of crystal x but the form run, from the marker v.
void markcrystal(int x, int v)
{
  cb.xtltitle(x) = ("crystal " + std::to_string(v)).c_str();
  cb.cella(x) = v + 1;
  cb.cellb(x) = v + 2;
  cb.cellc(x) = v + 3;
  cb.cellal(x) = v + 4;
  cb.cellbe(x) = v + 5;
  cb.cellga(x) = v + 6;
  cb.xtlsys(x) = v + 7;
  cb.rhombax(x) = v + 8;
  cb.xtlclass(x) = v + 9;
  cb.xtlpgsym(x) = std::to_string(v).c_str();
  cb.symfile(x) = ("sym" + std::to_string(v)).c_str();
  cb.acentric(x) = v + 10;
  cb.xtlcolor(x) = v + 11;
  cb.epitstart(x) = v + 12;
  cb.epitend(x) = v + 13;
  cb.epidist(x) = v + 14;
  cb.epitype(x) = v + 15;
  cb.epitrans(1, x) = v + 16;
  cb.epitrans(2, x) = v + 17;
  cb.epitrflag(x) = v + 18;
  cb.epihostd(x) = v + 19;
  cb.epinotyet(x) = v + 20;
  cb.facefirst(x) = v + 21;
  cb.facelast(x) = v + 22;
  cb.cornfirst(x) = v + 23;
  cb.cornlast(x) = v + 24;
  cb.edgefirst(x) = v + 25;
  cb.edgelast(x) = v + 26;
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 2; j++)
      for (int s = 1; s <= 2; s++) {
        cb.epirel(i, j, s, x) = v + 30 + i + 3 * j + 6 * s;
        cb.epicart(i, j, s, x) = v + 50 + i + 3 * j + 6 * s;
        cb.epivec(i, j, s, x) = v + 70 + i + 3 * j + 6 * s;
      }
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 3; j++) {
      cb.axismat(i, j, x) = v + 90 + i + 3 * j;
      cb.axisinv(i, j, x) = v + 110 + i + 3 * j;
    }
  if (x <= kSymMatXtl) {
    cb.nsymmat(x) = v % 7 + 2;
    for (int e = 1; e <= 9; e++) cb.symmat(e, 2, x) = v + 130 + e;
  }
}

void expectcrystal(int x, int v)
{
  SCOPED_TRACE("crystal " + std::to_string(x) + " holds marker " + std::to_string(v));
  EXPECT_STREQ(cb.xtltitle(x).c_str(), ("crystal " + std::to_string(v)).c_str());
  const double cell[6] = {cb.cella(x), cb.cellb(x), cb.cellc(x), cb.cellal(x), cb.cellbe(x), cb.cellga(x)};
  for (int k = 0; k < 6; k++) EXPECT_EQ(cell[k], v + k + 1);
  EXPECT_EQ(cb.xtlsys(x), v + 7);
  EXPECT_EQ(cb.rhombax(x), v + 8);
  EXPECT_EQ(cb.xtlclass(x), v + 9);
  EXPECT_STREQ(cb.xtlpgsym(x).c_str(), std::to_string(v).c_str());
  EXPECT_STREQ(cb.symfile(x).c_str(), ("sym" + std::to_string(v)).c_str());
  EXPECT_EQ(cb.acentric(x), v + 10);
  EXPECT_EQ(cb.xtlcolor(x), v + 11);
  EXPECT_EQ(cb.epitstart(x), v + 12);
  EXPECT_EQ(cb.epitend(x), v + 13);
  EXPECT_EQ(cb.epidist(x), v + 14);
  EXPECT_EQ(cb.epitype(x), v + 15);
  EXPECT_EQ(cb.epitrans(1, x), v + 16);
  EXPECT_EQ(cb.epitrans(2, x), v + 17);
  EXPECT_EQ(cb.epitrflag(x), v + 18);
  EXPECT_EQ(cb.epihostd(x), v + 19);
  EXPECT_EQ(cb.epinotyet(x), v + 20);
  EXPECT_EQ(cb.facefirst(x), v + 21);
  EXPECT_EQ(cb.edgelast(x), v + 26);
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 2; j++)
      for (int s = 1; s <= 2; s++) {
        EXPECT_EQ(cb.epirel(i, j, s, x), v + 30 + i + 3 * j + 6 * s);
        EXPECT_EQ(cb.epicart(i, j, s, x), v + 50 + i + 3 * j + 6 * s);
        EXPECT_EQ(cb.epivec(i, j, s, x), v + 70 + i + 3 * j + 6 * s);
      }
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 3; j++) {
      EXPECT_EQ(cb.axismat(i, j, x), v + 90 + i + 3 * j);
      EXPECT_EQ(cb.axisinv(i, j, x), v + 110 + i + 3 * j);
    }
  if (x <= kSymMatXtl) {
    EXPECT_EQ(cb.nsymmat(x), v % 7 + 2);
    for (int e = 1; e <= 9; e++) EXPECT_EQ(cb.symmat(e, 2, x), v + 130 + e);
  }
}

class ThreeCrystals : public test::ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    const int runs[3][2] = {{1, 3}, {4, 5}, {6, 7}};
    for (int x = 1; x <= 3; x++) {
      markcrystal(x, 100 * x);
      cb.formfirst(x) = runs[x - 1][0];
      cb.formlast(x) = runs[x - 1][1];
    }
    for (int f = 1; f <= 7; f++) markform(f);
    cb.nform = 7;
    cb.nxtl = 3;
    cb.epion = 1;
    cb.ixtl = 1;
  }

  void answer(ui::Answer a) { ui.answers.push_back(a); }
};

TEST_F(ThreeCrystals, DeleteMovesTheLaterCrystalWithEveryTableAndItsForms)
{
  answer(ui::Answer::Yes);
  ASSERT_TRUE(deleteguest(2));
  EXPECT_EQ(ui.of("question").at(0).text, "Delete epitaxial crystal number 2 ?");
  EXPECT_EQ(cb.nxtl, 2);
  EXPECT_EQ(cb.epion, 1);
  EXPECT_EQ(cb.nform, 5);
  expectcrystal(1, 100);
  expectcrystal(2, 300);
  EXPECT_EQ(cb.formfirst(2), 4);
  EXPECT_EQ(cb.formlast(2), 5);
  for (int f = 1; f <= 3; f++) expectform(f, f);
  expectform(4, 6);
  expectform(5, 7);
  // The slots left behind hold nothing.
  EXPECT_EQ(cb.formhkl(6, 1), 0);
  EXPECT_EQ(cb.formcolor(7), 0);
  EXPECT_EQ(cb.ixtl, 1);
}

// Fills and striations name their crystal: those of a deleted guest go with it, those
// of the later crystals follow it to its new number, those of every crystal (0) and
// of the main crystal stay; dropping all guests keeps only the latter.
TEST_F(ThreeCrystals, FillsAndStriationsFollowTheirCrystal)
{
  const int xtls[4] = {0, 1, 2, 3};
  cb.maxfill = 50;
  cb.maxstri = 20;
  cb.nfill = cb.nstri = 4;
  for (int i = 1; i <= 4; i++) {
    cb.fillxtl(i) = xtls[i - 1];
    cb.fillcolor(i) = 10 * i;
    cb.strixtl(i) = xtls[i - 1];
    cb.strispace(i) = i;
  }
  answer(ui::Answer::Yes);
  ASSERT_TRUE(deleteguest(2));
  ASSERT_EQ(cb.nfill, 3);
  ASSERT_EQ(cb.nstri, 3);
  const int xtl[3] = {0, 1, 2}, colour[3] = {10, 20, 40};
  for (int i = 1; i <= 3; i++) {
    EXPECT_EQ(cb.fillxtl(i), xtl[i - 1]) << i;
    EXPECT_EQ(cb.fillcolor(i), colour[i - 1]) << i;
    EXPECT_EQ(cb.strixtl(i), xtl[i - 1]) << i;
    EXPECT_EQ(cb.strispace(i), colour[i - 1] / 10) << i;
  }
  dropguests();
  EXPECT_EQ(cb.nfill, 2);
  EXPECT_EQ(cb.nstri, 2);
  EXPECT_EQ(cb.fillxtl(2), 1);
  EXPECT_EQ(cb.strixtl(2), 1);
}

TEST_F(ThreeCrystals, DeleteOfTheLastGuestTurnsEpitaxyOff)
{
  answer(ui::Answer::Yes);
  answer(ui::Answer::Yes);
  ASSERT_TRUE(deleteguest(3));
  ASSERT_TRUE(deleteguest(2));
  EXPECT_EQ(cb.nxtl, 1);
  EXPECT_EQ(cb.epion, 0);
  EXPECT_EQ(cb.nform, 3);
}

TEST_F(ThreeCrystals, DeleteDoesNothingWithoutAGuestOrWhenDeclined)
{
  EXPECT_FALSE(deleteguest(1));
  EXPECT_FALSE(deleteguest(0));
  EXPECT_FALSE(deleteguest(4));
  EXPECT_EQ(ui.count("question"), 0);
  answer(ui::Answer::No);
  EXPECT_FALSE(deleteguest(2));
  EXPECT_EQ(cb.nxtl, 3);
  EXPECT_EQ(cb.nform, 7);
  expectcrystal(2, 200);
}

// Crystal 3's forms are followed by crystal 4's: the copy takes crystal 3's own.
TEST_F(ThreeCrystals, DuplicateCopiesTheCrystalAndFormsThatAreNotLast)
{
  markcrystal(4, 400);
  cb.formfirst(4) = 8;
  cb.formlast(4) = 9;
  markform(8);
  markform(9);
  cb.nform = 9;
  cb.nxtl = 4;
  answer(ui::Answer::Ok);
  ASSERT_EQ(duplicateguest(3), 5);
  EXPECT_EQ(ui.of("question").at(0).text, "Duplicate epitaxial crystal no. 2 ?");
  EXPECT_EQ(cb.nxtl, 5);
  EXPECT_EQ(cb.ixtl, 5);
  EXPECT_EQ(cb.epion, 1);
  EXPECT_EQ(cb.nform, 11);
  EXPECT_EQ(cb.formfirst(5), 10);
  EXPECT_EQ(cb.formlast(5), 11);
  expectform(10, 6);
  expectform(11, 7);
  for (int f = 1; f <= 9; f++) expectform(f, f);
  EXPECT_STREQ(cb.xtltitle(5).c_str(), "crystal 300");
  EXPECT_EQ(cb.cellga(5), 306);
  EXPECT_EQ(cb.xtlclass(5), 309);
  EXPECT_STREQ(cb.xtlpgsym(5).c_str(), "300");
  EXPECT_EQ(cb.xtlsys(5), 307);
  EXPECT_EQ(cb.xtlcolor(5), 311);
  EXPECT_EQ(cb.nsymmat(5), 300 % 7 + 2);
  // Growth from the start, and the preset relation: (1 0 0) [0 0 1] on (-1 0 0) [0 0 1].
  EXPECT_EQ(cb.epitstart(5), 0.0);
  EXPECT_EQ(cb.epitend(5), 1.0);
  EpiRelation r = getrelation(5);
  const int rel[12] = {1, 0, 0, 0, 0, 1, -1, 0, 0, 0, 0, 1};
  for (int i = 0; i < 12; i++) EXPECT_EQ(r.rel[i], rel[i]) << i;
  EXPECT_EQ(r.dist, 0.0);
  EXPECT_EQ(r.trans[0], 1.0);
  EXPECT_EQ(r.trans[1], 0.0);
  EXPECT_EQ(cb.epitrflag(5), 1);
  // The source is untouched.
  expectcrystal(3, 300);
}

TEST_F(ThreeCrystals, DuplicateOfTheMainCrystalAsksForIt)
{
  answer(ui::Answer::Ok);
  ASSERT_EQ(duplicateguest(1), 4);
  EXPECT_EQ(ui.of("question").at(0).text, "Duplicate main crystal ?");
  EXPECT_EQ(cb.formfirst(4), 8);
  EXPECT_EQ(cb.formlast(4), 10);
  for (int f = 8; f <= 10; f++) expectform(f, f - 7);
}

// Each refusal leaves the model as it was, with the message the user sees.
TEST_F(ThreeCrystals, DuplicateRefusals)
{
  struct Case {
    const char* what;
    void (*setup)();
    int source;
    const char* message;  // the warning shown, "" none
    const char* refusal;  // duplicaterefusal's, for the caller to show first, "" none
  } cases[] = {
      {"no selection", [] {}, 0, "", ""},
      {"no such crystal", [] {}, 9, "", ""},
      {"crystal table full", [] { cb.nxtl = cb.maxxtl; }, 2, "Limit reached for epitaxial crystals: 20", ""},
      {"form table full",
       [] {
         cb.formlast(3) = cb.maxform - 1;
         cb.nform = cb.maxform - 1;
       },
       2, "Limit reached for input forms: 200", ""},
      {"Cartesian guest beyond the matrices",
       [] {
         cb.cartmode = 1;
         cb.nxtl = kSymMatXtl;
       },
       2, "", "Symmetry matrices are kept for crystals 1 to 5 only - crystal 6 cannot be added in the Cartesian mode"},
      {"form table full before the Cartesian guest",
       [] {
         cb.cartmode = 1;
         cb.nxtl = kSymMatXtl;
         cb.formlast(3) = cb.maxform - 1;
         cb.nform = cb.maxform - 1;
       },
       2, "Limit reached for input forms: 200", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    ui.clear();
    c.setup();
    int nxtl = cb.nxtl, nform = cb.nform;
    EXPECT_EQ(duplicaterefusal(c.source), c.refusal);
    EXPECT_EQ(duplicateguest(c.source), 0);
    EXPECT_EQ(ui.count("question"), 0);
    EXPECT_EQ(cb.nxtl, nxtl);
    EXPECT_EQ(cb.nform, nform);
    auto messages = ui.of("message");
    if (c.message[0]) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].text, c.message);
    } else {
      EXPECT_TRUE(messages.empty());
    }
  }
}

TEST_F(ThreeCrystals, DuplicateDeclinedChangesNothing)
{
  answer(ui::Answer::Cancel);
  EXPECT_EQ(duplicateguest(2), 0);
  EXPECT_EQ(cb.nxtl, 3);
  EXPECT_EQ(cb.nform, 7);
  EXPECT_EQ(cb.formhkl(8, 1), 0);
}

TEST_F(ThreeCrystals, AddGivesAUnitCellAndNoForms)
{
  ASSERT_EQ(addguest(), 4);
  EXPECT_EQ(cb.nxtl, 4);
  EXPECT_EQ(cb.ixtl, 4);
  EXPECT_EQ(cb.formfirst(4), 8);
  EXPECT_EQ(cb.formlast(4), 7);
  const double cell[6] = {cb.cella(4), cb.cellb(4), cb.cellc(4), cb.cellal(4), cb.cellbe(4), cb.cellga(4)};
  const double want[6] = {1, 1, 1, 90, 90, 90};
  for (int k = 0; k < 6; k++) EXPECT_EQ(cell[k], want[k]);
  EXPECT_EQ(cb.epitstart(4), 0.0);
  EXPECT_EQ(cb.epitend(4), 1.0);
  endadd(4, true);
  EXPECT_EQ(cb.nxtl, 4);
  EXPECT_EQ(cb.epion, 1);
}

// Forms entered for the new guest before its Add was cancelled go with it.
TEST_F(Guests, CancelledAddLeavesCrystalsAndFormsAsTheyWere)
{
  cb.nxtl = 1;
  cb.formfirst(1) = 1;
  cb.formlast(1) = 2;
  markform(1);
  markform(2);
  cb.nform = 2;
  int n = addguest();
  ASSERT_EQ(n, 2);
  // What the relations dialog's forms list would do.
  for (int f = 3; f <= 4; f++) markform(f);
  cb.formlast(2) = 4;
  cb.nform = 4;
  endadd(n, false);
  EXPECT_EQ(cb.nxtl, 1);
  EXPECT_EQ(cb.epion, 0);
  EXPECT_EQ(cb.nform, 2);
  EXPECT_EQ(cb.ixtl, 1);
  expectform(2, 2);
  EXPECT_EQ(cb.formhkl(3, 1), 0);
  EXPECT_EQ(cb.formdist(4), 0.0);
}

TEST_F(Guests, AddRefusedWhenTheCrystalTableIsFull)
{
  cb.nxtl = cb.maxxtl;
  EXPECT_EQ(addguest(), 0);
  EXPECT_EQ(cb.nxtl, 20);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Warning");
  EXPECT_EQ(ui.of("message")[0].text, "Limit reached for epitaxial crystals: 20");
}

// In the Cartesian mode a guest beyond the crystals with symmetry matrices is refused:
// the text is the caller's to show, before Add or Read from File, which then add
// nothing without a word; a full table is warned of instead.
TEST_F(Guests, CartesianGuestBeyondTheMatricesIsRefusedForTheCallerToShow)
{
  cb.cartmode = 1;
  cb.nxtl = kSymMatXtl - 1;
  EXPECT_EQ(guestaddrefusal(), "");
  cb.nxtl = kSymMatXtl;
  EXPECT_EQ(guestaddrefusal(),
            "Symmetry matrices are kept for crystals 1 to 5 only - crystal 6 cannot be added in the Cartesian mode");
  EXPECT_EQ(addguest(), 0);
  bool read = false;
  EXPECT_EQ(readguest([&read] {
              read = true;
              return 1;
            }),
            0);
  EXPECT_FALSE(read);
  EXPECT_EQ(cb.nxtl, kSymMatXtl);
  EXPECT_EQ(ui.count("message"), 0);
  cb.nxtl = cb.maxxtl;
  EXPECT_EQ(guestaddrefusal(), "");
  EXPECT_EQ(addguest(), 0);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, "Limit reached for epitaxial crystals: 20");
}

TEST_F(Guests, TwinsGoOnlyWhenTheUserSaysYes)
{
  cb.twinon = 1;
  cb.ntwin = 2;
  cb.nxtl = 3;  // individuals of the last calculation
  ui.answers = {ui::Answer::No, ui::Answer::Yes};
  EXPECT_FALSE(asktwins());
  EXPECT_EQ(cb.ntwin, 2);
  EXPECT_EQ(cb.nxtl, 3);
  EXPECT_TRUE(asktwins());
  EXPECT_EQ(ui.of("question").at(1).text, "Twins are present - do you want to delete them ?");
  EXPECT_EQ(cb.ntwin, 0);
  EXPECT_EQ(cb.twinon, 0);
  EXPECT_EQ(cb.nxtl, 1);
  EXPECT_TRUE(asktwins());  // no twins: no question
  EXPECT_EQ(ui.count("question"), 2);
}

class CartGuests : public test::CartModelTest {};

// The copy takes the symmetry file's name and matrices, and its Cartesian relation is
// preset as the integer one.
TEST_F(CartGuests, DuplicateCopiesTheSymmetryMatrices)
{
  cb.symfile(1) = "m-3m.sym";
  cb.nsymmat(1) = 2;
  for (int e = 1; e <= 9; e++) {
    cb.symmat(e, 1, 1) = e;
    cb.symmat(e, 2, 1) = -e;
  }
  cb.formlast(1) = 1;
  cb.formcart(1, 3) = 1.0;
  cb.formdist(1) = 2.0;
  cb.nform = 1;
  ui.answers = {ui::Answer::Ok};
  ASSERT_EQ(duplicateguest(1), 2);
  EXPECT_STREQ(cb.symfile(2).c_str(), "m-3m.sym");
  EXPECT_EQ(cb.nsymmat(2), 2);
  for (int e = 1; e <= 9; e++) EXPECT_EQ(cb.symmat(e, 2, 2), -e);
  EXPECT_EQ(cb.formcart(2, 3), 1.0);
  EXPECT_EQ(cb.formdist(2), 2.0);
  EXPECT_EQ(cb.epicart(1, 1, 1, 2), 1.0);   // host face (1 0 0)
  EXPECT_EQ(cb.epicart(1, 1, 2, 2), -1.0);  // guest face (-1 0 0)
  EXPECT_EQ(cb.epicart(3, 2, 2, 2), 1.0);   // guest vector [0 0 1]
}

// ---------------------------------------------------------------------------------
// Relations.

TEST_F(Guests, RelationChecks)
{
  struct Case {
    int rel[12];
    std::vector<std::string> messages;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {"Host face: all indices equal zero", "Host vector: all indices equal zero",
        "Guest face: all indices equal zero", "Guest vector: all indices equal zero"}},
      {{1, 1, 0, 1, -1, 0, 0, 0, 1, 1, 0, 0}, {}},
      {{1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0}, {"Host crystal: hu + kv + lw does not equal zero"}},
      {{1, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0, 0},
       {"Guest crystal: hu + kv + lw does not equal zero"}},
      // Products beyond the range of int: 65536 x 65536 is no zero.
      {{65536, 0, 0, 65536, 0, 0, 0, 0, 1, 1, 0, 0}, {"Host crystal: hu + kv + lw does not equal zero"}},
      {{0, 0, 0, 1, 0, 0, 2, 0, 0, 1, 0, 0},
       {"Host face: all indices equal zero", "Guest crystal: hu + kv + lw does not equal zero"}},
  };
  for (const Case& c : cases) {
    ui.clear();
    EpiRelation r;
    std::copy(std::begin(c.rel), std::end(c.rel), r.rel);
    EXPECT_EQ(checkrelation(r), c.messages);
    EXPECT_EQ(ui.count("message"), 0);
  }
}

// A contact guest is cut by its face at the distance from its own centre: below 0 the
// centre is left outside the guest, and far enough below nothing of it at all.
// Refused after the vectors' faults in both modes. The distance of an interpenetration
// guest, from centre to centre, may be below 0. Either is refused, with the limit
// named, where the guest would stand too far from the host to be drawn.
TEST_F(Guests, ContactDistanceBelowZeroIsRefused)
{
  const char* kBelow = "The distance must be zero or greater";
  const char* kFar = "The distance must be at most 10000";
  const char* kApart = "The distance must lie between -10000 and 10000";
  struct Case {
    int type;
    double dist;
    bool zerohost;  // the host face 0 0 0 as well
    std::vector<std::string> messages;
  } cases[] = {
      {1, -0.5, false, {kBelow}},
      {1, -1e-9, false, {kBelow}},
      {1, std::nan(""), false, {kBelow}},
      {1, -0.5, true, {"Host face: all indices equal zero", kBelow}},
      {1, 0.0, false, {}},
      {1, 2.5, false, {}},
      {2, -0.5, false, {}},
      {1, 1e300, false, {kFar}},
      {1, 10000.5, false, {kFar}},
      {1, HUGE_VAL, true, {"Host face: all indices equal zero", kFar}},
      {1, 10000.0, false, {}},
      {2, 1e300, false, {kApart}},
      {2, -1e300, false, {kApart}},
      {2, std::nan(""), false, {kApart}},
      {2, -10000.0, false, {}},
      {2, 10000.0, false, {}},
  };
  const int rel[12] = {0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 1};
  for (bool cartesian : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.dist) + (cartesian ? " Cartesian" : ""));
      cb.nxtl = 2;
      cb.epidist(2) = 7.0;
      EpiRelation r;
      for (int i = 0; i < 12; i++) r.rel[i] = c.zerohost && i < 3 ? 0 : rel[i];
      std::copy(std::begin(r.rel), std::end(r.rel), r.cart);
      r.type = c.type;
      r.dist = c.dist;
      EXPECT_EQ(checkrelation(r, cartesian), c.messages);
      EXPECT_EQ(storerelation(2, r, cartesian), c.messages);
      EXPECT_EQ(cb.epidist(2), c.messages.empty() ? c.dist : 7.0);
    }
}

// A translation that would move the guest too far from the host to be drawn is
// refused, with the limit named, after the distance; neither is stored then.
TEST_F(Guests, TranslationTooFarToDrawIsRefused)
{
  const char* kAlong = "The translation parallel to the host vector must lie between -10000 and 10000";
  const char* kAcross = "The translation perpendicular to the host vector must lie between -10000 and 10000";
  const struct {
    double dist, along, across;
    std::vector<std::string> messages;
  } cases[] = {
      {1.0, 10000.0, -10000.0, {}},
      {1.0, 10000.5, 0.0, {kAlong}},
      {1.0, 0.0, -1e300, {kAcross}},
      {1.0, std::nan(""), 0.0, {kAlong}},
      {-1.0, 2e4, -2e4, {"The distance must be zero or greater", kAlong, kAcross}},
  };
  const int rel[12] = {0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 1};
  for (bool cartesian : {false, true})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.along) + " " + std::to_string(c.across) + (cartesian ? " Cartesian" : ""));
      cb.nxtl = 2;
      cb.epitrans(1, 2) = cb.epitrans(2, 2) = 7.0;
      EpiRelation r;
      std::copy(std::begin(rel), std::end(rel), r.rel);
      std::copy(std::begin(rel), std::end(rel), r.cart);
      r.type = 1;
      r.dist = c.dist;
      r.trans[0] = c.along;
      r.trans[1] = c.across;
      EXPECT_EQ(checkrelation(r, cartesian), c.messages);
      EXPECT_EQ(storerelation(2, r, cartesian), c.messages);
      EXPECT_EQ(cb.epitrans(1, 2), c.messages.empty() ? c.along : 7.0);
      EXPECT_EQ(cb.epitrans(2, 2), c.messages.empty() ? c.across : 7.0);
    }
}

TEST_F(Guests, StoredRelationSetsTheTranslationFlag)
{
  cb.nxtl = 2;
  struct Case {
    double par, perp;
    int flag;
  } cases[] = {{0.0, 0.0, 0}, {0.5, 0.0, 1}, {0.0, -0.25, 1}};
  for (const Case& c : cases) {
    EpiRelation r;
    const int rel[12] = {0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 1};
    std::copy(std::begin(rel), std::end(rel), r.rel);
    r.dist = 2.5;
    r.type = 1;
    r.trans[0] = c.par;
    r.trans[1] = c.perp;
    ASSERT_TRUE(storerelation(2, r).empty());
    EXPECT_EQ(cb.epitrflag(2), c.flag);
    EXPECT_EQ(cb.epirel(3, 1, 1, 2), 1);  // host face l
    EXPECT_EQ(cb.epirel(1, 2, 1, 2), 1);  // host vector u
    EXPECT_EQ(cb.epirel(1, 1, 2, 2), 1);  // guest face h
    EXPECT_EQ(cb.epirel(3, 2, 2, 2), 1);  // guest vector w
    EXPECT_EQ(cb.epidist(2), 2.5);
    EXPECT_EQ(cb.epitype(2), 1);
    EpiRelation back = getrelation(2);
    for (int i = 0; i < 12; i++) EXPECT_EQ(back.rel[i], rel[i]);
  }
}

TEST_F(Guests, RefusedRelationStoresNothing)
{
  cb.nxtl = 2;
  cb.epidist(2) = 7.0;
  EpiRelation r;  // all zero
  r.dist = 3.0;
  EXPECT_EQ(storerelation(2, r).size(), 4u);
  EXPECT_EQ(cb.epidist(2), 7.0);
  EXPECT_EQ(ui.count("message"), 0);  // the caller shows them
}

TEST_F(ThreeCrystals, RescaleMultipliesTheGuestsFormsOnly)
{
  answer(ui::Answer::Ok);
  ASSERT_TRUE(rescaleguest(3, 2.0));
  // Named by the number of the crystal it scales, as the forms bar and the relations
  // dialog name it.
  EXPECT_EQ(ui.of("question").at(0).text, "Multiply all central distances of crystal 3 by 2.000000 ?");
  for (int f = 1; f <= 5; f++) EXPECT_EQ(cb.formdist(f), f);
  EXPECT_EQ(cb.formdist(6), 12.0);
  EXPECT_EQ(cb.formdist(7), 14.0);
  answer(ui::Answer::Cancel);
  EXPECT_EQ(rescalerefusal(3, 2.0), "");
  EXPECT_FALSE(rescaleguest(3, 2.0));
  EXPECT_EQ(cb.formdist(6), 12.0);
  // Refused before asking: the caller shows the text first; the rescale does nothing.
  ui.clear();
  EXPECT_EQ(rescalerefusal(3, 0.0), "The factor must be greater than zero");
  EXPECT_FALSE(rescaleguest(3, 0.0));
  EXPECT_EQ(ui.count("question"), 0);
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_EQ(cb.formdist(6), 12.0);
}

// ---------------------------------------------------------------------------------
// Reading a guest from a data file.

const std::string kRutile = std::string(VORIX_SOURCE_DIR) + "/data/samples/rutile.vxm";

TEST_F(Guests, ReadGuestAppendsTheFilesCrystal)
{
  ASSERT_TRUE(test::readsample("halite.vxm"));
  ASSERT_EQ(cb.nxtl, 1);
  int nform = cb.nform;
  std::string title = cb.xtltitle(1).c_str();
  int n = readguest([] { return openchosen(1, kRutile); });
  ASSERT_EQ(n, 2);
  EXPECT_EQ(cb.nxtl, 2);
  EXPECT_EQ(cb.ixtl, 2);
  EXPECT_EQ(cb.epion, 1);
  EXPECT_EQ(cb.formfirst(2), nform + 1);
  EXPECT_GT(cb.formlast(2), nform + 1);
  EXPECT_EQ(cb.formlast(1), nform);
  EXPECT_EQ(cb.epitstart(2), 0.0);
  EXPECT_EQ(cb.epitend(2), 1.0);
  EXPECT_STREQ(cb.xtltitle(1).c_str(), title.c_str());
  EXPECT_STRNE(cb.xtltitle(2).c_str(), title.c_str());
}

// A guest added or read from a file goes into the slot behind the last crystal, which
// may still hold a crystal of a data set before (here the marker 400): nothing of
// that stays but the crystal's colour, a display setting. Add gives a unit cubic cell
// and nothing else; a file gives its own crystal, without a relation to the host.
TEST_F(ThreeCrystals, AGuestAddedOrReadTakesNothingOfItsSlotsCrystalBefore)
{
  const struct Road {
    const char* name;
    std::function<int()> add;
    bool fromfile;
  } roads[] = {
      {"Add", [] { return addguest(); }, false},
      {"Read from File",
       [] {
         // The reader's append mode without the calculation the marked crystals would not pass.
         return readguest([] {
           int status = 1;
           readcryst(1, kRutile.c_str(), status);
           return status == 0 ? 2 : 0;
         });
       },
       true},
  };
  for (const Road& r : roads) {
    SCOPED_TRACE(r.name);
    SetUp();
    markcrystal(4, 400);
    ASSERT_EQ(r.add(), 4);
    EXPECT_EQ(cb.formfirst(4), 8);
    EXPECT_EQ(cb.xtlcolor(4), 411);
    EXPECT_EQ(cb.epitstart(4), 0.0);
    EXPECT_EQ(cb.epitend(4), 1.0);
    EXPECT_STREQ(cb.symfile(4).c_str(), "");
    EXPECT_EQ(cb.acentric(4), 0);
    EXPECT_EQ(cb.nsymmat(4), 0);
    EXPECT_EQ(cb.epidist(4), 0.0);
    EXPECT_EQ(cb.epitype(4), 0);
    EXPECT_EQ(cb.epitrans(1, 4), 0.0);
    EXPECT_EQ(cb.epitrans(2, 4), 0.0);
    EXPECT_EQ(cb.epitrflag(4), 0);
    for (int i = 1; i <= 3; i++)
      for (int j = 1; j <= 2; j++)
        for (int s = 1; s <= 2; s++) {
          EXPECT_EQ(cb.epirel(i, j, s, 4), 0);
          EXPECT_EQ(cb.epicart(i, j, s, 4), 0.0);
        }
    if (r.fromfile) {
      EXPECT_STREQ(cb.xtltitle(4).c_str(), "Rutile TiO2 - prisms {110} and {100}, dipyramid {101}");
      EXPECT_EQ(cb.xtlclass(4), 20);  // 4/mmm
      EXPECT_EQ(cb.rhombax(4), 0);
      continue;
    }
    EXPECT_STREQ(cb.xtltitle(4).c_str(), "");
    EXPECT_STREQ(cb.xtlpgsym(4).c_str(), "");
    EXPECT_EQ(cb.xtlclass(4), 0);
    EXPECT_EQ(cb.rhombax(4), 0);
    EXPECT_EQ(cb.xtlsys(4), 0);
    EXPECT_EQ(cb.formlast(4), 7);
    const double cell[6] = {cb.cella(4), cb.cellb(4), cb.cellc(4), cb.cellal(4), cb.cellbe(4), cb.cellga(4)};
    const double unit[6] = {1, 1, 1, 90, 90, 90};
    for (int k = 0; k < 6; k++) EXPECT_EQ(cell[k], unit[k]);
    EXPECT_EQ(cb.facefirst(4), 0);
    EXPECT_EQ(cb.edgelast(4), 0);
    EXPECT_EQ(cb.epihostd(4), 0.0);
    EXPECT_EQ(cb.axismat(1, 1, 4), 0.0);
  }
}

TEST_F(ThreeCrystals, UnreadableGuestFileChangesNothing)
{
  std::string bad = test::tempDir("guests") + "/bad.vxm";
  std::ofstream(bad) << "not a crystal\nat all\n";
  for (const std::string& path : {bad, std::string("/nonexistent/guest.vxm")}) {
    ui.clear();
    EXPECT_EQ(readguest([&path] { return openchosen(1, path); }), 0);
    EXPECT_EQ(cb.nxtl, 3);
    EXPECT_EQ(cb.nform, 7);
    expectcrystal(3, 300);
    EXPECT_EQ(ui.count("message"), 1) << path;
  }
}

TEST_F(ThreeCrystals, ReadGuestWithoutRoomDoesNotRead)
{
  cb.nxtl = cb.maxxtl;
  bool called = false;
  EXPECT_EQ(readguest([&called] {
              called = true;
              return 2;
            }),
            0);
  EXPECT_FALSE(called);
  EXPECT_EQ(ui.of("message").at(0).text, "Limit reached for epitaxial crystals: 20");
}

}  // namespace
}  // namespace vx
