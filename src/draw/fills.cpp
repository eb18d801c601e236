#include "draw/fills.h"

#include <algorithm>
#include <cmath>

#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/state_block.h"
#include "draw/device.h"
#include "core/project.h"

namespace vx {

namespace {

// Edges of one face outline that a fill accepts (the device polygon lists hold 130
// points, far more than any outline that passes this).
constexpr int kMaxFaceEdges = 36;
// Passes over the edges after which an outline that has not closed is given up.
constexpr int kMaxChainPasses = 51;

// The edges of the face being filled, as projected end points, and its outline.
struct Outline {
  double e1y[kMaxFaceEdges + 1], e1z[kMaxFaceEdges + 1];
  double e2y[kMaxFaceEdges + 1], e2z[kMaxFaceEdges + 1];
  double py[kMaxFaceEdges + 2], pz[kMaxFaceEdges + 2];
} ol;

void project(int c, double& y, double& z)
{
  double x = cb.cornxyz(1, c);
  y = cb.cornxyz(2, c);
  z = cb.cornxyz(3, c);
  if (sb.persp) perspproj(x, y, z, y, z);
}

bool bwscreenorprinter() { return sb.curmono && (sb.devcode == 0 || sb.devcode == 1); }

bool iscpface(int f)
{
  for (int i = 1; i <= cb.ncpface; i++)
    if (cb.cpface(i) == f) return true;
  return false;
}

// First edge of face f, 0 when it has none.
int firstedge(int f)
{
  for (int e = 1; e <= cb.nedge; e++)
    if (cb.edgecf(3, e) == f || cb.edgecf(4, e) == f) return e;
  return 0;
}

// A face is painted only when it faces the viewer: the normal's x component, or with
// perspective the cosine towards the eye from the midpoint of its first edge.
bool facesviewer(int f)
{
  double nx = cb.facenorm(1, f), ny = cb.facenorm(2, f), nz = cb.facenorm(3, f);
  if (!sb.persp) return nx >= sb.eps;
  int e = firstedge(f);
  if (e == 0) return false;
  double m[3];
  for (int k = 1; k <= 3; k++) m[k - 1] = 0.5 * (cb.cornxyz(k, cb.edgecf(1, e)) + cb.cornxyz(k, cb.edgecf(2, e)));
  double vx = sb.perspdist - m[0], vy = sb.projcen[0] - m[1], vz = sb.projcen[1] - m[2];
  double len = std::sqrt(vx * vx + vy * vy + vz * vz);
  return len > 0 && (nx * vx + ny * vy + nz * vz) / len >= sb.eps;
}

// Colour of face f in the shading pass; sets faceshade.
int shadecolour(int f)
{
  int colour;
  if (sb.drawmode == 5)
    colour = sb.anacol[cb.anaeye != 0 ? 1 : 0];
  else if (cb.nxtl > 1 && cb.xtlcolors)
    colour = bwscreenorprinter() ? patgreyof(cb.facextl(f) - 1) : cb.xtlcolor(std::clamp(cb.facextl(f), 1, kXtlSlots));
  else
    colour = bwscreenorprinter() ? patgreyof(0) : cb.xtlcolor(1);
  double dot = 0;
  for (int k = 1; k <= 3; k++) dot += cb.lightdir[k - 1] * cb.facenorm(k, f);
  double e = std::max(cb.cosdark, dot);
  double shade = cb.darkrange > 0 ? 1 - (1 - e) / cb.darkrange : (e >= 1 ? 1.0 : 0.0);
  cb.faceshade = std::clamp(shade, 0.0, 1.0);
  return colour;
}

// Whether fill i takes face f; sets the colour and fillpatno.
bool fillmatch(int i, int f, int& colour)
{
  if (cb.fillxtl(i) != 0 && cb.fillxtl(i) != cb.facextl(f)) return false;
  if (cb.filltype(i) == 1) {
    if (cb.faceform(f) != cb.fillform(i)) return false;
  } else if (cb.cartmode) {
    for (int k = 1; k <= 3; k++)
      if (std::fabs(cb.facecart(f, k) - cb.fillcart(k, i)) > sb.eps) return false;
  } else {
    for (int k = 1; k <= 3; k++)
      if (cb.facehkl(f, k) != cb.fillhkl(k, i)) return false;
  }
  if (cb.fillcolmode == 2) {
    int pat = std::clamp(cb.fillpat(i), 0, 15);
    colour = bwscreenorprinter() ? patgreyof(pat) : cb.fillcolor(i);
    cb.fillpatno = 15 - pat;
  } else {
    int form = std::clamp(cb.faceform(f), 1, kMaxForm);
    int pat = std::clamp(cb.formpat(form), 0, 15);
    colour = bwscreenorprinter() ? patgreyof(pat) : cb.formcolor(form);
    cb.fillpatno = pat;
  }
  return true;
}

// Collects the projected edges of face f; returns their number, 0 when there are
// none or too many (the message has been shown).
int collect(int f)
{
  int m = 0;
  for (int e = 1; e <= cb.nedge; e++) {
    if (cb.edgecf(3, e) != f && cb.edgecf(4, e) != f) continue;
    if (++m > kMaxFaceEdges) {
      msgbox("Too many edges on face for fill");
      return 0;
    }
    project(cb.edgecf(1, e), ol.e1y[m], ol.e1z[m]);
    project(cb.edgecf(2, e), ol.e2y[m], ol.e2z[m]);
  }
  return m;
}

bool same(double ay, double az, double by, double bz)
{
  return std::fabs(ay - by) <= sb.eps && std::fabs(az - bz) <= sb.eps;
}

}  // namespace

int faceoutline(int m)
{
  if (m < 2) return 0;
  bool taken[kMaxFaceEdges + 1] = {};
  int n = 2;
  ol.py[1] = ol.e1y[1];
  ol.pz[1] = ol.e1z[1];
  ol.py[2] = ol.e2y[1];
  ol.pz[2] = ol.e2z[1];
  for (int pass = 1; n < m; pass++) {
    if (pass > kMaxChainPasses) return 0;
    for (int e = 2; e <= m && n < m; e++) {
      if (taken[e]) continue;
      if (same(ol.e1y[e], ol.e1z[e], ol.py[n], ol.pz[n])) {
        n++;
        ol.py[n] = ol.e2y[e];
        ol.pz[n] = ol.e2z[e];
        taken[e] = true;
      } else if (same(ol.e2y[e], ol.e2z[e], ol.py[n], ol.pz[n])) {
        n++;
        ol.py[n] = ol.e1y[e];
        ol.pz[n] = ol.e1z[e];
        taken[e] = true;
      }
    }
  }
  for (int k = 1; k <= m; k++) addpolypt(k, ol.py[k], ol.pz[k]);
  addpolypt(m + 1, ol.py[1], ol.pz[1]);
  if (sb.devcode == 2) cb.npoly = m + 1;
  return 1;
}

void fillfaces()
{
  cb.cosdark = std::cos(cb.darkangle * sb.degrad);
  cb.darkrange = 1 - cb.cosdark;
  const bool shading = cb.shadeon != 0;
  const int npass = shading ? 1 : std::min(cb.nfill, kMaxFill);
  for (int i = 1; i <= npass; i++) {
    for (int f = 1; f <= cb.nface; f++) {
      if (shading && cb.imagedges && f > cb.nrealface) continue;
      int form = cb.faceform(f);
      if (form < 1 || form > kMaxForm || !cb.formon(form)) continue;
      if (iscpface(f) || !facesviewer(f)) continue;
      int colour;
      if (shading)
        colour = shadecolour(f);
      else if (!fillmatch(i, f, colour))
        continue;
      int m = collect(f);
      if (m == 0) continue;
      if (faceoutline(m)) {
        sb.pickcolor = colour;
        if (shading)
          fillface();
        else
          fillpoly(1);
      }
      killpoly();
    }
  }
}

}  // namespace vx
