// Twins: the composition-plane cut of a crystal (cutplanes), the individuals made by
// turning or reflecting the main crystal (twinxtl) and the intercrystal corners and
// edges where the individuals cross (interpen). The epitaxy stage uses cutplanes for
// the contact cut of a guest and interpen for the edges between guest and host.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_twins.h"
#include "core/engine_twins_solve.h"
#include "core/matrix.h"
#include "core/messages.h"
#include "core/restore.h"
#include "core/slots.h"
#include "core/state_block.h"
#include "core/tolerances.h"
#include "core/vec3.h"

namespace vx {

static_assert(kMaxCpFace >= kMaxCp * kXtlSlots,
              "cpface must hold every composition plane of the main crystal and of 20 individuals");

namespace {

// Common faces held for one corner pair in the intercrystal-edge search.
constexpr int kMaxCommon = 12;

// Matrix of a twin law (column by column).
using LawMatrix = std::array<double, 9>;

// v = m x.
void apply(const double* m, const double* x, double* v)
{
  for (int r = 0; r < 3; r++) v[r] = m[r] * x[0] + m[r + 3] * x[1] + m[r + 6] * x[2];
}

// twinvec(t) from the law's indices: a rotation axis [u v w] through the direct axes of
// crystal 1, a mirror normal (h k l) through its reciprocal axes; Cartesian mode: the
// entered vector.
void setlawvec(int t)
{
  for (int k = 1; k <= 3; k++) {
    if (cb.cartmode != 0) {
      cb.twinvec(k, t) = cb.twincart(k, t);
      continue;
    }
    double v = 0.0;
    for (int i = 1; i <= 3; i++)
      v += cb.twinhkl(i, t) * (cb.twinkind(t) == 2 ? cb.axismat(i, k, 1) : cb.axisinv(i, k, 1));
    cb.twinvec(k, t) = v;
  }
}

// Appends face f to cpface; false (limit shown, iabort set) when the list is full.
bool addcpface(int f)
{
  if (!newcpface()) return false;
  cb.cpface(cb.ncpface) = f;
  return true;
}

// Normal of composition plane i of the current crystal (not normalised).
void planenormal(int i, double* n)
{
  int x = cb.ixtl;
  for (int k = 1; k <= 3; k++) {
    n[k - 1] = 0.0;
    if (cb.cartmode != 0) {
      n[k - 1] = cb.cpcart(k, i);
      continue;
    }
    for (int m = 1; m <= 3; m++) n[k - 1] += cb.cphkl(m, i) * cb.axisinv(m, k, x);
  }
  if (cb.cpkind(i) != 2 || cb.ntwin < 1) return;
  // Rhombic section: the plane through the twin axis t, normal t x (t x n). Plane i
  // belongs to law i (the data file writes one section per law); the law's vector is
  // computed here, since twinxtl has not run yet in this calculation.
  int law = std::min(i, std::min(cb.ntwin, kMaxCp));
  setlawvec(law);
  double t[3] = {cb.twinvec(1, law), cb.twinvec(2, law), cb.twinvec(3, law)};
  double tn[3];
  std::copy(t, t + 3, sb.rotaxis);
  std::copy(n, n + 3, cb.wvec1);
  crossvec();
  std::copy(cb.wvec2, cb.wvec2 + 3, tn);
  std::copy(tn, tn + 3, cb.wvec1);
  crossvec();
  std::copy(cb.wvec2, cb.wvec2 + 3, n);
}

// Removes the corners from the first on that the planes from face `first` on cut off
// by more than eps; the others move down in order.
void dropcutcorners(int first)
{
  int to = std::max(cb.cornfirst(cb.ixtl), 1);
  if (to > cb.ncorn) return;
  for (int c = to; c <= cb.ncorn; c++) {
    bool out = false;
    for (int f = first; f <= cb.nface && !out; f++)
      out = dot3(cb.facenorm.ptr(1, f), cb.cornxyz.ptr(1, c)) - cb.facedist(f) > sb.eps;
    if (out) continue;
    if (to != c) {
      cb.cornnf(to) = cb.cornnf(c);
      for (int s = 1; s <= cb.cornnf(c); s++) cb.cornface(s, to) = cb.cornface(s, c);
      for (int k = 1; k <= 3; k++) cb.cornxyz(k, to) = cb.cornxyz(k, c);
    }
    to++;
  }
  cb.ncorn = to - 1;
}

// Corners c0..c1 and edges e0..e1 of the tables.
Solid takesolid(int c0, int c1, int e0, int e1)
{
  Solid s;
  for (int c = c0; c <= c1; c++) {
    for (int k = 1; k <= 3; k++) s.xyz.push_back(cb.cornxyz(k, c));
    s.nf.push_back(cb.cornnf(c));
    for (int a = 1; a <= kMaxFpc; a++) s.faces.push_back(a <= cb.cornnf(c) ? cb.cornface(a, c) : 0);
  }
  for (int e = e0; e <= e1; e++)
    for (int k = 1; k <= 4; k++) s.edges.push_back(cb.edgecf(k, e));
  return s;
}

// Crystal 1 := the solid (corners and edges from 1 on).
void putsolid(const Solid& s)
{
  for (int c = 1; c <= s.ncorn(); c++) {
    for (int k = 1; k <= 3; k++) cb.cornxyz(k, c) = s.xyz[3 * (c - 1) + k - 1];
    cb.cornnf(c) = s.nf[c - 1];
    for (int a = 1; a <= s.nf[c - 1]; a++) cb.cornface(a, c) = s.faces[kMaxFpc * (c - 1) + a - 1];
  }
  for (int e = 1; e <= s.nedge(); e++)
    for (int k = 1; k <= 4; k++) cb.edgecf(k, e) = s.edges[4 * (e - 1) + k - 1];
  cb.ncorn = s.ncorn();
  cb.nedge = s.nedge();
}

// Steps 5 to 9 of the cut: the planes, the last nplane faces of the current crystal,
// cut off its corners beyond them and meet its edges. filter 1: only the crystal's own
// faces cut points off.
void cutcrystal(int nplane, int filter)
{
  int x = cb.ixtl;
  // 5. Corners on the far side of a plane go.
  dropcutcorners(cb.nactwk + 1);

  // 6, 7. The planes cut the old edges.
  cb.nactive = cb.nface;
  TwinSolver solver;
  solver.begin();
  for (int j = 1; j <= nplane; j++)
    for (int e = std::max(cb.edgefirst(x), 1); e <= cb.nedge; e++) {
      int i = cb.edgecf(4, e), jf = cb.edgecf(3, e);
      cb.mwk = cb.facextl(jf);
      cb.lwk = cb.facextl(i);
      solver.solve(i, jf, cb.nactwk + j, filter);
      if (sb.iabort) return;
    }

  // 8. Two planes meet on the real faces.
  if (nplane >= 2 && cb.edgesinfaces)
    for (int j = 1; j < nplane; j++)
      for (int k = j + 1; k <= nplane; k++)
        for (int i = std::max(cb.facefirst(x), 1); i <= cb.nactwk; i++) {
          solver.solve(i, cb.nactwk + k, cb.nactwk + j, 0);
          if (sb.iabort) return;
        }

  // The three planes of a triple meet in a corner of their own (the centre of a cyclic
  // twin) that no edge or face above yields.
  if (nplane >= 3 && cb.edgesinfaces)
    for (int i = 1; i <= nplane - 2; i++)
      for (int j = i + 1; j < nplane; j++)
        for (int k = j + 1; k <= nplane; k++) {
          solver.solve(cb.nactwk + i, cb.nactwk + j, cb.nactwk + k, 0);
          if (sb.iabort) return;
        }

  // 9. The caller rebuilds the crystal's edges from its first edge on.
  cb.cornlast(x) = cb.ncorn;
  cb.nedge = std::max(cb.edgefirst(x), 1) - 1;
}

// Crystal 1's tables lent to the cut of an individual: when the loan ends, however the
// cut ends, the tables get back their corners and edges (with ncorn and nedge), the
// normals of the last nplane faces, nactive, nactwk and crystal 1's corner and edge
// runs as they were when it began.
class Loan {
public:
  explicit Loan(int nplane) : solid_(takesolid(1, cb.ncorn, 1, cb.nedge))
  {
    fields_.keep(cb.nactive, cb.nactwk, cb.cornfirst(1), cb.cornlast(1), cb.edgefirst(1), cb.edgelast(1));
    for (int f = cb.nface - nplane + 1; f <= cb.nface; f++)
      for (int k = 1; k <= 3; k++) fields_.keep(cb.facenorm(k, f));
  }
  Loan(const Loan&) = delete;
  Loan& operator=(const Loan&) = delete;
  ~Loan() { putsolid(solid_); }

private:
  Solid solid_;
  Restore fields_;
};

// --- twinxtl ----------------------------------------------------------------------

// Limits of individual t + 1 (f1 faces, c1 corners, e1 edges after those there are),
// tested before anything is copied. False (limit shown, iabort set) when it does not fit.
bool individualfits(int t, int f1, int c1, int e1)
{
  if (t + 1 > kXtlSlots) {
    limitwarn(kXtlSlots - 1, "twin laws");
  } else if (f1 * (t + 1) > cb.maxface) {
    limitwarn(cb.maxface, "faces in twins");
  } else if (cb.ncorn + c1 > cb.maxcorn) {
    limitwarn(cb.maxcorn, "corners in twins");
    cb.ncorn = cb.maxcorn;
  } else if (cb.nedge + e1 > cb.maxedge) {
    limitwarn(cb.maxedge, "edges in twins");
  } else {
    return true;
  }
  sb.iabort = 1;
  return false;
}

// Matrix of law t: the turn by twinangle about twinvec, negated for a reflection,
// composed with the parent law's matrix (M = M(parent) M); laws holds the matrices of
// the laws before t.
LawMatrix lawmatrix(int t, const std::vector<LawMatrix>& laws)
{
  unitmat(sb.viewmat);
  for (int k = 0; k < 3; k++) sb.rotaxis[k] = cb.twinvec(k + 1, t);
  double angle = cb.twinangle(t);
  rotview(angle);
  LawMatrix m;
  std::copy(sb.viewmat, sb.viewmat + 9, m.begin());
  if (cb.twinkind(t) == 1)
    for (double& v : m) v = -v;
  int p = cb.twinparent(t);
  if (p == 0) return m;
  if (p < 1 || p >= t) {
    // Only a law made before this one has a matrix yet.
    char text[160];
    std::snprintf(text, sizeof text,
                  "Twin law %d: parent %d is not an earlier twin law - the main crystal is taken", t, p);
    msgbox(text);
    return m;
  }
  matmul3(laws[p].data(), m.data());
  return m;
}

// Copies the main crystal's faces 1..f1 and the solid `from` (corners and edges on
// those faces) as individual t + 1 after the corners and edges there are, turned by
// `law`, the matrix of its twin law; the last nplane faces, the plane faces, take the
// normals `planes` (one after the other, in model coordinates), the other faces are
// turned.
void copyindividual(int t, const LawMatrix& law, int f1, const Solid& from, int ncp1, int nplane, const double* planes)
{
  const double* m = law.data();
  int x = cb.nxtl;
  int c0 = cb.ncorn, e0 = cb.nedge;
  int nc = from.ncorn(), ne = from.nedge();
  bool scale = cb.twinmode != 0 && cb.twinscaleon != 0;
  for (int c = 1; c <= nc; c++) {
    int d = c0 + c;
    double v[3];
    apply(m, &from.xyz[3 * (c - 1)], v);
    for (int k = 1; k <= 3; k++) cb.cornxyz(k, d) = scale ? v[k - 1] * cb.twinscale(t) : v[k - 1];
    cb.cornnf(d) = from.nf[c - 1];
    for (int s = 1; s <= from.nf[c - 1]; s++) cb.cornface(s, d) = from.faces[kMaxFpc * (c - 1) + s - 1] + f1 * t;
  }
  for (int e = 1; e <= ne; e++) {
    int d = e0 + e;
    const int* g = &from.edges[4 * (e - 1)];
    cb.edgecf(1, d) = g[0] + c0;
    cb.edgecf(2, d) = g[1] + c0;
    cb.edgecf(3, d) = g[2] + f1 * t;
    cb.edgecf(4, d) = g[3] + f1 * t;
  }
  for (int f = 1; f <= f1; f++) {
    int g = f1 * t + f;
    cb.facextl(g) = x;
    int j = f - (f1 - nplane);
    if (j >= 1)
      for (int k = 1; k <= 3; k++) cb.facenorm(k, g) = planes[3 * (j - 1) + k - 1];
    else
      apply(m, cb.facenorm.ptr(1, f), cb.facenorm.ptr(1, g));
    cb.facedist(g) = cb.facedist(f);
    for (int k = 1; k <= 3; k++) {
      cb.facehkl(g, k) = cb.facehkl(f, k);
      cb.facecart(g, k) = cb.facecart(f, k);
    }
    cb.faceform(g) = cb.faceform(f);
  }
  for (int j = 1; j <= ncp1 && !sb.iabort; j++) addcpface(cb.cpface(j) + f1 * t);
  cb.ncorn = c0 + nc;
  cb.nedge = e0 + ne;
  cb.facefirst(x) = f1 * t + 1;
  cb.facelast(x) = f1 * (t + 1);
  cb.cornfirst(x) = c0 + 1;
  cb.cornlast(x) = c0 + nc;
  cb.edgefirst(x) = e0 + 1;
  cb.edgelast(x) = e0 + ne;
}

// --- individuals across the composition planes ------------------------------------

// Unit vectors within this of each other are taken for one direction (the turns of the
// laws are good to some 1e-7).
constexpr double kSameDir = 1e-5;

bool samedir(const double* a, const double* b)
{
  for (int k = 0; k < 3; k++)
    if (std::fabs(a[k] - b[k]) > kSameDir) return false;
  return true;
}

// Distance from the origin to the convex hull of the points v (3 doubles each).
double hulldistance(const std::vector<double>& v)
{
  const int n = static_cast<int>(v.size() / 3);
  auto pt = [&](int i) { return &v[3 * i]; };
  double best = HUGE_VAL;
  for (int i = 0; i < n; i++) best = std::min(best, std::sqrt(dot3(pt(i), pt(i))));
  // Segments.
  for (int i = 0; i < n; i++)
    for (int j = i + 1; j < n; j++) {
      double d[3], a[3];
      for (int k = 0; k < 3; k++) d[k] = pt(j)[k] - pt(i)[k];
      double dd = dot3(d, d);
      if (!(dd > 0)) continue;
      double s = -dot3(pt(i), d) / dd;
      if (s <= 0 || s >= 1) continue;
      for (int k = 0; k < 3; k++) a[k] = pt(i)[k] + s * d[k];
      best = std::min(best, std::sqrt(dot3(a, a)));
    }
  // Triangles: the foot of the origin on the plane, when it lies inside.
  for (int i = 0; i < n; i++)
    for (int j = i + 1; j < n; j++)
      for (int l = j + 1; l < n; l++) {
        double u[3], w[3], nn[3];
        for (int k = 0; k < 3; k++) {
          u[k] = pt(j)[k] - pt(i)[k];
          w[k] = pt(l)[k] - pt(i)[k];
        }
        cross3(u, w, nn);
        double area2 = dot3(nn, nn);
        if (!(area2 > 1e-24)) continue;
        double h = dot3(pt(i), nn) / area2;  // foot = h nn
        double foot[3] = {h * nn[0], h * nn[1], h * nn[2]};
        // Barycentric signs: the foot lies on the inner side of every side.
        bool in = true;
        const double* c[3] = {pt(i), pt(j), pt(l)};
        for (int q = 0; q < 3 && in; q++) {
          const double* p0 = c[q];
          const double* p1 = c[(q + 1) % 3];
          double e[3], r[3], x[3];
          for (int k = 0; k < 3; k++) {
            e[k] = p1[k] - p0[k];
            r[k] = foot[k] - p0[k];
          }
          cross3(e, r, x);
          in = dot3(x, nn) >= 0;
        }
        if (in) best = std::min(best, std::fabs(h) * std::sqrt(area2));
      }
  // Tetrahedra: the origin inside.
  for (int i = 0; i < n && best > 0; i++)
    for (int j = i + 1; j < n; j++)
      for (int l = j + 1; l < n; l++)
        for (int q = l + 1; q < n; q++) {
          const double* c[4] = {pt(i), pt(j), pt(l), pt(q)};
          double u[3], w[3], r[3], wr[3];
          for (int k = 0; k < 3; k++) {
            u[k] = c[1][k] - c[0][k];
            w[k] = c[2][k] - c[0][k];
            r[k] = c[3][k] - c[0][k];
          }
          cross3(w, r, wr);
          const double vol = dot3(u, wr);
          if (!(std::fabs(vol) > 1e-12)) continue;  // flat: its triangles have been tried
          // Whether the origin lies on the side of the face a b cc that holds corner o.
          auto side = [&](int a, int b, int cc, int o) {
            double ab[3], ac[3], toorigin[3], tocorner[3], nn[3];
            for (int k = 0; k < 3; k++) {
              ab[k] = c[b][k] - c[a][k];
              ac[k] = c[cc][k] - c[a][k];
              toorigin[k] = -c[a][k];
              tocorner[k] = c[o][k] - c[a][k];
            }
            cross3(ab, ac, nn);
            return dot3(nn, toorigin) * dot3(nn, tocorner) >= 0;
          };
          if (side(0, 1, 2, 3) && side(0, 1, 3, 2) && side(0, 2, 3, 1) && side(1, 2, 3, 0)) return 0.0;
        }
  return best;
}

// Whether the cones {x: a . x <= 0 for every a of one set} and of the other set share
// no interior: no direction lies strictly inside both, that is the origin lies in the
// convex hull of the normals of both (Gordan).
bool apart(const std::vector<double>& normals) { return hulldistance(normals) <= kSameDir; }

// The plane normals of individual t + 1 (model coordinates) for the main crystal's
// plane normals n (nplane of them): the turned planes, M n, where the individual then
// shares no room with the main crystal (the law carries the main crystal's side of
// the planes across them). Otherwise the individual takes the far side of the planes
// the law leaves in place (a turn about a plane's normal, a mirror normal to the plane),
// and with one plane the far side of that plane wherever the law turns it; turned is
// then false. False when the individual would still share room with the main crystal.
bool individualplanes(const LawMatrix& law, int nplane, const double* n, double* planes, bool& turned)
{
  const double* m = law.data();
  for (int j = 0; j < nplane; j++) apply(m, n + 3 * j, planes + 3 * j);
  std::vector<double> cones(n, n + 3 * nplane);
  cones.insert(cones.end(), planes, planes + 3 * nplane);
  turned = true;
  if (apart(cones)) return true;
  for (int j = 0; j < nplane; j++) {
    double* p = planes + 3 * j;
    const double back[3] = {-n[3 * j], -n[3 * j + 1], -n[3 * j + 2]};
    if (nplane == 1 || samedir(p, n + 3 * j)) {
      std::copy(back, back + 3, p);
      std::copy(back, back + 3, &cones[3 * (nplane + j)]);
      turned = false;
    }
  }
  return !turned && apart(cones);
}

// Crystal 1 as uncut, cut by planes through the origin: the last nplane faces of the
// cut crystal take the normals p (crystal 1 coordinates) while it runs. Its corners and
// edges go to piece; the tables are left as they were. False when the cut aborted.
bool cutpiece(const Solid& uncut, int nplane, const double* p, Solid& piece)
{
  const int f1 = cb.nface;
  Loan loan(nplane);
  for (int j = 1; j <= nplane; j++)
    for (int k = 1; k <= 3; k++) cb.facenorm(k, f1 - nplane + j) = p[3 * (j - 1) + k - 1];
  putsolid(uncut);
  cb.cornfirst(1) = 1;
  cb.cornlast(1) = cb.ncorn;
  cb.edgefirst(1) = 1;
  cb.edgelast(1) = cb.nedge;
  cb.nactwk = f1 - nplane;
  cutcrystal(nplane, 0);
  if (!sb.iabort) findedges();
  if (sb.iabort) return false;
  piece = takesolid(1, cb.ncorn, 1, cb.nedge);
  return true;
}

// A cut crystal is a solid when it keeps four corners off one plane.
bool solid(const Solid& s)
{
  if (s.ncorn() < 4) return false;
  const double* o = &s.xyz[0];
  for (int a = 1; a < s.ncorn(); a++)
    for (int b = a + 1; b < s.ncorn(); b++)
      for (int c = b + 1; c < s.ncorn(); c++) {
        double u[3], v[3], w[3], vw[3];
        for (int k = 0; k < 3; k++) {
          u[k] = s.xyz[3 * a + k] - o[k];
          v[k] = s.xyz[3 * b + k] - o[k];
          w[k] = s.xyz[3 * c + k] - o[k];
        }
        cross3(v, w, vw);
        double det = dot3(u, vw);
        if (std::fabs(det) > sb.eps) return true;
      }
  return false;
}

// --- interpen ----------------------------------------------------------------------

// Margin of the edge test of phase 1: kFar, widened by the largest shift that the
// scaling of interpenetration individuals gives a corner against its unscaled faces.
double crossmargin()
{
  if (cb.twinmode == 0 || cb.twinscaleon == 0) return kFar;
  double dev = 0.0, r = 0.0;
  for (int t = 1; t <= std::min(cb.ntwin, kMaxCp); t++) dev = std::max(dev, std::fabs(1.0 - cb.twinscale(t)));
  for (int c = 1; c <= cb.ncorn; c++) r = std::max(r, std::sqrt(dot3(cb.cornxyz.ptr(1, c), cb.cornxyz.ptr(1, c))));
  return kFar + 2.0 * dev * r;
}

// The end corners of the edges 1..n by coordinate (x, y, z of the first end, then of
// the second), for the crossing test.
struct EdgeEnds {
  std::vector<double> c[6];

  explicit EdgeEnds(int n)
  {
    for (auto& v : c) v.resize(n + 1);
    for (int e = 1; e <= n; e++)
      for (int s = 0; s < 2; s++)
        for (int k = 0; k < 3; k++) c[3 * s + k][e] = cb.cornxyz(k + 1, cb.edgecf(s + 1, e));
  }
};

// A run of up to kRunEdges consecutive edges whose first faces belong to one crystal,
// with a sphere about their end corners. Consecutive edges mostly share corners, so
// the sphere of a run is small.
constexpr int kRunEdges = 8;

struct EdgeRun {
  int first, last, xtl;
  double centre[3];
  double radius;
};

std::vector<EdgeRun> edgeruns(int nedge)
{
  std::vector<EdgeRun> runs;
  for (int e = 1; e <= nedge; e++) {
    int x = cb.facextl(cb.edgecf(3, e));
    if (runs.empty() || runs.back().xtl != x || e - runs.back().first >= kRunEdges)
      runs.push_back({e, e, x, {0, 0, 0}, 0.0});
    runs.back().last = e;
  }
  for (EdgeRun& r : runs) {
    double lo[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (int e = r.first; e <= r.last; e++)
      for (int s = 1; s <= 2; s++)
        for (int k = 0; k < 3; k++) {
          double v = cb.cornxyz(k + 1, cb.edgecf(s, e));
          lo[k] = std::min(lo[k], v);
          hi[k] = std::max(hi[k], v);
        }
    for (int k = 0; k < 3; k++) r.centre[k] = (lo[k] + hi[k]) / 2.0;
    for (int e = r.first; e <= r.last; e++)
      for (int s = 1; s <= 2; s++) {
        const double* p = cb.cornxyz.ptr(1, cb.edgecf(s, e));
        double v[3] = {p[0] - r.centre[0], p[1] - r.centre[1], p[2] - r.centre[2]};
        r.radius = std::max(r.radius, std::sqrt(dot3(v, v)));
      }
    // NaN coordinates leave a NaN radius: the run is never passed over.
  }
  return runs;
}

// Whether every end corner of the run lies farther than margin on one side of face k
// (with a margin for the rounding of the scalar products): then crossings marks none of
// its edges.
bool clearof(const EdgeRun& r, int k, double margin)
{
  const double* n = cb.facenorm.ptr(1, k);
  double d = cb.facedist(k);
  double len = std::sqrt(dot3(n, n));
  double s = dot3(n, r.centre) - d;
  double reach = len * r.radius * (1.0 + 1e-12) +
                 1e-12 * (1.0 + std::fabs(d) + len * (std::sqrt(dot3(r.centre, r.centre)) + r.radius));
  return s - reach > margin || s + reach < -margin;
}

// Marks the edges first..last that can meet the plane of face k (cross[e - first]):
// their end corners are not both farther than margin on one side. The point of the
// edge's line on the plane lies outside the edge otherwise, where it is no corner of
// the two crystals.
void crossings(const EdgeEnds& ends, int first, int last, int k, double margin, std::vector<char>& cross)
{
  const double* n = cb.facenorm.ptr(1, k);
  const double n0 = n[0], n1 = n[1], n2 = n[2], d = cb.facedist(k);
  const double *ax = ends.c[0].data(), *ay = ends.c[1].data(), *az = ends.c[2].data();
  const double *bx = ends.c[3].data(), *by = ends.c[4].data(), *bz = ends.c[5].data();
  cross.resize(last - first + 1);
  for (int e = first; e <= last; e++) {
    double a = n0 * ax[e] + n1 * ay[e] + n2 * az[e] - d;
    double b = n0 * bx[e] + n1 * by[e] + n2 * bz[e] - d;
    cross[e - first] = !(((a > margin) & (b > margin)) | ((a < -margin) & (b < -margin)));
  }
}

// Phase 1: the corners where a face of one individual crosses an edge of another. The
// solves run face by face, each over the edges in order; runs of edges whose sphere
// lies wholly on one side of the face, and points certain to change no corner, are
// passed over.
void crosscorners()
{
  cb.nactive = cb.nface;
  double margin = crossmargin();
  std::vector<EdgeRun> runs = edgeruns(cb.nedge);
  EdgeEnds ends(cb.nedge);
  std::vector<char> cross;
  TwinSolver solver;
  solver.begin();
  for (int k = 1; k <= cb.nface; k++) {
    int mk = cb.facextl(k);
    for (const EdgeRun& r : runs) {
      if (r.xtl == mk || clearof(r, k, margin)) continue;
      crossings(ends, r.first, r.last, k, margin, cross);
      for (int e = r.first; e <= r.last; e++) {
        if (!cross[e - r.first]) continue;
        cb.mwk = mk;
        cb.lwk = r.xtl;
        solver.solve(cb.edgecf(4, e), cb.edgecf(3, e), k, 1);
        if (sb.iabort) return;
      }
    }
  }
}

// Faces shared by corners h and u, at most kMaxCommon.
int commonfaces(int h, int u, int* common)
{
  int n = 0;
  for (int a = 1; a <= cb.cornnf(h) && n < kMaxCommon; a++)
    for (int b = 1; b <= cb.cornnf(u); b++)
      if (cb.cornface(a, h) == cb.cornface(b, u)) {
        common[n++] = cb.cornface(a, h);
        break;
      }
  return n;
}

// Position code of corner p on the candidate h -> u (D = x(u) - x(h)): 0 before h,
// 1 at h, 2 inside, 3 at u, 4 beyond u; -1 when p is off the candidate's line.
int position(int p, int h, const double* dv)
{
  double eps = sb.eps;
  double t = 0.0;
  bool havet = false;
  for (int k = 1; k <= 3; k++) {
    double off = cb.cornxyz(k, p) - cb.cornxyz(k, h);
    if (std::fabs(dv[k - 1]) <= eps) {
      if (std::fabs(off) > eps) return -1;
      continue;
    }
    double r = off / dv[k - 1];
    if (!havet) {
      t = r;
      havet = true;
    } else if (std::fabs(t) <= eps ? std::fabs(r) > eps : std::fabs(r / t - 1.0) > 10.0 * eps) {
      return -1;
    }
  }
  if (t < -eps) return 0;
  if (t <= eps) return 1;
  if (t <= 1.0 - eps) return 2;
  if (t <= 1.0 + eps) return 3;
  return 4;
}

enum class Overlap { Apart, Covers, Within, Partial };

// Relation of a collinear edge to the candidate from its corners' position codes.
Overlap relation(int c1, int c2)
{
  switch (1 + c1 + 5 * c2) {
    case 1: case 25: return Overlap::Apart;
    case 4: case 5: case 9: case 10: case 16: case 17: case 21: case 22: return Overlap::Covers;
    case 7: case 8: case 12: case 13: case 14: case 18: case 19: return Overlap::Within;
    default: return Overlap::Partial;
  }
}

// Key of an unordered pair of faces.
std::uint64_t facepair(int a, int b)
{
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(std::min(a, b))) << 32 |
         static_cast<std::uint32_t>(std::max(a, b));
}

// The edge table while phase 2 runs: the edges in table order, those joined away
// marked, and the edges of each pair of faces that a candidate can have (the pairs of
// faces of two crystals on some corner, given sorted to the constructor) in table
// order. cb.nedge counts the live edges, as when each edge joined away left the table
// at once; write() puts the live edges back in order.
class EdgeBook {
public:
  explicit EdgeBook(std::vector<std::uint64_t> pairs)
      : pairs_(std::move(pairs)), head_(pairs_.size(), -1), tail_(pairs_.size(), -1)
  {
    for (int e = 1; e <= cb.nedge; e++) add(cb.edgecf(1, e), cb.edgecf(2, e), cb.edgecf(3, e), cb.edgecf(4, e));
  }

  void write() const
  {
    int e = 0;
    for (const Edge& g : edges_)
      if (g.live) {
        e++;
        cb.edgecf(1, e) = g.c1;
        cb.edgecf(2, e) = g.c2;
        cb.edgecf(3, e) = g.f1;
        cb.edgecf(4, e) = g.f2;
      }
  }

  // An edge at the end (its slot already taken in cb.nedge).
  void add(int c1, int c2, int f1, int f2)
  {
    int g = static_cast<int>(edges_.size());
    edges_.push_back({c1, c2, f1, f2, -1, true});
    int p = pair(f1, f2);
    if (p < 0) return;
    (tail_[p] < 0 ? head_[p] : edges_[tail_[p]].next) = g;
    tail_[p] = g;
  }

  // Compares the candidate h -> u on faces f1, f2 with the edges on the same two faces,
  // in table order; true when it is still to be added.
  bool merge(int h, int u, int f1, int f2)
  {
    int p = pair(f1, f2);
    if (p < 0) return true;
    double dv[3];
    for (int k = 1; k <= 3; k++) dv[k - 1] = cb.cornxyz(k, u) - cb.cornxyz(k, h);
    for (int q = head_[p]; q >= 0; q = edges_[q].next) {
      Edge& g = edges_[q];
      if (!g.live) continue;
      int c1 = position(g.c1, h, dv);
      int c2 = position(g.c2, h, dv);
      if (c1 < 0 || c2 < 0) continue;
      switch (relation(c1, c2)) {
        case Overlap::Apart: break;
        case Overlap::Covers: return false;
        case Overlap::Within: drop(g); break;
        case Overlap::Partial: drop(g); return false;
      }
    }
    return true;
  }

private:
  struct Edge {
    int c1, c2, f1, f2;
    int next;  // the next edge on the same two faces, -1 none
    bool live;
  };

  // Number of the pair of faces a, b; -1 when no candidate can have it.
  int pair(int a, int b) const
  {
    std::uint64_t key = facepair(a, b);
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key);
    return it != pairs_.end() && *it == key ? static_cast<int>(it - pairs_.begin()) : -1;
  }

  static void drop(Edge& g)
  {
    g.live = false;
    cb.nedge--;
  }

  std::vector<std::uint64_t> pairs_;
  std::vector<int> head_, tail_;  // first and last edge of each pair, -1 none
  std::vector<Edge> edges_;
};

// Phase 2 for one corner pair. False when the edge table is full (iabort set unless
// the zoning picture is drawn).
bool pairedge(EdgeBook& book, int h, int u)
{
  int common[kMaxCommon];
  int n = commonfaces(h, u, common);
  if (n < 2) return true;
  bool marked[kMaxCommon] = {};
  for (int a = 0; a < n; a++)
    for (int b = a + 1; b < n; b++)
      if (cb.facextl(common[a]) == cb.facextl(common[b])) marked[a] = marked[b] = true;
  int f1 = 0, f2 = 0, free = 0;
  for (int a = 0; a < n; a++)
    if (!marked[a]) {
      if (f1 == 0) f1 = common[a];
      f2 = common[a];
      free++;
    }
  if (free < 2) return true;
  bool same = true;
  for (int k = 1; k <= 3; k++) same = same && std::fabs(cb.facenorm(k, f1) - cb.facenorm(k, f2)) <= sb.eps;
  if (same || !book.merge(h, u, f1, f2)) return true;
  if (cb.zoning && cb.nedge + 1 > cb.maxedge) {  // zoning runs on with the edges it has
    cb.nedge = cb.maxedge;
    return false;
  }
  if (!newedge()) return false;
  book.add(h, u, f1, f2);
  return true;
}

bool coincident(int h, int u)
{
  for (int k = 1; k <= 3; k++)
    if (std::fabs(cb.cornxyz(k, h) - cb.cornxyz(k, u)) > sb.eps) return false;
  return true;
}

// Phase 2: intercrystal edges between the corners that share a face of each of two
// individuals; collinear overlapping edges are joined into one. Only corner pairs that
// share two faces of two crystals can give an edge; they are found through the corners
// of each such pair of faces, and go in the order h < u.
void crossedges()
{
  // Every pair of faces of two crystals on a corner, with the corner, packed as face,
  // face, corner in 20 bits each (faces and corners stay below 2^20) and sorted.
  static_assert(kMaxFace < (1 << 20) && kMaxCorn < (1 << 20), "face and corner numbers fit in 20 bits");
  std::vector<std::uint64_t> on;
  for (int c = 1; c <= cb.ncorn; c++)
    for (int a = 1; a <= cb.cornnf(c); a++)
      for (int b = a + 1; b <= cb.cornnf(c); b++) {
        int fa = cb.cornface(a, c), fb = cb.cornface(b, c);
        if (cb.facextl(fa) != cb.facextl(fb))
          on.push_back((static_cast<std::uint64_t>(std::min(fa, fb)) << 40) |
                       (static_cast<std::uint64_t>(std::max(fa, fb)) << 20) | static_cast<std::uint64_t>(c));
      }
  std::sort(on.begin(), on.end());
  // The corner pairs h < u on each pair of faces, and the pairs of faces.
  constexpr std::uint64_t kField = (1u << 20) - 1;
  std::vector<std::pair<int, int>> pairs;
  std::vector<std::uint64_t> keys;
  for (std::size_t g = 0; g < on.size();) {
    std::uint64_t faces = on[g] >> 20;
    std::size_t end = g;
    while (end < on.size() && on[end] >> 20 == faces) end++;
    for (std::size_t a = g; a < end; a++)
      for (std::size_t b = a + 1; b < end; b++)
        if (on[a] != on[b]) pairs.emplace_back(static_cast<int>(on[a] & kField), static_cast<int>(on[b] & kField));
    keys.push_back(facepair(static_cast<int>(faces >> 20), static_cast<int>(faces & kField)));
    g = end;
  }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());

  EdgeBook book(std::move(keys));
  for (auto [h, u] : pairs)
    if (!coincident(h, u) && !pairedge(book, h, u)) break;
  book.write();
}

}  // namespace

void cutplanes(UncutCrystal* uncut)
{
  int x = cb.ixtl;
  int nplane = 0;
  // 1-3. The planes become faces of the crystal.
  for (int i = 1; i <= std::min(cb.ncp, kMaxCp); i++) {
    double n[3];
    planenormal(i, n);
    double len = std::sqrt(dot3(n, n));
    if (!(len > sb.eps)) {
      char text[160];
      std::snprintf(text, sizeof text, "Composition plane %d has no normal - it is left out", i);
      msgbox(text);
      continue;
    }
    if (!newface()) return;
    int f = cb.nface;
    cb.facelast(x) = f;
    cb.facextl(f) = x;
    cb.faceform(f) = 0;  // a composition plane belongs to no form
    for (int k = 1; k <= 3; k++) {
      cb.facenorm(k, f) = n[k - 1] / len;
      cb.facehkl(f, k) = cb.cphkl(k, i);
      cb.facecart(f, k) = cb.cpcart(k, i);
    }
    cb.facedist(f) = cb.epion != 0 ? cb.epidist(x) : 0.0;
    if (!addcpface(f)) return;
    nplane++;
  }
  // 4.
  cb.nactwk = cb.nface - nplane;
  // The uncut main crystal, for the individuals cut on the far side of a plane.
  bool keep = uncut && x == 1 && cb.epion == 0 && nplane > 0;
  if (keep) uncut->solid = takesolid(1, cb.ncorn, 1, cb.nedge);

  // 5 to 9.
  cutcrystal(nplane, cb.epion != 0 ? 1 : 0);
  if (keep && !sb.iabort) uncut->nplane = nplane;
}

void twinxtl(const UncutCrystal& uncut)
{
  if (cb.ntwin > cb.maxcp) {
    limitwarn(cb.maxcp, "twin laws");
    sb.iabort = 1;
    return;
  }
  int f1 = cb.nface, c1 = cb.ncorn, e1 = cb.nedge;
  int ncp1 = cb.ncpface;  // the main crystal's plane faces
  // 1.
  cb.twinnface = f1;
  cb.facefirst(1) = 1;
  cb.facelast(1) = f1;
  cb.cornfirst(1) = 1;
  cb.cornlast(1) = c1;
  cb.edgefirst(1) = 1;
  cb.edgelast(1) = e1;
  // The composition planes of a contact twin, the main crystal's last faces: each
  // individual lies on their far side.
  int nplane = std::min(uncut.nplane, kMaxCp);
  double n[3 * kMaxCp];
  for (int j = 1; j <= nplane; j++)
    for (int k = 1; k <= 3; k++) n[3 * (j - 1) + k - 1] = cb.facenorm(k, f1 - nplane + j);
  const Solid main = takesolid(1, c1, 1, e1);
  // 2. One individual per law that has a direction; a law without one makes none, and
  // the laws built on it are built on the main crystal.
  int made = 0;
  std::vector<LawMatrix> laws(cb.ntwin + 1);
  for (int t = 1; t <= cb.ntwin; t++) {
    setlawvec(t);
    if (!(std::sqrt(dot3(cb.twinvec.ptr(1, t), cb.twinvec.ptr(1, t))) > sb.eps)) {
      char text[160];
      std::snprintf(text, sizeof text, "Twin law %d has no direction (indices all zero) - it is left out", t);
      msgbox(text);
      unitmat(laws[t].data());
      continue;
    }
    laws[t] = lawmatrix(t, laws);
    // The cut crystal turned, or the whole crystal turned and cut on the far side.
    double planes[3 * kMaxCp];
    const Solid* from = &main;
    Solid piece;
    if (nplane > 0) {
      bool turned = true;
      bool ok = individualplanes(laws[t], nplane, n, planes, turned);
      const char* why = "would overlap the main crystal across";
      if (ok && !turned) {
        // The planes in the main crystal's coordinates: M^-1 = M^T.
        double mt[9], p[3 * kMaxCp];
        transpose3(laws[t].data(), mt);
        for (int j = 0; j < nplane; j++) apply(mt, planes + 3 * j, p + 3 * j);
        if (!cutpiece(uncut.solid, nplane, p, piece)) return;
        ok = solid(piece);
        why = "leaves nothing on the far side of";
        from = &piece;
      }
      if (!ok) {
        char text[160];
        std::snprintf(text, sizeof text, "Twin law %d %s the composition plane%s - it is left out", t, why,
                      nplane > 1 ? "s" : "");
        msgbox(text);
        continue;
      }
    }
    if (!individualfits(made + 1, f1, from->ncorn(), from->nedge())) return;
    cb.nxtl++;
    copyindividual(++made, laws[t], f1, *from, ncp1, nplane, planes);
    if (sb.iabort) return;
  }
  // 3.
  cb.ncornind = cb.ncorn;
  cb.nedgeind = cb.nedge;
  cb.nface = f1 * (made + 1);
}

void interpen()
{
  crosscorners();
  if (sb.iabort) return;
  // The intercrystal corners and edges join the last crystal's runs, so that the runs
  // of all crystals still end at ncorn and nedge.
  int last = std::clamp(cb.nxtl, 1, kXtlSlots);
  cb.cornlast(last) = cb.ncorn;
  crossedges();
  cb.edgelast(last) = cb.nedge;
}

void settwinscales()
{
  for (int n = 1; n <= kMaxCp; n++) cb.twinscale(n) = 1.0 - n * cb.twinscalex;
}

}  // namespace vx
