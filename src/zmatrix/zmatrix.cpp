#include "zmatrix/zmatrix.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

#include "core/engine.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "core/vec3.h"

namespace vx {

ZmatData zm;

namespace {

// Stands in for a dihedral atom when atom 3 is placed: a dihedral of 0 puts atom 3 on
// this point's side of the x axis, the side of positive y.
constexpr double kAtom3Ref[3] = {100.0, 100.0, 0.0};

// out = (a x b) / |a x b|; false, out unset, when a and b are parallel within eps
// (relative to their lengths).
bool crossunit(const double* a, const double* b, double* out)
{
  double c[3];
  cross3(a, b, c);
  const double scale = std::sqrt(dot3(a, a) * dot3(b, b));
  const double len = std::sqrt(dot3(c, c));
  if (!(len > sb.eps * scale) || !(len > 0.0)) return false;
  for (int k = 0; k < 3; k++) out[k] = c[k] / len;
  return true;
}

// u = v / |v| (u may be v), the same for v at any scale: v is first divided by its
// largest component, so that no square of a component underflows or overflows. False,
// u unset, when v has no direction: zero, not finite, or so short that its largest
// component is no normal double, which keeps too few digits for the typed direction.
bool unitdirection(const double* v, double* u)
{
  const double big = std::max({std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[2])});
  if (!std::isfinite(v[0]) || !std::isfinite(v[1]) || !std::isfinite(v[2]) ||
      !(big >= std::numeric_limits<double>::min()))
    return false;
  double s[3] = {v[0] / big, v[1] / big, v[2] / big};
  const double len = std::sqrt(dot3(s, s));
  for (int k = 0; k < 3; k++) u[k] = s[k] / len;
  return true;
}

// Arccos in degrees of a dot product of unit vectors, which rounding may carry a
// little past +-1.
double acosdeg(double c)
{
  return std::acos(std::clamp(c, -1.0, 1.0)) / sb.degrad;
}

// p = m p, m column by column: p1 (column 1) + p2 (column 2) + p3 (column 3).
void turn(const double* m, double* p)
{
  double q[3];
  for (int i = 0; i < 3; i++) q[i] = m[i] * p[0] + m[i + 3] * p[1] + m[i + 6] * p[2];
  std::copy(q, q + 3, p);
}

// "row n: ..." with the row's atom number n; format holds one "%d", for n.
std::string rowtext(const char* format, int row)
{
  char text[160];
  std::snprintf(text, sizeof text, format, row);
  return text;
}

// Why atoms a and b (1-based, different) of the rows lie at one place: a bond
// distance too short to tell them apart (eps) in the row of the later of them that
// puts it onto the earlier one
// (the row of atom 2 always bonds to atom 1) names that row; otherwise row k + 1,
// which takes them as its bond and angle atom.
std::string oneplace(const std::vector<ZmatRow>& rows, int k, int a, int b)
{
  const int later = std::max(a, b), earlier = std::min(a, b);
  const ZmatRow& r = rows[static_cast<std::size_t>(later - 1)];
  if (a != b && (later == 2 || r.bondatom == earlier) && std::fabs(r.dist) <= sb.eps) {
    char text[160];
    std::snprintf(text, sizeof text, "row %d: the bond distance %g puts atom %d at the place of atom %d", later,
                  r.dist + 0.0, later, earlier);
    return text;
  }
  return rowtext("row %d: the bond atom and the angle atom lie at one place", k + 1);
}

// Places atom k + 1 (k >= 2) from the atoms before it in p. False, with the text that
// says why, when the bond and the angle atom lie at one place or the reference
// direction lies on their line.
bool place(const std::vector<ZmatRow>& rows, int k, std::vector<ZmatAtom>& p, std::string& why)
{
  const ZmatRow& r = rows[static_cast<std::size_t>(k)];
  const double* pb = p[r.bondatom - 1].xyz;
  const double* pa = p[r.angatom - 1].xyz;
  double u[3] = {pa[0] - pb[0], pa[1] - pb[1], pa[2] - pb[2]};
  if (!(std::sqrt(dot3(u, u)) > sb.eps) || !normalise3(u)) {
    why = oneplace(rows, k, r.bondatom, r.angatom);
    return false;
  }
  double* out = p[k].xyz;
  if (std::fabs(r.angle - 180.0) < sb.eps) {  // linear: beyond B on the line A-B
    for (int i = 0; i < 3; i++) out[i] = pb[i] - r.dist * u[i];
    return true;
  }
  const double* ref = k == 2 ? kAtom3Ref : p[r.dihatom - 1].xyz;
  double v[3] = {pa[0] - ref[0], pa[1] - ref[1], pa[2] - ref[2]};
  double e1[3], e2[3];
  if (!crossunit(u, v, e1) || !crossunit(u, e1, e2)) {
    why = rowtext(k == 2 ? "row %d: the bond atom and the angle atom lie on a line with the point (100, 100, 0)"
                         : "row %d: the dihedral atom lies on the line of the bond atom and the angle atom",
                  k + 1);
    return false;
  }
  const double th = r.angle * sb.degrad, ph = r.dihed * sb.degrad;
  for (int i = 0; i < 3; i++) {
    const double w = std::sin(ph) * e1[i] + std::cos(ph) * e2[i];
    out[i] = pb[i] + r.dist * std::cos(th) * u[i] + r.dist * std::sin(th) * w;
  }
  return true;
}

// Turns the first three atoms so that atom 2 lies along the bond vector and the plane
// of atoms 1 to 3 has the given normal, then moves atom 1 to the position.
void orient(const double* o, std::vector<ZmatAtom>& p)
{
  const double x[3] = {1.0, 0.0, 0.0};
  double f[3] = {0.0, 0.0, -1.0};
  const double* vec = o + 3;
  const double* normal = o + 6;
  double m[9];
  double axis[3];
  const bool alongx = !crossunit(x, vec, axis);
  if (!alongx || vec[0] < 0.0) {  // along +x there is nothing to turn
    if (!alongx) {
      turnmatrix(axis, acosdeg(dot3(x, vec)), m);
    } else {  // along -x: any axis normal to x does; the z axis keeps the frame's plane
      // Written out: 180 degrees of the program's pi would leave atom 2 off the axis.
      static const double halfz[9] = {-1.0, 0.0, 0.0, 0.0, -1.0, 0.0, 0.0, 0.0, 1.0};
      std::copy(halfz, halfz + 9, m);
    }
    turn(m, p[1].xyz);
    turn(m, p[2].xyz);
    turn(m, f);
  }
  double fn[3];
  cross3(f, normal, fn);
  double angle = acosdeg(dot3(f, normal));
  if (dot3(vec, fn) < 0.0) angle = -angle;
  turnmatrix(vec, angle, m);
  turn(m, p[2].xyz);
  for (int a = 0; a < 3; a++)
    for (int i = 0; i < 3; i++) p[a].xyz[i] += o[i];
}

}  // namespace

void zmatdefaults(double* orient)
{
  static const double d[9] = {0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, -1.0};
  std::copy(d, d + 9, orient);
}

bool zmatgrow()
{
  try {
    const auto n = static_cast<std::size_t>(zm.maxzmat + zmatinc);
    std::vector<ZmatRow> rows(n);
    std::vector<ZmatAtom> cart(n);
    std::copy(zm.zmatrow.begin(), zm.zmatrow.end(), rows.begin());
    std::copy(zm.zmatcart.begin(), zm.zmatcart.end(), cart.begin());
    zm.zmatrow.swap(rows);
    zm.zmatcart.swap(cart);
  } catch (const std::bad_alloc&) {
    ui::message(kRefusalTitle, "Increased allocation of memory for Z-matrix FAILED");
    return false;
  }
  zm.maxzmat += zmatinc;
  return true;
}

bool zmatinsert(int n)
{
  if (zm.nzmat >= zm.maxzmat && !zmatgrow()) return false;
  const int at = std::clamp(n, 0, zm.nzmat);
  std::move_backward(zm.zmatrow.begin() + at, zm.zmatrow.begin() + zm.nzmat, zm.zmatrow.begin() + zm.nzmat + 1);
  zm.zmatrow[at] = ZmatRow{};
  setzmatlabel(zm.zmatrow[at].label, "XX");
  zm.nzmat++;
  return true;
}

void zmatdelete(int n)
{
  if (n < 0 || n >= zm.nzmat) return;
  std::move(zm.zmatrow.begin() + n + 1, zm.zmatrow.begin() + zm.nzmat, zm.zmatrow.begin() + n);
  zm.nzmat--;
  zm.zmatrow[zm.nzmat] = ZmatRow{};
}

void zmatswap(int n)
{
  if (n < 0 || n + 1 >= zm.nzmat) return;
  std::swap(zm.zmatrow[n], zm.zmatrow[n + 1]);
}

void zmatclear()
{
  std::fill(zm.zmatrow.begin(), zm.zmatrow.end(), ZmatRow{});
  zm.nzmat = 0;
}

void setzmatlabel(char* label, std::string_view text)
{
  if (text.empty()) text = "XX";
  char kept[kZmatLabelMax + 2] = {};  // text may be label itself
  const std::size_t n = std::min<std::size_t>(text.size(), kZmatLabelMax);
  for (std::size_t i = 0; i < n; i++) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    kept[i] = c <= ' ' || c == 0x7f ? '_' : text[i];
  }
  std::memcpy(label, kept, sizeof kept);
}

ZmatOrientRule zmatorientrule(double* orient)
{
  double o[9];
  std::copy(orient, orient + 9, o);
  double* v = o + 3;
  double* n = o + 6;
  // Everything is decided on the unit vectors, so that a vector typed as (0, 1e-7, 0)
  // is taken as (0, 1, 0) is.
  if (!unitdirection(v, v)) return {ZmatOrientResult::Refused, "The 1-2 bond vector cannot be zero", kRefusalTitle};
  if (!unitdirection(n, n)) return {ZmatOrientResult::Refused, "The plane normal cannot be zero", kRefusalTitle};
  ZmatOrientRule rule;
  if (std::fabs(dot3(v, n)) > kZmatPerpTol) {
    rule = {ZmatOrientResult::Replaced, "Vector and plane not parallel - plane will be reset to default",
            kWarningTitle};
    // + 0.0 turns a negated zero into 0, which the dialog's fields would show as "-0".
    // Of a unit vector, (0, -vz, vy) is at least eps long when chosen, and (-vz, 0, vx)
    // nearly 1: either has a direction.
    if (std::fabs(v[1]) > sb.eps || std::fabs(v[2]) > sb.eps) {
      n[0] = 0.0, n[1] = -v[2] + 0.0, n[2] = v[1];
    } else {
      n[0] = -v[2] + 0.0, n[1] = 0.0, n[2] = v[0];
    }
    unitdirection(n, n);
  }
  // Within the tolerance the normal is taken as meant to be perpendicular, and made
  // so (Gram-Schmidt), so that the plane of atoms 1 to 3 gets exactly this normal.
  const double along = dot3(n, v);
  if (along != 0.0) {
    for (int k = 0; k < 3; k++) n[k] -= along * v[k];
    unitdirection(n, n);
  }
  std::copy(o, o + 9, orient);
  return rule;
}

std::string zmatcheckrows(const ZmatData& z)
{
  static const char* const kWhat[3] = {"bond", "angle", "dihedral"};
  char text[160];
  for (int k = 1; k < z.nzmat; k++) {
    const ZmatRow& r = z.zmatrow[static_cast<std::size_t>(k)];
    // A length of 0 or less would put the atom onto its bond atom or mirror it through
    // that atom, which turns the bond angle into its supplement.
    if (!(r.dist > 0.0)) {
      std::snprintf(text, sizeof text, "row %d: the bond distance %g must be greater than 0", k + 1, r.dist + 0.0);
      return text;
    }
    if (k < 2) continue;
    const int atoms[3] = {r.bondatom, r.angatom, r.dihatom};
    for (int i = 0; i < (k == 2 ? 2 : 3); i++) {
      if (atoms[i] >= 1 && atoms[i] <= k) continue;
      std::snprintf(text, sizeof text, "row %d: %s atom %d is not one of atoms 1 to %d", k + 1, kWhat[i],
                    atoms[i], k);
      return text;
    }
  }
  return "";
}

std::string zmatconv()
{
  if (std::string bad = zmatcheckrows(zm); !bad.empty()) return bad;
  const std::size_t n = std::min(static_cast<std::size_t>(std::max(zm.nzmat, 0)), zm.zmatrow.size());
  if (zm.zmatcart.size() < n) zm.zmatcart.resize(n);
  std::vector<ZmatAtom> p(n);
  for (std::size_t k = 0; k < n; k++) {
    const ZmatRow& r = zm.zmatrow[k];
    std::memcpy(p[k].label, r.label, sizeof p[k].label);
    p[k].type = r.type;
    if (k == 1) p[k].xyz[0] = r.dist;
    std::string why;
    if (k >= 2 && !place(zm.zmatrow, static_cast<int>(k), p, why)) return why;
    if (k == 2) orient(zm.zmatorient, p);
  }
  std::copy(p.begin(), p.end(), zm.zmatcart.begin());
  return {};
}

}  // namespace vx
