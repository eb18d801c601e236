// The check of a sweep case (support/sweep.h): the case calculated by the engine against
// the oracle's crystals (support/sweep_oracle.h).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "output/results.h"
#include "support/crossings.h"
#include "support/polytope.h"
#include "support/sweep.h"
#include "support/sweep_allow.h"
#include "support/sweep_oracle.h"
#include "support/sweep_tolerances.h"
#include "view3d/export3d.h"

namespace vx::test {

namespace {

double dot(const Point& a, const Point& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

double sizeof_(const std::vector<Plane>& planes)
{
  double s = 0;
  for (const Plane& p : planes) s = std::max(s, std::fabs(p.d));
  return std::max(s, 1e-3);
}

std::string pt(const Point& p)
{
  char b[96];
  std::snprintf(b, sizeof b, "(%.9g %.9g %.9g)", p[0], p[1], p[2]);
  return b;
}

// Every solid of an ASCII STL text closed: each edge of its triangles, between the
// vertices as written, used once in each direction. Faults as lines.
std::vector<std::string> stlfaults(const std::string& text, int& solids)
{
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  std::map<std::pair<std::string, std::string>, int> edges;
  std::vector<std::string> tri;
  solids = 0;
  int triangles = 0;
  auto close = [&]() {
    if (solids == 0) return;
    int bad = 0;
    std::string first;
    for (const auto& [e, n] : edges) {
      const auto back = edges.find({e.second, e.first});
      const int m = back == edges.end() ? 0 : back->second;
      if (n != 1 || m != 1) {
        if (bad++ == 0)
          first = e.first + " -> " + e.second + " used " + std::to_string(n) + ", back " + std::to_string(m);
      }
    }
    if (triangles == 0) out.push_back("solid " + std::to_string(solids) + " has no triangles");
    if (bad)
      out.push_back("solid " + std::to_string(solids) + ": " + std::to_string(bad) + " of " +
                    std::to_string(edges.size()) + " edges not paired, e.g. " + first);
    edges.clear();
    triangles = 0;
  };
  while (std::getline(in, line)) {
    const std::size_t at = line.find_first_not_of(' ');
    if (at == std::string::npos) continue;
    const std::string w = line.substr(at);
    if (w.rfind("solid", 0) == 0) {
      close();
      solids++;
    } else if (w.rfind("vertex ", 0) == 0) {
      tri.push_back(w.substr(7));
      if (tri.size() == 3) {
        triangles++;
        for (int k = 0; k < 3; k++)
          edges[{tri[static_cast<std::size_t>(k)], tri[static_cast<std::size_t>((k + 1) % 3)]}]++;
        tri.clear();
      }
    }
  }
  close();
  return out;
}

// The total area and volume of the RESULTS text.
bool totals(const std::string& text, double& area, double& volume)
{
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (std::sscanf(line.c_str(), " Total area: %lf Total volume: %lf", &area, &volume) == 2) return true;
  return false;
}

// Every face of the engine's crystals one of the oracle's planes of that crystal, one
// for one (normals within tol in each component, distances within tol of the largest,
// at least 1): the planes in the engine's numbering of the faces, or a fault.
std::string matchfaces(const std::vector<std::vector<Plane>>& solids, double tol, FacePlanes& byface)
{
  byface.assign(static_cast<std::size_t>(std::max(cb.nface, 0)), Plane{});
  for (int x = 1; x <= cb.nxtl; x++) {
    const std::vector<Plane>& want = solids[static_cast<std::size_t>(x - 1)];
    const int first = cb.facefirst(x), last = cb.facelast(x);
    const std::string who = "crystal " + std::to_string(x);
    if (last - first + 1 != static_cast<int>(want.size()))
      return who + ": " + std::to_string(last - first + 1) + " faces for " + std::to_string(want.size()) + " planes";
    const double scale = std::max(1.0, sizeof_(want));
    std::vector<char> used(want.size(), 0);
    for (int f = first; f <= last; f++) {
      const Plane g{{cb.facenorm(1, f), cb.facenorm(2, f), cb.facenorm(3, f)}, cb.facedist(f)};
      std::size_t best = want.size();
      double off = HUGE_VAL;
      for (std::size_t j = 0; j < want.size(); j++) {
        if (used[j]) continue;
        const Plane& w = want[j];
        const double o = std::max({std::fabs(g.n[0] - w.n[0]), std::fabs(g.n[1] - w.n[1]), std::fabs(g.n[2] - w.n[2]),
                                   std::fabs(g.d - w.d) / scale});
        if (o < off) {
          off = o;
          best = j;
        }
      }
      if (!(off <= tol)) {
        char b[200];
        std::snprintf(b, sizeof b, "%s: face %d (%.9f %.9f %.9f) %.9f is none of its planes (%.3g off)", who.c_str(), f,
                      g.n[0], g.n[1], g.n[2], g.d, off);
        return b;
      }
      used[best] = 1;
      byface[static_cast<std::size_t>(f - 1)] = want[best];
    }
  }
  return "";
}

}  // namespace

std::vector<SweepFault> sweepcheck(const SweepCase& c, Recorder& ui, const std::string& dir)
{
  std::vector<SweepFault> faults;
  auto fault = [&](const std::string& kind, const std::string& text) { faults.push_back({kind, text}); };
  ui.clear();
  entercase(c);
  // The dodecahedron's forms as its data file gives them, when the case names none.
  SweepCase whole = c;
  if (c.system == 7 && c.cartforms.empty())
    for (int f = cb.formfirst(1); f <= cb.formlast(1); f++)
      whole.cartforms.push_back({cb.formcart(f, 1), cb.formcart(f, 2), cb.formcart(f, 3), cb.formdist(f)});
  sb.startdir = dir.c_str();
  calcxtl();
  const std::vector<UiEvent> calcmessages = ui.of("message");
  if (sb.iabort != 0) {
    // A crystal beyond the capacities of the model stops with the limit's warning.
    for (const UiEvent& e : calcmessages)
      if (e.text.rfind("Limit reached for ", 0) == 0) {
        fault("capacity", e.text.substr(0, e.text.find('\n')));
        return faults;
      }
    for (const UiEvent& e : calcmessages) fault("message", "calculation: " + e.title + ": " + e.text);
    fault("stopped", "the calculation stopped (iabort " + std::to_string(sb.iabort) + ")");
    return faults;
  }
  // Each crystal as the oracle builds it.
  const OracleCrystals oracle = oraclecrystals(whole);
  if (!oracle.fault.empty()) {
    fault("oracle", oracle.fault);
    return faults;
  }
  const std::vector<std::vector<Plane>>& solids = oracle.solids;
  // The messages: none but those of the laws and planes left out.
  for (const UiEvent& e : calcmessages) {
    const bool expected = std::any_of(oracle.leftout.begin(), oracle.leftout.end(), [&](const std::string& w) {
      return e.text.rfind(w, 0) == 0 && e.text.find("- it is left out") != std::string::npos;
    });
    if (!expected) fault("message", "calculation: " + e.title + ": " + e.text);
  }
  if (cb.nxtl != static_cast<int>(solids.size())) {
    fault("count", std::to_string(cb.nxtl) + " crystals for " + std::to_string(solids.size()));
    return faults;
  }
  FacePlanes byface;
  // A twin's faces are turned as the oracle turns them, to the rounding. A guest's
  // alignment takes the arc cosine of a cosine within a rounding of 1 wherever a face or
  // a direction already lies along its axis (the host's faces and directions along the
  // axes of its frame, each time the model is turned back into it), which fixes the angle
  // to sqrt(2) times the square root of the rounding (1.5e-8) only: some ten such turns
  // put the crystals of an intergrowth within kAlignNoise of the oracle's.
  const std::string facefault = matchfaces(solids, c.guests.empty() ? 1e-9 : kAlignNoise, byface);
  if (!facefault.empty()) fault("faces", facefault);
  std::vector<std::pair<int, int>> cornerrange, edgerange;
  for (int x = 1; x <= cb.nxtl; x++) {
    int last = cb.cornlast(x);
    if (cb.ncornind > 0) last = std::min(last, cb.ncornind);
    cornerrange.push_back({cb.cornfirst(x), last});
    last = cb.edgelast(x);
    if (cb.nxedge > 0) last = std::min(last, cb.nxedge);
    edgerange.push_back({cb.edgefirst(x), last});
  }

  double size = 0;
  for (const auto& s : solids) size = std::max(size, sizeof_(s));
  const double tol = 1e-5 * size;
  // The cut takes a plane within its touch distance of a corner as through it (that
  // distance of the largest face distance, at least 1).
  const double touch = kOracleTouch * std::max(size, 1.0);
  // Planes whose wedge is narrower than the touch distance leave the main crystal no
  // room (a sheet or a needle of no volume): it has no surface and no edge to show, and
  // no law makes an individual of it (those are left out by the oracle).
  std::vector<char> empty(solids.size(), 0);
  for (std::size_t x = 0; x < solids.size(); x++) {
    const Polytope p = solidof(solids[x]);
    const double d = sizeof_(solids[x]);
    empty[x] = p.bounded && volume(p) <= 1e-9 * d * d * d;
  }
  for (std::size_t x = 0; x < solids.size(); x++) {
    const Polytope p = solidof(solids[x]);
    const std::string who = "crystal " + std::to_string(x + 1);
    if (!p.bounded) {
      fault("oracle", who + ": its planes do not close");
      continue;
    }
    if (empty[x]) {
      for (int e = edgerange[x].first; e <= edgerange[x].second; e++) {
        const Point a = corner(cb.edgecf(1, e)), b = corner(cb.edgecf(2, e));
        const Point d = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
        if (std::sqrt(dot(d, d)) > touch) {
          fault("corners", who + " has no volume, but an edge " + pt(a) + " - " + pt(b));
          break;
        }
      }
      continue;
    }
    const std::vector<Point> want_ = cornersof(p, 1e-12 * size);
    std::vector<Point> got;
    for (int k = cornerrange[x].first; k <= cornerrange[x].second; k++) got.push_back(corner(k));
    int extra = 0, missing = 0;
    std::string first;
    for (const Point& g : got)
      if (std::none_of(want_.begin(), want_.end(), [&](const Point& q) { return near(g, q, tol); }))
        if (extra++ == 0) first = "corner " + pt(g) + " is none of its planes'";
    // A corner of the planes on an edge that the cut takes to end in a composition plane
    // (support/sweep_allow.h) is rightly left out.
    for (const Point& w : want_)
      if (std::none_of(got.begin(), got.end(), [&](const Point& q) { return near(w, q, tol); }) &&
          !cutattouch(w, solids[x], oracle.nplane[x], oracle.uncut[x], touch))
        if (missing++ == 0 && first.empty()) first = "its planes' corner " + pt(w) + " is missing";
    // Each corner is a corner of its faces: it names three faces whose planes meet in a
    // point (a point that names fewer lies along an edge).
    if (facefault.empty())
      for (int k = cornerrange[x].first; k <= cornerrange[x].second; k++) {
        std::vector<Point> n;
        for (int s = 1; s <= cb.cornnf(k); s++) {
          const int f = cb.cornface(s, k);
          if (f >= 1 && f <= static_cast<int>(byface.size())) n.push_back(byface[static_cast<std::size_t>(f - 1)].n);
        }
        bool meet = false;
        for (std::size_t i = 0; i < n.size() && !meet; i++)
          for (std::size_t j = i + 1; j < n.size() && !meet; j++)
            for (std::size_t l = j + 1; l < n.size() && !meet; l++) {
              const Point& a = n[i];
              const Point& b = n[j];
              const Point& d = n[l];
              meet = std::fabs(a[0] * (b[1] * d[2] - b[2] * d[1]) - a[1] * (b[0] * d[2] - b[2] * d[0]) +
                               a[2] * (b[0] * d[1] - b[1] * d[0])) > 1e-12;
            }
        if (!meet && extra++ == 0)
          first = "corner " + pt(corner(k)) + " names " + std::to_string(cb.cornnf(k)) + " faces that meet in no point";
      }
    if (extra || missing)
      fault("corners", who + ": " + std::to_string(got.size()) + " corners for " + std::to_string(want_.size()) + ", " +
                           std::to_string(extra) + " wrong, " + std::to_string(missing) + " missing: " + first);
  }
  // RESULTS against the union.
  double uvolume = 0, uarea = 0;
  std::vector<std::vector<Plane>> full;
  for (std::size_t x = 0; x < solids.size(); x++)
    if (!empty[x]) full.push_back(solids[x]);
  unionmeasure(full, uvolume, uarea);
  ui.clear();
  writeresults();
  for (const UiEvent& e : ui.of("message")) fault("message", "RESULTS: " + e.title + ": " + e.text);
  double area = -1, volume = -1;
  if (!totals(dev::slurp(dir + "/RESULTS.VXO"), area, volume)) {
    fault("results", "no totals in RESULTS");
  } else {
    char b[160];
    if (std::fabs(area - uarea) > 2e-4 + 1e-5 * uarea || std::fabs(volume - uvolume) > 2e-4 + 1e-5 * uvolume) {
      std::snprintf(b, sizeof b, "RESULTS %.4f / %.4f, the union %.4f / %.4f", area, volume, uarea, uvolume);
      fault("results", b);
    }
  }

  // The STL file, a solid per crystal.
  ui.clear();
  cb.p3dsepstl = 1;
  const std::string stl = dir + "/sweep.stl";
  std::remove(stl.c_str());
  if (writestl(stl) != 1) fault("stl", "not written");
  for (const UiEvent& e : ui.of("message")) fault("stl", "3D Print: " + e.title + ": " + e.text);
  int n = 0;
  for (const std::string& s : stlfaults(dev::slurp(stl), n)) {
    bool none = false;
    for (std::size_t x = 0; x < solids.size() && !none; x++)
      none = empty[x] && s == "solid " + std::to_string(x + 1) + " has no triangles";
    if (!none) fault("stl", s);
  }
  if (n != cb.nxtl) fault("stl", std::to_string(n) + " solids for " + std::to_string(cb.nxtl) + " crystals");

  // Intercrystal edges.
  if ((c.guests.empty() && c.mode == 2) || (!c.guests.empty() && c.interedges)) {
    if (facefault.empty())
      for (const std::string& s : crossingFaults(byface, 4, c.guests.empty() ? kTwinRounding : kAlignNoise))
        fault("crossings", s);
  }
  return faults;
}

std::string verdict(unsigned seed, int index, const std::vector<SweepFault>& faults, const std::vector<OpenFault>& open)
{
  const auto listed =
      std::find_if(open.begin(), open.end(), [&](const OpenFault& o) { return o.seed == seed && o.index == index; });
  if (listed == open.end()) {
    if (faults.empty()) return "";
    return "fails (" + faults[0].kind + ") and is no open fault";
  }
  if (faults.empty()) return "passes: an open fault no more, to take off the list";
  if (faults[0].kind != listed->kind)
    return "fails with " + faults[0].kind + " where the open faults list " + listed->kind;
  return "";
}

}  // namespace vx::test
