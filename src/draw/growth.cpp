#include "draw/growth.h"

#include <algorithm>
#include <cmath>

namespace vx::growth {

namespace {

constexpr double kDefaultStep = 0.1;
constexpr double kDefaultTotal = 1.0;
constexpr int kDefaultZones = 10;

bool finite(double v) { return std::isfinite(v); }

}  // namespace

double formrate(int law, const FormParams& p, double t, double eps, int maxintv)
{
  if (law == kPowers) {
    double r = p.rate[0];
    for (int i = 1; i <= 3; i++) r += p.rate[i] * std::pow(t, p.endt[i]);
    return r;
  }
  int n = std::min({p.nintv, maxintv, kGrowSlots});
  if (n <= 0) return 0;
  for (int i = 0; i < n; i++)
    if (p.endt[i] >= t - eps) return p.rate[i];
  return p.rate[n - 1];
}

namespace {

// The integral of t^e from a to b (0 <= a <= b): (b^s - a^s) / s with s = e + 1, taken
// through expm1 so that it tends to ln(b / a) as s tends to 0.
double powerintegral(double e, double a, double b)
{
  const double s = e + 1.0;
  if (a == b) return 0.0;
  if (a <= 0.0) return s > 0.0 ? std::pow(b, s) / s : HUGE_VAL;
  if (s == 0.0) return std::log(b / a);
  return (std::expm1(s * std::log(b)) - std::expm1(s * std::log(a))) / s;
}

}  // namespace

double powersgrowth(const FormParams& p, double a, double b)
{
  a = std::max(a, 0.0);  // a step's start a rounding below time 0
  if (!(b > a)) return 0.0;
  double d = p.rate[0] * (b - a);
  for (int i = 1; i <= 3; i++)
    if (p.rate[i] != 0.0) d += p.rate[i] * powerintegral(p.endt[i], a, b);
  return d;
}

double stepdistance(int law, const FormParams& p, double t, double a, double b, double eps, int maxintv)
{
  if (law == kPowers) return powersgrowth(p, a, b);
  return (b - a) * formrate(law, p, t, eps, maxintv);
}

Frame habitframe(int law, int nzones, double zonetotal, double zoneinterval,
                 const std::vector<double>& starts, const std::vector<double>& ends)
{
  Frame f;
  if (law != kLinear) {
    f.step = finite(zoneinterval) && zoneinterval > 0 ? zoneinterval : kDefaultStep;
    f.end = finite(zonetotal) && zonetotal > 0 ? zonetotal : kDefaultTotal;
    f.start = 0;
    return f;
  }
  f.step = 1.0 / (nzones < 1 ? kDefaultZones : nzones);
  f.start = 0;
  f.end = 1;
  for (double s : starts)
    if (finite(s)) f.start = std::min(f.start, s);
  for (double e : ends)
    if (finite(e)) f.end = std::max(f.end, e);
  return f;
}

namespace {

bool usable(const Frame& f) { return finite(f.start) && finite(f.end) && finite(f.step) && f.step > 0; }

}  // namespace

std::vector<double> zonetimes(const Frame& f, double eps, int cap)
{
  std::vector<double> t;
  if (!usable(f)) return t;
  for (int k = 1; static_cast<int>(t.size()) < cap; k++) {
    double tk = f.start + k * f.step;
    if (!(tk - f.end <= eps)) break;
    t.push_back(tk);
  }
  return t;
}

bool moretimes(const Frame& f, double eps, int n)
{
  return usable(f) && f.start + (n + 1.0) * f.step - f.end <= eps;
}

double stepgrowth(double t, double step, double start, double end, double eps, bool& notyet)
{
  notyet = t < start + eps;
  if (notyet) return 0;
  if (t > end + eps) return end - (t - step);
  return std::min(t - start, step);
}

double lineardist(double t, double start, double end, double full, double eps, bool& notyet)
{
  notyet = t - start <= eps;
  if (notyet) return 0;
  if (t - end > -eps) return full;
  double span = end - start <= eps ? 1.0 : end - start;
  return (t - start) * full / span;
}

int homocount(int nzones) { return nzones < 1 ? kDefaultZones : std::min(nzones, kMaxZones); }

}  // namespace vx::growth
