#include "core/individual.h"

#include <algorithm>
#include <cmath>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/matrix.h"
#include "core/state_block.h"
#include "core/vec3.h"

namespace vx {

namespace {

// Whether the last calculation crossed the bodies of a twin (twinmode 2) or of an
// intergrowth (interedges): then the crossing stage noted where its corners and edges
// start, in ncornind and nxedge (the last crystal's runs take them in as well, so that
// the runs of all crystals end at ncorn and nedge). Without it ncornind may be left
// from an older calculation.
bool crossed()
{
  const bool twin = cb.twinon != 0 && cb.ntwin > 0 && cb.epion == 0 && cb.twinmode == 2;
  const bool guests = cb.epion != 0 && cb.interedges != 0;
  return twin || guests;
}

// The last of the individuals' own edges and corners: the intercrystal ones follow.
int ownend() { return crossed() && cb.nxedge >= 0 && cb.nxedge < cb.nedge ? cb.nxedge : cb.nedge; }
int owncornend() { return crossed() && cb.ncornind >= 0 && cb.ncornind < cb.ncorn ? cb.ncornind : cb.ncorn; }

bool onface(int e, int f) { return cb.edgecf(3, e) == f || cb.edgecf(4, e) == f; }

// A smaller determinant of the sums of n n^T leaves the normals too near one plane to
// fix a turn or a centre by: unit normals that span space give one of order 1 and more.
constexpr double kFlatNormals = 1e-9;

// x = a^-1 b for the 3 x 3 matrix a; false, x left alone, when a is nearly singular.
bool solve3(const double* a, const double* b, double* x)
{
  double d = 0.0, ainv[9];
  det3(a, d);
  if (!(std::fabs(d) > kFlatNormals)) return false;
  inv3(a, ainv, d);
  for (int r = 0; r < 3; r++) x[r] = ainv[r] * b[0] + ainv[r + 3] * b[1] + ainv[r + 6] * b[2];
  return true;
}

// The turn of twin individual x, from its faces' normals: face f of crystal 1 became
// face f + (x - 1) F1 with the normal M n(f). M = B A^-1 with A = sum n n^T and
// B = sum M n n^T over the faces of forms (a composition plane takes the normal of its
// plane instead). The normals as they stand now give M in the current view frame, as
// every turn of the view turns both alike.
void lawturn(int x, double* m)
{
  double a[9] = {}, b[9] = {};
  for (int f = 1; f <= cb.twinnface; f++) {
    const int g = individualface(x, f);
    if (g == 0 || cb.faceform(f) < 1) continue;
    for (int r = 0; r < 3; r++)
      for (int c = 0; c < 3; c++) {
        a[r + 3 * c] += cb.facenorm(r + 1, f) * cb.facenorm(c + 1, f);
        b[r + 3 * c] += cb.facenorm(r + 1, g) * cb.facenorm(c + 1, f);
      }
  }
  double d = 0.0, ainv[9];
  det3(a, d);
  if (!(std::fabs(d) > kFlatNormals)) return;
  inv3(a, ainv, d);
  std::copy(ainv, ainv + 9, m);
  matmul3(b, m);
}

// The centre of epitaxial crystal x, moved onto its host: each face of a form lies at
// its form's central distance d from it, so that n . o = facedist - d, solved for o in
// the least squares over the crystal's faces of forms.
void guestorigin(int x, double* o)
{
  double a[9] = {}, b[3] = {};
  const Run faces = individual(x).faces;
  for (int f = faces.first; f <= faces.last; f++) {
    const int k = cb.faceform(f);
    if (k < 1 || k > std::min(cb.nform, kMaxForm)) continue;
    const double r = cb.facedist(f) - cb.formdist(k);
    for (int i = 0; i < 3; i++) {
      b[i] += cb.facenorm(i + 1, f) * r;
      for (int j = 0; j < 3; j++) a[i + 3 * j] += cb.facenorm(i + 1, f) * cb.facenorm(j + 1, f);
    }
  }
  solve3(a, b, o);
}

// Crystal 1's axes a, b, c as the columns of m (column by column); false when they
// span no space.
bool axesof1(double* m, double& d)
{
  for (int c = 0; c < 3; c++)
    for (int r = 0; r < 3; r++) m[r + 3 * c] = cb.axismat(c + 1, r + 1, 1);
  det3(m, d);
  return std::isfinite(d) && d != 0.0;
}

}  // namespace

int lastxtl() { return std::clamp(cb.nxtl, 0, kMaxXtl); }

bool twinindividual(int x)
{
  if (x < 2 || x > lastxtl() || cb.twinon == 0 || cb.ntwin < 1 || cb.epion != 0) return false;
  const int n = cb.twinnface;
  return n > 0 && x * n <= cb.nface && cb.facefirst(x) == (x - 1) * n + 1 && cb.facelast(x) == x * n;
}

Individual individual(int x)
{
  Individual i;
  if (x < 1 || x > lastxtl()) return i;
  i.xtl = x;
  i.faces = {std::max(cb.facefirst(x), 1), std::min(cb.facelast(x), cb.nface)};
  i.corners = {std::max(cb.cornfirst(x), 1), std::min({cb.cornlast(x), owncornend(), kMaxCorn})};
  i.edges = {std::max(cb.edgefirst(x), 1), std::min({cb.edgelast(x), ownend(), kMaxEdge})};
  i.axes = twinindividual(x) ? 1 : x;
  return i;
}

Run ownedges() { return {1, std::min(ownend(), kMaxEdge)}; }

Run crossedges() { return {ownend() + 1, std::min(cb.nedge, kMaxEdge)}; }

Run crosscorners() { return {owncornend() + 1, std::min(cb.ncorn, kMaxCorn)}; }

std::vector<int> faceedges(int f, bool crossings)
{
  std::vector<int> out;
  const Individual x = individual(f >= 1 && f <= cb.nface ? cb.facextl(f) : 0);
  // A face outside its individual's run (a model no calculation made) is looked for
  // among all the own edges.
  const Run own = x.faces.has(f) ? x.edges : ownedges();
  for (int e = own.first; e <= own.last; e++)
    if (onface(e, f)) out.push_back(e);
  if (crossings) {
    const Run cross = crossedges();
    for (int e = cross.first; e <= cross.last; e++)
      if (onface(e, f)) out.push_back(e);
  }
  return out;
}

void facenormal(int f, double* n)
{
  for (int k = 0; k < 3; k++) n[k] = cb.facenorm(k + 1, f);
}

double facing(int f, const double* p, const double* eye)
{
  if (f < 1 || f > std::min(cb.nface, kMaxFace)) return -1.0;
  double n[3];
  facenormal(f, n);
  if (!sb.persp) return n[0];
  const double at[3] = {sb.perspdist, sb.projcen[0], sb.projcen[1]};
  const double* e = eye ? eye : at;
  const double u[3] = {e[0] - p[0], e[1] - p[1], e[2] - p[2]};
  const double len = std::sqrt(dot3(u, u));
  if (!(len > 0)) return n[0];
  return dot3(n, u) / len;
}

double facing(int f)
{
  if (f < 1 || f > std::min(cb.nface, kMaxFace)) return -1.0;
  const double c[3] = {cb.facecen(f, 1), cb.facecen(f, 2), cb.facecen(f, 3)};
  return facing(f, c);
}

bool iscpface(int f)
{
  for (int i = 1; i <= std::min(cb.ncpface, kMaxCpFace); i++)
    if (cb.cpface(i) == f) return true;
  return false;
}

int individualface(int x, int f)
{
  if (x == 1) return individual(1).faces.has(f) ? f : 0;
  if (!twinindividual(x) || f < 1 || f > cb.twinnface) return 0;
  return f + (x - 1) * cb.twinnface;
}

Placement placement(int x)
{
  Placement pl;
  if (twinindividual(x)) {
    lawturn(x, pl.turn);
    // The engine scales the corners of the individual made by the t-th law it used.
    if (cb.twinmode != 0 && cb.twinscaleon != 0 && x - 1 <= kMaxCp) pl.scale = cb.twinscale(x - 1);
  } else if (x >= 2 && x <= lastxtl() && cb.epion != 0) {
    guestorigin(x, pl.origin);
  }
  return pl;
}

void intoaxes(const Placement& pl, const double* p, double* q)
{
  double d[3];
  for (int k = 0; k < 3; k++) d[k] = p[k] - pl.origin[k];
  const double s = pl.scale != 0.0 ? pl.scale : 1.0;
  // The turn is orthogonal: its inverse is its transpose.
  for (int r = 0; r < 3; r++) q[r] = dot3(pl.turn + 3 * r, d) / s;
}

bool tocrystalframe(const double* v, double* r)
{
  double m[9], d = 0.0, minv[9];
  if (!axesof1(m, d)) return false;
  inv3(m, minv, d);
  for (int i = 0; i < 3; i++) r[i] = minv[i] * v[0] + minv[i + 3] * v[1] + minv[i + 6] * v[2];
  return true;
}

bool fromcrystalframe(const double* r, double* v)
{
  double m[9], d = 0.0;
  if (!axesof1(m, d)) return false;
  for (int i = 0; i < 3; i++) v[i] = m[i] * r[0] + m[i + 3] * r[1] + m[i + 6] * r[2];
  return true;
}

}  // namespace vx
