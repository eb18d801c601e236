// The part of a composition plane that the other individual leaves uncovered, in the
// OpenGL view and in the 2D hidden-line drawing: contact twins seen along the normal of
// one individual's plane, drawn off screen and set against the shaded 2D drawing of the
// same view and against the plane and the other individual's outline made from their
// own half-spaces (the tests' own clipper, which qhull through scipy checks on every
// one), projected here.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/individual.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/project.h"
#include "core/state_block.h"
#include "core/twinops.h"
#include "devsupport/crystal.h"
#include "draw/device.h"
#include "draw/hidden.h"
#include "draw/screenraster.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "platform/qd_raster.h"
#include "support/edgecuts.h"
#include "support/fixture.h"
#include "support/hull2d.h"
#include "support/oracle_halfspace.h"
#include "view3d/glpixels.h"
#include "view3d/render.h"

namespace vx {
namespace {

using test::Hull;
using test::Pt;

constexpr int kW = 400, kH = 300;

// The points of the outline, a pixel apart, that lie more than 4 pixels outside the
// other individual's outline: where the plane shows beside it.
std::vector<Pt> outlineclearof(const Hull& plane, const Hull& other)
{
  std::vector<Pt> out;
  for (std::size_t s = 0; s < plane.size(); s++) {
    const Pt& p = plane[s];
    const Pt& q = plane[(s + 1) % plane.size()];
    const int steps = static_cast<int>(std::hypot(q.x - p.x, q.y - p.y));
    for (int i = 1; i < steps; i++) {
      const Pt m{p.x + (q.x - p.x) * i / steps, p.y + (q.y - p.y) * i / steps};
      if (test::depthin(other, m) < -4) out.push_back(m);
    }
  }
  return out;
}

// Pixels the picture covers: those that the background, spreading from the picture's
// border through pixels of its own colour, does not reach. A face left in the
// background colour counts only when drawn lines close it.
int covered(const qd::Raster& r)
{
  const int w = r.width(), h = r.height();
  const std::uint32_t bg = r.rgb(0, 0);
  std::vector<char> seen(static_cast<std::size_t>(w) * h, 0);
  std::vector<int> todo;
  auto reach = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    const std::size_t i = static_cast<std::size_t>(y) * w + x;
    if (seen[i] || r.rgb(x, y) != bg) return;
    seen[i] = 1;
    todo.push_back(static_cast<int>(i));
  };
  for (int x = 0; x < w; x++) {
    reach(x, 0);
    reach(x, h - 1);
  }
  for (int y = 0; y < h; y++) {
    reach(0, y);
    reach(w - 1, y);
  }
  int reached = 0;
  while (!todo.empty()) {
    const int i = todo.back();
    todo.pop_back();
    reached++;
    const int x = i % w, y = i / w;
    reach(x + 1, y);
    reach(x - 1, y);
    reach(x, y + 1);
    reach(x, y - 1);
  }
  return w * h - reached;
}

// A packed colour as the raster holds it, 0x00RRGGBB.
std::uint32_t rgbof(int packed)
{
  return static_cast<std::uint32_t>(rgbcomp(packed, 0) << 16 | rgbcomp(packed, 1) << 8 | rgbcomp(packed, 2));
}

class ExposedPlane : public test::ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    clearmodel();
    initdefaults();
    for (int n = 1; n <= cb.xtlcolor.size(); n++) tints.push_back(cb.xtlcolor(n));
  }

  // The pentagonal dodecahedron of the Cartesian samples turned a quarter turn about
  // (0 0 1), cut by the plane of normal (1 0 0), which holds two of its edges: where
  // the faces of normals (1 f 0) and (-1 f 0) meet, and (1 -f 0) and (-1 -f 0).
  ::testing::AssertionResult cartesianedge()
  {
    clearmodel();
    initdefaults();
    ui.answers.push_back(ui::Answer::Ok);  // the switch to the Cartesian mode
    int status = -1;
    readcryst(0, (std::string(VORIX_SOURCE_DIR) + "/data/cartesian/quasicrystal-dodecahedron.vxm").c_str(), status);
    if (status != 0 || cb.cartmode != 1) return ::testing::AssertionFailure() << "the dodecahedron was not read";
    TwinOp op;
    op.kind = 2;
    op.angle = 90;
    op.cart[0] = 0, op.cart[1] = 0, op.cart[2] = 1;
    CompPlane plane;
    plane.cart[0] = 1, plane.cart[1] = 0, plane.cart[2] = 0;
    TwinSettings s = twinsettings();
    s.mode = 0;
    if (!addtwincart() || !storetwincart(1, op).empty() || !addplanecart({}) || !storeplanecart(1, plane).empty() ||
        !applytwinsettings(s).empty())
      return ::testing::AssertionFailure() << "the twin was refused";
    calcxtl();
    if (sb.iabort != 0 || cb.nxtl != 2) return ::testing::AssertionFailure() << "the twin was not calculated";
    return ::testing::AssertionSuccess();
  }

  // The twin turned so that the outward normal of face f points at the viewer.
  static void facetheviewer(int f)
  {
    double n[3];
    facenormal(f, n);
    // n x (1 0 0) turns n onto the line of sight.
    const double deg = std::acos(std::clamp(n[0], -1.0, 1.0)) / sb.degrad;
    if (std::hypot(n[1], n[2]) > 1e-12)
      dev::turnmodel(0, n[2], -n[1], deg);
    else if (n[0] < 0)
      dev::turnmodel(0, 0, 1, 180);
  }

  static void shaded2d(qd::Raster& r)
  {
    cb.shadeon = 1;
    cb.nfill = 0;
    sb.hidelines = 1;
    sb.drawmode = kDraw2D;
    cb.modelmode = kModelStandard;
    dashlen();
    test::drawscreenraster(r, kW, kH);
  }

  static qd::Raster frame3d()
  {
    sb.drawmode = kDrawGL;
    sb.drawwh[0] = kW;
    sb.drawwh[1] = kH;
    sb.xcen = kW / 2.0;
    sb.ycen = kH / 2.0;
    test::GlPicture pic(kW, kH);
    EXPECT_TRUE(pic.ok());
    if (!pic.ok()) return {};
    glrenderframe(0, false);
    EXPECT_EQ(pic.finish(), static_cast<GLenum>(GL_NO_ERROR));
    return pic.raster;
  }

  // The outline on the drawing of individual x's corners from its own planes (the
  // clipper's, kept for qhull to check under the name what), all of them or those on
  // face f's plane only.
  Hull outline(const std::string& what, int x, int f = 0)
  {
    double nf[3] = {};
    if (f > 0) facenormal(f, nf);
    std::vector<Pt> pts;
    const std::vector<test::Plane> planes = test::facePlanes(cb.facefirst(x), cb.facelast(x));
    for (const test::Point& v : qhull.corners(what + ", individual " + std::to_string(x), planes)) {
      if (f > 0 && std::fabs(nf[0] * v[0] + nf[1] * v[1] + nf[2] * v[2] - cb.facedist(f)) > 1e-6) continue;
      int px = 0, py = 0;
      EXPECT_TRUE(devxy(v[1], v[2], px, py));
      pts.push_back({static_cast<double>(px), static_cast<double>(py)});
    }
    return test::hull(pts);
  }

  std::vector<int> tints;  // the crystal colours the program starts with
  test::QhullCheck qhull;
};

// Seen along the normal of either individual's composition plane, the plane shows
// beside the other individual, which lies in front of it: the Carlsbad twin's four
// triangles beside the hexagon, the dodecahedron's triangles and strips. The OpenGL
// frame covers what the shaded 2D drawing covers, fills the part of the plane outside
// the other individual's outline in the colour the shading gives it (opaque faces) and
// draws the plane's edges all round that part but not across the other individual,
// whose faces may be translucent; with the start-up colours (the main crystal a light
// grey, lit to white where it faces the light) and the file's own.
TEST_F(ExposedPlane, OpenGlFrameShowsThePlaneAsTheShadedDrawingDoes)
{
  struct Twin {
    std::string name;
    std::function<::testing::AssertionResult()> build;
  };
  std::vector<Twin> twins;
  for (const test::EdgeCut& c : test::edgecuts())
    if (c.name == test::kCarlsbadContact) twins.push_back({c.name, c.build});
  twins.push_back({"Cartesian dodecahedron, quarter turn about (0 0 1), plane (1 0 0) through two edges",
                   [this] { return cartesianedge(); }});
  ASSERT_EQ(twins.size(), 2u);

  for (const Twin& t : twins)
    for (int side = 1; side <= 2; side++)
      for (const bool starttints : {true, false})
        for (const double opacity : {1.0, 0.5}) {
          const std::string what = t.name + ", the plane of individual " + std::to_string(side) +
                                   (starttints ? ", start-up colours" : ", the file's colours") + ", opacity " +
                                   std::to_string(opacity);
          SCOPED_TRACE(what);
          ASSERT_TRUE(t.build());
          // The composition-plane face of individual side.
          int f = 0;
          for (int i = 1; i <= cb.ncpface; i++)
            if (cb.facextl(cb.cpface(i)) == side) f = cb.cpface(i);
          ASSERT_GT(f, 0);
          facetheviewer(f);
          double n[3];
          facenormal(f, n);
          ASSERT_NEAR(n[0], 1.0, 1e-9);
          if (starttints)
            for (int k = 1; k <= static_cast<int>(tints.size()); k++) cb.xtlcolor(k) = tints[k - 1];
          cb.glopacity = opacity;
          cb.glfaces = 1;
          cb.gledges = 1;
          cb.backedges = 0;
          sb.persp = 0;

          qd::Raster flat;
          shaded2d(flat);
          const Hull plane = outline(what, side, f), other = outline(what, 3 - side);
          ASSERT_FALSE(plane.empty());
          ASSERT_FALSE(other.empty());
          const qd::Raster gl = frame3d();
          ASSERT_FALSE(gl.empty());

          const int a = covered(gl), b = covered(flat);
          EXPECT_NEAR(static_cast<double>(a) / b, 1.0, 0.015) << a << " pixels covered against " << b;

          // The plane where it shows: more than 4 pixels inside its outline and outside the
          // other individual's.
          const std::uint32_t bg = gl.rgb(0, 0);
          int shown = 0, missing = 0, coloured = 0;
          for (int y = 0; y < kH; y++)
            for (int x = 0; x < kW; x++) {
              const Pt q{x + 0.0, y + 0.0};
              if (depthin(plane, q) <= 4 || depthin(other, q) >= -4) continue;
              shown++;
              missing += gl.rgb(x, y) == bg;
              coloured += test::near(gl.rgb(x, y), flat.rgb(x, y), 3);
            }
          EXPECT_GT(shown, 500) << "the plane shows beside the other individual";
          EXPECT_EQ(missing, 0) << "pixels of the plane in the background colour";
          if (opacity == 1.0) {
            EXPECT_EQ(coloured, shown) << "pixels of the plane in the shaded drawing's colour";
          }

          // The edges round that part: every point of the plane's outline more than 4
          // pixels outside the other individual's has a front edge within 2 pixels.
          const std::uint32_t edge = rgbof(cb.colfront);
          const std::vector<Pt> clear = outlineclearof(plane, other);
          const int tried = static_cast<int>(clear.size());
          int open = 0;
          for (const Pt& m : clear) {
            bool drawn = false;
            for (int dy = -2; dy <= 2 && !drawn; dy++)
              for (int dx = -2; dx <= 2 && !drawn; dx++) {
                const int px = static_cast<int>(std::lround(m.x)) + dx, py = static_cast<int>(std::lround(m.y)) + dy;
                drawn = px >= 0 && py >= 0 && px < kW && py < kH && test::near(gl.rgb(px, py), edge, 8);
              }
            open += !drawn;
          }
          EXPECT_GT(tried, 40);
          EXPECT_EQ(open, 0) << "points of the plane's outline without an edge";

          // Where the other individual covers the plane, no edge of the plane runs
          // across it, translucent or not: a line there is darker than the picture 4
          // pixels to either side. The other individual's own edges cross the plane's
          // outline at a few points.
          auto grey = [&](double x, double y) {
            const int px = std::clamp(static_cast<int>(std::lround(x)), 0, kW - 1);
            const int py = std::clamp(static_cast<int>(std::lround(y)), 0, kH - 1);
            const std::uint32_t c = gl.rgb(px, py);
            return (test::red(c) + test::green(c) + test::blue(c)) / 3;
          };
          int under = 0, lined = 0;
          for (std::size_t s = 0; s < plane.size(); s++) {
            const Pt& p = plane[s];
            const Pt& q = plane[(s + 1) % plane.size()];
            const double len = std::hypot(q.x - p.x, q.y - p.y);
            const Pt u{(p.y - q.y) / len, (q.x - p.x) / len};
            for (int i = 1; i < static_cast<int>(len); i++) {
              const Pt m{p.x + (q.x - p.x) * i / len, p.y + (q.y - p.y) * i / len};
              if (depthin(other, m) <= 6) continue;
              under++;
              const int sides = std::min(grey(m.x + 4 * u.x, m.y + 4 * u.y), grey(m.x - 4 * u.x, m.y - 4 * u.y));
              int darkest = 255;
              for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++) darkest = std::min(darkest, grey(m.x + dx, m.y + dy));
              lined += darkest < sides - 40;
            }
          }
          EXPECT_LE(lined, under / 10 + 3)
              << "of " << under << " points of the plane's outline under the other individual";
        }
  qhull.check();
}

// The 2D hidden-line drawing, shaded or not, of a contact twin seen with one
// individual's composition plane turned to the viewer (along its normal, and at the
// dodecahedron's own view, where its plane is turned aside): the other individual lies
// wholly in front of that plane, so the plane shows where the other's outline leaves
// it. The pieces drawn (as drawseg hands them on) run along all of the plane's outline
// outside the other individual's, and no piece of the individual behind the plane runs
// across the other's outline. Where the other individual's outline passes through a
// corner of its own lying in front (the dodecahedron, whose faces parallel to the
// plane's normal are seen edge-on), the plane's edges end at that corner.
TEST_F(ExposedPlane, HiddenLineDrawingOutlinesThePlaneWhereItShows)
{
  struct Piece {
    int edge;
    Pt a, b;
  };
  std::vector<Piece> drawn;
  struct Hook {
    explicit Hook(std::vector<Piece>& out)
    {
      segdrawn = [&out](const double* p, const double* q) {
        int ax = 0, ay = 0, bx = 0, by = 0;
        EXPECT_TRUE(devxy(p[1], p[2], ax, ay));
        EXPECT_TRUE(devxy(q[1], q[2], bx, by));
        out.push_back({cb.ewk, {ax + 0.0, ay + 0.0}, {bx + 0.0, by + 0.0}});
      };
    }
    ~Hook() { segdrawn = nullptr; }
  } hook(drawn);

  struct Twin {
    std::string name;
    std::function<::testing::AssertionResult()> build;
    std::vector<int> views;  // 0 as built, else facing the plane of that individual
  };
  std::vector<Twin> twins;
  for (const test::EdgeCut& c : test::edgecuts())
    if (c.name == test::kCarlsbadContact) twins.push_back({c.name, c.build, {1, 2}});
  twins.push_back({"Cartesian dodecahedron, quarter turn about (0 0 1), plane (1 0 0) through two edges",
                   [this] { return cartesianedge(); },
                   {0, 1, 2}});
  ASSERT_EQ(twins.size(), 2u);

  // Distance in pixels from q to the segment a-b.
  auto distance = [](const Pt& q, const Pt& a, const Pt& b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(a.x + t * dx - q.x, a.y + t * dy - q.y);
  };

  for (const Twin& t : twins)
    for (const int view : t.views)
      for (const bool shade : {false, true}) {
        const std::string what =
            t.name +
            (view == 0 ? std::string(", as built") : ", facing the plane of individual " + std::to_string(view)) +
            (shade ? ", shaded" : ", not shaded");
        SCOPED_TRACE(what);
        ASSERT_TRUE(t.build());
        if (view > 0)
          for (int i = 1; i <= cb.ncpface; i++)
            if (cb.facextl(cb.cpface(i)) == view) facetheviewer(cb.cpface(i));
        // The composition-plane face turned to the viewer; its individual lies behind it.
        int f = 0;
        double n[3] = {};
        for (int i = 1; i <= cb.ncpface && f == 0; i++) {
          facenormal(cb.cpface(i), n);
          if (n[0] > 0.5) f = cb.cpface(i);
        }
        ASSERT_GT(f, 0) << "no composition plane is turned to the viewer";
        const int side = cb.facextl(f);
        sb.persp = 0;
        cb.backedges = 0;
        cb.shadeon = shade ? 1 : 0;
        cb.nfill = 0;
        sb.hidelines = 1;
        sb.drawmode = kDraw2D;
        cb.modelmode = kModelStandard;
        dashlen();
        drawn.clear();
        qd::Raster r;
        test::drawscreenraster(r, kW, kH);
        ASSERT_FALSE(drawn.empty());
        const Hull plane = outline(what, side, f), other = outline(what, 3 - side);
        ASSERT_FALSE(plane.empty());
        ASSERT_FALSE(other.empty());
        auto behind = [&](const Piece& p) { return cb.facextl(cb.edgecf(3, p.edge)) == side; };

        // Every point of the plane's outline more than 4 pixels outside the other
        // individual's lies within 2 pixels of a piece of the individual behind.
        const std::vector<Pt> clear = outlineclearof(plane, other);
        const int tried = static_cast<int>(clear.size());
        int open = 0;
        for (const Pt& m : clear)
          open += std::none_of(drawn.begin(), drawn.end(),
                               [&](const Piece& d) { return behind(d) && distance(m, d.a, d.b) <= 2; });
        EXPECT_GT(tried, 40);
        EXPECT_EQ(open, 0) << "of " << tried << " points of the plane's outline outside the other individual";

        // No piece of the individual behind the plane more than 4 pixels inside the
        // outline of the one in front.
        int across = 0;
        for (const Piece& d : drawn) {
          if (!behind(d)) continue;
          const int steps = std::max(1, static_cast<int>(std::hypot(d.b.x - d.a.x, d.b.y - d.a.y)));
          for (int i = 0; i <= steps; i++)
            across += depthin(other, {d.a.x + (d.b.x - d.a.x) * i / steps, d.a.y + (d.b.y - d.a.y) * i / steps}) > 4;
        }
        EXPECT_EQ(across, 0) << "points of the individual behind drawn across the one in front";
      }
  qhull.check();
}

}  // namespace
}  // namespace vx
