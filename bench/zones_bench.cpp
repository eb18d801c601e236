// Time of ten growth zones under a rate law (the model recalculated for every zone)
// drawn into an 800 x 600 raster, against ten plain calculations (calcxtl) of the same
// crystal in the same binary. The zones must stay under 16 ms for smooth dragging.
// Run a release build: vorix_bench --benchmark_filter=Zones
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_support.h"

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/formlist.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "draw/device.h"
#include "draw/zones.h"
#include "files/startup.h"
#include "platform/qd_raster.h"
#include "platform/qd_rasterport.h"

namespace vx {
namespace {

using bench::Form;
using Clock = std::chrono::steady_clock;

const dev::Cell kQuartz{4.913, 4.913, 5.405, 90, 90, 120};
const std::vector<Form> kForms = {{1, 0, 0, 1.0}, {1, 0, 1, 1.6}, {0, 1, 1, 1.75}, {1, 1, 1, 2.0}, {5, 1, 1, 1.3}};

// The quartz-like crystal of the calculation benchmark, calculated, turned to a
// general view, in the section mode with ten zones of a rate law in which the prism
// grows slower as time goes on and the rhombohedra faster.
bool zonecrystal()
{
  clearmodel();
  initdefaults();
  dev::entercrystal(1, 11, kQuartz, kForms);
  cb.nxtl = 1;
  cb.ixtl = 1;
  calcxtl();
  if (sb.iabort) return false;
  dev::turnmodel(0.3, 1, 0.2, 23);
  cb.modelmode = kModelSection;
  cb.sectype = 1;
  cb.sechgt = 0;
  cb.zonesectors = 1;
  cb.zonegrowth = 1;
  cb.zoneinterval = 0.1;
  cb.zonetotal = 1.0;
  for (int k = 1; k <= cb.nform; k++) {
    formgrowdef(k);
    cb.growrate(2, 1, k) = k == 1 ? -0.3 : 0.4;  // a2 t^1
  }
  return true;
}

struct Figures {
  std::vector<double> zones_us, calcs_us;
  int zones = 0;
};
Figures& figures()
{
  static Figures f;
  return f;
}

double median(std::vector<double> v)
{
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void ZonesRateLawTen(benchmark::State& state)
{
  bench::Quiet quiet;
  ui::install(&quiet);
  if (!zonecrystal()) {
    state.SkipWithError("calculation stopped");
    ui::install(nullptr);
    return;
  }
  qd::Raster raster;
  raster.create(800, 600, 32);
  qd::RasterPort port(raster);
  PortScope scope(&port);
  sb.devcode = kDevScreen;
  sb.xcen = 400;
  sb.ycen = 300;
  sb.scrscale = 100;
  ZoneRun r = drawzones();
  if (r.zones != 10 || sb.iabort) {
    state.SkipWithError(("the ten zones were not drawn: " + std::to_string(r.zones) + " " + quiet.last).c_str());
    ui::install(nullptr);
    return;
  }
  figures().zones = r.zones;
  for (auto _ : state) {
    auto t0 = Clock::now();
    r = drawzones();
    figures().zones_us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    benchmark::DoNotOptimize(r.zones);
  }
  state.counters["zones"] = r.zones;
  ui::install(nullptr);
}

void ZonesTenCalculations(benchmark::State& state)
{
  bench::Quiet quiet;
  ui::install(&quiet);
  if (!zonecrystal()) {
    state.SkipWithError("calculation stopped");
    ui::install(nullptr);
    return;
  }
  static CrystalBlock entered;
  entered = cb;
  for (auto _ : state) {
    double us = 0;
    for (int i = 0; i < 10; i++) {
      state.PauseTiming();
      cb = entered;
      state.ResumeTiming();
      auto t0 = Clock::now();
      calcxtl();
      us += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
    }
    figures().calcs_us.push_back(us);
    benchmark::DoNotOptimize(cb.ncorn);
  }
  ui::install(nullptr);
}

BENCHMARK(ZonesRateLawTen)->Unit(benchmark::kMillisecond);
BENCHMARK(ZonesTenCalculations)->Unit(benchmark::kMillisecond);

void table(std::FILE* out)
{
  const Figures& f = figures();
  if (f.zones_us.empty() || f.calcs_us.empty()) return;
  const double z = median(f.zones_us), c = median(f.calcs_us);
  std::fprintf(out,
               "\nGrowth zones: %d rate-law zones drawn in %.2f ms, ten calculations in %.2f ms "
               "(ratio %.2f; target under 16 ms)\n",
               f.zones, z / 1000, c / 1000, z / c);
}

const bench::FinalReport kTable(table);

}  // namespace
}  // namespace vx
