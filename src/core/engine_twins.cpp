// Twin individuals (twinxtl): the main crystal turned or reflected by the matrix of
// each twin law, for a contact twin cut by the composition planes on the side where the
// individual shares no room with the main crystal.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_twins.h"
#include "core/matrix.h"
#include "core/messages.h"
#include "core/state_block.h"
#include "core/tolerances.h"
#include "core/vec3.h"

namespace vx {

namespace {

// Matrix of a twin law (column by column).
using LawMatrix = std::array<double, 9>;

// v = m x.
void apply(const double* m, const double* x, double* v)
{
  for (int r = 0; r < 3; r++) v[r] = m[r] * x[0] + m[r + 3] * x[1] + m[r + 6] * x[2];
}

// Limits of individual t + 1 (f1 faces, c1 corners, e1 edges after those there are),
// tested before anything is copied. False (limit shown, iabort set) when it does not fit.
// Each individual, crystal 1 among them, is a crystal of the per-crystal tables: at
// most maxxtl of them, as the slot after the last crystal is the tables' work slot.
bool individualfits(int t, int f1, int c1, int e1)
{
  if (t + 1 > cb.maxxtl) {
    limitwarn(cb.maxxtl, "crystals");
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
// `law`, the matrix of its twin law, and for interpenetration twins with scaling on
// scaled by twinscale(t), corners and face distances alike; the last nplane faces, the
// plane faces, take the normals `planes` (one after the other, in model coordinates),
// the other faces are turned.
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
    // A scaled individual's faces lie where its corners do.
    cb.facedist(g) = scale ? cb.facedist(f) * cb.twinscale(t) : cb.facedist(f);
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

bool samedir(const double* a, const double* b)
{
  for (int k = 0; k < 3; k++)
    if (std::fabs(a[k] - b[k]) > kSameTurnedDir) return false;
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
// convex hull of the normals of both (Gordan). The origin within the cut's touch
// distance of the hull counts: the cones then share at most a wedge whose opening is
// about twice that distance, which leaves the individual's face within the touch
// distance of the main crystal's across the unit sphere (a plane a hair off a law's
// mirror). A wider overlap is no contact.
bool apart(const std::vector<double>& normals) { return hulldistance(normals) <= kCutTouch; }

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

}  // namespace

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
      if (ok && turned && !solid(main)) {
        // The planes leave the main crystal no room (a wedge of them narrower than the
        // cut's touch distance), and its turn none to the individual.
        ok = false;
        why = "leaves nothing on the far side of";
      } else if (ok && !turned) {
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
    // A limit sets iabort, and the calculation ends with it: nothing is drawn, listed
    // or exported. The individuals made so far are left whole in the tables (the
    // crystal limit cannot be met by operators entered through the dialogs, vxedit or
    // a data file, which keep to maxtwinops).
    if (!individualfits(made + 1, f1, from->ncorn(), from->nedge())) break;
    cb.nxtl++;
    copyindividual(++made, laws[t], f1, *from, ncp1, nplane, planes);
    if (sb.iabort) return;
  }
  // 3.
  cb.ncornind = cb.ncorn;
  cb.nface = f1 * (made + 1);
}

void settwinscales()
{
  for (int n = 1; n <= kMaxCp; n++) cb.twinscale(n) = 1.0 - n * cb.twinscalex;
}

}  // namespace vx
