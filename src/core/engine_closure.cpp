// Closure test of a calculated crystal, and the bounding faces ("imaginary edges") that
// close an open main crystal so that it can still be drawn.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_faces.h"
#include "core/engine_search.h"
#include "core/messages.h"
#include "core/slots.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "core/vec3.h"

namespace vx {

namespace {

// The program scales the bounding distance by 1.1 held in single precision.
constexpr double kBoundGrow = static_cast<double>(1.1f);
// Without any corner the bounding faces stand at 1.5 times the largest central distance.
constexpr double kBoundGrowEmpty = 1.5;

// Unit direction of edge e, corner 1 minus corner 2.
void edgedir(int e, double* u)
{
  int c1 = cb.edgecf(1, e), c2 = cb.edgecf(2, e);
  double len = 0.0;
  for (int k = 0; k < 3; k++) {
    u[k] = cb.cornxyz(k + 1, c1) - cb.cornxyz(k + 1, c2);
    len += u[k] * u[k];
  }
  len = std::sqrt(len);
  if (len > 0.0)
    for (int k = 0; k < 3; k++) u[k] /= len;
}

// Parallel (or antiparallel) unit directions: every component of the difference, or
// every component of the sum, within eps.
bool parallel(const double* a, const double* b)
{
  bool diff = true, sum = true;
  for (int k = 0; k < 3; k++) {
    if (std::fabs(a[k] - b[k]) > sb.eps) diff = false;
    if (std::fabs(a[k] + b[k]) > sb.eps) sum = false;
  }
  return diff || sum;
}

// Whether the edge directions of the current crystal span space.
bool edgesspan()
{
  int first = cb.edgefirst(cb.ixtl), last = cb.edgelast(cb.ixtl);
  double a[3], b[3], n[3] = {0, 0, 0}, u[3];
  edgedir(first, a);
  bool haveb = false;
  for (int e = first + 1; e <= last; e++) {
    edgedir(e, u);
    if (parallel(u, a)) continue;
    if (!haveb) {
      std::copy(u, u + 3, b);
      cross3(a, b, n);
      haveb = true;
      continue;
    }
    if (parallel(u, b)) continue;
    if (std::fabs(dot3(n, u)) > sb.eps) return true;
  }
  return false;
}

// Whether the faces of the current crystal enclose a volume: no direction u has
// n(f) . u <= 0 for every face. Such a u, when it exists, can be taken along the line
// of two of the faces (an extreme ray of the cone N u <= 0), so the pairs are tried.
// A crystal open in one direction can have more than three corners and edges that span
// space (a pyramid without its base), which the edge test alone takes for closed.
bool facesenclose()
{
  int first = cb.facefirst(cb.ixtl), last = cb.facelast(cb.ixtl);
  int keep = first;  // the face that last cut a direction off: it most often does again
  bool pair = false;
  for (int i = first; i < last; i++)
    for (int j = i + 1; j <= last; j++) {
      double u[3];
      const double* a = cb.facenorm.ptr(1, i);
      const double* b = cb.facenorm.ptr(1, j);
      cross3(a, b, u);
      double len = std::sqrt(dot3(u, u));
      if (len <= sb.eps) continue;
      pair = true;
      for (double s : {1.0, -1.0}) {
        auto cuts = [&](int f) {
          const double* n = cb.facenorm.ptr(1, f);
          return s * dot3(n, u) > sb.eps * len;
        };
        if (cuts(keep)) continue;
        int f = first;
        while (f <= last && !cuts(f)) f++;
        if (f > last) return false;
        keep = f;
      }
    }
  return pair;
}

// A standard-mode bounding face (h k l) at distance r. Bounding faces belong to the
// current crystal and to no form (faceform 0), so no form is marked as showing and the
// drawing tells them apart by their number (after nrealface).
bool addbound(int h, int k, int l, double r)
{
  if (!newface()) return false;
  int f = cb.nface;
  cb.facehkl(f, 1) = h;
  cb.facehkl(f, 2) = k;
  cb.facehkl(f, 3) = l;
  cb.facedist(f) = r;
  cb.facextl(f) = cb.ixtl;
  cb.faceform(f) = 0;
  return true;
}

struct Hkl {
  int h, k, l;
};

// Bounding faces by class, in the order they are appended.
bool addstandardbounds(double r)
{
  const Hkl topbottom[] = {{0, 0, 1}, {0, 0, -1}};
  const Hkl rhombo[] = {{1, 1, 1}, {-1, -1, -1}, {2, -1, -1}, {-1, -1, 2}, {-1, 2, -1}};
  const Hkl hexa[] = {{1, 0, 0}, {-1, 1, 0}, {0, -1, 0}};
  const Hkl hexafurther[] = {{0, 1, 0}, {-1, 0, 0}, {1, -1, 0}};
  const Hkl other[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
  auto add = [r](const auto& list) {
    for (const Hkl& x : list)
      if (!addbound(x.h, x.k, x.l, r)) return false;
    return true;
  };
  bool rhomb = cb.rhombax(cb.ixtl) != 0;
  bool trigonal = cb.hostclass >= 9 && cb.hostclass <= 13;
  bool hexagonal = cb.hostclass >= 21 && cb.hostclass <= 27;
  if (cb.rhombax(1) == 0 && !add(topbottom)) return false;
  if (trigonal || hexagonal) {
    if (rhomb ? !add(rhombo) : !add(hexa)) return false;
    if (hexagonal && !add(hexafurther)) return false;
    return true;
  }
  return add(other);
}

// Distance of the bounding faces: beyond every corner and every central distance of
// crystal 1.
double bounddist()
{
  double r = 0.0;
  for (int c = 1; c <= cb.ncorn; c++) {
    double r2 = 0.0;
    for (int k = 1; k <= 3; k++) r2 += cb.cornxyz(k, c) * cb.cornxyz(k, c);
    r = std::max(r, std::sqrt(r2));
  }
  for (int f = 1; f <= cb.formlast(1); f++) r = std::max(r, cb.formdist(f));
  return r * (cb.ncorn > 0 ? kBoundGrow : kBoundGrowEmpty);
}

// Faces, corners and edges of the current crystal, and whether they close a volume.
bool closed(int& nf, int& nc, int& ne)
{
  int x = cb.ixtl;
  nf = cb.facelast(x) - cb.facefirst(x) + 1;
  nc = cb.cornlast(x) - cb.cornfirst(x) + 1;
  ne = cb.edgelast(x) - cb.edgefirst(x) + 1;
  return nf > 3 && nc > 3 && ne > 3 && edgesspan() && (clipclosed(x) || facesenclose());
}

}  // namespace

void closetest(int& open)
{
  open = 0;
  int x = cb.ixtl;
  int nf, nc, ne;
  if (closed(nf, nc, ne)) return;

  char head[64];
  if (cb.nxtl < 2)
    std::snprintf(head, sizeof head, "Closed form not defined: ");
  else
    std::snprintf(head, sizeof head, "Closed form not defined for crystal %d: ", x);
  char counts[96];
  std::snprintf(counts, sizeof counts, "%d faces, %d corners, %d edges", std::max(nf, 0),
                std::max(nc, 0), std::max(ne, 0));
  std::string text = std::string(head) + counts;
  if (cb.nxtl > 1 || cb.ntwin != 0) {
    msgbox(text.c_str());
  } else {
    text += " - do you want to calculate again to find imaginary edges?";
    if (ui::question(ui::Ask::OkCancel, "", text) == ui::Answer::Ok) cb.imagedges = 1;
  }
  open = 1;
}

bool solidclosed()
{
  int nf, nc, ne;
  return closed(nf, nc, ne);
}

void cartbounds(double d) { cartimages(sb.rotaxis, d, 0); }

void addbounds()
{
  double r = bounddist();
  if (cb.cartmode != 0) {
    static const double dirs[6][3] = {{0, 0, 1}, {0, 0, -1}, {0, 1, 0},
                                      {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}};
    for (const auto& dir : dirs) {
      std::copy(dir, dir + 3, sb.rotaxis);
      cartbounds(r);
      if (sb.iabort) return;
    }
  } else if (!addstandardbounds(r)) {
    return;
  }

  cb.facelast(1) = cb.nface;
  cb.naddcorn = 0;
  cb.naddedge = 0;
  if (!calcsolid(true)) return;
  // Bounding faces stand on every side the symmetry gives them: a crystal still open
  // has faces that point nowhere or nowhere new (a form along one line, singular
  // symmetry matrices), and there is nothing to draw.
  int nf, nc, ne;
  if (closed(nf, nc, ne)) return;
  char text[200];
  std::snprintf(text, sizeof text,
                "Closed form not defined even with imaginary edges: %d faces, %d corners, %d edges - "
                "calculation stopped",
                std::max(nf, 0), std::max(nc, 0), std::max(ne, 0));
  msgbox(text);
  sb.iabort = 1;
}

}  // namespace vx
