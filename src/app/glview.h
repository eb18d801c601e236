// The OpenGL canvas of the graphics window, used while double buffering is off: it
// covers the drawing area and renders each frame straight into the window with one
// context kept for the window's life. With double buffering on (the rule after
// start-up) the OpenGL modes render off screen into the kept bitmap instead, and the
// canvas stays hidden.
#pragma once

#include <memory>
#include <vector>

#include <wx/glcanvas.h>

namespace vx {

class GraxFrame;

class GlView : public wxGLCanvas {
public:
  explicit GlView(GraxFrame* frame);
  ~GlView() override;

  // Renders the current picture now; false when the context cannot be made current.
  // With pixels given, the frame is read back (RGBA, bottom row first) before it is
  // shown.
  bool RenderNow(std::vector<unsigned char>* pixels = nullptr);
  unsigned long frames = 0;  // frames rendered

private:
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent& event);
  // Mouse events go to the frame, at the frame's client coordinates.
  void OnMouse(wxMouseEvent& event);

  GraxFrame* frame_;
  std::unique_ptr<wxGLContext> context_;
};

// Makes no window OpenGL context current (a thread has one current context at a time,
// and the off-screen frames need theirs).
void releasewindowgl();

}  // namespace vx
