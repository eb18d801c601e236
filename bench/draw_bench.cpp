// Time of one screen picture drawn into an 800 x 600 raster: a typical crystal, and
// two crystals of about 700 faces together with hidden-line removal (the case that
// must stay under 16 ms for smooth dragging); shaded, the typical crystal and twins
// whose individuals hide parts of each other's faces. Run a release build:
// vorix_bench --benchmark_filter=Draw
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_support.h"

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/project.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "draw/device.h"
#include "draw/drivers.h"
#include "files/startup.h"
#include "platform/qd_raster.h"
#include "platform/qd_rasterport.h"

namespace vx {
namespace {

using bench::Form;

using Silent = bench::Quiet;

// Crystal 1 of class cls with the forms given, calculated and turned to a general view.
bool calculated(int cls, const dev::Cell& cell, const std::vector<Form>& forms)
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

// Crystal 2 := crystal 1 moved back by 3 and across by 0.6 (overlapping in the picture).
void addcopy()
{
  int nf = cb.nface, nc = cb.ncorn, ne = cb.nedge;
  const double t[3] = {-3, 0.6, 0.3};
  for (int f = 1; f <= nf; f++) {
    for (int k = 1; k <= 3; k++) cb.facenorm(k, nf + f) = cb.facenorm(k, f);
    cb.facedist(nf + f) = cb.facedist(f) + cb.facenorm(1, f) * t[0] + cb.facenorm(2, f) * t[1] + cb.facenorm(3, f) * t[2];
    cb.facextl(nf + f) = 2;
    cb.faceform(nf + f) = cb.faceform(f);
  }
  for (int c = 1; c <= nc; c++)
    for (int k = 1; k <= 3; k++) cb.cornxyz(k, nc + c) = cb.cornxyz(k, c) + t[k - 1];
  for (int e = 1; e <= ne; e++) {
    cb.edgecf(1, ne + e) = cb.edgecf(1, e) + nc;
    cb.edgecf(2, ne + e) = cb.edgecf(2, e) + nc;
    cb.edgecf(3, ne + e) = cb.edgecf(3, e) + nf;
    cb.edgecf(4, ne + e) = cb.edgecf(4, e) ? cb.edgecf(4, e) + nf : 0;
  }
  cb.nface = 2 * nf;
  cb.ncorn = 2 * nc;
  cb.nedge = 2 * ne;
  cb.nrealface = cb.nface;
  cb.nxtl = 2;
}

void drawloop(benchmark::State& state, Silent& silent)
{
  qd::Raster raster;
  raster.create(800, 600, 32);
  qd::RasterPort port(raster);
  PortScope scope(&port);
  sb.xcen = 400;
  sb.ycen = 300;
  sb.drawwh[0] = 800;
  sb.drawwh[1] = 600;
  dashlen();
  for (auto _ : state) {
    paintbackground({0, 0, 800, 600}, false);
    drawscreen();
    benchmark::DoNotOptimize(raster.pixels());
  }
  state.counters["faces"] = cb.nface;
  state.counters["edges"] = cb.nedge;
  if (silent.messages) state.SkipWithError("the drawing showed a message");
}

const dev::Cell kCubic{1, 1, 1, 90, 90, 90};
const dev::Cell kQuartz{4.913, 4.913, 5.405, 90, 90, 120};

void DrawTypical(benchmark::State& state)
{
  Silent silent;
  ui::install(&silent);
  if (!calculated(11, kQuartz, {{1, 0, 0, 1.0}, {1, 0, 1, 1.2}, {0, 1, 1, 1.3}, {5, 1, 1, 1.02}})) {
    state.SkipWithError("quartz did not calculate");
    ui::install(nullptr);
    return;
  }
  drawloop(state, silent);
  ui::install(nullptr);
}
BENCHMARK(DrawTypical)->Unit(benchmark::kMillisecond);

void DrawHidden700(benchmark::State& state)
{
  Silent silent;
  ui::install(&silent);
  // Seven general forms of m-3m nearly equally far: about 350 faces, twice.
  if (!calculated(32, kCubic,
                  {{3, 2, 1, 1.0}, {4, 2, 1, 1.01}, {5, 3, 1, 1.02}, {4, 3, 2, 1.01}, {5, 2, 1, 1.03},
                   {6, 4, 3, 1.02}, {5, 3, 2, 1.01}})) {
    state.SkipWithError("the general forms did not calculate");
    ui::install(nullptr);
    return;
  }
  addcopy();
  sb.hidelines = 1;
  drawloop(state, silent);
  ui::install(nullptr);
}
BENCHMARK(DrawHidden700)->Unit(benchmark::kMillisecond);

void DrawShadedTypical(benchmark::State& state)
{
  Silent silent;
  ui::install(&silent);
  if (!calculated(11, kQuartz, {{1, 0, 0, 1.0}, {1, 0, 1, 1.2}, {0, 1, 1, 1.3}, {5, 1, 1, 1.02}})) {
    state.SkipWithError("quartz did not calculate");
    ui::install(nullptr);
    return;
  }
  cb.shadeon = 1;
  drawloop(state, silent);
  ui::install(nullptr);
}
BENCHMARK(DrawShadedTypical)->Unit(benchmark::kMillisecond);

// Crystal 1 of class cls with the forms given, twinned by the laws with intercrystal
// edges, calculated, turned to a general view and shaded, the lines hidden.
bool shadedtwin(int cls, const dev::Cell& cell, const std::vector<Form>& forms, const std::vector<dev::Law>& laws)
{
  clearmodel();
  initdefaults();
  dev::entercrystal(1, cls, cell, forms);
  cb.nxtl = 1;
  cb.ixtl = 1;
  dev::setlaws(laws, 2);
  calcxtl();
  if (sb.iabort) return false;
  dev::turnmodel(0.3, 1, 0.2, 23);
  cb.shadeon = 1;
  sb.hidelines = 1;
  return true;
}

// About 300 faces in m-3m, twinned by the spinel law (interpenetration).
void DrawShadedTwin300(benchmark::State& state)
{
  Silent silent;
  ui::install(&silent);
  if (!shadedtwin(32, kCubic,
                  {{1, 0, 0, 1.0},
                   {1, 1, 1, 1.45},
                   {1, 1, 0, 1.3},
                   {2, 1, 0, 1.2},
                   {2, 1, 1, 1.3},
                   {3, 2, 1, 1.35},
                   {4, 2, 1, 1.3},
                   {5, 3, 1, 1.35},
                   {4, 3, 2, 1.4},
                   {3, 1, 0, 1.2},
                   {2, 2, 1, 1.45}},
                  {{2, {1, 1, 1}, 180.0}})) {
    state.SkipWithError("the twin did not calculate");
    ui::install(nullptr);
    return;
  }
  drawloop(state, silent);
  ui::install(nullptr);
}
BENCHMARK(DrawShadedTwin300)->Unit(benchmark::kMillisecond);

// Nine cubes, crystal 1 turned about [123] by 17, 34, ... 136 degrees.
void DrawShadedNineCubes(benchmark::State& state)
{
  Silent silent;
  ui::install(&silent);
  std::vector<dev::Law> laws;
  for (int t = 1; t <= 8; t++) laws.push_back({2, {1, 2, 3}, 17.0 * t});
  if (!shadedtwin(32, kCubic, {{1, 0, 0, 1.0}}, laws)) {
    state.SkipWithError("the twin did not calculate");
    ui::install(nullptr);
    return;
  }
  drawloop(state, silent);
  ui::install(nullptr);
}
BENCHMARK(DrawShadedNineCubes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vx
