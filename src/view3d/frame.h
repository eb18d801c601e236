// Set-up of one OpenGL frame: the projection, the viewports, the eye shift of a
// stereo pair, the model-view moves of each eye and the fit of the model into the
// view. Computed from the view state without touching OpenGL; the renderer applies
// the result.
//
// Frames: the model has x towards the viewer, y across and z up; OpenGL's x is the
// model's y, its y the model's z and its z the model's x.
#pragma once

namespace vx {

// What the caller of a frame decides: where its viewport starts and which band of
// picture rows it renders.
struct FrameArgs {
  int xoffset = 0;             // x of the drawing area in the window (pixels)
  double firstrow = 0;         // first picture row, counted from the top
  double lastrow = 0;          // last picture row; the whole picture is 0 .. drawwh[1]
  bool stereobuffers = false;  // the context has left and right back buffers (GL_STEREO)
};

enum class GlProjection { kOrtho, kFrustum };
enum class GlBuffer { kBack, kBackLeft, kBackRight };

// One eye pass.
struct GlEye {
  int viewport[4] = {};                // x, y, width, height (pixels)
  GlBuffer buffer = GlBuffer::kBack;   // where this eye draws
  bool clear = false;                  // clear that buffer before drawing into it
  double eye[3] = {};                  // look-at eye, OpenGL frame (frustum only)
  double centre[3] = {};               // look-at centre, OpenGL frame (frustum only)
  double shift = 0;                    // sideways shift of the eye: -t, +t or 0
  double turn = 0;                     // model-view turn about OpenGL's y (degrees)
  double depth = 0;                    // model-view move along OpenGL's z
};

struct GlFrame {
  int steye = 0;             // eye passes: 1, 2 for a pair; 0 when there is nothing to draw
  bool glstereo = false;     // a side-by-side pair, each eye on half the width: draw mode 3,
                             // or mode 4 on a context without stereo buffers
  bool clear = false;        // clear colour and depth once before the eyes
  GlProjection projection = GlProjection::kOrtho;
  double box[6] = {};        // left, right, bottom, top, near, far of the projection
  double halfheight = 0;     // V: half height of the view (model units)
  double aspect = 0;         // half width / half height of one eye's picture
  double fitmarg = 0;        // fit margin in use
  double eyeshift = 0;       // t: eye offset of a pair from the projection centre
  double perspdist = 0;      // viewing distance in use
  double stlabshift = 0;     // sideways shift factor of labels in a pair
  double gldepthmax = 0;     // depth bounds of the model
  double gldepthmin = 0;
  GlEye eyes[2];
};

// The frame for the current view state (sb, cb), after glframefit has run. Writes
// nothing.
GlFrame glframe(const FrameArgs& args);

// Fits the model into the drawing area before a frame: sets sb.glstereo and runs
// perspset for one eye's picture, which sets the scale, the projected extent and the
// projection centre. While symmetry elements are shown the fit uses scale mode 0
// (unless the scales are fixed); the mode is restored afterwards.
void glframefit(bool stereobuffers);

// Where the 3D files look: the centre of the view (model frame: x depth, y, z) as the
// fit of glframefit places it, so every body (host, guests, twin individuals) is taken
// in as on the screen, and the distance of the farthest corner from that centre.
// Leaves the view as it was.
struct Fit3d {
  double centre[3] = {};
  double radius = 0;
};
Fit3d fit3d();

}  // namespace vx
