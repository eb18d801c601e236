// Time of one OpenGL frame rendered off screen at 800 x 600 and copied into the kept
// bitmap, as the window gets it while the crystal turns: a typical crystal with edges
// as rods and its symmetry elements, and a crystal of about 700 faces. Run a release
// build: vorix_bench --benchmark_filter=GlFrame
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_support.h"

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "files/startup.h"
#include "platform/gloff.h"
#include "view3d/render.h"

namespace vx {
namespace {

using bench::Form;

constexpr int kW = 800, kH = 600;

bool entered(int cls, const dev::Cell& cell, const std::vector<Form>& forms)
{
  clearmodel();
  initdefaults();
  dev::entercrystal(1, cls, cell, forms);
  cb.nxtl = 1;
  cb.ixtl = 1;
  calcxtl();
  if (sb.iabort) return false;
  dev::turnmodel(0.3, 1, 0.2, 23);
  return true;
}

void frameloop(benchmark::State& state, bench::Quiet& quiet)
{
  sb.drawmode = kDrawGL;
  sb.drawwh[0] = kW;
  sb.drawwh[1] = kH;
  sb.xcen = kW / 2.0;
  sb.ycen = kH / 2.0;
  cb.glfaces = cb.gledges = 1;
  cb.glcyl = 1;     // edges as rods, corners as spheres
  cb.showsym = 1;   // axes, their symbols, mirror planes
  std::vector<std::uint32_t> bitmap(static_cast<std::size_t>(kW) * kH);
  // The first frame makes the context of this size; later frames reuse it.
  if (!glrenderbitmap(bitmap.data(), kW * 4, 32)) {
    state.SkipWithError("no off-screen context");
    return;
  }
  for (auto _ : state) {
    glrenderbitmap(bitmap.data(), kW * 4, 32);
    benchmark::DoNotOptimize(bitmap.data());
  }
  state.counters["faces"] = cb.nface;
  state.counters["edges"] = cb.nedge;
  state.counters["ms_budget"] = 16.7;
  if (quiet.messages) state.SkipWithError(("the frame showed a message: " + quiet.last).c_str());
}

const dev::Cell kCubic{1, 1, 1, 90, 90, 90};
const dev::Cell kQuartz{4.913, 4.913, 5.405, 90, 90, 120};

void GlFrameTypical(benchmark::State& state)
{
  bench::Quiet quiet;
  ui::install(&quiet);
  if (entered(11, kQuartz, {{1, 0, 0, 1.0}, {1, 0, 1, 1.2}, {0, 1, 1, 1.3}, {5, 1, 1, 1.02}}))
    frameloop(state, quiet);
  else
    state.SkipWithError("quartz did not calculate");
  ui::install(nullptr);
}
BENCHMARK(GlFrameTypical)->Unit(benchmark::kMillisecond);

void GlFrame700(benchmark::State& state)
{
  bench::Quiet quiet;
  ui::install(&quiet);
  // Sixteen general forms of m-3m nearly equally far.
  if (entered(32, kCubic, bench::generalforms(16, 7)))
    frameloop(state, quiet);
  else
    state.SkipWithError("the general forms did not calculate");
  ui::install(nullptr);
}
BENCHMARK(GlFrame700)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vx
