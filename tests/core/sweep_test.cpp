// The sweep of composite crystals (support/sweep.h): a few hundred generated twins and
// intergrowths, each against the intersection of its individuals' own half-spaces and
// their union. A failing case prints its row (seed, index and every parameter); the
// same seed and index give the same crystal again. scripts/sweep runs any seed and
// count: VORIX_SWEEP_SEED, VORIX_SWEEP_COUNT and VORIX_SWEEP_FIRST choose the cases.
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "support/fixture.h"
#include "support/oracle_union.h"
#include "support/polytope.h"
#include "support/sweep.h"

namespace vx {
namespace {

class Sweep : public test::ModelTest {};

long envnumber(const char* name, long fallback)
{
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// The independent construction itself, against closed forms and against scipy's
// half-space intersection and union (support/oracle_union.h): a cube, a cube cut
// exactly through two of its edges, two cubes that meet in a face, two that share a
// face plane, and a corner of 1e-9.
TEST_F(Sweep, TheClippedSolidsMeasureAsClosedFormsAndAsQhull)
{
  auto cube = [](double h, double cx) {
    return std::vector<test::Plane>{{{1, 0, 0}, h + cx}, {{-1, 0, 0}, h - cx}, {{0, 1, 0}, h},
                                    {{0, -1, 0}, h},     {{0, 0, 1}, h},       {{0, 0, -1}, h}};
  };
  double v = 0, a = 0;
  test::unionmeasure({cube(1, 0)}, v, a);
  EXPECT_NEAR(v, 8, 1e-12);
  EXPECT_NEAR(a, 24, 1e-12);
  std::vector<test::Plane> half = cube(1, 0);
  half.push_back({{1, 1, 0}, 0});  // through the edges at (1, -1) and (-1, 1)
  const test::Polytope p = test::solidof(half);
  EXPECT_NEAR(test::volume(p), 4, 1e-12);
  EXPECT_NEAR(test::surface(p), 12 + 2 * std::sqrt(8.0), 1e-12);  // two triangles, two squares, the cut
  EXPECT_EQ(test::cornersof(p, 1e-9).size(), 6u);
  // Two cubes pressed together: the face between them is inside.
  test::unionmeasure({cube(1, 0), cube(1, 2)}, v, a);
  EXPECT_NEAR(v, 16, 1e-12);
  EXPECT_NEAR(a, 40, 1e-12);
  // A corner cut off by 1e-9: one corner becomes three.
  std::vector<test::Plane> cut = cube(1, 0);
  cut.push_back({{1, 1, 1}, std::sqrt(3.0) * (1 - 1e-9)});
  EXPECT_EQ(test::cornersof(test::solidof(cut), 1e-13).size(), 10u);

  // Two wedges that meet in the plane z = 0 only, one plane of each tilted by 1e-11
  // and 1e-16: nothing between them (a corner a rounding beyond a plane, inside by the
  // tolerance, once gave a crossing beyond it).
  const std::vector<test::Plane> wedges = {{{0.35682268883526319, 0.93417213014110678, 6.6298586876427729e-12}, 0},
                                           {{0.89442719099991597, 0.44721359549995798, 0}, 0},
                                           {{0, 0, 1}, 0},
                                           {{0.53324409081172774, 0.84596142915287498, -6.6298466098623001e-12}, 0},
                                           {{-0.17888543819998298, 0.98386991009990787, -7.3478807948841202e-17}, 0},
                                           {{1.0953573965284054e-16, -5.4767869826420269e-17, -1}, 0},
                                           {{1, 0, 0}, 1},
                                           {{-1, 0, 0}, 1},
                                           {{0, 1, 0}, 1},
                                           {{0, -1, 0}, 1},
                                           {{0, 0, 1}, 1},
                                           {{0, 0, -1}, 1}};
  const test::Polytope w = test::solidof(wedges);
  EXPECT_NEAR(test::volume(w), 0, 1e-12);
  EXPECT_NEAR(test::surface(w), 2.5 - 2.0 / 11, 1e-9);  // both sides of the quadrilateral in z = 0

  // Against scipy on a few unions of turned and moved boxes, in one run of the oracle
  // each.
  const std::vector<std::vector<std::vector<test::Plane>>> sets = {
      {cube(1, 0), cube(0.7, 0.9)},
      {cube(1, 0), half, cube(0.5, -0.8)},
      {half,
       {{{-1, -1, 0}, 0},
        {{1, 0, 0}, 1},
        {{-1, 0, 0}, 1},
        {{0, 1, 0}, 1},
        {{0, -1, 0}, 1},
        {{0, 0, 1}, 1},
        {{0, 0, -1}, 1},
        {{1, 1, 1}, 1.2}}},
  };
  for (const auto& s : sets) {
    double sv = 0, sa = 0;
    std::string err;
    ASSERT_TRUE(test::unionVolumeArea(s, sv, sa, err)) << err;
    test::unionmeasure(s, v, a);
    EXPECT_NEAR(v, sv, 1e-6);
    EXPECT_NEAR(a, sa, 1e-4);
  }
}

// The sweep: every case agrees with its oracle. The default run is the one CI makes;
// the environment chooses another.
TEST_F(Sweep, CompositeCrystalsAgreeWithTheirIndividualsHalfSpaces)
{
  const unsigned seed = static_cast<unsigned>(envnumber("VORIX_SWEEP_SEED", 85));
  const int count = static_cast<int>(envnumber("VORIX_SWEEP_COUNT", 300));
  const int first = static_cast<int>(envnumber("VORIX_SWEEP_FIRST", 0));
  const std::string dir = test::tempDir("sweep");
  std::map<std::string, int> byclass, bykind;
  int failing = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = first; i < first + count; i++) {
    const test::SweepCase c = test::sweepcase(seed, i, ui);
    bykind[c.kind]++;
    const std::vector<test::SweepFault> faults = test::sweepcheck(c, ui, dir);
    if (faults.empty()) continue;
    failing++;
    std::string text = test::describe(c);
    std::map<std::string, bool> seen;
    for (const test::SweepFault& f : faults) {
      text += "\n    " + f.kind + ": " + f.text;
      if (!seen[f.kind]) byclass[c.kind + " / " + f.kind]++;
      seen[f.kind] = true;
    }
    ADD_FAILURE() << text;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::string summary = "sweep seed " + std::to_string(seed) + ", cases " + std::to_string(first) + ".." +
                        std::to_string(first + count - 1) + ": " + std::to_string(failing) + " failing in " +
                        std::to_string(seconds) + " s;";
  for (const auto& [k, n] : bykind) summary += " " + k + " " + std::to_string(n);
  for (const auto& [k, n] : byclass) summary += "\n  " + k + ": " + std::to_string(n);
  std::printf("%s\n", summary.c_str());
}

}  // namespace
}  // namespace vx
