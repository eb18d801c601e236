// Mouse picking without the window: faces, edges and corners of a turned cube against
// numpy, the nearest face among twin individuals, resizing, the turn of a stereo pair,
// the working limits of one click, and adding a form by indices or normal.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/addform.h"
#include "core/cell.h"
#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "devsupport/crystal.h"
#include "draw/picking.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "support/fixture.h"
#include "support/model.h"
#include "support/oracle_halfspace.h"
#include "support/pickoracle.h"
#include "support/samples.h"

namespace vx {
namespace {

using Hkl = std::array<int, 3>;

Hkl hklof(int f) { return {cb.facehkl(f, 1), cb.facehkl(f, 2), cb.facehkl(f, 3)}; }

using test::corners;
using test::turn;

class Picking : public test::ModelTest {
protected:
  static constexpr double kAz = -40.0, kAy = 25.0, kDist = 1.5;

  // The cube {100} at kDist, calculated face on and turned about z, then about y.
  void cube()
  {
    test::loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, kDist}});
    cb.clinoinit = 0;
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    sb.calcstate = 2;
    turn(3, kAz);
    turn(2, kAy);
  }

  test::CubePoint point(const std::string& name)
  {
    for (const auto& p : test::cubepoints(kAz, kAy, kDist))
      if (p.name == name) return p;
    ADD_FAILURE() << "no oracle point " << name;
    return {};
  }
};

TEST_F(Picking, TurnedCubeFacesEdgesAndCornersAsNumpyFindsThem)
{
  cube();
  auto points = test::cubepoints(kAz, kAy, kDist);
  ASSERT_EQ(points.size(), 4u);
  for (const auto& p : points) {
    SCOPED_TRACE(p.name);
    // The middle of an edge and a corner lie on outlines: no face contains them.
    int f = pickface(p.t, p.v);
    if (p.name == "face") {
      EXPECT_EQ(f > 0 ? hklof(f) : Hkl{}, p.front);
    }
    if (p.name == "miss") {
      EXPECT_EQ(f, 0);
    }

    EdgePick e = pickedges(p.t, p.v);
    EdgePick::Kind kind = p.hits.empty() ? EdgePick::kNone : p.hits.size() == 2 ? EdgePick::kEdge : EdgePick::kCorner;
    EXPECT_EQ(e.kind, kind);
    if (kind == EdgePick::kNone) continue;
    std::vector<Hkl> faces;
    for (int i = 0; i < e.nhit; i++)
      for (int j = 3; j <= 4; j++)
        if (std::find(faces.begin(), faces.end(), hklof(cb.edgecf(j, e.hits[i]))) == faces.end())
          faces.push_back(hklof(cb.edgecf(j, e.hits[i])));
    auto want = p.hits;
    std::sort(faces.begin(), faces.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(faces, want);
    EXPECT_EQ((Hkl{e.hkl[0], e.hkl[1], e.hkl[2]}), p.form);
    EXPECT_NEAR(e.dist, p.dist, 1e-9);
    EXPECT_EQ(e.xtl, 1);
  }
  // The analytic values the oracle stands for: 0.96 sqrt 2 and 0.96 sqrt 3 times the cube.
  EXPECT_NEAR(point("edge").dist, 0.96 * std::sqrt(2.0) * kDist, 1e-12);
  EXPECT_NEAR(point("corner").dist, 0.96 * std::sqrt(3.0) * kDist, 1e-12);
}

TEST_F(Picking, QuestionsOfAnEdgeAndACornerAndTheFormsTheyAdd)
{
  cube();
  const struct {
    const char* point;
    const char* question;
    Hkl form;
  } rows[] = {
      {"edge",
       "You clicked on the edge between faces (1,0,0) and (0,1,0) - do you want to add the form {1,1,0} ?",
       {1, 1, 0}},
      {"corner",
       "You clicked on the corner involving faces (%d,%d,%d), (%d,%d,%d) and (%d,%d,%d) - do you want to add the form "
       "{1,1,1} ?",
       {1, 1, 1}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.point);
    cube();
    auto p = point(r.point);
    sb.cursormode = kCursorModeIndex;
    ui.clear();
    ui.answers = {ui::Answer::Ok};
    ClickResult c = pickclick(p.t, p.v, true);
    ASSERT_EQ(ui.count("question"), 1);
    EXPECT_TRUE(test::samequestion(ui.of("question")[0].text, r.question, p.hits)) << ui.of("question")[0].text;
    EXPECT_EQ(ui.of("question")[0].title, "");
    ASSERT_EQ(c.kind, ClickResult::kChanged);
    EXPECT_EQ(sb.calcstate, 1);
    ASSERT_EQ(cb.nform, 2);
    EXPECT_EQ((Hkl{cb.formhkl(2, 1), cb.formhkl(2, 2), cb.formhkl(2, 3)}), r.form);
    EXPECT_NEAR(cb.formdist(2), p.dist, 1e-9);
    recalckeep();
    EXPECT_EQ(sb.calcstate, 2);
    EXPECT_EQ(cb.nface, (r.form == Hkl{1, 1, 0} ? 6 + 12 : 6 + 8));

    // Cancel adds nothing.
    cube();
    ui.clear();
    ui.answers = {ui::Answer::Cancel};
    EXPECT_EQ(pickclick(p.t, p.v, true).kind, ClickResult::kNothing);
    EXPECT_EQ(cb.nform, 1);
    EXPECT_EQ(sb.calcstate, 2);
  }
}

// On the octahedron {111} the faces' indices add up to a multiple of a form: four faces
// at the corner facing the viewer give (4,0,0), the two of a front edge (2,2,0). The
// question names the form in its lowest indices, and that is the form added.
TEST_F(Picking, QuestionNamesTheFormThatIsAdded)
{
  const struct {
    const char* what;
    bool edge;
    Hkl form;  // the octahedron's corner lies on the a axis, its edge's middle on [110]
  } rows[] = {{"corner", false, {1, 0, 0}}, {"edge", true, {1, 1, 0}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    test::loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 1, 1, kDist}});
    cb.clinoinit = 0;
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(cb.ncorn, 6);
    sb.calcstate = 2;
    // Looking along -x: the front corner has the largest x, the right one the largest y.
    int front = 1, right = 1;
    for (int c = 2; c <= cb.ncorn; c++) {
      if (cb.cornxyz(1, c) > cb.cornxyz(1, front)) front = c;
      if (cb.cornxyz(2, c) > cb.cornxyz(2, right)) right = c;
    }
    double t = cb.cornxyz(2, front), v = cb.cornxyz(3, front);
    if (r.edge) {
      t = 0.5 * (t + cb.cornxyz(2, right));
      v = 0.5 * (v + cb.cornxyz(3, right));
    }
    sb.cursormode = kCursorModeIndex;
    ui.clear();
    ui.answers = {ui::Answer::Ok};
    ASSERT_EQ(pickclick(t, v, true).kind, ClickResult::kChanged);
    ASSERT_EQ(ui.count("question"), 1);
    const std::string q = ui.of("question")[0].text;
    Hkl asked{};
    const std::size_t at = q.rfind("the form {");
    ASSERT_NE(at, std::string::npos) << q;
    ASSERT_EQ(std::sscanf(q.c_str() + at, "the form {%d,%d,%d} ?", &asked[0], &asked[1], &asked[2]), 3) << q;
    ASSERT_EQ(cb.nform, 2);
    const Hkl added = {cb.formhkl(2, 1), cb.formhkl(2, 2), cb.formhkl(2, 3)};
    EXPECT_EQ(asked, added) << q;
    EXPECT_EQ(added, r.form) << q;
  }
}

// |h| for the reciprocal lattice vector h of a cell (a, b, c in any unit, angles in
// degrees): sqrt(h G^-1 h) with G the metric of the cell's axes.
double reciprocallength(const double cell[6], const std::array<int, 3>& h)
{
  const double d = std::acos(-1.0) / 180.0;
  const double ca = std::cos(cell[3] * d), cbeta = std::cos(cell[4] * d), cg = std::cos(cell[5] * d);
  const double g[3][3] = {{cell[0] * cell[0], cell[0] * cell[1] * cg, cell[0] * cell[2] * cbeta},
                          {cell[0] * cell[1] * cg, cell[1] * cell[1], cell[1] * cell[2] * ca},
                          {cell[0] * cell[2] * cbeta, cell[1] * cell[2] * ca, cell[2] * cell[2]}};
  double inv[3][3];
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) {
      const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
      inv[i][j] = g[i1][j1] * g[i2][j2] - g[i1][j2] * g[i2][j1];
    }
  const double det = g[0][0] * inv[0][0] + g[0][1] * inv[1][0] + g[0][2] * inv[2][0];
  double s = 0;
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) s += h[i] * inv[i][j] * h[j] / det;
  return std::sqrt(s);
}

// Every visible edge of the single crystals among the samples proposes the form whose
// plane, at 1/0.96 of the proposed distance, holds the edge: its normal is
// (|G1| n1 + |G2| n2) / |G1 + G2| with G1, G2 the reciprocal vectors of the two faces
// (lengths from the cell), n1, n2 their unit normals, and the distance is taken to both
// corners. Adding the form gives it faces: it cuts the edge off. Zircon's edge between
// (100) and (101) proposed {201} at 1.44, outside the crystal, when the distance was
// that of the edge's line from the centre.
TEST_F(Picking, AnEdgeProposesTheFormWhosePlaneRunsThroughIt)
{
  const char* samples[] = {"zircon.vxm",     "quartz.vxm",  "calcite.vxm", "gypsum.vxm", "topaz.vxm", "albite.vxm",
                           "orthoclase.vxm", "apatite.vxm", "rutile.vxm",  "garnet.vxm", "beryl.vxm"};
  bool zircon201 = false;
  for (const char* name : samples) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(test::opensample(name));
    ASSERT_EQ(cb.nxtl, 1);
    double cell[6];
    getcell(1, cell);
    sb.calcstate = 2;
    test::turn(3, 21.0);
    test::turn(2, -13.0);
    std::vector<Hkl> proposed;  // the forms proposed so far, for each one edge
    std::vector<std::array<double, 2>> picks;
    int tried = 0;
    for (int g = 1; g <= cb.nedge; g++) {
      const int c1 = cb.edgecf(1, g), c2 = cb.edgecf(2, g);
      const double t = (cb.cornxyz(2, c1) + cb.cornxyz(2, c2)) / 2, v = (cb.cornxyz(3, c1) + cb.cornxyz(3, c2)) / 2;
      const EdgePick p = pickedges(t, v);
      if (p.kind != EdgePick::kEdge || p.hits[0] != g) continue;
      tried++;
      const int f1 = cb.edgecf(3, g), f2 = cb.edgecf(4, g);
      const Hkl h1 = hklof(f1), h2 = hklof(f2);
      const Hkl sum = {h1[0] + h2[0], h1[1] + h2[1], h1[2] + h2[2]};
      const Hkl form = {p.hkl[0], p.hkl[1], p.hkl[2]};
      // The proposed indices are the sum in lowest terms.
      const int m = std::max({std::abs(form[0]), std::abs(form[1]), std::abs(form[2])});
      ASSERT_GT(m, 0);
      const int k = std::max({std::abs(sum[0]), std::abs(sum[1]), std::abs(sum[2])}) / m;
      EXPECT_EQ(sum, (Hkl{k * form[0], k * form[1], k * form[2]}));
      const double l1 = reciprocallength(cell, h1), l2 = reciprocallength(cell, h2), l = reciprocallength(cell, sum);
      for (int c : {c1, c2}) {
        double np = 0;
        for (int j = 1; j <= 3; j++) np += (l1 * cb.facenorm(j, f1) + l2 * cb.facenorm(j, f2)) / l * cb.cornxyz(j, c);
        EXPECT_NEAR(p.dist, 0.96 * np, 1e-9) << "edge " << g << " form " << form[0] << form[1] << form[2];
      }
      if (std::string(name) == "zircon.vxm" && form == Hkl{2, 0, 1}) zircon201 = true;
      if (std::find(proposed.begin(), proposed.end(), form) == proposed.end()) {
        proposed.push_back(form);
        picks.push_back({t, v});
      }
    }
    EXPECT_GT(tried, 0);
    // Each proposed form added to the crystal as it was gets faces.
    for (std::size_t i = 0; i < proposed.size(); i++) {
      const Hkl& form = proposed[i];
      SCOPED_TRACE(std::to_string(form[0]) + " " + std::to_string(form[1]) + " " + std::to_string(form[2]));
      ASSERT_TRUE(test::opensample(name));
      sb.calcstate = 2;
      test::turn(3, 21.0);
      test::turn(2, -13.0);
      const EdgePick p = pickedges(picks[i][0], picks[i][1]);
      ASSERT_EQ(p.kind, EdgePick::kEdge);
      ASSERT_TRUE(addpicked(p));
      calcxtl();
      ASSERT_EQ(sb.iabort, 0);
      int k = 0;
      for (int j = 1; j <= cb.nform; j++)
        if (cb.formhkl(j, 1) == form[0] && cb.formhkl(j, 2) == form[1] && cb.formhkl(j, 3) == form[2]) k = j;
      ASSERT_NE(k, 0);
      // Faces of the form that lie on the crystal: each has edges.
      int faces = 0;
      for (int f = 1; f <= cb.nface; f++) {
        bool edged = false;
        for (int e = 1; e <= cb.nedge; e++) edged = edged || cb.edgecf(3, e) == f || cb.edgecf(4, e) == f;
        faces += cb.faceform(f) == k && edged;
      }
      EXPECT_GT(faces, 0);
    }
  }
  EXPECT_TRUE(zircon201);
}

TEST_F(Picking, AnEdgeClickedWithAFullFormTableChangesNothing)
{
  cube();
  auto p = point("edge");
  for (int f = 2; f <= cb.maxform; f++) {
    cb.formhkl(f, 1) = f;
    cb.formhkl(f, 2) = cb.formhkl(f, 3) = 0;
  }
  cb.nform = cb.formlast(1) = cb.maxform;
  sb.cursormode = kCursorModeIndex;
  ui.answers = {ui::Answer::Ok};
  EXPECT_EQ(pickclick(p.t, p.v, true).kind, ClickResult::kNothing);
  EXPECT_EQ(cb.nform, 200);
  EXPECT_EQ(sb.calcstate, 2);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, "Limit reached for input forms: 200");
}

TEST_F(Picking, PressesByModeAndButton)
{
  cube();
  auto face = point("face"), miss = point("miss");
  // mode, right, point, outcome
  const struct {
    int mode;
    bool right;
    bool onface;
    ClickResult::Kind kind;
  } rows[] = {
      {kCursorModeIndex, false, true, ClickResult::kIdentify}, {kCursorModeIndex, false, false, ClickResult::kMiss},
      {kCursorModeFullScreen, false, true, ClickResult::kIdentify}, {kCursorModeFullScreen, false, false, ClickResult::kMiss},
      {kCursorModeResize, true, false, ClickResult::kMiss},
  };
  for (const auto& r : rows) {
    sb.cursormode = r.mode;
    const auto& p = r.onface ? face : miss;
    ClickResult c = pickclick(p.t, p.v, r.right);
    EXPECT_EQ(c.kind, r.kind) << r.mode << " " << r.right << " " << r.onface;
    if (r.kind == ClickResult::kIdentify) {
      EXPECT_EQ(hklof(c.face), face.front);
    }
  }
  EXPECT_EQ(ui.count("message") + ui.count("question"), 0);
  // A right press beside the cube in identify mode looks for edges.
  sb.cursormode = kCursorModeIndex;
  pickclick(miss.t, miss.v, true);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, "No edge or corner located");
  EXPECT_EQ(ui.of("message")[0].title, "Message");
}

TEST_F(Picking, ResizeLimitsTheFactorAndScalesTheClickedForm)
{
  auto face = [&] {
    cube();
    sb.cursormode = kCursorModeResize;
    return point("face");
  }();
  // factor in the preferences, right press, stored factor, distance after one click
  const struct {
    double fac;
    bool right;
    double stored, dist;
  } rows[] = {
      {3.0, false, 2.0, kDist * 2.0}, {3.0, true, 2.0, kDist / 2.0}, {0.2, false, 0.5, kDist * 0.5},
      {1.02, false, 1.02, kDist * 1.02}, {1.02, true, 1.02, kDist / 1.02},
  };
  for (const auto& r : rows) {
    cb.formdist(1) = kDist;
    sb.calcstate = 2;
    cb.cursorfac = r.fac;
    ClickResult c = pickclick(face.t, face.v, r.right);
    EXPECT_EQ(c.kind, ClickResult::kChanged);
    EXPECT_EQ(cb.cursorfac, r.stored);
    EXPECT_DOUBLE_EQ(cb.formdist(1), r.dist) << r.fac << " " << r.right;
    EXPECT_EQ(sb.calcstate, 1);
  }
}

// A face of no form is named, not taken for a form: the composition plane (0 0 1) of a
// cube twinned by a turn of 45 degrees about [0 0 1] lies bare where the individual's
// square, turned by 45 degrees, does not cover it (towards the main square's corners,
// seen from +z). Identify names it, and resize changes no distance.
TEST_F(Picking, ABareCompositionPlaneIsNamedAndResizesNothing)
{
  test::loadCrystal(32, {5, 5, 5, 90, 90, 90}, false, {{1, 0, 0, kDist}});
  dev::setlaws({{2, {0, 0, 1}, 45.0, 0}}, 0);
  cb.ncp = 1;
  cb.cpkind(1) = 1;
  cb.cphkl(1, 1) = 0;
  cb.cphkl(2, 1) = 0;
  cb.cphkl(3, 1) = 1;
  cb.clinoinit = 0;
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(cb.nxtl, 2);
  sb.calcstate = 2;
  turn(2, 90.0);  // +z towards the viewer
  // The main crystal's plane face, and a point 0.9 of the way to one of its corners.
  int plane = 0;
  for (int i = 1; i <= cb.ncpface; i++)
    if (cb.facextl(cb.cpface(i)) == 1) plane = cb.cpface(i);
  ASSERT_NE(plane, 0);
  ASSERT_GT(cb.facenorm(1, plane), 0.99);
  ASSERT_EQ(cb.faceform(plane), 0);
  int corner = 0;
  for (int c = cb.cornfirst(1); c <= cb.cornlast(1) && !corner; c++)
    for (int j = 1; j <= cb.cornnf(c); j++)
      if (cb.cornface(j, c) == plane) corner = c;
  ASSERT_NE(corner, 0);
  const double t = 0.9 * cb.cornxyz(2, corner), v = 0.9 * cb.cornxyz(3, corner);
  ASSERT_EQ(pickface(t, v), plane);

  const std::string named = "Face no. " + std::to_string(plane) +
                            "  -  ( 0 0 1 ) is a composition plane of crystal no. 1: it belongs to no form";
  // mode, right, the notice
  const struct {
    int mode;
    bool right;
    std::string text;
  } rows[] = {
      {kCursorModeIndex, false, named},
      {kCursorModeResize, false, named + ", so no form is resized"},
      {kCursorModeResize, true, named + ", so no form is resized"},
  };
  for (const auto& r : rows) {
    ui.clear();
    sb.cursormode = r.mode;
    const double before = cb.formdist(1);
    EXPECT_EQ(pickclick(t, v, r.right).kind, ClickResult::kNothing);
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].text, r.text);
    EXPECT_EQ(ui.of("message")[0].title, "Message");
    EXPECT_EQ(cb.formdist(1), before);
    EXPECT_EQ(sb.calcstate, 2);
  }
  // The face of a form beside it is still identified.
  sb.cursormode = kCursorModeIndex;
  ui.clear();
  const int face = pickface(0.0, 0.0);
  ASSERT_NE(face, 0);
  ASSERT_GE(cb.faceform(face), 1);
  EXPECT_EQ(pickclick(0.0, 0.0, false).kind, ClickResult::kIdentify);
  EXPECT_EQ(ui.count("message"), 0);
}

TEST_F(Picking, StereoPairTurnIsUndoneOnEveryWayOut)
{
  cube();
  sb.drawmode = kDraw2DStereo;
  sb.stangle = 7.0;
  auto before = corners();
  auto same = [&](const char* what) {
    auto after = corners();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); i++)
      for (int k = 0; k < 3; k++) EXPECT_NEAR(after[i][k], before[i][k], 1e-12) << what << " corner " << i + 1;
    double id[9];
    unitmat(id);
    for (int k = 0; k < 9; k++) EXPECT_EQ(sb.viewmat[k], id[k]) << what;
  };
  {
    PickTurn turned;
    // While the click is examined the model stands turned by the stereo angle about z.
    double y = before[0][1], x = before[0][0];
    double a = 7.0 * std::acos(-1.0) / 180;
    EXPECT_NEAR(cb.cornxyz(2, 1), x * std::sin(a) + y * std::cos(a), 1e-6);
  }
  same("scope end");
  {
    PickTurn turned;
    turned.undo();
    same("undo");
  }
  same("undo then scope end");
  auto early = [] {
    PickTurn turned;
    throw 1;
  };
  EXPECT_THROW(early(), int);
  same("exception");
  sb.drawmode = kDraw2D;
  {
    PickTurn none;
    same("other draw modes");
  }
}

TEST_F(Picking, ModelPointOfAPressFollowsCentreScaleAndDrawMode)
{
  sb.xcen = 300;
  sb.ycen = 200;
  sb.scrscale = 50;
  sb.origin[0] = 0.5;
  sb.origin[1] = -0.25;
  cb.stereoofs = 150;
  // model mode, draw mode, reference centre
  const struct {
    int model, draw;
    double c;
  } rows[] = {{kModelStandard, kDraw2D, 300}, {kModelStandard, kDraw2DStereo, 150}, {kModelStandard, kDrawGLStereo, 150},
              {kModelStereonet, kDraw2D, 150}, {kModelStandard, kDrawAnaglyph, 300}};
  for (const auto& r : rows) {
    cb.modelmode = r.model;
    sb.drawmode = r.draw;
    double t, v;
    pickpoint(494, 120, 94, t, v);
    EXPECT_DOUBLE_EQ(t, (494 - 94 - r.c) / 50.0 - 0.5);
    EXPECT_DOUBLE_EQ(v, -(120 - 200) / 50.0 + 0.25);
  }
}

TEST_F(Picking, NearestFaceOfTwinIndividualsAsNumpyFindsIt)
{
  ASSERT_TRUE(test::opensample("fluorite-twin.vxm"));
  ASSERT_EQ(cb.nxtl, 2);
  turn(3, -23.0);
  turn(2, 17.0);
  std::vector<test::Planes> xtls(2);
  for (int x = 1; x <= 2; x++)
    for (int f = cb.facefirst(x); f <= cb.facelast(x); f++)
      xtls[x - 1].p.push_back({cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f), cb.facedist(f)});
  std::vector<std::array<double, 2>> pts;
  double r = 0.0;
  for (const auto& c : corners()) r = std::max(r, std::hypot(c[1], c[2]));
  for (int i = 0; i < 9; i++)
    for (int j = 0; j < 9; j++) pts.push_back({(i - 4) * 0.2371 * r, (j - 4) * 0.2213 * r});
  auto want = test::frontfaces(xtls, pts);
  ASSERT_EQ(want.size(), pts.size());
  int both = 0;
  for (size_t i = 0; i < pts.size(); i++) {
    int f = pickface(pts[i][0], pts[i][1]);
    std::array<int, 2> got = {0, -1};
    if (f) got = {cb.facextl(f), f - cb.facefirst(cb.facextl(f))};
    EXPECT_EQ(got, want[i]) << "point " << pts[i][0] << " " << pts[i][1];
    if (want[i][0] == 2) both++;
  }
  EXPECT_GT(both, 0) << "no point where the second individual is in front";
}

// --- working limits of one click -------------------------------------------------------

class PickLimits : public test::ModelTest {
protected:
  // Corner 1 at the origin; faces all towards the viewer, of crystal 1; face f is (f,1,0).
  void spokes(int n)
  {
    cb.nxtl = 1;
    cb.ncorn = n + 1;
    cb.nface = n + 1;
    for (int k = 1; k <= 3; k++) cb.cornxyz(k, 1) = 0.0;
    for (int f = 1; f <= n + 1; f++) {
      cb.facenorm(1, f) = 1.0;
      cb.facextl(f) = 1;
      cb.facehkl(f, 1) = f;
      cb.facehkl(f, 2) = 1;
      cb.facehkl(f, 3) = 0;
    }
    // Edge g runs from the origin to a corner on the unit circle, between faces g, g + 1.
    cb.nedge = n;
    for (int g = 1; g <= n; g++) {
      double a = 2 * std::acos(-1.0) * g / n;
      cb.cornxyz(1, g + 1) = 0.0;
      cb.cornxyz(2, g + 1) = std::cos(a);
      cb.cornxyz(3, g + 1) = std::sin(a);
      cb.edgecf(1, g) = 1;
      cb.edgecf(2, g) = g + 1;
      cb.edgecf(3, g) = g;
      cb.edgecf(4, g) = g + 1;
    }
  }
};

TEST_F(PickLimits, ManyEdgesAtOnePointStayWithinTheWorkingLists)
{
  spokes(30);
  EdgePick p = pickedges(0.001, 0.001);
  EXPECT_EQ(p.kind, EdgePick::kCorner);
  EXPECT_EQ(p.nhit, kMaxEdgeHits);
  // The question names the first 16 faces; the form is their sum (136,16,0) in its
  // lowest indices (17 faces would give (153,17,0), that is {9,1,0}).
  std::string q = p.question;
  EXPECT_EQ(q.rfind("You clicked on the corner involving faces (1,1,0), (2,1,0), ", 0), 0u) << q;
  EXPECT_NE(q.find(", (16,1,0) - do you want to add the form {17,2,0} ?"), std::string::npos) << q;
  EXPECT_EQ(q.find("(17,1,0)"), std::string::npos) << q;
  EXPECT_EQ((Hkl{p.hkl[0], p.hkl[1], p.hkl[2]}), (Hkl{17, 2, 0}));
}

TEST_F(PickLimits, NoticesForEdgesSharingNoCornerAndForTwoCrystals)
{
  // Two parallel edges 0.04 apart, the press between them.
  auto parallel = [](int xtl2) {
    cb.nxtl = 2;
    cb.ncorn = 4;
    cb.nface = 4;
    for (int f = 1; f <= 4; f++) {
      cb.facenorm(1, f) = 1.0;
      cb.facextl(f) = f <= 2 ? 1 : xtl2;
    }
    const double ys[4] = {-1, 1, -1, 1}, zs[4] = {0, 0, 0.04, 0.04};
    for (int c = 1; c <= 4; c++) {
      cb.cornxyz(1, c) = 0.0;
      cb.cornxyz(2, c) = ys[c - 1];
      cb.cornxyz(3, c) = zs[c - 1];
    }
    cb.nedge = 2;
    for (int g = 1; g <= 2; g++) {
      cb.edgecf(1, g) = 2 * g - 1;
      cb.edgecf(2, g) = 2 * g;
      cb.edgecf(3, g) = 2 * g - 1;
      cb.edgecf(4, g) = 2 * g;
    }
  };
  const struct {
    int xtl2;
    EdgePick::Kind kind;
    const char* notice;
  } rows[] = {
      {1, EdgePick::kNoCorner, "No edge or corner located"},
      {2, EdgePick::kManyXtl, "You clicked on edges of more than one crystal - rotate so that edges/corners are not superimposed"},
  };
  for (const auto& r : rows) {
    parallel(r.xtl2);
    sb.calcstate = 2;
    sb.cursormode = kCursorModeIndex;
    ui.clear();
    EXPECT_EQ(pickedges(0.0, 0.02).kind, r.kind);
    EXPECT_EQ(pickclick(0.0, 0.02, true).kind, ClickResult::kNothing);
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].text, r.notice);
    EXPECT_EQ(ui.count("question"), 0);
    EXPECT_EQ(cb.nform, 0);
  }
  // The tolerance is the single-precision 0.03: 0.0299 hits, 0.0301 does not.
  parallel(1);
  cb.nedge = 1;
  EXPECT_EQ(pickedges(0.0, -0.0299).kind, EdgePick::kEdge);
  EXPECT_EQ(pickedges(0.0, -0.0301).kind, EdgePick::kNone);
  EXPECT_EQ(pickedges(1.0299, 0.0).kind, EdgePick::kEdge);  // beyond the end: from the corner
}

TEST_F(PickLimits, CartesianNormalsAndTheCrystalInTheQuestions)
{
  // Four edges from the origin (up, left, down, right), edge g between faces g and g + 1.
  spokes(4);
  cb.cartmode = 1;
  const double normals[5][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0.5, 0.5}, {0, 0, 1}, {0, -1, 0}};
  for (int f = 1; f <= 5; f++)
    for (int k = 1; k <= 3; k++) cb.facecart(f, k) = normals[f - 1][k - 1];
  for (int k = 1; k <= 3; k++)
    for (int j = 1; j <= 3; j++) cb.axisinv(k, j, 1) = k == j ? 1.0 : 0.0;
  // nxtl, point, question
  const struct {
    int nxtl;
    double t, v;
    const char* question;
  } rows[] = {
      {1, 0.0, 0.5,
       "You clicked on the edge between faces ( 1.00, 0.00, 0.00) and ( 0.00, 1.00, 0.00) "
       "- do you want to add the form { 1.00, 1.00, 0.00} ?"},
      {2, 0.0, 0.5,
       "You clicked on the edge between faces ( 1.00, 0.00, 0.00) and ( 0.00, 1.00, 0.00) of crystal 1 "
       "- do you want to add the form { 1.00, 1.00, 0.00} ?"},
      // Four edges, five faces: " and " stands before the face at the place of the number of edges.
      {2, 0.0, 0.0,
       "You clicked on the corner involving faces ( 1.00, 0.00, 0.00), ( 0.00, 1.00, 0.00), ( 0.00, 0.50, 0.50) "
       "and ( 0.00, 0.00, 1.00), ( 0.00,-1.00, 0.00) of crystal 1 - do you want to add the form { 1.00, 0.50, 1.50} ?"},
  };
  for (const auto& r : rows) {
    cb.nxtl = r.nxtl;
    EdgePick p = pickedges(r.t, r.v);
    EXPECT_EQ(p.question, r.question);
  }
  // The corner's form: the normal sum, at 0.96 of its distance from corner 1 (the
  // origin): 0; added by its normal.
  EdgePick p = pickedges(0.0, 0.0);
  EXPECT_EQ(p.kind, EdgePick::kCorner);
  EXPECT_EQ(p.dist, 0.0);
  cb.nform = 0;
  cb.formfirst(1) = 1;
  cb.formlast(1) = 0;
  cb.nxtl = 1;
  ASSERT_TRUE(addpicked(p));
  EXPECT_EQ(cb.nform, 1);
  EXPECT_EQ(cb.formcart(1, 1), 1.0);
  EXPECT_EQ(cb.formcart(1, 2), 0.5);
  EXPECT_EQ(cb.formcart(1, 3), 1.5);
}

TEST_F(PickLimits, NewCentreAndAxesAskAndStoreOnOk)
{
  sb.origin[0] = sb.origin[1] = 0.0;
  sb.autocen = 1;
  sb.boxcen[1] = 0.25;
  sb.boxcen[2] = -0.5;
  ui.answers = {ui::Answer::Cancel, ui::Answer::Ok};
  EXPECT_FALSE(centreat(1.5, -2.25));
  EXPECT_EQ(sb.origin[0], 0.0);
  EXPECT_EQ(sb.autocen, 1);
  // Under automatic centring the axes are placed from the crystal's centre.
  EXPECT_TRUE(axesat(1.5, -2.25));
  EXPECT_EQ(sb.axdisp[0], 1.25);
  EXPECT_EQ(sb.axdisp[1], -1.75);
  ui.answers = {ui::Answer::Ok, ui::Answer::Ok};
  EXPECT_TRUE(centreat(1.5, -2.25));
  EXPECT_EQ(sb.origin[0], 1.5);
  EXPECT_EQ(sb.origin[1], -2.25);
  EXPECT_EQ(sb.autocen, 0);
  EXPECT_TRUE(axesat(1.5, -2.25));
  EXPECT_EQ(sb.axdisp[0], 1.5);
  auto q = ui.of("question");
  ASSERT_EQ(q.size(), 4u);
  EXPECT_EQ(q[0].text, "Center the drawing at     1.50 y and    -2.25 z ?");
  EXPECT_EQ(q[1].text, "Locate the crystal axes at     1.25 across and    -1.75 up from crystal center ?");
  EXPECT_EQ(q[3].text, "Locate the crystal axes at     1.50 across and    -2.25 up from crystal center ?");
  EXPECT_EQ(q[0].title, "");
}

// --- adding forms -----------------------------------------------------------------------

class AddFormBy : public test::ModelTest {
protected:
  // Crystals with the given numbers of forms; form f is (1, f, 0) at distance f.
  void crystals(std::vector<int> counts)
  {
    test::crystalforms(counts, [](int f) {
      cb.formhkl(f, 1) = 1;
      cb.formhkl(f, 2) = f;
      cb.formhkl(f, 3) = 0;
      cb.formcart(f, 1) = f;
      cb.formcart(f, 2) = cb.formcart(f, 3) = 0.0;
      cb.formdist(f) = f;
    });
  }
  Hkl form(int f) { return {cb.formhkl(f, 1), cb.formhkl(f, 2), cb.formhkl(f, 3)}; }
};

TEST_F(AddFormBy, IndicesAreReducedByTheirCommonDivisor)
{
  const struct {
    Hkl in, stored;
  } rows[] = {{{2, 4, 6}, {1, 2, 3}}, {{0, 0, 3}, {0, 0, 1}}, {{-4, 2, 0}, {-2, 1, 0}}, {{6, -9, 3}, {2, -3, 1}},
              {{0, 0, 0}, {0, 0, 0}}, {{1, 2, 2}, {1, 2, 2}}};
  for (const auto& r : rows) {
    cb.nform = 0;
    cb.nxtl = 1;
    cb.formfirst(1) = 1;
    cb.formlast(1) = 0;
    EXPECT_EQ(AddFormByIndices(1, r.in[0], r.in[1], r.in[2], 2.5), 1);
    ASSERT_EQ(cb.nform, 1);
    EXPECT_EQ(cb.formlast(1), 1);
    EXPECT_EQ(form(1), r.stored);
    EXPECT_EQ(cb.formdist(1), 2.5);
  }
  EXPECT_EQ(ui.count("message"), 0);
}

TEST_F(AddFormBy, AFormAlreadyThereTakesTheNewDistance)
{
  crystals({3});
  EXPECT_EQ(AddFormByIndices(1, 2, 4, 0, 7.5), 2);  // (2,4,0) is (1,2,0)
  EXPECT_EQ(cb.nform, 3);
  EXPECT_EQ(cb.formdist(2), 7.5);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Message");
  EXPECT_EQ(ui.of("message")[0].text, "Form already present - central distance will be changed");
}

TEST_F(AddFormBy, AGuestsFormJoinsItsOwnRun)
{
  crystals({4, 2, 3});
  int f = AddFormByIndices(2, 0, 0, 5, 1.25);
  EXPECT_EQ(f, 7);
  EXPECT_EQ(cb.nform, 10);
  EXPECT_EQ(form(7), (Hkl{0, 0, 1}));
  EXPECT_EQ(cb.formdist(7), 1.25);
  EXPECT_EQ(cb.formfirst(2), 5);
  EXPECT_EQ(cb.formlast(2), 7);
  EXPECT_EQ(cb.formfirst(3), 8);
  EXPECT_EQ(cb.formlast(3), 10);
  // Crystal 3's forms moved up with their values.
  for (int g = 8; g <= 10; g++) {
    EXPECT_EQ(form(g), (Hkl{1, g - 1, 0}));
    EXPECT_EQ(cb.formdist(g), g - 1);
  }
  // Crystal 3's (1,9,0) is not crystal 2's: a new form; crystal 2's (1,5,0) is there.
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_EQ(AddFormByIndices(2, 1, 9, 0, 1.0), 8);
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_EQ(AddFormByIndices(2, 1, 5, 0, 3.0), 5);
  EXPECT_EQ(ui.count("message"), 1);
  EXPECT_EQ(cb.formdist(5), 3.0);
  // While twin laws exist the table is crystal 1's: (9,0,0) is found anywhere.
  cb.ntwin = 1;
  ui.clear();
  EXPECT_EQ(AddFormByIndices(3, 1, 9, 0, 4.0), 8);
  EXPECT_EQ(ui.count("message"), 1);
}

TEST_F(AddFormBy, NormalsAreEqualExactlyInOneTableAndWithinAThousandthInARun)
{
  crystals({2});
  EXPECT_EQ(AddFormByNormal(1, 1.0004, 0, 0, 2.0), 3);  // near (1,0,0) but not equal
  EXPECT_EQ(cb.formcart(3, 1), 1.0004);
  EXPECT_EQ(AddFormByNormal(1, 2.0, 0, 0, 5.0), 2);
  EXPECT_EQ(cb.formdist(2), 5.0);

  crystals({2, 2});
  EXPECT_EQ(AddFormByNormal(2, 3.0004, 0.0009, 0, 6.0), 3);  // crystal 2's (3,0,0)
  EXPECT_EQ(cb.nform, 4);
  EXPECT_EQ(AddFormByNormal(2, 3.0011, 0, 0, 6.0), 5);
  EXPECT_EQ(cb.nform, 5);
}

TEST_F(AddFormBy, AFullTableRefusesANewFormWithTheLimitWarning)
{
  std::vector<int> counts = {cb.maxform};
  crystals(counts);
  ASSERT_EQ(cb.nform, 200);
  EXPECT_EQ(AddFormByIndices(1, 1, 1, 1, 1.0), 0);
  EXPECT_EQ(cb.nform, 200);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Warning");
  EXPECT_EQ(ui.of("message")[0].text, "Limit reached for input forms: 200");
  // An existing form still takes its new distance at the limit.
  ui.clear();
  EXPECT_EQ(AddFormByIndices(1, 2, 400, 0, 9.0), 200);
  EXPECT_EQ(cb.formdist(200), 9.0);
  // With guests as well.
  crystals({150, 50});
  ui.clear();
  EXPECT_EQ(AddFormByNormal(1, 0, 0, 1, 1.0), 0);
  EXPECT_EQ(cb.formlast(1), 150);
  EXPECT_EQ(ui.of("message").at(0).text, "Limit reached for input forms: 200");
}

}  // namespace
}  // namespace vx
