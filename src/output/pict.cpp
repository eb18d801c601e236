#include "output/pict.h"

#include <algorithm>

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
#include "platform/macfile.h"
#include "platform/qd_pictport.h"
#include "platform/qd_raster.h"
#include "platform/qd_rasterport.h"

namespace vx {

namespace {

constexpr int kHeaderBytes = 512;          // the zero bytes before the picture in a PICT file
constexpr double kPreviewDpi = 72;         // resolution of the EPS preview picture
constexpr double kFrameSlack = 0.0001;     // a frame of 99.99995 pixels is 100 pixels
constexpr double kBitmapBudgetShare = 0.8; // share of the free memory a bitmap PICT's bands may take

const char* const kClipboardNotice = "The drawing is now in the Clipboard - view with the Edit menu in the Finder";

// Integer part of a frame extent with the slack the writers allow.
int frameextent(double v) { return v + kFrameSlack >= 1 ? static_cast<int>(v + kFrameSlack) : 0; }

// Ends the busy cursor and the picture output on every exit of a writer.
class OutputScope {
public:
  OutputScope() { busyon(); }
  ~OutputScope()
  {
    busyoff();
    sb.outmode = kOutScreen;
  }
  OutputScope(const OutputScope&) = delete;
  OutputScope& operator=(const OutputScope&) = delete;
};

// Opens the file when the destination is one; false (the message shown) when it
// could not be had.
bool openfor(int clipboard, std::unique_ptr<AtomicFile>& file, const char* failure)
{
  if (clipboard) return true;
  if (openpictfile(file) == 0) return true;
  ui::message("Error", failure);
  return false;
}

void finish(const std::vector<std::uint8_t>& pict, AtomicFile* file, const qd::Raster* bitmap)
{
  if (putpict(pict, file, bitmap) != 0) ui::message("Error", "WritePict failed");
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

int putpict(const std::vector<std::uint8_t>& pict, AtomicFile* file, const qd::Raster* bitmap)
{
  if (file) {
    const std::uint8_t zeros[kHeaderBytes] = {};
    file->write(zeros, sizeof zeros);
    file->write(pict.data(), pict.size());
    if (!file->ok() || !file->commit()) return 1;
    return 0;
  }
  const OutSeams& seams = outseams();
  if (!seams.clipboard || !seams.clipboard(pict, bitmap)) return 1;
  msgbox(kClipboardNotice);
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
  qd::Raster band;
  BandPlan plan;
  if (!planbands(req, band, plan)) return;  // the file is dropped unwritten

  const qd::Rect frame = {0, 0, frameextent(w), frameextent(h)};
  qd::PictPort pict(frame, sb.pictres);
  // The clipboard also gets the picture as a bitmap, when there is memory for one.
  qd::Raster whole;
  const bool keepwhole = clipboard && whole.create(plan.W, plan.H, 32);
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
        glbandtile(band, plan, strip, sb.pictbackgr);
        first = glbandtop(band);
      } else if (!renderband2d(band, plan, strip)) {
        return false;
      }
      const int left = plan.stripleft(strip);
      const int width = plan.stripend(strip) - left;
      const int rows = sb.bandlast - sb.bandfirst + 1;
      pict.copybits(band, {0, first, width, first + rows}, {left, sb.bandfirst, left + width, sb.bandlast + 1});
      if (keepwhole)
        for (int y = 0; y < rows; y++)
          for (int x = 0; x < width; x++) whole.setpixel(left + x, sb.bandfirst + y, band.getpixel(x, first + y));
      return true;
    });
  }
  if (!done) {
    ui::message("Error", "WritePict failed");
    return;
  }
  finish(pict.close(), file.get(), keepwhole ? &whole : nullptr);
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
  // The clipboard also gets the drawing as a bitmap, when there is memory for one.
  qd::Raster bitmap;
  if (clipboard && frame.right > 0 && frame.bottom > 0 && bitmap.create(frame.right, frame.bottom, 32)) {
    qd::RasterPort raster(bitmap);
    PortScope port(&raster);
    drawpicrect(frame);
  }
  finish(pict.close(), file.get(), bitmap.empty() ? nullptr : &bitmap);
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
  finish(pict.close(), file.get(), &kept);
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
  qd::PictPort pict(frame, kPreviewDpi);
  {
    Restore device(sb.devcode, sb.scrres);
    sb.devcode = kDevScreen;
    sb.scrres = kPreviewDpi;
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
