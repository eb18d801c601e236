// Shared set-up of the benchmarks: a silent user seam and crystals entered in code.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "devsupport/crystal.h"

namespace vx::bench {

// Counts what the calculation would show; answers Cancel to every question.
class Quiet : public ui::Backend {
public:
  int messages = 0;
  std::string last;
  void message(const std::string&, const std::string& text) override
  {
    messages++;
    last = text;
  }
  ui::Answer question(ui::Ask, const std::string&, const std::string& text) override
  {
    messages++;
    last = text;
    return ui::Answer::Cancel;
  }
  void log(const std::string&) override {}
  void busy(bool) override {}
  void beep() override {}
  void redraw() override {}
};

using Form = dev::Form;

// n general forms with random indices 1..9 (h and k of random sign) at central distances
// 1.0..1.15, which keep many faces showing; no two forms along one direction, whatever
// the signs the class adds.
inline std::vector<Form> generalforms(int n, unsigned seed)
{
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> idx(1, 9);
  std::uniform_real_distribution<double> dist(1.0, 1.15);
  std::vector<Form> forms;
  while (static_cast<int>(forms.size()) < n) {
    Form f{idx(rng), idx(rng), idx(rng), dist(rng)};
    if (rng() & 1) f.h = -f.h;
    if (rng() & 1) f.k = -f.k;
    bool repeat = false;
    for (const Form& g : forms) {
      int a[3] = {std::abs(f.h), std::abs(f.k), std::abs(f.l)};
      int b[3] = {std::abs(g.h), std::abs(g.k), std::abs(g.l)};
      repeat |= a[0] * b[1] == a[1] * b[0] && a[1] * b[2] == a[2] * b[1] && a[0] * b[2] == a[2] * b[0];
    }
    if (!repeat) forms.push_back(f);
  }
  return forms;
}

using Law = dev::Law;
using dev::setlaws;

// Reports that the program prints after every benchmark has run, for tables that
// gather several benchmarks (bench_main.cpp calls them in the order registered).
inline std::vector<void (*)(std::FILE*)>& finalreports()
{
  static std::vector<void (*)(std::FILE*)> reports;
  return reports;
}

struct FinalReport {
  explicit FinalReport(void (*report)(std::FILE*)) { finalreports().push_back(report); }
};

// Runs calcxtl on the crystals make enters into a cleared model (crystal 1 current);
// every iteration starts from the same entered tables (the calculation rotates the
// model and may delete duplicate forms).
template <class Make>
void runcalc(benchmark::State& state, Make make)
{
  Quiet quiet;
  ui::install(&quiet);
  clearmodel();
  cb.nxtl = 1;
  cb.ixtl = 1;
  make();
  static CrystalBlock entered;
  entered = cb;
  calcxtl();
  if (sb.iabort || quiet.messages) {
    state.SkipWithError(("calculation stopped: " + quiet.last).c_str());
    ui::install(nullptr);
    return;
  }
  state.counters["faces"] = cb.nface;
  state.counters["corners"] = cb.ncorn;
  state.counters["edges"] = cb.nedge;
  state.counters["interedges"] = cb.nedge - cb.nxedge;
  for (auto _ : state) {
    state.PauseTiming();
    cb = entered;
    state.ResumeTiming();
    calcxtl();
    benchmark::DoNotOptimize(cb.ncorn);
  }
  ui::install(nullptr);
}

}  // namespace vx::bench
