// Time of a whole calculation (calcxtl) for typical crystals and for crystals at the
// face capacity. Run a release build: vorix_bench --benchmark_filter=Calc
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_support.h"

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "core/ui.h"

namespace vx {
namespace {

using bench::Form;
using bench::generalforms;
using bench::runcalc;

// Crystal 1 of a cleared model.
void setcrystal(int cls, const dev::Cell& cell, const std::vector<Form>& forms) { dev::entercrystal(1, cls, cell, forms); }

const dev::Cell kCubic{1, 1, 1, 90, 90, 90};
const dev::Cell kQuartz{4.913, 4.913, 5.405, 90, 90, 120};

// Cube, octahedron and rhombic dodecahedron in m-3m.
void CalcCubeOctaDodeca(benchmark::State& state)
{
  runcalc(state, [] { setcrystal(32, kCubic, {{1, 0, 0, 1.0}, {1, 1, 1, 1.3}, {1, 1, 0, 1.2}}); });
}

// A quartz-like crystal in 32: prism m, rhombohedra r and z, bipyramid s, trapezohedron x.
void CalcQuartz(benchmark::State& state)
{
  runcalc(state, [] {
    setcrystal(11, kQuartz,
               {{1, 0, 0, 1.0}, {1, 0, 1, 1.6}, {0, 1, 1, 1.75}, {1, 1, 1, 2.0}, {5, 1, 1, 1.3}});
  });
}

const dev::Cell kMonoclinic{1.1, 1.3, 0.9, 90, 104, 90};
const dev::Cell kOrtho{1.1, 1.3, 0.9, 90, 90, 90};

// 200 general forms in class 2 (-1): 400 faces.
void CalcClass2Forms200(benchmark::State& state)
{
  runcalc(state, [] { setcrystal(2, kMonoclinic, generalforms(200, 1)); });
}

// 175 general forms in 222: 700 faces, the face capacity, all in the corner search.
void Calc222Faces700(benchmark::State& state)
{
  runcalc(state, [] { setcrystal(7, kOrtho, generalforms(175, 2)); });
}

BENCHMARK(CalcCubeOctaDodeca)->Unit(benchmark::kMicrosecond);
BENCHMARK(CalcQuartz)->Unit(benchmark::kMicrosecond);
BENCHMARK(CalcClass2Forms200)->Unit(benchmark::kMillisecond);
BENCHMARK(Calc222Faces700)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vx
