// Corners and edges of the current crystal: the crystal is the intersection of the
// half-spaces n . p <= d of its faces; a corner is a point where three or more face
// planes meet and that no face cuts off; an edge joins two corners sharing two faces.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_search.h"
#include "core/matrix.h"
#include "core/messages.h"
#include "core/slots.h"
#include "core/state_block.h"
#include "core/tolerances.h"
#include "core/vec3.h"

namespace vx {

namespace {

// The search below discards triples on the line of two planes with this cut-off. Its
// margin over kFar absorbs the rounding of the line form against the 3 x 3 solve of
// iloop for coordinates up to about 1e5 model units.
constexpr double kClip = 2.0 * kFar;
// Below this |n(I) x n(J)| the line of I and J is too badly conditioned for the line
// form: every triple of such a pair goes through iloop unchanged.
constexpr double kSteepPair = 1e-3;
// Below this |det| a triple also goes through iloop unchanged (ill-conditioned solve).
constexpr double kSteepDet = 1e-4;

// Distance of point x outside face f (positive outside).
double outside(int f, const double* x)
{
  return cb.facenorm(1, f) * x[0] + cb.facenorm(2, f) * x[1] + cb.facenorm(3, f) * x[2] -
         cb.facedist(f);
}

// Merge of the solved point into corner c (step 4 of iloop).
void mergecorner(int c, int filter, int join, int facestart, const double* x)
{
  if (join == 1) {
    bool skip = false;
    if (!oncorner(c, cb.iwk)) {
      if (filter == 1)
        for (int f = facestart; f <= cb.nactive && !skip; f++)
          if (cb.facextl(f) == cb.lwk && outside(f, x) > kCut) skip = true;
      if (!skip && !addcornface(c, cb.iwk)) return;
    }
    if (!skip && !oncorner(c, cb.jwk) && !addcornface(c, cb.jwk)) return;
  }
  if (oncorner(c, cb.kwk)) return;
  if (filter == 1)
    for (int f = facestart; f <= cb.nactive; f++)
      if (cb.facextl(f) == cb.mwk && outside(f, x) > kCut) return;
  addcornface(c, cb.kwk);
}

// Whether some face cuts the new point off (step 5 of iloop).
bool cutoff(int filter, int join, const double* x)
{
  // With the filter only the faces of mwk and lwk may cut the point off. (Restricting
  // this to three or more crystals let the host's faces cut away the corners of a
  // single guest wider than the host; with two crystals it changes nothing else.)
  bool onlypair = filter == 1;
  for (int p = 1; p <= cb.nactive; p++) {
    int f = join == 1 ? p : cb.iactive(p);
    if (onlypair && cb.facextl(f) != cb.mwk && cb.facextl(f) != cb.lwk) continue;
    if (outside(f, x) > kCut) return true;
  }
  return false;
}

// --- the triple search of findcorners -------------------------------------------
//
// The plain search solves every triple of active faces: n^3 / 6 solves, seconds at 700
// faces. Here a triple is passed over only when its point is cut off by more than kFar,
// which by the reasoning at kFar leaves the corner tables exactly as the plain search
// would: the triples that remain go through iloop in the same order.
//
// For a pair I < J the points of all its triples lie on the line L = I n J. Clipping L
// against every active face (each moved out by kClip) gives the interval of L that is not
// far outside the crystal; a pair whose interval is empty is done, and of the others only
// the third planes crossing L inside the interval are solved.

struct Plane {
  double n[3];
  double d;
};

// Active faces by position, and the order in which the clip tries them.
Plane plane[kMaxFace + 1];
int cliporder[kMaxFace];

// The two faces that emptied the last interval: the next pair is most often emptied by
// the same ones.
int lastcut[2] = {0, 0};

// Loads the registers of iloop for the active positions i, j, k and solves.
void solvetriple(int i, int j, int k)
{
  loadtriple(cb.iactive(i), cb.iactive(j), cb.iactive(k));
  iloop(0, 0);
}

// Tightens [t0, t1] by active position q; false when it becomes empty.
bool clipby(int q, const double* p, const double* u, double& t0, double& t1)
{
  const Plane& g = plane[q];
  double a = dot3(g.n, u);
  double b = g.d + kClip - dot3(g.n, p);
  if (a > 0.0)
    t1 = std::min(t1, b / a);
  else if (a < 0.0)
    t0 = std::max(t0, b / a);
  else if (b < 0.0)
    return false;
  return t0 <= t1;
}

// Interval of the line p + t u (u a unit vector) that lies within kClip of every
// active face; false when there is none.
bool clipline(int i, int j, const double* p, const double* u, double& t0, double& t1)
{
  t0 = -std::numeric_limits<double>::infinity();
  t1 = std::numeric_limits<double>::infinity();
  for (int q : lastcut)
    if (q != 0 && q != i && q != j && !clipby(q, p, u, t0, t1)) return false;
  int lo = 0, hi = 0;  // faces that set the two ends
  for (int s = 0; s < cb.nactive; s++) {
    int q = cliporder[s];
    if (q == i || q == j) continue;
    double a = t0, b = t1;
    bool ok = clipby(q, p, u, t0, t1);
    if (t0 != a) lo = q;
    if (t1 != b) hi = q;
    if (!ok) {
      lastcut[0] = lo != 0 ? lo : lastcut[0];
      lastcut[1] = hi != 0 ? hi : lastcut[1];
      return false;
    }
  }
  return true;
}

// All triples (i, j, k) of one pair, k = j + 1..nactive.
void searchpair(int i, int j, double maxnorm)
{
  const Plane& a = plane[i];
  const Plane& b = plane[j];
  double u[3];
  cross3(a.n, b.n, u);
  double lu = std::sqrt(dot3(u, u));
  // |det| <= |n(I) x n(J)| |n(K)| plus rounding: no triple of this pair can pass the
  // determinant test of iloop.
  if (lu * maxnorm + 1e-12 <= sb.eps) return;
  if (lu < kSteepPair) {
    for (int k = j + 1; k <= cb.nactive && !sb.iabort; k++) solvetriple(i, j, k);
    return;
  }
  // Point of the line nearest the origin: (d_I (n_J x u) + d_J (u x n_I)) / |u|^2.
  double bu[3], ua[3], p[3], w[3];
  cross3(b.n, u, bu);
  cross3(u, a.n, ua);
  for (int c = 0; c < 3; c++) {
    p[c] = (a.d * bu[c] + b.d * ua[c]) / (lu * lu);
    w[c] = u[c] / lu;
  }
  double t0, t1;
  if (!clipline(i, j, p, w, t0, t1)) return;
  for (int k = j + 1; k <= cb.nactive && !sb.iabort; k++) {
    const Plane& g = plane[k];
    double s = dot3(g.n, w);
    // det = n(K) . (n(I) x n(J)) = s |u|, up to rounding.
    if (std::fabs(s) * lu + 1e-12 <= sb.eps) continue;
    if (std::fabs(s) * lu >= kSteepDet) {
      double t = (g.d - dot3(g.n, p)) / s;
      if (t < t0 || t > t1) continue;
    }
    solvetriple(i, j, k);
  }
}

}  // namespace

void loadtriple(int i, int j, int k)
{
  cb.iwk = i;
  cb.jwk = j;
  cb.kwk = k;
  const int f[3] = {i, j, k};
  for (int r = 0; r < 3; r++) {
    for (int c = 0; c < 3; c++) sb.viewold[r + 3 * c] = cb.facenorm(c + 1, f[r]);
    sb.rotaxis[r] = cb.facedist(f[r]);
  }
}

void iloop(int filter, int join)
{
  double d;
  det3(sb.viewold, d);
  if (std::fabs(d) <= sb.eps) return;
  inv3(sb.viewold, sb.rotstep, d);
  double* x = cb.wvec2;
  for (int r = 0; r < 3; r++)
    x[r] = sb.rotstep[r] * sb.rotaxis[0] + sb.rotstep[r + 3] * sb.rotaxis[1] +
           sb.rotstep[r + 6] * sb.rotaxis[2];

  bool fromxtl = join == 0 || cb.epion != 0;
  int cornstart = fromxtl ? cb.cornfirst(cb.ixtl) : 1;
  int facestart = fromxtl ? cb.facefirst(cb.ixtl) : 1;
  for (int c = std::max(cornstart, 1); c <= cb.ncorn; c++)
    if (samepoint(cb.cornxyz.ptr(1, c), x)) {
      mergecorner(c, filter, join, std::max(facestart, 1), x);
      return;
    }

  if (cutoff(filter, join, x)) return;
  if (!newcorner()) return;
  int c = cb.ncorn;
  cb.cornnf(c) = 3;
  cb.cornface(1, c) = cb.iwk;
  cb.cornface(2, c) = cb.jwk;
  cb.cornface(3, c) = cb.kwk;
  for (int k = 1; k <= 3; k++) cb.cornxyz(k, c) = x[k - 1];
}

void triplesearch()
{
  cb.cornfirst(cb.ixtl) = cb.ncorn + 1;
  int n = std::min(cb.nactive, kMaxFace);
  double maxnorm = 0.0;
  for (int p = 1; p <= n; p++) {
    int f = cb.iactive(p);
    for (int c = 0; c < 3; c++) plane[p].n[c] = cb.facenorm(c + 1, f);
    plane[p].d = cb.facedist(f);
    maxnorm = std::max(maxnorm, std::sqrt(dot3(plane[p].n, plane[p].n)));
    cliporder[p - 1] = p;
  }
  // Nearest faces first: they cut the most lines off.
  std::stable_sort(cliporder, cliporder + n, [](int a, int b) { return plane[a].d < plane[b].d; });
  lastcut[0] = lastcut[1] = 0;
  for (int i = 1; i <= n - 2 && !sb.iabort; i++)
    for (int j = i + 1; j <= n - 1 && !sb.iabort; j++) searchpair(i, j, maxnorm);
  if (sb.iabort) return;
  cb.cornlast(cb.ixtl) = cb.ncorn;
}

void findcorners() { triplesearch(); }

void findedges()
{
  cb.edgefirst(cb.ixtl) = cb.nedge + 1;
  for (int i = cb.cornfirst(cb.ixtl); i <= cb.cornlast(cb.ixtl); i++)
    for (int j = i + 1; j <= cb.ncorn; j++) {
      int shared[2] = {0, 0};
      int nshared = 0;
      for (int a = 1; a <= cb.cornnf(i) && nshared < 2; a++)
        for (int b = 1; b <= cb.cornnf(j); b++)
          if (cb.cornface(a, i) == cb.cornface(b, j)) {
            shared[nshared++] = cb.cornface(a, i);
            break;
          }
      if (nshared < 2) continue;
      if (!newedge()) return;
      int e = cb.nedge;
      cb.edgecf(1, e) = i;
      cb.edgecf(2, e) = j;
      cb.edgecf(3, e) = shared[0];
      cb.edgecf(4, e) = shared[1];
      for (int f : shared) {
        int form = cb.faceform(f);
        // Bounding and sector faces belong to no form.
        if (form >= 1 && form <= cb.maxform) cb.formon(form) = 1;
      }
    }
  cb.edgelast(cb.ixtl) = cb.nedge;
}

}  // namespace vx
