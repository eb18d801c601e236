/*
 * Draws the OpenGL picture straight into the window and passes mouse input on to the frame. A
 * paint event runs RenderNow, which makes the context when it is first needed, renders into the
 * back buffer, copies that out if asked, and swaps. The context is kept in context_ from then on.
 */
#include "app/glview.h"

#include <EGL/egl.h>
#include <GL/gl.h>
#include <GL/glx.h>

#include <wx/dcclient.h>

#include "app/graxframe.h"
#include "app/shellstate.h"
#include "core/state_block.h"
#include "view3d/render.h"

namespace vx {

namespace {

wxGLAttributes canvasattributes()
{
  wxGLAttributes a;
  a.PlatformDefaults().RGBA().DoubleBuffer().Depth(16).EndList();
  return a;
}

}  // namespace

void releasewindowgl()
{
  if (glXGetCurrentContext()) glXMakeCurrent(glXGetCurrentDisplay(), None, nullptr);
  if (eglGetCurrentContext() != EGL_NO_CONTEXT)
    eglMakeCurrent(eglGetCurrentDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

GlView::GlView(GraxFrame* frame)
    : wxGLCanvas(frame, canvasattributes(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxFULL_REPAINT_ON_RESIZE, "glview"),
      frame_(frame)
{
  Bind(wxEVT_PAINT, &GlView::OnPaint, this);
  Bind(wxEVT_ERASE_BACKGROUND, &GlView::OnEraseBackground, this);
  for (auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_MOTION,
                    wxEVT_LEFT_DCLICK})
    Bind(type, &GlView::OnMouse, this);
}

GlView::~GlView()
{
  // The context may still be current, so it is let go before the member's destruction deletes it.
  if (context_) releasewindowgl();
}

bool GlView::RenderNow(std::vector<unsigned char>* pixels)
{
  if (!IsShownOnScreen()) return false;
  if (!context_) {
    context_ = std::make_unique<wxGLContext>(this);
    if (!context_->IsOK()) return false;
  }
  if (!SetCurrent(*context_)) return false;
  glrenderframe(0, false);
  if (pixels) {
    const wxSize size = GetClientSize();
    // Four bytes per pixel: 300 by 200 pixels take 240000 bytes. The back buffer is read before
    // SwapBuffers, which leaves its content undefined.
    pixels->assign(static_cast<size_t>(size.x) * size.y * 4, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels->data());
  }
  SwapBuffers();
  frames++;
  return true;
}

void GlView::OnPaint(wxPaintEvent&)
{
  // The paint DC is made even when nothing is drawn, because a paint handler has to create one to
  // mark the area as painted.
  wxPaintDC dc(this);
  if (sb.outbusy) return;
  const double eye = sb.perspdist;
  RenderNow();
  // The drawing moves an eye that stood inside the crystal back: the bar shows where,
  // once the paint is over.
  if (sb.perspdist != eye) frame_->CallAfter(&GraxFrame::UpdateRightBarFields);
}

void GlView::OnEraseBackground(wxEraseEvent&) {}

void GlView::OnMouse(wxMouseEvent& event)
{
  wxMouseEvent copy(event);
  const wxPoint at = GetPosition();
  // With the canvas at (120, 0), a click at (10, 20) reaches the frame as (130, 20).
  copy.SetPosition(event.GetPosition() + at);
  copy.SetEventObject(frame_);
  copy.SetId(frame_->GetId());
  frame_->GetEventHandler()->ProcessEvent(copy);
}

}  // namespace vx
