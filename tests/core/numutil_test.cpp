// Matrix routines against numpy, colour packing over every byte, kept scaling values.
#include "core/keepscale.h"
#include "core/matrix.h"
#include "core/packedcolour.h"
#include "core/vec3.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "devsupport/textfile.h"
#include "support/fixture.h"

namespace vx::test {
namespace {

// Lines printed by the numpy script (a missing python or numpy fails the test).
std::vector<std::string> numpycases()
{
  // A failed command yields an empty list, which the callers turn into a test failure by asserting
  // that there are lines.
  dev::Run r = dev::runcommand("/usr/bin/python3 " VORIX_TEST_DATA "/numutil_oracle.py");
  return r.ok ? dev::lines(r.out) : std::vector<std::string>{};
}

// Reads from where the stream stands, so calls in a row split one line into its matrices. A line
// that is too short leaves the missing values at 0 and the stream failed.
std::vector<double> take(std::istringstream& in, int count)
{
  std::vector<double> v(static_cast<size_t>(count));
  for (double& x : v) in >> x;
  return v;
}

double maxabs(const std::vector<double>& v)
{
  double m = 0;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m;
}

TEST(Matinv, MatchesNumpyForRandomMatricesOfSeveralSizes)
{
  const auto lines = numpycases();
  ASSERT_FALSE(lines.empty()) << "numpy oracle did not run";
  int tested = 0;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    // The script's output mixes several kinds of case; the "mul" and "sq" lines belong to the
    // Matmul3 test.
    if (kind != "inv") continue;
    int n = 0;
    in >> n;
    auto a = take(in, n * n);
    // The order of the reads is the format of the line: kind, n, the matrix, its inverse, the
    // determinant.
    const auto inv = take(in, n * n);
    double det = 0;
    in >> det;
    // One check after the last read covers the earlier ones, since a failed stream stays failed.
    ASSERT_TRUE(in) << line.substr(0, 60);
    std::vector<int> l(static_cast<size_t>(n)), m(static_cast<size_t>(n));
    double d = -99;
    // The inverse replaces the matrix in a; l and m are work arrays of n entries.
    matinv(a.data(), n, d, l.data(), m.data());
    EXPECT_NEAR(d, det, 1e-12 * std::fabs(det)) << "n " << n;
    // The tolerance follows the largest element of the inverse, because small elements can be
    // differences of large terms. With a largest element of 50 it is 5e-11 for the whole matrix.
    const double scale = maxabs(inv);
    for (int k = 0; k < n * n; k++)
      ASSERT_NEAR(a[k], inv[k], 1e-12 * scale) << "n " << n << " element " << k;
    tested++;
  }
  EXPECT_EQ(tested, 45);  // 20 of 3 x 3, 20 of 5 x 5, 5 of 8 x 8
}

// Matrices whose inverse and determinant are known exactly.
TEST(Matinv, ExactAndSingularCases)
{
  struct Case {
    const char* what;
    std::vector<double> a;  // column by column
    double det;
    std::vector<double> inv;  // empty: singular
  };
  // {I3, I3 + 9} in the table picks the vector's iterator-pair constructor and copies the nine
  // values.
  const double I3[] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  // Singular here means what matinv reports with determinant 0: also a pivot too large or too
  // small for it, though 1e31 x 1 x 1 is not zero, and a NaN.
  const Case cases[] = {
      {"identity", {I3, I3 + 9}, 1.0, {I3, I3 + 9}},
      // a cyclic permutation: the inverse is the transpose, determinant +1; every
      // step needs a row or column exchange
      {"permutation", {0, 1, 0, 0, 0, 1, 1, 0, 0}, 1.0, {0, 0, 1, 1, 0, 0, 0, 1, 0}},
      // exchange of two rows: determinant -1, its own inverse
      {"swap", {0, 1, 0, 1, 0, 0, 0, 0, 1}, -1.0, {0, 1, 0, 1, 0, 0, 0, 0, 1}},
      {"diagonal", {2, 0, 0, 0, -4, 0, 0, 0, 0.5}, -4.0, {0.5, 0, 0, 0, -0.25, 0, 0, 0, 2}},
      {"zero second row", {1, 0, 3, 2, 0, 5, 4, 0, 7}, 0.0, {}},
      {"zero matrix", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.0, {}},
      {"pivot above 1e30", {1e31, 0, 0, 0, 1, 0, 0, 0, 1}, 0.0, {}},
      {"pivot below 1e-20", {1e-21, 0, 0, 0, 1e-21, 0, 0, 0, 1e-21}, 0.0, {}},
      {"NaN", {NAN, 0, 0, 0, 1, 0, 0, 0, 1}, 0.0, {}},
  };
  for (const Case& c : cases) {
    auto a = c.a;
    int l[3], m[3];
    double d = -99;
    matinv(a.data(), 3, d, l, m);
    EXPECT_EQ(d, c.det) << c.what;
    // For a singular case inv is empty, so nothing is asked of what matinv leaves in a.
    for (size_t k = 0; k < c.inv.size(); k++) EXPECT_NEAR(a[k], c.inv[k], 1e-15) << c.what << " " << k;
  }
}

TEST(Matinv, OneByOneAndEmpty)
{
  double a = 4.0, d = 0;
  int l, m;
  matinv(&a, 1, d, &l, &m);
  EXPECT_EQ(d, 4.0);
  EXPECT_EQ(a, 0.25);
  // Order 0 gives the empty product, 1, and leaves a at the 0.25 of the call before.
  matinv(&a, 0, d, &l, &m);
  EXPECT_EQ(d, 1.0);
  EXPECT_EQ(a, 0.25);
}

TEST(Matmul3, ProductsMatchNumpyAlsoWithTheSameMatrix)
{
  const auto lines = numpycases();
  ASSERT_FALSE(lines.empty()) << "numpy oracle did not run";
  int mul = 0, sq = 0;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    if (kind == "mul") {
      const auto a = take(in, 9);
      auto b = take(in, 9);
      const auto ab = take(in, 9);
      // The product A x B replaces b, which is why b alone is not const.
      matmul3(a.data(), b.data());
      for (int k = 0; k < 9; k++) EXPECT_NEAR(b[k], ab[k], 1e-13) << line.substr(0, 40);
      mul++;
    } else if (kind == "sq") {
      auto a = take(in, 9);
      const auto aa = take(in, 9);
      // With both arguments the same array, this holds only if no element is overwritten while a
      // later sum still needs it.
      matmul3(a.data(), a.data());  // A x A into A itself
      for (int k = 0; k < 9; k++) EXPECT_NEAR(a[k], aa[k], 1e-13) << line.substr(0, 40);
      sq++;
    }
  }
  EXPECT_EQ(mul, 10);
  EXPECT_EQ(sq, 10);
}

TEST(Vector3, DotCrossAndNormalise)
{
  struct Case {
    double a[3], b[3];
    double dot;
    double cross[3];
  } cases[] = {
      {{1, 0, 0}, {0, 1, 0}, 0, {0, 0, 1}},
      {{0, 1, 0}, {1, 0, 0}, 0, {0, 0, -1}},
      {{0, 0, 1}, {1, 0, 0}, 0, {0, 1, 0}},
      {{1, 2, 3}, {4, 5, 6}, 32, {-3, 6, -3}},
      {{2, -1, 0.5}, {2, -1, 0.5}, 5.25, {0, 0, 0}},
  };
  // Exact comparison works because the products and sums are exact in binary: 4 + 10 + 18 = 32,
  // and 4 + 1 + 0.25 = 5.25.
  for (const Case& c : cases) {
    EXPECT_EQ(dot3(c.a, c.b), c.dot);
    double r[3];
    cross3(c.a, c.b, r);
    for (int k = 0; k < 3; k++) EXPECT_EQ(r[k], c.cross[k]) << c.a[0] << " " << c.b[0] << " " << k;
  }

  // A vector without a usable length returns false and keeps its values; otherwise it is divided
  // by its length in place, as (3, 0, 4) by 5.
  struct Norm {
    double v[3];
    bool ok;
    double unit[3];  // the vector afterwards
  } norms[] = {
      {{3, 0, 4}, true, {0.6, 0, 0.8}},
      {{0, -2, 0}, true, {0, -1, 0}},
      {{0, 0, 0}, false, {0, 0, 0}},
      {{NAN, 1, 0}, false, {NAN, 1, 0}},
  };
  for (const Norm& n : norms) {
    double v[3] = {n.v[0], n.v[1], n.v[2]};
    EXPECT_EQ(normalise3(v), n.ok);
    for (int k = 0; k < 3; k++) {
      // NaN is unequal even to itself, so it needs its own check.
      if (std::isnan(n.unit[k])) {
        EXPECT_TRUE(std::isnan(v[k]));
      } else {
        EXPECT_DOUBLE_EQ(v[k], n.unit[k]) << n.v[0] << " " << n.v[1] << " " << n.v[2] << " " << k;
      }
    }
  }
}

TEST(Unitmat, SetsTheIdentity)
{
  double a[9];
  // Filled with a value the identity does not contain, so an element left unwritten shows.
  for (double& x : a) x = 7;
  unitmat(a);
  const double want[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int k = 0; k < 9; k++) EXPECT_EQ(a[k], want[k]);
}

TEST(Colour, PackAndUnpackEveryByteTriple)
{
  // Mismatches are counted and checked once, rather than running an expectation for each of the
  // 16.7 million triples.
  int bad = 0;
  for (int r = 0; r < 256; r++)
    for (int g = 0; g < 256; g++)
      for (int b = 0; b < 256; b++) {
        const int c = rgbpack(r, g, b);
        // Red is the lowest byte: (1, 2, 3) packs to 1 + 512 + 196608 = 197121.
        if (c != r + 256 * g + 65536 * b || rgbcomp(c, 0) != r || rgbcomp(c, 1) != g ||
            rgbcomp(c, 2) != b)
          bad++;
      }
  EXPECT_EQ(bad, 0);
  // A component index outside 0 to 2 gives 0.
  EXPECT_EQ(rgbcomp(0xffffff, 3), 0);
  EXPECT_EQ(rgbcomp(0xffffff, -1), 0);
  // the parts above a byte of g and b are masked off
  EXPECT_EQ(rgbpack(0, 0x1ff, 0x1ff), 0xffff00);
}

// Typed components out of range take their nearest byte and leave the others alone.
TEST(Colour, ClampedPack)
{
  // In (-1, 128, 256) red becomes 0 and blue 255, which gives 0xff8000.
  const struct {
    int r, g, b, packed;
  } cases[] = {{12, 34, 56, 3678732},      {300, 0, 0, 255},        {0, 300, 0, 0xff00},
               {-1, 128, 256, 0xff8000},   {0, -5, 1000, 0xff0000}, {INT_MIN, INT_MAX, 7, 0x07ff00}};
  for (const auto& c : cases) EXPECT_EQ(rgbclamp(c.r, c.g, c.b), c.packed) << c.r << " " << c.g << " " << c.b;
}

TEST(Colour, SixteenBitComponents)
{
  // A byte b widens to b x 257, returned as a signed 16-bit value: 255 gives 65535, read as -1,
  // and 128 gives 32896 - 65536 = -32640.
  EXPECT_EQ(qdcomp(rgbpack(255, 0, 0), 0), -1);
  EXPECT_EQ(qdcomp(rgbpack(0, 128, 0), 1), -32640);  // 0x8080
  EXPECT_EQ(qdcomp(rgbpack(0, 0, 0), 2), 0);
  EXPECT_EQ(qdcomp(rgbpack(9, 9, 9), 3), 0);
  for (int b = 0; b < 256; b++) {  // b x 257 as a 16-bit pattern
    EXPECT_EQ(static_cast<std::uint16_t>(qdcomp(rgbpack(0, 0, b), 2)), b * 257) << b;
  }

  struct Case {
    int r, g, b, want;
  };
  // The high byte of each 16-bit component is kept, so 32768 gives 128 and 255 gives 0.
  const Case cases[] = {
      {65535, 0, 32768, 255 + 65536 * 128},
      {-1, -32768, 255, 255 + 256 * 128},  // negative ints are unsigned 16-bit values
      {0x1234, 0xabcd, 0x00ff, 0x12 + 256 * 0xab},
  };
  for (const Case& c : cases) EXPECT_EQ(rgb16pack(c.r, c.g, c.b), c.want) << c.r << " " << c.g << " " << c.b;
  // every byte survives the trip to 16 bits and back
  for (int b = 0; b < 256; b++) {
    // A bare b is a packed colour with only red set. The cast undoes the sign, and the high byte
    // of b x 257 is b again.
    const int q = static_cast<std::uint16_t>(qdcomp(b, 0));
    EXPECT_EQ(rgb16pack(q, q, q), rgbpack(b, b, b)) << b;
  }
}

class Keepscale : public ModelTest {};

TEST_F(Keepscale, RestoresAllEightValues)
{
  // Each of the six doubles gets its own offset, so two values exchanged in keepscale would show.
  // The bases are exact in binary, which allows the exact comparisons below.
  auto set = [](double base, int mode) {
    sb.scalescr = base + 1;
    sb.scalepr = base + 2;
    sb.scalepl = base + 3;
    sb.rescale = base + 4;
    sb.origin[0] = base + 5;
    sb.origin[1] = base + 6;
    sb.scalemode = mode;
    sb.autocen = mode + 1;
  };
  set(0.125, 1);
  // 0 saves the values and 1 puts them back; the set between them changes all eight, so a value
  // not restored would show as 101.5 instead of 1.125, for instance.
  keepscale(0);
  set(100.5, 7);
  keepscale(1);
  EXPECT_EQ(sb.scalescr, 1.125);
  EXPECT_EQ(sb.scalepr, 2.125);
  EXPECT_EQ(sb.scalepl, 3.125);
  EXPECT_EQ(sb.rescale, 4.125);
  EXPECT_EQ(sb.origin[0], 5.125);
  EXPECT_EQ(sb.origin[1], 6.125);
  EXPECT_EQ(sb.scalemode, 1);
  EXPECT_EQ(sb.autocen, 2);
}

}  // namespace
}  // namespace vx::test
