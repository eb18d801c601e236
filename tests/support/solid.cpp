/*
 * Reads the engine's tables of faces, corners and edges in the global cb and changes nothing
 * there, so the model must be calculated first. tables takes a copy that firstdifference compares
 * with another, while the remaining functions examine one crystal x through its first and last
 * entries. The engine's tables count from 1 and the copies from 0, so messages add 1 back.
 */
#include "support/solid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <array>
#include <map>
#include <sstream>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"

namespace vx::test {

namespace {

using P3 = std::array<double, 3>;

P3 at(int c) { return {cb.cornxyz(1, c), cb.cornxyz(2, c), cb.cornxyz(3, c)}; }

// Signed: positive on the side the normal points to. It is a length only as far as the stored
// normal has unit length.
double offplane(int f, const P3& p)
{
  return cb.facenorm(1, f) * p[0] + cb.facenorm(2, f) * p[1] + cb.facenorm(3, f) * p[2] - cb.facedist(f);
}

bool listed(int c, int f)
{
  // Only the first cornnf(c) slots of a corner's face list are in use.
  for (int s = 1; s <= cb.cornnf(c); s++)
    if (cb.cornface(s, c) == f) return true;
  return false;
}

std::string xyztext(const P3& p)
{
  // Room enough: a number in %.9g takes at most 16 characters, so three with brackets and spaces
  // need 52.
  char b[96];
  std::snprintf(b, sizeof b, "(%.9g %.9g %.9g)", p[0], p[1], p[2]);
  return b;
}

}  // namespace

Tables tables()
{
  Tables t;
  t.nface = cb.nface;
  t.ncorn = cb.ncorn;
  t.nedge = cb.nedge;
  // At least one crystal's ranges are copied, even when nxtl is 0.
  for (int x = 1; x <= std::max(cb.nxtl, 1); x++)
    for (int v : {cb.facefirst(x), cb.facelast(x), cb.cornfirst(x), cb.cornlast(x), cb.edgefirst(x),
                  cb.edgelast(x)})
      t.ranges.push_back(v);
  for (int f = 1; f <= cb.nface; f++) {
    // Five integers and then four reals per face: firstdifference relies on these strides to find
    // the face again.
    for (int v : {cb.facextl(f), cb.faceform(f), cb.facehkl(f, 1), cb.facehkl(f, 2), cb.facehkl(f, 3)})
      t.faceints.push_back(v);
    for (double v : {cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f), cb.facedist(f)})
      t.facevals.push_back(v);
  }
  for (int c = 1; c <= cb.ncorn; c++) {
    for (int k = 1; k <= 3; k++) t.xyz.push_back(cb.cornxyz(k, c));
    std::vector<int> fs;
    for (int s = 1; s <= cb.cornnf(c); s++) fs.push_back(cb.cornface(s, c));
    t.cornerfaces.push_back(fs);
  }
  for (int e = 1; e <= cb.nedge; e++)
    for (int k = 1; k <= 4; k++) t.edges.push_back(cb.edgecf(k, e));
  return t;
}

std::string firstdifference(const Tables& want, const Tables& got)
{
  auto counts = [](const Tables& t) {
    return std::to_string(t.nface) + " faces, " + std::to_string(t.ncorn) + " corners, " + std::to_string(t.nedge) +
           " edges";
  };
  // Must come first: equal counts keep the loops below inside both copies.
  if (want.nface != got.nface || want.ncorn != got.ncorn || want.nedge != got.nedge)
    return "counts: want " + counts(want) + ", got " + counts(got);
  if (want.ranges != got.ranges) return "the crystals' ranges of faces, corners or edges";
  for (int f = 0; f < want.nface; f++)
    for (int k = 0; k < 5; k++)
      if (want.faceints[5 * f + k] != got.faceints[5 * f + k])
        return "face " + std::to_string(f + 1) + ": crystal, form or indices";
  // Compared exactly, with no tolerance. Value 9 belongs to face 9 / 4 + 1 = 3.
  for (size_t i = 0; i < want.facevals.size(); i++)
    if (want.facevals[i] != got.facevals[i]) return "face " + std::to_string(i / 4 + 1) + ": normal or distance";
  for (int c = 0; c < want.ncorn; c++) {
    P3 a{want.xyz[3 * c], want.xyz[3 * c + 1], want.xyz[3 * c + 2]};
    P3 b{got.xyz[3 * c], got.xyz[3 * c + 1], got.xyz[3 * c + 2]};
    // The comparison is exact but the text has nine digits, so two corners that differ only beyond
    // them print alike.
    if (a != b) return "corner " + std::to_string(c + 1) + ": want " + xyztext(a) + ", got " + xyztext(b);
    // The order of the faces counts too, not just which ones are listed.
    if (want.cornerfaces[c] != got.cornerfaces[c]) {
      std::ostringstream s;
      s << "corner " << c + 1 << ": faces want";
      for (int f : want.cornerfaces[c]) s << ' ' << f;
      s << ", got";
      for (int f : got.cornerfaces[c]) s << ' ' << f;
      return s.str();
    }
  }
  for (int e = 0; e < want.nedge; e++)
    for (int k = 0; k < 4; k++)
      if (want.edges[4 * e + k] != got.edges[4 * e + k]) {
        char b[160];
        std::snprintf(b, sizeof b, "edge %d: want corners %d %d faces %d %d, got %d %d faces %d %d", e + 1,
                      want.edges[4 * e], want.edges[4 * e + 1], want.edges[4 * e + 2], want.edges[4 * e + 3],
                      got.edges[4 * e], got.edges[4 * e + 1], got.edges[4 * e + 2], got.edges[4 * e + 3]);
        return b;
      }
  return "";
}

// Kept in step with calcsolid and solidstages (src/core/engine_driver.cpp), the corner
// search left to the caller.
int euler(int x)
{
  int v = cb.cornlast(x) - cb.cornfirst(x) + 1;
  int e = cb.edgelast(x) - cb.edgefirst(x) + 1;
  int f = cb.facelast(x) - cb.facefirst(x) + 1 - static_cast<int>(hiddenfaces(x).size());
  // A closed convex solid gives 2: a cube has 8 - 12 + 6. Hidden faces are left out because they
  // bound nothing, though they still stand in the range of faces.
  return v - e + f;
}

std::vector<int> hiddenfaces(int x)
{
  // Counts the corners that list each face. With fewer than three a face encloses no area; one
  // that no corner lists gets 0 from the map.
  std::map<int, int> on;
  for (int c = cb.cornfirst(x); c <= cb.cornlast(x); c++)
    for (int s = 1; s <= cb.cornnf(c); s++) on[cb.cornface(s, c)]++;
  std::vector<int> h;
  for (int f = cb.facefirst(x); f <= cb.facelast(x); f++)
    if (on[f] < 3) h.push_back(f);
  return h;
}

std::vector<std::string> solidfaults(int x, double tol, size_t max)
{
  std::vector<std::string> out;
  auto add = [&](const std::string& s) {
    // Faults beyond max are dropped, but the scan goes on to the end.
    if (out.size() < max) out.push_back(s);
  };
  for (int c = cb.cornfirst(x); c <= cb.cornlast(x); c++)
    for (int s = 1; s <= cb.cornnf(c); s++) {
      int f = cb.cornface(s, c);
      double off = offplane(f, at(c));
      if (std::fabs(off) > tol) {
        char b[200];
        std::snprintf(b, sizeof b, "corner %d %s lists face %d, %.3g off its plane", c, xyztext(at(c)).c_str(),
                      f, off);
        add(b);
      }
    }
  int e0 = cb.edgefirst(x), e1 = cb.edgelast(x);
  struct Seg {
    P3 p, u;  // start and unit direction
    double len;
  };
  std::vector<Seg> seg;
  for (int e = e0; e <= e1; e++) {
    int c1 = cb.edgecf(1, e), c2 = cb.edgecf(2, e);
    for (int s = 3; s <= 4; s++) {
      int f = cb.edgecf(s, e);
      // An edge's two faces must each appear in the lists of both its corners, and both corners
      // must lie in their planes within tol.
      for (int c : {c1, c2})
        if (!listed(c, f) || std::fabs(offplane(f, at(c))) > tol)
          add("edge " + std::to_string(e) + ": face " + std::to_string(f) + " is not on its corner " +
              std::to_string(c));
    }
    P3 a = at(c1), b = at(c2), u;
    double len = 0;
    for (int k = 0; k < 3; k++) u[k] = b[k] - a[k], len += u[k] * u[k];
    len = std::sqrt(len);
    if (len <= tol) add("edge " + std::to_string(e) + " joins two corners at one point " + xyztext(a));
    // An edge of no length gets a zero direction instead of a division by zero; the overlap test
    // passes over it by its length.
    for (int k = 0; k < 3; k++) u[k] = len > 0 ? u[k] / len : 0.0;
    // Each edge adds one entry, faulty or not, so entry i stays edge e0 + i.
    seg.push_back({a, u, len});
  }
  // Two edges overlap when both ends of one lie on the line of the other and the two
  // stretches along that line share more than tol.
  for (size_t i = 0; i < seg.size(); i++)
    for (size_t j = i + 1; j < seg.size(); j++) {
      const Seg& a = seg[i];
      const Seg& b = seg[j];
      if (a.len <= tol || b.len <= tol) continue;
      double t[2];
      bool online = true;
      for (int end = 0; end < 2 && online; end++) {
        P3 q, r;
        for (int k = 0; k < 3; k++) q[k] = b.p[k] + end * b.len * b.u[k] - a.p[k];
        // Position of this end of b along a, measured from a's start; what remains of q after
        // taking that part away is its distance from a's line.
        t[end] = q[0] * a.u[0] + q[1] * a.u[1] + q[2] * a.u[2];
        double off = 0;
        for (int k = 0; k < 3; k++) r[k] = q[k] - t[end] * a.u[k], off += r[k] * r[k];
        online = std::sqrt(off) <= tol;
      }
      if (!online) continue;
      // With a 10 long and b's ends at 12 and 4, the shared stretch is 10 - 4 = 6, whichever way b
      // runs. Ends at 10 and 15 give 0, so edges that only meet at a corner pass; a gap gives a
      // negative value.
      double shared = std::min(a.len, std::max(t[0], t[1])) - std::max(0.0, std::min(t[0], t[1]));
      if (shared > tol) {
        int ea = e0 + static_cast<int>(i), eb = e0 + static_cast<int>(j);
        char s[200];
        std::snprintf(s, sizeof s, "edges %d (corners %d %d) and %d (corners %d %d) overlap by %.3g", ea,
                      cb.edgecf(1, ea), cb.edgecf(2, ea), eb, cb.edgecf(1, eb), cb.edgecf(2, eb), shared);
        add(s);
      }
    }
  return out;
}

double solidsize(int x)
{
  double r = 0;
  // The absolute value is taken because a plane's distance can be negative; a crystal without
  // faces gives 0.
  for (int f = cb.facefirst(x); f <= cb.facelast(x); f++) r = std::max(r, std::fabs(cb.facedist(f)));
  return r;
}

}  // namespace vx::test
