// Corners and edges of the current crystal: the crystal is the intersection of the
// half-spaces n . p <= d of its faces; a corner is a point where three or more face
// planes meet and that no face cuts off; an edge joins two corners sharing two faces.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/capacity.h"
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

// Distance of point x outside face f (positive outside).
double outside(int f, const double* x)
{
  return cb.facenorm(1, f) * x[0] + cb.facenorm(2, f) * x[1] + cb.facenorm(3, f) * x[2] -
         cb.facedist(f);
}

// Merge of the solved point into corner c (step 4 of iloop).
void mergecorner(int c, int filter, int join, int facestart, const double* x, double cut)
{
  if (join == 1) {
    bool skip = false;
    if (!oncorner(c, cb.iwk)) {
      if (filter == 1)
        for (int f = facestart; f <= cb.nactive && !skip; f++)
          if (cb.facextl(f) == cb.lwk && outside(f, x) > cut) skip = true;
      if (!skip && !addcornface(c, cb.iwk)) return;
    }
    if (!skip && !oncorner(c, cb.jwk) && !addcornface(c, cb.jwk)) return;
  }
  if (oncorner(c, cb.kwk)) return;
  if (filter == 1)
    for (int f = facestart; f <= cb.nactive; f++)
      if (cb.facextl(f) == cb.mwk && outside(f, x) > cut) return;
  addcornface(c, cb.kwk);
}

// Whether some face cuts the new point off (step 5 of iloop).
bool cutoff(int filter, int join, const double* x, double cut)
{
  // With the filter only the faces of mwk and lwk may cut the point off. (Restricting
  // this to three or more crystals let the host's faces cut away the corners of a
  // single guest wider than the host; with two crystals it changes nothing else.)
  bool onlypair = filter == 1;
  for (int p = 1; p <= cb.nactive; p++) {
    int f = join == 1 ? p : cb.iactive(p);
    if (onlypair && cb.facextl(f) != cb.mwk && cb.facextl(f) != cb.lwk) continue;
    if (outside(f, x) > cut) return true;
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

namespace {
CornerLookup lookup = nullptr;
const void* lookupowner = nullptr;
}  // namespace

void setcornerlookup(CornerLookup f, const void* owner)
{
  lookup = f;
  lookupowner = owner;
}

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

bool cornertouches(int c, int i, int j, int k, double touch)
{
  if (touch <= 0.0) return true;
  const double* p = cb.cornxyz.ptr(1, c);
  for (int f : {i, j, k})
    if (!(std::fabs(outside(f, p)) <= touch)) return false;
  return true;
}

void iloop(int filter, int join, double touch, double cut)
{
  double d;
  det3(sb.viewold, d);
  if (std::fabs(d) <= sb.eps) return;
  inv3(sb.viewold, sb.rotstep, d);
  double* x = cb.wvec2;
  for (int r = 0; r < 3; r++)
    x[r] = sb.rotstep[r] * sb.rotaxis[0] + sb.rotstep[r + 3] * sb.rotaxis[1] +
           sb.rotstep[r + 6] * sb.rotaxis[2];

  // A point that a face cuts off is no point of the crystal: it neither makes a corner
  // nor brings its faces to a corner close by, which it does not lie on.
  if (cutoff(filter, join, x, cut)) return;
  bool fromxtl = join == 0 || cb.epion != 0;
  int cornstart = fromxtl ? cb.cornfirst(cb.ixtl) : 1;
  int facestart = fromxtl ? cb.facefirst(cb.ixtl) : 1;
  int m = lookup ? lookup(lookupowner, x, std::max(cornstart, 1), touch) : -1;
  for (int c = std::max(cornstart, 1); m < 0 && c <= cb.ncorn; c++)
    if (samepoint(cb.cornxyz.ptr(1, c), x) && cornertouches(c, cb.iwk, cb.jwk, cb.kwk, touch)) m = c;
  if (m > 0) {
    mergecorner(m, filter, join, std::max(facestart, 1), x, cut);
    return;
  }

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

namespace {

// Crystals whose last corner search proved them closed, with the face range it had.
struct Closed {
  bool closed = false;
  int first = 0, last = 0;
};
Closed closedxtl[kXtlSlots + 1];

// The solve of iloop for the faces of the active positions t[0..2], in the same
// arithmetic: d is the determinant; x is set when |d| > eps.
bool solvepositions(const int* t, double* x, double& d)
{
  double m[9], inv[9], r[3];
  for (int row = 0; row < 3; row++) {
    int f = cb.iactive(t[row]);
    for (int c = 0; c < 3; c++) m[row + 3 * c] = cb.facenorm(c + 1, f);
    r[row] = cb.facedist(f);
  }
  det3(m, d);
  if (std::fabs(d) <= sb.eps) return false;
  inv3(m, inv, d);
  for (int row = 0; row < 3; row++) x[row] = inv[row] * r[0] + inv[row + 3] * r[1] + inv[row + 6] * r[2];
  return true;
}

// A corner of the clip: the active positions through it and its first triple.
struct Found {
  int t[3];
  int from, to;  // its positions in the flat list
};

// Enters the clipped corners as the triple search would have made them: a corner is
// made by the first triple of its planes (in the order of active positions) with a
// determinant above eps and takes that triple's point; every later triple of its planes
// whose point is the same point adds its faces not yet on the corner. Corners follow
// their first triples. False on abort.
bool entercorners(const std::vector<int>& flat, const std::vector<int>& start)
{
  static std::vector<Found> found;
  found.clear();
  int nv = static_cast<int>(start.size()) - 1;
  for (int v = 0; v < nv; v++) {
    const int* p = flat.data() + start[v];
    int n = start[v + 1] - start[v];
    Found c{{0, 0, 0}, start[v], start[v + 1]};
    double best = -1.0;
    bool have = false;
    for (int i = 0; i < n - 2 && !have; i++)
      for (int j = i + 1; j < n - 1 && !have; j++)
        for (int k = j + 1; k < n && !have; k++) {
          int t[3] = {p[i], p[j], p[k]};
          double x[3], d;
          have = solvepositions(t, x, d);
          // Without any solvable triple the best conditioned one stands in.
          if (have || std::fabs(d) > best) {
            best = std::fabs(d);
            std::copy(t, t + 3, c.t);
          }
        }
    found.push_back(c);
  }
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return std::lexicographical_compare(a.t, a.t + 3, b.t, b.t + 3);
  });
  for (const Found& c : found) {
    double x[3], d;
    if (!solvepositions(c.t, x, d)) {
      double m[9], inv[9], r[3];
      for (int row = 0; row < 3; row++) {
        int f = cb.iactive(c.t[row]);
        for (int k = 0; k < 3; k++) m[row + 3 * k] = cb.facenorm(k + 1, f);
        r[row] = cb.facedist(f);
      }
      if (d == 0.0) continue;  // no point at all: the planes of a line
      inv3(m, inv, d);
      for (int row = 0; row < 3; row++) x[row] = inv[row] * r[0] + inv[row + 3] * r[1] + inv[row + 6] * r[2];
    }
    if (!newcorner()) return false;
    int corner = cb.ncorn;
    cb.cornnf(corner) = 3;
    for (int k = 0; k < 3; k++) {
      cb.cornface(k + 1, corner) = cb.iactive(c.t[k]);
      cb.cornxyz(k + 1, corner) = x[k];
    }
    const int* p = flat.data() + c.from;
    int n = c.to - c.from;
    if (n == 3) continue;
    bool after = false;
    for (int i = 0; i < n - 2; i++)
      for (int j = i + 1; j < n - 1; j++)
        for (int k = j + 1; k < n; k++) {
          int t[3] = {p[i], p[j], p[k]};
          if (!after) {
            after = std::equal(t, t + 3, c.t);
            continue;
          }
          double y[3];
          if (!solvepositions(t, y, d) || !samepoint(cb.cornxyz.ptr(1, corner), y)) continue;
          // Mostly the third face is new; a plane that holds the edge of two of the
          // first triple's faces (every triple of it with faces before it is flat)
          // comes in as the first or second.
          for (int f : {cb.iactive(t[2]), cb.iactive(t[0]), cb.iactive(t[1])})
            if (!oncorner(corner, f) && !addcornface(corner, f)) return false;
        }
  }
  return true;
}

}  // namespace

bool clipclosed(int x)
{
  if (x < 1 || x > kXtlSlots) return false;
  const Closed& c = closedxtl[x];
  return c.closed && c.first == cb.facefirst(x) && cb.facelast(x) >= c.last;
}

bool clipcorners(double touch, int last, double lasttouch)
{
  static std::vector<int> flat, start;
  if (cb.nactive < 4 || cb.nactive > kMaxFace || !clipvertices(flat, start, touch, last, lasttouch)) return false;
  cb.cornfirst(cb.ixtl) = cb.ncorn + 1;
  if (entercorners(flat, start)) cb.cornlast(cb.ixtl) = cb.ncorn;
  return true;
}

void findcorners()
{
  int x = cb.ixtl;
  bool slot = x >= 1 && x <= kXtlSlots;
  if (slot) closedxtl[x] = Closed{};
  if (!clipcorners(kTouch, 0)) {
    triplesearch();
    return;
  }
  if (slot && !sb.iabort) closedxtl[x] = Closed{true, cb.facefirst(x), cb.facelast(x)};
}

void findedges()
{
  // Corners i of the current crystal against every later corner j that shares two of
  // its faces, in the order i, then j. Only the corners of i's faces are looked at:
  // each face lists the corners on it (from cornfirst on, each corner once).
  static std::vector<int> head, list, count;
  int c0 = std::max(cb.cornfirst(cb.ixtl), 1);
  int nf = 0;
  for (int c = c0; c <= cb.ncorn; c++)
    for (int a = 1; a <= cb.cornnf(c); a++) nf = std::max(nf, cb.cornface(a, c));
  cb.edgefirst(cb.ixtl) = cb.nedge + 1;
  head.assign(nf + 2, 0);
  auto faceok = [nf](int f) { return f >= 1 && f <= nf; };
  auto eachface = [](int c, auto fn) {
    for (int a = 1; a <= cb.cornnf(c); a++) {
      int f = cb.cornface(a, c);
      bool again = false;
      for (int b = 1; b < a && !again; b++) again = cb.cornface(b, c) == f;
      if (!again) fn(f);
    }
  };
  for (int c = c0; c <= cb.ncorn; c++)
    eachface(c, [&](int f) {
      if (faceok(f)) head[f + 1]++;
    });
  for (int f = 1; f <= nf + 1; f++) head[f] += head[f - 1];
  list.resize(head[nf + 1]);
  {
    std::vector<int> fill(head.begin(), head.end() - 1);
    for (int c = c0; c <= cb.ncorn; c++)
      eachface(c, [&](int f) {
        if (faceok(f)) list[fill[f]++] = c;
      });
  }
  count.assign(cb.ncorn + 1, 0);
  std::vector<int> cand;
  for (int i = c0; i <= cb.cornlast(cb.ixtl); i++) {
    cand.clear();
    for (int a = 1; a <= cb.cornnf(i); a++) {
      int f = cb.cornface(a, i);
      if (!faceok(f)) continue;
      for (int p = head[f]; p < head[f + 1]; p++) {
        int j = list[p];
        if (j <= i) continue;
        if (++count[j] == 2) cand.push_back(j);
      }
    }
    for (int j : cand) count[j] = 0;
    for (int a = 1; a <= cb.cornnf(i); a++) {
      int f = cb.cornface(a, i);
      if (!faceok(f)) continue;
      for (int p = head[f]; p < head[f + 1]; p++) count[list[p]] = 0;
    }
    std::sort(cand.begin(), cand.end());
    for (int j : cand) {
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
  }
  cb.edgelast(cb.ixtl) = cb.nedge;
}

}  // namespace vx
