#include "support/edgecuts.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "devsupport/crystal.h"
#include "files/startup.h"
#include "support/oracle_halfspace.h"
#include "support/samples.h"

namespace vx::test {

namespace {

// "Edges in faces": as the dialog leaves it (kDefault: on with more than one plane, as
// the twins of several planes were entered before the planes met without it), off (the
// start-up setting) or on.
enum class EdgesInFaces { kDefault, kOff, kOn };

// The laws and the planes (kind 1 indexed, 2 the law's rhombic section), calculated as
// a contact twin of one individual per law.
::testing::AssertionResult contact(const std::vector<dev::Law>& laws, int kind,
                                   const std::vector<std::array<int, 3>>& planes,
                                   EdgesInFaces edges = EdgesInFaces::kDefault)
{
  dev::setlaws(laws, 0);
  cb.ncp = static_cast<int>(planes.size());
  for (int p = 1; p <= cb.ncp; p++) {
    cb.cpkind(p) = kind;
    for (int k = 1; k <= 3; k++) cb.cphkl(k, p) = planes[p - 1][k - 1];
  }
  cb.edgesinfaces = edges == EdgesInFaces::kDefault ? cb.ncp > 1 : edges == EdgesInFaces::kOn;
  calcxtl();
  if (sb.iabort != 0 || cb.nxtl != static_cast<int>(laws.size()) + 1)
    return ::testing::AssertionFailure() << "the twin was not calculated (iabort " << sb.iabort << ", nxtl " << cb.nxtl
                                         << ")";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult contact(const dev::Law& law, int kind, std::array<int, 3> plane)
{
  return contact(std::vector<dev::Law>{law}, kind, {plane});
}

// A sample read into a cleared model, then made a contact twin by indexed planes.
::testing::AssertionResult onsample(const char* name, const std::vector<dev::Law>& laws,
                                    const std::vector<std::array<int, 3>>& planes,
                                    EdgesInFaces edges = EdgesInFaces::kDefault)
{
  clearmodel();
  initdefaults();
  ::testing::AssertionResult read = readsample(name);
  if (!read) return read;
  return contact(laws, 1, planes, edges);
}

// The twins of samples: the sample, its laws and its indexed composition planes.
struct SampleCut {
  const char* name;
  const char* sample;
  std::vector<dev::Law> laws;
  std::vector<std::array<int, 3>> planes;
};

const SampleCut kSampleCuts[] = {
    {kCarlsbadContact, "orthoclase.vxm", {{2, {0, 0, 1}, 180}}, {{0, 1, 0}}},
    {"halite, reflection (110), plane (110)", "halite.vxm", {{1, {1, 1, 0}, 180}}, {{1, 1, 0}}},
    {"halite, rotation 90 about [110], plane (110)", "halite.vxm", {{2, {1, 1, 0}, 90}}, {{1, 1, 0}}},
    {"halite, rotation 45 about [001], plane (100)", "halite.vxm", {{2, {0, 0, 1}, 45}}, {{1, 0, 0}}},
    {"halite, rotation 180 about [111], plane (1-10)", "halite.vxm", {{2, {1, 1, 1}, 180}}, {{1, -1, 0}}},
    {"garnet, reflection (110), plane (110)", "garnet.vxm", {{1, {1, 1, 0}, 180}}, {{1, 1, 0}}},
    {"fluorite, rotation 180 about [111], plane (110)", "fluorite.vxm", {{2, {1, 1, 1}, 180}}, {{1, 1, 0}}},
    {"fluorite, reflection (110), plane (110)", "fluorite.vxm", {{1, {1, 1, 0}, 180}}, {{1, 1, 0}}},
    {"orthoclase, rotation 180 about [100], plane (010)", "orthoclase.vxm", {{2, {1, 0, 0}, 180}}, {{0, 1, 0}}},
    {"halite, reflections (110) and (1-10), planes (110) and (1-10)",
     "halite.vxm",
     {{1, {1, 1, 0}, 180}, {1, {1, -1, 0}, 180}},
     {{1, 1, 0}, {1, -1, 0}}},
};

// A crystal of class cls entered by hand into a cleared model, then made a contact twin.
::testing::AssertionResult byhand(int cls, const Cell& cell, const std::vector<Form>& forms, const dev::Law& law,
                                  int kind, std::array<int, 3> plane)
{
  clearmodel();
  initdefaults();
  loadCrystal(cls, cell, false, forms);
  return contact(law, kind, plane);
}

// The same with several laws and indexed planes, "Edges in faces" as given.
::testing::AssertionResult byhand(int cls, const Cell& cell, const std::vector<Form>& forms,
                                  const std::vector<dev::Law>& laws, const std::vector<std::array<int, 3>>& planes,
                                  EdgesInFaces edges)
{
  clearmodel();
  initdefaults();
  loadCrystal(cls, cell, false, forms);
  return contact(laws, 1, planes, edges);
}

const Cell kCubic{1, 1, 1, 90, 90, 90};
const Cell kTriclinic{1.0, 1.2, 0.9, 84, 97, 108};

// A triclinic crystal of the three pinacoids and {011}, turned 180 degrees about [010]
// and cut by the law's rhombic section (entered as (111)), with {001} at the distance
// that puts the edges where {100} and {001} meet into that section. The section holds
// [010] and so is a plane of the zone of both pinacoids: m = a n(100) + g n(001), and
// their edge lies in it where a d(100) + g d(001) = 0, on (001) or (00-1).
::testing::AssertionResult triclinicsection()
{
  clearmodel();
  initdefaults();
  loadCrystal(2, kTriclinic, false, {{1, 0, 0, 1.0}, {0, 1, 0, 1.1}, {0, 0, 1, 1.0}, {0, 1, 1, 1.6}});
  calcxtl();
  if (sb.iabort != 0) return ::testing::AssertionFailure() << "the crystal was not calculated";
  using V = std::array<double, 3>;
  auto through = [](const V& i, bool direct) {
    V v{};
    for (int r = 1; r <= 3; r++)
      for (int k = 1; k <= 3; k++) v[k - 1] += i[r - 1] * (direct ? cb.axismat(r, k, 1) : cb.axisinv(r, k, 1));
    return v;
  };
  auto dot = [](const V& a, const V& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
  auto unit = [&](V v) {
    const double l = std::sqrt(dot(v, v));
    for (double& c : v) c /= l;
    return v;
  };
  const V t = unit(through({0, 1, 0}, true)), n = through({1, 1, 1}, false);
  V m{};
  for (int k = 0; k < 3; k++) m[k] = n[k] - dot(n, t) * t[k];
  const V a = unit(through({1, 0, 0}, false)), c = unit(through({0, 0, 1}, false));
  // m = p a + q c: the normal equations of the two.
  const double aa = dot(a, a), ac = dot(a, c), cc = dot(c, c), am = dot(a, m), cm = dot(c, m);
  const double det = aa * cc - ac * ac;
  const double p = (am * cc - cm * ac) / det, q = (cm * aa - am * ac) / det;
  cb.formdist(3) = std::fabs(p / q) * cb.formdist(1);
  return contact({2, {0, 1, 0}, 180}, 2, {1, 1, 1});
}

// Rutile on hematite with the contact plane of the first guest at the central distance
// of the guest's own face (100), the face of the relation: the plane cuts nothing off
// and lies in that face.
::testing::AssertionResult guestonitsface()
{
  clearmodel();
  initdefaults();
  ::testing::AssertionResult read = readsample("rutile-on-hematite.vxm");
  if (!read) return read;
  int face = 0;
  for (int k = cb.formfirst(2); k <= cb.formlast(2); k++)
    if (cb.formhkl(k, 1) == 1 && cb.formhkl(k, 2) == 0 && cb.formhkl(k, 3) == 0) face = k;
  if (face == 0) return ::testing::AssertionFailure() << "the guest has no form {100}";
  cb.epidist(2) = cb.formdist(face);
  calcxtl();
  if (sb.iabort != 0 || cb.nxtl != 4)
    return ::testing::AssertionFailure() << "the intergrowth was not calculated (iabort " << sb.iabort << ", nxtl "
                                         << cb.nxtl << ")";
  return ::testing::AssertionSuccess();
}

// A cube {100} at 1 with an octahedron {111} at d: at 1.1547 (2 / sqrt 3 as typed)
// each corner of four faces of the cuboctahedron becomes an edge about 2e-6 long, at
// 1.15471 a square about 1e-5 across, so a composition plane through the crystal's
// centre passes a hair off its edges and corners.
::testing::AssertionResult cuboctahedron(double d, const dev::Law& law, std::array<int, 3> plane)
{
  return byhand(32, kCubic, {{1, 0, 0, 1.0}, {1, 1, 1, d}}, law, 1, plane);
}

// A triclinic crystal of six pedions, (0-10) moved by `off` from the distance that puts
// its edge with (100) into the plane (-1-10) through the centre, reflected in (110)
// across that plane. The plane m = -(a* + b*) = -|a*| n(100) + |b*| n(0-10) holds the
// points of the edge where -|a*| d(100) + |b*| d(0-10) = 0.
::testing::AssertionResult pedions(double off)
{
  clearmodel();
  initdefaults();
  const std::vector<Form> forms = {{1, 0, 0, 1.0},  {-1, 0, 0, 1.1}, {0, 1, 0, 1.2},
                                   {0, -1, 0, 1.0}, {0, 0, 1, 1.0},  {0, 0, -1, 0.9}};
  loadCrystal(1, kTriclinic, false, forms);
  calcxtl();
  if (sb.iabort != 0) return ::testing::AssertionFailure() << "the crystal was not calculated";
  auto length = [](int row) {
    double s = 0;
    for (int k = 1; k <= 3; k++) s += cb.axisinv(row, k, 1) * cb.axisinv(row, k, 1);
    return std::sqrt(s);
  };
  cb.formdist(cb.formfirst(1) + 3) = cb.formdist(cb.formfirst(1)) * length(1) / length(2) + off;
  return contact({1, {1, 1, 0}, 180}, 1, {-1, -1, 0});
}

// The Cartesian pentagonal dodecahedron of data/cartesian (every face at 1) with laws
// and planes as Cartesian vectors; a zero plane vector stands for the plane through the
// first edge that no coordinate plane holds: the difference of its faces' normals, a
// mirror of the crystal, written with five decimals as a data file keeps an entered
// vector, which puts it some 2e-6 off the edge.
struct CartLaw {
  int kind;
  std::array<double, 3> v;
  double angle;
};

::testing::AssertionResult dodecahedron(const std::vector<CartLaw>& laws,
                                        const std::vector<std::array<double, 3>>& planes, EdgesInFaces edges)
{
  clearmodel();
  initdefaults();
  cb.cartmode = 1;  // as the program is after a Cartesian file: no question to switch
  ::testing::AssertionResult read =
      readdata(std::string(VORIX_SOURCE_DIR) + "/data/cartesian/quasicrystal-dodecahedron.vxm");
  if (!read) return read;
  if (cb.cartmode != 1) return ::testing::AssertionFailure() << "the dodecahedron is not Cartesian";
  calcxtl();
  if (sb.iabort != 0) return ::testing::AssertionFailure() << "the dodecahedron was not calculated";
  std::array<double, 3> edge{};
  for (int e = 1; e <= cb.nedge && edge == std::array<double, 3>{}; e++) {
    std::array<double, 3> m{};
    double len = 0;
    for (int k = 0; k < 3; k++) {
      m[k] = cb.facenorm(k + 1, cb.edgecf(3, e)) - cb.facenorm(k + 1, cb.edgecf(4, e));
      len += m[k] * m[k];
    }
    bool skew = true;
    for (double& c : m) {
      c = std::round(c / std::sqrt(len) * 1e5) / 1e5;
      skew = skew && std::fabs(c) > 0.1;
    }
    if (skew) edge = m;
  }
  if (edge == std::array<double, 3>{}) return ::testing::AssertionFailure() << "no skew edge";
  auto vector = [&](const std::array<double, 3>& v) { return v == std::array<double, 3>{} ? edge : v; };
  cb.ntwin = static_cast<int>(laws.size());
  cb.twinon = 1;
  cb.twinmode = 0;
  for (int t = 1; t <= cb.ntwin; t++) {
    const CartLaw& l = laws[t - 1];
    cb.twinkind(t) = l.kind;
    cb.twinangle(t) = l.angle;
    cb.twinparent(t) = 0;
    for (int k = 1; k <= 3; k++) cb.twincart(k, t) = vector(l.v)[k - 1];
  }
  cb.ncp = static_cast<int>(planes.size());
  for (int p = 1; p <= cb.ncp; p++) {
    cb.cpkind(p) = 1;
    for (int k = 1; k <= 3; k++) cb.cpcart(k, p) = vector(planes[p - 1])[k - 1];
  }
  cb.edgesinfaces = edges == EdgesInFaces::kOn;
  calcxtl();
  if (sb.iabort != 0 || cb.nxtl != static_cast<int>(laws.size()) + 1)
    return ::testing::AssertionFailure() << "the twin was not calculated (iabort " << sb.iabort << ", nxtl " << cb.nxtl
                                         << ")";
  return ::testing::AssertionSuccess();
}

const Cell kTetragonal{1.0, 1.0, 1.4, 90, 90, 90};
const Cell kOrthorhombic{1.0, 1.3, 0.9, 90, 90, 90};

}  // namespace

const std::vector<TwoPlaneCut>& twoplanecuts()
{
  using E = EdgesInFaces;
  auto edges = [](bool on) { return on ? E::kOn : E::kOff; };
  const dev::Law half{2, {0, 0, 1}, 180};
  static const std::vector<TwoPlaneCut> cuts = {
      {"halite, rotation 180 about [001], planes (100) and (010)",
       [=](bool on) {
         return onsample("halite.vxm", {half}, {{1, 0, 0}, {0, 1, 0}}, edges(on));
       }},
      {"orthoclase, rotation 180 about [001], planes (010) and (100)",
       [=](bool on) {
         return onsample("orthoclase.vxm", {half}, {{0, 1, 0}, {1, 0, 0}}, edges(on));
       }},
      {"halite, rotation 180 about [001], planes (210) and (2-10)",
       [=](bool on) {
         return onsample("halite.vxm", {half}, {{2, 1, 0}, {2, -1, 0}}, edges(on));
       }},
      {"tetragonal prism, quarter turns about [001], planes (100) and (010)",
       [=](bool on) {
         return byhand(20, kTetragonal, {{1, 0, 0, 1.0}, {0, 0, 1, 1.5}},
                       {{2, {0, 0, 1}, 90}, {2, {0, 0, 1}, 180}, {2, {0, 0, 1}, 270}}, {{1, 0, 0}, {0, 1, 0}},
                       edges(on));
       }},
      {"orthorhombic prism in quarters: reflections (100) and (010), rotation 180 about [001], planes (100) and (010)",
       [=](bool on) {
         return byhand(8, kOrthorhombic, {{1, 1, 0, 1.0}, {0, 0, 1, 1.4}},
                       {{1, {1, 0, 0}, 180}, {1, {0, 1, 0}, 180}, half}, {{1, 0, 0}, {0, 1, 0}}, edges(on));
       }},
      {"beryl, rotation 180 about [001], planes (11-20) and (1-210)",
       [=](bool on) {
         return onsample("beryl.vxm", {half}, {{1, 1, 0}, {1, -2, 0}}, edges(on));
       }},
      {"fluorite, rotation 180 about [001], planes (110) and (1-10)",
       [=](bool on) {
         return onsample("fluorite.vxm", {half}, {{1, 1, 0}, {1, -1, 0}}, edges(on));
       }},
      {"triclinic pedions, rotation 180 about [001], planes (100) and (010)",
       [=](bool on) {
         return byhand(1, kTriclinic,
                       {{1, 0, 0, 1.0},
                        {-1, 0, 0, 1.1},
                        {0, 1, 0, 1.2},
                        {0, -1, 0, 0.9},
                        {0, 0, 1, 1.0},
                        {0, 0, -1, 1.3},
                        {1, 1, 1, 1.5}},
                       {half}, {{1, 0, 0}, {0, 1, 0}}, edges(on));
       }},
      // The first plane holds two edges of the cube, which the second crosses: every
      // triple of the first plane with faces before it is flat there.
      {"halite, rotation 180 about [001], planes (1-10) and (001)",
       [=](bool on) {
         return onsample("halite.vxm", {half}, {{1, -1, 0}, {0, 0, 1}}, edges(on));
       }},
      {"Cartesian dodecahedron, rotation 180 about (0 0 1), planes (1 0 0) and (0 1 0)",
       [=](bool on) {
         return dodecahedron({{2, {0, 0, 1}, 180}}, {{1, 0, 0}, {0, 1, 0}}, edges(on));
       }},
  };
  return cuts;
}

const std::vector<EdgeCut>& edgecuts()
{
  static const std::vector<EdgeCut> cuts = [] {
    std::vector<EdgeCut> all;
    for (const SampleCut& c : kSampleCuts)
      all.push_back({c.name, [&c] { return onsample(c.sample, c.laws, c.planes); }});
    all.push_back({"octahedron, reflection (001), plane (001)", [] {
                     return byhand(32, kCubic, {{1, 1, 1, 1.0}}, {1, {0, 0, 1}, 180}, 1, {0, 0, 1});
                   }});
    all.push_back({"triclinic crystal, rotation 180 about [010], rhombic section", triclinicsection});
    all.push_back({"rutile on hematite, the contact plane in the guest's face", guestonitsface});
    // Planes a hair off edges and corners.
    all.push_back({"cube and octahedron at 1.15470, reflection (111), plane (111)",
                   [] {
                     return cuboctahedron(1.15470, {1, {1, 1, 1}, 180}, {1, 1, 1});
                   },
                   false});
    all.push_back({"cube and octahedron at 1.15470, reflection (001), plane (001)",
                   [] {
                     return cuboctahedron(1.15470, {1, {0, 0, 1}, 180}, {0, 0, 1});
                   },
                   false});
    all.push_back({"cube and octahedron at 1.15471, reflection (001), plane (001)",
                   [] {
                     return cuboctahedron(1.15471, {1, {0, 0, 1}, 180}, {0, 0, 1});
                   },
                   false});
    all.push_back({"cube and octahedron at 1.15470, rotation 45 about [001], plane (001)",
                   [] {
                     return cuboctahedron(1.15470, {2, {0, 0, 1}, 45}, {0, 0, 1});
                   },
                   false});
    all.push_back({"triclinic pedions, (0-10) 1.2e-6 off an edge in (-1-10), reflection (110), plane (-1-10)",
                   [] { return pedions(1.2e-6); }, false});
    all.push_back({"Cartesian dodecahedron, reflection and plane through an edge to five decimals",
                   [] {
                     return dodecahedron({{1, {}, 180}}, {{}}, EdgesInFaces::kOff);
                   },
                   false});
    // Two planes with "Edges in faces" off, as the program starts.
    for (const TwoPlaneCut& c : twoplanecuts())
      all.push_back({c.name + ", edges in faces off", [&c] { return c.build(false); }});
    return all;
  }();
  return cuts;
}

}  // namespace vx::test
