// The device layer's picture entry points and face labels: background and picture
// (drawpic, drawpicrect) and the labels of the faces (facelabels).
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/crystal_block.h"
#include "core/individual.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/palette.h"
#include "core/project.h"
#include "core/state_block.h"
#include "draw/device.h"
#include "draw/drivers.h"
#include "draw/hidden.h"
#include "draw/zones.h"

namespace vx {

namespace {

constexpr int kWideIndex = 9;  // an index above this needs commas between the indices
// Two faces lie in one plane when their unit normals and plane distances agree this
// closely (model units: the corner search's merge tolerance). The individuals of an
// interpenetration twin share such faces, computed apart with their own rounding.
constexpr double kSamePlane = 1e-4;

// Whether a point of face f, its centre or a corner, lies inside the outline of face g
// of the same plane.
bool pointinside(int f, int g)
{
  int inside = 0;
  const double centre[3] = {cb.facecen(f, 1), cb.facecen(f, 2), cb.facecen(f, 3)};
  ptinplane(g, inside, centre);
  for (int e : faceedges(f, true)) {
    if (inside) break;
    for (int end = 1; end <= 2 && !inside; end++) {
      const int c = cb.edgecf(end, e);
      const double p[3] = {cb.cornxyz(1, c), cb.cornxyz(2, c), cb.cornxyz(3, c)};
      ptinplane(g, inside, p);
    }
  }
  return inside != 0;
}

// Depth of the plane of face f at the drawing point (y, z); -HUGE_VAL for a plane
// seen edge-on, which lies in front of nothing.
double planex(int f, double y, double z)
{
  double n[3];
  facenormal(f, n);
  if (std::abs(n[0]) <= sb.eps) return -HUGE_VAL;
  return (cb.facedist(f) - n[1] * y - n[2] * z) / n[0];
}

// Drawing units of n dots of the current device (the screen's and the bitmaps' dots
// per drawing unit scrscale, the other devices' devscl); 0 while that is not a usable
// number.
double dotunits(double n)
{
  const double scale = sb.devcode == kDevScreen ? sb.scrscale : sb.devcode == kDevPlotter ? sb.plscale : sb.devscl;
  if (scale == 0) return 0;
  const double u = n / scale;
  return std::isfinite(u) ? u : 0;
}

// Drawing units of one inch on the current device: its dots per inch (the screen's
// and the bitmaps' scrres, the plotter's units per inch, the other devices' devresx)
// in drawing units.
double inchunits()
{
  return dotunits(sb.devcode == kDevScreen ? sb.scrres : sb.devcode == kDevPlotter ? sb.plunits : sb.devresx);
}

// The faces that can cover a label of face f: the other faces towards the viewer; a
// face in the same plane covers nothing of it.
std::vector<int> coverers(int f)
{
  std::vector<int> by;
  for (int g = 1; g <= cb.nface; g++)
    if (g != f && facing(g) > sb.eps && !sameplane(f, g)) by.push_back(g);
  return by;
}

// A front label is dropped when one of the faces `by` (the coverers of f) covers the
// drawing point (y, z) of face f from in front.
bool covered(int f, const std::vector<int>& by, double y, double z)
{
  double xf = planex(f, y, z);
  for (int g : by) {
    int inside = 0;
    ptinface(g, inside, y, z);
    if (inside && planex(g, y, z) > xf) return true;
  }
  return false;
}

// Points tried round the place of a label, on a circle of half the label's height.
constexpr int kRoomPoints = 8;

// Whether a label of face f at the drawing point (y, z) stands in what shows of the
// face: the point and the points round it within r (half the label's height) lie
// inside the face's outline and no face of `by` (the coverers of f) covers them. A
// face seen nearly edge-on, a sliver on the drawing, holds no label anywhere.
bool roomy(int f, const std::vector<int>& by, double y, double z, double r)
{
  for (int i = 0; i <= kRoomPoints; i++) {
    const double a = sb.twopi * i / kRoomPoints;
    const double py = i == 0 ? y : y + r * std::cos(a), pz = i == 0 ? z : z + r * std::sin(a);
    int inside = 0;
    ptinface(f, inside, py, pz);
    if (!inside || covered(f, by, py, pz)) return false;
  }
  return true;
}

// The two lines of a Miller-index label: the indices, and below them (drawn above
// the digits) a "_" under every digit of a negative index.
void indextext(int f, std::string& l1, std::string& l2)
{
  int idx[3] = {cb.facehkl(f, 1), cb.facehkl(f, 2), cb.facehkl(f, 3)};
  bool wide = false;
  for (int v : idx) wide = wide || std::abs(v) > kWideIndex;
  l1.clear();
  l2.clear();
  if (cb.labparen) {
    l1 += "(";
    l2 += " ";
  }
  for (int i = 0; i < 3; i++) {
    char num[16];
    if (cb.labsigns == 1) {
      std::snprintf(num, sizeof num, "%d", idx[i]);
      l1 += num;
    } else {
      std::snprintf(num, sizeof num, "%d", std::abs(idx[i]));
      l1 += num;
      l2.append(std::string(num).size(), idx[i] < 0 ? '_' : ' ');
    }
    if (wide && i < 2) {
      l1 += ",";
      l2 += " ";
    }
  }
  if (cb.labparen) {
    l1 += ")";
    l2 += " ";
  }
}

// The zones of `window` of the section-zoning picture on the screen, the scale fitted
// again when the picture is fitted to each view. The screen has no page layout that
// fits it first: before any section has been drawn (a file opened in this mode) the
// scale is fitted whatever the scaling mode, so the first picture is not drawn at a
// scale left over from another crystal.
ZoneRun screenzones(const ZoneWindow& window)
{
  sb.devcode = kDevScreen;
  if (sb.scalemode == 1 || cb.nseccorn <= 0) perspset(sb.xcen, sb.ycen, sb.scrscale);
  return drawzones(window);
}

void drawwith(const qd::Rect& r, bool mono)
{
  paintbackground(r, mono);
  if (cb.modelmode != kModelSection) {
    drawscreen();
    return;
  }
  screenzones({});
}

// Points tried across each way of a face for its label when its centre is covered.
constexpr int kLabelGrid = 12;

// The drawing point of the model point p.
void drawpoint(const double* p, double& y, double& z)
{
  y = p[1];
  z = p[2];
  if (sb.persp) perspproj(p[0], p[1], p[2], y, z);
}

// A place for the label of face f whose centre does not hold it (roomy, r half the
// label's height): the middle of the points of f that no face covers, or where that
// middle holds no label, the shown point deepest in what shows (farthest from any
// point that does not show, the nearer to the middle of two as deep) that holds it.
// An individual of an interpenetration twin hides the middle of most of its faces
// inside the other one, and shows their rims; two faces that meet where the
// individuals cross would otherwise both be labelled at the crossing. False when no
// point of f shows, or none holds the label. `by` holds the coverers of f, worked out
// once for all the points tried.
bool uncoveredplace(int f, const std::vector<int>& by, double r, double& y, double& z)
{
  double u[3], v[3];
  if (!faceplaneaxes(f, u, v)) return false;
  double n[3];
  facenormal(f, n);
  const double o[3] = {cb.facedist(f) * n[0], cb.facedist(f) * n[1], cb.facedist(f) * n[2]};
  // The corners of f: the ends of its edges, with their extent across the plane.
  double lo[2] = {HUGE_VAL, HUGE_VAL}, hi[2] = {-HUGE_VAL, -HUGE_VAL};
  for (int e : faceedges(f, true)) {
    for (int end = 1; end <= 2; end++) {
      const int c = cb.edgecf(end, e);
      const double a = cb.cornxyz(1, c) * u[0] + cb.cornxyz(2, c) * u[1] + cb.cornxyz(3, c) * u[2];
      const double b = cb.cornxyz(1, c) * v[0] + cb.cornxyz(2, c) * v[1] + cb.cornxyz(3, c) * v[2];
      lo[0] = std::min(lo[0], a);
      hi[0] = std::max(hi[0], a);
      lo[1] = std::min(lo[1], b);
      hi[1] = std::max(hi[1], b);
    }
  }
  if (!(hi[0] > lo[0] && hi[1] > lo[1])) return false;
  // The points of a grid across the face that lie in it and show.
  constexpr int g = kLabelGrid;
  std::array<std::array<bool, g + 1>, g + 1> shows{};  // the rim of the grid shows nothing
  std::vector<std::array<int, 2>> shown;
  double mid[3] = {0, 0, 0};
  const auto gridpoint = [&](int i, int j) {
    const double a = lo[0] + (hi[0] - lo[0]) * i / g, b = lo[1] + (hi[1] - lo[1]) * j / g;
    std::array<double, 3> p;
    for (int k = 0; k < 3; k++) p[k] = o[k] + a * u[k] + b * v[k];
    return p;
  };
  for (int i = 1; i < g; i++)
    for (int j = 1; j < g; j++) {
      const std::array<double, 3> p = gridpoint(i, j);
      int inside = 0;
      ptinplane(f, inside, p.data());
      if (!inside) continue;
      double py, pz;
      drawpoint(p.data(), py, pz);
      if (covered(f, by, py, pz)) continue;
      shows[i][j] = true;
      shown.push_back({i, j});
      for (int k = 0; k < 3; k++) mid[k] += p[k];
    }
  if (shown.empty()) return false;
  for (double& c : mid) c /= static_cast<double>(shown.size());
  drawpoint(mid, y, z);
  if (roomy(f, by, y, z, r)) return true;
  // Depth: the squared distance, across the plane, to the nearest grid point that does
  // not show.
  const double da = (hi[0] - lo[0]) / g, db = (hi[1] - lo[1]) / g;
  const auto depth = [&](const std::array<int, 2>& at) {
    double least = HUGE_VAL;
    for (int i = 0; i <= g; i++)
      for (int j = 0; j <= g; j++)
        if (!shows[i][j]) {
          const double x = (i - at[0]) * da, w = (j - at[1]) * db;
          least = std::min(least, x * x + w * w);
        }
    return least;
  };
  const auto frommid = [&](const std::array<int, 2>& at) {
    const std::array<double, 3> p = gridpoint(at[0], at[1]);
    return (p[0] - mid[0]) * (p[0] - mid[0]) + (p[1] - mid[1]) * (p[1] - mid[1]) + (p[2] - mid[2]) * (p[2] - mid[2]);
  };
  const std::array<int, 2>* best = nullptr;
  double bestdepth = 0, bestmid = 0;
  for (const std::array<int, 2>& at : shown) {
    const double d = depth(at), m = frommid(at);
    if (best && (d < bestdepth || (d == bestdepth && m >= bestmid))) continue;
    const std::array<double, 3> p = gridpoint(at[0], at[1]);
    double py, pz;
    drawpoint(p.data(), py, pz);
    if (!roomy(f, by, py, pz, r)) continue;
    best = &at;
    bestdepth = d;
    bestmid = m;
    y = py;
    z = pz;
  }
  return best != nullptr;
}

}  // namespace

bool sameplane(int f, int g)
{
  double m[3], n[3];
  facenormal(f, m);
  facenormal(g, n);
  for (int k = 0; k < 3; k++)
    if (std::abs(m[k] - n[k]) > kSamePlane) return false;
  return std::abs(cb.facedist(f) - cb.facedist(g)) <= kSamePlane;
}

// Two individuals cut a face they share apart (the trapezohedron of a twinned quartz
// takes other corners of each prism face), so neither centre need lie in the other
// face; a corner then does.
bool overlapping(int f, int g) { return pointinside(f, g) || pointinside(g, f); }

int sharedlabelface(int f)
{
  if (cb.nxtl < 2) return 0;
  for (int g = 1; g <= cb.nface; g++) {
    if (cb.facextl(g) >= cb.facextl(f) || cb.facecen(g, 4) < 2 || !sameplane(f, g)) continue;
    if (overlapping(f, g)) return g;
  }
  return 0;
}

void facelabels(int back)
{
  qd::Port* port = curport();
  qd::RGBColor saved = port ? port->getforecolor() : qd::RGBColor{0, 0, 0};
  if (sb.devcode != kDevPostScript && port) {
    if (sb.drawmode == kDrawAnaglyph) {
      port->penmode(sb.anawhite ? qd::PenMode::adMin : qd::PenMode::addOver);
      port->rgbforecolor(qdrgb(sb.anacol[cb.anaeye ? 1 : 0]));
    } else {
      port->rgbforecolor(qdrgb(cb.collabfront));
    }
  }
  const double inch = inchunits();
  for (int f = 1; f <= cb.nface; f++) {
    if (cb.facecen(f, 4) < 2) continue;  // no edge reached the face
    int form = cb.faceform(f);
    if (form < 1 || form > cb.nform || !cb.formon(form)) continue;
    if (!back && cb.nxtl > 1 && cb.ncp > 0 && iscpface(f)) continue;
    if (sharedlabelface(f)) continue;
    double value = facing(f);
    if (back ? value >= 0 : value < 0) continue;
    double y = cb.facecen(f, 2), z = cb.facecen(f, 3);
    if (sb.persp) perspproj(cb.facecen(f, 1), cb.facecen(f, 2), cb.facecen(f, 3), y, z);
    if (!back && cb.nxtl > 1 && !cb.labback) {
      const std::vector<int> by = coverers(f);
      const double r = dotunits(cb.curlabhalf);
      if (!roomy(f, by, y, z, r) && !uncoveredplace(f, by, r, y, z)) continue;
    }
    std::string l1, l2;
    int second = 0;
    if (cb.labels == 1) {
      indextext(f, l1, l2);
      second = cb.labsigns == 0;
    } else if (cb.labels == 2) {
      l1 = cb.formletter(form).c_str();
    } else {
      continue;
    }
    // The offsets are lengths on the output, in inches, to the right and upwards.
    drawlabel(y + cb.laboffx * inch, z + cb.laboffy * inch, l1.c_str(), l2.c_str(), second);
  }
  if (port) port->rgbforecolor(saved);
}

void drawpic() { drawwith({0, 0, sb.drawwh[0], sb.drawwh[1]}, sb.mono != 0); }

void drawpicrect(const qd::Rect& r) { drawwith(r, false); }

ZoneRun drawzonepic(const ZoneWindow& window, bool erase)
{
  if (erase) paintbackground({0, 0, sb.drawwh[0], sb.drawwh[1]}, sb.mono != 0);
  if (window.last < window.first) return {};
  return screenzones(window);
}

}  // namespace vx
