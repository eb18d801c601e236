// Time of one Rotation Movie frame at 1200 x 900 in 8-bit colour against the same frame
// in 24-bit colour, in this run of this program: a whole movie of eight frames written
// by the QuickTime writer (the OpenGL view) and by the Flash writer (the shaded 2D
// drawing), over its frames; and the picture of one frame alone: the QuickTime frame
// (rendered off screen, then, in 8-bit colour, each pixel given its entry of the colour
// table) and the Flash frame's band (at depth 8 drawn through a 32-bit picture). An
// 8-bit movie frame should cost at most 1.5 times a 24-bit one. Run a release build:
// vorix_bench --benchmark_filter=Movie
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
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
#include "output/bands.h"
#include "output/mov.h"
#include "output/outseams.h"
#include "output/swf.h"
#include "platform/qd_ctable.h"
#include "platform/qd_raster.h"

namespace vx {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kW = 1200, kH = 900;
constexpr double kMostRatio = 1.5;  // what an 8-bit frame may cost against a 24-bit one

// Median milliseconds of a frame, by benchmark and depth.
std::map<std::string, std::map<int, std::vector<double>>>& times()
{
  static std::map<std::string, std::map<int, std::vector<double>>> t;
  return t;
}

double median(std::vector<double> v)
{
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Quartz, calculated and turned to a general view, shaded.
bool quartz()
{
  clearmodel();
  initdefaults();
  dev::entercrystal(1, 11, {4.913, 4.913, 5.405, 90, 90, 120},
                    {{1, 0, 0, 1.0}, {1, 0, 1, 1.2}, {0, 1, 1, 1.3}, {5, 1, 1, 1.02}});
  cb.nxtl = 1;
  cb.ixtl = 1;
  calcxtl();
  if (sb.iabort) return false;
  dev::turnmodel(0.3, 1, 0.2, 23);
  cb.shadeon = 1;
  cb.darkshade = 0.2;
  return true;
}

// The quiet interface installed for the life of one benchmark, and quartz calculated
// (ready); the benchmark is skipped when it did not calculate.
struct QuartzRun {
  bench::Quiet quiet;
  bool ready = false;
  explicit QuartzRun(benchmark::State& state)
  {
    ui::install(&quiet);
    ready = quartz();
    if (!ready) state.SkipWithError("quartz did not calculate");
  }
  ~QuartzRun() { ui::install(nullptr); }
  QuartzRun(const QuartzRun&) = delete;
  QuartzRun& operator=(const QuartzRun&) = delete;
};

// The QuickTime frame: movieframe in the OpenGL view at depth bits (8 or 24).
void MovieFrameQuickTime(benchmark::State& state)
{
  const QuartzRun run(state);
  if (!run.ready) return;
  const int bits = static_cast<int>(state.range(0));
  sb.drawmode = kDrawGL;
  sb.movwh[0] = kH;
  sb.movwh[1] = kW;
  sb.rastbits = bits;
  qd::Raster frame;
  if (!movieframe(frame)) {  // the first frame makes the context
    state.SkipWithError(("no frame: " + run.quiet.last).c_str());
    return;
  }
  std::vector<double>& ms = times()["QuickTime picture of a"][bits];
  for (auto _ : state) {
    const auto t0 = Clock::now();
    movieframe(frame);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    benchmark::DoNotOptimize(frame.pixels());
  }
  state.counters["depth"] = frame.depth();
}

// The Flash frame: the shaded 2D drawing rendered into one band of the frame's size at
// depth bits (8, or 24 held in 32-bit pixels).
void MovieFrameFlash(benchmark::State& state)
{
  const QuartzRun run(state);
  if (!run.ready) return;
  const int bits = static_cast<int>(state.range(0));
  sb.drawmode = kDraw2D;
  sb.rastbits = bits;
  sb.maxmem = 0;  // the band from the free memory: one band holds the frame
  BandRequest req;
  req.width = kW;
  req.height = kH;
  req.depth = bits == 24 ? 32 : bits;
  req.scratch = bits != 24;
  qd::Raster band;
  BandPlan plan;
  if (!planbands(req, band, plan) || plan.bands() != 1) {
    state.SkipWithError("no band of the whole frame");
    return;
  }
  qd::usectable8(band);
  // The frame's geometry, as the Flash writer sets it.
  sb.xcen = 0.5 * plan.W;
  sb.ycen = 0.5 * plan.H;
  sb.drawwh[0] = plan.W;
  sb.drawwh[1] = plan.H;
  sb.pagecy = 0.5 * plan.W;
  sb.pagecx = 0.5 * plan.H;
  std::vector<double>& ms = times()["Flash band of a"][bits];
  for (auto _ : state) {
    const auto t0 = Clock::now();
    runbands(plan, band, [&](int strip) { return renderband2d(band, plan, strip); });
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    benchmark::DoNotOptimize(band.pixels());
  }
}

constexpr int kFrames = 8;

// A whole movie of kFrames frames at depth bits written to a temporary file by write:
// the time of one frame.
template <class Write>
void moviefile(benchmark::State& state, const std::string& what, int drawmode, Write write)
{
  const QuartzRun run(state);
  if (!run.ready) return;
  const int bits = static_cast<int>(state.range(0));
  const std::string path = (std::filesystem::temp_directory_path() / ("vorix-bench-movie-" + what)).string();
  outseams().moviefile = [&](const std::string&, const std::string&, const std::string&) {
    return std::optional<std::string>(path);
  };
  outseams().savefile = [&](const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&, std::string& out) {
    out = path;
    return true;
  };
  sb.drawmode = drawmode;
  sb.movwh[0] = kH;
  sb.movwh[1] = kW;
  sb.rastbits = bits;
  sb.maxmem = 0;
  sb.movstep = 5;
  sb.movtotal = 5 * (kFrames - 1);
  std::vector<double>& ms = times()[what + " movie"][bits];
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const bool written = write(bits);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / kFrames);
    if (!written) {
      state.SkipWithError(("no movie: " + run.quiet.last).c_str());
      break;
    }
  }
  std::error_code ec;
  state.counters["file_kb"] = static_cast<double>(std::filesystem::file_size(path, ec)) / 1024;
  std::filesystem::remove(path, ec);
  outseams() = OutSeams{};
}

void MovieQuickTime(benchmark::State& state)
{
  moviefile(state, "QuickTime", kDrawGL, [](int) { return writemovie(); });
}

void MovieFlash(benchmark::State& state)
{
  moviefile(state, "Flash", kDraw2D, [](int bits) { return writeflash(kW, kH, bits); });
}

BENCHMARK(MovieQuickTime)->Arg(24)->Arg(8)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(MovieFlash)->Arg(24)->Arg(8)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(MovieFrameQuickTime)->Arg(24)->Arg(8)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(MovieFrameFlash)->Arg(24)->Arg(8)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void table(std::FILE* out)
{
  for (const auto& [what, bydepth] : times()) {
    const auto eight = bydepth.find(8), full = bydepth.find(24);
    if (eight == bydepth.end() || full == bydepth.end() || eight->second.empty() || full->second.empty()) continue;
    const double a = median(eight->second), b = median(full->second);
    std::fprintf(out, "\n%s frame %d x %d: 8-bit %.2f ms, 24-bit %.2f ms (ratio %.2f; target at most %.1f)\n",
                 what.c_str(), kW, kH, a, b, a / b, kMostRatio);
  }
}

const bench::FinalReport kTable(table);

}  // namespace
}  // namespace vx
