// The calculation driver's own decisions: the early abort without forms, the
// question about composition planes of interpenetration twins, the busy cursor.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "support/fixture.h"
#include "support/model.h"
#include "support/oracle_halfspace.h"
#include "support/turnmatrix.h"

namespace vx::test {

namespace {

const char* kTwinQuestion =
    "You have selected interpenetration twins\n"
    "but composition planes are present -\n"
    "do you want to delete composition planes?";

// An entered crystal without forms, and a previous result in the computed tables.
void noformsWithOldResult()
{
  cb.formfirst(1) = 1;
  cb.formlast(1) = 0;
  cb.nface = 7;
  cb.ncorn = 10;
  cb.nedge = 15;
  cb.cornxyz(1, 3) = 2.5;
  cb.naddcorn = 0;
}

}  // namespace

using DriverTest = ModelTest;

TEST_F(DriverTest, NoFormsAbortsWithAMessageAndKeepsTheLastResult)
{
  noformsWithOldResult();
  calcxtl();
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Message");
  EXPECT_EQ(ui.of("message")[0].text, "No forms found for main crystal - aborting calculation");
  EXPECT_NE(sb.iabort, 0);
  EXPECT_EQ(cb.nface, 7);
  EXPECT_EQ(cb.ncorn, 10);
  EXPECT_EQ(cb.nedge, 15);
  EXPECT_EQ(cb.cornxyz(1, 3), 2.5);
  EXPECT_EQ(ui.count("busy+"), 1);
  EXPECT_EQ(ui.busyDepth(), 0);
}

TEST_F(DriverTest, AnEmptyFormRunIsNoFormsEvenBeforeStartUpDefaults)
{
  // A zeroed record (formfirst 0) must not reach form 0.
  calcxtl();
  EXPECT_NE(sb.iabort, 0);
  EXPECT_EQ(ui.count("message"), 1);
}

TEST_F(DriverTest, InterpenetrationTwinsOfferToDeleteCompositionPlanes)
{
  struct Row {
    int twinmode;
    bool asked;
    ui::Answer answer;
    int ncpAfter;
  };
  const Row rows[] = {
      {1, true, ui::Answer::Yes, 0},
      {1, true, ui::Answer::No, 1},
      {2, true, ui::Answer::Yes, 0},
      {0, false, ui::Answer::Yes, 1},  // contact twins use their planes
  };
  for (const Row& r : rows) {
    clearmodel();
    ui.clear();
    noformsWithOldResult();
    cb.ntwin = 1;
    cb.twinon = 1;
    cb.twinmode = r.twinmode;
    cb.ncp = 1;
    if (r.asked) ui.answers.push_back(r.answer);
    calcxtl();
    ASSERT_EQ(ui.count("question"), r.asked ? 1 : 0) << "twinmode " << r.twinmode;
    if (r.asked) {
      EXPECT_EQ(ui.of("question")[0].title, "");
      EXPECT_EQ(ui.of("question")[0].text, kTwinQuestion);
      // The question comes before the busy cursor.
      EXPECT_EQ(ui.events[0].kind, "question");
    }
    EXPECT_EQ(cb.ncp, r.ncpAfter);
    EXPECT_EQ(ui.busyDepth(), 0);
  }
}

// A calculation that stops at a limit (27 faces meet at each corner of the cube {100},
// with the faces of positive indices of four forms {hkl} through its corner (1, 1, 1);
// 24 is the room) and is asked to keep the view: the request is spent, and what was
// computed stands as the state says the model is shown: the user's turn (keptmat)
// after the clinographic orientation set up (filemat), clinographic viewing on. The
// drawing, the axes picture and the turns all read it so.
TEST_F(DriverTest, AStopAtALimitLeavesTheModelInTheOrientationItIsShownIn)
{
  std::vector<Form> forms = {{1, 0, 0, 1.0}};
  for (const auto& f : {std::array<int, 3>{3, 2, 1}, {4, 2, 1}, {4, 3, 1}, {4, 3, 2}})
    forms.push_back({f[0], f[1], f[2], (f[0] + f[1] + f[2]) / std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2])});
  loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, forms);
  // Clinographic viewing with a turn of its own as the clinographic matrix.
  const M3 clino = rodrigues({1, 2, 3}, 40);
  std::copy(clino.begin(), clino.end(), cb.clinomat);
  cb.clinoinit = 1;
  sb.clino = 1;
  std::memcpy(sb.clinoaxes, cb.clinomat, sizeof sb.clinoaxes);
  // The user's turn since the orientation was set up: 30 degrees about the screen's z.
  const M3 user = rodrigues({0, 0, 1}, 30);
  std::memcpy(sb.keptmat, user.data(), sizeof sb.keptmat);
  cb.keeporient = 1;
  calcxtl();
  ASSERT_NE(sb.iabort, 0);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text,
            "Limit reached for faces on corner: 24\nReduce the number of forms, or remove forms with large indices.");
  EXPECT_EQ(cb.keeporient, 0);
  EXPECT_EQ(sb.clino, 1);
  for (int e = 0; e < 9; e++) {
    EXPECT_EQ(sb.clinoaxes[e], cb.clinomat[e]);
    EXPECT_NEAR(sb.keptmat[e], user[e], 1e-15);
    EXPECT_NEAR(cb.filemat[e], cb.clinomat[e], 1e-15);
  }
  // The turn the model is shown in: the user's after the clinographic one.
  const M3 shown = product(user, clino);
  // The cube's axes a, b, c lie along x, y and z before any turn.
  for (int a = 1; a <= 3; a++) {
    V3 axis = {cb.axismat(a, 1, 1), cb.axismat(a, 2, 1), cb.axismat(a, 3, 1)};
    const double n = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    ASSERT_GT(n, 0.0);
    const V3 want = turnedby(shown, V3{a == 1 ? 1.0 : 0.0, a == 2 ? 1.0 : 0.0, a == 3 ? 1.0 : 0.0});
    for (int k = 0; k < 3; k++) EXPECT_NEAR(axis[k] / n, want[k], 1e-12) << "axis " << a;
  }
  // Each corner found before the stop is a corner (+-1, +-1, +-1) of the cube so turned.
  ASSERT_GT(cb.ncorn, 0);
  for (const auto& p : corners()) {
    for (int k = 0; k < 3; k++) {
      const double back = shown[3 * k] * p[0] + shown[3 * k + 1] * p[1] + shown[3 * k + 2] * p[2];
      EXPECT_NEAR(std::fabs(back), 1.0, 1e-9);
    }
  }
}

}  // namespace vx::test
