// The growth laws and zone times: the distances a form reaches zone by zone against
// values computed independently in Python (law 1 the closed-form integral of its rate,
// the interval laws their sums of constant rates), the hand values of the two laws,
// the schedule of crystals that start late or end early, and the settings no drawing
// can use as they stand.
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devsupport/oracle.h"
#include "draw/growth.h"

namespace vx {
namespace {

using growth::FormParams;
using growth::Frame;

constexpr double kEps = 5e-7;

struct LawCase {
  const char* name;
  int law;
  double step, total;
  std::vector<double> params;  // powers: a1 a2 b2 a3 b3 a4 b4; intervals: (rate, end) pairs
};

FormParams paramsof(const LawCase& c)
{
  FormParams p;
  if (c.law == growth::kPowers) {
    p.rate[0] = c.params[0];
    for (int i = 1; i <= 3; i++) {
      p.rate[i] = c.params[2 * i - 1];
      p.endt[i] = c.params[2 * i];
    }
    p.nintv = 0;  // the powers law does not read it
  } else {
    p.nintv = static_cast<int>(c.params.size() / 2);
    for (int i = 0; i < p.nintv; i++) {
      p.rate[i] = c.params[2 * i];
      p.endt[i] = c.params[2 * i + 1];
    }
  }
  return p;
}

// The distance after each zone as the zone drawing grows a form of a crystal that
// grows all the time.
std::vector<double> grown(const LawCase& c)
{
  Frame f = growth::habitframe(c.law, 10, c.total, c.step, {}, {});
  FormParams p = paramsof(c);
  std::vector<double> out;
  double d = 0;
  for (double t : growth::zonetimes(f, kEps)) {
    bool notyet = true;
    double v = growth::stepgrowth(t, f.step, f.start, f.end, kEps, notyet);
    EXPECT_FALSE(notyet);
    if (v > 0) d += growth::stepdistance(c.law, p, t, t - v, t, kEps, 16);
    out.push_back(d);
  }
  return out;
}

const std::vector<LawCase> kCases = {
    {"law-1 defaults (linear growth)", growth::kPowers, 0.1, 1.0, {1.0, 0, 1, 0, 2, 0, 3}},
    {"rate 1 + t", growth::kPowers, 0.1, 1.0, {1, 1, 1, 0, 2, 0, 3}},
    {"all powers", growth::kPowers, 0.05, 2.0, {0.3, 0.7, 0.5, -0.2, 2, 0.01, 3}},
    {"rate 1 + 2t, interval 0.1", growth::kPowers, 0.1, 0.5, {1, 2, 1, 0, 2, 0, 3}},
    {"rate 1 + 2t, interval 0.05", growth::kPowers, 0.05, 0.5, {1, 2, 1, 0, 2, 0, 3}},
    {"rate 1 + 2t, interval 0.25", growth::kPowers, 0.25, 0.5, {1, 2, 1, 0, 2, 0, 3}},
    {"rate 1 + 2t, interval 0.5", growth::kPowers, 0.5, 0.5, {1, 2, 1, 0, 2, 0, 3}},
    {"root and negative power", growth::kPowers, 0.02, 1.0, {0, 1.5, -0.5, 0.4, 0.25, 0, 3}},
    {"two intervals", growth::kIntervals, 0.1, 1.0, {2.0, 0.5, 1.0, 1.0}},
    {"past the last end time", growth::kIntervals, 0.25, 3.0, {1.0, 0.5, 3.0, 1.2, 0.5, 2.0}},
    {"no intervals", growth::kIntervals, 0.1, 1.0, {}},
};

TEST(GrowthLaws, DistancesFollowThePythonOracle)
{
  std::ostringstream in;
  in.precision(17);
  for (const LawCase& c : kCases) {
    in << (c.law == growth::kPowers ? "powers" : "intervals") << ' ' << c.step << ' ' << c.total;
    for (double v : c.params) in << ' ' << v;
    in << '\n';
  }
  const std::string prog = "import sys, runpy\nsys.stdin = open(sys.argv[1])\nrunpy.run_path('" VORIX_TEST_DATA
                           "/growth_oracle.py', run_name='__main__')\n";
  const std::string input = ::testing::TempDir() + "growth_cases.txt";
  {
    FILE* fp = std::fopen(input.c_str(), "w");
    ASSERT_NE(fp, nullptr);
    std::fputs(in.str().c_str(), fp);
    std::fclose(fp);
  }
  dev::Run r = dev::runpython(prog, "'" + input + "'");
  ASSERT_TRUE(r.ok) << "the Python oracle did not run: " << r.out;
  std::istringstream lines(r.out);
  for (const LawCase& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    std::vector<double> want = dev::numbers(line);
    std::vector<double> got = grown(c);
    ASSERT_EQ(got.size(), want.size());
    ASSERT_FALSE(got.empty());
    for (size_t k = 0; k < got.size(); k++) EXPECT_NEAR(got[k], want[k], 1e-9) << "zone " << k + 1;
  }
}

// The integral of a law-1 rate at a time does not depend on the time interval between
// the zones: rate 1 + 2t reaches t + t^2 = 0.75 at t = 0.5 with every interval.
TEST(GrowthLaws, Law1DistanceAtATimeDoesNotDependOnTheInterval)
{
  for (double step : {0.5, 0.25, 0.1, 0.05, 0.02, 0.01, 0.001}) {
    SCOPED_TRACE(step);
    const std::vector<double> d = grown({"rate 1 + 2t", growth::kPowers, step, 0.5, {1, 2, 1, 0, 2, 0, 3}});
    ASSERT_FALSE(d.empty());
    EXPECT_NEAR(d.back(), 0.75, 1e-12);
    // And at every zone time t_k = k step on the way: t + t^2.
    for (std::size_t k = 1; k <= d.size(); k++) EXPECT_NEAR(d[k - 1], k * step + k * step * k * step, 1e-12);
  }
}

// A crystal that starts or ends inside a step grows by the integral over the part of
// the step in which it grows: rate 1 + 2t from 0.55 to 0.6 is 0.05 + 0.36 - 0.3025.
TEST(GrowthLaws, Law1PartOfAStepIsItsIntegral)
{
  FormParams p;
  p.rate[0] = 1;
  p.rate[1] = 2;
  p.endt[1] = 1;
  struct Case {
    double a, b, want;
  } cases[] = {
      {0.55, 0.6, 0.1075},
      {0.6, 0.65, 0.05 + 0.4225 - 0.36},
      {0.3, 0.3, 0.0},
      {-1e-17, 0.1, 0.11},  // a start a rounding below 0
  };
  for (const Case& c : cases)
    EXPECT_NEAR(growth::stepdistance(growth::kPowers, p, c.b, c.a, c.b, kEps, 16), c.want, 1e-12);
  // t^-1 integrates to a logarithm; from 0 it has no finite integral, and neither has t^-2.
  FormParams q;
  q.rate[1] = 3;
  q.endt[1] = -1;
  EXPECT_NEAR(growth::powersgrowth(q, 0.5, 2.0), 3 * std::log(4.0), 1e-12);
  EXPECT_FALSE(std::isfinite(growth::powersgrowth(q, 0.0, 0.1)));
  q.endt[1] = -2;
  EXPECT_NEAR(growth::powersgrowth(q, 0.5, 1.0), 3 * (2.0 - 1.0), 1e-12);
  EXPECT_FALSE(std::isfinite(growth::powersgrowth(q, 0.0, 0.1)));
  // An exponent near -1 tends to the logarithm: (b^s - a^s) / s with s = 1e-12.
  q.endt[1] = -1 + 1e-12;
  EXPECT_NEAR(growth::powersgrowth(q, 0.5, 2.0), 3 * std::log(4.0), 1e-9);
  // A term with no coefficient adds nothing, whatever its exponent.
  q.rate[1] = 0;
  q.endt[1] = -5;
  q.rate[0] = 2;
  EXPECT_EQ(growth::powersgrowth(q, 0.0, 0.25), 0.5);
}

TEST(GrowthLaws, HandValuesOfBothLaws)
{
  // Rate 1 + t integrated up to 1: 1 + 1/2.
  EXPECT_NEAR(grown(kCases[1]).back(), 1.5, 1e-12);
  // 2.0 up to 0.5, then 1.0: five steps of each.
  EXPECT_NEAR(grown(kCases[8]).back(), 1.5, 1e-12);
  // The law-1 defaults grow the central distance linearly: zone k at k/10 of it.
  std::vector<double> d = grown(kCases[0]);
  ASSERT_EQ(d.size(), 10u);
  for (int k = 1; k <= 10; k++) EXPECT_NEAR(d[k - 1], 0.1 * k, 1e-12);
  // No intervals: the form does not grow.
  for (double v : grown(kCases[10])) EXPECT_EQ(v, 0.0);
}

TEST(GrowthLaws, IntervalCountIsHeldToTheSlotsInUse)
{
  FormParams p;
  p.rate[0] = 1;
  p.endt[0] = 0.2;
  p.rate[1] = 5;
  p.endt[1] = 0.4;
  p.nintv = 99;  // beyond maxgrow and the slots: slots past maxgrow are never read
  p.rate[2] = 9;  // slot 3 lies beyond a maxgrow of 2
  EXPECT_EQ(growth::formrate(growth::kIntervals, p, 0.9, kEps, 2), 5);
  p.nintv = -3;
  EXPECT_EQ(growth::formrate(growth::kIntervals, p, 0.1, kEps, 16), 0);
  // Files may hold law 3: it reads the intervals.
  p.nintv = 2;
  EXPECT_EQ(growth::formrate(3, p, 0.3, kEps, 16), 5);
}

TEST(GrowthSchedule, LateAndEarlyCrystals)
{
  struct Case {
    double t, start, end;
    bool notyet;
    double v;  // growth time of the step of 0.1 ending at t (<= 0: none)
  } cases[] = {
      {0.3, 0.5, 1.0, true, 0},     // before its start
      {0.5, 0.5, 1.0, true, 0},     // at its start: not grown yet
      {0.6, 0.5, 1.0, false, 0.1},  // first step after the start
      {0.55, 0.5, 1.0, false, 0.05},  // a start inside the step
      {0.7, 0.0, 0.65, false, 0.05},  // the end inside the step
      {0.9, 0.0, 0.65, false, -0.15}, // long past the end: no growth
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    bool notyet = false;
    double v = growth::stepgrowth(c.t, 0.1, c.start, c.end, kEps, notyet);
    EXPECT_EQ(notyet, c.notyet);
    if (!c.notyet) {
      EXPECT_NEAR(v, c.v, 1e-12);
    }
  }
  // Linear schedule: nothing up to the start, the full distance from the end on.
  struct Lin {
    double t, start, end, want;
    bool notyet;
  } lin[] = {
      {0.4, 0.5, 1.0, 0, true}, {0.5, 0.5, 1.0, 0, true}, {0.75, 0.5, 1.0, 1.0, false},
      {1.0, 0.5, 1.0, 2.0, false}, {1.4, 0.5, 1.0, 2.0, false},
      {0.7, 0.6, 0.6, 2.0, false},  // no span: full at once
      {0.2, -0.5, 0.5, 1.4, false},
  };
  for (const Lin& c : lin) {
    SCOPED_TRACE(c.t);
    bool notyet = false;
    EXPECT_NEAR(growth::lineardist(c.t, c.start, c.end, 2.0, kEps, notyet), c.want, 1e-12);
    EXPECT_EQ(notyet, c.notyet);
  }
}

TEST(GrowthSchedule, FramesAndZoneTimes)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Linear with epitaxial crystals: from the earliest start to the latest end.
  Frame f = growth::habitframe(growth::kLinear, 4, 7, 7, {0, 0.5, -0.5}, {1, 2, nan});
  EXPECT_EQ(f.start, -0.5);
  EXPECT_EQ(f.end, 2);
  EXPECT_EQ(f.step, 0.25);
  EXPECT_EQ(growth::zonetimes(f, kEps).size(), 10u);
  // Settings no drawing can use fall back to the defaults.
  struct Case {
    int law, nzones;
    double total, interval, step, end;
  } cases[] = {
      {growth::kPowers, 10, 0, -1, 0.1, 1.0},
      {growth::kIntervals, 10, nan, nan, 0.1, 1.0},
      {growth::kLinear, 0, 1, 1, 0.1, 1.0},
      {growth::kLinear, -4, 1, 1, 0.1, 1.0},
      {growth::kPowers, 10, 2.5, 0.5, 0.5, 2.5},
  };
  for (const Case& c : cases) {
    Frame g = growth::habitframe(c.law, c.nzones, c.total, c.interval, {}, {});
    EXPECT_NEAR(g.step, c.step, 1e-15);
    EXPECT_EQ(g.end, c.end);
    EXPECT_EQ(g.start, 0);
  }
  // The times themselves: ten exact multiples, the last at the end.
  std::vector<double> t = growth::zonetimes(Frame{0, 0.1, 1}, kEps);
  ASSERT_EQ(t.size(), 10u);
  EXPECT_NEAR(t.back(), 1.0, 1e-15);
  EXPECT_FALSE(growth::moretimes(Frame{0, 0.1, 1}, kEps, 10));
  EXPECT_TRUE(growth::moretimes(Frame{0, 0.1, 1}, kEps, 9));
  // Frames no loop can walk give no times.
  EXPECT_TRUE(growth::zonetimes(Frame{0, 0, 1}, kEps).empty());
  EXPECT_TRUE(growth::zonetimes(Frame{0, nan, 1}, kEps).empty());
  EXPECT_TRUE(growth::zonetimes(Frame{0, 0.1, HUGE_VAL}, kEps).empty());
}

TEST(GrowthSchedule, ZoneCountIsCapped)
{
  // An interval of 1e-7 over a total of 1 would ask for ten million engine runs.
  Frame f = growth::habitframe(growth::kPowers, 10, 1.0, 1e-7, {}, {});
  std::vector<double> t = growth::zonetimes(f, kEps);
  EXPECT_EQ(t.size(), static_cast<size_t>(growth::kMaxZones));
  EXPECT_TRUE(growth::moretimes(f, kEps, growth::kMaxZones));
  struct Case {
    int nzones, count;
  } cases[] = {{10, 10}, {1, 1}, {0, 10}, {-1, 10}, {1000, 1000}, {1001, 1000}, {2000000000, 1000}};
  for (const Case& c : cases) EXPECT_EQ(growth::homocount(c.nzones), c.count) << c.nzones;
}

}  // namespace
}  // namespace vx
