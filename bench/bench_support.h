// Shared set-up of the benchmarks: a silent user seam and crystals entered in code.
#pragma once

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
