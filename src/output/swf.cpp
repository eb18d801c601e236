#include "output/swf.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>

#include "core/messages.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "files/atomicfile.h"
#include "output/bands.h"
#include "output/movie.h"
#include "output/outseams.h"
#include "output/png.h"
#include "output/pngwrite.h"
#include "output/swfwriter.h"
#include "platform/qd_ctable.h"

namespace vx {

namespace {

// The colour tables of the colour-mapped frames: black and white for 1 bit (index 1
// black, as the raster's set bits), the fixed table for 8 bits as the PNG file has it.
std::vector<std::uint32_t> frametable(int bits)
{
  if (bits == 1) return {0xFFFFFF, 0x000000};
  std::vector<std::uint32_t> t;
  for (const qd::RGBColor& c : qd::ctable8()) {
    const auto e = pngpalentry(c);
    t.push_back(static_cast<std::uint32_t>(e[0]) << 16 | e[1] << 8 | e[2]);
  }
  return t;
}

// Copies the band's rows (sb.bandfirst..sb.bandlast, the first at sb.pixbase) into the
// frame, in the frame's form for sb.rastbits.
void takerows(SwfFrame& f)
{
  const int n = sb.bandlast - sb.bandfirst + 1;
  for (int i = 0; i < n; i++) {
    const std::uint8_t* src = sb.pixbase + static_cast<std::ptrdiff_t>(i) * sb.bandrowbytes;
    const std::size_t at = static_cast<std::size_t>(sb.bandfirst + i) * f.width;
    for (int x = 0; x < f.width; x++) {
      switch (sb.rastbits) {
        case 1: f.index[at + x] = (src[x / 8] >> (7 - x % 8)) & 1; break;
        case 8: f.index[at + x] = src[x]; break;
        case 16: {
          std::uint16_t v;
          std::memcpy(&v, src + 2 * x, 2);
          // Each 5-bit component at the top of its byte, as in the PNG file.
          f.rgb[at + x] = static_cast<std::uint32_t>((v >> 10) & 31) << 19 | ((v >> 5) & 31u) << 11 | (v & 31u) << 3;
          break;
        }
        default: {
          std::uint32_t v;
          std::memcpy(&v, src + 4 * x, 4);
          f.rgb[at + x] = v & 0xFFFFFF;
        }
      }
    }
  }
}

// Renders the present view into frame f through the band plan made for the movie:
// false, after the message, when a band cannot be drawn.
bool renderframe(const BandPlan& plan, qd::Raster& band, SwfFrame& f)
{
  f.width = plan.W;
  f.height = plan.H;
  const std::size_t count = static_cast<std::size_t>(plan.W) * plan.H;
  if (sb.rastbits == 1 || sb.rastbits == 8) {
    f.index.assign(count, 0);
  } else {
    f.rgb.assign(count, 0);
  }
  bool drawn = true;
  runbands(plan, band, [&](int strip) {
    drawn = rasterband(band, plan, strip);
    if (drawn) takerows(f);
    return drawn;
  });
  if (!drawn) ui::message(kRefusalTitle, "Memory allocation failed while drawing - file aborted");
  return drawn;
}

// The frames of the movie in the file at path: true when it was written. Every frame
// has the same size: the bands are planned, and asked for when there is more than one,
// once for the whole movie, before its first frame.
bool flashmovie(const BandRequest& req, SwfWriter& movie, const std::string& path)
{
  qd::Raster band;
  BandPlan plan;
  if (!planbands(req, band, plan)) return false;
  qd::usectable8(band);
  if (!askbands(plan)) return false;

  MovieProgress progress;
  {
    RasterState state(nullptr, sb.rastbits == 8);
    MovieRewind rewind;
    const std::vector<std::uint32_t> table = frametable(sb.rastbits);
    for (int k = 0; k < kMaxMovieFrames; k++) {
      SwfFrame frame;
      if (sb.rastbits == 1 || sb.rastbits == 8) frame.table = table;
      if (!progress.next(k) || !renderframe(plan, band, frame)) return false;
      if (!movie.addframe(frame)) {
        ui::message(kRefusalTitle, "Error writing SWF file - " + movie.error());
        return false;
      }
      if (!moviestep()) break;
    }
  }
  progress.done();
  const std::vector<std::uint8_t> bytes = movie.bytes();
  AtomicFile out(path.c_str());
  if (!out.ok()) {
    ui::message(kRefusalTitle, moviefilefailed(path, errno));
    return false;
  }
  out.write(bytes.data(), bytes.size());
  if (out.commit()) return true;
  ui::message(kRefusalTitle, "Error writing SWF file - file aborted");
  return false;
}

}  // namespace

bool writeflash(double width, double height, int bits)
{
  if (const char* why = movierefusal(sb.movfps, width, height)) {
    ui::message(kRefusalTitle, why);
    return false;
  }
  std::string path;
  if (!choosesavefile("Write a .SWF Flash File", "swf", "SWF files (*.swf)|*.swf;*.SWF", path)) {
    ui::message(kMessageTitle, "File not selected");
    return false;
  }
  BandRequest req;
  req.width = width;
  req.height = height;
  req.depth = rasterdepth(bits);
  req.factor = 0.8;
  const int W = static_cast<int>(std::floor(width + 0.5));
  const int H = static_cast<int>(std::floor(height + 0.5));
  sb.xcen = 0.5 * W;
  sb.ycen = 0.5 * H;
  SwfWriter movie(W, H, sb.movfps);
  beep();
  const bool written = flashmovie(req, movie, path);
  beepdone();
  return written;
}

}  // namespace vx
