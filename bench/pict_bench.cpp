// The PICT dialog's copy to the clipboard with the values it opens with (a frame of
// 4 x 4 inches at 2540 dots per inch, B/w, maximum memory 4000 KB), as a metafile and
// as a bitmap, and a colour bitmap: the time of one copy and how far the process grows
// while it runs (peak resident memory over the resident memory before, in MB). The
// clipboard is a stand-in that keeps what it is given. Run a release build:
// vorix_bench --benchmark_filter=PictClipboard
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_support.h"

#include "core/modes.h"
#include "core/project.h"
#include "core/state_block.h"
#include "dialogs/output/pict_data.h"
#include "draw/device.h"
#include "files/startup.h"
#include "output/outseams.h"

namespace vx {
namespace {

// A field of /proc/self/status in KB ("VmRSS", "VmHWM"); 0 when it cannot be read.
long statuskb(const std::string& key)
{
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.compare(0, key.size() + 1, key + ":") == 0) {
      std::istringstream fields(line.substr(key.size() + 1));
      long kb = 0;
      fields >> kb;
      return kb;
    }
  return 0;
}

// Starts the peak resident memory (VmHWM) again from the present resident memory.
bool resetpeak()
{
  std::ofstream out("/proc/self/clear_refs");
  out << "5";
  out.flush();
  return static_cast<bool>(out);
}

// What the stand-in clipboard holds: the PICT and the image beside it.
struct Held {
  std::vector<std::uint8_t> pict, image;
};

void PictClipboard(benchmark::State& state)
{
  bench::Quiet quiet;
  ui::install(&quiet);
  clearmodel();
  initdefaults();
  dev::entercrystal(1, 11, {4.913, 4.913, 5.405, 90, 90, 120}, {{1, 0, 0, 1.0}, {1, 0, 1, 1.2}, {0, 1, 1, 1.3}});
  cb.nxtl = 1;
  cb.ixtl = 1;
  calcxtl();
  sb.drawmode = kDraw2D;
  sb.devcode = kDevScreen;
  sb.scrres = 72;
  dashlen();
  Held held;
  const OutSeams saved = outseams();
  outseams().clipboard = [&held](const std::vector<std::uint8_t>& pict, const std::vector<std::uint8_t>& image) {
    held.pict = pict;
    held.image = image;
    return true;
  };
  PictFields f = pict_copyin();
  f.dest = 1;
  f.type = static_cast<int>(state.range(0));
  f.color = static_cast<int>(state.range(1));
  const bool peaks = resetpeak();
  double growth = 0;
  for (auto _ : state) {
    state.PauseTiming();
    held = {};
    resetpeak();
    const long before = statuskb("VmRSS");
    state.ResumeTiming();
    pict_ok(f);
    state.PauseTiming();
    growth = std::max(growth, (statuskb("VmHWM") - before) / 1024.0);
    state.ResumeTiming();
  }
  outseams() = saved;
  ui::install(nullptr);
  if (held.pict.empty()) state.SkipWithError(("nothing reached the clipboard: " + quiet.last).c_str());
  if (!peaks) state.SkipWithError("the peak resident memory cannot be reset (/proc/self/clear_refs)");
  state.counters["frame_px"] = sb.pictsize[0] * sb.pictres;
  state.counters["peak_growth_MB"] = growth;
  state.counters["pict_KB"] = held.pict.size() / 1024.0;
  state.counters["image_KB"] = held.image.size() / 1024.0;
}
// Arguments: type (0 Metafile, 1 Bitmap), colour (0 B/w, 1 Color).
BENCHMARK(PictClipboard)
    ->ArgNames({"bitmap", "color"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace vx
