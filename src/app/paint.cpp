// Painting: Replot draws the picture into the kept bitmap through the drawing layer
// (a RasterPort over a qd::Raster) and refreshes the window; the paint handler only
// copies the kept bitmap, so it never draws the crystal and never opens a box.
#include <algorithm>
#include <cstdint>

#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/settings.h>

#include "app/glview.h"
#include "app/graxframe.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/deferred.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "draw/device.h"
#include "draw/drivers.h"
#include "draw/zones.h"
#include "platform/qd_raster.h"
#include "platform/qd_rasterport.h"
#include "view3d/render.h"

namespace vx {

namespace {

// Screen resolution the drawing assumes (dots per inch).
constexpr double kScreenDpi = 72.0;
// Edge strip of the drawing where a drag turns about x: this fraction of xcen.
constexpr double kEdgeFrac = 0.2;
// Stereonet radius as fractions of xcen / aspect and of ycen (single-precision
// constants of the drawing code, widened).
constexpr double kNetX = static_cast<double>(0.43f), kNetY = static_cast<double>(0.86f);

// The drawing area of a client area: the client size less the bars, at least 1 x 1.
wxSize drawingsize(const wxSize& client)
{
  return wxSize(std::max(client.x - shell.barwidths, 1), std::max(client.y, 1));
}

// Step 6 of the paint: the screen device for the drawing area of the client size.
void screendevice(const wxSize& client)
{
  shell.winwh[0] = client.x;
  shell.winwh[1] = client.y;
  const wxSize area = drawingsize(client);
  const int w = area.x, h = area.y;
  shell.drawrect[0] = shell.drawleft;
  shell.drawrect[1] = 0;
  shell.drawrect[2] = w;
  shell.drawrect[3] = h;
  sb.curmono = sb.mono ? 1 : 0;
  sb.scrres = kScreenDpi;
  sb.scrdepth = 32;
  sb.offscreen = 0;
  sb.drawwh[0] = w;
  sb.drawwh[1] = h;
  sb.xcen = cb.cenx0 = 0.5 * w;
  sb.ycen = 0.5 * h;
  shell.edgemargin = static_cast<int>(kEdgeFrac * sb.xcen);
  cb.stereoofs = 0.5 * sb.xcen;
  double aspect = cb.aspect > 0 ? cb.aspect : 1.0;
  cb.drawrad = std::min(kNetX * sb.xcen / aspect, kNetY * sb.ycen);
  sb.devcode = kDevScreen;
  sb.outmode = kOutScreen;
  sb.scrdash = sb.scrres * sb.dashlength;
}

// The picture of r through img, which is made r's size when it is not.
wxBitmap tobitmap(const qd::Raster& r, wxImage& img)
{
  if (!img.IsOk() || img.GetWidth() != r.width() || img.GetHeight() != r.height())
    img.Create(r.width(), r.height(), false);
  unsigned char* out = img.GetData();
  for (int y = 0; y < r.height(); y++) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(r.row(y));
    for (int x = 0; x < r.width(); x++) {
      std::uint32_t p = row[x];
      *out++ = static_cast<unsigned char>((p >> 16) & 0xff);
      *out++ = static_cast<unsigned char>((p >> 8) & 0xff);
      *out++ = static_cast<unsigned char>(p & 0xff);
    }
  }
  return wxBitmap(img);
}

}  // namespace

bool GraxFrame::SyncGlView()
{
  const bool show = IsOpenGLMode() && !sb.dblbuf && sb.calcstate >= 2;
  if (!show) {
    if (glview && glview->IsShown()) glview->Hide();
    return false;
  }
  if (!glview) glview = new GlView(this);
  glview->SetSize(shell.drawleft, 0, sb.drawwh[0], sb.drawwh[1]);
  if (!glview->IsShown()) glview->Show();
  return true;
}

void GraxFrame::RenderKept()
{
  zonestep = 0;
  screendevice(GetClientSize());
  if (SyncGlView()) {
    // The canvas draws straight into the window: no kept picture.
    keptbitmap.reset();
    glview->Refresh(false);
    sb.redraw = 0;
    return;
  }
  if (sb.calcstate < 2) {
    keptbitmap.reset();
    keptraster.reset();
    spareraster.reset();
    keptimage.Destroy();
    sb.redraw = 0;
    return;
  }
  // Growth zones that pause between zones: asked before the drawing, never inside it.
  // Cancel leaves the picture without zones; OK draws the first zone, and each key
  // press or click the next one (NextZone).
  const bool pausing = !IsOpenGLMode() && cb.modelmode == kModelSection && zonepausing();
  const bool paused = pausing && askzonepause();
  std::unique_ptr<qd::Raster> kept = std::move(spareraster);
  if (!kept) kept = std::make_unique<qd::Raster>();
  qd::Raster& raster = *kept;
  if (!raster.create(sb.drawwh[0], sb.drawwh[1], 32)) {
    // Said once until a drawing succeeds again: a rotation or a drag draws at every
    // step, and each would add a box. The last picture, if any, stays shown.
    if (!rasterfailed) defermessage(kMessageTitle, "No bitmap exists");
    rasterfailed = true;
    sb.redraw = 0;
    return;
  }
  rasterfailed = false;
  cb.inredraw = 1;
  if (IsOpenGLMode()) {
    // Off screen into the kept picture; the canvas's context, if any, lets go first.
    releasewindowgl();
    sb.iabort = 0;
    // A frame without a context says so through the message routine, whose text waits
    // in the log and is shown after the paint; the picture stays blank meanwhile and
    // the 2D modes keep working.
    glrenderbitmap(raster.pixels(), raster.rowbytes(), 32);
  } else {
    qd::RasterPort port(raster);
    PortScope scope(&port);
    sb.iabort = 0;
    if (pausing) {
      const ZoneRun run = drawzonepic(paused ? ZoneWindow{1, 1} : ZoneWindow{1, 0}, true);
      zonestep = paused && run.more ? 1 : 0;
    } else {
      drawpic();
    }
  }
  cb.inredraw = 0;
  keptbitmap = std::make_unique<wxBitmap>(tobitmap(raster, keptimage));
  spareraster = std::move(keptraster);
  keptraster = std::move(kept);
  sb.redraw = 0;
}

void GraxFrame::NextZone()
{
  if (zonestep <= 0) return;
  screendevice(GetClientSize());
  // The window was sized since the last zone: the pause ends with a fresh drawing.
  if (!keptraster || keptraster->width() != sb.drawwh[0] || keptraster->height() != sb.drawwh[1]) {
    Replot();
    return;
  }
  const int k = zonestep + 1;
  cb.inredraw = 1;
  {
    qd::RasterPort port(*keptraster);
    PortScope scope(&port);
    sb.iabort = 0;
    const ZoneRun run = drawzonepic({k, k}, false);
    zonestep = run.more ? k : 0;
  }
  cb.inredraw = 0;
  keptbitmap = std::make_unique<wxBitmap>(tobitmap(*keptraster, keptimage));
  Refresh(false);
  showdeferred();
}

void GraxFrame::Replot()
{
  if (sb.outbusy) return;
  sb.redraw = 1;
  replots++;
  const double eye = sb.perspdist;
  RenderKept();
  Refresh(false);
  // During a rotation or a drag the frame must show before the next step.
  if (shell.rotating || sb.dragging) Update();
  // The drawing moves an eye that stood inside the crystal back: the bar shows where.
  if (sb.perspdist != eye) UpdateRightBarFields();
  showdeferred();
}

void GraxFrame::ReplotIfResized()
{
  const wxSize client = GetClientSize();
  if (client.x <= shell.barwidths || client.y <= 0) return;
  const wxSize area = drawingsize(client);
  if (keptbitmap && keptbitmap->GetWidth() == area.x && keptbitmap->GetHeight() == area.y) return;
  Replot();
}

void GraxFrame::OnEraseBackground(wxEraseEvent&) {}

void GraxFrame::OnPaint(wxPaintEvent&)
{
  // The kept picture is shown until a drawing replaces it or, without a calculated
  // crystal, removes it: also while a question or a dialog stands over the window
  // (New and Import ask "calculate now ?" with the new data already entered, an output
  // dialog or writer runs with outbusy set), so that the parts of the window it
  // uncovers show the picture again.
  wxPaintDC dc(this);
  wxSize client = GetClientSize();
  dc.SetBackground(*wxLIGHT_GREY_BRUSH);
  if (!keptbitmap && sb.calcstate < 2) {
    dc.Clear();
    dc.DrawText("Hit Calculate to see structure", 40 + shell.drawleft, 40);
    return;
  }
  if (!keptbitmap) {
    // No drawing could be made: the drawing said so once. A paint only paints, so that
    // no paint can start another drawing or another box.
    dc.Clear();
    return;
  }
  // Whatever the bitmap does not cover (the window grew since the last drawing).
  int bw = keptbitmap->GetWidth(), bh = keptbitmap->GetHeight();
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(*wxLIGHT_GREY_BRUSH);
  if (client.x > shell.drawleft + bw) dc.DrawRectangle(shell.drawleft + bw, 0, client.x - shell.drawleft - bw, client.y);
  if (client.y > bh) dc.DrawRectangle(shell.drawleft, bh, bw, client.y - bh);
  dc.DrawBitmap(*keptbitmap, shell.drawleft, 0, false);
  if (ndeferred() > 0) CallAfter([] { showdeferred(); });
}

}  // namespace vx
