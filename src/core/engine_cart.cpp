// Cartesian mode: a form is a normal in model coordinates and the symmetry is the
// list of 3 x 3 matrices read from the crystal's symmetry file; every face takes
// part in the corner search (no sectors).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/cell.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_index.h"
#include "core/formlist.h"
#include "core/messages.h"
#include "core/slots.h"
#include "core/state_block.h"
#include "core/tolerances.h"
#include "core/vec3.h"

namespace vx {

namespace {


const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Symmetry matrices of the current crystal. A crystal without matrices, or above the
// crystals that have a matrix table (kSymMatXtl), has the identity alone: its forms
// are its faces.
bool nomatrices() { return cb.ixtl > kSymMatXtl || cb.nsymmat(cb.ixtl) <= 0; }

int nmatrices()
{
  if (nomatrices()) return 1;
  int n = cb.nsymmat(cb.ixtl);
  return n > kMaxSymMat ? kMaxSymMat : n;
}

const double* matrix(int m) { return nomatrices() ? identity : cb.symmat.ptr(1, m, cb.ixtl); }

// While cartforms runs, the normals it has written are indexed: faces are only
// appended and keep their normals, so the index catches up with nface on each query.
struct ExpansionIndex {
  bool live = false;
  int upto = 0;  // faces facefirst..upto are entered
  PointIndex normals{kSameDir};
};
ExpansionIndex expansion;

// First face of the current crystal (from its first face to nface) whose normal agrees
// with v within tol; 0 when none.
int samenormal(const double v[3], double tol)
{
  if (expansion.live) {
    for (int g = expansion.upto + 1; g <= cb.nface; g++) {
      const double w[3] = {cb.facecart(g, 1), cb.facecart(g, 2), cb.facecart(g, 3)};
      expansion.normals.add(w, g);
      expansion.upto = g;
    }
    int g = expansion.normals.find(v, tol);
    return g <= cb.nface ? g : 0;
  }
  for (int g = cb.facefirst(cb.ixtl); g <= cb.nface; g++)
    if (std::fabs(cb.facecart(g, 1) - v[0]) <= tol && std::fabs(cb.facecart(g, 2) - v[1]) <= tol &&
        std::fabs(cb.facecart(g, 3) - v[2]) <= tol)
      return g;
  return 0;
}

// The index is live from here to the end of the scope.
struct LiveExpansion {
  LiveExpansion(int first, int expected)
  {
    expansion.normals.clear(expected);
    expansion.upto = first - 1;
    expansion.live = true;
  }
  ~LiveExpansion() { expansion.live = false; }
  LiveExpansion(const LiveExpansion&) = delete;
  LiveExpansion& operator=(const LiveExpansion&) = delete;
};

}  // namespace

bool cartimages(const double* v, double d, int form)
{
  int x = cb.ixtl;
  int nsign = cb.acentric(x) == 1 ? 1 : 2;
  for (int s = 1; s <= nsign; s++) {
    double sign = s == 1 ? 1.0 : -1.0;
    for (int m = 1; m <= nmatrices(); m++) {
      const double* a = matrix(m);
      double w[3];
      for (int r = 0; r < 3; r++) w[r] = sign * (a[r] * v[0] + a[r + 3] * v[1] + a[r + 6] * v[2]);
      if (!normalise3(w) || samenormal(w, kSameDir)) continue;
      if (!newface()) return false;
      int g = cb.nface;
      for (int k = 1; k <= 3; k++) {
        cb.facecart(g, k) = w[k - 1];
        cb.facenorm(k, g) = w[k - 1];
        cb.facehkl(g, k) = 0;
      }
      cb.faceform(g) = form;
      cb.facedist(g) = d;
      cb.facextl(g) = x;
    }
  }
  return true;
}

void cartforms()
{
  int x = cb.ixtl;
  cb.iface1 = cb.iface2 = cb.facefirst(x) = cb.nface + 1;
  // Each form gives a face for each matrix and sign, and the face table holds no more than maxface.
  int forms = cb.formlast(x) - cb.formfirst(x) + 1;
  LiveExpansion live(cb.facefirst(x), std::min(2 * nmatrices() * std::max(forms, 0), cb.maxface - cb.nface));
  if (x > kSymMatXtl && cb.formfirst(x) <= cb.formlast(x)) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "Symmetry matrices are kept for crystals 1 to %d only - crystal %d is calculated "
                  "without symmetry",
                  kSymMatXtl, x);
    msgbox(text);
  }
  for (int f = cb.formfirst(x); f >= 1 && f <= cb.formlast(x);) {
    double v[3] = {cb.formcart(f, 1), cb.formcart(f, 2), cb.formcart(f, 3)};
    if (!normalise3(v)) {
      msgbox("Form normal 0 0 0 is not a direction - delete this one");
      removeform(f);
      continue;
    }
    if (samenormal(v, sb.eps)) {
      msgbox("Form already defined - delete this one");
      removeform(f);
      continue;
    }
    const double normal[3] = {cb.formcart(f, 1), cb.formcart(f, 2), cb.formcart(f, 3)};
    int before = cb.nface;
    if (!cartimages(normal, cb.formdist(f), f)) break;
    if (cb.nface == before) {
      // Every image vanished (a singular matrix) or repeats a face: the form draws nothing.
      char text[200];
      std::snprintf(text, sizeof text, "Form %g %g %g gives no new face with the symmetry matrices of crystal %d",
                    normal[0], normal[1], normal[2], x);
      msgbox(text);
    }
    f++;
  }
  cb.iface1 = cb.nface;
  cb.facelast(x) = cb.nface;
}

void cartreset()
{
  int x = cb.ixtl;
  setcell(x, kUnitCell);
  for (int i = 1; i <= 3; i++)
    for (int k = 1; k <= 3; k++) {
      cb.axismat(i, k, x) = i == k ? 1.0 : 0.0;
      cb.axisinv(i, k, x) = i == k ? 1.0 : 0.0;
    }
  cb.nactive = 0;
  for (int f = cb.facefirst(x); f >= 1 && f <= cb.nface; f++) cb.iactive(++cb.nactive) = f;
}

}  // namespace vx
