// Face generation in the standard mode: every form (h k l) of the current crystal is
// closed under its point group by a short list of generator codes, each applied to
// all faces of the form found so far.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_classes.h"
#include "core/engine_faces.h"
#include "core/engine_index.h"
#include "core/formlist.h"
#include "core/messages.h"
#include "core/slots.h"
#include "core/state_block.h"

namespace vx {

namespace {

// Space groups whose point group stands in the alternative orientation of its class.
constexpr int altgroups[] = {115, 116, 117, 118, 119, 120, 149, 151, 153,
                             157, 159, 162, 163, 189, 190};

// Index code: +-1..3 take h, k or l with that sign; +-4 gives +-(h + k).
int indexof(int code, const int hkl[3])
{
  int a = code < 0 ? -code : code;
  int v = a == 4 ? hkl[0] + hkl[1] : hkl[a - 1];
  return code < 0 ? -v : v;
}

// While expandforms runs, the faces it has written are indexed by their indices: the
// table only grows at its end and a written face keeps its indices, so the index
// catches up with the faces up to `last` on each query.
struct ExpansionIndex {
  bool live = false;
  int upto = 0;  // faces facefirst..upto are entered
  HklIndex hkl;
};
ExpansionIndex expansion;

// Face g of the current crystal (from its first face up to `last`) with indices hkl; 0 when none.
int findface(const int hkl[3], int last)
{
  if (expansion.live) {
    for (int g = expansion.upto + 1; g <= last; g++) {
      const int h[3] = {cb.facehkl(g, 1), cb.facehkl(g, 2), cb.facehkl(g, 3)};
      expansion.hkl.add(h, g);
      expansion.upto = g;
    }
    int g = expansion.hkl.find(hkl);
    return g <= last ? g : 0;
  }
  for (int g = cb.facefirst(cb.ixtl); g <= last; g++)
    if (cb.facehkl(g, 1) == hkl[0] && cb.facehkl(g, 2) == hkl[1] && cb.facehkl(g, 3) == hkl[2])
      return g;
  return 0;
}

// The index is live from here to the end of the scope.
struct LiveExpansion {
  LiveExpansion(int first, int expected)
  {
    expansion.hkl.clear(expected);
    expansion.upto = first - 1;
    expansion.live = true;
  }
  ~LiveExpansion() { expansion.live = false; }
  LiveExpansion(const LiveExpansion&) = delete;
  LiveExpansion& operator=(const LiveExpansion&) = delete;
};

// Expands form f into the slots from iface2 on. Returns false when the face table is full.
bool expandform(int f)
{
  int taken = cb.iface2 - 1;  // the slot iface2 is this form's first face
  if (!newface(taken)) return false;
  for (int k = 1; k <= 3; k++) cb.facehkl(cb.iface2, k) = cb.formhkl(f, k);
  cb.formface(f) = cb.iface2;
  cb.formon(f) = 0;
  for (const int* code = pggenerators(cb.ipg, cb.rhombax(cb.ixtl) != 0); *code; code++) {
    cb.jwk = cb.iface1;
    prsb(*code);
    if (sb.iabort) break;
  }
  for (int g = cb.iface2; g <= cb.iface1; g++) {
    cb.faceform(g) = f;
    cb.facedist(g) = cb.formdist(f);
  }
  return !sb.iabort;
}

}  // namespace

void setpgnum()
{
  int alt = 0;
  cb.ipg = pgclass(cb.xtlclass(cb.ixtl), &alt);
  cb.altorient = alt;
  cb.hostclass = pgclass(cb.xtlclass(1));
}

void setpgsym() { cb.xtlpgsym(cb.ixtl) = pgsymbol(cb.xtlclass(cb.ixtl)); }

void sgaltorient(int sgnum)
{
  cb.altorient = 0;
  for (int g : altgroups)
    if (g == sgnum) {
      cb.altorient = 1;
      if (cb.xtlclass(cb.ixtl) < 100) cb.xtlclass(cb.ixtl) += 100;
    }
}

// Spacing of (h k l) for a triclinic cell (International Tables for Crystallography
// vol. B, 1.1.3): 1/d^2 = S / V^2 with V the volume of the unit cell of edges 1.
void dspacing(int h, int k, int l, double& d)
{
  int x = cb.ixtl;
  double a = cb.cella(x), b = cb.cellb(x), c = cb.cellc(x);
  double ca = std::cos(cb.cellal(x) * sb.degrad), sa = std::sin(cb.cellal(x) * sb.degrad);
  double cbe = std::cos(cb.cellbe(x) * sb.degrad), sbe = std::sin(cb.cellbe(x) * sb.degrad);
  double cg = std::cos(cb.cellga(x) * sb.degrad), sg = std::sin(cb.cellga(x) * sb.degrad);
  d = 0.0;
  if (!(a > 0.0 && b > 0.0 && c > 0.0)) return;
  double v2 = 1.0 - ca * ca - cbe * cbe - cg * cg + 2.0 * ca * cbe * cg;
  double s = h * h * sa * sa / (a * a) + k * k * sbe * sbe / (b * b) + l * l * sg * sg / (c * c) +
             2.0 * h * k / (a * b) * (ca * cbe - cg) + 2.0 * k * l / (b * c) * (cbe * cg - ca) +
             2.0 * l * h / (c * a) * (cg * ca - cbe);
  if (v2 <= 0.0 || s <= 0.0) return;
  d = 1.0 / std::sqrt(s / v2);
}

void addfaces(int i, int j, int k)
{
  int last = cb.iface1;
  for (int g = cb.iface2; g <= last; g++) {
    int src[3] = {cb.facehkl(g, 1), cb.facehkl(g, 2), cb.facehkl(g, 3)};
    int img[3] = {indexof(i, src), indexof(j, src), indexof(k, src)};
    if (!cb.keeprep && findface(img, cb.jwk)) continue;
    if (!newface(cb.jwk)) {
      cb.iface1 = cb.jwk;
      return;
    }
    for (int m = 1; m <= 3; m++) cb.facehkl(cb.jwk, m) = img[m - 1];
  }
  cb.iface1 = cb.jwk;
}

// The codes are those of prsbx's direction table (engine_symel.cpp): for each code the
// matrices S of the operators here ((h k l) becomes (h k l) S) are, as a set, the
// matrices of its operators on directions in direct-axis components, (u v w) becoming
// S (u v w) (there index code 4 is u - v, here h + k; a list may hold the inverse of a
// triple there). That table has the standard orientation only: here codes 3, 11 and
// 13 give other operators in the alternative one.
int indexmaps(int code, bool alt, int maps[5][3])
{
  auto put = [maps](std::initializer_list<std::array<int, 3>> list) {
    int n = 0;
    for (const auto& m : list) {
      for (int k = 0; k < 3; k++) maps[n][k] = m[static_cast<std::size_t>(k)];
      n++;
    }
    return n;
  };
  switch (code) {
    case 1: return put({{-1, -2, -3}});
    case 2: return put({{2, 3, 1}, {3, 1, 2}});
    case 3: return alt ? put({{2, 1, -3}}) : put({{-1, 2, -3}});
    case 4: return put({{1, -2, 3}});
    case 5: return put({{-1, -2, 3}});
    case 6: return put({{1, 2, -3}});
    case 7: return put({{2, -4, 3}, {-4, 1, 3}});
    case 8: return put({{-2, 1, 3}, {-1, -2, 3}, {2, -1, 3}});
    case 9: return put({{-2, 1, -3}, {-1, -2, 3}, {2, -1, -3}});
    case 10: return put({{-2, 4, 3}, {-4, 1, 3}, {-1, -2, 3}, {2, -4, 3}, {4, -1, 3}});
    case 11: return alt ? put({{-2, -1, -3}}) : put({{2, 1, -3}});
    case 12: return put({{2, 1, 3}});
    case 13: return alt ? put({{2, 1, 3}}) : put({{-2, -1, 3}});
    case 14: return put({{-3, -2, -1}});
    default: return 0;
  }
}

void indexmatrix(const int map[3], int s[3][3])
{
  // Column i of s holds the coefficients of h, k and l in the new index i.
  for (int i = 0; i < 3; i++) {
    const int a = map[i] < 0 ? -map[i] : map[i], sign = map[i] < 0 ? -1 : 1;
    for (int j = 0; j < 3; j++) s[j][i] = 0;
    if (a == 4) {
      s[0][i] = sign;
      s[1][i] = sign;
    } else {
      s[a - 1][i] = sign;
    }
  }
}

std::vector<IndexOp> classops(int ipg, bool rhomb, bool alt)
{
  std::vector<IndexOp> gens;
  for (const int* code = pggenerators(ipg, rhomb); *code; code++) {
    int maps[5][3];
    const int n = indexmaps(*code, alt, maps);
    for (int m = 0; m < n; m++) {
      int s[3][3];
      indexmatrix(maps[m], s);
      IndexOp g;
      for (std::size_t i = 0; i < 9; i++) g[i] = s[i / 3][i % 3];
      gens.push_back(g);
    }
  }
  std::vector<IndexOp> ops = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};
  for (std::size_t i = 0; i < ops.size() && ops.size() <= 48; i++)
    for (const IndexOp& g : gens) {
      IndexOp p{};
      for (std::size_t r = 0; r < 3; r++)
        for (std::size_t c = 0; c < 3; c++)
          for (std::size_t k = 0; k < 3; k++) p[3 * r + c] += ops[i][3 * r + k] * g[3 * k + c];
      if (std::find(ops.begin(), ops.end(), p) == ops.end()) ops.push_back(p);
    }
  std::sort(ops.begin(), ops.end());
  return ops;
}

void prsb(int code)
{
  int maps[5][3];
  const int n = indexmaps(code, cb.altorient != 0, maps);
  if (n == 0) msgbox("error in prsb");
  for (int m = 0; m < n && !sb.iabort; m++) addfaces(maps[m][0], maps[m][1], maps[m][2]);
}

void expandforms()
{
  setpgnum();
  int x = cb.ixtl;
  cb.iface1 = cb.iface2 = cb.nface + 1;
  cb.facefirst(x) = cb.nface + 1;
  // At most 48 faces a form, and no more than the face table holds.
  int forms = cb.formlast(x) - cb.formfirst(x) + 1;
  LiveExpansion live(cb.facefirst(x), std::min(48 * std::max(forms, 0), cb.maxface - cb.nface));
  for (int f = cb.formfirst(x); f >= 1 && f <= cb.formlast(x);) {
    int hkl[3] = {cb.formhkl(f, 1), cb.formhkl(f, 2), cb.formhkl(f, 3)};
    if (hkl[0] == 0 && hkl[1] == 0 && hkl[2] == 0) {
      msgbox("Form 0 0 0 is not a plane - delete this one");
      removeform(f);
      continue;
    }
    int g = findface(hkl, cb.iface1 - 1);
    if (g) {
      int m = cb.faceform(g);
      char text[200];
      std::snprintf(text, sizeof text, "Form %d %d %d matches face %d %d %d of form %d %d %d - delete new one",
                    hkl[0], hkl[1], hkl[2], cb.facehkl(g, 1), cb.facehkl(g, 2), cb.facehkl(g, 3),
                    cb.formhkl(m, 1), cb.formhkl(m, 2), cb.formhkl(m, 3));
      msgbox(text);
      removeform(f);
      continue;
    }
    if (!expandform(f)) break;
    cb.iface1++;
    cb.iface2 = cb.iface1;
    f++;
  }
  cb.nface = sb.iabort ? cb.iface1 : cb.iface1 - 1;
  if (cb.nface > cb.maxface) cb.nface = cb.maxface;
  for (int g = cb.facefirst(x); g <= cb.nface; g++) cb.facextl(g) = x;
  cb.facelast(x) = cb.nface;
}

}  // namespace vx
