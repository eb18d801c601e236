// Adding a form by its indices or normal, and the recalculation that keeps the view.
#include "core/addform.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <numeric>

#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/engine.h"
#include "core/formlist.h"
#include "core/messages.h"
#include "core/restore.h"
#include "core/slots.h"
#include "core/state_block.h"

namespace vx {

namespace {

// Largest difference of two normals' components still taken as the same form in a
// guest's run.
constexpr double kNormalTol = 0.001;

// The largest factor of six significant digits, as "%g" shows it and typing it back
// reads it, that keeps largest (> 0) times it within kMaxFormDist; 1 when largest is
// there already or beyond.
double mostfactor(double largest)
{
  if (largest >= kMaxFormDist) return 1.0;
  const double x = kMaxFormDist / largest;
  if (!(x < 1e300)) return 1e300;
  auto shown = [](double v) { return std::strtod(strformat("%g", v).c_str(), nullptr); };
  const double step = std::pow(10.0, std::floor(std::log10(x)) - 5);
  // The quotient and the floor round either way: the steps after them settle it.
  double most = shown(std::floor(x / step) * step);
  while (largest * most > kMaxFormDist) most = shown(most - step);
  while (largest * shown(most + step) <= kMaxFormDist) most = shown(most + step);
  return most;
}

// The table as one crystal: no guests, or individuals made by twin laws.
bool onetable() { return cb.nxtl < 2 || cb.ntwin != 0; }

// The common part of both adds: finds a form of the range equal to the new one, or
// opens a slot for it. same(f) tells whether form f is the new form; fill(f) writes
// its indices or normal. Returns the form's number, 0 when the table is full.
int addform(int xtl, double dist, const std::function<bool(int)>& same, const std::function<void(int)>& fill)
{
  bool one = onetable();
  int first = one ? 1 : cb.formfirst(xtl);
  int last = one ? cb.nform : cb.formlast(xtl);
  for (int f = first; f <= last; f++)
    if (same(f)) {
      msgbox("Form already present - central distance will be changed");
      cb.formdist(f) = dist;
      return f;
    }
  if (!formroom()) return 0;
  int slot = 0;
  if (one) {
    slot = cb.nform + 1;
    cb.formlast(1)++;
  } else {
    // insformslot opens the slot after the current crystal's run.
    {
      Restore keep(cb.ixtl);
      cb.ixtl = xtl;
      if (!insformslot()) return 0;
    }
    slot = cb.formlast(xtl) + 1;
    cb.formlast(xtl)++;
  }
  cb.nform++;
  fill(slot);
  cb.formdist(slot) = dist;
  return slot;
}

}  // namespace

std::string distrefusal(double dist)
{
  // A form at distance 0 or less leaves the origin outside the crystal: no closed form.
  if (!(dist > 0.0)) return "Central distance must be greater than zero";
  if (dist > kMaxFormDist) return strformat("Central distance must be at most %g", kMaxFormDist);
  return {};
}

std::string factorrefusal(double factor, int first, int last)
{
  if (!(factor > 0.0)) return kFactorNotPositive;
  double largest = 0.0;
  for (int f = std::max(first, 1); f <= last; f++) largest = std::max(largest, cb.formdist(f));
  if (!(largest > 0.0)) return {};  // no distance to carry
  // Taken are the factors up to the limit the message shows, that limit included; a
  // factor of 1 or less always is.
  const double most = mostfactor(largest);
  if (factor <= most) return {};
  return strformat("The factor must be at most %g", most);
}

void reducehkl(int& h, int& k, int& l)
{
  // In long long: the magnitude of INT_MIN is no int.
  const long long n = std::gcd(std::gcd(std::llabs(h), std::llabs(k)), std::llabs(l));
  if (n < 2) return;
  h = static_cast<int>(h / n);
  k = static_cast<int>(k / n);
  l = static_cast<int>(l / n);
}

int AddFormByIndices(int xtl, int h, int k, int l, double dist)
{
  reducehkl(h, k, l);
  auto same = [&](int f) { return cb.formhkl(f, 1) == h && cb.formhkl(f, 2) == k && cb.formhkl(f, 3) == l; };
  auto fill = [&](int f) {
    cb.formhkl(f, 1) = h;
    cb.formhkl(f, 2) = k;
    cb.formhkl(f, 3) = l;
  };
  return addform(xtl, dist, same, fill);
}

int AddFormByNormal(int xtl, double x, double y, double z, double dist)
{
  const double n[3] = {x, y, z};
  bool one = onetable();
  auto same = [&](int f) {
    for (int c = 1; c <= 3; c++) {
      double d = cb.formcart(f, c) - n[c - 1];
      if (one ? d != 0.0 : !(std::fabs(d) < kNormalTol)) return false;
    }
    return true;
  };
  auto fill = [&](int f) {
    for (int c = 1; c <= 3; c++) cb.formcart(f, c) = n[c - 1];
  };
  return addform(xtl, dist, same, fill);
}

void recalckeep()
{
  cb.keeporient = 1;
  calcxtl();
  if (sb.iabort == 0) sb.calcstate = 2;
}

}  // namespace vx
