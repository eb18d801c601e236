// View rotation, model rotation, initial rotation, alignment and the stereonet switch.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "support/fixture.h"
#include "support/turnmatrix.h"

namespace vx {
namespace {

class Rotate : public test::ModelTest {};

double at(const double* m, int i, int j) { return m[(i - 1) + 3 * (j - 1)]; }

// The independent rotation (support/turnmatrix.h) about axis by deg of the program's
// degrees (3.1415927 / 180), stored at r.
void rodrigues(const double* axis, double deg, double* r)
{
  const test::M3 m = test::turnmatrix({axis[0], axis[1], axis[2]}, deg * 0.01745329277777778);
  std::copy(m.begin(), m.end(), r);
}

TEST_F(Rotate, RotviewQuarterTurnAboutZ)
{
  unitmat(sb.viewmat);
  sb.rotaxis[0] = 0;
  sb.rotaxis[1] = 0;
  sb.rotaxis[2] = 2;  // the length of the axis does not matter
  double angle = 90;
  rotview(angle);
  const double rows[3][3] = {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}};
  // 90 degrees with the program's pi of 3.1415927 is 2.3e-8 rad past a quarter turn.
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 3; j++) {
      EXPECT_NEAR(at(sb.viewmat, i, j), rows[i - 1][j - 1], 1e-7);
      EXPECT_EQ(at(sb.viewold, i, j), i == j ? 1.0 : 0.0);
    }
}

TEST_F(Rotate, RotviewMatchesRodriguesAndComposes)
{
  struct Row {
    double axis[3], deg;
  } rows[] = {{{1, 2, 3}, 37}, {{-0.5, 0, 4}, -120}, {{0, 1, 0}, 181}, {{3, -1, -2}, 5e-3}};
  double start[9];
  rodrigues(rows[1].axis, 33, start);  // some prior view
  for (const Row& r : rows) {
    std::memcpy(sb.viewmat, start, sizeof start);
    std::memcpy(sb.rotaxis, r.axis, sizeof r.axis);
    double a = r.deg;
    rotview(a);
    double want[9];
    rodrigues(r.axis, r.deg, want);
    for (int k = 0; k < 9; k++) EXPECT_NEAR(sb.rotstep[k], want[k], 1e-14);
    matmul3(want, start);  // want x start, left in start
    for (int k = 0; k < 9; k++) EXPECT_NEAR(sb.viewmat[k], start[k], 1e-14);
    rodrigues(rows[1].axis, 33, start);
  }
}

TEST_F(Rotate, RotviewByZeroKeepsTheView)
{
  rodrigues(std::array<double, 3>{1, 1, 0}.data(), 40, sb.viewmat);
  double before[9];
  std::memcpy(before, sb.viewmat, sizeof before);
  sb.rotaxis[0] = 0.3;
  sb.rotaxis[1] = -2;
  sb.rotaxis[2] = 1;
  double a = 0;
  rotview(a);
  for (int k = 0; k < 9; k++) {
    EXPECT_EQ(sb.viewmat[k], before[k]);
    EXPECT_EQ(sb.rotstep[k], k % 4 == 0 ? 1.0 : 0.0);
  }
}

// A small model of two crystals: corners, faces, axes, symmetry elements, light.
void fillmodel()
{
  cb.nxtl = 2;
  cb.ncorn = 4;
  cb.nface = 4;
  cb.cornfirst(1) = 1;
  cb.cornlast(1) = 2;
  cb.cornfirst(2) = 3;
  cb.cornlast(2) = 4;
  cb.facefirst(1) = 1;
  cb.facelast(1) = 2;
  cb.facefirst(2) = 3;
  cb.facelast(2) = 4;
  for (int i = 1; i <= 4; i++)
    for (int k = 1; k <= 3; k++) {
      cb.cornxyz(k, i) = i + 0.5 * k;
      cb.facenorm(k, i) = k == i % 3 + 1 ? 1 : 0;
      cb.facecen(i, k) = -i * k;
    }
  for (int n = 1; n <= 2; n++)
    for (int a = 1; a <= 3; a++)
      for (int k = 1; k <= 3; k++) {
        cb.axismat(a, k, n) = (a == k) * n;
        cb.axisinv(a, k, n) = (a == k) / double(n);
      }
  cb.nsymel = 2;
  for (int e = 1; e <= 2; e++)
    for (int k = 1; k <= 3; k++) {
      cb.symeldir(k, e) = k == e;
      cb.symelu(k, e) = k == 3;
      cb.symelv(k, e) = -(k == 1);
    }
  cb.lightdir[0] = 1;
  sb.boxcen[1] = 2;
  unitmat(sb.keptmat);
}

TEST_F(Rotate, RotmodelRanges)
{
  const double axis[3] = {1, -2, 0.5};
  double v[9];
  rodrigues(axis, 50, v);
  for (int range : {0, 1, 2}) {
    SCOPED_TRACE(range);
    clearmodel();
    fillmodel();
    cb.ixtl = 2;
    cb.rotlight = 1;
    cb.rotpending = 1;
    std::memcpy(sb.viewmat, v, sizeof v);
    double c0[3] = {cb.cornxyz(1, 1), cb.cornxyz(2, 1), cb.cornxyz(3, 1)};
    double c3[3] = {cb.cornxyz(1, 3), cb.cornxyz(2, 3), cb.cornxyz(3, 3)};
    rotmodel(range);
    auto turned = [&](const double* x0, int c) {
      double want[3] = {0, 0, 0};
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) want[i] += v[i + 3 * j] * x0[j];
      bool same = true;
      for (int k = 0; k < 3; k++) same &= std::fabs(cb.cornxyz(k + 1, c) - want[k]) < 1e-12;
      return same;
    };
    // Range 0 turns everything, 1 the crystals before ixtl = 2, 2 crystal 2 alone.
    EXPECT_EQ(turned(c0, 1), range != 2);
    EXPECT_EQ(turned(c3, 3), range != 1);
    bool kept = true, sym = true;
    for (int k = 0; k < 9; k++) kept &= sb.keptmat[k] == (k % 4 == 0 ? 1.0 : 0.0);
    for (int k = 1; k <= 3; k++) sym &= cb.symeldir(k, 1) == (k == 1);
    EXPECT_EQ(kept, range == 2) << "keptmat";
    EXPECT_EQ(sym, range == 2) << "symmetry elements";
    if (range != 2) {
      for (int k = 0; k < 9; k++) EXPECT_NEAR(sb.keptmat[k], v[k], 1e-15);
    }
    EXPECT_NEAR(cb.lightdir[0], v[0], 1e-15);
    EXPECT_NEAR(sb.boxcen[0], 2 * v[3], 1e-15);
    EXPECT_EQ(cb.rotpending, 0);
    // Axes of crystal 2 turn in ranges 0 and 2 only; axis a of crystal 2 is (2, 0, 0).
    EXPECT_NEAR(cb.axismat(1, 1, 2), range == 1 ? 2.0 : 2 * v[0], 1e-15);
    EXPECT_NEAR(cb.axisinv(1, 2, 2), range == 1 ? 0.0 : 0.5 * v[1], 1e-15);
    EXPECT_NEAR(cb.facecen(3, 1), range == 1 ? -3.0 : -3 * v[0] - 6 * v[3] - 9 * v[6], 1e-12);
  }
}

TEST_F(Rotate, InitrotIsRzRyRx)
{
  cb.initang[0] = 30;
  cb.initang[1] = -45;
  cb.initang[2] = 100;
  unitmat(sb.viewmat);
  initrot();
  double rx[9], ry[9], rz[9];
  const double ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0}, ez[3] = {0, 0, 1};
  rodrigues(ex, 30, rx);
  rodrigues(ey, -45, ry);
  rodrigues(ez, 100, rz);
  matmul3(ry, rx);
  matmul3(rz, rx);
  for (int k = 0; k < 9; k++) EXPECT_NEAR(sb.viewmat[k], rx[k], 1e-14);
}

TEST_F(Rotate, StereonetOnAndOffRestoresModelAndOrigin)
{
  for (int clino : {0, 1}) {
    SCOPED_TRACE(clino);
    clearmodel();
    fillmodel();
    sb.clino = clino;
    const double axis[3] = {0.3, 1, -0.2};
    rodrigues(axis, 25, cb.clinomat);
    sb.origin[0] = 12.5;
    sb.origin[1] = -3.25;
    double before[12];
    for (int c = 1; c <= 4; c++)
      for (int k = 1; k <= 3; k++) before[3 * (c - 1) + k - 1] = cb.cornxyz(k, c);
    stereonet();
    EXPECT_EQ(cb.modelmode, kModelStereonet);
    EXPECT_EQ(sb.origin[0], 0.0);
    EXPECT_EQ(sb.origin[1], 0.0);
    for (int k = 0; k < 9; k++) EXPECT_EQ(sb.clinoaxes[k], sb.viewmat[k]);
    stereonet();
    EXPECT_EQ(cb.modelmode, kModelStandard);
    EXPECT_EQ(sb.origin[0], 12.5);
    EXPECT_EQ(sb.origin[1], -3.25);
    for (int c = 1; c <= 4; c++)
      for (int k = 1; k <= 3; k++) EXPECT_NEAR(cb.cornxyz(k, c), before[3 * (c - 1) + k - 1], 1e-12);
    for (int k = 0; k < 9; k++)
      EXPECT_EQ(sb.clinoaxes[k], clino ? cb.clinomat[k] : (k % 4 == 0 ? 1.0 : 0.0));
  }
}

// Paths through the model and draw modes as the menus and the left bar take them: every
// way into the stereonet turns the model (+90 degrees about y: x to -z, z to x) and every
// way out turns it back, so a path that ends in the standard model ends where it began.
TEST_F(Rotate, ModelModePathsTurnIntoAndOutOfTheStereonet)
{
  struct Step {
    bool draw;  // a draw mode (else a model mode)
    int mode;
  };
  struct Path {
    const char* name;
    std::vector<Step> steps;
    int model, draw;  // modes at the end
    bool turned;      // the model ends turned as in the stereonet
  } paths[] = {
      {"standard, stereonet", {{false, 1}}, 1, 0, true},
      {"stereonet and back", {{false, 1}, {false, 0}}, 0, 0, false},
      {"stereonet, sections, standard", {{false, 1}, {false, 2}, {false, 0}}, 0, 0, false},
      {"sections, stereonet", {{false, 2}, {false, 1}}, 1, 0, true},
      {"stereo pair, stereonet", {{true, 1}, {false, 1}}, 1, 0, true},
      {"stereonet, anaglyph", {{false, 1}, {true, 5}}, 0, 5, false},
      {"sections, anaglyph", {{false, 2}, {true, 5}}, 2, 5, false},
      {"stereonet, OpenGL", {{false, 1}, {true, 2}}, 0, 2, false},
      {"stereonet twice, back", {{false, 1}, {false, 1}, {false, 0}}, 0, 0, false},
  };
  for (const Path& p : paths) {
    SCOPED_TRACE(p.name);
    clearmodel();
    fillmodel();
    unitmat(sb.clinoaxes);
    sb.origin[0] = 4.5;
    sb.origin[1] = -1.5;
    double before[12];
    for (int c = 1; c <= 4; c++)
      for (int k = 1; k <= 3; k++) before[3 * (c - 1) + k - 1] = cb.cornxyz(k, c);
    for (const Step& s : p.steps) {
      if (s.draw) {
        modelfordrawmode(s.mode);
        sb.drawmode = s.mode;
      } else if (s.mode != cb.modelmode) {  // the frame ignores the mode already shown
        EXPECT_TRUE(setmodelmode(s.mode));
      }
    }
    EXPECT_EQ(cb.modelmode, p.model);
    EXPECT_EQ(sb.drawmode, p.draw);
    for (int c = 1; c <= 4; c++) {
      const double* b = before + 3 * (c - 1);
      double want[3] = {b[0], b[1], b[2]};
      if (p.turned) {
        want[0] = b[2];
        want[2] = -b[0];
      }
      // The quarter turn is 90 degrees in the program's degree factor, a little off.
      const double tol = p.turned ? 1e-6 : 1e-12;
      for (int k = 1; k <= 3; k++) EXPECT_NEAR(cb.cornxyz(k, c), want[k - 1], tol) << "corner " << c;
    }
    if (!p.turned) {
      EXPECT_EQ(sb.origin[0], 4.5);
      EXPECT_EQ(sb.origin[1], -1.5);
    }
  }
  EXPECT_FALSE(setmodelmode(3));
  EXPECT_FALSE(setmodelmode(-1));
}

// The relation's face and direction in a monoclinic cell: after alignxtl the rotation
// takes the face normal to +y and the direction (in the face) to +z.
TEST_F(Rotate, AlignxtlBringsFaceToYAndDirectionToZ)
{
  struct Row {
    int hkl[3], uvw[3];
    int flag;
  } rows[] = {
      {{0, 1, 0}, {0, 0, 1}, 0},  // already aligned: identity
      {{1, 1, 0}, {0, 0, 1}, 0},
      {{1, 0, 1}, {0, 1, 0}, 0},
      {{1, -1, 2}, {1, 1, 0}, 0},
      {{0, 0, 1}, {1, 0, 0}, 1},  // a direction first, then a face
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.hkl[0] * 100 + r.hkl[1] * 10 + r.hkl[2]);
    clearmodel();
    cb.ixtl = 1;
    // Axes of a cubic cell of edge 2 (the first row must give the identity), turned
    // for the other rows by a shear-free rotation to make the case less special.
    double rot[9];
    const double ax[3] = {1, 2, 2};
    rodrigues(ax, r.hkl[0] == 0 && r.hkl[2] == 0 ? 0 : 17, rot);
    for (int a = 1; a <= 3; a++)
      for (int k = 1; k <= 3; k++) {
        cb.axismat(a, k, 1) = 2 * rot[(k - 1) + 3 * (a - 1)];
        cb.axisinv(a, k, 1) = 0.5 * rot[(k - 1) + 3 * (a - 1)];
      }
    for (int k = 1; k <= 3; k++) {
      cb.epirel(k, 1, 1, 1) = r.flag == 0 ? r.hkl[k - 1] : r.uvw[k - 1];
      cb.epirel(k, 2, 1, 1) = r.flag == 0 ? r.uvw[k - 1] : r.hkl[k - 1];
    }
    alignxtl(1, r.flag);
    // Independent vectors: face normal through a*, b*, c*; direction through a, b, c.
    double f[3] = {0, 0, 0}, d[3] = {0, 0, 0};
    for (int k = 1; k <= 3; k++)
      for (int a = 1; a <= 3; a++) {
        f[k - 1] += r.hkl[a - 1] * cb.axisinv(a, k, 1);
        d[k - 1] += r.uvw[a - 1] * cb.axismat(a, k, 1);
      }
    double vf[3] = {0, 0, 0}, vd[3] = {0, 0, 0};
    double lf = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
    double ld = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) {
        vf[i] += sb.viewmat[i + 3 * j] * f[j] / lf;
        vd[i] += sb.viewmat[i + 3 * j] * d[j] / ld;
      }
    const double* first = r.flag == 0 ? vf : vd;
    const double* second = r.flag == 0 ? vd : vf;
    EXPECT_NEAR(first[1], 1.0, 1e-7);
    EXPECT_NEAR(second[2], 1.0, 1e-7);
    // The turned epivec vectors agree with the matrix.
    for (int k = 1; k <= 3; k++) EXPECT_NEAR(cb.epivec(k, 1, 1, 1), first[k - 1], 1e-12);
    if (&r == &rows[0]) {
      for (int k = 0; k < 9; k++) EXPECT_NEAR(sb.viewmat[k], k % 4 == 0 ? 1.0 : 0.0, 1e-15);
    }
  }
}

TEST_F(Rotate, CrossvecAndAxisvec)
{
  sb.rotaxis[0] = 1;
  sb.rotaxis[1] = 2;
  sb.rotaxis[2] = 3;
  cb.wvec1[0] = -1;
  cb.wvec1[1] = 0.5;
  cb.wvec1[2] = 2;
  crossvec();
  EXPECT_DOUBLE_EQ(cb.wvec2[0], 2 * 2 - 3 * 0.5);
  EXPECT_DOUBLE_EQ(cb.wvec2[1], 3 * -1 - 1 * 2);
  EXPECT_DOUBLE_EQ(cb.wvec2[2], 1 * 0.5 - 2 * -1);

  cb.axislen = 2;
  cb.axscale = 1.5;
  for (int k = 1; k <= 3; k++) cb.axismat(3, k, 1) = k;  // axis c
  axisvec(2);
  for (int k = 0; k < 3; k++) {
    EXPECT_DOUBLE_EQ(cb.wvec1[k], 3.0 * (k + 1));
    EXPECT_DOUBLE_EQ(sb.rotaxis[k], -3.0 * (k + 1));
  }
}

}  // namespace
}  // namespace vx
