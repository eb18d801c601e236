// The Donnay-Harker list: the reflections a space group does not extinguish, as forms
// of the main crystal ordered by a function of their interplanar spacing (J. D. H.
// Donnay and D. Harker, Am. Mineral. 22 (1937) 446).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/engine_faces.h"
#include "core/formlist.h"
#include "core/messages.h"
#include "core/packedcolour.h"
#include "core/ui.h"
#include "spacegroup/spacegroup.h"

namespace vx {

namespace {

constexpr int kMaxDhIndex = 20;        // largest index of the list: 41^3 reflections at most
constexpr double kRatioTolerance = 0.001;  // parallel forms: index ratios agree this closely

// Whether (h k l) is the image of the indices from (a row vector) under the rotation
// part of an operation of the group. A completed centric group lists only one of each
// operation and its product with the inversion: the negatives count too, so that a
// form of m-3m, say, is not listed again as its mirror image ({1 3 2} beside {1 2 3}).
bool isimage(const SgRecord& sg, const int* from, int h, int k, int l)
{
  const int signs = sg.CentricKind == -1 ? 2 : 1;
  for (int i = 0; i < sg.SeitzCount; i++) {
    const int* r = sg.ListSeitzMx[i].R;
    const int to[3] = {from[0] * r[0] + from[1] * r[3] + from[2] * r[6],
                       from[0] * r[1] + from[1] * r[4] + from[2] * r[7],
                       from[0] * r[2] + from[1] * r[5] + from[2] * r[8]};
    for (int s = 0, f = 1; s < signs; s++, f = -1)
      if (f * to[0] == h && f * to[1] == k && f * to[2] == l) return true;
  }
  return false;
}

// Some divisor m of h, k, l makes (h k l)/m a symmetry image of an existing form.
bool divisorfound(const SgRecord& sg, int h, int k, int l)
{
  int top = std::max({std::abs(h), std::abs(k), std::abs(l)});
  for (int m = top; m >= 1; m--) {
    if (h % m != 0 || k % m != 0 || l % m != 0) continue;
    for (int f = 1; f <= cb.nform; f++) {
      int hkl[3] = {cb.formhkl(f, 1), cb.formhkl(f, 2), cb.formhkl(f, 3)};
      if (isimage(sg, hkl, h / m, k / m, l / m)) return true;
    }
  }
  return false;
}

// Values this close (relative) are one value: a form and its opposite in an acentric
// crystal share one value, and the spacings of forms that only the metric makes equal
// agree to the rounding of their sums.
constexpr double kSameValue = 1e-9;

bool samevalue(double a, double b) { return std::fabs(a - b) <= kSameValue * std::max(std::fabs(a), std::fabs(b)); }

// Inserts (h k l) before the first form of value v or more. The list keeps nmax forms
// and every form after them whose value is that of the last one kept, so that a set of
// equal values is never split, within the two forms the list leaves free.
void insertform(int h, int k, int l, double v, int nmax)
{
  const int cap = cb.maxform - 2;
  int pos = cb.nform + 1;
  for (int f = 1; f <= cb.nform; f++)
    if (cb.formdist(f) >= v) {
      pos = f;
      break;
    }
  if (pos > cap) return;
  int last = std::min(cb.nform + 1, cap);
  for (int f = last; f > pos; f--) copyform(f, f - 1);
  clearform(pos);
  cb.formhkl(pos, 1) = h;
  cb.formhkl(pos, 2) = k;
  cb.formhkl(pos, 3) = l;
  cb.formdist(pos) = v;
  cb.formpat(pos) = 0;
  cb.formcolor(pos) = rgbpack(255, 255, 255);
  int keep = std::min(last, nmax);
  while (keep < last && samevalue(cb.formdist(keep + 1), cb.formdist(nmax))) keep++;
  cb.nform = keep;
}

}  // namespace

int dupform(int h, int k, int l, double v)
{
  const int n[3] = {h, k, l};
  for (int f = 1; f <= cb.nform; f++) {
    bool parallel = true;
    double ratio = 0;
    for (int i = 0; i < 3 && parallel; i++) {
      int e = cb.formhkl(f, i + 1);
      if (n[i] == 0) {
        parallel = e == 0;
        continue;
      }
      if (e == 0 || (e > 0) != (n[i] > 0)) {
        parallel = false;
        continue;
      }
      double r = static_cast<double>(e) / n[i];
      if (ratio != 0 && std::fabs(r - ratio) > kRatioTolerance) parallel = false;
      ratio = r;
    }
    if (!parallel) continue;
    if (v >= cb.formdist(f)) return 1;
    for (int g = f; g < cb.nform; g++) copyform(g, g + 1);
    cb.nform--;
    return 0;
  }
  return 0;
}

// Whether every value of the list divided by the first one is a positive finite
// number: an exponential of a large constant times d under- or overflows.
bool valuesinrange()
{
  double first = cb.formdist(1);
  if (!(first > 0.0) || !std::isfinite(first)) return false;
  for (int f = 1; f <= cb.nform; f++) {
    double v = cb.formdist(f) / first;
    if (!(v > 0.0) || !std::isfinite(v)) return false;
  }
  return true;
}

void dhlist(const SgRecord& sg)
{
  // 1. The list replaces every form. The model as it stands is kept, so that values
  // out of range (step 8) can give the user's forms back untouched.
  auto kept = std::make_unique<CrystalBlock>(cb);
  cb.nform = 0;
  cb.nxtl = 1;
  // Bounds: the settings files give these unchecked; the list needs two free forms.
  int nmax = std::clamp(cb.dhnforms, 1, cb.maxform - 2);
  int hmax[3];
  for (int i = 0; i < 3; i++) hmax[i] = std::clamp(cb.dhmax[i], 0, kMaxDhIndex);

  // 2. Loop bounds by crystal system.
  int kmin = 0, lmin = 0;
  switch (sg.CrystalSystem) {
  case 1: kmin = -hmax[1]; lmin = -hmax[2]; break;
  case 2:
    if (sg.UniqueAxis == 'z')
      kmin = -hmax[1];
    else
      lmin = -hmax[2];
    break;
  case 5:
    if (sg.UniqueDir == '*') kmin = -hmax[1];
    break;
  }
  // A trigonal group on hexagonal axes turns h, k, i only cyclically: a form with two
  // of h, k, i negative and l positive ({2 -1 -1 1} of 3 or -3) has no member with h,
  // k and l all non-negative, and neither has its opposite. A second pass over
  // negative l reaches those forms; it follows the first, so that every other form
  // keeps the indices the first pass gives it.
  const bool trigonalonhex = sg.CrystalSystem == 5 && sg.UniqueDir != '*';
  bool acentric = cb.acentric(1) != 0;
  // One reflection; false when the absence test failed and the list stops.
  const auto visit = [&](int h, int k, int l) {
    if (h == 0 && k == 0 && l == 0) return true;
    // 3. Absences.
    int absent = HklAbsent(sg, h, k, l, nullptr);
    if (SgErrorText()[0]) return false;
    if (absent) return true;
    // 4. Value by the spacing; a cell without spacings gives no forms.
    double d;
    dspacing(h, k, l, d);
    if (!(d > 0)) return true;
    double v = cb.dhfunc == 1 ? std::exp(-cb.dhk * d) : cb.dhfunc == 2 ? d * std::exp(-cb.dhk * d) : 1.0 / d;
    // 5-7. The reflection, and its opposite in an acentric crystal.
    if (!dupform(h, k, l, v) && !divisorfound(sg, h, k, l)) insertform(h, k, l, v, nmax);
    if (acentric) {
      int hkl[3] = {h, k, l};
      if (!isimage(sg, hkl, -h, -k, -l) && !dupform(-h, -k, -l, v) && !divisorfound(sg, -h, -k, -l))
        insertform(-h, -k, -l, v, nmax);
    }
    return true;
  };
  bool stopped = false;
  for (int h = 0; h <= hmax[0] && !stopped; h++)
    for (int k = kmin; k <= hmax[1] && !stopped; k++)
      for (int l = lmin; l <= hmax[2] && !stopped; l++) stopped = !visit(h, k, l);
  if (trigonalonhex)
    for (int h = 0; h <= hmax[0] && !stopped; h++)
      for (int k = 0; k <= hmax[1] && !stopped; k++)
        for (int l = -hmax[2]; l < 0 && !stopped; l++) stopped = !visit(h, k, l);
  cb.formfirst(1) = 1;
  cb.formlast(1) = cb.nform;
  if (stopped) return;
  // 8. The first form at central distance 1, and every form with its growth defaults.
  if (cb.nform > 0 && !valuesinrange()) {
    cb = *kept;
    ui::message(kMessageTitle,
                strformat("The Donnay-Harker values are out of range with the constant %g - choose a constant "
                          "closer to 0.  The forms are unchanged.",
                          cb.dhk)
                    .c_str());
  } else if (cb.nform > 0) {
    double first = cb.formdist(1);
    for (int f = 1; f <= cb.nform; f++) {
      cb.formdist(f) /= first;
      formgrowdef(f);
    }
  }
  orientnote();
}

}  // namespace vx
