// The window-free halves of the Twins, Twin Operator, Composition Planes and
// Composition Plane Data dialogs: the radio positions of the kind of twin, the list
// lines, and the record navigator stepping through operators and planes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "core/twinops.h"
#include "core/ui.h"
#include "dialogs/base/recnav_data.h"
#include "dialogs/crystal/cpdat_data.h"
#include "dialogs/crystal/cplanes_data.h"
#include "dialogs/crystal/fills_data.h"
#include "dialogs/crystal/topdat_data.h"
#include "dialogs/crystal/twins_data.h"
#include "dialogs/fakeview.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class TwinsData : public ModelTest {};

}  // namespace

TEST_F(TwinsData, RadioPositionsAreNotTheTwinModes)
{
  const int mode[3] = {0, 2, 1};
  for (int p = 0; p < 3; p++) {
    EXPECT_EQ(twinmodeat(p), mode[p]) << p;
    EXPECT_EQ(twinposition(mode[p]), p) << p;
    TwinsEdit e;
    e.position = p;
    EXPECT_EQ(twinsedit(twinsettingsof(e)).position, p);
  }
}

TEST_F(TwinsData, ListLinesOfOperatorsAndPlanes)
{
  ASSERT_TRUE(addtwinop());
  ASSERT_TRUE(addtwinop());
  ASSERT_EQ(storetwinop(2, {2, {-1, 10, 100}, 60.5, 1}), "");
  for (int k = 1; k <= 3; k++) cb.twincart(k, 2) = 0.25 * k;
  EXPECT_EQ(twinline(1, false), "   1  Reflection      0     0     0     180.00");
  EXPECT_EQ(twinline(2, false), "   2  Rotation       -1    10   100      60.50");
  EXPECT_EQ(twinline(2, true), "   2  Rotation     0.2500  0.5000  0.7500     60.50");
  EXPECT_EQ(twinlines(false).size(), 2u);

  ASSERT_TRUE(addplane());
  ASSERT_TRUE(addplane(kNextPlane));
  cb.cpcart(1, 1) = 1.0;
  EXPECT_EQ(planeline(1, false), "    1       0     0     0");
  EXPECT_EQ(planeline(1, true), "    1    1.0000  0.0000  0.0000");
  EXPECT_EQ(planeline(2, false), "    2     Rhombic section");
  EXPECT_EQ(planeline(2, true), "    2     Rhombic section");
}

// The Cartesian lists head their vectors as vectors and normals, and show a vector as a
// turn leaves it, (0 0 1) give or take rounding, without noise or a negative zero.
TEST_F(TwinsData, CartesianListsNameTheirVectorsAndShowThemRound)
{
  const double noisy[3] = {-1.06058e-16, -6.12323e-17, 0.9999999999999999};
  ASSERT_TRUE(addtwinop());
  ASSERT_TRUE(addplane(kNextPlane));
  cb.cpkind(1) = 1;
  cb.nfill = 1;
  cb.filltype(1) = 0;
  cb.fillxtl(1) = 1;
  for (int k = 1; k <= 3; k++) cb.twincart(k, 1) = cb.cpcart(k, 1) = cb.fillcart(k, 1) = noisy[k - 1];
  EXPECT_EQ(twinline(1, true), "   1  Reflection   0.0000  0.0000  1.0000    180.00");
  EXPECT_EQ(planeline(1, true), "    1    0.0000  0.0000  1.0000");
  EXPECT_EQ(filllines(true)[0], "   1   0.0000  0.0000  1.0000      Face       1");
  for (const std::string heading : {twinsheading(true), planesheading(true), fillsheading(true)}) {
    EXPECT_EQ(heading.find("Indices"), std::string::npos) << heading;
  }
  EXPECT_NE(std::string(twinsheading(true)).find("Vector"), std::string::npos);
  EXPECT_NE(std::string(planesheading(true)).find("Plane normal"), std::string::npos);
  EXPECT_NE(std::string(fillsheading(true)).find("Face normal"), std::string::npos);
  EXPECT_EQ(std::string(planesheading(false)), "  No.          Indices       ");
}

// Add (the list appends), then Next: the new operator is asked about; Yes stores what
// was typed, No keeps the defaults; Cancel then removes only the second one.
TEST_F(TwinsData, AddNextCancelKeepsTheFirstNewOperator)
{
  for (ui::Answer a : {ui::Answer::Yes, ui::Answer::No}) {
    clearmodel();
    ui.clear();
    TwinOpAdapter table;
    FakeView view("Save changes to current twin operator?");
    RecordNavigator nav(table, view);
    ASSERT_TRUE(addtwinop());
    nav.open(1, true);
    EXPECT_EQ(twinoptitle(nav), "Add twin operator number 1");
    table.edit.hkl[0] = table.edit.hkl[1] = table.edit.hkl[2] = 1;
    ui.answers.push_back(a);
    ASSERT_TRUE(pressnext(nav));
    EXPECT_EQ(ui.count("question"), 1);
    EXPECT_EQ(nav.shown(), 2);
    EXPECT_EQ(cb.ntwin, 2);
    nav.cancel();
    ASSERT_EQ(cb.ntwin, 1);
    EXPECT_EQ(cb.twinhkl(1, 1), a == ui::Answer::Yes ? 1 : 0);
  }
}

// A new operator left with its default indices cannot be stored: the message, and the
// operator Next appended goes again.
TEST_F(TwinsData, NextWithDefaultIndicesIsRefusedAndStays)
{
  TwinOpAdapter table;
  FakeView view("Save changes to current twin operator?");
  RecordNavigator nav(table, view);
  ASSERT_TRUE(addtwinop());
  nav.open(1, true);
  ui.answers.push_back(ui::Answer::Yes);
  EXPECT_FALSE(pressnext(nav));
  EXPECT_EQ(ui.of("message").at(0).text, "Indices cannot all be zero");
  EXPECT_EQ(nav.shown(), 1);
  EXPECT_EQ(cb.ntwin, 1);
  nav.cancel();
  EXPECT_EQ(cb.ntwin, 0);
}

// Planes appended by the list are not new to the question: Next asks nothing. It
// refuses the plane as the list's Add leaves it (indexed, 0 0 0), as OK does, and
// appends nothing; from a plane OK takes it appends a rhombic section 0 0 1. Last
// drops an untouched appended plane.
TEST_F(TwinsData, PlanesAddNextAsksNothingAndAddLastDrops)
{
  PlaneAdapter table;
  FakeView view("Save changes to current composition plane?");
  RecordNavigator nav(table, view);
  ASSERT_TRUE(addplane());
  nav.open(1, true, false);
  EXPECT_FALSE(pressnext(nav));
  EXPECT_EQ(ui.count("question"), 0);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Message");
  EXPECT_EQ(ui.of("message")[0].text, "Indices cannot all be zero");
  EXPECT_EQ(cb.ncp, 1);
  EXPECT_EQ(nav.shown(), 1);
  EXPECT_EQ(nav.added(), 1);
  EXPECT_EQ(planetitle(nav), "Add composition plane number 1");
  nav.cancel();
  ASSERT_EQ(cb.ncp, 0);

  ui.clear();
  ASSERT_TRUE(addplane({1, {1, 0, 0}}));
  nav.open(1, true, false);
  ASSERT_TRUE(pressnext(nav));
  EXPECT_EQ(ui.count("question") + ui.count("message"), 0);
  ASSERT_EQ(cb.ncp, 2);
  EXPECT_EQ(planetitle(nav), "Add composition plane number 2");
  EXPECT_EQ(table.edit.position, 0);
  EXPECT_EQ(table.edit.hkl[2], 1);
  ASSERT_TRUE(pressok(nav));
  EXPECT_EQ(planelines(false), (std::vector<std::string>{"    1       1     0     0", "    2     Rhombic section"}));

  ASSERT_TRUE(addplane());
  nav.open(3, true, false);
  ASSERT_TRUE(presslast(nav));
  EXPECT_EQ(ui.count("question"), 0);
  EXPECT_EQ(cb.ncp, 2);
  EXPECT_EQ(nav.shown(), 2);
  EXPECT_EQ(planetitle(nav), "Revise composition plane number 2");
}

// The plane Add appends (indexed, 0 0 0) cannot be stored as it is: OK refuses it as
// the Cartesian plane and the operators are refused, and stays on it; with indices
// typed it is stored.
TEST_F(TwinsData, OkRefusesAPlaneWithIndicesAllZero)
{
  PlaneAdapter table;
  FakeView view("Save changes to current composition plane?");
  RecordNavigator nav(table, view);
  ASSERT_TRUE(addplane());
  nav.open(1, true, false);
  for (int position : {1, 0}) {
    SCOPED_TRACE(position);
    ui.clear();
    table.edit.position = position;
    EXPECT_FALSE(pressok(nav));
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].title, "Message");
    EXPECT_EQ(ui.of("message")[0].text, "Indices cannot all be zero");
    EXPECT_EQ(nav.shown(), 1);
    EXPECT_EQ(cb.cpkind(1), 1);
  }
  table.edit.hkl[0] = table.edit.hkl[1] = 1;
  EXPECT_TRUE(pressok(nav));
  EXPECT_EQ(cb.cpkind(1), 2);
  EXPECT_EQ(planeline(1, false), "    1     Rhombic section");
  EXPECT_EQ(cb.cphkl(2, 1), 1);
}

// A plane Add appended that OK refuses (indices or normal all zero), made a rhombic
// section: New asks to save it. Yes is refused as OK refuses it and stays; No gives the
// plane up, as Last does, and the rhombic section New appends takes its place, with no
// refusal (before, No gave "Indices cannot all be zero" again and stayed). A stored
// plane is never given up: revised to a rhombic section and declined, it is refused as
// before. In both modes; the plane before the appended one is untouched.
TEST_F(TwinsData, NewWithAnAppendedPlaneDeclinedGivesItUp)
{
  for (bool cart : {false, true}) {
    SCOPED_TRACE(cart ? "Cartesian" : "standard");
    clearmodel();
    cb.cartmode = cart;
    ui.clear();
    PlaneAdapter standard;
    CartPlaneAdapter cartesian;
    PlaneAdapter& table = cart ? cartesian : standard;
    FakeView view("Save changes to current composition plane?");
    RecordNavigator nav(table, view);
    ASSERT_TRUE(addplanecart({1, {1, 0, 0}, {1, 0, 0}}));  // plane 1, stored as OK takes it
    ASSERT_TRUE(addplane());                               // Add: indexed, 0 0 0
    nav.open(2, true, false);
    table.edit.position = 0;  // "Rhombic section", the indices left at 0 0 0

    ui.answers.push_back(ui::Answer::Yes);
    EXPECT_FALSE(pressnext(nav));
    EXPECT_EQ(ui.count("question"), 1);
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].text, cart ? "All vector indices cannot be zero" : "Indices cannot all be zero");
    EXPECT_EQ(cb.ncp, 2);
    EXPECT_EQ(nav.shown(), 2);

    ui.clear();
    ui.answers.push_back(ui::Answer::No);
    EXPECT_TRUE(pressnext(nav));
    EXPECT_EQ(ui.count("question"), 1);
    EXPECT_EQ(ui.count("message"), 0);
    ASSERT_EQ(cb.ncp, 2);
    EXPECT_EQ(nav.shown(), 2);
    EXPECT_EQ(nav.added(), 1);
    EXPECT_TRUE(nav.isnew());
    EXPECT_EQ(cb.curitem, 1);
    EXPECT_EQ(planetitle(nav), "Add composition plane number 2");
    EXPECT_EQ(table.edit.position, 0);
    EXPECT_EQ(table.edit.hkl[2], 1);
    EXPECT_EQ(cb.cpkind(1), 1);
    EXPECT_EQ(cb.cphkl(1, 1), 1);
    EXPECT_EQ(cb.cpkind(2), 2);
    EXPECT_EQ(cb.cphkl(3, 2), 1);
    nav.cancel();  // the rhombic section appended by New goes with Cancel
    EXPECT_EQ(cb.ncp, 1);

    // A stored plane of 0 0 0 (as a file may hold it), revised and declined, stays and
    // is refused.
    ui.clear();
    cb.cpkind(1) = 1;
    cb.cphkl(1, 1) = 0;
    for (int k = 1; k <= 3; k++) cb.cpcart(k, 1) = 0;
    nav.open(1, false);
    table.edit.position = 0;
    ui.answers.push_back(ui::Answer::No);
    EXPECT_FALSE(pressnext(nav));
    EXPECT_EQ(ui.count("message"), 1);
    EXPECT_EQ(cb.ncp, 1);
    EXPECT_EQ(cb.cpkind(1), 1);
    EXPECT_EQ(nav.shown(), 1);
    cb.cartmode = 0;
  }
}

// Next on the last operator asks the table first: an operator the scaling would leave
// without size is refused (the text for the dialog to show), nothing appended, no
// question asked, and the operator shown, untouched, is not shown again. In both modes.
TEST_F(TwinsData, NextRefusesAnOperatorTheScalingLeavesWithoutSize)
{
  for (bool cart : {false, true}) {
    SCOPED_TRACE(cart ? "Cartesian" : "standard");
    clearmodel();
    ui.clear();
    for (int t = 1; t <= 3; t++) {
      ASSERT_TRUE(cart ? addtwincart() : addtwinop());
      cb.twinhkl(1, t) = 1;
    }
    cb.twinscaleon = 1;
    cb.twinscalex = 0.25;
    TwinOpAdapter standard;
    CartTwinOpAdapter cartesian;
    TwinOpAdapter& table = cart ? cartesian : standard;
    FakeView view;
    RecordNavigator nav(table, view);
    nav.open(3, false);
    const RecordMove move = nav.next();
    EXPECT_FALSE(move);
    EXPECT_EQ(move.refusal,
              "With scaling by 1 - t x and x = 0.25 there is no room for twin operator 4: make x smaller first");
    EXPECT_FALSE(move.showagain);
    EXPECT_EQ(cb.ntwin, 3);
    EXPECT_EQ(nav.shown(), 3);
    EXPECT_EQ(nav.added(), 0);
    EXPECT_EQ(view.shows, 0);
    EXPECT_EQ(ui.count("question"), 0);
    EXPECT_EQ(ui.count("message"), 0);
    // A smaller step leaves room: Next appends and moves on.
    cb.twinscalex = 0.2;
    EXPECT_TRUE(nav.next());
    EXPECT_EQ(cb.ntwin, 4);
    EXPECT_EQ(nav.shown(), 4);
  }
}

}  // namespace vx::test
