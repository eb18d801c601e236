// The corners, corner faces and edges of random closed crystals against an independent
// half-space intersection (qhull through scipy).
#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"

namespace vx {
namespace {

using test::Cell;
using test::Form;
using test::Plane;
using test::Point;

class Oracle : public test::ModelTest {};

// Tolerance of the comparison with the oracle (model units).
constexpr double kTol = 1e-6;

// What the engine left for crystal 1.
struct Result {
  std::string name;
  std::vector<Plane> planes;               // faces 1..nface
  std::vector<Point> corners;
  std::vector<std::set<int>> cornerfaces;  // face numbers, 1-based
  int edges = 0;
};

Result takeResult(const std::string& name)
{
  Result r;
  r.name = name;
  r.planes = test::facePlanes(1, cb.nface);
  for (int c = cb.cornfirst(1); c <= cb.cornlast(1); c++) {
    r.corners.push_back({cb.cornxyz(1, c), cb.cornxyz(2, c), cb.cornxyz(3, c)});
    std::set<int> f;
    for (int s = 1; s <= cb.cornnf(c); s++) f.insert(cb.cornface(s, c));
    r.cornerfaces.push_back(f);
  }
  r.edges = cb.edgelast(1) - cb.edgefirst(1) + 1;
  return r;
}

// Compares one engine result with the oracle's vertices.
void compare(const Result& r, const std::vector<Point>& vert)
{
  SCOPED_TRACE(r.name);
  ASSERT_EQ(r.corners.size(), vert.size()) << "corner count";
  std::set<int> showing;
  for (const Point& v : vert) {
    std::set<int> on;
    for (size_t f = 0; f < r.planes.size(); f++) {
      const Plane& p = r.planes[f];
      if (std::fabs(p.n[0] * v[0] + p.n[1] * v[1] + p.n[2] * v[2] - p.d) <= kTol) on.insert(int(f) + 1);
    }
    int match = -1;
    for (size_t c = 0; c < r.corners.size(); c++)
      if (std::fabs(r.corners[c][0] - v[0]) <= kTol && std::fabs(r.corners[c][1] - v[1]) <= kTol &&
          std::fabs(r.corners[c][2] - v[2]) <= kTol)
        match = int(c);
    ASSERT_GE(match, 0) << "no corner at oracle vertex " << v[0] << " " << v[1] << " " << v[2];
    EXPECT_EQ(r.cornerfaces[match], on) << "faces of the corner at " << v[0] << " " << v[1] << " " << v[2];
    for (int f : on) showing.insert(f);
  }
  // A face shows when three or more vertices lie on it.
  int nshow = 0;
  for (int f : showing) {
    int n = 0;
    for (const auto& fs : r.cornerfaces) n += fs.count(f) ? 1 : 0;
    nshow += n >= 3;
  }
  EXPECT_EQ(int(vert.size()) - r.edges + nshow, 2) << "Euler: V " << vert.size() << ", E " << r.edges
                                                   << ", F " << nshow;
}

void compareAll(const std::vector<Result>& results)
{
  std::vector<std::vector<Plane>> sets;
  for (const Result& r : results) sets.push_back(r.planes);
  std::vector<std::vector<Point>> vert;
  std::string err;
  ASSERT_TRUE(test::halfspaceVertices(sets, vert, err)) << err;
  ASSERT_EQ(vert.size(), results.size());
  for (size_t i = 0; i < results.size(); i++) compare(results[i], vert[i]);
}

// --- random crystals through the whole calculation -----------------------------------

struct System {
  const char* name;
  std::vector<int> classes;
  bool rhomb;
};

// The seven systems; the trigonal classes in both cell settings.
const System kSystems[] = {
    {"triclinic", {1, 2}, false},
    {"monoclinic", {3, 4, 5}, false},
    {"orthorhombic", {6, 7, 8}, false},
    {"trigonal (hexagonal axes)", {9, 10, 11, 12, 13, 111, 112, 113}, false},
    {"trigonal (rhombohedral axes)", {9, 10, 11, 12, 13}, true},
    {"tetragonal", {14, 15, 16, 17, 18, 19, 20, 119}, false},
    {"hexagonal", {21, 22, 23, 24, 25, 26, 27, 126}, false},
    {"cubic", {28, 29, 30, 31, 32}, false},
};

Cell randomCell(const System& s, std::mt19937& rng)
{
  std::uniform_real_distribution<double> len(0.6, 2.0), ang(65, 115), rh(50, 100);
  std::string n = s.name;
  double a = len(rng), b = len(rng), c = len(rng);
  if (n == "triclinic") {
    // Angles near each other always form a cell.
    double base = ang(rng);
    std::uniform_real_distribution<double> dev(-12, 12);
    return {a, b, c, base + dev(rng), base + dev(rng), base + dev(rng)};
  }
  if (n == "monoclinic") return {a, b, c, 90, ang(rng), 90};
  if (n == "orthorhombic") return {a, b, c, 90, 90, 90};
  if (s.rhomb) {
    double al = rh(rng);
    return {a, a, a, al, al, al};
  }
  if (n == "tetragonal") return {a, a, c, 90, 90, 90};
  if (n == "cubic") return {a, a, a, 90, 90, 90};
  return {a, a, c, 90, 90, 120};  // trigonal on hexagonal axes, hexagonal
}

TEST_F(Oracle, RandomCrystalsOfAllSystemsMatchTheHalfspaceIntersection)
{
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> idx(-3, 3), nforms(1, 6);
  std::uniform_real_distribution<double> dist(0.5, 10.0);
  std::vector<Result> results;
  const int perSystem = 6;
  for (const System& s : kSystems) {
    int made = 0, tries = 0;
    while (made < perSystem) {
      ASSERT_LT(++tries, 400) << "no closed crystal found for " << s.name;
      int cls = s.classes[rng() % s.classes.size()];
      Cell cell = randomCell(s, rng);
      std::vector<Form> forms;
      int nf = nforms(rng);
      for (int i = 0; i < nf; i++) {
        Form f{idx(rng), idx(rng), idx(rng), dist(rng)};
        if (std::gcd(std::gcd(f.h, f.k), f.l) != 1) {  // also rejects (0 0 0)
          i--;
          continue;
        }
        forms.push_back(f);
      }
      clearmodel();
      ui.clear();
      test::loadCrystal(cls, cell, s.rhomb, forms);
      ui.answers.push_back(ui::Answer::Cancel);  // an open crystal is passed over
      calcxtl();
      bool asked = ui.answers.empty();
      ui.answers.clear();
      // Open crystals, and forms that repeat a face of an earlier form, are drawn again.
      if (asked || ui.count("message") > 0) continue;
      ASSERT_EQ(sb.iabort, 0);
      char name[160];
      std::snprintf(name, sizeof name, "%s, class %d, %d forms, crystal %d", s.name, cls, nf, made + 1);
      results.push_back(takeResult(name));
      made++;
    }
  }
  ASSERT_GE(results.size(), 40u);
  compareAll(results);
}

// --- random convex polyhedra set straight into the face tables ------------------------

TEST_F(Oracle, RandomPlaneSetsMatchTheHalfspaceIntersection)
{
  std::mt19937 rng(99);
  std::normal_distribution<double> g(0, 1);
  std::uniform_real_distribution<double> dist(0.5, 10.0);
  std::vector<Result> results;
  for (int t = 0; t < 30; t++) {
    int n = 8 + 6 * t;
    std::vector<Plane> p;
    // An octahedron far out closes every set.
    for (int sx : {1, -1})
      for (int sy : {1, -1})
        for (int sz : {1, -1}) p.push_back({{sx / std::sqrt(3.0), sy / std::sqrt(3.0), sz / std::sqrt(3.0)}, 20});
    for (int k = 0; k < n; k++) {
      double v[3] = {g(rng), g(rng), g(rng)};
      double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
      p.push_back({{v[0] / len, v[1] / len, v[2] / len}, dist(rng)});
    }
    std::shuffle(p.begin(), p.end(), rng);
    clearmodel();
    test::loadPlanes(p);
    findcorners();
    findedges();
    ASSERT_EQ(sb.iabort, 0) << t;
    results.push_back(takeResult("plane set " + std::to_string(t) + " of " + std::to_string(p.size())));
  }
  compareAll(results);
}

}  // namespace
}  // namespace vx
