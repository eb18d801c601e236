// Growth laws and zone times of the growth-zone drawing, as pure functions of their
// inputs: the rate of a form at a zone time, the growth time of a crystal within one
// step, the distances of the linear schedule and the list of zone times.
#pragma once

#include <vector>

#include "core/capacity.h"

namespace vx::growth {

// The drawing never computes more zones than this, whatever a file asks for.
constexpr int kMaxZones = 1000;

// The growth laws of the zones (zonegrowth).
enum Law { kLinear = 0, kPowers = 1, kIntervals = 2 };

// The growth parameters of one form: the (rate, end time) pairs of its interval slots
// and the number of intervals in use (the interval laws).
struct FormParams {
  double rate[kGrowSlots] = {};
  double endt[kGrowSlots] = {};
  int nintv = 0;
};

// Rate of a form at time t. Law 1 (powers of time): rate[0] + rate[i] t^endt[i] for
// i = 1..3. Any other non-linear law (2, and 3 from files): the rate of the first of
// the form's intervals whose end time is at least t - eps, the last interval's rate
// after its end time; no intervals (nintv <= 0) grow at rate 0. nintv is held to
// maxintv and to the slots there are.
double formrate(int law, const FormParams& p, double t, double eps, int maxintv);

// Growth of a form under law 1 (powers of time) while its crystal grows from time a to
// time b (0 <= a <= b): the integral of its rate over [a, b] in closed form, each term
// c t^e giving c (b^(e+1) - a^(e+1)) / (e + 1), or c ln(b / a) for e = -1. A term
// with c = 0 adds nothing; one with e <= -1 from a = 0 has no finite integral (the
// result is then infinite or not a number).
double powersgrowth(const FormParams& p, double a, double b);

// Growth of a form in the step of the zone time t during which its crystal grows from
// time a to time b: law 1 the integral of its rate (powersgrowth); the interval laws
// (b - a) times the rate at t (formrate).
double stepdistance(int law, const FormParams& p, double t, double a, double b, double eps, int maxintv);

// The time frame of a series of zones: zone times start + k step, k = 1, 2, ...,
// while the time is not past end (by more than eps).
struct Frame {
  double start = 0;
  double step = 0.1;
  double end = 1;
};

// The frame of the zones with a changing habit. A growth law: step zoneinterval,
// end zonetotal, start 0; a step that is not positive (or not a number) becomes 0.1
// and an end that is not positive 1.0. Linear (law 0, with epitaxial crystals): step
// 1 / nzones (nzones below 1 counts as 10), start the earliest of 0 and the crystals'
// start times, end the latest of 1 and their end times; starts and ends that are not
// numbers are left out.
Frame habitframe(int law, int nzones, double zonetotal, double zoneinterval,
                 const std::vector<double>& starts, const std::vector<double>& ends);

// The zone times of a frame, at most cap of them (none for a frame that is not finite
// or has no positive step).
std::vector<double> zonetimes(const Frame& f, double eps, int cap = kMaxZones);

// Whether zone times remain after the first n of the frame.
bool moretimes(const Frame& f, double eps, int n);

// Growth of one crystal in the step ending at zone time t under a growth law, the
// crystal growing from start to end. notyet: t lies before the crystal's start. The
// result is the growth time of the step (min(t - start, step), or what is left of
// the step before end once t is past it); a result that is not positive means the
// crystal does not grow in this step.
double stepgrowth(double t, double step, double start, double end, double eps, bool& notyet);

// Central distance under the linear schedule at time t for a crystal growing from
// start to end to the distance full: 0 up to the start (notyet set), full from the end
// on, linear between (over a span of 1 when end - start <= eps).
double lineardist(double t, double start, double end, double full, double eps, bool& notyet);

// Number of homothetic zones drawn for the setting nzones: below 1 counts as 10, and
// at most kMaxZones.
int homocount(int nzones);

}  // namespace vx::growth
