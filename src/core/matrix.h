// Matrix inversion and the 3 x 3 helpers: identity, transpose, product.
//
// Matrices are stored column by column: element (i, j) of an n x n matrix, counted
// from 1, is at [(i - 1) + n * (j - 1)].
#pragma once

namespace vx {

// Inverts the n x n matrix a in place (Gauss-Jordan with full pivoting) and stores
// its determinant in d. l and m are work vectors of at least n entries each (the
// pivot row and column of every step). A pivot below 1e-20 or above 1e30 in
// magnitude makes the matrix count as singular: d becomes 0 and a is left partly
// reduced. Any n works; n < 1 leaves a alone with d = 1.
void matinv(double* a, int n, double& d, int* l, int* m);

// Sets the 3 x 3 matrix a to the identity.
void unitmat(double* a);

// at = transpose of the 3 x 3 matrix a; at may be a.
inline void transpose3(const double* a, double* at)
{
  double t[9];
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) t[i + 3 * j] = a[j + 3 * i];
  for (int k = 0; k < 9; k++) at[k] = t[k];
}

// Replaces b by the product a x b (3 x 3); a and b may be the same matrix.
void matmul3(const double* a, double* b);

// d = determinant of the 3 x 3 matrix a (rule of Sarrus).
void det3(const double* a, double& d);

// ainv = inverse of the 3 x 3 matrix a whose determinant is d (adjugate / d).
void inv3(const double* a, double* ainv, double d);

}  // namespace vx
