/*
 * Fills the shared crystal and state blocks straight from C++ values. The crystal block's arrays
 * count from 1 and the vectors and arrays passed in from 0, hence the shifts by one. entercrystal
 * appends after the forms already counted in nform, so each call builds on the table the last one
 * left.
 */
#include "devsupport/crystal.h"

#include <numeric>
#include <random>
#include <set>
#include <tuple>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/packedcolour.h"
#include "core/state_block.h"

namespace vx::dev {

void entercrystal(int n, int cls, const Cell& cell, const std::vector<Form>& forms, bool rhomb)
{
  // The range is closed after the loop: from nform 4, three forms give 5..7, while no forms leave
  // formlast one below formfirst, an empty range.
  cb.formfirst(n) = cb.nform + 1;
  for (const Form& m : forms) {
    int f = ++cb.nform;
    const int hkl[3] = {m.h, m.k, m.l};
    for (int c = 1; c <= 3; c++) cb.formhkl(f, c) = hkl[c - 1];
    cb.formdist(f) = m.d;
    if (m.letter) cb.formletter(f) = m.letter;
    if (m.r >= 0) cb.formcolor(f) = rgbpack(m.r, m.g, m.b);
    if (m.pat >= 0) cb.formpat(f) = m.pat;
  }
  cb.formlast(n) = cb.nform;
  cb.xtlclass(n) = cls;
  cb.rhombax(n) = rhomb ? 1 : 0;
  cb.cella(n) = cell.a;
  cb.cellb(n) = cell.b;
  cb.cellc(n) = cell.c;
  cb.cellal(n) = cell.al;
  cb.cellbe(n) = cell.be;
  cb.cellga(n) = cell.ga;
}

void enterguest(int n, int type, const int hostface[3], const int hostdir[3], const int guestface[3],
                const int guestdir[3], double dist)
{
  cb.epion = 1;
  cb.epitype(n) = type;
  cb.epidist(n) = dist;
  for (int k = 1; k <= 3; k++) {
    cb.epirel(k, 1, 1, n) = hostface[k - 1];
    cb.epirel(k, 2, 1, n) = hostdir[k - 1];
    cb.epirel(k, 1, 2, n) = guestface[k - 1];
    cb.epirel(k, 2, 2, n) = guestdir[k - 1];
  }
}

std::vector<Form> tangentforms(int n, unsigned seed)
{
  std::mt19937 rng(seed);
  std::set<std::tuple<int, int, int>> taken;
  std::vector<Form> forms;
  // Triples are compared in lowest terms but stored as drawn: after (2 4 6), (1 2 3) is refused as
  // the same direction. The loop ends only when n distinct directions exist among these indices.
  while (static_cast<int>(forms.size()) < n) {
    int h = 1 + static_cast<int>(rng() % 9), k = 1 + static_cast<int>(rng() % 9), l = 1 + static_cast<int>(rng() % 9);
    int g = std::gcd(std::gcd(h, k), l);
    if (!taken.insert({h / g, k / g, l / g}).second) continue;
    forms.push_back({h, k, l, 1.0});
  }
  return forms;
}

void setlaws(const std::vector<Law>& laws, int mode)
{
  cb.ntwin = static_cast<int>(laws.size());
  cb.twinon = 1;
  cb.twinmode = mode;
  for (int t = 1; t <= cb.ntwin; t++) {
    const Law& l = laws[t - 1];
    cb.twinkind(t) = l.kind;
    for (int k = 1; k <= 3; k++) cb.twinhkl(k, t) = l.i[k - 1];
    cb.twinangle(t) = l.angle;
    cb.twinparent(t) = l.parent;
  }
}

void turnmodel(double x, double y, double z, double deg)
{
  // Without this reset, deg would add to the turn left by an earlier call.
  unitmat(sb.viewmat);
  sb.rotaxis[0] = x;
  sb.rotaxis[1] = y;
  sb.rotaxis[2] = z;
  rotview(deg);
  rotmodel(0);
}

}  // namespace vx::dev
