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

// For each sequence of turns, the turns in order, all in one python process; empty
// arrays when the oracle did not answer (the test fails).
inline std::vector<Mat> scipysequences(const std::vector<std::vector<Turn>>& sequences)
{
  // Each sequence as its count of turns, then four numbers a turn.
  std::string args;
  char buf[160];
  for (const std::vector<Turn>& turns : sequences) {
    args += " " + std::to_string(turns.size());
    for (const Turn& t : turns) {
      std::snprintf(buf, sizeof buf, " %.17g %.17g %.17g %.17g", t.axis[0], t.axis[1], t.axis[2], t.deg);
      args += buf;
    }
  }
  dev::Run r = dev::runpython(
      "import sys\n"
      "import numpy as np\n"
      "from scipy.spatial.transform import Rotation as R\n"
      "v=[float(s) for s in sys.argv[1:]]\n"
      "i=0\n"
      "while i<len(v):\n"
      "  n=int(v[i]); i+=1\n"
      "  m=R.identity()\n"
      "  for t in range(n):\n"
      "    a=np.array(v[i:i+3]); a=a/np.linalg.norm(a)\n"
      "    m=R.from_rotvec(np.radians(v[i+3])*a)*m\n"
      "    i+=4\n"
      "  a=m.as_matrix()\n"
      "  print(*['%.15f'%a[i][j] for j in range(3) for i in range(3)])\n",
      args);
  std::vector<Mat> out(sequences.size(), Mat{});
  EXPECT_TRUE(r.ok) << "scipy oracle failed";
  std::vector<double> v = dev::numbers(r.out);
  EXPECT_EQ(v.size(), 9 * sequences.size()) << "scipy oracle did not answer";
  if (v.size() == 9 * sequences.size())
    for (std::size_t s = 0; s < sequences.size(); s++)
      for (int k = 0; k < 9; k++) out[s][static_cast<std::size_t>(k)] = v[9 * s + static_cast<std::size_t>(k)];
  return out;
}

// The turns in order.
inline Mat scipyturns(const std::vector<Turn>& turns) { return scipysequences({turns})[0]; }

// Matrices equal within tol, element by element (1e-6 covers the program's pi of
// 3.1415927 in a turn of a few hundred degrees).
inline void expectmat(const double* got, const Mat& want, double tol = 1e-6)
{
  for (int k = 0; k < 9; k++) EXPECT_NEAR(got[k], want[k], tol) << "triple " << k / 3 + 1 << ", component " << k % 3 + 1;
}

// Matrices a test got, each set against scipy's product of its turns when the test
// calls check(), all in one python process.
class TurnsCheck {
public:
  // Keeps a copy of the nine numbers at got.
  void expect(const std::string& what, const double* got, const std::vector<Turn>& turns, double tol = 1e-6)
  {
    Mat m{};
    for (int k = 0; k < 9; k++) m[static_cast<std::size_t>(k)] = got[k];
    kept_.push_back({what, m, turns, tol});
  }
  void check()
  {
    std::vector<std::vector<Turn>> sequences;
    for (const Kept& k : kept_) sequences.push_back(k.turns);
    const std::vector<Mat> want = scipysequences(sequences);
    for (std::size_t i = 0; i < kept_.size(); i++) {
      SCOPED_TRACE(kept_[i].what);
      expectmat(kept_[i].got.data(), want[i], kept_[i].tol);
    }
    kept_.clear();
  }

private:
  struct Kept {
    std::string what;
    Mat got;
    std::vector<Turn> turns;
    double tol;
  };
  std::vector<Kept> kept_;
};

}  // namespace vx::test
