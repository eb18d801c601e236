/*
 * Turns a memory budget into the height of one band raster and steps that raster down the frame,
 * so rendering needs only a band's pixels at a time. A caller runs planbands first, which fills
 * the plan and creates the raster, then hands both to runbands. The loop publishes the raster and
 * the current rows in sb, and renderband2d reads sb.bandfirst and sb.bandlast from there, so it
 * depends on that loop state.
 */
#include "output/bands.h"

#include <algorithm>
#include <cstdio>

#include <unistd.h>

#include "core/modes.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "draw/device.h"
#include "platform/qd_rasterport.h"

namespace vx {

namespace {

constexpr double kReportDivisor = 1028.0;  // the memory message's "KBytes" divide by 1028, as they always have

std::int64_t sysfreememory()
{
  // sysconf answers -1 for a value it cannot give. The 0 returned then makes planbands end with
  // its abort message, unless sb.maxmem sets the budget.
  long pages = sysconf(_SC_AVPHYS_PAGES);
  long size = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || size <= 0) return 0;
  return static_cast<std::int64_t>(pages) * size;
}

// Integer part of v + 0.5, held to what a frame can be.
int framepixels(double v)
{
  // Written as a negated comparison so that NaN also gives 0, which planbands refuses as a frame
  // without pixels.
  if (!(v >= 0.5)) return 0;
  if (v > 1e9) return 1000000000;
  return static_cast<int>(v + 0.5);
}

// Whole bytes of a row of w pixels at depth bits.
std::int64_t rowbytesof(int w, int depth) { return (static_cast<std::int64_t>(w) * depth + 7) / 8; }

void memorymessage(int rows, std::int64_t rowbytes)
{
  char text[128];
  std::snprintf(text, sizeof text, "Memory allocation failed - try setting Maximum Memory to less than %d KBytes",
                static_cast<int>(static_cast<double>(rows * rowbytes) / kReportDivisor));
  ui::message(kRefusalTitle, text);
}

}  // namespace

std::function<std::int64_t()> freememory = sysfreememory;

std::int64_t bandbudget(double factor)
{
  if (sb.maxmem > 0) return static_cast<std::int64_t>(sb.maxmem) * 1024;
  std::int64_t free = freememory ? freememory() : 0;
  return static_cast<std::int64_t>(static_cast<double>(free) * factor);
}

bool planbands(const BandRequest& req, qd::Raster& band, BandPlan& plan)
{
  band.release();
  plan = BandPlan{};
  plan.W = framepixels(req.width);
  plan.H = framepixels(req.height);
  plan.depth = req.depth;
  if (plan.W < 1 || plan.H < 1) return false;
  const bool gl = IsOpenGLMode();
  plan.stripw = plan.W;
  plan.nstrips = 1;
  if (gl && req.strips) {
    int k = 1;
    while (plan.W / k > std::max(sb.glmaxwh[0], 1)) k++;
    // With W = 5000 and a limit of 2048 the loop stops at k = 3: strips of 1666 columns, the last
    // one 1668.
    plan.stripw = plan.W / k;
    plan.nstrips = k;
  }
  plan.rowbytes = rowbytesof(plan.stripw, plan.depth);
  // Bytes that one more row costs in all buffers together: 1000 pixels at 8 bits with scratch take
  // 1000 + 4000, so a budget of 1024 KB gives 209 rows.
  std::int64_t perrow = plan.rowbytes;
  if (req.scratch && !gl && plan.depth < 32) perrow += rowbytesof(plan.stripw, 32);
  if (req.wholerows && plan.nstrips > 1) perrow += rowbytesof(plan.W, plan.depth);
  const std::int64_t budget = bandbudget(req.factor);
  const std::int64_t first = std::min<std::int64_t>(plan.H, std::max<std::int64_t>(budget / perrow, 0));
  auto limit = [&](std::int64_t rows) {
    if (gl) rows = std::min<std::int64_t>(rows, std::max(sb.glmaxwh[1], 1));
    return static_cast<int>(rows);
  };
  int rows = limit(first);
  // Each retry divides the first height, not the previous one: 100 rows, then 50, 33, 25. A single
  // row is accepted only on the first try.
  for (int divisor = 2;; divisor++) {
    if (rows >= 1) {
      // The last strip takes the columns left over by W / k: the raster is as wide as it.
      if (band.create(plan.stripend(plan.nstrips - 1) - plan.stripleft(plan.nstrips - 1), rows, plan.depth)) {
        plan.F = rows;
        return true;
      }
      memorymessage(rows, plan.rowbytes);
    }
    rows = limit(first / divisor);
    if (rows <= 1) {
      ui::message(kRefusalTitle, req.abortmsg);
      return false;
    }
  }
}

void storemaxviewport(const int dims[2])
{
  for (int i = 0; i < 2; i++)
    if (dims[i] > 2048) sb.glmaxwh[i] = dims[i];
}

namespace {

// Publishes the band raster in the state record while the loop runs.
class BandState {
public:
  explicit BandState(qd::Raster& band)
  {
    sb.gworld = &band;
    sb.bandrect[0] = 0;
    sb.bandrect[1] = 0;
    // The rectangle is held in shorts, so larger sizes are cut to 32767.
    sb.bandrect[2] = static_cast<short>(std::min(band.height(), 32767));
    sb.bandrect[3] = static_cast<short>(std::min(band.width(), 32767));
    sb.bandrowbytes = band.rowbytes();
    sb.pixbase = band.pixels();
  }
  ~BandState()
  {
    sb.gworld = nullptr;
    sb.pixbase = nullptr;
  }
  BandState(const BandState&) = delete;
  BandState& operator=(const BandState&) = delete;
};

}  // namespace

bool runbands(const BandPlan& plan, qd::Raster& band, const std::function<bool(int strip)>& each)
{
  if (plan.F < 1 || band.empty()) return false;
  BandState state(band);
  sb.bandfirst = 0;
  sb.bandlast = std::min(plan.H - 1, plan.F - 1);
  while (sb.bandfirst <= plan.H - 1) {
    // Every strip reuses the same raster, so the callback must take its pixels out before
    // returning.
    for (int s = 0; s < plan.nstrips; s++)
      if (!each(s)) return false;
    sb.bandfirst += plan.F;
    sb.bandlast = std::min(sb.bandlast + plan.F, plan.H - 1);
  }
  return true;
}

bool renderband2d(qd::Raster& band, const BandPlan& plan, int strip)
{
  const int left = plan.stripleft(strip);
  const int width = plan.stripend(strip) - left;
  const int rows = sb.bandlast - sb.bandfirst + 1;
  // The end column and row are exclusive, while sb.bandlast is inclusive, hence the + 1.
  const qd::Rect rect = {left, sb.bandfirst, left + width, sb.bandlast + 1};
  if (band.depth() == 32) {
    qd::RasterPort port(band);
    PortScope scope(&port);
    port.setorigin(left, sb.bandfirst);
    drawpicrect(rect);
    return true;
  }
  qd::Raster scratch;
  if (!scratch.create(band.width(), band.height(), 32)) return false;
  {
    qd::RasterPort port(scratch);
    PortScope scope(&port);
    port.setorigin(left, sb.bandfirst);
    drawpicrect(rect);
  }
  // A short last band fills only its own rows: with H = 1000 and F = 300 it copies 100, and the
  // other 200 keep what they held.
  for (int y = 0; y < rows && y < band.height(); y++) band.setrow(0, y, scratch.row(y), std::min(width, band.width()));
  return true;
}

}  // namespace vx
