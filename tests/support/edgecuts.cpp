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

// The laws and the planes (kind 1 indexed, 2 the law's rhombic section), calculated as
// a contact twin of one individual per law.
::testing::AssertionResult contact(const std::vector<dev::Law>& laws, int kind,
                                   const std::vector<std::array<int, 3>>& planes)
{
  dev::setlaws(laws, 0);
  cb.ncp = static_cast<int>(planes.size());
  for (int p = 1; p <= cb.ncp; p++) {
    cb.cpkind(p) = kind;
    for (int k = 1; k <= 3; k++) cb.cphkl(k, p) = planes[p - 1][k - 1];
  }
  cb.edgesinfaces = cb.ncp > 1;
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
                                    const std::vector<std::array<int, 3>>& planes)
{
  clearmodel();
  initdefaults();
  ::testing::AssertionResult read = readsample(name);
  if (!read) return read;
  return contact(laws, 1, planes);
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

}  // namespace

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
    return all;
  }();
  return cuts;
}

}  // namespace vx::test
