#include "core/matrix.h"

#include <cmath>

namespace vx {

namespace {

// Pivots outside these magnitudes make matinv give up with determinant 0: below, the
// matrix is singular for every purpose of the program; above, the reciprocal and the
// products of the reduction lose all precision.
constexpr double pivotmin = 1e-20;
constexpr double pivotmax = 1e30;

// Element (i, j), 1-based, of an n x n matrix stored column by column.
inline double& el(double* a, int n, int i, int j) { return a[(i - 1) + n * (j - 1)]; }

// x, y = y, -x: one interchange of the reduction.
void swapnegated(double& x, double& y)
{
  const double hold = -x;
  x = y;
  y = hold;
}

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
      for (int j = 1; j <= n; j++) swapnegated(el(a, n, k, j), el(a, n, lk, j));
    const int mk = m[k - 1];
    if (mk > k)
      for (int i = 1; i <= n; i++) swapnegated(el(a, n, i, k), el(a, n, i, mk));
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
      for (int j = 1; j <= n; j++) swapnegated(el(a, n, j, lk), el(a, n, j, k));
    const int mk = m[k - 1];
    if (mk > k)
      for (int i = 1; i <= n; i++) swapnegated(el(a, n, mk, i), el(a, n, k, i));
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

void det3(const double* a, double& d)
{
  d = a[0] * a[4] * a[8] + a[3] * a[7] * a[2] + a[6] * a[1] * a[5] - a[6] * a[4] * a[2] -
      a[0] * a[7] * a[5] - a[3] * a[1] * a[8];
}

void inv3(const double* a, double* ainv, double d)
{
  // Element (i, j) of the inverse is the cofactor (j, i) / d; m(i, j) = a[i + 3 j], 0-based.
  auto m = [a](int i, int j) { return a[i + 3 * j]; };
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) {
      int r1 = (j + 1) % 3, r2 = (j + 2) % 3;  // rows of the minor of (j, i)
      int c1 = (i + 1) % 3, c2 = (i + 2) % 3;  // its columns; cyclic order keeps the sign
      ainv[i + 3 * j] = (m(r1, c1) * m(r2, c2) - m(r1, c2) * m(r2, c1)) / d;
    }
}

}  // namespace vx
