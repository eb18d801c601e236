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

int spglibtype(const std::vector<OpKey>& ops, const double cell[6])
{
  std::vector<int> rot(9 * ops.size());
  std::vector<double> trans(3 * ops.size());
  for (std::size_t i = 0; i < ops.size(); i++) {
    for (int k = 0; k < 9; k++) rot[9 * i + k] = ops[i][k];
    for (int k = 0; k < 3; k++) trans[3 * i + k] = ops[i][9 + k] / static_cast<double>(STBF);
  }
  // The cell's edges as columns: a along x, b in the xy plane.
  const double d = M_PI / 180.0;
  const double ca = std::cos(cell[3] * d), cbe = std::cos(cell[4] * d), cg = std::cos(cell[5] * d);
  const double sg = std::sin(cell[5] * d);
  const double cx = cbe, cy = (ca - cbe * cg) / sg, cz = std::sqrt(1.0 - cx * cx - cy * cy);
  double lattice[3][3] = {{cell[0], cell[1] * cg, cell[2] * cx}, {0, cell[1] * sg, cell[2] * cy}, {0, 0, cell[2] * cz}};
  SpglibSpacegroupType t = spg_get_spacegroup_type_from_symmetry(reinterpret_cast<int(*)[3][3]>(rot.data()),
                                                                 reinterpret_cast<double(*)[3]>(trans.data()),
                                                                 static_cast<int>(ops.size()), lattice, 1e-5);
  return t.number;
}

}  // namespace vx::test
