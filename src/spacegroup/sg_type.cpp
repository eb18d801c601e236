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
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "core/crystal_block.h"
#include "spacegroup/sg_centring.h"
#include "spacegroup/sg_lib.h"

namespace vx {

namespace {

constexpr int kBase = 2 * STBF;  // translations and shifts in twenty-fourths
constexpr int kMaxPoint = 48;    // operations of the largest point group
constexpr int kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// A group in a primitive cell: one operation per rotation, translations in
// twenty-fourths reduced into 0..23, and a few operations that generate it.
struct PrimGroup {
  int n = 0;
  int R[kMaxPoint][9];
  int T[kMaxPoint][3];
  int order[kMaxPoint];  // the operations by their rotations (lexicographic)
  int gen[kMaxPoint];    // generating operations
  int ngen = 0;
  int pgclass = 0;  // 1..32; 0 when not known (every class of the order is tried)
  int hand = 0;     // the sign of the determinant of the change to the primitive cell
  int q[9];         // the change to the primitive cell: primitive coordinates = q x
};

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

// The group's operations in the primitive cell of its centring; false when it has
// none or the operations do not become integer rotations there.
bool primitive(const SgRecord& sg, PrimGroup& out)
{
  const int* q = sg.ToPrimitiveMx;
  if (!q || !sg.Centring || sg.PointOrder < 1 || sg.PointOrder > kMaxPoint) return false;
  const int d = RotMxDeterminant(q);
  if (d == 0) return false;
  int adj[9];
  RotMxCofactors(q, adj);
  std::vector<SeitzMx> all(kSeitzCapacity);
  const int n = FullGroupOps(sg, all.data(), kSeitzCapacity);
  if (n < 1) return false;
  out.n = 0;
  out.hand = d > 0 ? 1 : -1;
  std::memcpy(out.q, q, sizeof out.q);
  out.pgclass = (sg.PointGroupCode / 12) % 33;
  for (int i = 0; i < n; i++) {
    int r[9];
    RotMxProduct(r, q, all[static_cast<std::size_t>(i)].R);
    RotMxProduct(r, r, adj);
    for (int& e : r) {
      if (e % d != 0) return false;
      e /= d;
    }
    bool seen = false;
    for (int k = 0; k < out.n && !seen; k++) seen = std::memcmp(out.R[k], r, sizeof r) == 0;
    if (seen) continue;  // the same rotation with a centring translation
    if (out.n == kMaxPoint) return false;
    std::memcpy(out.R[out.n], r, sizeof r);
    const int* t = all[static_cast<std::size_t>(i)].T;
    for (int k = 0; k < 3; k++)
      out.T[out.n][k] = ModPos(2 * (q[3 * k] * t[0] + q[3 * k + 1] * t[1] + q[3 * k + 2] * t[2]), kBase);
    out.n++;
  }
  if (out.n != sg.PointOrder) return false;
  index(out);
  return withrotation(out, kIdentity) >= 0;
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
    if (ReadHallSymbol(row.HallSymbol, sg) == 0 && CompleteSgInfo(sg) == 0 && !primitive(sg, groups[number]))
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

}  // namespace

namespace {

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

}  // namespace

int SgTypeNumber(const SgRecord& sg)
{
  auto g = std::make_unique<PrimGroup>();
  if (!primitive(sg, *g)) return 0;
  std::vector<const Unimodular*> carry;
  return typesearch(*g, carry, false);
}

int SgStandardBases(const SgRecord& sg, std::vector<SgBasis>& out)
{
  out.clear();
  auto g = std::make_unique<PrimGroup>();
  if (!primitive(sg, *g)) return 0;
  return standardbases(*g, out);
}

// --- a group from its operations alone --------------------------------------------------

namespace {

constexpr int kMaxTranslations = 64;  // lattice points in the file's cell
constexpr int kMaxEntry = 64;         // of a rotation matrix in the file's axes

using Key = std::array<int, 12>;

Key keyof(const SeitzMx& s)
{
  Key k;
  std::copy(s.R, s.R + 9, k.begin());
  for (int i = 0; i < 3; i++) k[static_cast<std::size_t>(9 + i)] = ModPos(s.T[i], STBF);
  return k;
}

// Whether a rotation is one a crystal can have: small entries, determinant 1 or -1,
// and its order 1, 2, 3, 4 or 6.
bool crystallographic(const int* r)
{
  for (int k = 0; k < 9; k++)
    if (r[k] < -kMaxEntry || r[k] > kMaxEntry) return false;
  const int d = RotMxDeterminant(r);
  if (d != 1 && d != -1) return false;
  long long p[9], q[9];
  for (int k = 0; k < 9; k++) p[k] = r[k];
  for (int n = 1; n <= 6; n++) {
    bool identity = true;
    for (int k = 0; k < 9 && identity; k++) identity = p[k] == kIdentity[k];
    if (identity) return n != 5;
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) {
        long long s = 0;
        for (int k = 0; k < 3; k++) s += p[3 * i + k] * r[3 * k + j];
        q[3 * i + j] = s;
      }
    for (int k = 0; k < 9; k++) {
      if (q[k] < -1000000 || q[k] > 1000000) return false;
      p[k] = q[k];
    }
  }
  return false;
}

// The group generated by gens: every operation modulo whole translations. None when a
// product is no crystal's rotation (fault Crystallographic) or there are more rotations
// than a point group has or more lattice points than kMaxTranslations (fault TooMany).
SgOpsFault generate(const std::vector<SeitzMx>& gens, std::vector<SeitzMx>& out)
{
  out.clear();
  std::set<Key> seen;
  std::set<std::array<int, 9>> rotations;
  int pure = 0;
  auto add = [&](const SeitzMx& s) {
    const Key k = keyof(s);
    if (!seen.insert(k).second) return SgOpsFault::None;
    if (!crystallographic(s.R)) return SgOpsFault::Crystallographic;
    std::array<int, 9> r;
    std::copy(s.R, s.R + 9, r.begin());
    rotations.insert(r);
    pure += std::equal(s.R, s.R + 9, kIdentity);
    SeitzMx t = s;
    for (int i = 0; i < 3; i++) t.T[i] = ModPos(t.T[i], STBF);
    out.push_back(t);
    if (rotations.size() > static_cast<std::size_t>(kMaxPoint) || pure > kMaxTranslations) return SgOpsFault::TooMany;
    return SgOpsFault::None;
  };
  const SeitzMx id = {{1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}};
  SgOpsFault f = add(id);
  // Right products with the generators close the set: every element is a word in them.
  for (std::size_t i = 0; i < out.size() && f == SgOpsFault::None; i++)
    for (const SeitzMx& g : gens) {
      SeitzMx p;
      SeitzMxProduct(p, out[i], g);
      if ((f = add(p)) != SgOpsFault::None) break;
    }
  return f;
}

// A basis of the lattice of whole translations and the pure ones (twelfths): the
// columns of b, in twelfths, reduced so that its vectors are short.
void latticebasis(const std::vector<SeitzMx>& ops, long long b[9])
{
  std::vector<std::array<long long, 3>> v = {{STBF, 0, 0}, {0, STBF, 0}, {0, 0, STBF}};
  for (const SeitzMx& s : ops)
    if (std::equal(s.R, s.R + 9, kIdentity) && (s.T[0] || s.T[1] || s.T[2])) v.push_back({s.T[0], s.T[1], s.T[2]});
  // Echelon form by Euclid's steps, one coordinate after the other.
  std::array<long long, 3> basis[3] = {};
  for (int c = 0; c < 3; c++) {
    for (;;) {
      std::size_t low = v.size();
      for (std::size_t i = 0; i < v.size(); i++)
        if (v[i][static_cast<std::size_t>(c)] != 0 &&
            (low == v.size() ||
             std::llabs(v[i][static_cast<std::size_t>(c)]) < std::llabs(v[low][static_cast<std::size_t>(c)])))
          low = i;
      bool alone = true;
      for (std::size_t i = 0; i < v.size(); i++) {
        if (i == low || v[i][static_cast<std::size_t>(c)] == 0) continue;
        const long long f = v[i][static_cast<std::size_t>(c)] / v[low][static_cast<std::size_t>(c)];
        for (int k = 0; k < 3; k++) v[i][static_cast<std::size_t>(k)] -= f * v[low][static_cast<std::size_t>(k)];
        alone = alone && v[i][static_cast<std::size_t>(c)] == 0;
      }
      if (alone) {
        basis[c] = v[low];
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(low));
        break;
      }
    }
  }
  // Shorter vectors, each reduced against the others while that shortens it.
  auto dot = [](const std::array<long long, 3>& x, const std::array<long long, 3>& y) {
    return x[0] * y[0] + x[1] * y[1] + x[2] * y[2];
  };
  for (bool changed = true; changed;) {
    changed = false;
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) {
        if (i == j) continue;
        const long long n = dot(basis[j], basis[j]);
        const long long f =
            static_cast<long long>(std::llround(static_cast<double>(dot(basis[i], basis[j])) / static_cast<double>(n)));
        if (f == 0) continue;
        std::array<long long, 3> w = basis[i];
        for (int k = 0; k < 3; k++) w[static_cast<std::size_t>(k)] -= f * basis[j][static_cast<std::size_t>(k)];
        if (dot(w, w) < dot(basis[i], basis[i])) {
          basis[i] = w;
          changed = true;
        }
      }
  }
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) b[3 * i + j] = basis[j][static_cast<std::size_t>(i)];
}

}  // namespace

SgOpsFault SgTypeOfOps(const std::vector<SeitzMx>& ops, SgOpsType& out, int* culprit)
{
  out = SgOpsType{};
  if (culprit) *culprit = -1;
  // 1. The group, one operation after the other: the first that spoils it is named.
  std::vector<SeitzMx> all, gens;
  for (std::size_t i = 0; i < ops.size(); i++) {
    const Key k = keyof(ops[i]);
    bool have = false;
    for (const SeitzMx& s : all) have = have || keyof(s) == k;
    if (have) continue;
    gens.push_back(ops[i]);
    const SgOpsFault f = generate(gens, all);
    if (f != SgOpsFault::None) {
      if (culprit) *culprit = static_cast<int>(i);
      return f;
    }
  }
  if (all.empty() && generate(gens, all) != SgOpsFault::None) return SgOpsFault::TooMany;
  out.operations = static_cast<int>(all.size());
  for (const SeitzMx& s : all) {
    std::array<int, 9> r;
    std::copy(s.R, s.R + 9, r.begin());
    if (std::find(out.rotations.begin(), out.rotations.end(), r) == out.rotations.end()) out.rotations.push_back(r);
    const bool pure = std::equal(s.R, s.R + 9, kIdentity);
    out.translations += pure;
    bool inversion = true;
    for (int k = 0; k < 9; k++) inversion = inversion && s.R[k] == -kIdentity[k];
    out.centric = out.centric || inversion;
  }
  std::sort(out.rotations.begin(), out.rotations.end());
  // 2. The primitive cell of the lattice: x_p = q x, q the inverse of the basis.
  long long b[9];
  latticebasis(all, b);
  const long long det =
      b[0] * (b[4] * b[8] - b[5] * b[7]) - b[1] * (b[3] * b[8] - b[5] * b[6]) + b[2] * (b[3] * b[7] - b[4] * b[6]);
  if (det == 0) return SgOpsFault::NoType;
  auto g = std::make_unique<PrimGroup>();
  const long long adj[9] = {b[4] * b[8] - b[5] * b[7], b[2] * b[7] - b[1] * b[8], b[1] * b[5] - b[2] * b[4],
                            b[5] * b[6] - b[3] * b[8], b[0] * b[8] - b[2] * b[6], b[2] * b[3] - b[0] * b[5],
                            b[3] * b[7] - b[4] * b[6], b[1] * b[6] - b[0] * b[7], b[0] * b[4] - b[1] * b[3]};
  for (int k = 0; k < 9; k++) {
    const long long e = STBF * adj[k];
    if (e % det != 0) return SgOpsFault::NoType;
    g->q[k] = static_cast<int>(e / det);
  }
  // 3. Its operations there, one per rotation: q R q^-1 = q R b / 12, translations q t.
  g->n = 0;
  g->hand = RotMxDeterminant(g->q) > 0 ? 1 : -1;
  g->pgclass = 0;
  for (const SeitzMx& s : all) {
    long long r[9] = {};
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++)
        for (int k = 0; k < 3; k++)
          for (int l = 0; l < 3; l++) r[3 * i + j] += g->q[3 * i + k] * s.R[3 * k + l] * b[3 * l + j];
    int ri[9];
    for (int k = 0; k < 9; k++) {
      if (r[k] % STBF != 0) return SgOpsFault::NoType;
      ri[k] = static_cast<int>(r[k] / STBF);
    }
    bool seen = false;
    for (int k = 0; k < g->n && !seen; k++) seen = std::memcmp(g->R[k], ri, sizeof ri) == 0;
    if (seen) continue;
    if (g->n == kMaxPoint) return SgOpsFault::TooMany;
    std::memcpy(g->R[g->n], ri, sizeof ri);
    for (int k = 0; k < 3; k++)
      g->T[g->n][k] = ModPos(2 * (g->q[3 * k] * s.T[0] + g->q[3 * k + 1] * s.T[1] + g->q[3 * k + 2] * s.T[2]), kBase);
    g->n++;
  }
  index(*g);
  if (withrotation(*g, kIdentity) < 0) return SgOpsFault::NoType;
  // 4. The type, and the ways to its first table setting.
  out.number = standardbases(*g, out.bases);
  return out.number ? SgOpsFault::None : SgOpsFault::NoType;
}

}  // namespace vx
