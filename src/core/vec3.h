// Products and length of 3-vectors (double[3]).
#pragma once

#include <cmath>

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

// The point x on the planes a . x = da, b . x = db, c . x = dc by Cramer's rule; the
// result is det(a, b, c), and x is set only when it is not zero.
inline double meet3(const double* a, double da, const double* b, double db, const double* c, double dc,
                    double* x)
{
  double bc[3], ca[3], ab[3];
  cross3(b, c, bc);
  cross3(c, a, ca);
  cross3(a, b, ab);
  double det = dot3(a, bc);
  if (det != 0.0)
    for (int k = 0; k < 3; k++) x[k] = (da * bc[k] + db * ca[k] + dc * ab[k]) / det;
  return det;
}

}  // namespace vx
