// The paint order of the faces of twins and intergrowths: at every pixel the face that
// shows is the one nearest the viewer along the line of sight there. The nearest face
// is found here by casting the ray of each pixel through the solid of each crystal (the
// half-spaces of its face planes), sharing nothing with the drawing's order; the
// drawing paints each crystal's forms in colours of their own through the form fills.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/project.h"
#include "core/state_block.h"
#include "devsupport/crystal.h"
#include "draw/device.h"
#include "draw/screenraster.h"
#include "files/startup.h"
#include "platform/qd_raster.h"
#include "support/fixture.h"
#include "support/samples.h"

namespace vx {
namespace {

constexpr int kW = 300, kH = 300;

// The colour of form fm of crystal x: distinct for every pair, none black or white.
int paintof(int x, int fm)
{
  static const int hue[6][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
  const int* h = hue[(x - 1) % 6];
  const int lo = 20 + 6 * fm + 3 * ((x - 1) / 6), hi = 120 + 6 * fm;
  return rgbpack(h[0] ? hi : lo, h[1] ? hi : lo, h[2] ? hi : lo);
}

// A line of sight: from e along d, the points e + t d for t from where it starts.
struct Ray {
  double e[3], d[3];
  double from;
};

// The line of sight through drawing point (y, z). Without perspective the viewer looks
// from far out on +x along -x. With it the eye stands at (D, c0, c1), D the viewing
// distance (plus the centre's depth when the centre is automatic), and the drawing
// point (y, z) is where the line from the eye meets the plane at the viewing distance
// E in front of it: the ray's direction is (-E, y - c0, z - c1).
Ray sight(double y, double z)
{
  if (!sb.persp) return {{0, y, z}, {-1, 0, 0}, -HUGE_VAL};
  const double d = sb.autocen ? sb.perspdist + sb.cendepth : sb.perspdist;
  return {{d, sb.projcen[0], sb.projcen[1]}, {-sb.perspdist, y - sb.projcen[0], z - sb.projcen[1]}, 0};
}

// A face plane n . p <= d of a crystal, and the face's number.
struct Plane {
  double n[3], d;
  int face;
};

// The face planes of each crystal (from 1), read once a view.
std::vector<std::vector<Plane>> solids()
{
  std::vector<std::vector<Plane>> all(static_cast<std::size_t>(cb.nxtl) + 1);
  for (int x = 1; x <= cb.nxtl; x++)
    for (int f = cb.facefirst(x); f <= cb.facelast(x); f++)
      all[static_cast<std::size_t>(x)].push_back(
          {{cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f)}, cb.facedist(f), f});
  return all;
}

// The face of a crystal's solid that ray r enters, and where (t along it); 0 when the
// ray misses the solid. The solid is the intersection of the half-spaces n . p <= d
// of the crystal's faces.
int entered(const std::vector<Plane>& solid, const Ray& r, double& at)
{
  double in = r.from, out = HUGE_VAL;
  int face = 0;
  const Plane* const end = solid.data() + solid.size();
  for (const Plane* p = solid.data(); p != end; p++) {
    const double* n = p->n;
    const double s = p->d - (n[0] * r.e[0] + n[1] * r.e[1] + n[2] * r.e[2]);
    const double k = n[0] * r.d[0] + n[1] * r.d[1] + n[2] * r.d[2];
    if (std::fabs(k) < 1e-12) {
      if (s < 0) return 0;
      continue;
    }
    const double t = s / k;
    if (k < 0 && t > in) {
      in = t;
      face = p->face;
    } else if (k > 0 && t < out) {
      out = t;
    }
  }
  if (face == 0 || in > out) return 0;
  at = in;
  return face;
}

// Whether face f was made from a composition plane.
bool cpplane(int f)
{
  for (int i = 1; i <= cb.ncpface; i++)
    if (cb.cpface(i) == f) return true;
  return false;
}

// What may show at a pixel: the crystal * 1000 + form of the nearest face, and of the
// faces of other crystals in its plane there (either may be painted on top); 0 nothing,
// -1 a face the fills do not paint.
using Want = std::array<int, 3>;

struct Count {
  int wrong = 0;    // a fill colour that may not show there, away from any edge
  int holes = 0;    // the background where a face should show, away from any edge
  int checked = 0;  // pixels away from edges whose nearest face is filled
  int matched = 0;  // of those, painted in a fill colour
  int x = -1, y = -1;
};

// Draws the present model with one form fill for each form of each crystal and compares
// every pixel with the nearest face the rays find.
Count wrongpixels()
{
  cb.shadeon = 0;
  cb.fillcolmode = 2;
  cb.nfill = 0;
  std::map<std::uint32_t, int> known;  // colour -> crystal * 1000 + form
  for (int x = 1; x <= cb.nxtl; x++) {
    std::vector<int> forms;
    for (int f = cb.facefirst(x); f <= cb.facelast(x); f++) {
      const int fm = cb.faceform(f);
      if (cpplane(f) || std::find(forms.begin(), forms.end(), fm) != forms.end()) continue;
      forms.push_back(fm);
      const int i = ++cb.nfill;
      EXPECT_LE(i, kMaxFill);
      for (int k = 1; k <= 3; k++) cb.fillhkl(k, i) = cb.facehkl(f, k);
      cb.filltype(i) = 1;
      cb.fillform(i) = fm;
      cb.fillxtl(i) = x;
      cb.fillcolor(i) = paintof(x, fm);
      cb.fillpat(i) = 0;
      const int c = paintof(x, fm);
      known[static_cast<std::uint32_t>((rgbcomp(c, 0) << 16) | (rgbcomp(c, 1) << 8) | rgbcomp(c, 2))] = x * 1000 + fm;
    }
  }
  qd::Raster r;
  test::drawscreenraster(r, kW, kH);

  // What may show at every pixel centre (pixel px, py covers the device square from
  // px, py to px + 1, py + 1).
  std::vector<Want> want(static_cast<std::size_t>(kW) * kH, Want{0, 0, 0});
  const double sy = sb.scrscale * cb.aspect, sz = sb.scrscale;
  std::vector<std::pair<double, int>> hits;
  const std::vector<std::vector<Plane>> planes = solids();
  for (int py = 0; py < kH; py++)
    for (int px = 0; px < kW; px++) {
      const Ray ray = sight((px + 0.5 - sb.xcen) / sy - sb.origin[0], (sb.ycen - py - 0.5) / sz - sb.origin[1]);
      hits.clear();
      for (int x = 1; x <= cb.nxtl; x++) {
        double t;
        const int f = entered(planes[static_cast<std::size_t>(x)], ray, t);
        if (f != 0) hits.push_back({t, f});
      }
      if (hits.empty()) continue;
      std::sort(hits.begin(), hits.end());
      Want w{0, 0, 0};
      for (std::size_t k = 0, n = 0; k < hits.size() && n < w.size(); k++) {
        const int f = hits[k].second;
        // Faces of two crystals in one plane: the rays meet them at one point.
        const double along = std::hypot(ray.d[0], ray.d[1], ray.d[2]);
        if (k > 0 && (hits[k].first - hits[0].first) * along > 1e-6) break;
        const int fm = cb.faceform(f);
        const bool painted = !cpplane(f) && fm >= 1 && fm <= kMaxForm && cb.formon(fm);
        w[n++] = painted ? cb.facextl(f) * 1000 + fm : -1;
      }
      std::sort(w.begin(), w.end());
      want[static_cast<std::size_t>(py) * kW + px] = w;
    }
  // Each pixel's want as a number of its own, and whether the pixels up to kAway to
  // either side in its row want the same: a pixel is checked where the square of
  // pixels up to kAway from it all want the same.
  constexpr int kAway = 3;  // pixels from any change of what may show
  std::map<Want, int> ids;
  std::vector<int> id(want.size());
  for (std::size_t i = 0; i < want.size(); i++)
    id[i] = ids.emplace(want[i], static_cast<int>(ids.size())).first->second;
  std::vector<char> row(want.size(), 0);
  for (int py = 0; py < kH; py++)
    for (int px = kAway; px < kW - kAway; px++) {
      const int* at = &id[static_cast<std::size_t>(py) * kW + px];
      bool same = true;
      for (int dx = -kAway; dx <= kAway && same; dx++) same = at[dx] == at[0];
      row[static_cast<std::size_t>(py) * kW + px] = same;
    }
  Count c;
  for (int py = kAway; py < kH - kAway; py++)
    for (int px = kAway; px < kW - kAway; px++) {
      const std::size_t i = static_cast<std::size_t>(py) * kW + px;
      const Want& w = want[i];
      if (w == Want{0, 0, 0} || std::find(w.begin(), w.end(), -1) != w.end()) continue;
      bool uniform = true;
      for (int dy = -kAway; dy <= kAway && uniform; dy++) {
        const std::size_t j = static_cast<std::size_t>(py + dy) * kW + px;
        uniform = row[j] && id[j] == id[i];
      }
      if (!uniform) continue;
      c.checked++;
      const std::uint32_t rgb = r.rgb(px, py);
      bool bad = false;
      if (rgb == r.rgb(0, 0)) {
        c.holes++;
        bad = true;
      }
      const auto k = known.find(rgb);
      if (k != known.end()) {
        c.matched++;
        if (std::find(w.begin(), w.end(), k->second) == w.end()) {
          c.wrong++;
          bad = true;
        }
      }
      if (bad && c.x < 0) c.x = px, c.y = py;
    }
  return c;
}

struct Row {
  const char* name;
  std::function<::testing::AssertionResult()> open;
};

::testing::AssertionResult trilling(int mode)
{
  ::testing::AssertionResult read = test::readsample("topaz.vxm");
  if (!read) return read;
  dev::setlaws({{2, {1, 0, 0}, 120, 0}, {2, {1, 0, 0}, 240, 0}}, mode);
  calcxtl();
  if (sb.iabort != 0 || cb.nxtl != 3) return ::testing::AssertionFailure() << "the trilling is not calculated";
  return ::testing::AssertionSuccess();
}

class PaintOrder : public test::ModelTest {};

// Twins and an intergrowth turned about two axes in steps, in parallel projection and
// with the eye near; at every pixel away from an edge the fill colour is that of the
// face the ray meets first, and no face leaves the background showing.
TEST_F(PaintOrder, TheFaceNearestAlongTheLineOfSightShowsAtEveryPixel)
{
  const std::vector<Row> rows = {
      {"rutile on hematite", [] { return test::loadsample("rutile-on-hematite.vxm"); }},
      {"topaz trilling, intercrystal edges", [] { return trilling(2); }},
      {"topaz trilling, interpenetration", [] { return trilling(1); }},
      {"staurolite cross", [] { return test::loadsample("staurolite-cross.vxm"); }},
      {"fluorite twin", [] { return test::loadsample("fluorite-twin.vxm"); }},
      {"spinel twin", [] { return test::loadsample("spinel-twin.vxm"); }},
      {"Carlsbad twin", [] { return test::loadsample("orthoclase-carlsbad.vxm"); }},
  };
  for (const Row& row : rows)
    for (int persp = 0; persp <= 1; persp++) {
      SCOPED_TRACE(std::string(row.name) + (persp ? ", perspective" : ""));
      clearmodel();
      initdefaults();
      ASSERT_TRUE(row.open());
      sb.hidelines = 1;
      sb.drawmode = kDraw2D;
      cb.modelmode = kModelStandard;
      sb.scrscale = 0.35 * kW / 2.5;
      sb.origin[0] = sb.origin[1] = 0;
      sb.persp = persp;
      sb.perspdist = 6;
      dashlen();
      const int step = persp ? 180 : 90;
      for (int a = 0; a < 360; a += step)
        for (int b = 0; b < 180; b += step) {
          SCOPED_TRACE("turned " + std::to_string(a) + " about z, " + std::to_string(b) + " about y");
          dev::turnmodel(0, 0, 1, a);
          dev::turnmodel(0, 1, 0, b);
          const Count c = wrongpixels();
          dev::turnmodel(0, 1, 0, -b);
          dev::turnmodel(0, 0, 1, -a);
          EXPECT_GT(c.matched, 0.9 * c.checked) << "the fills are not drawn";
          EXPECT_EQ(c.wrong, 0) << "a farther face painted over the nearest, first at pixel " << c.x << "," << c.y;
          EXPECT_EQ(c.holes, 0) << "the background left where a face shows, first at pixel " << c.x << "," << c.y;
        }
    }
}

}  // namespace
}  // namespace vx
