// Group completion: closing a list of operations under multiplication, recognising the
// centring, and turning the list into the canonical description of the space group
// (one operation per centring coset, sorted, crystal system, point group, generators,
// normalised Hall symbol and table row).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "spacegroup/sg_lib.h"

namespace vx {

namespace {

// Point-group settings: symbol, class 1..32 (international order), Laue class 1..11.
struct PointGroupSetting {
  const char* name;
  int pgclass;
  int laue;
};
const PointGroupSetting pointgroups[41] = {
    {"Unknown", 0, 0},
    {"1", 1, 1}, {"-1", 2, 1}, {"2", 3, 2}, {"m", 4, 2}, {"2/m", 5, 2},
    {"222", 6, 3}, {"mm2", 7, 3}, {"mmm", 8, 3}, {"4", 9, 4}, {"-4", 10, 4},
    {"4/m", 11, 4}, {"422", 12, 5}, {"4mm", 13, 5}, {"-42m", 14, 5}, {"-4m2", 14, 5},
    {"4/mmm", 15, 5}, {"3", 16, 6}, {"-3", 17, 6}, {"321", 18, 7}, {"312", 18, 7},
    {"32", 18, 7}, {"3m1", 19, 7}, {"31m", 19, 7}, {"3m", 19, 7}, {"-3m1", 20, 7},
    {"-31m", 20, 7}, {"-3m", 20, 7}, {"6", 21, 8}, {"-6", 22, 8}, {"6/m", 23, 8},
    {"622", 24, 9}, {"6mm", 25, 9}, {"-6m2", 26, 9}, {"-62m", 26, 9}, {"6/mmm", 27, 9},
    {"23", 28, 10}, {"m-3", 29, 10}, {"432", 30, 11}, {"-43m", 31, 11}, {"m-3m", 32, 11},
};

// A PointGroupCode holds the setting's index, its class and its Laue class, each in a
// base above its largest value: (index * kClassBase + class) * kLaueBase + Laue class.
constexpr int kLaueBase = 12;   // Laue classes 1..11
constexpr int kClassBase = 33;  // classes 1..32

int pgcode(const char* name)
{
  for (int i = 1; i <= 40; i++)
    if (std::strcmp(pointgroups[i].name, name) == 0)
      return (i * kClassBase + pointgroups[i].pgclass) * kLaueBase + pointgroups[i].laue;
  return 0;
}

// Change-of-basis matrices to a primitive cell (rows).
const int toprimP[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
const int toprimA[9] = {-1, 0, 0, 0, -1, 1, 0, 1, 1};
const int toprimB[9] = {-1, 0, 1, 0, -1, 0, 1, 0, 1};
const int toprimC[9] = {1, 1, 0, 1, -1, 0, 0, 0, -1};
const int toprimI[9] = {0, 1, 1, 1, 0, 1, 1, 1, 0};
const int toprimF[9] = {-1, 1, 1, 1, -1, 1, 1, 1, -1};
const int toprimRz[9] = {1, 0, 1, -1, 1, 1, 0, -1, 1};
const int toprimRy[9] = {-1, 1, 1, 1, 1, 0, 0, 1, -1};
const int toprimSy[9] = {1, 1, -1, -1, 1, 0, 0, 1, 1};
const int toprimSx[9] = {1, 0, 1, 1, -1, 0, 1, 1, -1};
const int toprimTx[9] = {1, 0, -1, 1, 1, 0, 1, -1, 1};
const int toprimTz[9] = {-1, 0, 1, 1, -1, 1, 0, 1, 1};

// Origin-shift components tried when the Hall symbol is built, in this order.
const int shifttrials[6] = {0, 1, -1, 2, -2, 3};

int iabs(int a) { return a < 0 ? -a : a; }

void removeentry(SgRecord& sg, int i)
{
  int last = sg.SeitzCount - 1;
  sg.ListSeitzMx[i] = sg.ListSeitzMx[last];
  if (sg.ListRotMxInfo) sg.ListRotMxInfo[i] = sg.ListRotMxInfo[last];
  sg.SeitzCount--;
}

// Sort order of two list entries (a before b: negative).
int compareentries(const SgRecord& sg, int a, int b)
{
  RotMxInfo ba, bb;
  const RotMxInfo* ra = RotMxInfoAt(sg, a, &ba);
  const RotMxInfo* rb = RotMxInfoAt(sg, b, &bb);
  if (!ra || !rb || SgErrorText()[0]) return 0;
  int oa = iabs(ra->Order), ob = iabs(rb->Order);
  // 1. Orders 1 and -1 first, the identity before the inversion.
  if ((oa == 1) != (ob == 1)) return oa == 1 ? -1 : 1;
  if (oa == 1 && ra->Order != rb->Order) return ra->Order > rb->Order ? -1 : 1;
  // 2. Larger order first, proper before improper.
  if (oa != ob) return oa > ob ? -1 : 1;
  if (ra->Order != rb->Order) return ra->Order > 0 ? -1 : 1;
  const int* xa = ra->AxisDirection;
  const int* xb = rb->AxisDirection;
  // 3. More zero components first.
  int za = 0, zb = 0;
  for (int i = 0; i < 3; i++) {
    za += xa[i] == 0;
    zb += xb[i] == 0;
  }
  if (za != zb) return za > zb ? -1 : 1;
  // 4. Smaller largest component first.
  int ma = std::max({iabs(xa[0]), iabs(xa[1]), iabs(xa[2])});
  int mb = std::max({iabs(xb[0]), iabs(xb[1]), iabs(xb[2])});
  if (ma != mb) return ma < mb ? -1 : 1;
  // 5. Weight: principal axes in the order z, x, y; others the smaller weight first.
  int wa = 10 * iabs(xa[0]) + iabs(xa[1]) + 100 * iabs(xa[2]);
  int wb = 10 * iabs(xb[0]) + iabs(xb[1]) + 100 * iabs(xb[2]);
  if (wa != wb) {
    if (za == 2) return wa > wb ? -1 : 1;
    return wa < wb ? -1 : 1;
  }
  // 6. Larger signed components first.
  for (int i = 0; i < 3; i++)
    if (xa[i] != xb[i]) return xa[i] > xb[i] ? -1 : 1;
  // 7. The reference matrix before its inverse.
  if (ra->Inverse != rb->Inverse) return ra->Inverse < rb->Inverse ? -1 : 1;
  // 8. Smaller translation first.
  const int* ta = sg.ListSeitzMx[a].T;
  const int* tb = sg.ListSeitzMx[b].T;
  for (int i = 0; i < 3; i++)
    if (ta[i] != tb[i]) return ta[i] < tb[i] ? -1 : 1;
  return 0;
}

// Translation with the most zeros (then smallest sum, x, y) among t + centring vectors.
void canonicaltr(const CentringInfo& c, int* t)
{
  int best[3] = {t[0], t[1], t[2]};
  auto zeros = [](const int* v) { return (v[0] == 0) + (v[1] == 0) + (v[2] == 0); };
  for (int k = 1; k < c.nTrVector; k++) {
    int w[3];
    for (int i = 0; i < 3; i++) w[i] = ModPos(t[i] + c.TrVector[k][i], STBF);
    int zw = zeros(w), zb = zeros(best);
    int sw = w[0] + w[1] + w[2], sb = best[0] + best[1] + best[2];
    bool better = zw > zb || (zw == zb && (sw < sb || (sw == sb && (w[0] < best[0] ||
                  (w[0] == best[0] && w[1] < best[1])))));
    if (better) std::memcpy(best, w, sizeof best);
  }
  std::memcpy(t, best, sizeof best);
}

int crystalsystem(SgRecord& sg)
{
  int n[7] = {0, 0, 0, 0, 0, 0, 0};  // by |order|; slot 5 unused
  for (int i = 0; i < sg.SeitzCount; i++) {
    RotMxInfo buf;
    const RotMxInfo* ri = RotMxInfoAt(sg, i, &buf);
    if (!ri) return 0;
    if (ri->Inverse != 0) continue;
    int o = iabs(ri->Order);
    if (o == 5 || o < 1 || o > 6) {
      NoteSgError("Internal Error: FindXtalSystem(): Corrupt ListRotMxInfo");
      return 0;
    }
    n[o]++;
  }
  if (sg.ShiftedInversion) {
    for (int o = 1; o <= 6; o++) {
      if (n[o] % 2 != 0) return 0;
      n[o] /= 2;
    }
  }
  if (n[3] >= 4) return 7;
  if (n[3] >= 2) return 0;
  if (n[6] == 1) return 6;
  if (n[6] > 1) return 0;
  if (n[3] == 1) return 5;
  if (n[4] == 1) return 4;
  if (n[4] > 1) return 0;
  if (n[2] >= 3) return 3;
  if (n[2] >= 1) return 2;
  if (n[1] >= 1) return 1;
  return 0;
}

int det(const SgRecord& sg, int i) { return RotMxDeterminant(sg.ListSeitzMx[i].R); }

// Generators and point group (step 5 of FindXtalSystem); -1 when a search fails.
int generators(SgRecord& sg, int inv, bool centric)
{
  int ex = inv >= 0;
  int* g = sg.GeneratorList;
  int& ng = sg.GeneratorCount;
  const char* pg = nullptr;
  auto fail = [] {
    NoteSgError("Error: Can't build generator list");
    return -1;
  };
  switch (sg.CrystalSystem) {
  case 1:
    if (inv < 0) g[ng++] = 0;
    pg = centric ? "-1" : "1";
    break;
  case 2:
    if ((g[0] = SearchRotation(sg, 2, ex, 0, '=')) < 0) return fail();
    ng = 1;
    pg = centric ? "2/m" : det(sg, g[0]) < 0 ? "m" : "2";
    break;
  case 3:
    for (char ax : {'z', 'x', 'y'}) {
      if (ng == 2) break;
      int k = SearchRotation(sg, 2, ex, ax, '=');
      if (k >= 0) g[ng++] = k;
    }
    if (ng != 2) return fail();
    pg = centric ? "mmm" : (det(sg, g[0]) < 0 || det(sg, g[1]) < 0) ? "mm2" : "222";
    break;
  case 4: {
    if ((g[0] = SearchRotation(sg, 4, ex, 0, '=')) < 0) return fail();
    ng = 1;
    RotMxInfo buf;
    char ax1 = RotMxInfoAt(sg, g[0], &buf)->ReferenceAxis;
    for (char ax : {'x', 'z', 'y'}) {
      if (ax == ax1) continue;
      int k = SearchRotation(sg, 2, ex, ax, '=');
      if (k >= 0) {
        g[ng++] = k;
        break;
      }
    }
    bool d1 = det(sg, g[0]) < 0;
    if (ng == 1)
      pg = centric ? "4/m" : d1 ? "-4" : "4";
    else if (centric)
      pg = "4/mmm";
    else if (d1)
      pg = det(sg, g[1]) < 0 ? "-4m2" : "-42m";
    else
      pg = det(sg, g[1]) < 0 ? "4mm" : "422";
    break;
  }
  case 5:
  case 6: {
    bool hex = sg.CrystalSystem == 6;
    if (hex) {
      g[0] = SearchRotation(sg, 6, ex, 0, '=');
    } else {
      g[0] = SearchRotation(sg, 3, ex, 0, '=');
      if (g[0] < 0) g[0] = SearchRotation(sg, 3, ex, 0, '*');
    }
    if (g[0] < 0) return fail();
    ng = 1;
    RotMxInfo b0, b1;
    char dc1 = RotMxInfoAt(sg, g[0], &b0)->DirCode;
    int k = SearchRotation(sg, 2, ex, 0, '\'');
    if (k < 0) k = SearchRotation(sg, 2, ex, 0, '"');
    if (k >= 0) g[ng++] = k;
    bool d1 = det(sg, g[0]) < 0;
    if (ng == 1) {
      pg = hex ? (centric ? "6/m" : d1 ? "-6" : "6") : (centric ? "-3" : "3");
      break;
    }
    bool d2 = det(sg, g[1]) < 0;
    char dc2 = RotMxInfoAt(sg, g[1], &b1)->DirCode;
    if (!hex) {
      if (dc1 == '*')
        pg = centric ? "-3m" : d2 ? "3m" : "32";
      else if (dc2 == '\'')
        pg = centric ? "-31m" : d2 ? "31m" : "312";
      else
        pg = centric ? "-3m1" : d2 ? "3m1" : "321";
    } else if (centric) {
      pg = "6/mmm";
    } else if (d1) {
      pg = ((dc2 == '\'' && d2) || (dc2 == '"' && !d2)) ? "-62m" : "-6m2";
    } else {
      pg = d2 ? "6mm" : "622";
    }
    break;
  }
  case 7: {
    int k = SearchRotation(sg, 4, ex, 'z', '=');
    bool four = k >= 0;
    if (!four) k = SearchRotation(sg, 2, ex, 'z', '=');
    if (k < 0) return fail();
    g[ng++] = k;
    if ((k = SearchRotation(sg, 2, ex, 'x', '=')) < 0) return fail();
    g[ng++] = k;
    if ((k = SearchRotation(sg, 3, ex, 'o', '*')) < 0) return fail();
    g[ng++] = k;
    if (!four)
      pg = centric ? "m-3" : "23";
    else
      pg = centric ? "m-3m" : det(sg, g[0]) < 0 ? "-43m" : "432";
    break;
  }
  default:
    return fail();
  }
  if (inv >= 0) g[ng++] = inv;
  sg.PointGroupCode = pgcode(pg);
  return 0;
}

}  // namespace

int PointGroupIndex(int code) { return code / (kClassBase * kLaueBase); }

int PointGroupClass(int code) { return code / kLaueBase % kClassBase; }

const char* PointGroupName(int index)
{
  return index >= 1 && index <= 40 ? pointgroups[index].name : pointgroups[0].name;
}

int AppendSeitzMx(SgRecord& sg, const SeitzMx& S)
{
  for (int i = 0; i < sg.SeitzCount; i++)
    if (MatchSeitzMx(TabCentring[0], S, sg.ListSeitzMx[i]) == 0) return 0;
  RotMxInfo ri;
  if (GetRotMxInfo(S.R, &ri) == 0) {
    NoteSgError("Error: Generators produce non-crystallographic operation");
    return -1;
  }
  if (sg.SeitzCount >= sg.SeitzCapacity) {
    if (sg.SeitzCapacity < kSeitzCapacity)
      NoteSgError("Internal Error: Allocated space for ListSeitzMx too small");
    else
      NoteSgError("Error: Generators produce non-crystallographic operation");
    return -1;
  }
  sg.ListSeitzMx[sg.SeitzCount] = S;
  if (sg.ListRotMxInfo) sg.ListRotMxInfo[sg.SeitzCount] = ri;
  sg.SeitzCount++;
  return 1;
}

int Add2ListSeitzMx(SgRecord& sg, const SeitzMx& S0)
{
  if (sg.SeitzCount == 0) {
    SeitzMx id = {{1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}};
    if (AppendSeitzMx(sg, id) < 0) return -1;
  }
  SeitzMx S = S0;
  for (int i = 0; i < 3; i++) S.T[i] = ModPos(S.T[i], STBF);
  int i = sg.SeitzCount;
  int j = 1;
  for (;;) {
    // 3. Add S by its kind.
    int kind = ClassifySeitzMx(sg, S, 1);
    if (kind & 1) {
      if (!(kind & 4)) {
        NoteSgError("Error: Illegal lattice translation");
        return -1;
      }
    } else if (kind & 2) {
      if (kind & 4) {
        sg.ShiftedInversion = 0;
        sg.CentricKind = 1;
      } else if (sg.CentricKind != 0) {
        NoteSgError("Error: Illegal lattice translation");
        return -1;
      } else {
        sg.ShiftedInversion = 1;
      }
    }
    if (AppendSeitzMx(sg, S) < 0) return -1;
    // 4. Next product: entry j applied after entry i, for j = 1..i.
    if (j > i) {
      i++;
      j = 1;
    }
    if (i >= sg.SeitzCount) return 0;
    SeitzMxProduct(S, sg.ListSeitzMx[j], sg.ListSeitzMx[i]);
    j++;
  }
}

int AddLatticeVectors(SgRecord& sg, const CentringInfo& c)
{
  for (int v = 1; v < c.nTrVector; v++) {
    SeitzMx s = {{1, 0, 0, 0, 1, 0, 0, 0, 1}, {c.TrVector[v][0], c.TrVector[v][1], c.TrVector[v][2]}};
    if (Add2ListSeitzMx(sg, s) != 0) return -1;
  }
  sg.LatticeStatus = 1;
  return 0;
}

void ApplyHallShift(SgRecord& sg)
{
  const int* s = sg.HallShift;
  if (s[0] == 0 && s[1] == 0 && s[2] == 0) return;
  for (int k = 0; k < sg.SeitzCount; k++) {
    SeitzMx& m = sg.ListSeitzMx[k];
    int rs[3];
    RotMxTimesVector(rs, m.R, s, STBF);
    for (int i = 0; i < 3; i++) m.T[i] = ModPos(m.T[i] + s[i] - rs[i], STBF);
  }
}

int SortSgInfoList(SgRecord& sg, int* order)
{
  int n = sg.SeitzCount;
  for (int i = 0; i < n; i++) order[i] = i;
  std::stable_sort(order, order + n, [&sg](int a, int b) { return compareentries(sg, a, b) < 0; });
  if (SgErrorText()[0]) return -1;
  // Each rotation is followed by its powers.
  int pos = 0;
  while (pos < n) {
    int e = order[pos];
    int placed = pos + 1;
    RotMxInfo buf;
    const RotMxInfo* ri = RotMxInfoAt(sg, e, &buf);
    if (!ri) return -1;
    int L = iabs(ri->Order);
    if (ri->Order == -1 || ri->Order == -3) L *= 2;
    SeitzMx power = sg.ListSeitzMx[e];
    for (int p = 2; p < L; p++) {
      SeitzMxProduct(power, sg.ListSeitzMx[e], power);
      for (int q = placed; q < n; q++) {
        if (MatchSeitzMx(*sg.Centring, power, sg.ListSeitzMx[order[q]]) != 0) continue;
        int moved = order[q];
        for (int r = q; r > placed; r--) order[r] = order[r - 1];
        order[placed++] = moved;
        break;
      }
    }
    pos = placed;
  }
  // Permute the lists into this order.
  std::vector<char> seen(n, 0);
  for (int i = 0; i < n; i++) {
    if (order[i] < 0 || order[i] >= n || seen[order[i]]) {
      NoteSgError("Internal Error: SortSgInfoList(): Corrupt List_iList");
      return -1;
    }
    seen[order[i]] = 1;
  }
  std::vector<SeitzMx> mx(sg.ListSeitzMx, sg.ListSeitzMx + n);
  for (int i = 0; i < n; i++) sg.ListSeitzMx[i] = mx[order[i]];
  if (sg.ListRotMxInfo) {
    std::vector<RotMxInfo> ri(sg.ListRotMxInfo, sg.ListRotMxInfo + n);
    for (int i = 0; i < n; i++) sg.ListRotMxInfo[i] = ri[order[i]];
  }
  return 0;
}

int FindXtalSystem(SgRecord& sg, int keep_shift)
{
  if (SgErrorText()[0]) return -1;
  if (sg.GeneratorCount == 0) {
    // 1. Inversion.
    bool centric = sg.CentricKind != 0 || sg.ShiftedInversion != 0;
    sg.PointGroupCode = 0;
    int inv = SearchRotation(sg, -1, 1, 'o', '.');
    if (SgErrorText()[0]) return -1;
    // 2. Crystal system.
    if (sg.CrystalSystem == 0) {
      sg.UniqueAxis = sg.UniqueDir = 0;
      sg.SettingNote = 0;
      sg.CrystalSystem = crystalsystem(sg);
      if (SgErrorText()[0]) return -1;
    }
    // 3. Principal rotation.
    int ex = inv >= 0;
    int pr = -1;
    switch (sg.CrystalSystem) {
    case 2: pr = SearchRotation(sg, 2, ex, 0, '='); break;
    case 4: pr = SearchRotation(sg, 4, ex, 0, '='); break;
    case 5:
      pr = SearchRotation(sg, 3, ex, 0, '=');
      if (pr < 0) pr = SearchRotation(sg, 3, ex, 0, '*');
      break;
    case 6: pr = SearchRotation(sg, 6, ex, 0, '='); break;
    case 7: pr = SearchRotation(sg, 4, ex, 0, '='); break;
    }
    int sys = sg.CrystalSystem;
    if (sys == 0 || (pr < 0 && (sys == 2 || sys == 4 || sys == 5 || sys == 6))) {
      sg.CrystalSystem = 0;
      NoteSgError("Error: Can't determine crystal system");
      return -1;
    }
    // 4. Unique axis and setting note.
    if (pr >= 0 && sys != 7) {
      RotMxInfo buf;
      const RotMxInfo* ri = RotMxInfoAt(sg, pr, &buf);
      sg.UniqueAxis = ri->ReferenceAxis;
      sg.UniqueDir = ri->DirCode;
      char lc = sg.Centring->Code;
      if (sys == 5 && ri->DirCode == '=') {
        char ax = ri->ReferenceAxis;
        if ((ax == 'y' && lc == 'R') || (ax == 'z' && lc == 'T') || (ax == 'x' && lc == 'S')) sg.SettingNote = 3;
        if ((ax == 'y' && lc == 'S') || (ax == 'z' && lc == 'R') || (ax == 'x' && lc == 'T')) sg.SettingNote = 2;
      }
      if (sys >= 4 && inv < 0 && lc == 'P' && ri->Order >= 2) {
        const int* t = sg.ListSeitzMx[pr].T;
        int s = ri->AxisDirection[0] * t[0] + ri->AxisDirection[1] * t[1] + ri->AxisDirection[2] * t[2];
        if (s % 6 != 0) sg.SettingNote = 1;
      }
    }
    // 5. Generators and point group.
    sg.GeneratorCount = 0;
    if (generators(sg, inv, centric) != 0) return -1;
  }
  // 6. Hall symbol.
  if (keep_shift) {
    int r = BuildHSym(sg);
    if (r < 0) return -1;
    if (r == 0) {
      NoteSgError("Error: Can't build Hall Symbol");
      return -1;
    }
    return 0;
  }
  // A symbol is kept only when it reads back as the group: the notation names a
  // rotation by its axis and the generator before it, which a rotation about another
  // lattice direction (the 2-fold along a of a hexagonal cell, x-y,-y,-z, in a
  // monoclinic group) does not follow. Other origins can only mend translations; when
  // no symbol gives the group, the group keeps none.
  auto nosymbol = [&sg] {
    sg.HallShift[0] = sg.HallShift[1] = sg.HallShift[2] = 0;
    sg.HallSymbol[0] = 0;
    return 0;
  };
  bool built = false;
  for (int x : shifttrials)
    for (int y : shifttrials)
      for (int z : shifttrials) {
        sg.HallShift[0] = x;
        sg.HallShift[1] = y;
        sg.HallShift[2] = z;
        int r = BuildHSym(sg);
        if (r < 0) return -1;
        if (r == 0) continue;
        built = true;
        r = HallSymbolReadBack(sg.HallSymbol, sg);
        if (r == 1) return 0;
        if (r < 0) return nosymbol();
      }
  if (built) return nosymbol();
  NoteSgError("Error: Can't build Hall Symbol");
  return -1;
}

int CompleteSgInfo(SgRecord& sg)
{
  // 1. Centring translations, origin shift of the symbol.
  if (sg.LatticeStatus == -1 && AddLatticeVectors(sg, *sg.Centring) != 0) return -1;
  ApplyHallShift(sg);
  // 2. Sort.
  if (sg.SeitzCount > kSeitzCapacity) {
    NoteSgError("Internal Error: CompleteSgInfo()");
    return -1;
  }
  std::vector<int> scratch(sg.SeitzCount > 0 ? sg.SeitzCount : 1);
  if (sg.SeitzCount > 1 && SortSgInfoList(sg, scratch.data()) != 0) return -1;
  // 3. One entry per centring coset.
  if (sg.Centring->Code != 'P') {
    if (sg.LatticeStatus == -1 && AddLatticeVectors(sg, *sg.Centring) != 0) return -1;
    for (int i = 0; i < sg.SeitzCount; i++)
      for (int j = i + 1; j < sg.SeitzCount;)
        if (MatchSeitzMx(*sg.Centring, sg.ListSeitzMx[i], sg.ListSeitzMx[j]) == 0)
          removeentry(sg, j);
        else
          j++;
    sg.LatticeStatus = 0;
  }
  // 4. Inversion.
  sg.CentricKind = 0;
  sg.ShiftedInversion = 0;
  for (int i = 0; i < sg.SeitzCount; i++) {
    if (std::memcmp(sg.ListSeitzMx[i].R, kInversion.R, sizeof kInversion.R) != 0) continue;
    if (IsLatticeTr(*sg.Centring, sg.ListSeitzMx[i].T)) {
      for (int k = 0; k < sg.SeitzCount;) {
        int d = RotMxDeterminant(sg.ListSeitzMx[k].R);
        if (d != 1 && d != -1) {
          NoteSgError("Error: Illegal SeitzMx in list");
          return -1;
        }
        if (d == -1)
          removeentry(sg, k);
        else
          k++;
      }
      sg.CentricKind = -1;
    } else {
      sg.ShiftedInversion = 1;
    }
    break;
  }
  // 5. Canonical translations.
  for (int i = 0; i < sg.SeitzCount; i++) canonicaltr(*sg.Centring, sg.ListSeitzMx[i].T);
  // 6. Sort again.
  if (sg.SeitzCount > 1 && SortSgInfoList(sg, scratch.data()) != 0) return -1;
  // 7. Orders.
  sg.PointOrder = sg.SeitzCount * (sg.CentricKind == -1 ? 2 : 1);
  sg.LatticeOrder = sg.Centring->nTrVector * sg.PointOrder;
  // 8. System, point group, generators, Hall symbol.
  if (FindXtalSystem(sg, 0) != 0) return -1;
  // 9. Table row: the row of the group's Hall symbol, which reads back as the group
  // (a group without a symbol has no row).
  const SgNameRow* found = nullptr;
  for (const SgNameRow& row : TabSgName)
    if (sg.HallSymbol[0] && std::strcmp(row.HallSymbol, sg.HallSymbol) == 0) {
      found = &row;
      break;
    }
  if (sg.TableRow) {
    if (std::strcmp(sg.TableRow->HallSymbol, sg.HallSymbol) != 0) {
      char msg[128];
      std::snprintf(msg, sizeof msg, "Internal Error: Input/Output HallSymbol mismatch: %s <> %s",
                    sg.TableRow->HallSymbol, sg.HallSymbol);
      NoteSgError(msg);
      return -1;
    }
  } else {
    sg.TableRow = found;
  }
  // 10. Change of basis to a primitive cell.
  char ax = sg.UniqueAxis;
  switch (sg.Centring->Code) {
  case 'P': sg.ToPrimitiveMx = toprimP; break;
  case 'A': sg.ToPrimitiveMx = toprimA; break;
  case 'B': sg.ToPrimitiveMx = toprimB; break;
  case 'C': sg.ToPrimitiveMx = toprimC; break;
  case 'I': sg.ToPrimitiveMx = toprimI; break;
  case 'F': sg.ToPrimitiveMx = toprimF; break;
  case 'R': sg.ToPrimitiveMx = ax == 'y' ? toprimRy : ax == 'x' ? nullptr : toprimRz; break;
  case 'S': sg.ToPrimitiveMx = ax == 'x' ? toprimSx : ax == 'z' ? nullptr : toprimSy; break;
  case 'T': sg.ToPrimitiveMx = ax == 'z' ? toprimTz : ax == 'y' ? nullptr : toprimTx; break;
  }
  if (!sg.ToPrimitiveMx) {
    NoteSgError("Internal Error: Illegal lattice code");
    return -1;
  }
  return 0;
}

}  // namespace vx
