#include "core/project.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/crystal_block.h"
#include "core/halfspaces.h"
#include "core/individual.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "core/tolerances.h"
#include "core/viewsettings.h"

namespace vx {

namespace {

constexpr double kUnset = 99999;           // extent values before any point widens them
constexpr double kPerspMargin = 2.5;       // eye distance beyond the deepest point (model units)
constexpr double kAxisMargin = 0.5;        // room round the axis ends in the sphere fit (model units)
constexpr double kGlStereoMargin = 0.92;   // an OpenGL stereo pair needs room for both halves
constexpr float kDefaultDash = 0.2f;       // inch; kept in single precision as the settings hold it

void widen(double h, double v)
{
  sb.bbox[0] = std::max(sb.bbox[0], h);
  sb.bbox[1] = std::min(sb.bbox[1], h);
  sb.bbox[2] = std::max(sb.bbox[2], v);
  sb.bbox[3] = std::min(sb.bbox[3], v);
}

// The crystal axes count in the extents: not in the stereonet, not in a stereo pair,
// shown, and included in the scaling.
bool axescount()
{
  return cb.modelmode != kModelStereonet && sb.drawmode != kDraw2DStereo &&
         sb.drawmode != kDrawGLStereo && cb.showaxes == 1 && cb.axinscale;
}

bool symscaled() { return IsOpenGLMode() && cb.showsym && cb.xtlscale3d > 0; }

bool havecorners() { return cb.nface > 0 && cb.ncorn > 0; }

// The drawing turns the model about the vertical axis for each picture of a pair (by
// +stangle, then -stangle), so the extents are those of both turned pictures.
bool turnedpair()
{
  return sb.drawmode == kDraw2DStereo || sb.drawmode == kDrawGLStereo || sb.drawmode == kDrawAnaglyph;
}

// p turned by the angle (cosine c, sine s) about the vertical axis, as the pair's turns.
void turnz(double c, double s, double p[3])
{
  double x = p[0], y = p[1];
  p[0] = c * x - s * y;
  p[1] = s * x + c * y;
}

// End of axis k (1 a, 2 b, 3 c) of crystal 1, sign -1 or +1, turned (cosine c, sine s)
// and shifted as drawn.
void axisend(int k, int sign, double p[3], double c = 1, double s = 0)
{
  for (int j = 1; j <= 3; j++) p[j - 1] = sign * cb.axismat(k, j, 1) * cb.axislen * cb.axscale;
  turnz(c, s, p);
  if (!sb.autocen) {
    p[1] += sb.origin[0];
    p[2] += sb.origin[1];
  }
  p[0] += cb.axdispz;
  p[1] += sb.axdisp[0];
  p[2] += sb.axdisp[1];
}

// The eye must lie beyond the deepest point before anything is projected with it:
// at or behind the eye the projection is infinite or turned over.
void perspcheck()
{
  if (!sb.persp || sb.maxdepth < sb.perspdist) return;
  msgbox("Perspective distance too small - corrected");
  setperspdist(sb.maxdepth + kPerspMargin, kAnyValue);
}

}  // namespace

void perspproj(double x, double y, double z, double& h, double& v)
{
  double e = sb.perspdist;
  double d = sb.autocen ? sb.perspdist + sb.cendepth : sb.perspdist;
  double f = e / (d - x);
  h = sb.projcen[0] + (y - sb.projcen[0]) * f;
  v = sb.projcen[1] + (z - sb.projcen[1]) * f;
}

void projbounds()
{
  sb.bbox[0] = -kUnset;
  sb.bbox[1] = kUnset;
  sb.bbox[2] = -kUnset;
  sb.bbox[3] = kUnset;
  sb.maxdepth = -kUnset;
  bool axes = axescount();
  // One unturned picture, or the two turned pictures of a pair.
  const double t = sb.stangle * sb.degrad;
  const double turns[2][2] = {{std::cos(t), std::sin(t)}, {std::cos(t), -std::sin(t)}};
  const int nturns = turnedpair() ? 2 : 1;
  const double one[2] = {1, 0};
  auto turn = [&](int i) { return nturns == 1 ? one : turns[i]; };
  auto corner = [](int i, const double* cs, double p[3]) {
    for (int k = 0; k < 3; k++) p[k] = cb.cornxyz(k + 1, i);
    turnz(cs[0], cs[1], p);
  };

  // Depths first: they decide whether the eye distance needs correcting.
  for (int n = 0; n < nturns; n++) {
    const double* cs = turn(n);
    if (havecorners())
      for (int i = 1; i <= cb.ncorn; i++) {
        double p[3];
        corner(i, cs, p);
        sb.maxdepth = std::max(sb.maxdepth, std::abs(p[0]) / (symscaled() ? cb.xtlscale3d : 1));
      }
    if (axes)
      for (int k = 1; k <= 3; k++) {
        double p[3];
        axisend(k, 1, p, cs[0], cs[1]);
        sb.maxdepth = std::max(sb.maxdepth, std::abs(p[0]));
      }
  }
  perspcheck();

  for (int n = 0; n < nturns; n++) {
    const double* cs = turn(n);
    if (havecorners()) {
      double b[4] = {sb.bbox[0], sb.bbox[1], sb.bbox[2], sb.bbox[3]};
      sb.bbox[0] = sb.bbox[2] = -kUnset;
      sb.bbox[1] = sb.bbox[3] = kUnset;
      for (int i = 1; i <= cb.ncorn; i++) {
        double p[3];
        corner(i, cs, p);
        double h = p[1], v = p[2];
        if (sb.persp) perspproj(p[0], p[1], p[2], h, v);
        if (!sb.autocen) {
          h += sb.origin[0];
          v += sb.origin[1];
        }
        widen(h, v);
      }
      if (symscaled())
        for (double& e : sb.bbox) e /= cb.xtlscale3d;
      // Merged with the extents of the pictures before.
      sb.bbox[0] = std::max(sb.bbox[0], b[0]);
      sb.bbox[1] = std::min(sb.bbox[1], b[1]);
      sb.bbox[2] = std::max(sb.bbox[2], b[2]);
      sb.bbox[3] = std::min(sb.bbox[3], b[3]);
    }

    if (axes)
      for (int k = 1; k <= 3; k++)
        for (int sign = -1; sign <= 1; sign += 2) {
          double p[3];
          axisend(k, sign, p, cs[0], cs[1]);
          double h = p[1], v = p[2];
          if (cb.axpersp && sb.persp) perspproj(p[0], p[1], p[2], h, v);
          widen(h, v);
        }
  }
}

void fixedscales()
{
  sb.scrscale = sb.scalescr * sb.scrres;
  sb.devscl = sb.scalepr * sb.devresx;
  sb.plscale = sb.scalepl * sb.plunits;
}

namespace {

// The region Universal maximum fits: the sphere through the corner farthest from the
// bounding box's centre (automatic centring) or the origin, widened by the crystal
// axes when they count; its extents (before any displacement) and depth. Reads the
// model only.
struct SphereBox {
  double bbox[4];
  double maxdepth;
};

SphereBox spherebox()
{
  double r = 0;
  if (havecorners()) {
    double c[3] = {0, 0, 0};
    if (sb.autocen)
      for (int j = 0; j < 3; j++) c[j] = sb.boxcen[j];
    for (int i = 1; i <= cb.ncorn; i++) {
      double dx = cb.cornxyz(1, i) - c[0], dy = cb.cornxyz(2, i) - c[1], dz = cb.cornxyz(3, i) - c[2];
      r = std::max(r, std::sqrt(dx * dx + dy * dy + dz * dz));
    }
  }
  if (symscaled()) r /= cb.xtlscale3d;
  SphereBox s{{r, -r, r, -r}, r};
  if (axescount()) {
    double w = std::max({cb.cella(1), cb.cellb(1), cb.cellc(1)}) * cb.axisfac * cb.axscale + kAxisMargin;
    s.bbox[0] = std::max(r, w + sb.axdisp[0]);
    s.bbox[2] = std::max(s.bbox[2], w + sb.axdisp[1]);
    s.bbox[1] = std::min(s.bbox[1], sb.axdisp[0] - w);
    s.bbox[3] = std::min(s.bbox[3], sb.axdisp[1] - w);
    s.maxdepth = std::max(r, std::abs(cb.axdispz) + w);
  }
  return s;
}

// The fitted scale of a picture of extents bbox (displaced as drawn) in a frame of
// width x height device units about its centre, or keep when the picture has no extent.
double fitscale(double width, double height, const double (&bbox)[4], double keep)
{
  double h, v;
  if (sb.autocen) {
    h = (bbox[0] - bbox[1]) / 2;
    v = (bbox[2] - bbox[3]) / 2;
  } else {
    h = std::max(std::abs(bbox[0]), std::abs(bbox[1]));
    v = std::max(std::abs(bbox[2]), std::abs(bbox[3]));
  }
  double m = sb.fitmarg * (sb.glstereo ? kGlStereoMargin : 1);
  // A picture without extent in one direction (no corners, a single point) is
  // fitted by the other; without any extent the scale stays as it was.
  bool useh = h > 0 && h < kUnset;
  bool usev = v > 0 && v < kUnset;
  if (useh && usev) return std::min(m * width / h, m * height / v) * sb.rescale;
  if (useh) return m * width / h * sb.rescale;
  if (usev) return m * height / v * sb.rescale;
  return keep;
}

}  // namespace

void perspset(double width, double height, double& scale)
{
  sb.projcen[0] = sb.persp ? sb.boxcen[1] : 0;
  sb.projcen[1] = sb.persp ? sb.boxcen[2] : 0;
  sb.cendepth = sb.boxcen[0];

  if (sb.scalemode == 0 && sb.spherefit) {
    const SphereBox s = spherebox();
    std::copy(s.bbox, s.bbox + 4, sb.bbox);
    sb.maxdepth = s.maxdepth;
    if (sb.autocen) {
      sb.origin[0] = -(sb.bbox[0] + sb.bbox[1]) / 2 - sb.boxcen[1];
      sb.origin[1] = -(sb.bbox[2] + sb.bbox[3]) / 2 - sb.boxcen[2];
    } else {
      sb.bbox[0] += sb.origin[0];
      sb.bbox[1] += sb.origin[0];
      sb.bbox[2] += sb.origin[1];
      sb.bbox[3] += sb.origin[1];
    }
  } else if (sb.scalemode != 2 || sb.autocen) {
    // Mode 1 (and mode 0 without the sphere, which has no extents of its own).
    projbounds();
    if (sb.autocen) {
      sb.origin[0] = -(sb.bbox[0] + sb.bbox[1]) / 2;
      sb.origin[1] = -(sb.bbox[2] + sb.bbox[3]) / 2;
    }
  }

  if (sb.scalemode == 2)
    fixedscales();
  else
    scale = fitscale(width, height, sb.bbox, scale);

  perspcheck();
  cb.axislen = cb.axisfac;
  sb.devscl = scale;
}

double universalscale(double width, double height)
{
  if (!sb.spherefit) return 0;
  SphereBox s = spherebox();
  if (!sb.autocen) {
    s.bbox[0] += sb.origin[0];
    s.bbox[1] += sb.origin[0];
    s.bbox[2] += sb.origin[1];
    s.bbox[3] += sb.origin[1];
  }
  return fitscale(width, height, s.bbox, 0);
}

namespace {

// Whether an edge of the faces f1, f2, which look towards the viewer by e and f, lies
// on a composition plane turned to the viewer while such edges are not always shown.
bool cpturned(int f1, int f2, double e, double f)
{
  const double eps = sb.eps;
  return cb.nxtl != 1 && cb.ncp > 0 && !cb.showcpedges && ((iscpface(f1) && e > eps) || (iscpface(f2) && f > eps));
}

}  // namespace

bool cpedgeturned(int edge, const double* p)
{
  const int f1 = cb.edgecf(3, edge), f2 = cb.edgecf(4, edge);
  if (f2 <= 0) return false;
  return cpturned(f1, f2, facing(f1, p), facing(f2, p));
}

std::vector<std::pair<double, double>> cpedgeparts(int edge)
{
  double a[3], d[3];
  for (int k = 1; k <= 3; k++) {
    a[k - 1] = cb.cornxyz(k, cb.edgecf(1, edge));
    d[k - 1] = cb.cornxyz(k, cb.edgecf(2, edge)) - a[k - 1];
  }
  const int x = cb.facextl(cb.edgecf(3, edge));
  std::vector<std::pair<double, double>> covered;
  for (int j = 1; j <= lastxtl(); j++) {
    const Run faces = individual(j).faces;
    if (j == x || faces.last < faces.first) continue;
    // The part of a + t d, 0 <= t <= 1, beyond every plane of j by more than kCut. A
    // composition plane of j in which the edge lies is j's face pressed against the
    // plane of the edge: what of the edge lies on it is covered, not merely touched, so
    // that plane is left out.
    HalfSpaces h;
    for (int g = faces.first; g <= faces.last; g++) {
      double ea = -cb.facedist(g), eb = -cb.facedist(g);
      for (int k = 1; k <= 3; k++) {
        ea += cb.facenorm(k, g) * a[k - 1];
        eb += cb.facenorm(k, g) * (a[k - 1] + d[k - 1]);
      }
      if (!(iscpface(g) && std::fabs(ea) <= kCut && std::fabs(eb) <= kCut)) h.add(g);
    }
    HalfSpaces::Span s;
    if (h.inside(a, d, s)) covered.emplace_back(s.lo, s.hi);
  }
  std::sort(covered.begin(), covered.end());
  // What the covered stretches leave of 0..1, but pieces of no length.
  std::vector<std::pair<double, double>> parts;
  double from = 0.0;
  for (const auto& [t0, t1] : covered) {
    if (t0 - from > 1e-9) parts.emplace_back(from, t0);
    from = std::max(from, t1);
  }
  if (1.0 - from > 1e-9) parts.emplace_back(from, 1.0);
  return parts;
}

void edgevis(int edge, int& cls, double x, double y, double z)
{
  cb.nwk2 = 0;
  int f1 = cb.edgecf(3, edge), f2 = cb.edgecf(4, edge);
  cb.iwk = cb.edgecf(1, edge);
  cb.nwk = cb.edgecf(2, edge);
  cb.jwk = f1;
  cb.mwk = f2;
  // Both faces seen from the point of the edge the caller gives (with perspective its
  // midpoint): the edge is judged where it lies, not from either face's centre.
  const double p[3] = {x, y, z};
  const double e = facing(f1, p), f = f2 > 0 ? facing(f2, p) : 0.0;
  if (sb.persp) {
    const double u[3] = {sb.perspdist - x, sb.projcen[0] - y, sb.projcen[1] - z};
    for (int j = 0; j < 3; j++) cb.wvec1[j] = u[j];  // the line of sight, kept in the register
  }

  double eps = sb.eps;
  if (f2 <= 0) {
    cls = e <= eps ? 1 : 0;
    return;
  }
  if (!(e > eps || f > eps)) {
    cls = (e < -eps && f < -eps) ? 1 : 2;
    return;
  }
  if (cb.nxtl != 1) {
    if (cpturned(f1, f2, e, f)) {
      cls = 1;
      return;
    }
    if (cb.twinmode == 2 && cb.facextl(f1) != cb.facextl(f2)) {
      if (e < eps || f < eps) {
        cls = 1;
        return;
      }
      cb.nwk2 = 1;
    }
  }
  cls = 0;
}

void maxradius()
{
  double r2 = 0;
  for (int i = 1; i <= cb.ncorn; i++) {
    double x = cb.cornxyz(1, i), y = cb.cornxyz(2, i), z = cb.cornxyz(3, i);
    r2 = std::max(r2, x * x + y * y + z * z);
  }
  cb.maxcornr = std::sqrt(r2);
}

void dashlen()
{
  if (sb.dashlength == 0) sb.dashlength = kDefaultDash;
  if (sb.dashratio == 0) sb.dashratio = 0.5;
  cb.dashplt = sb.plunits * sb.dashlength;
  sb.devdash = sb.dashlength * sb.devresx;
  sb.scrdash = sb.dashlength * sb.scrres;
}

}  // namespace vx
