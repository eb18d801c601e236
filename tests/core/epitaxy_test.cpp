// Epitaxial crystals through the whole calculation: placement of the contact plane,
// the guest polyhedron against an independent half-space intersection of its turned
// and moved faces (qhull through scipy), the messages of skipped guests, the final
// frame of crystal 1 and 20 crystals.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/individual.h"
#include "core/state_block.h"
#include "devsupport/crystal.h"
#include "support/crossings.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"
#include "support/polytope.h"

namespace vx {
namespace {

using test::Cell;
using test::corner;
using test::Form;
using test::near;
using test::Plane;
using test::Point;

class Epitaxy : public test::ModelTest {};

const Cell kCubic{1, 1, 1, 90, 90, 90};
const Cell kOrtho{1.0, 1.3, 0.9, 90, 90, 90};
const Cell kMono{1.1, 1.3, 0.9, 90, 104, 90};

struct Guest {
  int type;             // 1 contact, 2 interpenetration
  int cls;
  Cell cell;
  std::vector<Form> forms;
  int hostface[3], hostdir[3], guestface[3], guestdir[3];
  double dist;
};

// Appends guest crystal n = nxtl + 1 to the entered tables.
void addGuest(const Guest& g)
{
  int n = ++cb.nxtl;
  dev::entercrystal(n, g.cls, g.cell, g.forms);
  dev::enterguest(n, g.type, g.hostface, g.hostdir, g.guestface, g.guestdir, g.dist);
}

Point unit(Point v)
{
  double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  for (double& c : v) c /= l;
  return v;
}

Point cross(const Point& a, const Point& b)
{
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double dot(const Point& a, const Point& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The corners first..last of the model.
std::vector<Point> corners(int first, int last)
{
  std::vector<Point> v;
  for (int c = first; c <= last; c++) v.push_back(corner(c));
  return v;
}

Point centroid(int first, int last)
{
  Point m{};
  for (int c = first; c <= last; c++)
    for (int k = 0; k < 3; k++) m[k] += cb.cornxyz(k + 1, c) / (last - first + 1);
  return m;
}

// Faces of an orthorhombic (mmm) form on its own axes: every sign of h, k, l; normals
// (h/a, k/b, l/c).
std::vector<Plane> orthoFaces(const Cell& c, const std::vector<Form>& forms)
{
  std::vector<Plane> out;
  for (const Form& f : forms)
    for (int sh : {1, -1})
      for (int sk : {1, -1})
        for (int sl : {1, -1}) {
          if ((f.h == 0 && sh < 0) || (f.k == 0 && sk < 0) || (f.l == 0 && sl < 0)) continue;
          out.push_back({unit({sh * f.h / c.a, sk * f.k / c.b, sl * f.l / c.c}), f.d});
        }
  return out;
}

// --- contact guests ---------------------------------------------------------------------

struct ContactRow {
  const char* name;
  double hostd;   // host cube's central distance
  double epidist;
  std::vector<Form> guestforms;
};

// An orthorhombic guest with its (010) face on the host cube's (100), its [100] along the
// host's [001]. In the second row the guest is wider than the host, so the host's faces
// (about the origin while the guest is cut) must not take part in the cut.
const ContactRow kContact[] = {
    {"small guest, host face at 2", 2.0, 1.0, {{1, 0, 0, 1.0}, {0, 1, 0, 1.2}, {0, 0, 1, 0.8}, {1, 1, 1, 1.4}}},
    {"guest wider than the host", 1.0, 0.5, {{1, 0, 0, 1.8}, {0, 1, 0, 1.2}, {0, 0, 1, 1.6}, {1, 1, 1, 2.9}}},
};

TEST_F(Epitaxy, ContactGuestLiesOnTheHostFaceAndEqualsItsTurnedHalfSpaces)
{
  std::vector<test::CornerSet> guests;  // against qhull at the end, in one python process
  for (const ContactRow& r : kContact) {
    SCOPED_TRACE(r.name);
    clearmodel();
    ui.clear();
    test::loadCrystal(32, kCubic, false, {{1, 0, 0, r.hostd}});
    addGuest({1, 8, kOrtho, r.guestforms, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, r.epidist});
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(ui.count("message"), 0) << (ui.events.empty() ? "" : ui.events[0].text);
    // Runs follow each other and end at the counters.
    EXPECT_EQ(cb.facefirst(2), cb.facelast(1) + 1);
    EXPECT_EQ(cb.facelast(2), cb.nface);
    EXPECT_EQ(cb.cornfirst(2), cb.cornlast(1) + 1);
    EXPECT_EQ(cb.cornlast(2), cb.ncorn);
    EXPECT_EQ(cb.edgelast(2), cb.nedge);
    EXPECT_EQ(cb.epihostd(2), r.hostd);

    // Host face (100) along +x (crystal 1's standard frame); the contact plane faces it
    // at hostd + 0.001 (the program's gap, held in single precision).
    ASSERT_EQ(cb.ncpface, 1);
    int cp = cb.cpface(1);
    EXPECT_EQ(cb.facextl(cp), 2);
    const Point h{1, 0, 0}, hd{0, 0, 1};
    for (int k = 1; k <= 3; k++) EXPECT_NEAR(cb.facenorm(k, cp), -h[k - 1], 1e-6);
    double contact = r.hostd + static_cast<double>(0.001f);
    EXPECT_NEAR(cb.facedist(cp), -contact, 1e-6);
    int oncp = 0;
    for (int c = cb.cornfirst(2); c <= cb.cornlast(2); c++) {
      Point p = corner(c);
      EXPECT_GE(p[0], contact - 1e-6);  // the whole guest beyond the host face
      if (std::fabs(p[0] - contact) <= 1e-6) oncp++;
    }
    EXPECT_GE(oncp, 4);

    // Independent: the guest's faces on its own axes, cut by (010) at epidist, turned so
    // that (010) goes to -h and [100] to hd, moved by (epidist + hostd + gap) along h.
    std::vector<Plane> own = orthoFaces(kOrtho, r.guestforms);
    own.push_back({{0, 1, 0}, r.epidist});
    const Point g = {0, 1, 0}, gd = {1, 0, 0};
    const Point mh = {-h[0], -h[1], -h[2]};
    // R maps g -> -h, gd -> hd, g x gd -> (-h) x hd.
    Point gx = cross(g, gd), tx = cross(mh, hd);
    double s = r.epidist + contact;
    std::vector<Plane> moved;
    for (const Plane& p : own) {
      Point n = unit({p.n[0], p.n[1], p.n[2]});
      double a = dot(n, g), b = dot(n, gd), c = dot(n, gx);
      Point m{};
      for (int k = 0; k < 3; k++) m[k] = a * mh[k] + b * hd[k] + c * tx[k];
      moved.push_back({{m[0], m[1], m[2]}, p.d + s * dot(m, h)});
    }
    guests.push_back(
        {r.name, corners(cb.cornfirst(2), cb.cornlast(2)), moved, centroid(cb.cornfirst(2), cb.cornlast(2))});
  }
  test::expectQhullCorners(guests);
}

// An orthorhombic guest with its (010) on the host cube's (100), [100] along [001], its
// contact plane at 0.6 where its (010) faces lie at 0.75. While the growth zones are
// drawn (zoning set, the entered distances in formdist0) every form and the contact
// distance grow alike: at stage t the guest is the whole guest shrunk by t, cut at
// 0.6 t and resting on the host face at t + 0.001. A contact plane set beyond the
// guest (0.9) cuts nothing: the guest rests on its (010) face. Against the qhull
// vertices of the guest's own planes turned onto the host face and moved so.
TEST_F(Epitaxy, AContactGuestLiesOnItsHostAtEveryGrowthStage)
{
  struct Row {
    const char* name;
    double t;        // growth stage, 0 for a plain calculation
    double epidist;  // contact distance entered
  };
  const Row rows[] = {{"stage 0.1", 0.1, 0.6},
                      {"stage 0.5", 0.5, 0.6},
                      {"stage 1", 1.0, 0.6},
                      {"contact plane beyond the guest", 0.0, 0.9}};
  const std::vector<Form> forms = {{1, 0, 0, 0.5}, {0, 1, 0, 0.75}, {0, 0, 1, 0.4}, {1, 1, 1, 1.0}};
  const double hostd = 1.0, gap = static_cast<double>(0.001f);
  std::vector<test::CornerSet> guests;  // against qhull at the end, in one python process
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    clearmodel();
    ui.clear();
    test::loadCrystal(32, kCubic, false, {{1, 0, 0, hostd}});
    addGuest({1, 8, kOrtho, forms, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, r.epidist});
    const double t = r.t > 0 ? r.t : 1.0;
    if (r.t > 0) {
      cb.zoning = 1;
      for (int k = 1; k <= cb.nform; k++) {
        cb.formdist0(k) = cb.formdist(k);
        cb.formdist(k) *= t;
      }
    }
    calcxtl();
    cb.zoning = 0;
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(ui.count("message"), 0) << (ui.events.empty() ? "" : ui.events[0].text);
    // The contact plane cuts the guest where it reaches it; its depth below the guest's
    // centre is the grown contact distance, or the guest's (010) distance.
    const double depth = std::min(t * r.epidist, t * 0.75);
    std::vector<Plane> own;
    for (const Plane& p : orthoFaces(kOrtho, forms)) own.push_back({p.n, t * p.d});
    own.push_back({{0, 1, 0}, depth});
    const Point h{1, 0, 0}, hd{0, 0, 1}, g{0, 1, 0}, gd{1, 0, 0}, mh{-1, 0, 0};
    const Point gx = cross(g, gd), tx = cross(mh, hd);
    const double s = depth + t * hostd + gap;
    std::vector<Plane> moved;
    for (const Plane& p : own) {
      const Point n = unit({p.n[0], p.n[1], p.n[2]});
      const double a = dot(n, g), b = dot(n, gd), c = dot(n, gx);
      Point m{};
      for (int k = 0; k < 3; k++) m[k] = a * mh[k] + b * hd[k] + c * tx[k];
      moved.push_back({m, p.d + s * dot(m, h)});
    }
    double bottom = HUGE_VAL;
    for (int c = cb.cornfirst(2); c <= cb.cornlast(2); c++) bottom = std::min(bottom, corner(c)[0]);
    EXPECT_NEAR(bottom, t * hostd + gap, 1e-6) << "the guest's face towards the host";
    guests.push_back(
        {r.name, corners(cb.cornfirst(2), cb.cornlast(2)), moved, centroid(cb.cornfirst(2), cb.cornlast(2))});
  }
  test::expectQhullCorners(guests);
}

// --- interpenetration guests, translation, skipped guests -------------------------------

TEST_F(Epitaxy, InterpenetrationGuestSharesTheCentreAndMovesByItsTranslation)
{
  struct Row {
    double along, across;
    Point centre;
  };
  // Along: the host direction [001]; across: host normal x host direction, here
  // (110) x [001], that is (1, -1, 0) / sqrt 2.
  const double r2 = 0.5 / std::sqrt(2.0);
  const Row rows[] = {{0, 0, {0, 0, 0}}, {0, 0.5, {r2, -r2, 0}}, {0.25, 0, {0, 0, 0.25}}};
  for (const Row& r : rows) {
    clearmodel();
    ui.clear();
    test::loadCrystal(32, kCubic, false, {{1, 0, 0, 1.0}});
    addGuest({2, 8, kOrtho, {{1, 0, 0, 1.0}, {0, 1, 0, 1.2}, {0, 0, 1, 0.8}}, {1, 1, 0}, {0, 0, 1}, {0, 1, 0},
              {1, 0, 0}, 0.0});
    cb.epitrflag(2) = r.along != 0 || r.across != 0;
    cb.epitrans(1, 2) = r.along;
    cb.epitrans(2, 2) = r.across;
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(ui.count("message"), 0);
    EXPECT_EQ(cb.ncpface, 0);  // not cut
    EXPECT_TRUE(near(centroid(cb.cornfirst(2), cb.cornlast(2)), r.centre, 1e-6));
    // Turned: the guest's b* (normal of its (010)) points against the host's (110).
    Point bs = unit({cb.axisinv(2, 1, 2), cb.axisinv(2, 2, 2), cb.axisinv(2, 3, 2)});
    EXPECT_TRUE(near(bs, unit({-1, -1, 0}), 1e-6));
  }
}

TEST_F(Epitaxy, SkippedGuestsSayWhyAndKeepTheRunsContiguous)
{
  struct Row {
    const char* name;
    bool forms;
    int hostface[3];
    const char* text;
  };
  const Row rows[] = {
      {"no forms", false, {1, 0, 0}, "No forms found for epitaxial crystal 1 - will be skipped"},
      {"host face missing", true, {1, 1, 1}, "Epitaxial face not found on host crystal"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    clearmodel();
    ui.clear();
    test::loadCrystal(32, kCubic, false, {{1, 0, 0, 1.0}});
    std::vector<Form> forms;
    if (r.forms) forms = {{1, 0, 0, 1.0}, {0, 1, 0, 1.2}, {0, 0, 1, 0.8}};
    Guest g{1, 8, kOrtho, forms, {}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, 0.5};
    std::copy(r.hostface, r.hostface + 3, g.hostface);
    addGuest(g);
    // A second guest that is placed, after the skipped one.
    addGuest({1, 32, kCubic, {{1, 0, 0, 0.5}}, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 1}, 0.25});
    calcxtl();
    EXPECT_EQ(sb.iabort, 0);
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].title, "Message");
    EXPECT_EQ(ui.of("message")[0].text, r.text);
    EXPECT_EQ(ui.busyDepth(), 0);
    for (int n = 2; n <= 3; n++) {
      EXPECT_EQ(cb.facefirst(n), cb.facelast(n - 1) + 1);
      EXPECT_EQ(cb.cornfirst(n), cb.cornlast(n - 1) + 1);
      EXPECT_EQ(cb.edgefirst(n), cb.edgelast(n - 1) + 1);
    }
    EXPECT_EQ(cb.facelast(3), cb.nface);
    EXPECT_EQ(cb.cornlast(3), cb.ncorn);
    if (r.forms) {
      // Neither cut nor moved nor turned: the plain orthorhombic box about the origin.
      EXPECT_EQ(cb.cornlast(2) - cb.cornfirst(2) + 1, 8);
      EXPECT_TRUE(near(centroid(cb.cornfirst(2), cb.cornlast(2)), {0, 0, 0}, 1e-6));
      Point bs = unit({cb.axisinv(2, 1, 2), cb.axisinv(2, 2, 2), cb.axisinv(2, 3, 2)});
      EXPECT_TRUE(near(bs, {0, 1, 0}, 1e-6));
      for (int f = cb.facefirst(2); f <= cb.facelast(2); f++) EXPECT_NE(cb.faceform(f), 0) << "a plane face";
    } else {
      EXPECT_EQ(cb.facelast(2), cb.facefirst(2) - 1);
    }
    // The guest after it: a box 0.75 deep from the host face (1.001) outwards.
    EXPECT_NEAR(centroid(cb.cornfirst(3), cb.cornlast(3))[0], 1.001 + 0.75 / 2, 1e-6);
  }
}

// Two orthorhombic needles through a halite cube, each sharing the cube's centre (one
// moved 0.2 along its host face's normal): one along the host's [001], one along its
// [100]. They cross inside the cube, where the surface of the whole intergrowth is not;
// their intercrystal corners and edges with each other and with the cube lie on that
// surface and on the faces they name. The planes are built here: the cube's, and each
// needle's own turned so that its (010) faces the host face and its [001] lies along
// the host direction, moved by its distance along the host face's normal.
TEST_F(Epitaxy, IntercrystalEdgesOfTwoGuestsLieOnTheSurfaceOfTheWholeIntergrowth)
{
  const std::vector<Form> needle = {{1, 0, 0, 0.3}, {0, 1, 0, 0.35}, {0, 0, 1, 1.6}, {1, 1, 1, 1.9}};
  struct Relation {
    int hostface[3], hostdir[3];
    double dist;
  };
  const Relation rel[2] = {{{1, 0, 0}, {0, 0, 1}, 0.0}, {{0, 0, 1}, {1, 0, 0}, 0.2}};
  test::loadCrystal(32, kCubic, false, {{1, 0, 0, 1.0}});
  for (const Relation& r : rel)
    addGuest({2,
              8,
              kOrtho,
              needle,
              {r.hostface[0], r.hostface[1], r.hostface[2]},
              {r.hostdir[0], r.hostdir[1], r.hostdir[2]},
              {0, 1, 0},
              {0, 0, 1},
              r.dist});
  cb.interedges = 1;
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(ui.count("message"), 0) << (ui.events.empty() ? "" : ui.events[0].text);
  ASSERT_EQ(cb.nxtl, 3);
  ASSERT_GT(cb.nedge, cb.nxedge);
  test::FacePlanes planes;
  for (int f = 1; f <= cb.facelast(1); f++)
    planes.push_back(
        {unit({1.0 * cb.facehkl(f, 1), 1.0 * cb.facehkl(f, 2), 1.0 * cb.facehkl(f, 3)}), cb.formdist(cb.faceform(f))});
  for (int n = 2; n <= 3; n++) {
    const Relation& r = rel[n - 2];
    const Point h = unit({1.0 * r.hostface[0], 1.0 * r.hostface[1], 1.0 * r.hostface[2]});
    const Point hd = unit({1.0 * r.hostdir[0], 1.0 * r.hostdir[1], 1.0 * r.hostdir[2]});
    const Point g{0, 1, 0}, gd{0, 0, 1}, mh{-h[0], -h[1], -h[2]};
    const Point gx = cross(g, gd), tx = cross(mh, hd);
    ASSERT_EQ(cb.facefirst(n), static_cast<int>(planes.size()) + 1);
    for (int f = cb.facefirst(n); f <= cb.facelast(n); f++) {
      const Point own = unit({cb.facehkl(f, 1) / kOrtho.a, cb.facehkl(f, 2) / kOrtho.b, cb.facehkl(f, 3) / kOrtho.c});
      const double a = dot(own, g), b = dot(own, gd), c = dot(own, gx);
      Point m{};
      for (int k = 0; k < 3; k++) m[k] = a * mh[k] + b * hd[k] + c * tx[k];
      planes.push_back({m, cb.formdist(cb.faceform(f)) + r.dist * dot(m, h)});
    }
  }
  ASSERT_EQ(static_cast<int>(planes.size()), cb.nface);
  for (const std::string& fault : test::crossingFaults(planes)) ADD_FAILURE() << fault;
}

// A host with two contact guests and an interpenetrating guest through them, as the
// samples give them (fluorite {100}; rutile and halite on its faces, each cut at its
// distance and set 0.001 above the host face; zircon about the host's centre): the
// zircon's faces cross the host face and, 0.001 above it, the contact guests' feet, and
// every such crossing is an intercrystal edge, checked against the faces' planes.
TEST_F(Epitaxy, AnInterpenetratingGuestCrossesTheFeetOfContactGuests)
{
  const Cell rutilecell{4.5937, 4.5937, 2.9587, 90, 90, 90}, zirconcell{6.607, 6.607, 5.982, 90, 90, 90};
  const std::vector<Form> rutile = {{1, 1, 0, 1.0}, {1, 0, 0, 1.1}, {1, 0, 1, 1.6}};
  const std::vector<Form> zircon = {{1, 0, 0, 1.0}, {1, 1, 0, 1.1}, {1, 0, 1, 1.5}};
  struct Row {
    const char* name;
    int halitehost[3];  // the host face of the halite guest
    double dist;        // of both contact guests
    double size;        // of the zircon, times its sample's distances
    int zirconface[3], zircondir[3];
  };
  const Row rows[] = {
      {"guests on (100) and (010), zircon along [100]", {0, 1, 0}, 0.3, 1.6, {0, 0, 1}, {1, 0, 0}},
      {"both guests on (100), cut through their centres", {1, 0, 0}, 0.0, 1.6, {0, 0, 1}, {1, 0, 0}},
      {"guests on (100) and (010), zircon with (100) against (001)", {0, 1, 0}, 0.3, 1.3, {1, 0, 0}, {0, 0, 1}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    clearmodel();
    ui.clear();
    test::loadCrystal(32, kCubic, false, {{1, 0, 0, 1.0}});
    addGuest({1, 20, rutilecell, rutile, {1, 0, 0}, {0, 0, 1}, {1, 1, 0}, {0, 0, 1}, r.dist});
    addGuest({1,
              32,
              kCubic,
              {{1, 0, 0, 1.0}},
              {r.halitehost[0], r.halitehost[1], r.halitehost[2]},
              {0, 0, 1},
              {1, 0, 0},
              {0, 0, 1},
              r.dist});
    std::vector<Form> z = zircon;
    for (Form& f : z) f.d *= r.size;
    addGuest({2,
              20,
              zirconcell,
              z,
              {r.zirconface[0], r.zirconface[1], r.zirconface[2]},
              {r.zircondir[0], r.zircondir[1], r.zircondir[2]},
              {1, 0, 0},
              {0, 0, 1},
              0.0});
    cb.interedges = 1;
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(ui.count("message"), 0) << (ui.events.empty() ? "" : ui.events[0].text);
    ASSERT_EQ(cb.nxtl, 4);
    // Some intercrystal edge of the zircon lies on a foot: a face of a contact guest
    // 0.001 above the host face (1.001 from the centre) that looks towards the host.
    int onfoot = 0;
    for (int e = cb.nxedge + 1; e <= cb.nedge; e++)
      for (int s = 3; s <= 4; s++) {
        const int f = cb.edgecf(s, e), g = cb.edgecf(7 - s, e);
        const int x = cb.facextl(f);
        onfoot += (x == 2 || x == 3) && cb.facextl(g) == 4 && std::fabs(cb.facedist(f) + 1.001) < 1e-6;
      }
    EXPECT_GT(onfoot, 0);
    for (const std::string& fault : test::crossingFaults(test::facePlanes(1, cb.nface))) ADD_FAILURE() << fault;
  }
}

// A contact guest cut in its own face, and an interpenetrating guest through its foot:
// on a halite cube, a zircon with its (100) on the cube's (100), [001] along [001], cut
// at 1.0, the distance of its own (100) (or at 0.9, below it); a topaz (forms scaled
// by 0.6) with its (001) towards the cube's (001), [100] along [100], 0.8 from the
// centre along that face's normal and moved 0.7 along [100] and 0.7 across it. Cut at
// 1.0, the zircon's (100) lies in its contact plane, which the cut keeps as its foot
// 0.001 above the host face; the topaz's faces cross that foot there as they do a foot
// cut lower down, each crossing an intercrystal edge. Against the crossings of the
// planes built here: the host's, and each guest's own turned so that its face of the
// relation looks against the host face's normal, its direction along the host
// direction, and moved as placed. Cut at 1.0, the zircon's (100) and its foot are one
// face of it to the check, which names the first of them.
TEST_F(Epitaxy, AGuestCutInItsOwnFaceMeetsAnotherGuestAtItsFoot)
{
  const Cell halite{5.6402, 5.6402, 5.6402, 90, 90, 90};
  const Cell zirconcell{6.607, 6.607, 5.982, 90, 90, 90}, topazcell{4.65, 8.8, 8.4, 90, 90, 90};
  const std::vector<Form> zircon = {{1, 0, 0, 1.0}, {1, 1, 0, 1.1}, {1, 0, 1, 1.5}};
  const std::vector<Form> topaz = {
      {1, 1, 0, 0.6 * 1.0}, {1, 2, 0, 0.6 * 1.05}, {1, 1, 1, 0.6 * 1.3}, {0, 0, 1, 0.6 * 1.5}};
  const double gap = static_cast<double>(0.001f);
  // Each guest on its own axes (a along x, b along y, c along z): its face and direction
  // of the relation, the host's, and its shift once turned.
  struct Placed {
    Cell cell;
    Point g, gd, h, hd, shift;
  };
  for (const double cut : {1.0, 0.9}) {
    SCOPED_TRACE("zircon cut at " + std::to_string(cut));
    clearmodel();
    ui.clear();
    test::loadCrystal(32, halite, false, {{1, 0, 0, 1.0}});
    addGuest({1, 20, zirconcell, zircon, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 1}, cut});
    addGuest({2, 8, topazcell, topaz, {0, 0, 1}, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}, 0.8});
    cb.epitrflag(3) = 1;
    cb.epitrans(1, 3) = 0.7;
    cb.epitrans(2, 3) = 0.7;
    cb.interedges = 1;
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    ASSERT_EQ(ui.count("message"), 0) << (ui.events.empty() ? "" : ui.events[0].text);
    ASSERT_EQ(cb.nxtl, 3);
    ASSERT_EQ(cb.ncpface, 1);
    // The zircon rests on its cut at 1 + gap from the centre along the cube's (100);
    // the topaz's centre lies 0.8 along (001), 0.7 along [100] and 0.7 along (001) x [100].
    const Placed guest[2] = {{zirconcell, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 1}, {cut + 1.0 + gap, 0, 0}},
                             {topazcell, {0, 0, 1}, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0.7, 0.7, 0.8}}};
    test::FacePlanes planes;
    for (int f = 1; f <= cb.facelast(1); f++)
      planes.push_back({unit({1.0 * cb.facehkl(f, 1), 1.0 * cb.facehkl(f, 2), 1.0 * cb.facehkl(f, 3)}),
                        cb.formdist(cb.faceform(f))});
    int own100 = 0;  // the zircon's own (100)
    for (int n = 2; n <= 3; n++) {
      const Placed& p = guest[n - 2];
      const Point mh{-p.h[0], -p.h[1], -p.h[2]};
      const Point gx = cross(p.g, p.gd), tx = cross(mh, p.hd);
      ASSERT_EQ(cb.facefirst(n), static_cast<int>(planes.size()) + 1);
      for (int f = cb.facefirst(n); f <= cb.facelast(n); f++) {
        const bool plane = f == cb.cpface(1);
        const Point n0 = unit({cb.facehkl(f, 1) / p.cell.a, cb.facehkl(f, 2) / p.cell.b, cb.facehkl(f, 3) / p.cell.c});
        const double a = dot(n0, p.g), b = dot(n0, p.gd), c = dot(n0, gx);
        Point m{};
        for (int k = 0; k < 3; k++) m[k] = a * mh[k] + b * p.hd[k] + c * tx[k];
        planes.push_back({m, (plane ? cut : cb.formdist(cb.faceform(f))) + dot(m, p.shift)});
        if (n == 2 && !plane && cb.facehkl(f, 1) == 1 && cb.facehkl(f, 2) == 0 && cb.facehkl(f, 3) == 0) own100 = f;
      }
    }
    ASSERT_EQ(static_cast<int>(planes.size()), cb.nface);
    ASSERT_NE(own100, 0);
    const test::Plane& foot = planes[static_cast<std::size_t>(cb.cpface(1) - 1)];
    const test::Plane& face100 = planes[static_cast<std::size_t>(own100 - 1)];
    EXPECT_NEAR(foot.d, -(1.0 + gap), 1e-12) << "the foot 0.001 above the host face";
    const bool oneplane = std::fabs(face100.d - foot.d) < 1e-9;
    EXPECT_EQ(oneplane, cut == 1.0) << "the (100) in the contact plane when cut at its distance";
    const std::vector<test::Crossing> want = test::expectedCrossings(planes);
    double wantlength = 0.0, length = 0.0;
    std::vector<Point> ends;
    int onfoot = 0;
    for (const test::Crossing& w : want) {
      wantlength += std::sqrt(dot({w.q[0] - w.p[0], w.q[1] - w.p[1], w.q[2] - w.p[2]},
                                  {w.q[0] - w.p[0], w.q[1] - w.p[1], w.q[2] - w.p[2]}));
      for (const Point& e : {w.p, w.q})
        if (std::none_of(ends.begin(), ends.end(), [&](const Point& x) { return near(x, e); })) ends.push_back(e);
      onfoot += w.a == cb.cpface(1) || w.b == cb.cpface(1) || (oneplane && (w.a == own100 || w.b == own100));
    }
    EXPECT_GT(onfoot, 0) << "the topaz crosses the zircon's foot";
    const vx::Run edges = crossedges(), corners = crosscorners();
    for (int e = edges.first; e <= edges.last; e++) {
      const Point p = corner(cb.edgecf(1, e)), q = corner(cb.edgecf(2, e));
      length += std::sqrt(dot({q[0] - p[0], q[1] - p[1], q[2] - p[2]}, {q[0] - p[0], q[1] - p[1], q[2] - p[2]}));
    }
    // RESULTS' "Intercrystal: N Corners, M Edges" and the length of the crossings.
    EXPECT_EQ(edges.last - edges.first + 1, static_cast<int>(want.size()));
    EXPECT_EQ(corners.last - corners.first + 1, static_cast<int>(ends.size()));
    EXPECT_NEAR(length, wantlength, 1e-6);
    for (const std::string& fault : test::crossingFaults(planes)) ADD_FAILURE() << fault;
  }
}

// --- frame and capacity ------------------------------------------------------------------

TEST_F(Epitaxy, CrystalOneEndsInItsStandardFrame)
{
  test::loadCrystal(5, kMono, false, {{1, 0, 0, 1.0}, {0, 1, 0, 1.1}, {0, 0, 1, 0.9}, {1, 1, 1, 1.4}});
  addGuest({1, 32, kCubic, {{1, 0, 0, 0.4}}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}, {1, -1, 0}, 0.2});
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(ui.count("message"), 0) << (ui.events.empty() ? "" : ui.events[0].text);
  Point as = unit({cb.axisinv(1, 1, 1), cb.axisinv(1, 2, 1), cb.axisinv(1, 3, 1)});
  Point c = unit({cb.axismat(3, 1, 1), cb.axismat(3, 2, 1), cb.axismat(3, 3, 1)});
  EXPECT_TRUE(near(as, {1, 0, 0}, 1e-6));
  EXPECT_TRUE(near(c, {0, 0, 1}, 1e-6));
  // The work slot of the alignment holds the standard relation.
  EXPECT_EQ(cb.epirel(1, 1, 1, 3), 1);
  EXPECT_EQ(cb.epirel(3, 2, 1, 3), 1);
}

// A guest that fills the corner table while its sector corners are copied to the whole
// crystal stops the calculation there: one warning, and no edges are looked for among
// the corners copied so far.
TEST_F(Epitaxy, GuestCornersBeyondTheTableStopTheCalculation)
{
  test::loadCrystal(32, kCubic, false, {{1, 0, 0, 1.0}});
  // A truncated cube: 24 corners, of which the symmetry sector holds a few.
  addGuest({2, 32, kCubic, {{1, 0, 0, 0.5}, {1, 1, 1, 0.8}}, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 1}, 0.0});
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(cb.cornlast(1), 8);
  ASSERT_EQ(cb.edgelast(1), 12);
  ASSERT_EQ(cb.cornlast(2) - cb.cornfirst(2) + 1, 24);

  clearmodel();
  ui.clear();
  test::loadCrystal(32, kCubic, false, {{1, 0, 0, 1.0}});
  addGuest({2, 32, kCubic, {{1, 0, 0, 0.5}, {1, 1, 1, 0.8}}, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 1}, 0.0});
  cb.maxcorn = 8 + 12;
  calcxtl();
  EXPECT_EQ(sb.iabort, 1);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text,
            "Limit reached for corners: 20\nReduce the number of forms, or remove forms with large indices.");
  EXPECT_LE(cb.ncorn, 20);
  EXPECT_EQ(cb.nedge, 12);  // the host's edges only
  EXPECT_EQ(ui.busyDepth(), 0);
}

TEST_F(Epitaxy, TwentyCrystalsWithIntercrystalEdges)
{
  test::loadCrystal(32, kCubic, false, {{1, 0, 0, 1.0}});
  const int faces[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (int n = 2; n <= 20; n++) {
    const int* f = faces[(n - 2) % 6];
    int dir[3] = {f[2] != 0 ? 1 : 0, 0, f[2] != 0 ? 0 : 1};
    // Sizes differ, so that no two guests coincide.
    double size = 0.1 + 0.01 * n;
    addGuest({n % 2 ? 2 : 1, 32, kCubic, {{1, 0, 0, size}}, {f[0], f[1], f[2]}, {dir[0], dir[1], dir[2]}, {1, 0, 0},
              {0, 0, 1}, n % 2 ? 1.0 - size / 2 : 0.1});
  }
  cb.interedges = 1;
  calcxtl();
  ASSERT_EQ(sb.iabort, 0);
  ASSERT_EQ(ui.count("message"), 0) << (ui.events.empty() ? "" : ui.events[0].text);
  ASSERT_EQ(cb.nxtl, 20);
  for (int n = 2; n <= 20; n++) EXPECT_EQ(cb.facefirst(n), cb.facelast(n - 1) + 1);
  EXPECT_EQ(cb.facelast(20), cb.nface);
  EXPECT_EQ(cb.edgelast(20), cb.nedge);
  EXPECT_EQ(cb.twinmode, 2);
  EXPECT_EQ(cb.ntwin, 0);
  // Intercrystal edges exist and lie on faces of two crystals, inside both.
  ASSERT_GT(cb.nedge, cb.nxedge);
  for (int e = cb.nxedge + 1; e <= cb.nedge; e++) {
    int a = cb.edgecf(3, e), b = cb.edgecf(4, e);
    EXPECT_NE(cb.facextl(a), cb.facextl(b));
    for (int s = 1; s <= 2; s++) {
      Point p = corner(cb.edgecf(s, e));
      for (int f : {a, b})
        EXPECT_NEAR(cb.facenorm(1, f) * p[0] + cb.facenorm(2, f) * p[1] + cb.facenorm(3, f) * p[2], cb.facedist(f), 1e-6);
    }
  }
}

}  // namespace
}  // namespace vx
