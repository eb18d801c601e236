// Time of whole calculations (calcxtl) whose cost lies in the twin and epitaxy stages:
// an interpenetration twin of two crystals of about 300 faces with intercrystal edges
// (faces x edges re-intersections, corner pairs for the edges), and a host with five
// epitaxial guests and intercrystal edges. Run a release build:
// vorix_bench --benchmark_filter=Twin
#include <string>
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

using bench::runcalc;


const dev::Cell kCubic{1, 1, 1, 90, 90, 90};
const dev::Cell kOrtho{1.0, 1.3, 0.9, 90, 90, 90};

// 314 faces in m-3m, twinned by the spinel law as an interpenetration twin.
void TwinInterpenetration300(benchmark::State& state)
{
  runcalc(state, [] {
    dev::entercrystal(1, 32, kCubic,
               {{1, 0, 0, 1.0}, {1, 1, 1, 1.45}, {1, 1, 0, 1.3}, {2, 1, 0, 1.2}, {2, 1, 1, 1.3}, {3, 2, 1, 1.35},
                {4, 2, 1, 1.3}, {5, 3, 1, 1.35}, {4, 3, 2, 1.4}, {3, 1, 0, 1.2}, {2, 2, 1, 1.45}});
    bench::setlaws({{2, {1, 1, 1}, 180.0}}, 2);
  });
}

// A cube-octahedron host with five orthorhombic guests on five of its faces, two of
// them interpenetrating, and the intercrystal edges of all six crystals.
void TwinEpitaxyFiveGuests(benchmark::State& state)
{
  runcalc(state, [] {
    dev::entercrystal(1, 32, kCubic, {{1, 0, 0, 1.0}, {1, 1, 1, 1.4}, {1, 1, 0, 1.3}});
    const int faces[5][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}, {-1, 0, 0}};
    const int dirs[5][3] = {{0, 0, 1}, {0, 0, 1}, {1, 0, 0}, {1, -1, 0}, {0, 0, 1}};
    for (int g = 0; g < 5; g++) {
      int n = ++cb.nxtl;
      dev::entercrystal(n, 8, kOrtho, {{1, 0, 0, 0.3}, {0, 1, 0, 0.35}, {0, 0, 1, 0.4}, {1, 1, 1, 0.6}, {1, 1, 0, 0.42}});
      cb.epitype(n) = g % 2 ? 2 : 1;
      cb.epidist(n) = g % 2 ? 0.95 : 0.1;
      for (int k = 1; k <= 3; k++) {
        cb.epirel(k, 1, 1, n) = faces[g][k - 1];
        cb.epirel(k, 2, 1, n) = dirs[g][k - 1];
        cb.epirel(k, 1, 2, n) = k == 2 ? 1 : 0;
        cb.epirel(k, 2, 2, n) = k == 3 ? 1 : 0;
      }
    }
    cb.epion = 1;
    cb.interedges = 1;
  });
}

// Nine individuals of a cube, crystal 1 turned about [123] by 17, 34, ... 136 degrees,
// with intercrystal edges: most crossings of two individuals lie inside others. (Twenty
// such cubes cross in more corners than the tables hold.)
void TwinNineIndividuals(benchmark::State& state)
{
  runcalc(state, [] {
    dev::entercrystal(1, 32, kCubic, {{1, 0, 0, 1.0}});
    std::vector<dev::Law> laws;
    for (int t = 1; t <= 8; t++) laws.push_back({2, {1, 2, 3}, 17.0 * t});
    bench::setlaws(laws, 2);
  });
}

// A cube host with nineteen cube guests of different sizes on its six faces, every
// other one interpenetrating, and the intercrystal edges of all twenty crystals.
void TwinEpitaxyNineteenGuests(benchmark::State& state)
{
  runcalc(state, [] {
    dev::entercrystal(1, 32, kCubic, {{1, 0, 0, 1.0}});
    const int faces[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (int n = 2; n <= 20; n++) {
      const int* f = faces[(n - 2) % 6];
      const int dir[3] = {f[2] != 0 ? 1 : 0, 0, f[2] != 0 ? 0 : 1};
      const int gface[3] = {1, 0, 0}, gdir[3] = {0, 0, 1};
      const double size = 0.1 + 0.01 * n;
      cb.nxtl = n;
      dev::entercrystal(n, 32, kCubic, {{1, 0, 0, size}});
      dev::enterguest(n, n % 2 ? 2 : 1, f, dir, gface, gdir, n % 2 ? 1.0 - size / 2 : 0.1);
    }
    cb.interedges = 1;
  });
}

BENCHMARK(TwinInterpenetration300)->Unit(benchmark::kMillisecond);
BENCHMARK(TwinNineIndividuals)->Unit(benchmark::kMillisecond);
BENCHMARK(TwinEpitaxyFiveGuests)->Unit(benchmark::kMillisecond);
BENCHMARK(TwinEpitaxyNineteenGuests)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vx
