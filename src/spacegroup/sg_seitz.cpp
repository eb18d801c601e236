// Seitz matrices: integer algebra, rotation types, the reference rotations and the
// centrings, and the library-wide error text.
#include <cstring>

#include "spacegroup/sg_lib.h"

namespace vx {

// Translations are in twelfths of a cell edge: 6 is a half, 4 and 8 are thirds. The order of the
// rows matters: LatticeCode numbers them by position and ClearSgRecord takes row 0 as the default
// P. Each row starts with the zero vector and is closed under addition and negation, which
// IsLatticeTr relies on.
const CentringInfo TabCentring[9] = {
    {'P', 1, {{0, 0, 0}}},
    {'A', 2, {{0, 0, 0}, {0, 6, 6}}},
    {'B', 2, {{0, 0, 0}, {6, 0, 6}}},
    {'C', 2, {{0, 0, 0}, {6, 6, 0}}},
    {'F', 4, {{0, 0, 0}, {0, 6, 6}, {6, 0, 6}, {6, 6, 0}}},
    {'I', 2, {{0, 0, 0}, {6, 6, 6}}},
    {'R', 3, {{0, 0, 0}, {8, 4, 4}, {4, 8, 8}}},
    {'S', 3, {{0, 0, 0}, {4, 4, 8}, {8, 8, 4}}},
    {'T', 3, {{0, 0, 0}, {4, 8, 4}, {8, 4, 8}}},
};

namespace {

constexpr int kErrorTextSize = 128;
// One text shared by the whole library, empty when no error is pending; callers test its first
// character.
char errortext[kErrorTextSize];

// The order is positive here, as improper rotations are negated before they are compared. The
// dircode also decides how GetRotMxInfo turns the row into its other orientations.
struct RefRotation {
  int order;
  int axis[3];
  char dircode;
  int m[9];
};

// The twelve reference rotations; the 2- and 3-folds in hexagonal axes are the ones
// along a and along c.
const RefRotation tabrefrot[12] = {
    {1, {0, 0, 0}, '.', {1, 0, 0, 0, 1, 0, 0, 0, 1}},
    {2, {0, 0, 1}, '=', {-1, 0, 0, 0, -1, 0, 0, 0, 1}},
    {2, {1, 0, 0}, '=', {1, -1, 0, 0, -1, 0, 0, 0, -1}},
    {2, {0, 1, 0}, '=', {-1, 0, 0, -1, 1, 0, 0, 0, -1}},
    {2, {1, 1, 0}, '"', {0, 1, 0, 1, 0, 0, 0, 0, -1}},
    {2, {1, -1, 0}, '\'', {0, -1, 0, -1, 0, 0, 0, 0, -1}},
    {2, {2, 1, 0}, '|', {1, 0, 0, 1, -1, 0, 0, 0, -1}},
    {2, {1, 2, 0}, '\\', {-1, 1, 0, 0, 1, 0, 0, 0, -1}},
    {3, {0, 0, 1}, '=', {0, -1, 0, 1, -1, 0, 0, 0, 1}},
    {3, {1, 1, 1}, '*', {0, 0, 1, 1, 0, 0, 0, 1, 0}},
    {4, {0, 0, 1}, '=', {0, -1, 0, 1, 0, 0, 0, 0, 1}},
    {6, {0, 0, 1}, '=', {1, -1, 0, 1, 0, 0, 0, 0, 1}},
};

// The 3-fold about (1,1,1) and the 4-fold about z with their inverses: conjugating
// with P3 turns a rotation about z into the same rotation about x (twice: about y).
const int p3[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
const int p3inv[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
const int p4[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
const int p4inv[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};

const int identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

bool sameR(const int* a, const int* b) { return std::memcmp(a, b, 9 * sizeof(int)) == 0; }

bool isminusid(const int* r) { return sameR(r, kInversion.R); }

// Centrings tried when a translation reveals one: from P all but F first, then F.
const char raisefromp[] = "ABCIRSTF";

}  // namespace

// The match is case-sensitive, and an unknown letter gives null.
const CentringInfo* FindCentring(char code)
{
  for (const CentringInfo& c : TabCentring)
    if (c.Code == code) return &c;
  return nullptr;
}

// Position in TabCentring plus one, so 'C' at index 3 gives 4; an unknown letter gives 0.
int LatticeCode(char letter)
{
  const CentringInfo* c = FindCentring(letter);
  return c ? static_cast<int>(c - TabCentring) + 1 : 0;
}

char LatticeLetter(int code) { return code >= 1 && code <= 9 ? TabCentring[code - 1].Code : 0; }

// The operation lists belong to the caller, so their pointers and capacity are saved across the
// memset; the lists' contents are not cleared.
void ClearSgRecord(SgRecord& sg)
{
  SeitzMx* list = sg.ListSeitzMx;
  RotMxInfo* info = sg.ListRotMxInfo;
  int cap = sg.SeitzCapacity;
  std::memset(static_cast<void*>(&sg), 0, sizeof sg);
  sg.ListSeitzMx = list;
  sg.ListRotMxInfo = info;
  sg.SeitzCapacity = cap;
  sg.Centring = &TabCentring[0];
  sg.nSSVec = -1;
}

const char* SgErrorText() { return errortext; }
void ClearSgError() { errortext[0] = 0; }
void NoteSgError(const char* text)
{
  // The first error is kept, so a later, more general message cannot hide the cause; ClearSgError
  // must run before a new one can be noted.
  if (errortext[0] != 0) return;
  std::strncpy(errortext, text, kErrorTextSize - 1);
  // strncpy leaves no terminator when the text fills the buffer.
  errortext[kErrorTextSize - 1] = 0;
}

int ModPos(int a, int m)
{
  // The remainder takes the sign of a, so -5 with m = 12 gives -5 here and 7 after the correction;
  // m must be positive.
  int r = a % m;
  return r < 0 ? r + m : r;
}

void RotMxProduct(int* out, const int* A, const int* B)
{
  // The result is built aside, so out may be A or B; RotMxConjugate and its callers depend on
  // this.
  int p[9];
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++)
      p[3 * i + j] = A[3 * i] * B[j] + A[3 * i + 1] * B[3 + j] + A[3 * i + 2] * B[6 + j];
  std::memcpy(out, p, sizeof p);
}

// Replaces M by P M Q. It is a change of axes only if Q is the inverse of P, which is not checked.
void RotMxConjugate(int* M, const int* P, const int* Q)
{
  int t[9];
  RotMxProduct(t, P, M);
  RotMxProduct(M, t, Q);
}

// A modulus of 0 leaves the components unreduced and possibly negative, as needed for axis
// directions; out may be v.
void RotMxTimesVector(int* out, const int* R, const int* v, int modulus)
{
  int w[3];
  for (int i = 0; i < 3; i++) {
    w[i] = R[3 * i] * v[0] + R[3 * i + 1] * v[1] + R[3 * i + 2] * v[2];
    if (modulus > 0) w[i] = ModPos(w[i], modulus);
  }
  std::memcpy(out, w, sizeof w);
}

void SeitzMxProduct(SeitzMx& out, const SeitzMx& A, const SeitzMx& B)
{
  RTMxProductScaled(out, A, B, 1, STBF);
}

// The translation is A.R B.T + scale A.T, so scale brings A's translation to B's units when those
// are finer: with A in twelfths and B in seventy-seconds it is 6.
void RTMxProductScaled(SeitzMx& out, const SeitzMx& A, const SeitzMx& B, int scale, int modulus)
{
  SeitzMx p;
  RotMxProduct(p.R, A.R, B.R);
  RotMxTimesVector(p.T, A.R, B.T, 0);
  for (int i = 0; i < 3; i++) {
    p.T[i] += scale * A.T[i];
    if (modulus > 0) p.T[i] = ModPos(p.T[i], modulus);
  }
  out = p;
}

// The cofactors are stored transposed, so out is the determinant times the inverse: the inverse
// itself for a proper rotation, its negative for determinant -1.
void RotMxCofactors(const int* R, int* out)
{
  int c[9];
  c[0] = R[4] * R[8] - R[5] * R[7];
  c[1] = R[2] * R[7] - R[1] * R[8];
  c[2] = R[1] * R[5] - R[2] * R[4];
  c[3] = R[5] * R[6] - R[3] * R[8];
  c[4] = R[0] * R[8] - R[2] * R[6];
  c[5] = R[2] * R[3] - R[0] * R[5];
  c[6] = R[3] * R[7] - R[4] * R[6];
  c[7] = R[1] * R[6] - R[0] * R[7];
  c[8] = R[0] * R[4] - R[1] * R[3];
  std::memcpy(out, c, sizeof c);
}

int RotMxTrace(const int* R) { return R[0] + R[4] + R[8]; }

int RotMxDeterminant(const int* R)
{
  return R[0] * (R[4] * R[8] - R[5] * R[7]) - R[1] * (R[3] * R[8] - R[5] * R[6]) +
         R[2] * (R[3] * R[7] - R[4] * R[6]);
}

// Trace and determinant fix the type of a rotation of finite order, negative for improper ones.
// They do not prove that order: a shear with trace 3 also gives 1 here, and GetRotMxInfo then
// rejects it because it equals no reference matrix.
int RotMxType(const int* R)
{
  int det = RotMxDeterminant(R);
  if (det != 1 && det != -1) return 0;
  switch (RotMxTrace(R)) {
  case 3: return 1;
  case 2: return 6;
  case 1: return det == 1 ? 4 : -2;
  case 0: return det == 1 ? 3 : -3;
  case -1: return det == 1 ? 2 : -4;
  case -2: return -6;
  case -3: return -1;
  default: return 0;
  }
}

// Searches the reference rotations in all their orientations for R. Returns the type, or 0 with
// info untouched when none fits; info may be null if only the type is wanted.
int GetRotMxInfo(const int* R, RotMxInfo* info)
{
  int t = RotMxType(R);
  if (t == 0) return 0;
  int prop[9];
  // An improper rotation is minus a proper one, so the table needs proper rotations only.
  for (int i = 0; i < 9; i++) prop[i] = t > 0 ? R[i] : -R[i];
  int order = t < 0 ? -t : t;
  for (const RefRotation& row : tabrefrot) {
    if (row.order != order) continue;
    int norient = 0;
    const int* cp = nullptr;
    const int* cpinv = nullptr;
    switch (row.dircode) {
    case '.': norient = 1; break;
    // Three orientations, about z, x and y in turn; the '*' case below instead steps the 3-fold
    // through the four body diagonals.
    case '=': case '"': case '\'': case '|': case '\\': norient = 3; cp = p3; cpinv = p3inv; break;
    case '*': norient = 4; cp = p4; cpinv = p4inv; break;
    default: NoteSgError("Internal Error: Corrupt DirCode"); return 0;
    }
    int m[9];
    std::memcpy(m, row.m, sizeof m);
    int axis[3] = {row.axis[0], row.axis[1], row.axis[2]};
    for (int k = 0; k < norient; k++) {
      if (k > 0) {
        // Each pass turns the result of the pass before, so matrix and axis must be turned
        // together.
        RotMxConjugate(m, cp, cpinv);
        RotMxTimesVector(axis, cp, axis, 0);
      }
      int inv = -1;
      if (sameR(prop, m)) {
        inv = 0;
      } else if (order >= 3) {
        // A 2-fold is its own inverse, so only higher orders need this test. The inverse 4-fold
        // {0,1,0,-1,0,0,0,0,1} misses the table row but equals its cofactors, and is reported as
        // order 4 with Inverse 1.
        int mi[9];
        RotMxCofactors(m, mi);
        if (sameR(prop, mi)) inv = 1;
      }
      if (inv < 0) continue;
      if (info) {
        info->Order = t;
        info->Inverse = inv;
        info->ReferenceAxis = norient == 3 ? "zxy"[k] : 'o';
        info->DirCode = row.dircode;
        for (int i = 0; i < 3; i++) info->AxisDirection[i] = axis[i];
      }
      return t;
    }
  }
  return 0;
}

// The result points into the record's list if it has one, else to the caller's buffer, so it must
// not outlive either. The index is not checked.
const RotMxInfo* RotMxInfoAt(const SgRecord& sg, int index, RotMxInfo* buffer)
{
  if (sg.ListRotMxInfo) return &sg.ListRotMxInfo[index];
  if (GetRotMxInfo(sg.ListSeitzMx[index].R, buffer) == 0) {
    NoteSgError("Error: Illegal SeitzMx in list");
    return nullptr;
  }
  return buffer;
}

// Index of the first matching operation, or -1 both when none matches and when a matrix is
// illegal. Without exact the sign of the order is ignored, so 3 also finds -3; a zero axis or
// dircode matches any.
int SearchRotation(const SgRecord& sg, int order, int exact, char axis, char dircode)
{
  for (int i = 0; i < sg.SeitzCount; i++) {
    RotMxInfo buf;
    const RotMxInfo* ri = RotMxInfoAt(sg, i, &buf);
    if (!ri) return -1;
    if (exact ? ri->Order != order : (ri->Order < 0 ? -ri->Order : ri->Order) != (order < 0 ? -order : order))
      continue;
    if (ri->Inverse != 0) continue;
    if (axis && ri->ReferenceAxis != axis) continue;
    if (dircode) {
      if (ri->DirCode != dircode) continue;
      // Four body diagonals share this code; only the one along (1,1,1) is the reference
      // direction.
      if (dircode == '*' &&
          (ri->AxisDirection[0] != 1 || ri->AxisDirection[1] != 1 || ri->AxisDirection[2] != 1))
        continue;
    }
    return i;
  }
  return -1;
}

// The first row wins: order 2 with '=' gives the 2-fold about z, not those about x or y.
const int* RefRotationMx(int order, char dircode)
{
  for (const RefRotation& row : tabrefrot)
    if (row.order == order && row.dircode == dircode) return row.m;
  return nullptr;
}

void TurnToAxis(int* M, char axis)
{
  // One turn carries z to x and two carry it to y: diag(-1,-1,1) becomes diag(1,-1,-1) for 'x'.
  // Any other letter leaves M alone.
  int turns = axis == 'x' ? 1 : axis == 'y' ? 2 : 0;
  for (int k = 0; k < turns; k++) RotMxConjugate(M, p3, p3inv);
}

// Expands the list by the inversion at the origin, when CentricKind is -1, and by the centring
// vectors. The listed operations come first, in their order. Returns the count, or -1 when cap is
// too small, with out partly filled.
int FullGroupOps(const SgRecord& sg, SeitzMx* out, int cap)
{
  int n = 0;
  int signs = sg.CentricKind == -1 ? 2 : 1;
  for (int v = 0; v < sg.Centring->nTrVector; v++)
    for (int s = 0; s < signs; s++)
      for (int i = 0; i < sg.SeitzCount; i++) {
        if (n >= cap) return -1;
        const SeitzMx& m = sg.ListSeitzMx[i];
        int f = s == 0 ? 1 : -1;
        for (int k = 0; k < 9; k++) out[n].R[k] = f * m.R[k];
        for (int k = 0; k < 3; k++) out[n].T[k] = ModPos(f * m.T[k] + sg.Centring->TrVector[v][k], STBF);
        n++;
      }
  return n;
}

// Tests whether t plus a centring vector vanishes, that is whether -t is in the centring; this is
// the same as t being in it.
int IsLatticeTr(const CentringInfo& c, const int* t)
{
  for (int v = 0; v < c.nTrVector; v++) {
    bool zero = true;
    for (int i = 0; i < 3; i++)
      if (ModPos(t[i] + c.TrVector[v][i], STBF) != 0) zero = false;
    if (zero) return 1;
  }
  return 0;
}

// Returns 0 for the same operation modulo the lattice, 1 for different rotations, and -1 for equal
// rotations whose translations conflict. B.T must already be reduced, as only A's side is.
int MatchSeitzMx(const CentringInfo& c, const SeitzMx& A, const SeitzMx& B)
{
  if (!sameR(A.R, B.R)) return 1;
  for (int v = 0; v < c.nTrVector; v++) {
    bool same = true;
    for (int i = 0; i < 3; i++)
      if (ModPos(A.T[i] + c.TrVector[v][i], STBF) != B.T[i]) same = false;
    if (same) return 0;
  }
  return -1;
}

// Returns 1 for a pure translation, 2 for an inversion and 0 for anything else, with 4 added when
// the translation belongs to the lattice. With extend set, the centring may be raised to make it
// belong, which changes sg but not the operations already listed.
int ClassifySeitzMx(SgRecord& sg, const SeitzMx& S, int extend)
{
  int kind;
  if (sameR(S.R, identity))
    kind = 1;
  else if (isminusid(S.R))
    kind = 2;
  else
    return 0;
  if (IsLatticeTr(*sg.Centring, S.T)) return kind | 4;
  // An inversion yields a lattice translation only together with another centre, so it cannot
  // raise the centring of a group without one.
  if (!extend || (kind != 1 && sg.CentricKind == 0)) return kind;
  const char* tries = "";
  if (sg.Centring->Code == 'P')
    tries = raisefromp;
  else if (std::strchr("ABC", sg.Centring->Code))
    tries = "F";
  // The single-face centrings precede F, so P with (0,6,6) becomes A; a further (6,0,6) then
  // raises A to F. Centrings other than P, A, B and C are never raised.
  for (const char* c = tries; *c; c++) {
    const CentringInfo* ci = FindCentring(*c);
    for (int v = 0; v < ci->nTrVector; v++) {
      bool same = true;
      for (int i = 0; i < 3; i++)
        if (ModPos(S.T[i], STBF) != ci->TrVector[v][i]) same = false;
      if (same) {
        sg.Centring = ci;
        sg.LatticeStatus = -1;
        return kind | 4;
      }
    }
  }
  return kind;
}

}  // namespace vx
