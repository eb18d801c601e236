// Crystal axes, symmetry sectors and the replication of the sector corners: the
// sector method must give the corners and corner faces of the search over all faces.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_faces.h"
#include "core/state_block.h"
#include "support/fixture.h"
#include "support/oracle_halfspace.h"

namespace vx {
namespace {

struct Corner {
  double x[3];
  std::set<std::array<int, 3>> faces;  // by indices: face numbers differ between the runs
};

class Sectors : public test::ModelTest {
protected:
  void crystal(int code, bool rhomb = false)
  {
    cb.xtlclass(1) = code;
    cb.rhombax(1) = rhomb ? 1 : 0;
    int cls = code > 100 ? code - 100 : code;
    bool hex = cls >= 9 && cls <= 13 ? !rhomb : (cls >= 21 && cls <= 27);
    cb.cella(1) = 1.0;
    cb.cellb(1) = hex || rhomb || cls >= 14 ? 1.0 : 1.3;
    cb.cellc(1) = rhomb || cls >= 28 ? 1.0 : 0.7;
    cb.cellal(1) = cb.cellbe(1) = cb.cellga(1) = 90.0;
    if (cls <= 2) {
      cb.cellal(1) = 80.0;
      cb.cellbe(1) = 95.0;
      cb.cellga(1) = 100.0;
    } else if (cls <= 5) {
      cb.cellbe(1) = 105.0;
    }
    if (hex) cb.cellga(1) = 120.0;
    if (rhomb) cb.cellal(1) = cb.cellbe(1) = cb.cellga(1) = 70.0;
    cb.ixtl = 1;
    cb.nxtl = 1;
    cb.nform = 0;
    cb.formfirst(1) = 1;
    cb.formlast(1) = 0;
  }
  void form(int h, int k, int l, double d)
  {
    int f = ++cb.nform;
    cb.formhkl(f, 1) = h;
    cb.formhkl(f, 2) = k;
    cb.formhkl(f, 3) = l;
    cb.formdist(f) = d;
    cb.formlast(1) = f;
  }
  // Class code on the cell (a, b, c, alpha, beta, gamma) with the forms at distance 1
  // calculates closed without a message; its planes and corners are kept under the name
  // what for expectqhullcorners.
  void closesasqhull(const std::string& what, int code, const double* cell,
                     const std::vector<std::array<int, 3>>& forms)
  {
    crystal(code);
    cb.cella(1) = cell[0];
    cb.cellb(1) = cell[1];
    cb.cellc(1) = cell[2];
    cb.cellal(1) = cell[3];
    cb.cellbe(1) = cell[4];
    cb.cellga(1) = cell[5];
    for (const auto& h : forms) form(h[0], h[1], h[2], 1.0);
    ui.clear();
    calcxtl();
    ASSERT_EQ(sb.iabort, 0);
    EXPECT_EQ(ui.count("message") + ui.count("question"), 0);
    test::CornerSet c{what, {}, test::facePlanes(cb.facefirst(1), cb.facelast(1)), {0, 0, 0}};
    for (int k = cb.cornfirst(1); k <= cb.cornlast(1); k++) c.corners.push_back(test::corner(k));
    closed.push_back(c);
  }
  // The corners of each crystal closesasqhull kept are those qhull finds for its planes
  // (all the crystals in one python process).
  void expectqhullcorners()
  {
    test::expectQhullCorners(closed);
    closed.clear();
  }
  std::vector<test::CornerSet> closed;
  // Forms that close a crystal in every class (repeats of earlier faces are removed
  // with their message); distances scaled by d.
  void standardforms(double d)
  {
    const struct { int h, k, l; double s; } rows[] = {
        {1, 2, 3, 1.9},  {1, 0, 0, 1.0},  {-1, 0, 0, 1.07}, {0, 1, 0, 1.11}, {0, -1, 0, 1.17},
        {0, 0, 1, 1.03}, {0, 0, -1, 1.13}, {1, 1, 1, 1.45}, {-2, 1, -1, 2.1}, {1, -1, 0, 1.21}};
    for (const auto& r : rows) form(r.h, r.k, r.l, r.s * d);
  }
  // Runs the stages as the driver does; sectors false searches all faces instead.
  std::vector<Corner> corners(bool sectors)
  {
    cb.nface = cb.ncorn = cb.nedge = 0;
    cb.nactwk = 0;
    sb.iabort = 0;
    setpgnum();
    expandforms();
    if (!sectors) cb.ipg = 1;  // no sector planes: every face is active
    setupfaces();
    findcorners();
    if (sectors && cb.nactwk > 0) dropsectors();
    EXPECT_EQ(sb.iabort, 0);
    std::vector<Corner> r;
    for (int c = cb.cornfirst(1); c <= cb.cornlast(1); c++) {
      Corner k;
      for (int i = 0; i < 3; i++) k.x[i] = cb.cornxyz(i + 1, c);
      for (int s = 1; s <= cb.cornnf(c); s++) {
        int f = cb.cornface(s, c);
        k.faces.insert({cb.facehkl(f, 1), cb.facehkl(f, 2), cb.facehkl(f, 3)});
      }
      r.push_back(k);
    }
    return r;
  }
};

TEST_F(Sectors, SectorMethodEqualsTheFullSearch)
{
  struct Row { int code; bool rhomb; } rows[] = {
      {4, false},  {5, false},  {6, false},  {8, false},  {12, false}, {13, false},
      {16, false}, {18, false}, {19, false}, {20, false}, {22, false}, {23, false},
      {25, false}, {26, false}, {27, false}, {29, false}, {30, false}, {32, false},
      {112, false}, {113, false}, {119, false}, {126, false}, {12, true}, {13, true},
      {112, true}, {113, true}};
  for (double d : {1.0, 10.0, 100.0, 1000.0})
    for (const auto& r : rows) {
      SCOPED_TRACE("class " + std::to_string(r.code) + (r.rhomb ? " R" : "") + " at " + std::to_string(d));
      crystal(r.code, r.rhomb);
      standardforms(d);
      auto full = corners(false);
      crystal(r.code, r.rhomb);
      standardforms(d);
      auto sect = corners(true);
      ASSERT_GE(full.size(), 4u);
      ASSERT_EQ(sect.size(), full.size());
      const double tol = 1e-9 * d;
      for (const auto& s : sect) {
        auto hit = std::find_if(full.begin(), full.end(), [&](const Corner& f) {
          return std::fabs(f.x[0] - s.x[0]) <= tol && std::fabs(f.x[1] - s.x[1]) <= tol &&
                 std::fabs(f.x[2] - s.x[2]) <= tol;
        });
        ASSERT_NE(hit, full.end()) << "corner " << s.x[0] << " " << s.x[1] << " " << s.x[2];
        EXPECT_EQ(hit->faces, s.faces);
      }
    }
}

// A class on a cell that does not fit it (a monoclinic class about a b that is no
// symmetry axis of the cell, as in an imported primitive cell of a C-centred lattice):
// the sector planes are no mirror planes of the faces, so the search runs over all
// faces and the crystal closes as qhull closes the same planes. A cell that fits keeps
// its sectors.
TEST_F(Sectors, ClassOnACellThatDoesNotFitItClosesItsFaces)
{
  const double primitive[6] = {6.10, 5.94, 7.30, 78.0, 90.0, 120.9};
  const double triclinic[6] = {5.0, 6.0, 7.0, 80.0, 95.0, 100.0};
  struct Row {
    int code;
    const double* cell;
    std::vector<std::array<int, 3>> forms;
  } rows[] = {
      {5, primitive, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      {4, primitive, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}},
      {8, triclinic, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}}},
      {32, triclinic, {{1, 0, 0}, {1, 1, 1}}},
      {13, triclinic, {{1, 0, 0}, {0, 0, 1}, {1, 0, 1}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("class " + std::to_string(r.code));
    closesasqhull("class " + std::to_string(r.code), r.code, r.cell, r.forms);
    if (HasFatalFailure()) return;
  }
  expectqhullcorners();
  // The same classes on their own cells search one sector.
  for (int code : {5, 4, 8, 32, 13}) {
    crystal(code);
    standardforms(1.0);
    cb.nface = cb.ncorn = cb.nedge = 0;
    cb.nactwk = 0;
    sb.iabort = 0;
    setpgnum();
    expandforms();
    setupfaces();
    EXPECT_GT(cb.nactwk, 0) << "class " << code;
  }
}

// A cell within rounding of its class (an angle a few 1e-5 degrees off 90, as a file
// rounds it) calculates closed, without a message, and its corners are qhull's for the
// same planes; whether or not its sector planes are taken as mirrors.
TEST_F(Sectors, CellWithinRoundingOfItsClassCloses)
{
  const struct {
    int code;
    std::array<double, 6> cell;
    std::vector<std::array<int, 3>> forms;
  } rows[] = {
      {5, {1, 2, 3, 90, 100, 89.99996}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      {5, {1, 2, 3, 90.00004, 100, 90}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      {5, {1, 2, 3, 90, 100, 90.00001}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      {5, {1, 2, 3, 90, 100, 89.99}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      {8, {1, 2, 3, 90, 90, 89.99996}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}}},
      {32, {2, 2.00001, 2, 90, 90.00003, 90}, {{1, 0, 0}, {1, 1, 1}}},
  };
  for (const auto& r : rows) {
    const std::string what =
        (testing::Message() << "class " << r.code << ", cell " << r.cell[0] << " " << r.cell[1] << " " << r.cell[2]
                            << " " << r.cell[3] << " " << r.cell[4] << " " << r.cell[5])
            .GetString();
    SCOPED_TRACE(what);
    closesasqhull(what, r.code, r.cell.data(), r.forms);
    if (HasFatalFailure()) return;
  }
  expectqhullcorners();
}

TEST_F(Sectors, CubeFromOneSector)
{
  const double d = 25.0;  // beyond the size at which a merge within eps loses every corner
  crystal(32);
  form(1, 0, 0, d);
  cb.nface = cb.ncorn = 0;
  setpgnum();
  expandforms();
  setupfaces();
  ASSERT_EQ(cb.nactwk, 3);
  ASSERT_EQ(cb.nactive, 4);
  EXPECT_EQ(cb.iactive(4), 1);  // (1 0 0) alone lies in the sector
  const int planes[3][3] = {{0, -1, 0}, {-1, 0, 1}, {0, 1, -1}};
  for (int s = 0; s < 3; s++)
    for (int k = 0; k < 3; k++) EXPECT_EQ(cb.facehkl(cb.iactive(s + 1), k + 1), planes[s][k]);
  findcorners();
  dropsectors();
  EXPECT_EQ(cb.nface, 6);
  ASSERT_EQ(cb.ncorn, 8);
  std::set<std::array<int, 3>> signs;
  for (int c = 1; c <= 8; c++) {
    EXPECT_EQ(cb.cornnf(c), 3);
    std::array<int, 3> s;
    for (int k = 0; k < 3; k++) {
      EXPECT_NEAR(std::fabs(cb.cornxyz(k + 1, c)), d, 1e-9);
      s[k] = cb.cornxyz(k + 1, c) > 0 ? 1 : -1;
    }
    signs.insert(s);
  }
  EXPECT_EQ(signs.size(), 8u);
}

TEST_F(Sectors, AxesOfCubicHexagonalAndRhombohedralCells)
{
  crystal(32);
  ASSERT_EQ(setaxes(), 1);
  for (int i = 1; i <= 3; i++)
    for (int k = 1; k <= 3; k++) {
      EXPECT_NEAR(cb.axismat(i, k, 1), i == k ? 1.0 : 0.0, 1e-8);
      EXPECT_NEAR(cb.axisinv(i, k, 1), i == k ? 1.0 : 0.0, 1e-8);
    }

  crystal(27);
  cb.cella(1) = cb.cellb(1) = 2.0;
  ASSERT_EQ(setaxes(), 1);
  EXPECT_NEAR(cb.axismat(1, 1, 1), 2.0 * std::sqrt(3.0) / 2.0, 1e-7);
  EXPECT_NEAR(cb.axismat(1, 2, 1), -1.0, 1e-7);
  EXPECT_NEAR(cb.axismat(1, 3, 1), 0.0, 1e-7);
  EXPECT_NEAR(cb.axismat(2, 2, 1), 2.0, 1e-7);

  // alpha = 70: the three edges sum to the threefold axis, of length sqrt(3 + 6 cos 70).
  crystal(13, true);
  ASSERT_EQ(setaxes(), 1);
  double sum[3] = {0, 0, 0};
  for (int i = 1; i <= 3; i++)
    for (int k = 1; k <= 3; k++) sum[k - 1] += cb.axismat(i, k, 1);
  EXPECT_NEAR(sum[0], 0.0, 1e-12);
  EXPECT_NEAR(sum[1], 0.0, 1e-12);
  EXPECT_NEAR(sum[2], std::sqrt(3.0 + 6.0 * std::cos(70.0 * 3.14159265358979 / 180.0)), 1e-7);
  EXPECT_NEAR(cb.axismat(1, 2, 1), 0.0, 1e-12);  // a in the x-z plane
  // Direct and reciprocal axes are dual: a_i . a*_j = delta_ij.
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 3; j++) {
      double d = 0.0;
      for (int k = 1; k <= 3; k++) d += cb.axismat(i, k, 1) * cb.axisinv(j, k, 1);
      EXPECT_NEAR(d, i == j ? 1.0 : 0.0, 1e-12);
    }
}

TEST_F(Sectors, ImpossibleCellStopsTheCalculation)
{
  struct Row { double a, b, c, al, be, ga; bool rhomb; const char* text; } rows[] = {
      {0, 1, 1, 90, 90, 90, false,
       "Impossible unit cell for crystal 1: a = 0, b = 1, c = 1, alpha = 90, beta = 90, gamma = 90 - calculation stopped"},
      {1, -2, 1, 90, 90, 90, false,
       "Impossible unit cell for crystal 1: a = 1, b = -2, c = 1, alpha = 90, beta = 90, gamma = 90 - calculation stopped"},
      {1, 1, 1, 30, 40, 100, false,
       "Impossible unit cell for crystal 1: a = 1, b = 1, c = 1, alpha = 30, beta = 40, gamma = 100 - calculation stopped"},
      {1, 1, 1, 90, 180, 90, false,
       "Impossible unit cell for crystal 1: a = 1, b = 1, c = 1, alpha = 90, beta = 180, gamma = 90 - calculation stopped"},
      {1, 1, 1, 120, 120, 120, true,
       "Impossible unit cell for crystal 1: a = 1, b = 1, c = 1, alpha = 120, beta = 120, gamma = 120 - calculation stopped"},
  };
  for (const auto& r : rows) {
    ui.clear();
    crystal(r.rhomb ? 13 : 8, r.rhomb);
    cb.cella(1) = r.a; cb.cellb(1) = r.b; cb.cellc(1) = r.c;
    cb.cellal(1) = r.al; cb.cellbe(1) = r.be; cb.cellga(1) = r.ga;
    form(1, 0, 0, 1.0);
    cb.nface = 0;
    sb.iabort = 0;
    setpgnum();
    expandforms();
    int nface = cb.nface;
    setupfaces();
    EXPECT_EQ(sb.iabort, 1);
    EXPECT_EQ(cb.nface, nface);  // no sector planes added
    ASSERT_EQ(ui.count("message"), 1);
    EXPECT_EQ(ui.of("message")[0].text, r.text);
  }
}

// A merge that would put a 25th face on a corner stops with the limit warning.
TEST_F(Sectors, ReplicationChecksFacesPerCorner)
{
  crystal(4);
  for (int k = 1; k <= 24; k++) {
    for (int s : {1, -1}) {
      int f = s > 0 ? k : 24 + k;
      cb.facehkl(f, 1) = 1;
      cb.facehkl(f, 2) = s * k;
      cb.facehkl(f, 3) = 0;
    }
  }
  cb.nface = 48;
  cb.facefirst(1) = 1;
  cb.nwk2 = 48;
  cb.cornfirst(1) = 1;
  cb.ncorn = cb.ncwk = 1;
  cb.cornnf(1) = 24;
  for (int k = 1; k <= 24; k++) cb.cornface(k, 1) = k;
  cb.cornxyz(1, 1) = 3.0;  // on the mirror y = 0: its image is itself
  const int op[3] = {1, -2, 3};
  symcorners(op, op);
  EXPECT_EQ(sb.iabort, 1);
  EXPECT_EQ(cb.cornnf(1), 24);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text,
            "Limit reached for faces on corner: 24\nReduce the number of forms, or remove forms with large indices.");
}

// Copies of corners under y -> -y. An image lands on a corner only when it is that
// corner, to within rounding: it then joins the earlier of two such corners, here in
// different cells of the corner grid (a boundary at -0.9984). An image 5e-5 from a
// corner is a corner of its own: a corner near a mirror has a twin across it.
TEST_F(Sectors, ReplicationMergesOnlyTheSamePoint)
{
  crystal(4);
  const int hkl[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, -1, 0}};
  for (int f = 1; f <= 4; f++)
    for (int k = 1; k <= 3; k++) cb.facehkl(f, k) = hkl[f - 1][k - 1];
  cb.nface = cb.nwk2 = 4;
  cb.facefirst(1) = 1;
  cb.cornfirst(1) = 1;
  cb.ncorn = cb.ncwk = 4;
  const double y[4] = {-0.9984 - 4e-10, -0.9984 + 3e-10, 0.9984 + 1e-10, 2.5e-5};
  const int face[4] = {1, 1, 2, 3};
  for (int c = 1; c <= 4; c++) {
    cb.cornxyz(1, c) = 5.0;
    cb.cornxyz(2, c) = y[c - 1];
    cb.cornxyz(3, c) = 0.0;
    cb.cornnf(c) = 1;
    cb.cornface(1, c) = face[c - 1];
  }
  const int op[3] = {1, -2, 3};
  symcorners(op, op);
  EXPECT_EQ(sb.iabort, 0);
  ASSERT_EQ(cb.ncwk, 5);
  auto faces = [](int c) {
    std::set<int> s;
    for (int i = 1; i <= cb.cornnf(c); i++) s.insert(cb.cornface(i, c));
    return s;
  };
  EXPECT_EQ(faces(1), (std::set<int>{1, 4}));  // the image of corner 3
  EXPECT_EQ(faces(2), (std::set<int>{1}));     // as close to it, but later
  EXPECT_EQ(faces(3), (std::set<int>{1, 2}));  // the images of corners 1 and 2
  EXPECT_EQ(faces(4), (std::set<int>{3}));
  EXPECT_EQ(faces(5), (std::set<int>{3}));     // the image of corner 4
  EXPECT_EQ(cb.cornxyz(2, 5), -2.5e-5);
}

TEST_F(Sectors, ReplicationChecksTheCornerCount)
{
  crystal(4);
  cb.facehkl(1, 1) = 1;
  cb.nface = cb.nwk2 = 1;
  cb.facefirst(1) = 1;
  cb.cornfirst(1) = 1;
  cb.ncorn = cb.ncwk = cb.maxcorn;
  for (int c = 1; c <= cb.maxcorn; c++) {
    cb.cornxyz(1, c) = c;
    cb.cornxyz(2, c) = 1.0;
    cb.cornnf(c) = 1;
    cb.cornface(1, c) = 1;
  }
  const int op[3] = {1, -2, 3};
  symcorners(op, op);
  EXPECT_EQ(sb.iabort, 1);
  EXPECT_EQ(cb.ncwk, cb.maxcorn);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text,
            "Limit reached for corners: 800\nReduce the number of forms, or remove forms with large indices.");
}

// Through the driver, at a size where a merge within eps lost every corner.
TEST_F(Sectors, LargeCrystalsThroughTheDriver)
{
  struct Row { int code; int forms[2][3]; double d[2]; int corners, edges; } rows[] = {
      {27, {{1, 0, 0}, {0, 0, 1}}, {50.0, 80.0}, 12, 18},    // hexagonal prism and pinacoid
      {32, {{1, 0, 0}, {1, 1, 1}}, {50.0, 75.0}, 24, 36},    // cube truncated by the octahedron
  };
  for (const auto& r : rows) {
    crystal(r.code);
    for (int i = 0; i < 2; i++) form(r.forms[i][0], r.forms[i][1], r.forms[i][2], r.d[i]);
    calcmain();
    EXPECT_EQ(sb.iabort, 0);
    EXPECT_EQ(cb.ncorn, r.corners) << "class " << r.code;
    EXPECT_EQ(cb.nedge, r.edges) << "class " << r.code;
    for (int c = 1; c <= cb.ncorn; c++) EXPECT_EQ(cb.cornnf(c), 3);
    EXPECT_GT(cb.nsymel, 0);
  }
}

}  // namespace
}  // namespace vx
