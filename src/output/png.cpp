// The PNG raster file: the picture rendered in bands, each band's rows handed to
// libpng as soon as the band is drawn.
#include "output/png.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "core/messages.h"
#include "core/modes.h"
#include "core/restore.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "draw/drivers.h"
#include "files/atomicfile.h"
#include "output/glband.h"
#include "output/outseams.h"
#include "output/pngwrite.h"
#include "platform/macfile.h"
#include "platform/qd_ctable.h"

namespace vx {

// Held in a replaceable function object; rasterband falls back to glrasterband when it has been
// emptied, so calling it never throws for want of a target.
std::function<bool(qd::Raster&, const BandPlan&, int)> glbandrender = glrasterband;

namespace {

constexpr double kInchesPerMetre = 39.3700787;

// The library's structures of the file being written. Every library call runs under
// a setjmp of the routine making it, so a library error returns from that routine.
png_structp pngptr = nullptr;
png_infop pnginfo = nullptr;
png_color pngpal[256];
int pngwidth = 0;
std::vector<png_byte> pngrow;  // one converted row of a 16-bit raster
std::string pngerror;

// libpng requires that an error handler does not return, hence the jump. The text is copied first,
// so pnglasterror can still give it after the structures are released.
void onerror(png_structp png, png_const_charp msg)
{
  pngerror = msg ? msg : "";
  png_longjmp(png, 1);
}

// Installed so that libpng's default handler does not print warnings to stderr.
void onwarning(png_structp, png_const_charp) {}

// Pixels per metre of the file, 0 when the resolution gives none.
png_uint_32 pixelspermetre(double dpi)
{
  // 300 dpi gives 11811.02, so 11811. The upper bound is PNG's 31-bit limit for integers; a NaN
  // fails both comparisons and gives 0 as well.
  const double v = std::round(dpi * kInchesPerMetre);
  return v >= 1 && v <= 2147483647.0 ? static_cast<png_uint_32>(v) : 0;
}

// A row of x-5-5-5 pixels (native 16-bit words) as blue, green, red bytes, each
// component moved to the top of its byte.
void convert555(const unsigned char* src, int n, png_byte* dst)
{
  // The low three bits stay zero: 0x7FFF (white) becomes 248, 248, 248, and 0x7C00 (red) becomes
  // 0, 0, 248. The memcpy reads the word without needing src to be aligned.
  for (int x = 0; x < n; x++) {
    std::uint16_t v;
    std::memcpy(&v, src + 2 * x, 2);
    dst[3 * x] = static_cast<png_byte>((v & 31) << 3);
    dst[3 * x + 1] = static_cast<png_byte>(((v >> 5) & 31) << 3);
    dst[3 * x + 2] = static_cast<png_byte>(((v >> 10) & 31) << 3);
  }
}

}  // namespace

std::array<std::uint8_t, 3> pngpalentry(qd::RGBColor c)
{
  // The factor is 1/257, which maps 65535 to 255 and 32768 (127.502) to 128.
  auto comp = [](std::uint16_t v) { return static_cast<std::uint8_t>(std::lround(v * 0.0038910506)); };
  return {comp(c.red), comp(c.green), comp(c.blue)};
}

// The pointer lasts only until pngerror changes, as it does at the next pngbegin.
const char* pnglasterror() { return pngerror.c_str(); }

void pngdiscard()
{
  if (pngptr) png_destroy_write_struct(&pngptr, &pnginfo);
  pngptr = nullptr;
  pnginfo = nullptr;
}

bool pngbegin(int W, int H, int, int filler)
{
  pngdiscard();
  pngerror.clear();
  // These refusals and the failed allocation below leave pngerror empty, as no library call was
  // made.
  if (sb.outfile == nullptr || W < 1 || H < 1) return false;
  const int bits = sb.rastbits;
  try {
    // Sized for three bytes a pixel at 16 bits; at other depths it is emptied, since pngrows then
    // passes the raster's rows on directly.
    pngrow.assign(bits == 16 ? static_cast<std::size_t>(W) * 3 : 0, 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  pngwidth = W;
  const auto& table = qd::ctable8();
  for (int i = 0; i < 256; i++) {
    const auto e = pngpalentry(table[i]);
    pngpal[i] = {e[0], e[1], e[2]};
  }
  char title[] = "Title";
  char software[] = "Software";
  png_text texts[2] = {};
  texts[0].compression = texts[1].compression = PNG_TEXT_COMPRESSION_NONE;
  texts[0].key = title;
  texts[0].text = const_cast<char*>(sb.doctitle.c_str());
  texts[1].key = software;
  texts[1].text = const_cast<char*>(sb.version.c_str());

  pngptr = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onerror, onwarning);
  if (pngptr == nullptr) return false;
  pnginfo = png_create_info_struct(pngptr);
  // Library errors in the rest of this routine come back here. The jump target dies when pngbegin
  // returns, so pngrows and pngend each set their own before calling the library.
  if (pnginfo == nullptr || setjmp(png_jmpbuf(pngptr))) {
    pngdiscard();
    return false;
  }
  png_init_io(pngptr, sb.outfile);
  if (const png_uint_32 ppm = pixelspermetre(sb.rastres))
    png_set_pHYs(pngptr, pnginfo, ppm, ppm, PNG_RESOLUTION_METER);
  const int type = bits == 1 ? PNG_COLOR_TYPE_GRAY : bits == 8 ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB;
  png_set_IHDR(pngptr, pnginfo, static_cast<png_uint_32>(W), static_cast<png_uint_32>(H), bits == 1 ? 1 : 8, type,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (bits == 8) png_set_PLTE(pngptr, pnginfo, pngpal, 256);
  if (bits == 16) {
    png_color_8 sig = {};
    // Five significant bits match the rows of convert555, whose samples are 5-bit values shifted
    // up by three.
    sig.red = sig.green = sig.blue = 5;
    png_set_sBIT(pngptr, pnginfo, &sig);
  }
  png_set_text(pngptr, pnginfo, texts, 2);
  // The chunk settings above must precede this call, which writes them out; the transforms below
  // act on the rows that follow.
  png_write_info(pngptr, pnginfo);
  if (bits == 1) png_set_invert_mono(pngptr);
  // 32-bit pixels hold 0x00RRGGBB in the processor's order: the spare byte comes
  // first in memory on a big-endian processor, last (after blue, green, red) on a
  // little-endian one.
  if (bits == 24 || filler == -1) {
    if constexpr (std::endian::native == std::endian::big) {
      png_set_filler(pngptr, 0, PNG_FILLER_BEFORE);
    } else {
      png_set_filler(pngptr, 0, PNG_FILLER_AFTER);
      png_set_bgr(pngptr);
    }
  }
  // convert555 stores blue first, while PNG wants red first.
  if (bits == 16) png_set_bgr(pngptr);
  return true;
}

bool pngrows(int topdown)
{
  if (pngptr == nullptr || sb.pixbase == nullptr) return false;
  if (setjmp(png_jmpbuf(pngptr))) {
    pngdiscard();
    return false;
  }
  const int n = sb.bandlast - sb.bandfirst + 1;
  // Two bytes a pixel, used for 16-bit rows only: the limit keeps convert555 inside both the
  // raster row and pngrow. Pixels beyond a shorter raster row stay 0 from pngbegin.
  const int pixels = std::min(pngwidth, sb.bandrowbytes / 2);
  for (int i = 0; i < n; i++) {
    // With three rows and topdown 0, rows 2, 1, 0 are written. The cast keeps the byte offset from
    // overflowing int in tall bands.
    const unsigned char* src = sb.pixbase + static_cast<std::ptrdiff_t>(topdown ? i : n - 1 - i) * sb.bandrowbytes;
    if (sb.rastbits == 16) {
      convert555(src, pixels, pngrow.data());
      png_write_row(pngptr, pngrow.data());
    } else {
      png_write_row(pngptr, src);
    }
  }
  return true;
}

bool pngend()
{
  if (pngptr == nullptr) return false;
  if (setjmp(png_jmpbuf(pngptr))) {
    pngdiscard();
    return false;
  }
  // Ends the PNG stream but does not close sb.outfile, which remains the caller's.
  png_write_end(pngptr, nullptr);
  pngdiscard();
  return true;
}

// The two old values are saved before the body overwrites them; outmode is not saved, as the
// destructor sets it to a fixed mode.
RasterState::RasterState(std::FILE* f, bool eightbit) : prbackgr_(sb.prbackgr), offscreen_(sb.offscreen)
{
  busycursor(1);
  sb.prbackgr = 1;
  sb.outmode = kOutRaster;
  if (eightbit) sb.offscreen = 1;
  sb.outfile = f;
}

RasterState::~RasterState()
{
  pngdiscard();
  sb.outfile = nullptr;
  sb.prbackgr = prbackgr_;
  sb.offscreen = offscreen_;
  sb.outmode = kOutScreen;
  busycursor(0);
}

int rasterdepth(int bits)
{
  // An 8-bit request gives 8 and returns 8 in a 2D mode, but gives 24 and returns 32 in an OpenGL
  // mode.
  sb.rastbits = 24;
  if (!IsOpenGLMode() && (bits == 1 || bits == 8 || bits == 16)) sb.rastbits = bits;
  return sb.rastbits == 24 ? 32 : sb.rastbits;
}

bool rasterband(qd::Raster& band, const BandPlan& plan, int strip)
{
  Restore keep(sb.ycen);
  return IsOpenGLMode() ? (glbandrender ? glbandrender : glrasterband)(band, plan, strip)
                        : renderband2d(band, plan, strip);
}

bool askbands(const BandPlan& plan)
{
  sb.pagecy = 0.5 * plan.W;
  sb.pagecx = 0.5 * plan.H;
  if (plan.bands() <= 1) return true;
  char text[80];
  std::snprintf(text, sizeof text, "Writing raster file - will use %d bands", plan.bands());
  if (ui::question(ui::Ask::OkCancel, "", text) == ui::Answer::Ok) return true;
  sb.iabort = 1;
  return false;
}

namespace {

void writefailed() { ui::message(kRefusalTitle, "Error writing PNG file - file aborted"); }

}  // namespace

void writeraster(double width, double height, int bits)
{
  BandRequest req;
  req.width = width;
  req.height = height;
  // Must come before pngbegin and the RasterState below, which both read the sb.rastbits set here.
  req.depth = rasterdepth(bits);
  req.factor = 0.8;
  qd::Raster band;
  BandPlan plan;
  if (!planbands(req, band, plan)) return;
  qd::usectable8(band);
  sb.xcen = 0.5 * plan.W;
  sb.ycen = 0.5 * plan.H;

  std::string path;
  if (!choosesavefile("Write a .PNG Raster File", "png", "PNG files (*.png)|*.png;*.png", path)) {
    msgbox("Failed to open file");
    return;
  }
  AtomicFile out(path.c_str());
  if (!out.ok()) {
    ui::message(kRefusalTitle, "Error in fopen: " + path + ": " + std::strerror(errno));
    return;
  }
  if (!askbands(plan)) return;

  // Declared after out, so it is destroyed first: the PNG structures go and sb.outfile is cleared
  // while the file object still exists.
  RasterState state(out.file(), sb.rastbits == 8);
  if (!pngbegin(plan.W, plan.H, 8, 0)) {
    ui::message(kRefusalTitle, "PNG initialization failed - file aborted");
    return;
  }
  // Tells a failed drawing from a failed write, since the callback returns false for both.
  bool drawn = true;
  const bool done = runbands(plan, band, [&](int strip) {
    drawn = rasterband(band, plan, strip);
    // PNG rows can only be appended in order, so each band is written top down, and nothing is
    // written from a band that failed to draw.
    return drawn && pngrows(1);
  });
  if (!drawn) {
    ui::message(kRefusalTitle, "Memory allocation failed while drawing - file aborted");
    return;
  }
  // The order matters: the file is finished only after all bands succeed, and committed only once
  // its end has been written.
  if (!done || !pngend() || !out.commit()) {
    writefailed();
    return;
  }
  setftype(0, "PNGf", "ttxt", path.c_str());
}

}  // namespace vx
