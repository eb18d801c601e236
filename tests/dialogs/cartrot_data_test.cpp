// "Rotate on Cartesian Axes" without its window: each press turns about a fixed
// viewer or clinographic axis after the turns before it (scipy as the oracle), the
// count line follows the presses, Done turns the model by what was collected and any
// other end drops it.
#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "dialogs/view/cartrot_data.h"
#include "dialogs/view/rotturns_data.h"
#include "files/startup.h"
#include "support/fixture.h"
#include "turns_oracle.h"

namespace vx::test {

namespace {

class CartrotData : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    initdefaults();
    unitmat(sb.clinoaxes);
    sb.clino = 0;
    unitmat(sb.keptmat);
  }
};

struct Press {
  int system, axis;
  double angle;
};

}  // namespace

TEST_F(CartrotData, PressesTurnAboutFixedAxesInTheirOrder)
{
  struct Row {
    const char* what;
    bool clino;  // clinographic viewing on: its axes are the triples of clinomat
    std::vector<Press> presses;
    std::vector<Turn> turns;  // the same turns for the oracle
    std::vector<double> triples;  // the result as worked out by hand, or empty
  } rows[] = {
      {"x 90, then y 90", false, {{kCartrotViewer, 0, 90}, {kCartrotViewer, 1, 90}},
       {{{1, 0, 0}, 90}, {{0, 1, 0}, 90}}, {0, 0, -1, 1, 0, 0, 0, -1, 0}},
      {"y 90, then x 90", false, {{kCartrotViewer, 1, 90}, {kCartrotViewer, 0, 90}},
       {{{0, 1, 0}, 90}, {{1, 0, 0}, 90}}, {0, 1, 0, 0, 0, 1, 1, 0, 0}},
      {"z 10 twice: one turn of 20", false, {{kCartrotViewer, 2, 10}, {kCartrotViewer, 2, 10}},
       {{{0, 0, 1}, 20}}, {}},
      {"clinographic axes with the view off are the viewer's", false,
       {{kCartrotClino, 0, 35}, {kCartrotClino, 2, -50}, {kCartrotClino, 1, 12.5}},
       {{{1, 0, 0}, 35}, {{0, 0, 1}, -50}, {{0, 1, 0}, 12.5}}, {}},
      {"a turn beyond a full one is collected as typed", false, {{kCartrotViewer, 1, 400}},
       {{{0, 1, 0}, 40}}, {}},
      {"clinographic z and x with the view on", true, {{kCartrotClino, 2, 30}, {kCartrotClino, 0, -15}}, {}, {}},
  };
  TurnsCheck scipy;
  for (Row& r : rows) {
    SCOPED_TRACE(r.what);
    if (r.clino) {
      std::memcpy(sb.clinoaxes, cb.clinomat, sizeof sb.clinoaxes);
      // The oracle turns about the tilted axes: triples 3 and 1 of the matrix.
      for (const Press& p : r.presses) {
        Turn t{{cb.clinomat[3 * p.axis], cb.clinomat[3 * p.axis + 1], cb.clinomat[3 * p.axis + 2]}, p.angle};
        r.turns.push_back(t);
      }
    } else {
      unitmat(sb.clinoaxes);
    }
    turnsopen();
    CartrotFields f;
    for (const Press& p : r.presses) {
      f.system = p.system;
      f.axis = p.axis;
      f.angle = p.angle;
      cartrot_press(f);
    }
    EXPECT_EQ(f.count, static_cast<int>(r.presses.size()));
    scipy.expect(r.what, sb.viewmat, r.turns);
    for (size_t k = 0; k < r.triples.size(); k++) EXPECT_NEAR(sb.viewmat[k], r.triples[k], 1e-6) << k;
  }
  scipy.check();
}

TEST_F(CartrotData, EveryOpeningStartsFromTheSameValues)
{
  CartrotFields f;
  EXPECT_TRUE(f.replot);
  EXPECT_EQ(f.angle, 10);
  EXPECT_EQ(f.axis, 0);
  EXPECT_EQ(f.system, kCartrotClino);
  EXPECT_EQ(f.count, 0);
  // Turns left over from another dialog are not the start of this one.
  sb.viewmat[3] = 0.5;
  turnsopen();
  for (int k = 0; k < 9; k++) EXPECT_EQ(sb.viewmat[k], k % 4 == 0 ? 1 : 0) << k;
}

TEST_F(CartrotData, CountLineFollowsThePresses)
{
  struct Row {
    int count;
    const char* line;
  } rows[] = {{0, "No rotations done"}, {1, "No. of rotations made: 1"}, {2, "No. of rotations made: 2"},
              {1234567, "No. of rotations made: 1234567"}};
  for (const Row& r : rows) EXPECT_EQ(turnscountline(r.count), r.line);
}

// Done turns the corners, the crystal axes and the kept orientation by the collected
// turns; Cancel leaves the model and the view matrix as they were at opening.
TEST_F(CartrotData, DoneTurnsTheModelAndCancelDropsTheTurns)
{
  cb.nxtl = 1;
  cb.ncorn = 1;
  const double corner[3] = {2, 1, 0.5};
  for (bool done : {true, false}) {
    SCOPED_TRACE(done ? "Done" : "Cancel");
    for (int k = 1; k <= 3; k++) {
      cb.cornxyz(k, 1) = corner[k - 1];
      for (int a = 1; a <= 3; a++) cb.axismat(a, k, 1) = a == k ? 1 : 0;
    }
    unitmat(sb.keptmat);
    turnsopen();
    CartrotFields f;
    f.system = kCartrotViewer;
    f.axis = 2;
    cartrot_press(f);
    cartrot_press(f);
    if (done)
      turnsapply();
    else
      turnsdrop();
    // A turn of 20 degrees about z moves the front (+x) to the right (+y).
    const double t = 20 * sb.degrad;
    const double want[3] = {done ? 2 * std::cos(t) - std::sin(t) : 2, done ? 2 * std::sin(t) + std::cos(t) : 1, 0.5};
    for (int k = 1; k <= 3; k++) EXPECT_NEAR(cb.cornxyz(k, 1), want[k - 1], 1e-12) << k;
    EXPECT_NEAR(cb.axismat(1, 2, 1), done ? std::sin(t) : 0, 1e-12);
    EXPECT_NEAR(sb.keptmat[1], done ? std::sin(t) : 0, 1e-12);
    if (!done) {
      for (int k = 0; k < 9; k++) EXPECT_EQ(sb.viewmat[k], k % 4 == 0 ? 1 : 0) << k;
    }
  }
}

}  // namespace vx::test
