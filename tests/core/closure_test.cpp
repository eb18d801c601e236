// Closure test and the bounding faces that close an open main crystal.
#include <array>
#include <cmath>
#include <cstdio>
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

class Closure : public test::ModelTest {};

const Cell kHexCell{1, 1, 1.6, 90, 90, 120};
const Cell kOrthoCell{1, 1.3, 0.8, 90, 90, 90};
const Cell kRhombCell{2, 2, 2, 70, 70, 70};

using Hkl = std::array<int, 3>;

std::vector<Hkl> hkls(int first, int last)
{
  std::vector<Hkl> r;
  for (int f = first; f <= last; f++) r.push_back({cb.facehkl(f, 1), cb.facehkl(f, 2), cb.facehkl(f, 3)});
  return r;
}

// The corners of crystal 1 with all its faces, for qhull's vertices of those planes.
test::CornerSet cornersOfCrystal(const std::string& what)
{
  test::CornerSet s{what, {}, test::facePlanes(1, cb.nface), {0, 0, 0}};
  for (int c = 1; c <= cb.ncorn; c++) s.corners.push_back(test::corner(c));
  return s;
}

// An open crystal asks to calculate again; OK adds bounding faces by class and the crystal
// closes; Cancel leaves it open with its real faces only.
TEST_F(Closure, OpenCrystalGetsBoundingFaces)
{
  struct Row {
    const char* name;
    int cls;
    Cell cell;
    bool rhomb;
    Form form;
    int nfaces;          // faces of the open form
    const char* counts;  // "%d faces, %d corners, %d edges" of the open crystal
    std::vector<Hkl> bounds;
    double factor;  // of the bounding distance over the central distance
  } rows[] = {
      {"6 prism", 21, kHexCell, false, {1, 0, 0, 2.0}, 6, "6 faces, 0 corners, 0 edges",
       {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 1, 0}, {0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, -1, 0}}, 1.5},
      {"mmm prism", 8, kOrthoCell, false, {1, 1, 0, 1.5}, 4, "4 faces, 0 corners, 0 edges",
       {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}}, 1.5},
      {"-3 pinacoid, rhombohedral axes", 10, kRhombCell, true, {1, 1, 1, 3.0}, 2,
       "2 faces, 0 corners, 0 edges", {{1, 1, 1}, {-1, -1, -1}, {2, -1, -1}, {-1, -1, 2}, {-1, 2, -1}}, 1.5},
  };
  std::vector<test::CornerSet> closed;  // against qhull at the end, in one python process
  for (const Row& r : rows) {
    for (bool ok : {true, false}) {
      SCOPED_TRACE(std::string(r.name) + (ok ? " OK" : " Cancel"));
      clearmodel();
      ui.clear();
      test::loadCrystal(r.cls, r.cell, r.rhomb, {r.form});
      ui.answers.push_back(ok ? ui::Answer::Ok : ui::Answer::Cancel);
      calcxtl();
      EXPECT_EQ(sb.iabort, 0);
      auto q = ui.of("question");
      ASSERT_EQ(q.size(), 1u);
      EXPECT_EQ(q[0].title, "");
      EXPECT_EQ(q[0].text, std::string("Closed form not defined: ") + r.counts +
                               " - do you want to calculate again to find imaginary edges?");
      EXPECT_EQ(cb.nrealface, r.nfaces);
      if (!ok) {
        EXPECT_EQ(cb.imagedges, 0);
        EXPECT_EQ(cb.nface, r.nfaces);
        continue;
      }
      EXPECT_EQ(cb.imagedges, 1);
      ASSERT_EQ(cb.nface, r.nfaces + static_cast<int>(r.bounds.size()));
      EXPECT_EQ(cb.facelast(1), cb.nface);
      EXPECT_EQ(hkls(r.nfaces + 1, cb.nface), r.bounds);
      for (int f = r.nfaces + 1; f <= cb.nface; f++) {
        EXPECT_DOUBLE_EQ(cb.facedist(f), r.factor * r.form.d);
        EXPECT_EQ(cb.faceform(f), 0);
        EXPECT_EQ(cb.facextl(f), 1);
      }
      // Closed now: corners, edges spanning space, the oracle's polyhedron.
      int open = -1;
      closetest(open);
      EXPECT_EQ(open, 0);
      EXPECT_GT(cb.ncorn, 3);
      closed.push_back(cornersOfCrystal(r.name));
    }
  }
  test::expectQhullCorners(closed);
}

TEST_F(Closure, ClosedCrystalSaysNothing)
{
  test::loadPlanes({{{1, 0, 0}, 1}, {{-1, 0, 0}, 1}, {{0, 1, 0}, 1}, {{0, -1, 0}, 1}, {{0, 0, 1}, 1}, {{0, 0, -1}, 1}});
  findcorners();
  findedges();
  int open = -1;
  closetest(open);
  EXPECT_EQ(open, 0);
  EXPECT_TRUE(ui.events.empty());
}

// Several crystals or a twin law: only a message, and the calculation goes on.
TEST_F(Closure, OpenCrystalAmongOthersGivesAMessage)
{
  struct Row {
    int nxtl, ntwin, ixtl;
    const char* text;
  } rows[] = {
      {2, 0, 2, "Closed form not defined for crystal 2: 2 faces, 0 corners, 0 edges"},
      {1, 1, 1, "Closed form not defined: 2 faces, 0 corners, 0 edges"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    clearmodel();
    ui.clear();
    cb.nxtl = r.nxtl;
    cb.ntwin = r.ntwin;
    cb.ixtl = r.ixtl;
    cb.facefirst(r.ixtl) = 7;
    cb.facelast(r.ixtl) = 8;
    cb.cornfirst(r.ixtl) = 1;
    cb.cornlast(r.ixtl) = 0;
    cb.edgefirst(r.ixtl) = 1;
    cb.edgelast(r.ixtl) = 0;
    int open = 0;
    closetest(open);
    EXPECT_EQ(open, 1);
    EXPECT_EQ(cb.imagedges, 0);
    auto m = ui.of("message");
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].title, "Message");
    EXPECT_EQ(m[0].text, r.text);
  }
}

// Edges that all lie in one plane do not close a crystal, however many there are.
TEST_F(Closure, FlatPolygonIsOpen)
{
  cb.nxtl = 1;
  cb.ntwin = 1;  // a message instead of the question
  cb.ixtl = 1;
  cb.facefirst(1) = 1;
  cb.facelast(1) = 5;
  // Normals of a tetrahedron and one more: these faces enclose a volume.
  const double nrm[5][3] = {{1, 1, 1}, {-1, -1, 1}, {-1, 1, -1}, {1, -1, -1}, {0, 0, 1.7320508075688772}};
  for (int f = 1; f <= 5; f++)
    for (int k = 1; k <= 3; k++) cb.facenorm(k, f) = nrm[f - 1][k - 1] / 1.7320508075688772;
  const double sq[5][2] = {{1, 0}, {0.3, 1}, {-1, 0.2}, {-0.2, -1}, {0.9, -0.8}};
  cb.ncorn = 5;
  cb.cornfirst(1) = 1;
  cb.cornlast(1) = 5;
  for (int c = 1; c <= 5; c++) {
    cb.cornxyz(1, c) = sq[c - 1][0];
    cb.cornxyz(2, c) = sq[c - 1][1];
    cb.cornxyz(3, c) = 0.5 * sq[c - 1][0] - 0.25 * sq[c - 1][1];  // a tilted plane
  }
  cb.nedge = 5;
  cb.edgefirst(1) = 1;
  cb.edgelast(1) = 5;
  for (int e = 1; e <= 5; e++) {
    cb.edgecf(1, e) = e;
    cb.edgecf(2, e) = e % 5 + 1;
  }
  int open = 0;
  closetest(open);
  EXPECT_EQ(open, 1);
  auto m = ui.of("message");
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].text, "Closed form not defined: 5 faces, 5 corners, 5 edges");

  // One corner lifted out of the plane: the edges span space.
  cb.cornxyz(3, 3) += 0.5;
  ui.clear();
  closetest(open);
  EXPECT_EQ(open, 0);
  EXPECT_TRUE(ui.events.empty());
}

// Two rings of six faces, all facing down: a point at the bottom and a ring of corners,
// edges that span space, and yet the crystal is open upwards.
TEST_F(Closure, CrystalOpenInOneDirectionIsOpen)
{
  std::vector<test::Plane> p;
  for (double tilt : {0.5, 1.2})
    for (int k = 0; k < 6; k++) {
      double phi = (k + tilt) * 3.141592653589793 / 3;
      p.push_back({{std::sin(tilt) * std::cos(phi), std::sin(tilt) * std::sin(phi), -std::cos(tilt)}, 4});
    }
  test::loadPlanes(p);
  cb.nxtl = 1;
  findcorners();
  findedges();
  ASSERT_GT(cb.ncorn, 3);
  ASSERT_GT(cb.nedge, 3);
  ui.answers.push_back(ui::Answer::Cancel);
  int open = 0;
  closetest(open);
  EXPECT_EQ(open, 1);
  auto q = ui.of("question");
  ASSERT_EQ(q.size(), 1u);
  char want[160];
  std::snprintf(want, sizeof want,
                "Closed form not defined: 12 faces, %d corners, %d edges - do you want to calculate "
                "again to find imaginary edges?",
                cb.ncorn, cb.nedge);
  EXPECT_EQ(q[0].text, want);

  // A cap closes it.
  clearmodel();
  ui.clear();
  p.push_back({{0, 0, 1}, 3});
  test::loadPlanes(p);
  cb.nxtl = 1;
  findcorners();
  findedges();
  closetest(open);
  EXPECT_EQ(open, 0);
  EXPECT_TRUE(ui.events.empty());
}

// Symmetry images of a direction; repeated images are dropped; acentric crystals
// get no inverted images.
TEST_F(Closure, CartboundsAddsSymmetryImages)
{
  // Identity, twofold about z, twofold about x (column by column).
  const double mats[3][9] = {{1, 0, 0, 0, 1, 0, 0, 0, 1}, {-1, 0, 0, 0, -1, 0, 0, 0, 1}, {1, 0, 0, 0, -1, 0, 0, 0, -1}};
  struct Row {
    double v[3];
    int acentric;
    std::vector<std::array<double, 3>> faces;
  } rows[] = {
      {{0, 0, 2}, 0, {{0, 0, 1}, {0, 0, -1}}},
      {{1, 0, 0}, 0, {{1, 0, 0}, {-1, 0, 0}}},
      {{1, 1, 0}, 1, {{0.7071067811865475, 0.7071067811865475, 0}, {-0.7071067811865475, -0.7071067811865475, 0}, {0.7071067811865475, -0.7071067811865475, 0}}},
      {{1, 1, 0}, 0, {{0.7071067811865475, 0.7071067811865475, 0}, {-0.7071067811865475, -0.7071067811865475, 0}, {0.7071067811865475, -0.7071067811865475, 0}, {-0.7071067811865475, 0.7071067811865475, 0}}},
  };
  for (const Row& r : rows) {
    clearmodel();
    cb.cartmode = 1;
    cb.ixtl = 1;
    cb.nform = 1;
    cb.nsymmat(1) = 3;
    for (int m = 1; m <= 3; m++)
      for (int e = 1; e <= 9; e++) cb.symmat(e, m, 1) = mats[m - 1][e - 1];
    cb.acentric(1) = r.acentric;
    cb.facefirst(1) = 1;
    cb.nface = 0;
    for (int k = 0; k < 3; k++) sb.rotaxis[k] = r.v[k];
    cartbounds(4.5);
    ASSERT_EQ(cb.nface, static_cast<int>(r.faces.size()));
    for (int f = 1; f <= cb.nface; f++) {
      for (int k = 1; k <= 3; k++) {
        EXPECT_NEAR(cb.facecart(f, k), r.faces[f - 1][k - 1], 1e-15);
        EXPECT_EQ(cb.facenorm(k, f), cb.facecart(f, k));
      }
      EXPECT_EQ(cb.facedist(f), 4.5);
      EXPECT_EQ(cb.facextl(f), 1);
    }
  }
}

// A real face within 2e-4 per component of a bounding direction (text-file matrices
// carry a few decimals) already is that face: no bounding face repeats it. Farther
// off, the bounding face is added.
TEST_F(Closure, CartboundsSkipsNearCopiesOfRealFaces)
{
  struct Row {
    double tilt;  // x component of the real face's normal, z the rest
    int added;    // bounding faces from +z: +z and its inverse -z
  } rows[] = {{0.0, 1}, {1e-4, 1}, {1.9e-4, 1}, {2.1e-4, 2}, {1e-3, 2}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.tilt);
    clearmodel();
    cb.cartmode = 1;
    cb.ixtl = 1;
    cb.nsymmat(1) = 1;
    for (int e = 1; e <= 9; e += 4) cb.symmat(e, 1, 1) = 1;
    cb.acentric(1) = 0;
    cb.facefirst(1) = 1;
    cb.nface = 1;
    const double n[3] = {r.tilt, 0.0, std::sqrt(1.0 - r.tilt * r.tilt)};
    for (int k = 1; k <= 3; k++) cb.facecart(1, k) = cb.facenorm(k, 1) = n[k - 1];
    cb.facedist(1) = 1.0;
    cb.faceform(1) = 1;
    sb.rotaxis[0] = sb.rotaxis[1] = 0.0;
    sb.rotaxis[2] = 1.0;
    cartbounds(4.5);
    ASSERT_EQ(cb.nface, 1 + r.added);
    EXPECT_EQ(cb.facecart(cb.nface, 3), -1.0);  // the inverse always comes
    if (r.added == 2) {
      EXPECT_EQ(cb.facecart(2, 3), 1.0);
    }
    for (int f = 2; f <= cb.nface; f++) {
      EXPECT_EQ(cb.faceform(f), 0);
      EXPECT_EQ(cb.facedist(f), 4.5);
      for (int k = 1; k <= 3; k++) EXPECT_EQ(cb.facehkl(f, k), 0);
    }
  }
}

// The bounding faces go through the face capacity like every other face.
TEST_F(Closure, BoundingFacesStopAtTheFaceCapacity)
{
  for (int cart : {0, 1}) {
    SCOPED_TRACE(cart);
    clearmodel();
    ui.clear();
    cb.cartmode = cart;
    cb.ixtl = 1;
    cb.hostclass = 8;
    cb.facefirst(1) = 1;
    cb.nface = 698;
    cb.formfirst(1) = 1;
    cb.formlast(1) = 1;
    cb.formdist(1) = 1.0;
    cb.nsymmat(1) = 1;
    for (int e = 1; e <= 9; e += 4) cb.symmat(e, 1, 1) = 1;
    addbounds();
    EXPECT_EQ(sb.iabort, 1);
    EXPECT_EQ(cb.nface, 700);
    auto m = ui.of("message");
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].title, "Warning");
    EXPECT_EQ(m[0].text,
              "Limit reached for faces: 700\nReduce the number of forms, or remove forms with large indices.");
  }
}

}  // namespace
}  // namespace vx
