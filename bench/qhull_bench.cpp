// The whole calculation of a crystal (calcxtl) against libqhull_r's intersection of the
// very same half-spaces, in one run: per case, rounds that alternate a batch of
// calculations with a batch of qhull calls, the medians of both and their ratio as the
// counters engine_us, qhull_us and ratio. After the run a table lists every case with the
// growth exponent of both times from the smallest to the largest crystal of a kind.
// Each case is one manually timed iteration whose time is the engine's median; its CPU
// column covers all rounds of both sides. Crystals past a capacity of the model (800
// corners) are listed with the engine's message instead of times.
// Run a release build: vorix_bench --benchmark_filter=Qhull
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>

extern "C" {
#include <libqhull_r/libqhull_r.h>
}

#include "bench_support.h"

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "core/ui.h"

namespace vx {
namespace {

using bench::Form;
using Clock = std::chrono::steady_clock;

const dev::Cell kOrtho{1.1, 1.3, 0.9, 90, 90, 90};
const dev::Cell kCubic{1, 1, 1, 90, 90, 90};
constexpr unsigned kSeed = 7;  // one seed for every size: the forms of a smaller crystal begin the larger one's

constexpr int kRounds = 11;        // alternating rounds; the medians of their batches count
constexpr double kBatchSec = 0.04;  // aimed length of one batch of calculations or of qhull calls

// --- the crystals ---------------------------------------------------------------------

// n general forms of m-3m: three different indices 1..9, no two forms along one
// direction up to the order of the indices, at central distances 1.0..1.15.
std::vector<Form> cubicforms(int n, unsigned seed)
{
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> idx(1, 9);
  std::uniform_real_distribution<double> dist(1.0, 1.15);
  std::set<std::tuple<int, int, int>> taken;
  std::vector<Form> forms;
  while (static_cast<int>(forms.size()) < n) {
    int i[3] = {idx(rng), idx(rng), idx(rng)};
    double d = dist(rng);
    if (i[0] == i[1] || i[1] == i[2] || i[0] == i[2]) continue;
    std::sort(i, i + 3);
    int g = std::gcd(std::gcd(i[0], i[1]), i[2]);
    if (!taken.insert({i[0] / g, i[1] / g, i[2] / g}).second) continue;
    forms.push_back({i[2], i[1], i[0], d});
  }
  return forms;
}

// The crystal of about n faces in 222 with general forms.
void class222(int n) { dev::entercrystal(1, 7, kOrtho, bench::generalforms(std::max(1, n / 4), kSeed)); }

void classmmm(int n) { dev::entercrystal(1, 8, kOrtho, bench::generalforms(std::max(1, n / 8), kSeed)); }

void classm3m(int n) { dev::entercrystal(1, 32, kCubic, cubicforms(std::max(1, n / 48), kSeed)); }

// Every face at distance 1 and touching the unit sphere: every face shows.
void tangent222(int n) { dev::entercrystal(1, 7, kOrtho, dev::tangentforms(std::max(1, n / 4), kSeed)); }

// Two interpenetrating individuals of about n / 2 faces each in 222, with intercrystal
// edges.
void twin222(int n)
{
  dev::entercrystal(1, 7, kOrtho, bench::generalforms(std::max(1, n / 8), kSeed));
  bench::setlaws({{2, {1, 1, 0}, 180.0}}, 2);
}

// n interpenetrating individuals (2..5) of a cube, octahedron and rhombic dodecahedron
// (26 faces), turned about four different body diagonals, with intercrystal edges.
void twin26(int n)
{
  dev::entercrystal(1, 32, kCubic, {{1, 0, 0, 1.0}, {1, 1, 1, 1.3}, {1, 1, 0, 1.2}});
  const bench::Law diagonals[4] = {
      {2, {1, 1, 1}, 180.0}, {2, {1, -1, 1}, 180.0}, {2, {1, 1, -1}, 180.0}, {2, {-1, 1, 1}, 180.0}};
  bench::setlaws(std::vector<bench::Law>(diagonals, diagonals + std::clamp(n - 1, 1, 4)), 2);
}

struct Case {
  const char* name;
  const char* what;
  const char* size;  // what n counts
  std::vector<int> sizes;
  void (*make)(int n);
};

const std::vector<Case>& cases()
{
  static const std::vector<Case> all = {
      {"222", "class 222, general forms (4 faces each)", "faces", {50, 200, 400, 700}, class222},
      {"mmm", "class mmm, general forms (8 faces each)", "faces", {50, 200, 400, 700}, classmmm},
      {"m-3m", "class m-3m, general forms (48 faces each)", "faces", {50, 200, 400, 700}, classm3m},
      {"tangent222", "class 222, every face touching the unit sphere", "faces", {50, 200, 400, 700}, tangent222},
      {"twin222", "interpenetration twin in 222, 2 individuals of n/2 faces, intercrystal edges",
       "faces", {50, 200, 400, 700}, twin222},
      {"twin26", "interpenetration twin of n individuals of 26 faces, intercrystal edges", "individuals",
       {2, 3, 4, 5}, twin26},
  };
  return all;
}

// --- qhull ------------------------------------------------------------------------------

// Faces first..last in qhull's form of a half-space: unit normal and offset, n . x - d <= 0.
std::vector<coordT> halfspaces(int first, int last)
{
  std::vector<coordT> h;
  for (int f = first; f <= last; f++) {
    for (int k = 1; k <= 3; k++) h.push_back(cb.facenorm(k, f));
    h.push_back(-cb.facedist(f));
  }
  return h;
}

// The intersection of the half-spaces about the origin, all of qhull's memory freed
// again: its vertex count (a facet of the dual hull each, coplanar ones merged), or -1
// when qhull fails.
int qhullvertices(std::vector<coordT>& h)
{
  qhT qhstore;
  qhT* qh = &qhstore;
  qh_zero(qh, stderr);
  char command[] = "qhull H0,0,0";
  int exitcode = qh_new_qhull(qh, 4, static_cast<int>(h.size() / 4), h.data(), False, command, nullptr, stderr);
  int vertices = -1;
  if (exitcode == 0) {
    vertices = 0;
    facetT* facet;
    FORALLfacets vertices++;
  }
  qh_freeqhull(qh, !qh_ALL);
  int curlong = 0, totlong = 0;
  qh_memfreeshort(qh, &curlong, &totlong);
  return vertices;
}

// --- the comparison ------------------------------------------------------------------------

struct Row {
  int caseno;
  int n;
  bool ran = false;
  std::string error;
  int individuals = 0;
  int planes = 0;    // half-spaces of crystal 1, hidden faces included
  int shown = 0;     // faces of crystal 1 with an edge
  int corners = 0;   // the engine's corners of crystal 1
  int vertices = 0;  // qhull's vertices of crystal 1
  double engine_us = 0.0, qhull_us = 0.0;
};

std::vector<Row>& rows()
{
  static std::vector<Row> all;
  return all;
}

double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

double median(std::vector<double> v)
{
  std::sort(v.begin(), v.end());
  size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
}

int batch(double once) { return static_cast<int>(std::clamp(std::ceil(kBatchSec / std::max(once, 1e-9)), 1.0, 1e6)); }

// The faces, corners and edges of individual (or crystal) x.
void ranges(int x, int& f0, int& f1, int& c0, int& c1, int& e0, int& e1)
{
  if (cb.nxtl > 1) {
    f0 = cb.facefirst(x), f1 = cb.facelast(x);
    c0 = cb.cornfirst(x), c1 = cb.cornlast(x);
    e0 = cb.edgefirst(x), e1 = cb.edgelast(x);
  } else {
    f0 = c0 = e0 = 1;
    f1 = cb.nface, c1 = cb.ncorn, e1 = cb.nxedge;
  }
}

void Comparison(benchmark::State& state, int r)
{
  Row& row = rows()[r];
  const Case& c = cases()[row.caseno];
  bench::Quiet quiet;
  ui::install(&quiet);
  clearmodel();
  cb.nxtl = 1;
  cb.ixtl = 1;
  c.make(row.n);
  static CrystalBlock entered;
  entered = cb;

  Clock::time_point t0 = Clock::now();
  calcxtl();
  double engineonce = seconds(t0, Clock::now());
  if (sb.iabort || quiet.messages) {
    row.error = "calculation stopped: " + quiet.last;
    state.SkipWithError(row.error.c_str());
    ui::install(nullptr);
    return;
  }

  // The planes of every individual as the calculation left them (turned into the
  // viewing orientation, which changes nothing for qhull), and the counts of crystal 1.
  row.individuals = cb.nxtl;
  std::vector<std::vector<coordT>> sets;
  for (int x = 1; x <= cb.nxtl; x++) {
    int f0, f1, c0, c1, e0, e1;
    ranges(x, f0, f1, c0, c1, e0, e1);
    sets.push_back(halfspaces(f0, f1));
    if (x > 1) continue;
    row.planes = f1 - f0 + 1;
    row.corners = c1 - c0 + 1;
    std::set<int> faces;
    for (int e = e0; e <= e1; e++) faces.insert({cb.edgecf(3, e), cb.edgecf(4, e)});
    row.shown = static_cast<int>(faces.size());
  }
  t0 = Clock::now();
  row.vertices = qhullvertices(sets[0]);
  for (size_t x = 1; x < sets.size(); x++) qhullvertices(sets[x]);
  double qhullonce = seconds(t0, Clock::now());
  if (row.vertices < 0) {
    row.error = "qhull failed";
    state.SkipWithError(row.error.c_str());
    ui::install(nullptr);
    return;
  }

  int ke = batch(engineonce), kq = batch(qhullonce);
  std::vector<double> engine, qhull;
  for (auto _ : state) {
    engine.clear();
    qhull.clear();
    for (int round = 0; round < kRounds; round++) {
      double sum = 0.0;
      for (int i = 0; i < ke; i++) {
        cb = entered;
        t0 = Clock::now();
        calcxtl();
        sum += seconds(t0, Clock::now());
        benchmark::DoNotOptimize(cb.ncorn);
      }
      engine.push_back(sum / ke);
      int v = 0;
      t0 = Clock::now();
      for (int i = 0; i < kq; i++)
        for (auto& s : sets) v += qhullvertices(s);
      qhull.push_back(seconds(t0, Clock::now()) / kq);
      benchmark::DoNotOptimize(v);
    }
    state.SetIterationTime(median(engine));
  }
  ui::install(nullptr);
  if (sb.iabort || quiet.messages) {
    row.error = "a repeated calculation stopped: " + quiet.last;
    state.SkipWithError(row.error.c_str());
    return;
  }

  row.ran = true;
  row.engine_us = median(engine) * 1e6;
  row.qhull_us = median(qhull) * 1e6;
  state.counters["planes"] = row.planes;
  state.counters["shown"] = row.shown;
  state.counters["corners"] = row.corners;
  state.counters["qhull_vertices"] = row.vertices;
  if (row.individuals > 1) state.counters["individuals"] = row.individuals;
  state.counters["engine_us"] = row.engine_us;
  state.counters["qhull_us"] = row.qhull_us;
  state.counters["ratio"] = row.engine_us / row.qhull_us;
}

// --- the table --------------------------------------------------------------------------

void table(std::FILE* out)
{
  bool any = std::any_of(rows().begin(), rows().end(), [](const Row& r) { return r.ran || !r.error.empty(); });
  if (!any) return;
  std::fprintf(out,
               "\nEngine (calcxtl) against qhull (half-spaces \"H\" about the origin, freed), medians of %d "
               "alternating rounds.\nplanes: half-spaces of crystal 1; shown: its faces with edges; corners: "
               "the engine's, vertices: qhull's, of crystal 1.\nTwins: the engine builds every individual and "
               "the intercrystal edges; qhull intersects each individual's planes.\n\n",
               kRounds);
  std::fprintf(out, "%-11s %5s %6s %6s %7s %8s %12s %10s %8s\n", "case", "N", "planes", "shown", "corners",
               "vertices", "engine us", "qhull us", "ratio");
  for (const Row& r : rows()) {
    const char* name = cases()[r.caseno].name;
    if (!r.ran) {
      if (!r.error.empty()) std::fprintf(out, "%-11s %5d  -- %s\n", name, r.n, r.error.c_str());
      continue;
    }
    std::fprintf(out, "%-11s %5d %6d %6d %7d %8d%s %12.1f %10.1f %8.1f\n", name, r.n, r.planes, r.shown,
                 r.corners, r.vertices, r.vertices == r.corners ? " " : "!", r.engine_us, r.qhull_us,
                 r.engine_us / r.qhull_us);
  }
  if (std::any_of(rows().begin(), rows().end(), [](const Row& r) { return r.ran && r.vertices != r.corners; }))
    std::fprintf(out, "(! marks a vertex count of qhull different from the engine's corner count)\n");

  // Growth: time ~ size^k from the smallest to the largest size of a case that ran;
  // the size is the planes of crystal 1, or the individuals of the twin26 case.
  std::fprintf(out, "\nGrowth exponent k (time ~ size^k), smallest to largest size that ran:\n");
  for (size_t c = 0; c < cases().size(); c++) {
    const Row* lo = nullptr;
    const Row* hi = nullptr;
    for (const Row& r : rows())
      if (r.ran && r.caseno == static_cast<int>(c)) {
        if (!lo) lo = &r;
        hi = &r;
      }
    if (!lo || lo == hi) continue;
    bool byfaces = std::string(cases()[c].size) == "faces";
    double s0 = byfaces ? lo->planes : lo->individuals, s1 = byfaces ? hi->planes : hi->individuals;
    double span = std::log(s1 / s0);
    std::fprintf(out, "%-11s %-11s %4.0f -> %4.0f   engine k = %5.2f   qhull k = %5.2f\n", cases()[c].name,
                 byfaces ? "planes" : "individuals", s0, s1, std::log(hi->engine_us / lo->engine_us) / span,
                 std::log(hi->qhull_us / lo->qhull_us) / span);
  }
  std::fflush(out);
}

const bench::FinalReport kTable(table);

const int kRegistered = [] {
  for (size_t c = 0; c < cases().size(); c++)
    for (int n : cases()[c].sizes) {
      Row row;
      row.caseno = static_cast<int>(c);
      row.n = n;
      rows().push_back(row);
      std::string name = std::string("Qhull/") + cases()[c].name + "/" + std::to_string(n);
      benchmark::RegisterBenchmark(name.c_str(), Comparison, static_cast<int>(rows().size() - 1))
          ->Iterations(1)
          ->UseManualTime()
          ->Unit(benchmark::kMicrosecond);
    }
  return 0;
}();

}  // namespace
}  // namespace vx
