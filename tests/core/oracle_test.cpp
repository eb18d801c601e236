// The corners, corner faces and edges of random closed crystals against an independent
// half-space intersection (qhull through scipy).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_search.h"
#include "core/state_block.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"
#include "support/solid.h"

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

// The oracle's vertices of every result, in order.
void oracleVertices(const std::vector<Result>& results, std::vector<std::vector<Point>>& vert)
{
  std::vector<std::vector<Plane>> sets;
  for (const Result& r : results) sets.push_back(r.planes);
  std::string err;
  ASSERT_TRUE(test::halfspaceVertices(sets, vert, err)) << err;
  ASSERT_EQ(vert.size(), results.size());
}

void compareAll(const std::vector<Result>& results)
{
  std::vector<std::vector<Point>> vert;
  ASSERT_NO_FATAL_FAILURE(oracleVertices(results, vert));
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

// --- random crystals of every class setting ----------------------------------------------
//
// Each crystal is calculated (an open one bounded, as after OK to the question), then
// checked for a convex solid, its tables compared with those of the triple search over
// the same faces when it has few active faces, and its corners compared with the
// oracle's when no two of these lie close together.

struct Setting {
  int code;
  bool rhomb;
};

// The 32 classes, the alternative orientations and the trigonal classes on
// rhombohedral axes.
std::vector<Setting> allSettings()
{
  std::vector<Setting> v;
  for (int c = 1; c <= 32; c++) v.push_back({c, false});
  for (int c : {111, 112, 113, 119, 126}) v.push_back({c, false});
  for (int c = 9; c <= 13; c++) v.push_back({c, true});
  return v;
}

// Faces of a general form.
int groupOrder(int code)
{
  static const int order[33] = {0, 1, 2, 2,  2,  4,  4,  4,  8,  3,  6,  6,  6,  12, 4,  4, 8,
                                8, 8, 8, 16, 6,  6,  12, 12, 12, 12, 24, 12, 24, 24, 24, 48};
  return order[code > 100 ? code - 100 : code];
}

const System& systemOf(const Setting& s)
{
  for (const System& y : kSystems)
    if (y.rhomb == s.rhomb && std::find(y.classes.begin(), y.classes.end(), s.code) != y.classes.end()) return y;
  ADD_FAILURE() << "no system for class " << s.code;
  return kSystems[0];
}

// A crystal to calculate.
struct Crystal {
  std::string name;
  Setting set;
  Cell cell;
  std::vector<Form> forms;
};

// n forms, no two with the same indices, none (0 0 0), indices reduced.
std::vector<Form> randomForms(int n, int maxIndex, double dmin, double dmax, std::mt19937& rng)
{
  std::uniform_int_distribution<int> idx(-maxIndex, maxIndex);
  std::uniform_real_distribution<double> dist(dmin, dmax);
  std::vector<Form> forms;
  std::set<std::array<int, 3>> taken;
  while (static_cast<int>(forms.size()) < n) {
    Form f{idx(rng), idx(rng), idx(rng), dist(rng)};
    if (std::gcd(std::gcd(f.h, f.k), f.l) != 1 || !taken.insert({f.h, f.k, f.l}).second) continue;
    forms.push_back(f);
  }
  return forms;
}

// Calculates crystal 1 as calcmain does, answering OK when the crystal is open.
// False when a message came (a form repeating a face of another, a capacity reached):
// such a crystal is not the search's business and is drawn again.
bool calculate(const Crystal& x, test::Recorder& ui, bool& open)
{
  clearmodel();
  ui.clear();
  test::loadCrystal(x.set.code, x.cell, x.set.rhomb, x.forms);
  ui.answers.push_back(ui::Answer::Ok);
  calcmain();
  open = ui.answers.empty();
  ui.answers.clear();
  return ui.count("message") == 0 && sb.iabort == 0;
}

// A form of x that touches the calculated crystal 1 at one corner (corner) or along one
// edge: the sum of the indices of the faces there lies in the cone of their normals, so
// the plane of its largest n . p over the corners passes through the corner or edge
// alone. False when the indices are those of a face already there.
bool touchingForm(const Crystal& x, bool corner, std::mt19937& rng, test::Recorder& ui, Form& out)
{
  int h[3] = {0, 0, 0};
  if (corner) {
    int c = cb.cornfirst(1) + static_cast<int>(rng() % (cb.cornlast(1) - cb.cornfirst(1) + 1));
    for (int s = 1; s <= 3; s++)
      for (int k = 0; k < 3; k++) h[k] += cb.facehkl(cb.cornface(s, c), k + 1);
  } else {
    int e = cb.edgefirst(1) + static_cast<int>(rng() % (cb.edgelast(1) - cb.edgefirst(1) + 1));
    for (int s = 3; s <= 4; s++)
      for (int k = 0; k < 3; k++) h[k] += cb.facehkl(cb.edgecf(s, e), k + 1);
  }
  int g = std::gcd(std::gcd(h[0], h[1]), h[2]);
  if (g == 0) return false;
  for (int& v : h) v /= g;
  std::vector<double> xyz;
  for (int c = cb.cornfirst(1); c <= cb.cornlast(1); c++)
    for (int k = 1; k <= 3; k++) xyz.push_back(cb.cornxyz(k, c));
  // The normal of the new face as the engine makes it: the form's faces set up far out.
  std::vector<Form> forms = x.forms;
  forms.push_back({h[0], h[1], h[2], 1000.0});
  clearmodel();
  ui.clear();
  test::loadCrystal(x.set.code, x.cell, x.set.rhomb, forms);
  expandforms();
  if (ui.count("message") > 0 || sb.iabort || cb.nform != static_cast<int>(forms.size())) return false;
  setupfaces();
  if (sb.iabort) return false;
  int f = cb.formface(cb.nform);
  double reach = -1e300;
  for (size_t i = 0; i < xyz.size(); i += 3)
    reach = std::max(reach, cb.facenorm(1, f) * xyz[i] + cb.facenorm(2, f) * xyz[i + 1] +
                                cb.facenorm(3, f) * xyz[i + 2]);
  if (reach <= 0) return false;
  out = {h[0], h[1], h[2], reach};
  return true;
}

// How the crystals of one part of the test are drawn.
enum class Touch { None, Corner, Edge };
struct Mix {
  const char* name;
  unsigned seed;
  int perSetting;          // crystals of each class setting
  int minForms, maxForms;  // fewer in classes of high order: kFaceBudget general faces at most
  int maxIndex;
  double dmin, dmax;
  Touch touch;  // a last form that touches the crystal of the others
};

constexpr int kFaceBudget = 240;
// The tables of the triple search are compared up to this many active faces.
constexpr int kTripleCompare = 60;

const Mix kMixes[] = {
    {"1 to 4 forms, open ones bounded", 11, 2, 1, 4, 2, 0.8, 1.5, Touch::None},
    {"8 to 20 forms, indices to 6, distances 1 to 1.3", 12, 3, 8, 20, 6, 1.0, 1.3, Touch::None},
    {"20 to 60 forms, indices to 9, distances 1 to 1.1", 13, 1, 20, 60, 9, 1.0, 1.1, Touch::None},
    {"a form touching a corner", 14, 1, 3, 8, 4, 1.0, 1.6, Touch::Corner},
    {"a form touching an edge", 15, 1, 3, 8, 4, 1.0, 1.6, Touch::Edge},
};

// Draws a crystal of the mix for the setting, calculates it and checks it. False when
// it is to be drawn again (a message came, or the crystal to touch was open).
bool drawAndCheck(const Mix& m, const Setting& set, int n, std::mt19937& rng, test::Recorder& ui,
                  std::vector<Result>& oracle, int& opened, int& compared)
{
  Crystal x;
  x.set = set;
  x.cell = randomCell(systemOf(set), rng);
  int most = std::min(m.maxForms, std::max(2, kFaceBudget / groupOrder(set.code)));
  int nf = std::uniform_int_distribution<int>(std::min(m.minForms, most), most)(rng);
  x.forms = randomForms(nf, m.maxIndex, m.dmin, m.dmax, rng);
  char name[200];
  std::snprintf(name, sizeof name, "%s: class %d%s, crystal %d, %d forms", m.name, set.code,
                set.rhomb ? " (rhombohedral axes)" : "", n, nf);
  x.name = name;
  bool open = false;
  if (!calculate(x, ui, open)) return false;
  if (m.touch != Touch::None) {
    Form t;
    if (open || !touchingForm(x, m.touch == Touch::Corner, rng, ui, t)) return false;
    x.forms.push_back(t);
    x.name += " and one touching";
    if (!calculate(x, ui, open)) return false;
    EXPECT_FALSE(open) << x.name;
    // Every face of the touching form is on the corner or on both ends of the edge.
    for (int f = cb.facefirst(1); f <= cb.facelast(1); f++) {
      if (cb.faceform(f) != cb.nform) continue;
      int on = 0;
      for (int c = cb.cornfirst(1); c <= cb.cornlast(1); c++)
        for (int s = 1; s <= cb.cornnf(c); s++) on += cb.cornface(s, c) == f;
      EXPECT_GE(on, m.touch == Touch::Corner ? 1 : 2) << x.name << ": face " << f << " of the touching form";
    }
  }
  SCOPED_TRACE(x.name);
  std::string forms;
  for (const Form& f : x.forms)
    forms += " (" + std::to_string(f.h) + " " + std::to_string(f.k) + " " + std::to_string(f.l) + ")";
  SCOPED_TRACE("forms" + forms);
  if (open) {
    opened++;
    // Unbounded (Cancel), the open crystal is what the triple search finds; the bounding
    // faces stand beyond its corners.
    clearmodel();
    ui.clear();
    test::loadCrystal(x.set.code, x.cell, x.set.rhomb, x.forms);
    ui.answers.push_back(ui::Answer::Cancel);
    calcmain();
    EXPECT_TRUE(ui.answers.empty()) << "an open crystal taken for closed";
    test::Tables want = test::tables();
    EXPECT_TRUE(calcsolid(false, triplesearch));
    EXPECT_EQ(test::firstdifference(want, test::tables()), "") << "open: findcorners and the triple search";
    calculate(x, ui, open);
    auto q = ui.of("question");
    EXPECT_EQ(q.size(), 1u);
    if (!q.empty()) {
      EXPECT_EQ(q[0].text.rfind("Closed form not defined: ", 0), 0u) << q[0].text;
    }
    EXPECT_GT(cb.nface, cb.nrealface) << "no bounding faces";
  }
  EXPECT_EQ(test::euler(1), 2) << "V - E + F";
  for (const std::string& s : test::solidfaults(1, 1e-6 * test::solidsize(1))) ADD_FAILURE() << s;
  oracle.push_back(takeResult(x.name));
  if (cb.nactive <= kTripleCompare) {
    test::Tables want = test::tables();
    ui.clear();
    // Open: the faces with the bounding ones, as addbounds recalculates them.
    EXPECT_TRUE(calcsolid(open, triplesearch));
    EXPECT_EQ(ui.events.size(), 0u);
    std::string d = test::firstdifference(want, test::tables());
    EXPECT_EQ(d, "") << "findcorners and the triple search";
    compared++;
  }
  return true;
}

// The oracle's vertices of one crystal, when no two lie within 1e-3 of each other: a
// closer pair is a rounding question the oracle cannot settle.
bool wellConditioned(const std::vector<Point>& v)
{
  for (size_t i = 0; i < v.size(); i++)
    for (size_t j = i + 1; j < v.size(); j++)
      if (test::near(v[i], v[j], 1e-3)) return false;
  return true;
}

TEST_F(Oracle, RandomCrystalsOfEveryClassSetting)
{
  std::vector<Result> results;
  for (const Mix& m : kMixes) {
    std::mt19937 rng(m.seed);
    int opened = 0, compared = 0, made = 0;
    for (const Setting& set : allSettings())
      for (int n = 1; n <= m.perSetting; n++) {
        int tries = 0;
        while (!drawAndCheck(m, set, n, rng, ui, results, opened, compared))
          ASSERT_LT(++tries, 200) << m.name << ": no crystal for class " << set.code;
        made++;
      }
    if (m.minForms == 1) {
      EXPECT_GT(opened, 0) << m.name << ": no open crystal drawn";
    }
    if (m.maxForms <= 20) {
      EXPECT_GT(compared, made / 2) << m.name << ": few compared with the triple search";
    }
  }
  std::vector<std::vector<Point>> vert;
  ASSERT_NO_FATAL_FAILURE(oracleVertices(results, vert));
  size_t checked = 0;
  for (size_t i = 0; i < results.size(); i++)
    if (wellConditioned(vert[i])) {
      compare(results[i], vert[i]);
      checked++;
    }
  EXPECT_GT(checked, results.size() / 2) << "few crystals compared with the oracle";
}

// Crystals of the random draws above (8 to 20 forms, indices to 6, distances 1 to 1.3)
// with a face that passes a few 1e-5 beyond a corner of three other faces: its point
// with two of them lies within the merge distance of the corner, though cut off, and
// merged into it, so the corner lists a face it is not on, findedges joins it along
// that face and V - E + F comes out below 2. Each must come out as the oracle's solid.
TEST_F(Oracle, CloseCornersOfRandomCrystalsStayApart)
{
  const Crystal cases[] = {
      {"2/m, 8 forms, a face 3.2e-5 beyond a corner",
       {5, false},
       {1.6451644934002054, 1.1785158105043689, 0.88732748062086531, 90, 76.789243188730737, 90},
       {{-1, 2, 0, 1.1926204389488011},
        {-6, 5, 3, 1.2919868709139586},
        {-6, -4, 1, 1.0062999008629081},
        {-4, 4, -1, 1.0299721498667891},
        {4, 5, -3, 1.0712133081004702},
        {5, 6, 2, 1.0019900773816324},
        {-6, 1, -6, 1.2597186709301667},
        {0, -4, 5, 1.0176959796129683}}},
      {"-4m2 (class 119), 12 forms, a face 5.6e-5 beyond a corner",
       {119, false},
       {1.437511953183968, 1.437511953183968, 1.9411347532423093, 90, 90, 90},
       {{2, 2, 1, 1.2161190649236024},
        {-6, -5, 6, 1.2309851502261862},
        {1, 2, 5, 1.1543565941288634},
        {-2, -4, 1, 1.1807677348504428},
        {-4, 6, -5, 1.1978528052784507},
        {0, 2, -1, 1.160186472871886},
        {1, -1, 0, 1.2336456786308754},
        {5, -6, 1, 1.1531909857743834},
        {-3, 4, -2, 1.1002450054051289},
        {5, 6, -5, 1.2371232929699787},
        {-2, 5, 3, 1.1890012988242007},
        {2, -5, -5, 1.2797193597501633}}},
      {"23, 8 forms, a face 3.9e-5 beyond a corner",
       {28, false},
       {1.7439516294718813, 1.7439516294718813, 1.7439516294718813, 90, 90, 90},
       {{4, -3, 5, 1.0325288315363226},
        {-6, -2, 1, 1.0551979968892859},
        {-3, -3, -2, 1.2118961700812878},
        {-1, 3, 6, 1.2611514123636858},
        {-5, 3, 0, 1.1745047955245518},
        {-4, 3, 6, 1.0224755184200702},
        {-4, -5, -6, 1.0164599984258063},
        {0, 1, -3, 1.1992668216301965}}},
  };
  std::vector<Result> results;
  for (const Crystal& x : cases) {
    SCOPED_TRACE(x.name);
    bool open = true;
    ASSERT_TRUE(calculate(x, ui, open));
    EXPECT_FALSE(open);
    EXPECT_EQ(test::euler(1), 2) << "V - E + F";
    for (const std::string& s : test::solidfaults(1, 1e-6 * test::solidsize(1))) ADD_FAILURE() << s;
    results.push_back(takeResult(x.name));
  }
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
