#include "sg_oracle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include <spglib.h>

#include "support/fixture.h"

namespace vx::test {

namespace {

struct SpglibIndex {
  std::map<std::pair<int, std::string>, int> hall;  // (number, choice) -> Hall number 1..530
  SpglibIndex()
  {
    for (int h = 1; h <= 530; h++) {
      SpglibSpacegroupType t = spg_get_spacegroup_type(h);
      hall[{t.number, std::string(t.choice)}] = h;
    }
  }
};

}  // namespace

OpKey opkey(const SeitzMx& s)
{
  OpKey k;
  for (int i = 0; i < 9; i++) k[i] = s.R[i];
  for (int i = 0; i < 3; i++) k[9 + i] = ModPos(s.T[i], STBF);
  return k;
}

std::vector<OpKey> spglibops(int number, const std::string& ext, int* hall)
{
  static const SpglibIndex index;
  auto it = index.hall.find({number, ext});
  if (it == index.hall.end()) return {};
  if (hall) *hall = it->second;
  static int rot[192][3][3];
  static double trans[192][3];
  int n = spg_get_symmetry_from_database(rot, trans, it->second);
  std::vector<OpKey> out;
  for (int i = 0; i < n; i++) {
    OpKey k;
    for (int r = 0; r < 3; r++)
      for (int c = 0; c < 3; c++) k[3 * r + c] = rot[i][r][c];
    for (int r = 0; r < 3; r++) k[9 + r] = ModPos(static_cast<int>(std::lround(trans[i][r] * STBF)), STBF);
    out.push_back(k);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<OpKey> ourops(const SgRecord& sg)
{
  std::vector<SeitzMx> all(kSeitzCapacity);
  int n = FullGroupOps(sg, all.data(), kSeitzCapacity);
  std::vector<OpKey> out;
  for (int i = 0; i < n; i++) out.push_back(opkey(all[i]));
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace vx::test
