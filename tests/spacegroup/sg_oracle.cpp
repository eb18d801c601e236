#include "sg_oracle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <set>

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

// Operator text written independently of RTMx2XYZ: "-x+1/2" style, halves to sixths.
std::string xyztext(const OpKey& k)
{
  std::string out;
  for (int r = 0; r < 3; r++) {
    if (r) out += ',';
    std::string row;
    for (int c = 0; c < 3; c++) {
      int e = k[3 * r + c];
      if (e == 0) continue;
      row += e < 0 ? "-" : row.empty() ? "" : "+";
      row += "xyz"[c];
    }
    const int t = k[9 + r];
    if (t) {
      const int g = std::gcd(t, 12);
      row += "+" + std::to_string(t / g) + "/" + std::to_string(12 / g);
    }
    out += row;
  }
  return out;
}

int det3(const int* m)
{
  return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) + m[2] * (m[3] * m[7] - m[4] * m[6]);
}

void mul3(int* out, const int* a, const int* b)
{
  int p[9];
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) p[3 * i + j] = a[3 * i] * b[j] + a[3 * i + 1] * b[3 + j] + a[3 * i + 2] * b[6 + j];
  std::copy(p, p + 9, out);
}

// The operations of a group carried into new coordinates x' = (A / den) x + s (A
// integer of positive determinant, s in twelfths): (R, t) becomes (A R A^-1,
// A (t + l) / den + s - A R A^-1 s) for every whole translation l of the old lattice
// (those in 0..den-1 suffice: den l goes to a whole one), translations modulo whole
// ones, each operation once. Empty when A R A^-1 is not integer (the new lattice does
// not hold the group's) or a translation is no whole number of twelfths.
std::vector<OpKey> carried(const std::vector<OpKey>& ops, const int* a, const int* s, int den)
{
  const int d = det3(a);
  int adj[9];  // A^-1 times d
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) {
      const int r0 = (j + 1) % 3, r1 = (j + 2) % 3, c0 = (i + 1) % 3, c1 = (i + 2) % 3;
      adj[3 * i + j] = a[3 * r0 + c0] * a[3 * r1 + c1] - a[3 * r0 + c1] * a[3 * r1 + c0];
    }
  std::set<OpKey> out;
  for (const OpKey& k : ops) {
    int r[9];
    mul3(r, a, k.data());
    mul3(r, r, adj);
    for (int& e : r) {
      if (e % d != 0) return {};
      e /= d;
    }
    for (int l = 0; l < den * den * den; l++) {
      const int whole[3] = {STBF * (l % den), STBF * (l / den % den), STBF * (l / den / den)};
      OpKey n{};
      for (int i = 0; i < 9; i++) n[i] = r[i];
      for (int i = 0; i < 3; i++) {
        int at = 0;
        for (int j = 0; j < 3; j++) at += a[3 * i + j] * (k[9 + j] + whole[j]);
        if (at % den != 0) return {};
        int t = at / den + s[i];
        for (int j = 0; j < 3; j++) t -= r[3 * i + j] * s[j];
        n[9 + i] = ((t % STBF) + STBF) % STBF;
      }
      out.insert(n);
    }
  }
  return {out.begin(), out.end()};
}

// Coordinates in a primitive cell of a centred lattice: an integer matrix taking every
// centring translation to whole ones, its determinant the number of lattice points of
// the cell. C goes to the cell b, (a-b)/2, -c.
const int* primitivecell(char centring)
{
  static const int p[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  static const int a[9] = {1, 0, 0, 0, 1, -1, 0, 0, 2};
  static const int b[9] = {1, 0, -1, 0, 1, 0, 0, 0, 2};
  static const int c[9] = {1, 1, 0, 2, 0, 0, 0, 0, -1};
  static const int i[9] = {0, 1, 1, 1, 0, 1, 1, 1, 0};
  static const int f[9] = {-1, 1, 1, 1, -1, 1, 1, 1, -1};
  static const int r[9] = {1, 0, 1, -1, 1, 1, 0, -1, 1};  // obverse, hexagonal axes
  switch (centring) {
    case 'A': return a;
    case 'B': return b;
    case 'C': return c;
    case 'I': return i;
    case 'F': return f;
    case 'R': return r;
    default: return p;
  }
}

// Whether operator text can give the operations (its coefficients are -1, 0 and 1).
bool writable(const std::vector<OpKey>& ops)
{
  for (const OpKey& k : ops)
    for (int i = 0; i < 9; i++)
      if (k[i] < -1 || k[i] > 1) return false;
  return true;
}

}  // namespace vx::test
