// Hall symbols: reading one into a group (ReadHallSymbol) and writing the normalised
// symbol of a completed group (BuildHSym). Notation of S. R. Hall, Acta Cryst. A37
// (1981) 517, as tabulated in International Tables Vol. B, Table A1.4.2.7.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/crystal_block.h"
#include "spacegroup/sg_centring.h"
#include "spacegroup/sg_lib.h"

namespace vx {

namespace {

// Translation letters in the order they are tried when a symbol is written (twelfths).
struct TrLetter {
  char letter;
  int v[3];
};
const TrLetter trletters[8] = {
    {'n', {6, 6, 6}}, {'a', {6, 0, 0}}, {'b', {0, 6, 0}}, {'c', {0, 0, 6}},
    {'d', {3, 3, 3}}, {'u', {3, 0, 0}}, {'v', {0, 3, 0}}, {'w', {0, 0, 3}},
};

// Token kinds of one generator, in the order they may follow each other.
enum Tok { tkNone = 0, tkMinus = 1, tkOrder = 2, tkAxis = 3, tkDir = 4, tkTrans = 5 };

struct Gen {
  bool open;
  bool improper;
  int order;
  char axis;
  char dircode;
  int screw;
  int tr[3];
  Tok last;
};

struct PrevGen {
  int order;  // 0 before the first generator
  char axis;
};

bool isblank(char c) { return c == ' ' || c == '_' || c == '.' || c == '\t'; }

int setshift(const char*& p, SgRecord& sg)
{
  p++;  // '('
  int nval = 0;
  bool minus = false;
  for (;; p++) {
    char c = *p;
    if (c == 0 || c == ')') {
      if (nval < 3) {
        NoteSgError("Error: Missing origin shift values");
        return -1;
      }
      if (c == 0) p--;  // the caller's loop sees the end again
      return 0;
    }
    if (isblank(c)) continue;
    if (c == '-') {
      if (minus) break;
      minus = true;
      continue;
    }
    if (c < '0' || c > '6') break;
    if (nval == 3) {
      NoteSgError("Error: Too much origin shift values");
      return -1;
    }
    sg.HallShift[nval++] = minus ? -(c - '0') : c - '0';
    minus = false;
  }
  NoteSgError("Error: Illegal origin shift value");
  return -1;
}

// Turns a finished generator into an operation and adds it to the group.
int closegen(Gen& g, SgRecord& sg, PrevGen& prev, int& ngen)
{
  if (!g.open) return 0;
  g.open = false;
  if (!g.axis) {
    if (ngen == 0) {
      g.axis = 'z';
    } else if (g.order == 2 && (prev.order == 2 || prev.order == 4)) {
      g.axis = 'x';
    } else if (g.order == 2 && (prev.order == 3 || prev.order == 6)) {
      g.axis = prev.axis;
      if (!g.dircode) g.dircode = '\'';
    } else if (g.order == 3 && !g.dircode) {
      g.dircode = '*';
    }
  }
  char dc = g.order == 1 ? '.' : g.dircode ? g.dircode : '=';
  const int* ref = RefRotationMx(g.order, dc);
  bool useaxis = g.order != 1 && dc != '*';
  if (!ref || (useaxis && !std::strchr("xyz", g.axis ? g.axis : '?'))) {
    NoteSgError("Error: Illegal generator or need explicit axis symbol");
    return -1;
  }
  SeitzMx s;
  for (int i = 0; i < 9; i++) s.R[i] = g.improper ? -ref[i] : ref[i];
  if (useaxis) TurnToAxis(s.R, g.axis);
  for (int i = 0; i < 3; i++) s.T[i] = g.tr[i];
  if (g.screw) {
    if (!g.axis || !std::strchr("xyz", g.axis) || g.dircode) {
      NoteSgError("Error: Screw for non-principal direction");
      return -1;
    }
    s.T[g.axis - 'x'] += g.screw * STBF / g.order;
  }
  for (int i = 0; i < 3; i++) s.T[i] = ModPos(s.T[i], STBF);
  prev.order = g.order;
  prev.axis = g.axis;
  ngen++;
  if (Add2ListSeitzMx(sg, s) != 0) return -1;
  if (sg.LatticeStatus == -1 && AddLatticeVectors(sg, *sg.Centring) != 0) return -1;
  return 0;
}

Tok classify(char c, const Gen& g, int& digit, int& tr)
{
  if (c == '-') return tkMinus;
  if (c >= '1' && c <= '6') {
    digit = c - '0';
    if (g.open && digit < g.order && !g.screw && !g.dircode) return tkTrans;
    return tkOrder;
  }
  char lc = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (lc == 'x' || lc == 'y' || lc == 'z') return tkAxis;
  if (c == '"' || c == '\'' || c == '*' || c == '+' || c == 'q') return tkDir;
  for (int i = 0; i < 8; i++)
    if (trletters[i].letter == lc) {
      tr = i;
      return tkTrans;
    }
  return tkNone;
}

// Translation symbols of one generator of a written symbol; false when none fit.
bool trsymbols(const RotMxInfo& ri, const int* t, const CentringInfo& c, std::string& out)
{
  if (IsLatticeTr(c, t)) return true;
  int single = -1;
  int nonzero = 0;
  for (int i = 0; i < 3; i++)
    if (ri.AxisDirection[i] != 0) {
      nonzero++;
      single = ri.AxisDirection[i] == 1 ? i : -1;
    }
  if (nonzero != 1) single = -1;
  int order = ri.Order < 0 ? -ri.Order : ri.Order;
  for (int v = 0; v < c.nTrVector; v++) {
    int w[3];
    for (int i = 0; i < 3; i++) w[i] = ModPos(t[i] + c.TrVector[v][i], STBF);
    std::string buf;
    if (single >= 0) {
      int g = STBF / order;
      int q = w[single] / g;
      if ((g * q) % 3 != 0) {
        buf += static_cast<char>('0' + q);
        w[single] -= g * q;
      }
    }
    for (const TrLetter& l : trletters) {
      if (l.v[0] <= w[0] && l.v[1] <= w[1] && l.v[2] <= w[2]) {
        buf += l.letter;
        for (int i = 0; i < 3; i++) w[i] -= l.v[i];
      }
    }
    if (w[0] == 0 && w[1] == 0 && w[2] == 0) {
      out += buf;
      return true;
    }
  }
  return false;
}

}  // namespace

int ReadHallSymbol(const char* text, SgRecord& sg)
{
  const char* p = text;
  // 1. Inversion sign and lattice letter.
  while (isblank(*p)) p++;
  if (*p == '-') {
    if (Add2ListSeitzMx(sg, kInversion) != 0) return -1;
    p++;
    while (isblank(*p)) p++;
  }
  if (*p == 0) {
    NoteSgError("Error: Lattice type not specified");
    return -1;
  }
  char letter = static_cast<char>(*p >= 'a' && *p <= 'z' ? *p - 'a' + 'A' : *p);
  const int latcode = LatticeCode(letter);
  if (latcode == 0) {
    NoteSgError("Error: Illegal lattice code");
    return -1;
  }
  if (AddLatticeVectors(sg, *FindCentring(letter)) != 0) return -1;
  p++;

  // 2. Generators; the end of the text acts as a final blank.
  Gen g{};
  PrevGen prev{};
  int ngen = 0;
  bool shiftread = false;
  for (;; p++) {
    char c = *p;
    if (c == 0 || isblank(c)) {
      if (closegen(g, sg, prev, ngen) != 0) return -1;
      if (c == 0) break;
      continue;
    }
    if (c == '(') {
      if (closegen(g, sg, prev, ngen) != 0) return -1;
      if (shiftread) {
        NoteSgError("Error: Too much origin shift values");
        return -1;
      }
      if (setshift(p, sg) != 0) return -1;
      shiftread = true;
      continue;
    }
    int digit = 0, tr = 0;
    Tok tok = classify(c, g, digit, tr);
    if (tok == tkNone) {
      NoteSgError("Error: Illegal character in Hall symbol");
      return -1;
    }
    if (tok == tkOrder && digit == 5) {
      NoteSgError("Error: Illegal 5-fold rotation");
      return -1;
    }
    bool follows = g.open && (tok > g.last || (tok == tkTrans && g.last == tkTrans) ||
                              (tok == tkAxis && g.last == tkDir && !g.axis));
    if (!follows) {
      if (closegen(g, sg, prev, ngen) != 0) return -1;
      g = Gen{};
      g.open = true;
      g.order = 1;
    }
    switch (tok) {
    case tkMinus: g.improper = true; break;
    case tkOrder: g.order = digit; break;
    case tkAxis: g.axis = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); break;
    case tkDir: g.dircode = c == '+' ? '"' : c == 'q' ? '\'' : c; break;
    case tkTrans:
      if (c >= '1' && c <= '6')
        g.screw = digit;
      else
        for (int i = 0; i < 3; i++) g.tr[i] += trletters[tr].v[i];
      break;
    case tkNone: break;
    }
    g.last = tok;
  }
  // A symbol without generators (" P") is the lattice alone.
  if (sg.SeitzCount == 0) {
    SeitzMx id = {{1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}};
    if (Add2ListSeitzMx(sg, id) != 0) return -1;
  }
  // 3. The crystal's centring, only from a symbol read to its end.
  cb.lattice = letter;
  cb.latcode = latcode;
  return 0;
}

int BuildHSym(SgRecord& sg)
{
  if (sg.GeneratorCount == 0) {
    NoteSgError("Internal Error: BuildHSym(): Empty generator list");
    return -1;
  }
  struct Entry {
    RotMxInfo ri;
    int t[3];
  };
  Entry ent[5];
  int nent = 0;
  bool minus = false;
  const int* s = sg.HallShift;
  bool shifted = s[0] != 0 || s[1] != 0 || s[2] != 0;
  // 2. Generators as seen from the trial origin.
  for (int k = 0; k < sg.GeneratorCount; k++) {
    const SeitzMx& m = sg.ListSeitzMx[sg.GeneratorList[k]];
    RotMxInfo buf;
    const RotMxInfo* ri = RotMxInfoAt(sg, sg.GeneratorList[k], &buf);
    if (!ri) return -1;
    int rs[3], t[3];
    RotMxTimesVector(rs, m.R, s, STBF);
    for (int i = 0; i < 3; i++) t[i] = ModPos(m.T[i] + rs[i] - s[i], STBF);
    if (ri->Order == -1 && t[0] == 0 && t[1] == 0 && t[2] == 0) {
      minus = true;
      continue;
    }
    ent[nent].ri = *ri;
    std::memcpy(ent[nent].t, t, sizeof t);
    nent++;
  }
  // 3. The implied inversion of a centric group.
  if (sg.CentricKind != 0) {
    if (shifted) {
      Entry inv;
      if (GetRotMxInfo(kInversion.R, &inv.ri) != -1) {
        NoteSgError("Internal Error: BuildHSym(): Corrupt GetRotMxInfo()");
        return -1;
      }
      for (int i = 0; i < 3; i++) inv.t[i] = ModPos(-2 * s[i], STBF);
      int at = nent;
      for (int k = 0; k < nent; k++)
        if (ent[k].ri.Order == 1) {
          at = k;
          break;
        }
      if (at == nent) nent++;
      ent[at] = inv;
    } else {
      minus = true;
    }
  }
  // 4. Text.
  std::string h;
  h += minus ? '-' : ' ';
  h += sg.Centring->Code;
  for (int k = 0; k < nent; k++) {
    const RotMxInfo& ri = ent[k].ri;
    int order = ri.Order < 0 ? -ri.Order : ri.Order;
    int porder = 0;
    if (k > 0) porder = ent[k - 1].ri.Order < 0 ? -ent[k - 1].ri.Order : ent[k - 1].ri.Order;
    bool after24 = order == 2 && (porder == 2 || porder == 4);
    bool after36 = order == 2 && (porder == 3 || porder == 6);
    h += ' ';
    if (ri.Order < 0) h += '-';
    h += static_cast<char>('0' + order);
    char ax = ri.ReferenceAxis;
    bool hideaxis = ax == 'o' || (k == 0 && ax == 'z') || (after24 && ax == 'x') ||
                    (after36 && (ent[k - 1].ri.DirCode == '*' || ent[k - 1].ri.ReferenceAxis == ax));
    if (!hideaxis) h += ax;
    char dc = ri.DirCode;
    bool hidedir = dc == '.' || dc == '=' || (after36 && dc == '\'') || (order == 3 && k > 0 && dc == '*');
    if (!hidedir) h += dc;
    if (!trsymbols(ri, ent[k].t, *sg.Centring, h)) return 0;
  }
  // 6. Identity alone, origin shift.
  if (nent == 0) h += " 1";
  if (shifted) {
    h += " (";
    for (int i = 0; i < 3; i++) {
      int v = ModPos(s[i], STBF);
      if (i > 0) h += ' ';
      if (v > 6) {
        h += '-';
        v = STBF - v;
      }
      h += static_cast<char>('0' + v);
    }
    h += ')';
  }
  if (static_cast<int>(h.size()) > kMaxLenHallSymbol) {
    NoteSgError("Internal Error: BuildHSym(): MaxLenHallSymbol too small");
    return -1;
  }
  std::snprintf(sg.HallSymbol, sizeof sg.HallSymbol, "%s", h.c_str());
  return 1;
}

int HallSymbolReadBack(const char* symbol, const SgRecord& sg)
{
  std::vector<SeitzMx> full(kSeitzCapacity);
  const int n = FullGroupOps(sg, full.data(), kSeitzCapacity);
  if (n < 1) return -1;
  std::vector<SeitzMx> mx(kSeitzCapacity);
  std::vector<RotMxInfo> info(kSeitzCapacity);
  SgRecord back{};
  back.ListSeitzMx = mx.data();
  back.ListRotMxInfo = info.data();
  back.SeitzCapacity = kSeitzCapacity;
  ClearSgRecord(back);
  // Reading sets the crystal's centring and may note an error: both are put back.
  const std::string error = SgErrorText();
  bool read = false;
  {
    KeepCentring centring;
    ClearSgError();
    read = ReadHallSymbol(symbol, back) == 0 && !SgErrorText()[0];
  }
  ClearSgError();
  NoteSgError(error.c_str());
  if (!read) return -1;
  ApplyHallShift(back);
  // Both lists hold each operation once up to whole translations, so one inside the
  // other with as many entries is the same group.
  bool same = back.SeitzCount == n, rotations = same;
  for (int i = 0; i < back.SeitzCount && rotations; i++) {
    bool op = false, rot = false;
    for (int j = 0; j < n && !op; j++) {
      const int m = MatchSeitzMx(TabCentring[0], back.ListSeitzMx[i], full[static_cast<std::size_t>(j)]);
      op = m == 0;
      rot = rot || m <= 0;
    }
    same = same && op;
    rotations = rot;
  }
  return same ? 1 : rotations ? 0 : -1;
}

}  // namespace vx
