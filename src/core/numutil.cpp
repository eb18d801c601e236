#include "core/numutil.h"

#include <cmath>

#include "core/state_block.h"

namespace vx {

namespace {

// Pivots outside these magnitudes make matinv give up with determinant 0: below, the
// matrix is singular for every purpose of the program; above, the reciprocal and the
// products of the reduction lose all precision.
constexpr double pivotmin = 1e-20;
constexpr double pivotmax = 1e30;

// 16-bit drawing component of a colour byte: 257.001 rather than 257 keeps the
// result of the truncation safely above b x 257 (0 -> 0, 255 -> 65535).
constexpr double qdscale = 257.001;

// Element (i, j), 1-based, of an n x n matrix stored column by column.
inline double& el(double* a, int n, int i, int j) { return a[(i - 1) + n * (j - 1)]; }

}  // namespace

// Gauss-Jordan elimination with full pivoting in the classical scheme (IBM Scientific
// Subroutine Package, MINV): each interchange negates the moved row or column, so the
// product of the pivots is the determinant itself; the interchanges are undone at
// the end in reverse order.
void matinv(double* a, int n, double& d, int* l, int* m)
{
  d = 1.0;
  for (int k = 1; k <= n; k++) {
    // 1. pivot: the largest element of the remaining block, column by column
    double piv = el(a, n, k, k);
    l[k - 1] = k;
    m[k - 1] = k;
    for (int j = k; j <= n; j++)
      for (int i = k; i <= n; i++)
        if (std::fabs(el(a, n, i, j)) > std::fabs(piv)) {
          piv = el(a, n, i, j);
          l[k - 1] = i;
          m[k - 1] = j;
        }
    // 2. bring it to (k, k)
    const int lk = l[k - 1];
    if (lk > k)
      for (int j = 1; j <= n; j++) {
        const double hold = -el(a, n, k, j);
        el(a, n, k, j) = el(a, n, lk, j);
        el(a, n, lk, j) = hold;
      }
    const int mk = m[k - 1];
    if (mk > k)
      for (int i = 1; i <= n; i++) {
        const double hold = -el(a, n, i, k);
        el(a, n, i, k) = el(a, n, i, mk);
        el(a, n, i, mk) = hold;
      }
    // 3. singular (written so that a NaN pivot counts as singular too)
    if (!(std::fabs(piv) >= pivotmin && std::fabs(piv) <= pivotmax)) {
      d = 0.0;
      return;
    }
    // 4. column k by minus the pivot
    for (int i = 1; i <= n; i++)
      if (i != k) el(a, n, i, k) /= -piv;
    // 5. reduce the rest
    for (int i = 1; i <= n; i++) {
      if (i == k) continue;
      const double hold = el(a, n, i, k);
      for (int j = 1; j <= n; j++)
        if (j != k) el(a, n, i, j) += hold * el(a, n, k, j);
    }
    // 6. row k by the pivot
    for (int j = 1; j <= n; j++)
      if (j != k) el(a, n, k, j) /= piv;
    // 7. determinant and reciprocal pivot
    d *= piv;
    el(a, n, k, k) = 1.0 / piv;
  }
  // Undo the interchanges: a row exchange of the matrix is a column exchange of its
  // inverse and vice versa.
  for (int k = n - 1; k >= 1; k--) {
    const int lk = l[k - 1];
    if (lk > k)
      for (int j = 1; j <= n; j++) {
        const double hold = el(a, n, j, k);
        el(a, n, j, k) = -el(a, n, j, lk);
        el(a, n, j, lk) = hold;
      }
    const int mk = m[k - 1];
    if (mk > k)
      for (int i = 1; i <= n; i++) {
        const double hold = el(a, n, k, i);
        el(a, n, k, i) = -el(a, n, mk, i);
        el(a, n, mk, i) = hold;
      }
  }
}

void unitmat(double* a)
{
  for (int j = 1; j <= 3; j++)
    for (int i = 1; i <= 3; i++) el(a, 3, i, j) = i == j ? 1.0 : 0.0;
}

void matmul3(const double* a, double* b)
{
  double t[9];
  for (int j = 1; j <= 3; j++)
    for (int i = 1; i <= 3; i++) {
      double s = 0.0;
      for (int k = 1; k <= 3; k++) s += a[(i - 1) + 3 * (k - 1)] * b[(k - 1) + 3 * (j - 1)];
      t[(i - 1) + 3 * (j - 1)] = s;
    }
  for (int k = 0; k < 9; k++) b[k] = t[k];
}

int rgbcomp(int color, int part)
{
  if (part < 0 || part > 2) return 0;
  return static_cast<int>((static_cast<unsigned>(color) >> (8 * part)) & 0xffu);
}

int rgbpack(int r, int g, int b)
{
  const unsigned u = static_cast<unsigned>(r) | ((static_cast<unsigned>(g) << 8) & 0xff00u) |
                     ((static_cast<unsigned>(b) << 16) & 0xff0000u);
  return static_cast<int>(u);
}

int rgb16pack(int r, int g, int b)
{
  auto high = [](int c) {
    const double u = static_cast<std::uint16_t>(c);  // -1 -> 65535
    return static_cast<int>(u * (1.0 / 256));
  };
  return rgbpack(high(r), high(g), high(b));
}

std::int16_t qdcomp(int color, int part)
{
  if (part < 0 || part > 2) return 0;
  int v = static_cast<int>(rgbcomp(color, part) * qdscale);
  if (v > 32767) v -= 65536;
  return static_cast<std::int16_t>(v);
}

void keepscale(int restore)
{
  auto& k = sb.sclsave;
  if (restore == 0) {
    k.scalescr = sb.scalescr;
    k.scalepr = sb.scalepr;
    k.scalepl = sb.scalepl;
    k.rescale = sb.rescale;
    k.origin[0] = sb.origin[0];
    k.origin[1] = sb.origin[1];
    k.scalemode = sb.scalemode;
    k.autocen = sb.autocen;
  } else {
    sb.scalescr = k.scalescr;
    sb.scalepr = k.scalepr;
    sb.scalepl = k.scalepl;
    sb.rescale = k.rescale;
    sb.origin[0] = k.origin[0];
    sb.origin[1] = k.origin[1];
    sb.scalemode = k.scalemode;
    sb.autocen = k.autocen;
  }
}

}  // namespace vx
