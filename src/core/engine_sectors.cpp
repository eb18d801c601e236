// The second half of the sector method: the corners found in one symmetry sector are
// stripped of the sector planes and copied to the whole crystal by the point-group
// operators; copies that land on an existing corner merge into it and bring their
// faces. The result is the corner set that a search over all faces gives.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_classes.h"
#include "core/engine_faces.h"
#include "core/engine_index.h"
#include "core/keepcorners.h"
#include "core/messages.h"
#include "core/slots.h"
#include "core/state_block.h"
#include "core/tolerances.h"
#include "core/vec3.h"

namespace vx {

namespace {

// sqrt(3) / 2 in full precision for the 120-degree turns about z.
constexpr double kRoot3h = 0.86602540378443864676;

bool facenotfound_shown = false;



// Whether the faces of corner c meet in a point: their normals span space. A point
// inside an edge (where a sector plane crossed it) has faces of one zone only.
bool facesmeet(int c)
{
  int n = cb.cornnf(c);
  for (int i = 1; i <= n; i++)
    for (int j = i + 1; j <= n; j++) {
      double u[3];
      cross3(cb.facenorm.ptr(1, cb.cornface(i, c)), cb.facenorm.ptr(1, cb.cornface(j, c)), u);
      for (int k = j + 1; k <= n; k++)
        if (std::fabs(dot3(u, cb.facenorm.ptr(1, cb.cornface(k, c)))) > sb.eps) return true;
    }
  return false;
}

int hklimage(int code, const int h[3])
{
  int a = code < 0 ? -code : code;
  int v;
  switch (a) {
    case 1: case 2: case 3: v = h[a - 1]; break;
    case 4: v = h[0] + h[1]; break;
    case 11: v = h[0] + 2 * h[1] + 2 * h[2]; break;
    case 12: v = h[0] - h[1] - h[2]; break;
    case 13: v = h[2] - h[0] - 2 * h[1]; break;
    case 14: v = 2 * h[0] + h[1] + h[2]; break;
    default: v = 0; break;
  }
  return code < 0 ? -v : v;
}

double xyzimage(int code, const double p[3])
{
  int a = code < 0 ? -code : code;
  double x = p[0], y = p[1], v;
  switch (a) {
    case 1: case 2: case 3: v = p[a - 1]; break;
    case 4: v = -x / 2.0 + kRoot3h * y; break;
    case 5: v = -y / 2.0 - kRoot3h * x; break;
    case 6: v = -x / 2.0 - kRoot3h * y; break;
    case 7: v = kRoot3h * x - y / 2.0; break;
    case 8: v = x / 2.0 + kRoot3h * y; break;
    default: v = 0.0; break;
  }
  return code < 0 ? -v : v;
}

// Look-ups of the replication. The real faces (facefirst..nwk2) do not change while
// the corners are copied, and the corners only grow at the end of the table without
// moving, so both indices are filled once and catch up with new corners on each query.
// dropsectors keeps them across its replication steps; a direct call of symcorners
// makes its own.
struct Replication {
  HklIndex faces;               // real faces of the current crystal
  PointIndex corners{kMerge};  // corners cornfirst.. of the current crystal
  // A copy lands on a corner only when it is that corner: a corner on a mirror plane or
  // on an axis goes to itself up to rounding, while a corner near a mirror goes to
  // another corner of the crystal, however close. So copies are one corner when every
  // coordinate agrees within kTouch of the crystal's size (its largest central distance,
  // at least 1).
  double tol = kTouch;
  // The image of each real face under the operator of the current call, once found.
  int first = 0, last = 0;      // the real faces
  std::vector<int> image;
  std::vector<unsigned> imagecall;  // the call that found image[f - first]
  unsigned call = 0;

  void start()
  {
    first = cb.facefirst(cb.ixtl);
    last = cb.nwk2;
    int n = std::max(last - first + 1, 0);
    faces.clear(n);
    for (int g = first; g <= last; g++) {
      const int h[3] = {cb.facehkl(g, 1), cb.facehkl(g, 2), cb.facehkl(g, 3)};
      faces.add(h, g);
    }
    tol = kTouch * touchscale(first, last);
    image.assign(n, 0);
    imagecall.assign(n, 0);
    call = 0;
    // The copies of the sector's corners, most of them new.
    corners.clear(8 * (cb.ncwk - cb.cornfirst(cb.ixtl) + 1));
  }

  // A new operator.
  void newcall()
  {
    if (++call == 0) {
      std::fill(imagecall.begin(), imagecall.end(), 0u);
      call = 1;
    }
  }

  // The first real face (up to nwk2) with the indices of face f under hklop; 0 when none.
  int imageof(int f, const int* hklop)
  {
    bool real = f >= first && f <= last;
    if (real && imagecall[f - first] == call) return image[f - first];
    int h[3] = {cb.facehkl(f, 1), cb.facehkl(f, 2), cb.facehkl(f, 3)};
    int img[3] = {hklimage(hklop[0], h), hklimage(hklop[1], h), hklimage(hklop[2], h)};
    int g = faces.find(img);
    if (real) {
      image[f - first] = g;
      imagecall[f - first] = call;
    }
    return g;
  }

  // First corner (cornfirst..ncwk) that is one with q; 0 when none.
  int corner(const double q[3])
  {
    int c = corners.size() > 0 ? corners.nextnumber() : cb.cornfirst(cb.ixtl);
    for (; c <= cb.ncwk; c++) corners.add(cb.cornxyz.ptr(1, c), c);
    return corners.find(q, tol);
  }
};

Replication shared;
bool sharedlive = false;

double normdot(int f, int g)
{
  double d = 0.0;
  for (int k = 1; k <= 3; k++) d += cb.facenorm(k, f) * cb.facenorm(k, g);
  return d;
}

// A corner made only by sector planes, or where a sector plane cuts an edge whose
// faces are all perpendicular to it, is no corner of the crystal.
bool sectoronly(int c, int nreal)
{
  bool onsector = false, onreal = false;
  for (int i = 1; i <= cb.cornnf(c); i++) (cb.cornface(i, c) > nreal ? onsector : onreal) = true;
  if (!onsector) return false;
  if (!onreal) return true;
  for (int i = 1; i <= cb.cornnf(c); i++) {
    int s = cb.cornface(i, c);
    if (s <= nreal) continue;
    for (int j = 1; j <= cb.cornnf(c); j++) {
      int r = cb.cornface(j, c);
      if (r <= nreal && std::fabs(normdot(s, r)) > sb.eps) return false;
    }
  }
  return true;
}

// One step of the replication: every call copies the corners made before the step.
void step(int code)
{
  prsb3(code);
  cb.ncorn = cb.ncwk;
}

void stepcalls(const int calls[][2][3], int n)
{
  for (int i = 0; i < n && !sb.iabort; i++) symcorners(calls[i][0], calls[i][1]);
  cb.ncorn = cb.ncwk;
}

}  // namespace

void symcorners(const int* hklop, const int* xyzop)
{
  Replication own;
  Replication& look = sharedlive ? shared : own;
  if (!sharedlive) look.start();
  look.newcall();
  int last = cb.ncorn;
  for (int c = cb.cornfirst(cb.ixtl); c <= last; c++) {
    double p[3], q[3];
    for (int k = 0; k < 3; k++) p[k] = cb.cornxyz(k + 1, c);
    for (int k = 0; k < 3; k++) q[k] = xyzimage(xyzop[k], p);

    int faces[kMaxFpc];
    int nf = 0;
    for (int i = 1; i <= cb.cornnf(c); i++) {
      int g = look.imageof(cb.cornface(i, c), hklop);
      if (g == 0) {
        if (!facenotfound_shown) msgbox("FACE NOT FOUND");
        facenotfound_shown = true;
        continue;
      }
      faces[nf++] = g;
    }

    int m = look.corner(q);
    if (m) {
      for (int i = 0; i < nf; i++)
        if (!oncorner(m, faces[i]) && !addcornface(m, faces[i])) return;
      continue;
    }
    if (!newcorner(cb.ncwk)) return;
    int n = cb.ncwk;
    for (int k = 1; k <= 3; k++) cb.cornxyz(k, n) = q[k - 1];
    cb.cornnf(n) = nf;
    for (int i = 0; i < nf; i++) cb.cornface(i + 1, n) = faces[i];
  }
}

void prsb3(int code)
{
  bool alt = cb.altorient != 0;
  auto call = [](std::initializer_list<int> h, std::initializer_list<int> x) {
    if (sb.iabort) return;
    int hh[3], xx[3];
    std::copy(h.begin(), h.end(), hh);
    std::copy(x.begin(), x.end(), xx);
    symcorners(hh, xx);
  };
  switch (code) {
    case 1: call({-1, 2, 3}, {-1, 2, 3}); break;
    case 2: call({1, -2, 3}, {1, -2, 3}); break;
    case 3: call({1, 2, -3}, {1, 2, -3}); break;
    case 4:
      if (alt) call({2, 1, 3}, {8, 7, 3});
      else call({4, -2, 3}, {1, -2, 3});
      break;
    case 5:
      if (alt) call({-1, 2, 3}, {-1, 2, 3});
      else call({2, 1, 3}, {2, 1, 3});
      break;
    case 6:
      if (alt) call({1, -2, 3}, {1, -2, 3});
      else call({-2, -1, 3}, {-2, -1, 3});
      break;
    case 7: call({1, -3, -2}, {1, -3, -2}); break;
    case 8:
      if (alt) {
        call({1, -4, 3}, {-4, 5, 3});
        call({-4, 2, 3}, {-1, 2, 3});
      } else {
        call({2, -4, 3}, {4, 5, 3});
        call({-4, 1, 3}, {6, 7, 3});
      }
      break;
    case 9:
      call({-2, 1, 3}, {-2, 1, 3});
      call({-1, -2, 3}, {-1, -2, 3});
      call({2, -1, 3}, {2, -1, 3});
      break;
    case 10: call({1, -2, -3}, {1, -2, -3}); break;
    case 11:
      call({2, 3, 1}, {2, 3, 1});
      call({3, 1, 2}, {3, 1, 2});
      break;
    case 12: call({1, 3, 2}, {1, 3, 2}); break;
    case 13: call({2, 1, 3}, {8, 7, 3}); break;
    default: msgbox("error in prsb3"); break;
  }
}

void dropsectors()
{
  int x = cb.ixtl;
  facenotfound_shown = false;

  // 1. Sector planes are the last nactwk faces.
  int nreal = cb.nface - cb.nactwk;
  cb.nwk2 = nreal;

  // 2. Corners that exist only because of the sector planes.
  keepcorners(cb.cornfirst(cb.ixtl), [nreal](int c) { return !sectoronly(c, nreal); });

  // 3. Strip the sector planes from the corners.
  for (int c = cb.cornfirst(x); c <= cb.ncorn; c++) {
    int n = 0;
    for (int i = 1; i <= cb.cornnf(c); i++)
      if (cb.cornface(i, c) <= nreal) cb.cornface(++n, c) = cb.cornface(i, c);
    cb.cornnf(c) = n;
  }

  // 4. Copy the corners to the whole crystal.
  cb.ncwk = cb.ncorn;
  shared.start();
  sharedlive = true;
  if (cb.rhombax(x) && cb.ipg >= 9 && cb.ipg <= 13) {
    // A mirror, then the two turns about the threefold axis (on z). As in the face
    // generation, the alternative orientation does not exist on rhombohedral axes.
    static const int mirror[1][2][3] = {{{1, 3, 2}, {1, -2, 3}}};
    static const int turns[2][2][3] = {{{2, 3, 1}, {4, 5, 3}}, {{3, 1, 2}, {6, 7, 3}}};
    stepcalls(mirror, 1);
    if (!sb.iabort) stepcalls(turns, 2);
  } else {
    for (const int* code = pgreplicate(cb.ipg); *code && !sb.iabort; code++) step(*code);
    if (cb.ipg == 32 && !sb.iabort) {
      static const int zmirror[1][2][3] = {{{1, 2, -3}, {1, 2, -3}}};
      stepcalls(zmirror, 1);
    }
  }
  sharedlive = false;
  cb.ncorn = cb.ncwk;

  // 5. The sector planes leave the face table.
  cb.nface = nreal;

  // 6. Points left with fewer than three faces, or on faces of one zone, are no corners.
  keepcorners(cb.cornfirst(cb.ixtl), [](int c) { return cb.cornnf(c) >= 3 && facesmeet(c); });

  // 7.
  cb.cornlast(x) = cb.ncorn;
}

}  // namespace vx
