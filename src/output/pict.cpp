#include "output/pict.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "core/messages.h"
#include "core/modes.h"
#include "core/restore.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "draw/device.h"
#include "files/atomicfile.h"
#include "output/bands.h"
#include "output/glband.h"
#include "output/outseams.h"
#include "output/pngwrite.h"
#include "platform/macfile.h"
#include "platform/qd_pictport.h"
#include "platform/qd_raster.h"
#include "platform/qd_rasterport.h"

namespace vx {

namespace {

constexpr int kHeaderBytes = 512;          // the zero bytes before the picture in a PICT file
constexpr double kScreenDpi = 72;          // the screen's resolution: of the EPS preview picture, and of the
                                           // clipboard's image of a metafile and of the window
constexpr double kFrameSlack = 0.0001;     // a frame of 99.99995 pixels is 100 pixels
constexpr double kBitmapBudgetShare = 0.8; // share of the free memory a bitmap PICT's bands may take

// What the user is told once the drawing is in the clipboard: with the size of the image
// beside the PICT, or the PICT alone.
const char* const kClipboardNotice = "The drawing is now in the Clipboard as PICT and as a PNG image of %d x %d pixels";
const char* const kClipboardPictNotice = "The drawing is now in the Clipboard as PICT";

// Integer part of a frame extent with the slack the writers allow.
int frameextent(double v) { return v + kFrameSlack >= 1 ? static_cast<int>(v + kFrameSlack) : 0; }

// The busy cursor and the picture output of a writer, ended by end() (before the boxes
// that close the output) or on every exit.
class OutputScope {
public:
  OutputScope() { busyon(); }
  ~OutputScope() { end(); }
  void end()
  {
    if (ended) return;
    ended = true;
    busyoff();
    sb.outmode = kOutScreen;
  }
  OutputScope(const OutputScope&) = delete;
  OutputScope& operator=(const OutputScope&) = delete;

private:
  bool ended = false;
};

// Opens the file when the destination is one; false (the message shown) when it
// could not be had.
bool openfor(int clipboard, std::unique_ptr<AtomicFile>& file, const char* failure)
{
  if (clipboard) return true;
  if (openpictfile(file) == 0) return true;
  ui::message(kRefusalTitle, failure);
  return false;
}

// Hands the picture to the file or the clipboard, ends the writer's busy spell (scope,
// when it has one), then tells the failure, or that the drawing is in the clipboard.
void finish(const std::vector<std::uint8_t>& pict, AtomicFile* file, const ClipImage& image, OutputScope* scope)
{
  const int failed = putpict(pict, file, image);
  if (scope) scope->end();
  if (failed) {
    ui::message(kRefusalTitle, "WritePict failed");
    return;
  }
  if (file) return;
  if (image.png.empty()) {
    msgbox(kClipboardPictNotice);
    return;
  }
  char text[256];
  std::snprintf(text, sizeof text, kClipboardNotice, image.width, image.height);
  msgbox(text);
}

// A PNG image written into memory by the raster file's PNG routines (output/pngwrite.h),
// its rows handed over as the bands are drawn. One is written at a time.
class MemoryPng {
public:
  // W x H pixels from rasters of depth 1, 16 or 32, marked as dpi dots per inch.
  MemoryPng(int W, int H, int depth, double dpi) : bits(depth == 32 ? 24 : depth)
  {
    image.width = W;
    image.height = H;
    stream = open_memstream(&buffer, &size);
    if (!stream) return;
    Restore keep(sb.outfile, sb.rastbits, sb.rastres);
    sb.outfile = stream;
    sb.rastbits = bits;
    sb.rastres = dpi;
    good = pngbegin(W, H, 0, 0);
  }
  ~MemoryPng()
  {
    pngdiscard();
    if (stream) std::fclose(stream);
    std::free(buffer);
  }
  MemoryPng(const MemoryPng&) = delete;
  MemoryPng& operator=(const MemoryPng&) = delete;

  // The next n rows of the image: rows first.. of raster r.
  void rows(const qd::Raster& r, int first, int n)
  {
    if (!good || n < 1) return;
    Restore keep(sb.pixbase, sb.bandrowbytes, sb.bandfirst, sb.bandlast, sb.rastbits);
    sb.pixbase = const_cast<unsigned char*>(r.row(first));
    sb.bandrowbytes = r.rowbytes();
    sb.bandfirst = 0;
    sb.bandlast = n - 1;
    sb.rastbits = bits;
    good = pngrows(1);
  }

  // The finished image; empty when the library or the memory failed on the way.
  ClipImage finish()
  {
    if (!good || !pngend()) return {};
    const bool closed = std::fclose(stream) == 0;
    stream = nullptr;
    if (!closed || size == 0) return {};
    image.png.assign(buffer, buffer + size);
    return std::move(image);
  }

private:
  int bits;
  ClipImage image;
  std::FILE* stream = nullptr;
  char* buffer = nullptr;
  std::size_t size = 0;
  bool good = false;
};

// The picture of the frame (pixels at sb.pictres) drawn at the screen's resolution, or
// at the picture's when that is lower, in bands within the memory budget, as a PNG
// image; empty when no band could be had (the band plan has said why).
ClipImage screenimage(const qd::Rect& frame)
{
  const double dpi = std::min(kScreenDpi, sb.pictres);
  const double scale = dpi / sb.pictres;
  BandRequest req;
  req.width = frame.right * scale;
  req.height = frame.bottom * scale;
  req.factor = kBitmapBudgetShare;
  req.abortmsg = "Less than two rows in band - the Clipboard gets no image beside the PICT";
  qd::Raster band;
  BandPlan plan;
  if (!planbands(req, band, plan)) return {};
  Restore view(sb.devcode, sb.scrres, sb.xcen, sb.ycen);
  sb.devcode = kDevScreen;
  sb.scrres = dpi;
  sb.xcen = 0.5 * plan.W;
  sb.ycen = 0.5 * plan.H;
  MemoryPng png(plan.W, plan.H, plan.depth, dpi);
  const bool done = runbands(plan, band, [&](int strip) {
    if (!renderband2d(band, plan, strip)) return false;
    png.rows(band, 0, sb.bandlast - sb.bandfirst + 1);
    return true;
  });
  return done ? png.finish() : ClipImage{};
}

// Kept view of saveview.
struct View {
  double xcen = 0, ycen = 0, origin[2] = {0, 0}, scrscale = 0, scrres = 0, scalescr = 0;
} keptview;

}  // namespace

int openpictfile(std::unique_ptr<AtomicFile>& file)
{
  file.reset();
  std::string path;
  if (!choosesavefile("Write a PICT File", "pict", "PICT files (*.pict)|*.pict;*.pct", path)) {
    msgbox("Failed to open file");
    return 1;
  }
  auto f = std::make_unique<AtomicFile>(path.c_str());
  if (!f->ok()) return 2;
  file = std::move(f);
  return 0;
}

int putpict(const std::vector<std::uint8_t>& pict, AtomicFile* file, const ClipImage& image)
{
  if (file) {
    const std::uint8_t zeros[kHeaderBytes] = {};
    file->write(zeros, sizeof zeros);
    file->write(pict.data(), pict.size());
    if (!file->ok() || !file->commit()) return 1;
    return 0;
  }
  const OutSeams& seams = outseams();
  if (!seams.clipboard || !seams.clipboard(pict, image.png)) return 1;
  return 0;
}

void writebitmappict(int clipboard, float w, float h, int depth)
{
  sb.rastbits = 24;
  if (frameextent(w) < 1 || frameextent(h) < 1) return;  // the dialog refuses frames without pixels
  std::unique_ptr<AtomicFile> file;
  if (!openfor(clipboard, file, "Metafile open failed")) return;
  OutputScope scope;
  BandRequest req;
  req.width = w;
  req.height = h;
  // The off-screen renderer draws 16 or 32 bits a pixel.
  req.depth = IsOpenGLMode() && depth != 16 ? 32 : depth;
  req.factor = kBitmapBudgetShare;
  req.strips = true;
  req.scratch = true;
  // The clipboard's image takes whole rows: a band drawn in strips is gathered first.
  req.wholerows = clipboard != 0;
  qd::Raster band;
  BandPlan plan;
  if (!planbands(req, band, plan)) return;  // the file is dropped unwritten

  const qd::Rect frame = {0, 0, frameextent(w), frameextent(h)};
  qd::PictPort pict(frame, sb.pictres);
  // The clipboard also gets the same pixels as a PNG image, when the memory holds.
  std::optional<MemoryPng> png;
  qd::Raster wholerows;
  if (clipboard && (plan.nstrips == 1 || wholerows.create(plan.W, plan.F, plan.depth)))
    png.emplace(plan.W, plan.H, plan.depth, sb.pictres);
  bool done = false;
  {
    Restore background(sb.prbackgr);
    sb.prbackgr = 1;
    sb.outmode = kOutPicture;
    sb.xcen = 0.5 * w;
    sb.ycen = 0.5 * h;
    const bool gl = IsOpenGLMode();
    done = runbands(plan, band, [&](int strip) {
      // An OpenGL band fills the raster's bottom rows; a failed context leaves the band as
      // it was and the picture goes on.
      int first = 0;
      if (gl) {
        glbandtileat(sb.pictres, band, plan, strip, sb.pictbackgr);
        first = glbandtop(band);
      } else if (!renderband2d(band, plan, strip)) {
        return false;
      }
      const int left = plan.stripleft(strip);
      const int width = plan.stripend(strip) - left;
      const int rows = sb.bandlast - sb.bandfirst + 1;
      pict.copybits(band, {0, first, width, first + rows}, {left, sb.bandfirst, left + width, sb.bandlast + 1});
      if (!png) return true;
      if (plan.nstrips == 1) {
        png->rows(band, first, rows);
        return true;
      }
      // Strips come in OpenGL bands only, of 16 or 32 bits a pixel: whole bytes.
      const int bytes = plan.depth / 8;
      for (int y = 0; y < rows; y++)
        std::memcpy(wholerows.row(y) + static_cast<std::ptrdiff_t>(left) * bytes, band.row(first + y),
                    static_cast<std::size_t>(width) * bytes);
      if (strip == plan.nstrips - 1) png->rows(wholerows, 0, rows);
      return true;
    });
  }
  if (!done) {
    scope.end();
    ui::message(kRefusalTitle, "WritePict failed");
    return;
  }
  finish(pict.close(), file.get(), png ? png->finish() : ClipImage{}, &scope);
}

void writevectorpict(int clipboard, double w, double h)
{
  if (frameextent(w) < 1 || frameextent(h) < 1) return;  // the dialog refuses frames without pixels
  std::unique_ptr<AtomicFile> file;
  if (!openfor(clipboard, file, "Metafile open failed")) return;
  OutputScope scope;
  sb.xcen = 0.5 * static_cast<int>(w + 0.5);
  sb.ycen = 0.5 * static_cast<int>(h + 0.5);
  const qd::Rect frame = {0, 0, frameextent(w), frameextent(h)};
  qd::PictPort pict(frame, sb.pictres);
  sb.outmode = kOutPicture;
  {
    PortScope port(&pict);
    pict.cliprect(frame);
    drawpicrect(frame);
  }
  const ClipImage image = clipboard ? screenimage(frame) : ClipImage{};
  finish(pict.close(), file.get(), image, &scope);
}

void writewinpict(const qd::Raster& kept, int clipboard)
{
  struct Gworld {
    ~Gworld()
    {
      sb.gworld = nullptr;
      sb.outmode = kOutScreen;
    }
  } gworld;
  sb.gworld = const_cast<qd::Raster*>(&kept);
  std::unique_ptr<AtomicFile> file;
  if (!openfor(clipboard, file, "Pict file open failed")) return;
  const qd::Rect bounds = {0, 0, kept.width(), kept.height()};
  qd::PictPort pict(bounds, sb.pictres);
  pict.cliprect(bounds);
  pict.rgbforecolor({0, 0, 0});
  pict.copybits(kept, bounds, bounds);
  ClipImage image;
  if (clipboard && !kept.empty()) {
    MemoryPng png(kept.width(), kept.height(), kept.depth(), kScreenDpi);
    png.rows(kept, 0, kept.height());
    image = png.finish();
  }
  finish(pict.close(), file.get(), image, nullptr);
}

void saveview(int restore)
{
  if (!restore) {
    keptview = {sb.xcen, sb.ycen, {sb.origin[0], sb.origin[1]}, sb.scrscale, sb.scrres, sb.scalescr};
    return;
  }
  sb.xcen = keptview.xcen;
  sb.ycen = keptview.ycen;
  sb.origin[0] = keptview.origin[0];
  sb.origin[1] = keptview.origin[1];
  sb.scrscale = keptview.scrscale;
  sb.scrres = keptview.scrres;
  sb.scalescr = keptview.scalescr;
  sb.scrdash = sb.scrres * sb.dashlength;
}

int addpictpreview(double w, double h, const char* path)
{
  const int W = static_cast<int>(w + 0.5), H = static_cast<int>(h + 0.5);
  if (W < 1 || H < 1) return 1;
  // The screen picture at the screen's resolution, whatever device the caller was
  // writing for.
  const qd::Rect frame = {0, 0, W, H};
  qd::PictPort pict(frame, kScreenDpi);
  {
    Restore device(sb.devcode, sb.scrres);
    sb.devcode = kDevScreen;
    sb.scrres = kScreenDpi;
    sb.xcen = 0.5 * W;
    sb.ycen = 0.5 * H;
    sb.outmode = kOutPicture;
    PortScope port(&pict);
    pict.cliprect(frame);
    drawpicrect(frame);
  }
  sb.outmode = kOutScreen;
  return setpictpreview(path, pict.close());
}

}  // namespace vx
