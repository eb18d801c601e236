// "Save/Recover Orientation" without the window: the two returns bring crystal 1 to
// the build or the initial orientation with the clinographic state that belongs to
// it, end a stereo-pair turn, and replot as Replot says; saving keeps the crystal
// where it is and never replots.
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_faces.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "core/view.h"
#include "dialogs/view/remrot_data.h"
#include "files/datafiletext.h"
#include "support/fixture.h"
#include "support/model.h"

namespace vx::test {

namespace {

// The axes of crystal 1, a row per axis.
struct Axes {
  double m[3][3];
};

Axes axesnow()
{
  Axes a;
  for (int i = 1; i <= 3; i++)
    for (int k = 1; k <= 3; k++) a.m[i - 1][k - 1] = cb.axismat(i, k, 1);
  return a;
}

void expectaxes(const Axes& got, const Axes& want, const char* what)
{
  for (int i = 0; i < 3; i++)
    for (int k = 0; k < 3; k++) EXPECT_NEAR(got.m[i][k], want.m[i][k], 1e-9) << what << " axis " << i + 1;
}

bool sameaxes(const Axes& a, const Axes& b)
{
  for (int i = 0; i < 3; i++)
    for (int k = 0; k < 3; k++)
      if (std::abs(a.m[i][k] - b.m[i][k]) > 1e-6) return false;
  return true;
}

class RemrotData : public ModelTest {
protected:
  // Crystal 1 (cubic) in its build orientation, then the set-up of the initial
  // orientation: filemat, a turn of 20 about x and 35 about z (with the clinographic
  // matrix after it when it belongs to the initial orientation), turns the model;
  // keptmat starts again from the identity.
  void setup(bool clinoinit)
  {
    unitcrystal(32);
    cb.nxtl = 1;
    ASSERT_EQ(setaxes(), 1);
    build = axesnow();
    unitmat(sb.viewmat);
    rotviewabout(3, 18.43);
    rotviewabout(2, 6.34);
    std::memcpy(cb.clinomat, sb.viewmat, sizeof cb.clinomat);
    unitmat(sb.viewmat);
    rotviewabout(1, 20);
    rotviewabout(3, 35);
    if (clinoinit) matmul3(cb.clinomat, sb.viewmat);
    std::memcpy(cb.filemat, sb.viewmat, sizeof cb.filemat);
    rotmodel(0);
    unitmat(sb.viewmat);
    unitmat(sb.keptmat);
    cb.clinoinit = clinoinit ? 1 : 0;
    sb.clino = cb.clinoinit;
    if (sb.clino)
      std::memcpy(sb.clinoaxes, cb.clinomat, sizeof sb.clinoaxes);
    else
      unitmat(sb.clinoaxes);
    initial = axesnow();
  }
  void expectclino(int clino)
  {
    EXPECT_EQ(sb.clino, clino);
    double unit[9];
    unitmat(unit);
    for (int k = 0; k < 9; k++) EXPECT_NEAR(sb.clinoaxes[k], clino ? cb.clinomat[k] : unit[k], 1e-12) << k;
  }
  Axes build{}, initial{};
};

}  // namespace

TEST_F(RemrotData, ReturnsBringTheCrystalBackAndReplotAsAsked)
{
  struct Row {
    const char* what;
    bool clinoinit;
    std::function<void()> before;  // what the user did since the set-up
    int action;
    bool replot;
    bool back;    // the crystal in the build orientation (else the initial one)
    int clino;    // clino afterwards
    bool result;  // the caller replots
  } rows[] = {
      {"initial, nothing turned", false, [] {}, kRemrotInitial, true, false, 0, true},
      {"initial after 30 about z", false, [] { turn(3, 30); }, kRemrotInitial, true, false, 0, true},
      {"initial after turns, Replot unticked", false,
       [] {
         turn(1, -50);
         turn(2, 12);
       },
       kRemrotInitial, false, false, 0, false},
      {"original after a turn", false, [] { turn(2, 75); }, kRemrotOriginal, true, true, 0, true},
      {"original from a clinographic start", true, [] { turn(3, 10); }, kRemrotOriginal, true, true, 0, true},
      {"initial clinographic, viewing switched off", true, [] { toggleclinoview(); }, kRemrotInitial, true, false,
       1, true},
      {"initial not clinographic, viewing switched on", false, [] { toggleclinoview(); }, kRemrotInitial, true,
       false, 0, true},
      {"original, then initial", true,
       [] {
         turn(1, 40);
         remrot_ok(RemrotFields{true, kRemrotOriginal});
       },
       kRemrotInitial, true, false, 1, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    setup(r.clinoinit);
    r.before();
    EXPECT_EQ(remrot_ok(RemrotFields{r.replot, r.action}), r.result);
    expectaxes(axesnow(), r.back ? build : initial, "crystal 1");
    expectclino(r.clino);
    // Back in the build orientation, keptmat holds the set-up's turn undone, so that a
    // later return to the initial orientation brings it back.
    double want[9];
    if (r.back)
      transpose3(cb.filemat, want);
    else
      unitmat(want);
    for (int k = 0; k < 9; k++) EXPECT_NEAR(sb.keptmat[k], want[k], 1e-9) << "keptmat " << k;
  }
}

TEST_F(RemrotData, AReturnEndsAStereoPairTurnAndItsLight)
{
  const double entered[3] = {0.6, 0, 0.8};
  for (double strotang : {0.0, 4.0}) {
    SCOPED_TRACE(strotang);
    setup(false);
    std::memcpy(cb.lightdir0, entered, sizeof entered);
    cb.lightdir[0] = 0.8;
    cb.lightdir[1] = 0.6;
    cb.lightdir[2] = 0;
    cb.strotang = strotang;
    remrot_ok(RemrotFields{true, kRemrotInitial});
    EXPECT_EQ(cb.strotang, 0);
    // Without a stereo-pair turn the light stays as it is.
    EXPECT_EQ(cb.lightdir[0], strotang != 0 ? 0.6 : 0.8);
    EXPECT_EQ(cb.lightdir[1], strotang != 0 ? 0 : 0.6);
    EXPECT_EQ(cb.lightdir[2], strotang != 0 ? 0.8 : 0);
  }
}

TEST_F(RemrotData, SavingKeepsTheCrystalWhereItIsAndNeverReplots)
{
  // Nothing turned since the set-up: no question (the recorder fails on one), nothing
  // changes.
  setup(false);
  sb.calcstate = 2;
  markunchanged();
  EXPECT_FALSE(remrot_ok(RemrotFields{true, kRemrotSave}));
  expectaxes(axesnow(), initial, "unturned");
  EXPECT_FALSE(datasetchanged());

  struct Row {
    const char* what;
    ui::Answer answer;
    bool saved;
  } rows[] = {{"Yes", ui::Answer::Yes, true}, {"No", ui::Answer::No, false}, {"Cancel", ui::Answer::Cancel, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    setup(false);
    turn(3, 30);
    turn(1, -15);
    const Axes turned = axesnow();
    ui.clear();
    ui.answers.push_back(r.answer);
    EXPECT_FALSE(remrot_ok(RemrotFields{true, kRemrotSave}));
    EXPECT_EQ(ui.count("question"), 1);
    expectaxes(axesnow(), turned, "just after");
    // The initial orientation is the saved one, or still the old one.
    remrot_ok(RemrotFields{true, kRemrotInitial});
    expectaxes(axesnow(), r.saved ? turned : initial, "after a return to the initial orientation");
    EXPECT_EQ(sameaxes(turned, initial), false);
  }
}

}  // namespace vx::test
