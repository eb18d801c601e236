// Small numeric and colour routines shared by the engine, the files and the outputs:
// 3-vector products, matrix inversion and 3 x 3 products, packed colours, 16-bit
// drawing components, and the kept "Last" set of scaling values.
//
// Matrices are stored column by column: element (i, j) of an n x n matrix, counted
// from 1, is at [(i - 1) + n * (j - 1)].
//
// A packed colour is one int R + 256 G + 65536 B, each component 0..255.
#pragma once

#include <cmath>
#include <cstdint>

namespace vx {

// Scalar product of two 3-vectors.
inline double dot3(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// c = a x b; c must be neither a nor b.
inline void cross3(const double* a, const double* b, double* c)
{
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}

// Divides v by its length. A vector whose length is not positive (zero, or NaN) is
// left alone and gives false.
inline bool normalise3(double* v)
{
  double len = std::sqrt(dot3(v, v));
  if (!(len > 0.0)) return false;
  for (int k = 0; k < 3; k++) v[k] /= len;
  return true;
}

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

// Byte of a packed colour: part 0 red, 1 green, 2 blue; any other part gives 0.
int rgbcomp(int color, int part);

// Packed colour of three bytes (r is not masked: callers pass bytes).
int rgbpack(int r, int g, int b);

// Packed colour of three 16-bit drawing components (a negative int counts as the
// unsigned 16-bit value it stands for); each keeps its high byte.
int rgb16pack(int r, int g, int b);

// Byte of a packed colour (part as in rgbcomp) as a 16-bit drawing component,
// byte x 257.001 truncated, returned as signed 16 bits: 255 gives -1 (0xFFFF).
// Any other part gives 0.
std::int16_t qdcomp(int color, int part);

// restore 0: keeps scalescr, scalepr, scalepl, rescale, origin, scalemode and autocen
// in sb.sclsave; any other value copies them back from there.
void keepscale(int restore);

}  // namespace vx
