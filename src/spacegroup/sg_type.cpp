// The space-group type of a completed group in any setting, the table's or not (an
// A-centred triclinic cell, an F-centred monoclinic one, an origin of its own): its
// number is that of the first table setting of the same point-group class whose group
// it becomes under a change of basis and an origin shift.
//
// Both groups are taken to primitive cells first (their centrings' change-of-basis
// matrices), where every lattice is the integer lattice: two groups are then of one
// type when an integer matrix M of determinant +1 (the hand kept, so that P 41 and
// P 43 stay apart) and a shift c carry one onto the other. With x = M y + c, the
// operation (R, t) of the first becomes (M^-1 R M, M^-1 (t + (R - I) c)), which must be
// an operation of the second: its rotation M^-1 R M, and M u = t + (R - I) c modulo
// whole translations, u the second group's translation of that rotation.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/crystal_block.h"
#include "spacegroup/sg_centring.h"
#include "spacegroup/sg_lib.h"
#include "spacegroup/sg_primgroup.h"

namespace vx::sgtype {

namespace {

constexpr int kBase = 2 * STBF;  // translations and shifts in twenty-fourths

bool before(const int* a, const int* b) { return std::lexicographical_compare(a, a + 9, b, b + 9); }

// The index of the operation of g with this rotation, or -1.
int withrotation(const PrimGroup& g, const int* r)
{
  const int* end = g.order + g.n;
  const int* at = std::lower_bound(g.order, end, r, [&g](int k, const int* x) { return before(g.R[k], x); });
  return at != end && std::memcmp(g.R[*at], r, 9 * sizeof(int)) == 0 ? *at : -1;
}

// The lookup order and a generating set: an operation joins the generators when the
// rotations generated so far do not hold it (the rotation names the operation up to
// a whole translation, so the rotations generated are the operations generated).
void index(PrimGroup& g)
{
  for (int k = 0; k < g.n; k++) g.order[k] = k;
  std::sort(g.order, g.order + g.n, [&g](int a, int b) { return before(g.R[a], g.R[b]); });
  bool have[kMaxPoint] = {};
  int list[kMaxPoint], nlist = 0;
  g.ngen = 0;
  const int id = withrotation(g, kIdentity);
  if (id < 0) return;
  have[id] = true;
  list[nlist++] = id;
  for (int k = 0; k < g.n; k++) {
    if (have[k]) continue;
    g.gen[g.ngen++] = k;
    // The closure of the generators: the products of what is held with each of them.
    for (int i = 0; i < nlist; i++)
      for (int j = 0; j < g.ngen; j++) {
        int r[9];
        RotMxProduct(r, g.R[list[i]], g.R[g.gen[j]]);
        const int at = withrotation(g, r);
        if (at >= 0 && !have[at]) {
          have[at] = true;
          list[nlist++] = at;
        }
      }
  }
}

}  // namespace

bool primitive(const SeitzMx* ops, int n, const int* q, PrimGroup& out)
{
  const int d = RotMxDeterminant(q);
  if (d == 0) return false;
  int adj[9];
  RotMxCofactors(q, adj);
  out.n = 0;
  out.hand = d > 0 ? 1 : -1;
  std::memcpy(out.q, q, sizeof out.q);
  out.pgclass = 0;
  for (int i = 0; i < n; i++) {
    // q R q^-1 = q R adj(q) / det(q), in wide integers: a file's axes may make large
    // entries.
    long long r[9] = {};
    for (int a = 0; a < 3; a++)
      for (int b = 0; b < 3; b++)
        for (int k = 0; k < 3; k++)
          for (int l = 0; l < 3; l++)
            r[3 * a + b] += static_cast<long long>(q[3 * a + k]) * ops[i].R[3 * k + l] * adj[3 * l + b];
    int ri[9];
    for (int k = 0; k < 9; k++) {
      if (r[k] % d != 0) return false;
      ri[k] = static_cast<int>(r[k] / d);
    }
    bool seen = false;
    for (int k = 0; k < out.n && !seen; k++) seen = std::memcmp(out.R[k], ri, sizeof ri) == 0;
    if (seen) continue;  // the same rotation with a lattice translation
    if (out.n == kMaxPoint) return false;
    std::memcpy(out.R[out.n], ri, sizeof ri);
    const int* t = ops[i].T;
    for (int k = 0; k < 3; k++)
      out.T[out.n][k] = ModPos(2 * (q[3 * k] * t[0] + q[3 * k + 1] * t[1] + q[3 * k + 2] * t[2]), kBase);
    out.n++;
  }
  index(out);
  return withrotation(out, kIdentity) >= 0;
}

namespace {

// The group's operations in the primitive cell of its centring, with its class; false
// when it has none or the operations do not become integer rotations there.
bool completedprimitive(const SgRecord& sg, PrimGroup& out)
{
  const int* q = sg.ToPrimitiveMx;
  if (!q || !sg.Centring || sg.PointOrder < 1 || sg.PointOrder > kMaxPoint) return false;
  std::vector<SeitzMx> all(kSeitzCapacity);
  const int n = FullGroupOps(sg, all.data(), kSeitzCapacity);
  if (n < 1 || !primitive(all.data(), n, q, out) || out.n != sg.PointOrder) return false;
  out.pgclass = PointGroupClass(sg.PointGroupCode);
  return true;
}

// The first table setting of each number as a primitive group (n 0 when it could not
// be built), made once. Reading a Hall symbol sets the crystal's centring, which is
// put back.
const std::array<PrimGroup, kLastSgNumber + 1>& standardgroups()
{
  static std::array<PrimGroup, kLastSgNumber + 1> groups;
  static bool made = false;
  if (made) return groups;
  made = true;
  KeepCentring centring;
  int number = 0;
  std::vector<SeitzMx> mx(kSeitzCapacity);
  std::vector<RotMxInfo> info(kSeitzCapacity);
  for (const SgNameRow& row : TabSgName) {
    if (row.SgNumber == number || row.SgNumber < 1 || row.SgNumber > kLastSgNumber) continue;
    number = row.SgNumber;
    SgRecord sg{};
    sg.ListSeitzMx = mx.data();
    sg.ListRotMxInfo = info.data();
    sg.SeitzCapacity = kSeitzCapacity;
    ClearSgRecord(sg);
    ClearSgError();
    if (ReadHallSymbol(row.HallSymbol, sg) == 0 && CompleteSgInfo(sg) == 0 && !completedprimitive(sg, groups[number]))
      groups[number].n = 0;
  }
  ClearSgError();
  return groups;
}

// The integer matrices of elements -1, 0, 1 and determinant +1 or -1, each with its
// inverse (its adjugate times the determinant), made once.
struct Unimodular {
  int m[9], inv[9], det;
};
const std::vector<Unimodular>& unimodular()
{
  static std::vector<Unimodular> list;
  if (!list.empty()) return list;
  for (int code = 0; code < 19683; code++) {
    Unimodular u{};
    for (int k = 0, c = code; k < 9; k++, c /= 3) u.m[k] = c % 3 - 1;
    u.det = RotMxDeterminant(u.m);
    if (u.det != 1 && u.det != -1) continue;
    RotMxCofactors(u.m, u.inv);
    for (int& e : u.inv) e *= u.det;
    list.push_back(u);
  }
  return list;
}

// The matrices of the hand asked for that carry every rotation of a onto one of b
// (the generators suffice: the rotations carried form a group of b's order inside b).
std::vector<const Unimodular*> rotationsmatch(const PrimGroup& a, const PrimGroup& b, int det)
{
  std::vector<const Unimodular*> out;
  for (const Unimodular& u : unimodular()) {
    if (u.det != det) continue;
    bool all = true;
    for (int i = 0; i < a.ngen && all; i++) {
      int r[9];
      RotMxProduct(r, u.inv, a.R[a.gen[i]]);
      RotMxProduct(r, r, u.m);
      all = withrotation(b, r) >= 0;
    }
    if (all) out.push_back(&u);
  }
  return out;
}

// Whether, with M of matching rotations, a shift c carries group a onto group b: for
// each generator (R, t) of a, (R - I) c = M u - t, u the translation of b's operation
// of rotation M^-1 R M. c runs over its first two components; the third is the
// intersection of the values each equation leaves for it.
bool shiftmatches(const PrimGroup& a, const PrimGroup& b, const Unimodular& u)
{
  struct Row {
    int k0, k1, rhs;
    std::uint32_t fits[kBase];  // by the value left for k2 * c2: the values of c2 that give it
  } rows[3 * kMaxPoint];
  int nrows = 0;
  for (int i = 0; i < a.ngen; i++) {
    const int g = a.gen[i];
    int r[9];
    RotMxProduct(r, u.inv, a.R[g]);
    RotMxProduct(r, r, u.m);
    const int j = withrotation(b, r);
    if (j < 0) return false;
    for (int k = 0; k < 3; k++) {
      const int* row = a.R[g] + 3 * k;
      const int mu = u.m[3 * k] * b.T[j][0] + u.m[3 * k + 1] * b.T[j][1] + u.m[3 * k + 2] * b.T[j][2];
      Row& w = rows[nrows++];
      w.k0 = row[0] - (k == 0);
      w.k1 = row[1] - (k == 1);
      w.rhs = ModPos(mu - a.T[g][k], kBase);
      const int k2 = row[2] - (k == 2);
      std::fill(w.fits, w.fits + kBase, 0u);
      for (int x = 0; x < kBase; x++) w.fits[ModPos(k2 * x, kBase)] |= 1u << x;
    }
  }
  for (int c0 = 0; c0 < kBase; c0++)
    for (int c1 = 0; c1 < kBase; c1++) {
      std::uint32_t c2 = (1u << kBase) - 1;  // the values of c2 left
      for (int i = 0; i < nrows && c2; i++) {
        const Row& w = rows[i];
        c2 &= w.fits[ModPos(w.rhs - w.k0 * c0 - w.k1 * c1, kBase)];
      }
      if (c2) return true;
    }
  return false;
}

// The number of g's type, with the matrices that carry g's rotations onto those of
// that number's table group (each one that also matches the translations when all
// is set; the first only otherwise). 0 when none matches.
int typesearch(const PrimGroup& g, std::vector<const Unimodular*>& carry, bool all)
{
  const std::array<PrimGroup, kLastSgNumber + 1>& standard = standardgroups();
  // The matrices that match the rotations depend on the rotations of the table group
  // alone, which the numbers of one arithmetic class share: found once for each.
  struct Match {
    const PrimGroup* rotations;
    std::vector<const Unimodular*> list;
  };
  std::vector<Match> found;
  for (int number = 1; number <= kLastSgNumber; number++) {
    const PrimGroup& t = standard[static_cast<std::size_t>(number)];
    if (t.n != g.n || (g.pgclass && t.pgclass != g.pgclass)) continue;
    const Match* m = nullptr;
    for (const Match& f : found) {
      const PrimGroup& r = *f.rotations;
      bool same = r.hand == t.hand;
      for (int k = 0; k < t.n && same; k++) same = std::memcmp(r.R[r.order[k]], t.R[t.order[k]], 9 * sizeof(int)) == 0;
      if (same) m = &f;
    }
    if (!m) {
      found.push_back({&t, rotationsmatch(g, t, g.hand * t.hand)});
      m = &found.back();
    }
    for (const Unimodular* u : m->list)
      if (shiftmatches(g, t, *u)) {
        carry.push_back(u);
        if (!all) return number;
      }
    if (!carry.empty()) return number;
  }
  return 0;
}

}  // namespace

// The changes of basis of the type search that carry g onto the first table setting of
// its number. Coordinates: x_p = q_g x in g's primitive cell, y_p = q_t z in the table
// group's, x_p = M y_p + c. So x = q_g^-1 M q_t z + c': the new axes are the old ones
// times P = adj(q_g) M q_t / det(q_g).
int standardbases(const PrimGroup& g, std::vector<SgBasis>& out)
{
  out.clear();
  std::vector<const Unimodular*> carry;
  const int number = typesearch(g, carry, true);
  if (number == 0) return 0;
  const PrimGroup& t = standardgroups()[static_cast<std::size_t>(number)];
  int adj[9];
  RotMxCofactors(g.q, adj);
  const int det = RotMxDeterminant(g.q);
  for (const Unimodular* u : carry) {
    SgBasis b{};
    int mq[9];
    RotMxProduct(mq, u->m, t.q);
    RotMxProduct(b.P, adj, mq);
    b.den = det;
    if (b.den < 0) {
      b.den = -b.den;
      for (int& e : b.P) e = -e;
    }
    out.push_back(b);
  }
  return number;
}

}  // namespace vx::sgtype

namespace vx {

int SgTypeNumber(const SgRecord& sg)
{
  auto g = std::make_unique<sgtype::PrimGroup>();
  if (!sgtype::completedprimitive(sg, *g)) return 0;
  std::vector<const sgtype::Unimodular*> carry;
  return sgtype::typesearch(*g, carry, false);
}

int SgStandardBases(const SgRecord& sg, std::vector<SgBasis>& out)
{
  out.clear();
  auto g = std::make_unique<sgtype::PrimGroup>();
  if (!sgtype::completedprimitive(sg, *g)) return 0;
  return sgtype::standardbases(*g, out);
}

}  // namespace vx
