// "Align Cartesian Face or Vector" without its window: OK puts the first direction,
// fixed in the main crystal, towards the viewer (+x) and the second up (+z) whatever
// the crystal's orientation before (it is taken through the crystal's axes as they
// stand); what OK refuses; the derived second direction; the pair kept as unit
// vectors in the slot after the last crystal, the current crystal given back.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "dialogs/view/qalign_data.h"
#include "files/startup.h"
#include "rodrigues.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

constexpr const char* kZero = "Indices cannot all be zero";
constexpr const char* kZone = "Face normal and vector must be perpendicular";

class CartAlign : public CartModelTest {
protected:
  void SetUp() override
  {
    CartModelTest::SetUp();
    initdefaults();
    cb.cartmode = 1;
    cb.nxtl = 1;
    unitmat(sb.keptmat);
    unitmat(sb.clinoaxes);
  }
  static QalignFields fields(const V3& first, const V3& second, int mode, int usedefault)
  {
    QalignFields f;
    for (int k = 0; k < 3; k++) {
      f.first[k] = first[k];
      f.second[k] = second[k];
    }
    f.mode = mode;
    f.usedefault = usedefault;
    return f;
  }
  static V3 slotvec(int which, int slot)
  {
    return {cb.epicart(1, which, 1, slot), cb.epicart(2, which, 1, slot), cb.epicart(3, which, 1, slot)};
  }
  static void expectv(const V3& got, const V3& want, const char* what, double tol = 1e-6)
  {
    for (int k = 0; k < 3; k++) EXPECT_NEAR(got[k], want[k], tol) << what << ", component " << k + 1;
  }
  static V3 unit(const V3& v)
  {
    const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return {v[0] / n, v[1] / n, v[2] / n};
  }
};

}  // namespace

// Face (0, 0, 5) with the vector (1, 0, 0): the crystal's c ends along the viewing
// direction and its a vertical, from the orientation as set up, from one turned by
// 30 degrees about x and then about y, and from one of no particular kind.
TEST_F(CartAlign, FaceNormalEndsTowardsTheViewerWhateverTheOrientationBefore)
{
  const M3 starts[] = {kUnturned, kTurned3030, rodrigues({0.3, -0.8, 2.1}, 143)};
  for (int nxtl : {1, kXtlSlots - 1})
    for (const M3& start : starts) {
      SCOPED_TRACE(testing::Message() << nxtl << " crystals, start " << (&start - starts));
      cb.nxtl = nxtl;
      turnedaxes(start);
      unitmat(sb.keptmat);
      sb.clino = 1;
      cb.ixtl = 1;
      QalignFields f = fields({0, 0, 5}, {1, 0, 0}, kAlignFace, 0);
      ASSERT_FALSE(qalign_refusal(f));
      qalign_ok(f);
      expectv(xtlaxis(3), {1, 0, 0}, "c");
      expectv(xtlaxis(1), {0, 0, 1}, "a");
      expectv(xtlaxis(2), {0, -1, 0}, "b");  // c x a: b to the left
      // The kept orientation takes the turn up: it carries the axes as they were
      // to where they are.
      const M3 kept = {sb.keptmat[0], sb.keptmat[1], sb.keptmat[2], sb.keptmat[3], sb.keptmat[4],
                       sb.keptmat[5], sb.keptmat[6], sb.keptmat[7], sb.keptmat[8]};
      expectv(turnedby(kept, turnedby(start, {0, 0, 1})), {1, 0, 0}, "kept c");
      // The pair as unit vectors in the slot after the last crystal; the current
      // crystal given back; clinographic viewing off.
      expectv(slotvec(1, nxtl + 1), {0, 0, 1}, "kept face");
      expectv(slotvec(2, nxtl + 1), {1, 0, 0}, "kept vector");
      EXPECT_EQ(cb.ixtl, 1);
      EXPECT_EQ(sb.clino, 0);
      for (int k = 0; k < 9; k++) EXPECT_EQ(sb.clinoaxes[k], k % 4 == 0 ? 1 : 0);
      EXPECT_EQ(cb.alignvec, kAlignFace);
    }
}

// Either mode, given or derived second direction: the first direction of the crystal
// ends along +x and the second along +z, on a turned crystal.
TEST_F(CartAlign, FirstDirectionTowardsTheViewerSecondUp)
{
  struct Row {
    const char* what;
    V3 first, second;
    int mode, usedefault;
    V3 up;  // the second direction that ends up
  } rows[] = {
      {"face (1 1 0), default", {1, 1, 0}, {0, 0, 0}, kAlignFace, 1, {0, 0, 1}},
      {"face (2 0 0), default", {2, 0, 0}, {9, 9, 9}, kAlignFace, 1, {0, 0, 1}},
      {"face (0 1 1), default", {0, 1, 1}, {0, 0, 0}, kAlignFace, 1, {0, -1, 1}},
      {"face (1 2 2) with (2 -1 0)", {1, 2, 2}, {2, -1, 0}, kAlignFace, 0, {2, -1, 0}},
      {"vector (0 0 2) with face (1 0 0)", {0, 0, 2}, {1, 0, 0}, kAlignVector, 0, {1, 0, 0}},
      {"vector (-1 0.5 3), default", {-1, 0.5, 3}, {0, 0, 0}, kAlignVector, 1, {0, -3, 0.5}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    turnedaxes(kTurned3030);
    QalignFields f = fields(r.first, r.second, r.mode, r.usedefault);
    ASSERT_FALSE(qalign_refusal(f));
    qalign_ok(f);
    expectv(unit(inviewer(r.first)), {1, 0, 0}, "first");
    expectv(unit(inviewer(r.up)), {0, 0, 1}, "second");
    EXPECT_EQ(cb.alignvec, r.mode);
    expectv(slotvec(1, 2), unit(r.first), "kept first");
  }
}

// The derived second direction, perpendicular to the first and to x, is kept as a unit
// vector like a given one: (0, -l, k) divided by its length, or (0, 0, h) for (h 0 0).
// Before, it was kept as long as the first direction's part across x (0.707 for
// (1 1 0), 0.983 for (2 6 9)).
TEST_F(CartAlign, DerivedSecondDirectionIsKeptAsAUnitVector)
{
  struct Row {
    V3 first, second;
  } rows[] = {
      {{2, 0, 0}, {0, 0, 1}},
      {{-3, 0, 0}, {0, 0, -1}},
      {{1, 1, 0}, {0, 0, 1}},
      {{0, 3, 4}, {0, -0.8, 0.6}},
      {{2, 6, 9}, {0, -9 / std::sqrt(117.0), 6 / std::sqrt(117.0)}},
      {{-1, 0.5, 3}, {0, -3 / std::sqrt(9.25), 0.5 / std::sqrt(9.25)}},
      {{1, 1e-200, 0}, {0, 0, 1}},
  };
  for (const Row& r : rows) {
    turnedaxes(kUnturned);
    QalignFields f = fields(r.first, {0, 0, 0}, kAlignFace, 1);
    ASSERT_FALSE(qalign_refusal(f));
    qalign_ok(f);
    const V3 kept = slotvec(2, 2);
    expectv(kept, r.second, "derived", 1e-12);
    EXPECT_NEAR(std::sqrt(kept[0] * kept[0] + kept[1] * kept[1] + kept[2] * kept[2]), 1.0, 1e-12);
    const QalignFields next = qalign_copyin();
    for (int k = 0; k < 3; k++) EXPECT_EQ(next.second[k], slotvec(2, 2)[k]);
  }
}

TEST_F(CartAlign, OkRefusesADirectionlessVectorOrAPairNotPerpendicular)
{
  struct Row {
    V3 first, second;
    int usedefault;
    const char* refusal;  // null: accepted
  } rows[] = {
      {{0, 0, 0}, {0, 0, 1}, 0, kZero},
      {{0, 0, 0}, {0, 0, 1}, 1, kZero},
      {{0.0005, 0, 0}, {0, 0, 1}, 1, kZero},
      {{1, 1, 1}, {0, 0, 0}, 0, kZero},
      {{1, 1, 1}, {0, 0, 0}, 1, nullptr},  // the second is derived, not looked at
      {{1, 1, 0}, {1, 0, 0}, 0, kZone},
      {{1, 1, 0}, {1, 0, 0}, 1, nullptr},
      {{1, 1, 0}, {1, -0.999, 0}, 0, kZone},
      {{1, 1, 0}, {1, -1, 5}, 0, nullptr},
      {{0.3, 0.4, 0}, {-4, 3, 0}, 0, nullptr},
  };
  for (const Row& r : rows)
    for (int mode : {kAlignFace, kAlignVector}) {
      SCOPED_TRACE(testing::Message() << "(" << r.first[0] << " " << r.first[1] << " " << r.first[2] << ") ("
                                      << r.second[0] << " " << r.second[1] << " " << r.second[2] << ") default "
                                      << r.usedefault << ", mode " << mode);
      ui.clear();
      for (int k = 1; k <= 3; k++) cb.epicart(k, 1, 1, 2) = cb.epicart(k, 2, 1, 2) = 7;
      const QalignFields f = fields(r.first, r.second, mode, r.usedefault);
      // The refusal goes to a box titled "Error", shown by the dialog.
      const Refusal why = qalign_refusal(f);
      EXPECT_EQ(why.texts, r.refusal ? std::vector<std::string>{r.refusal} : std::vector<std::string>{});
      if (why) {
        EXPECT_EQ(why.title, "Error");
      }
      EXPECT_EQ(ui.count("message"), 0);
      EXPECT_EQ(cb.epicart(1, 1, 1, 2), 7);  // nothing stored
    }
}

}  // namespace vx::test
