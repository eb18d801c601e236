// "Align Face or Vector" without its window: what OK refuses (zone rule in 64 bits),
// the derived second direction, where the setting is kept (the slot after the last
// crystal, the spare one with 20 crystals), and the orientation OK turns the model to
// (scipy as the oracle), whatever the orientation before.
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "dialogs/view/align_data.h"
#include "files/startup.h"
#include "support/fixture.h"
#include "turns_oracle.h"

namespace vx::test {

namespace {

using V3 = std::array<double, 3>;

V3 cross(const V3& a, const V3& b)
{
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

V3 unit(const V3& a)
{
  const double n = std::sqrt(dot(a, a));
  return {a[0] / n, a[1] / n, a[2] / n};
}

V3 turned(const Mat& m, const V3& v)
{
  V3 r{};
  for (int i = 0; i < 3; i++) r[i] = m[i] * v[0] + m[i + 3] * v[1] + m[i + 6] * v[2];
  return r;
}

// Crystal 1 with the axes a, b, c (viewer frame) turned by m; the reciprocal axes
// worked out here.
void setcrystal(const std::array<V3, 3>& abc, const Mat& m)
{
  std::array<V3, 3> t = {turned(m, abc[0]), turned(m, abc[1]), turned(m, abc[2])};
  const double vol = dot(t[0], cross(t[1], t[2]));
  std::array<V3, 3> r = {cross(t[1], t[2]), cross(t[2], t[0]), cross(t[0], t[1])};
  for (int a = 1; a <= 3; a++)
    for (int k = 1; k <= 3; k++) {
      cb.axismat(a, k, 1) = t[a - 1][k - 1];
      cb.axisinv(a, k, 1) = r[a - 1][k - 1] / vol;
    }
}

V3 axis(int a) { return {cb.axismat(a, 1, 1), cb.axismat(a, 2, 1), cb.axismat(a, 3, 1)}; }
V3 recip(int a) { return {cb.axisinv(a, 1, 1), cb.axisinv(a, 2, 1), cb.axisinv(a, 3, 1)}; }

const std::array<V3, 3> kCubic = {V3{1, 0, 0}, V3{0, 1, 0}, V3{0, 0, 1}};
// Hexagonal a 1, c 1.6 with a along x and b at 120 degrees in the x-y plane.
const std::array<V3, 3> kHexagonal = {V3{1, 0, 0}, V3{-0.5, std::sqrt(3.0) / 2, 0}, V3{0, 0, 1.6}};
const Mat kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

class AlignData : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    initdefaults();
    cb.nxtl = 1;
    unitmat(sb.keptmat);
    unitmat(sb.clinoaxes);
  }
  static AlignFields fields(std::vector<int> first, std::vector<int> second, int mode, int usedefault)
  {
    AlignFields f;
    for (int k = 0; k < 3; k++) {
      f.first[k] = first[k];
      f.second[k] = second[k];
    }
    f.mode = mode;
    f.usedefault = usedefault;
    return f;
  }
};

}  // namespace

TEST_F(AlignData, OkRefusesZeroTriplesAndTriplesOffTheZone)
{
  const char* zero = "All indices cannot be zero";
  const char* zone = "Face and vector must satisfy  hu + kv + lw = 0";
  struct Row {
    std::vector<int> first, second;
    int usedefault;
    const char* refusal;
  } rows[] = {
      {{0, 0, 0}, {0, 0, 1}, 0, zero},
      {{0, 0, 0}, {0, 0, 1}, 1, zero},
      {{1, 1, 1}, {0, 0, 0}, 0, zero},
      {{1, 1, 1}, {0, 0, 0}, 1, nullptr},  // the second is derived, not tested
      {{1, 1, 1}, {1, 1, 0}, 0, zone},
      {{1, 1, 1}, {1, 1, 0}, 1, nullptr},
      {{1, 1, 1}, {1, -1, 0}, 0, nullptr},
      {{2, -1, 3}, {1, 5, 1}, 0, nullptr},
      // 65536 x 65536 is 2^32: a sum in 32 bits wraps to 0 and would let these pass.
      {{65536, 0, 0}, {65536, 0, 0}, 0, zone},
      {{65536, 65536, 0}, {65536, -65535, 0}, 0, zone},
      {{100000, -100000, 1}, {100000, 100000, 0}, 0, nullptr},
  };
  for (const Row& r : rows)
    for (int mode : {kAlignFace, kAlignVector}) {
      AlignFields f = fields(r.first, r.second, mode, r.usedefault);
      EXPECT_EQ(align_refusal(f), r.refusal ? r.refusal : "")
          << r.first[0] << r.first[1] << r.first[2] << " " << r.usedefault;
    }
}

TEST_F(AlignData, DefaultSecondDirectionLiesInTheZone)
{
  struct Row {
    int first[3], second[3];
  } rows[] = {{{1, 0, 0}, {0, 0, 1}}, {{-2, 0, 0}, {0, 0, -2}}, {{0, 1, 1}, {0, -1, 1}},
              {{1, 1, 0}, {0, 0, 1}}, {{1, 2, 3}, {0, -3, 2}}, {{0, 0, 5}, {0, -5, 0}}};
  for (const Row& r : rows) {
    int got[3] = {9, 9, 9};
    aligndefault(r.first, got);
    for (int k = 0; k < 3; k++) EXPECT_EQ(got[k], r.second[k]) << r.first[0] << r.first[1] << r.first[2];
    EXPECT_EQ(r.first[0] * got[0] + r.first[1] * got[1] + r.first[2] * got[2], 0);
  }
}

// The setting lives after the last crystal; with the full 20 it is the spare slot.
TEST_F(AlignData, SettingIsKeptInTheSlotAfterTheLastCrystal)
{
  for (int n : {1, 3, 19, 20}) {
    SCOPED_TRACE(n);
    cb.nxtl = n;
    const int slot = n + 1;
    ASSERT_LE(slot, kXtlSlots);
    EXPECT_EQ(alignslot(), slot);
    for (int k = 1; k <= 3; k++) {
      cb.epirel(k, 1, 1, slot) = k;       // face entries of the host side
      cb.epirel(k, 2, 1, slot) = -k;      // vector entries
      cb.epirel(k, 1, 1, n) = 7;          // the last crystal's own relation
    }
    cb.ixtl = 1;
    AlignFields f = align_copyin();
    EXPECT_EQ(cb.ixtl, 1);  // the slot past the last crystal is no crystal to work on
    EXPECT_EQ(f.first[2], 3);
    EXPECT_EQ(f.second[1], -2);
    setcrystal(kCubic, kIdentity);
    AlignFields g = fields({1, 0, 0}, {0, 0, 0}, kAlignFace, 1);
    align_ok(g);
    EXPECT_EQ(cb.ixtl, 1);
    EXPECT_EQ(cb.epirel(1, 1, 1, slot), 1);
    EXPECT_EQ(cb.epirel(3, 2, 1, slot), 1);  // the derived [001] in place of the typed one
    EXPECT_EQ(cb.epirel(1, 1, 1, n), 7);
  }
}

TEST_F(AlignData, ModeIsKeptAtOnceAndReadBack)
{
  for (int mode : {kAlignVector, kAlignFace}) {
    align_storemode(mode);
    EXPECT_EQ(cb.alignvec, mode);
    EXPECT_EQ(align_copyin().mode, mode);
    EXPECT_EQ(align_copyin().usedefault, 0);
  }
}

// OK turns the model so that the first direction points at the viewer (+x) and the
// second up (+z), by the one turn scipy gives, from the crystal set up with a along x;
// from any other orientation the crystal ends in the same place.
TEST_F(AlignData, OkTurnsTheFirstDirectionToTheViewerAndTheSecondUp)
{
  struct Row {
    const char* what;
    const std::array<V3, 3>* cell;
    std::vector<int> first, second;
    int mode, usedefault;
    Turn turn;  // the turn from the setting with a along x
  } rows[] = {
      {"cubic (110), default", &kCubic, {1, 1, 0}, {0, 0, 0}, kAlignFace, 1, {{0, 0, 1}, -45}},
      {"hexagonal (100), default", &kHexagonal, {1, 0, 0}, {0, 0, 0}, kAlignFace, 1, {{0, 0, 1}, -30}},
      {"cubic (100) with [001]", &kCubic, {1, 0, 0}, {0, 0, 1}, kAlignFace, 0, {{0, 0, 1}, 0}},
      {"cubic (010) with [100]", &kCubic, {0, 1, 0}, {1, 0, 0}, kAlignFace, 0, {{1, 1, 1}, -120}},
      {"cubic [001] with (100)", &kCubic, {0, 0, 1}, {1, 0, 0}, kAlignVector, 0, {{1, 0, 1}, 180}},
  };
  // The setting with a along x, and two orientations of no particular kind; then the
  // turn of each row (one python process for all).
  std::vector<std::vector<Turn>> turns = {{{{0.3, -0.8, 2.1}, 143}}, {{{-1, 0.2, 0.5}, -61}}};
  for (const Row& r : rows) turns.push_back({r.turn});
  const std::vector<Mat> scipy = scipysequences(turns);
  const Mat starts[] = {kIdentity, scipy[0], scipy[1]};
  for (const Row& r : rows) {
    const Mat want = scipy[static_cast<std::size_t>(2 + (&r - rows))];
    for (int start = 0; start < 3; start++) {
      SCOPED_TRACE(testing::Message() << r.what << ", start " << start);
      const Mat& before = starts[start];
      setcrystal(*r.cell, before);
      unitmat(sb.keptmat);
      sb.clino = 1;
      std::memcpy(sb.clinoaxes, cb.clinomat, sizeof sb.clinoaxes);
      AlignFields f = fields(r.first, r.second, r.mode, r.usedefault);
      ASSERT_EQ(align_refusal(f), "");
      align_ok(f);
      // The axes end as the turn puts them from the setting with a along x.
      for (int a = 1; a <= 3; a++) {
        const V3 w = turned(want, (*r.cell)[a - 1]);
        for (int k = 0; k < 3; k++) EXPECT_NEAR(axis(a)[k], w[k], 1e-6) << "axis " << a;
      }
      if (start == 0) expectmat(sb.viewmat, want);
      // The model's turn is taken up by the kept orientation.
      for (int a = 1; a <= 3; a++) {
        const V3 w = turned(want, (*r.cell)[a - 1]);
        const V3 k = turned(Mat{sb.keptmat[0], sb.keptmat[1], sb.keptmat[2], sb.keptmat[3], sb.keptmat[4],
                                sb.keptmat[5], sb.keptmat[6], sb.keptmat[7], sb.keptmat[8]},
                            turned(before, (*r.cell)[a - 1]));
        for (int c = 0; c < 3; c++) EXPECT_NEAR(k[c], w[c], 1e-6) << "kept, axis " << a;
      }
      EXPECT_EQ(sb.clino, 0);
      for (int k = 0; k < 9; k++) EXPECT_EQ(sb.clinoaxes[k], k % 4 == 0 ? 1 : 0);
      EXPECT_EQ(cb.alignvec, r.mode);
    }
  }
}

// After the hexagonal (100) alignment the view direction is [2 1 0] in the crystal
// axes, the normal of (100), and the vertical is c.
TEST_F(AlignData, HexagonalFaceAlignedShowsItsIndicesAlongTheView)
{
  setcrystal(kHexagonal, kIdentity);
  AlignFields f = fields({1, 0, 0}, {0, 0, 0}, kAlignFace, 1);
  align_ok(f);
  // Components along x (the view) and z (the vertical) of the reciprocal and the
  // direct axes, as unit triples.
  const V3 viewvector = unit({recip(1)[0], recip(2)[0], recip(3)[0]});
  const V3 viewface = unit({axis(1)[0], axis(2)[0], axis(3)[0]});
  const V3 upvector = unit({recip(1)[2], recip(2)[2], recip(3)[2]});
  const V3 expect[3] = {{2 / std::sqrt(5.0), 1 / std::sqrt(5.0), 0}, {1, 0, 0}, {0, 0, 1}};
  const V3 got[3] = {viewvector, viewface, upvector};
  for (int i = 0; i < 3; i++)
    for (int k = 0; k < 3; k++) EXPECT_NEAR(got[i][k], expect[i][k], 1e-6) << i << " " << k;
  EXPECT_NEAR(viewvector[0], 0.894, 5e-4);
  EXPECT_NEAR(viewvector[1], 0.447, 5e-4);
}

// Two OKs with the same setting: the second leaves the crystal where the first put it.
TEST_F(AlignData, SecondOkWithTheSameSettingDoesNotMoveTheCrystal)
{
  setcrystal(kHexagonal, scipyturns({{{1, 2, 3}, 77}}));
  AlignFields f = fields({1, -1, 2}, {1, 1, 0}, kAlignFace, 0);
  align_ok(f);
  std::array<V3, 3> first = {axis(1), axis(2), axis(3)};
  align_ok(f);
  expectmat(sb.viewmat, kIdentity);
  for (int a = 1; a <= 3; a++)
    for (int k = 0; k < 3; k++) EXPECT_NEAR(axis(a)[k], first[a - 1][k], 1e-9);
}

}  // namespace vx::test
