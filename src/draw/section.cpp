#include "draw/section.h"

#include <algorithm>
#include <cmath>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/individual.h"
#include "core/messages.h"
#include "core/slots.h"
#include "core/state_block.h"

namespace vx {

namespace {

// Corner and edge capacities: the tables' sizes, or the limit settings when smaller.
int cornercap()
{
  return sb.maxseccorn > 0 ? std::min(kSecCornSlots, sb.maxseccorn) : kSecCornSlots;
}

int edgecap()
{
  return sb.maxsecedge > 0 ? std::min(kMaxSecEdge, sb.maxsecedge) : kMaxSecEdge;
}

int ncorners() { return std::clamp(cb.nseccorn, 0, kSecCornSlots); }
int nedges() { return std::clamp(cb.nsecedge, 0, kMaxSecEdge); }
int nfaces(int c) { return std::clamp(cb.secnface(c, 1), 0, kSecCornFaces); }

// Enters face f in corner c's list once. A corner where more faces meet than the list
// holds keeps its first ones: the edges are found from the faces listed.
void addface(int c, int f)
{
  const int n = nfaces(c);
  for (int i = 1; i <= n; i++)
    if (cb.secface(i, c, 1) == f) return;
  if (n >= kSecCornFaces) return;
  cb.secface(n + 1, c, 1) = f;
  cb.secnface(c, 1) = n + 1;
}

// The crossing (y, z) of an edge with faces f1, f2: merged into a corner within eps,
// else a new corner. False (iabort set) when the table is full.
bool addcrossing(double y, double z, int f1, int f2)
{
  const int n = ncorners();
  for (int c = 1; c <= n; c++) {
    if (std::fabs(cb.secy(c, 1) - y) <= sb.eps && std::fabs(cb.secz(c, 1) - z) <= sb.eps) {
      addface(c, f1);
      addface(c, f2);
      return true;
    }
  }
  // The section tables' warnings count the entry they reached; a full corner table
  // leaves the section without corners.
  int c = n;
  if (!takeslot(c, cornercap(), "corners in section", Report::Reached)) {
    cb.nseccorn = 0;
    return false;
  }
  cb.nseccorn = c;
  cb.secy(c, 1) = y;
  cb.secz(c, 1) = z;
  cb.secnface(c, 1) = 0;
  cb.sechide(c, 1) = 0;
  addface(c, f1);
  addface(c, f2);
  return true;
}

// Removes section edge k; the later edges move down.
void deleteedge(int k)
{
  const int n = nedges();
  for (int e = k; e < n; e++) {
    for (int s = 1; s <= 2; s++) {
      cb.secedgecorn(s, e) = cb.secedgecorn(s, e + 1);
      cb.secedgeface(s, e) = cb.secedgeface(s, e + 1);
    }
    cb.secedgenf(e) = cb.secedgenf(e + 1);
    cb.secedgehide(e) = cb.secedgehide(e + 1);
  }
  cb.nsecedge = n - 1;
}

bool sharesface(int k, int ncomm, const int* comm)
{
  const int nf = std::clamp(cb.secedgenf(k), 0, 2);
  for (int s = 1; s <= nf; s++)
    for (int i = 0; i < ncomm; i++)
      if (cb.secedgeface(s, k) == comm[i]) return true;
  return false;
}

// Where a point lies on the candidate from A to B.
enum class Along { Before, AtA, Inside, AtB, Beyond };

Along classify(double t)
{
  const double eps = sb.eps;
  if (t < -eps) return Along::Before;
  if (t <= eps) return Along::AtA;
  if (t < 1 - eps) return Along::Inside;
  if (t <= 1 + eps) return Along::AtB;
  return Along::Beyond;
}

// The parameter of section corner c along A + t D when it lies on that line.
bool online(int c, double ay, double az, double dy, double dz, double& t)
{
  const double py = cb.secy(c, 1) - ay, pz = cb.secz(c, 1) - az;
  const bool ny = std::fabs(dy) > sb.tolzero, nz = std::fabs(dz) > sb.tolzero;
  if (ny && nz) {
    const double ty = py / dy, tz = pz / dz;
    if (std::fabs(ty - tz) > sb.tolsect) return false;
    t = 0.5 * (ty + tz);
    return true;
  }
  if (ny) {
    if (std::fabs(pz) > sb.tolzero) return false;
    t = py / dy;
    return true;
  }
  if (nz) {
    if (std::fabs(py) > sb.tolzero) return false;
    t = pz / dz;
    return true;
  }
  return false;
}

// The band test of sectinside for one edge: widens [lo, hi] of the other coordinate
// when the point's coordinate u lies within the edge's range u1..u2.
void widen(double u, double u1, double v1, double u2, double v2, double& lo, double& hi)
{
  if (u < std::min(u1, u2) - sb.eps || u > std::max(u1, u2) + sb.eps) return;
  if (std::fabs(u2 - u1) <= sb.eps) {
    lo = std::min({lo, v1, v2});
    hi = std::max({hi, v1, v2});
    return;
  }
  const double v = v1 + (v2 - v1) * (u - u1) / (u2 - u1);
  lo = std::min(lo, v);
  hi = std::max(hi, v);
}

bool edgeofcrystal(int k, int xtl)
{
  const int nf = std::clamp(cb.secedgenf(k), 0, 2);
  for (int s = 1; s <= nf; s++) {
    const int f = cb.secedgeface(s, k);
    if (f >= 1 && f <= kMaxFace && cb.facextl(f) == xtl) return true;
  }
  return false;
}

bool validcorner(int c) { return c >= 1 && c <= ncorners(); }

}  // namespace

void sectpoly()
{
  if (sb.iabort) return;
  cb.nseccorn = cb.nsecedge = 0;
  const double h = cb.sechgt, eps = sb.eps;
  if (!std::isfinite(h)) return;  // a damaged height meets nothing
  const int ne = std::clamp(cb.nedge, 0, kMaxEdge);
  const int nc = std::clamp(cb.ncorn, 0, kMaxCorn);

  // Corners: the crossings of the model's edges with the plane.
  for (int e = 1; e <= ne; e++) {
    const int c1 = cb.edgecf(1, e), c2 = cb.edgecf(2, e);
    if (c1 < 1 || c1 > nc || c2 < 1 || c2 > nc) continue;
    const double x1 = cb.cornxyz(1, c1), x2 = cb.cornxyz(1, c2);
    if (std::fabs(x1 - x2) < eps || std::max(x1, x2) < h - eps || std::min(x1, x2) > h + eps) continue;
    const double g = (h - x1) / (x2 - x1);
    const double y = cb.cornxyz(2, c1) + (cb.cornxyz(2, c2) - cb.cornxyz(2, c1)) * g;
    const double z = cb.cornxyz(3, c1) + (cb.cornxyz(3, c2) - cb.cornxyz(3, c1)) * g;
    if (!addcrossing(y, z, cb.edgecf(3, e), cb.edgecf(4, e))) return;
  }

  // Edges: pairs of corners with common faces.
  const int n = ncorners();
  for (int i = 1; i < n; i++) {
    for (int j = i + 1; j <= n; j++) {
      int comm[2] = {0, 0};
      int ncomm = 0;
      for (int a = 1; a <= nfaces(i); a++)
        for (int b = 1; b <= nfaces(j); b++)
          if (cb.secface(a, i, 1) == cb.secface(b, j, 1)) {
            if (ncomm < 2) comm[ncomm] = cb.secface(a, i, 1);
            ncomm++;
          }
      if (ncomm == 0) continue;
      if (ncomm > 2) {
        msgbox("MCOMM GT TWO");
        ncomm = 2;
      }
      if (cb.nxtl > 1 && cb.nsecedge > 0 && secoverlap(i, j, ncomm, comm)) continue;
      int k = nedges();
      const bool room = takeslot(k, edgecap(), "edges in section", Report::Reached);
      cb.nsecedge = k;
      if (!room) return;
      cb.secedgecorn(1, k) = i;
      cb.secedgecorn(2, k) = j;
      cb.secedgenf(k) = ncomm;
      cb.secedgeface(1, k) = comm[0];
      cb.secedgeface(2, k) = ncomm > 1 ? comm[1] : 0;
      cb.secedgehide(k) = 0;
    }
  }
}

bool secoverlap(int a, int b, int ncomm, const int* comm)
{
  if (!validcorner(a) || !validcorner(b)) return false;
  const double ay = cb.secy(a, 1), az = cb.secz(a, 1);
  const double dy = cb.secy(b, 1) - ay, dz = cb.secz(b, 1) - az;
  ncomm = std::clamp(ncomm, 0, 2);
  int k = 1;
  while (k <= nedges()) {
    const int p = cb.secedgecorn(1, k), q = cb.secedgecorn(2, k);
    double tp = 0, tq = 0;
    if (!sharesface(k, ncomm, comm) || !validcorner(p) || !validcorner(q) || !online(p, ay, az, dy, dz, tp) ||
        !online(q, ay, az, dy, dz, tq)) {
      k++;
      continue;
    }
    Along u = classify(tp), v = classify(tq);
    auto is = [&](Along x, Along y) { return (u == x && v == y) || (u == y && v == x); };
    auto within = [](Along x) { return x == Along::AtA || x == Along::Inside || x == Along::AtB; };
    const bool point = (u == v) && (u == Along::AtA || u == Along::AtB);
    if (within(u) && within(v) && !point) return true;  // the candidate adds nothing
    if (point || is(Along::Before, Along::AtB) || is(Along::Before, Along::Beyond) || is(Along::AtA, Along::Beyond)) {
      deleteedge(k);  // the shorter candidate replaces it
      continue;
    }
    if (is(Along::Inside, Along::Before) || is(Along::Inside, Along::Beyond)) {
      deleteedge(k);
      return true;
    }
    k++;
  }
  return false;
}

bool sectinside(int exclude, double y, double z)
{
  const int ne = nedges();
  const int nx = std::max(lastxtl(), 1);
  for (int c = 1; c <= nx; c++) {
    double ymin = y, ymax = y, zmin = z, zmax = z;
    for (int k = 1; k <= ne; k++) {
      if (k == exclude || !edgeofcrystal(k, c)) continue;
      const int p = cb.secedgecorn(1, k), q = cb.secedgecorn(2, k);
      if (!validcorner(p) || !validcorner(q)) continue;
      const double y1 = cb.secy(p, 1), z1 = cb.secz(p, 1), y2 = cb.secy(q, 1), z2 = cb.secz(q, 1);
      widen(y, y1, z1, y2, z2, zmin, zmax);
      widen(z, z1, y1, z2, y2, ymin, ymax);
    }
    if (ymax - y > sb.eps && y - ymin > sb.eps && zmax - z > sb.eps && z - zmin > sb.eps) return true;
  }
  return false;
}

void sectionhiding()
{
  const int n = ncorners(), ne = nedges();
  for (int c = 1; c <= n; c++) cb.sechide(c, 1) = 0;
  for (int k = 1; k <= ne; k++) cb.secedgehide(k) = 0;
  if (cb.nxtl <= 1 || cb.twinmode != 2) return;
  for (int c = 1; c <= n; c++) cb.sechide(c, 1) = sectinside(-9, cb.secy(c, 1), cb.secz(c, 1)) ? 1 : 0;
  for (int k = 1; k <= ne; k++) {
    const int p = cb.secedgecorn(1, k), q = cb.secedgecorn(2, k);
    if (!validcorner(p) || !validcorner(q)) continue;
    if (cb.sechide(p, 1) || cb.sechide(q, 1)) {
      cb.secedgehide(k) = 1;
      continue;
    }
    const double my = 0.5 * (cb.secy(p, 1) + cb.secy(q, 1)), mz = 0.5 * (cb.secz(p, 1) + cb.secz(q, 1));
    cb.secedgehide(k) = sectinside(k, my, mz) ? 1 : 0;
  }
}

}  // namespace vx
