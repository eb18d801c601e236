// scipy's Rotation as the oracle of the rotation dialogs: the product of turns about
// fixed axes, each made after the ones before it, as a matrix stored like the
// program's (column by column: triple k, the image of axis k, at [3k .. 3k + 2]).
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devsupport/oracle.h"

namespace vx::test {

// A turn by deg degrees about axis (any length), counter-clockwise seen from its tip.
struct Turn {
  double axis[3];
  double deg;
};

using Mat = std::array<double, 9>;

// The turns in order; an empty array when the oracle did not answer (the test fails).
inline Mat scipyturns(const std::vector<Turn>& turns)
{
  std::string args;
  char buf[160];
  for (const Turn& t : turns) {
    std::snprintf(buf, sizeof buf, " %.17g %.17g %.17g %.17g", t.axis[0], t.axis[1], t.axis[2], t.deg);
    args += buf;
  }
  dev::Run r = dev::runpython("import sys\n"
                              "import numpy as np\n"
                              "from scipy.spatial.transform import Rotation as R\n"
                              "v=[float(s) for s in sys.argv[1:]]\n"
                              "m=R.identity()\n"
                              "for i in range(0,len(v),4):\n"
                              "  n=np.array(v[i:i+3]); n=n/np.linalg.norm(n)\n"
                              "  m=R.from_rotvec(np.radians(v[i+3])*n)*m\n"
                              "a=m.as_matrix()\n"
                              "print(*['%.15f'%a[i][j] for j in range(3) for i in range(3)])\n",
                              args);
  Mat m{};
  EXPECT_TRUE(r.ok) << "scipy oracle failed";
  std::vector<double> v = dev::numbers(r.out);
  EXPECT_EQ(v.size(), 9u) << "scipy oracle did not answer";
  if (v.size() == 9)
    for (int k = 0; k < 9; k++) m[k] = v[k];
  return m;
}

// Matrices equal within tol, element by element (1e-6 covers the program's pi of
// 3.1415927 in a turn of a few hundred degrees).
inline void expectmat(const double* got, const Mat& want, double tol = 1e-6)
{
  for (int k = 0; k < 9; k++) EXPECT_NEAR(got[k], want[k], tol) << "triple " << k / 3 + 1 << ", component " << k % 3 + 1;
}

}  // namespace vx::test
