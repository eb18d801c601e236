// The frame renderer of the 3D view: applies the frame glframe computes (projection,
// viewports, eye passes), lights the model with the single light of the crystal's
// light direction and draws the scene once per eye.
#include "view3d/render.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "platform/gloff.h"
#include "view3d/frame.h"
#include "view3d/glstate.h"
#include "view3d/prims.h"
#include "view3d/scene.h"

namespace vx {

namespace {

constexpr double kThinnest = 0.001;  // inches: the thinnest line drawn

// Kept here because the off-screen context is gone by the time a caller asks glframeerror.
unsigned lasterror = 0;

// Clears colour and depth to the background, or to white for black-and-white output
// and when the caller asks for no background.
void clearbackground(int background)
{
  if (sb.curmono || background == 0) {
    glClearColor(1, 1, 1, 1);
  } else {
    glClearColor(static_cast<GLfloat>(rgbcomp(sb.bgcolor, 0) / 255.0),
                 static_cast<GLfloat>(rgbcomp(sb.bgcolor, 1) / 255.0),
                 static_cast<GLfloat>(rgbcomp(sb.bgcolor, 2) / 255.0), 0);
  }
  // glClear ignores the viewport, so it wipes the whole current draw buffer and not just one eye's
  // part.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// OpenGL transforms the light position by the modelview matrix in force at this call. glrender
// loads the identity first, so the eye's turn does not carry the light along. White ambient light
// lets the material's ambient entry take effect.
void light()
{
  glEnable(GL_LIGHTING);
  const GLfloat white[4] = {1, 1, 1, 1};
  glLightfv(GL_LIGHT0, GL_AMBIENT, white);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
  glLightfv(GL_LIGHT0, GL_SPECULAR, white);
  const P3 l = gllightdir();
  const GLfloat pos[4] = {static_cast<GLfloat>(l[0]), static_cast<GLfloat>(l[1]), static_cast<GLfloat>(l[2]), 0};
  glLightfv(GL_LIGHT0, GL_POSITION, pos);  // directional, fixed to the viewer
  glEnable(GL_LIGHT0);
}

// OpenGL refuses a projection box with two equal opposite sides. glrender skips the eye passes for
// such a box or one with a value that is not finite.
bool usablebox(const GlFrame& f)
{
  for (double v : f.box)
    if (!std::isfinite(v)) return false;
  return f.box[0] != f.box[1] && f.box[2] != f.box[3] && f.box[4] != f.box[5];
}

// The eye's placement goes into the projection matrix, leaving the modelview matrix to the depth
// shift and turn. Modelview mode is restored because glrender pushes that stack next.
void projection(const GlFrame& f, const GlEye& e)
{
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  if (f.projection == GlProjection::kFrustum) {
    glFrustum(f.box[0], f.box[1], f.box[2], f.box[3], f.box[4], f.box[5]);
    gluLookAt(e.eye[0], e.eye[1], e.eye[2], e.centre[0], e.centre[1], e.centre[2], 0, 1, 0);
  } else {
    glOrtho(f.box[0], f.box[1], f.box[2], f.box[3], f.box[4], f.box[5]);
  }
  glMatrixMode(GL_MODELVIEW);
}

// Whether the fonts are wanted: face labels outside the Cartesian mode, or labelled axes.
bool wantfonts() { return (cb.labels && !cb.cartmode) || (cb.showaxes && cb.axlabels); }

// Off-screen rendering of a whole picture or a band; glrender runs between the context's
// creation and its read-back.
template <class Draw>
bool offscreen(void* pixels, int rowbytes, int width, int height, int bits, Draw draw)
{
  // Null pixels take the same failure path as a context that could not be made.
  gl::GlOff* ctx = pixels ? gl::gloffcreate(pixels, rowbytes, width, height, bits) : nullptr;
  if (!ctx) {
    msgbox("OpenGL setup failed");
    return false;
  }
  draw();
  // Must be read while the context still exists.
  lasterror = glGetError();
  gl::gloffdestroy(ctx);
  return true;
}

}  // namespace

void glrender(int xoffset, double firstrow, double lastrow, int background, bool stereobuffers)
{
  // glmaterial puts this alpha into each lit material; scenefaces changes it while it draws
  // translucent faces.
  r3.glalpha = 1.0;
  glframefit(stereobuffers);
  FrameArgs args;
  args.xoffset = xoffset;
  args.firstrow = firstrow;
  args.lastrow = lastrow;
  args.stereobuffers = stereobuffers;
  const GlFrame f = glframe(args);

  glEnable(GL_NORMALIZE);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glmakequadrics();
  light();
  // Culling relies on outlines that run counter-clockwise seen from outside, as fillpolygon and
  // labelbox give them.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glPolygonMode(GL_FRONT, GL_FILL);
  glEnable(GL_DEPTH_TEST);
  // Equal depth must pass: planesteps in scene.cpp counts on a later face covering an earlier one
  // at the same depth.
  glDepthFunc(GL_LEQUAL);
  // A frame without eye passes is cleared too, so it shows plain background.
  if (f.clear || f.steye == 0) clearbackground(background);
  glDisable(GL_FOG);

  sb.steye = std::max(f.steye, 1);
  if (f.steye == 2) r3.stlabshift = f.stlabshift;
  // facelabels places its labels in front of the crystal with gldepthmax, so this must precede
  // scenebuild.
  r3.gldepthmax = f.gldepthmax;
  r3.gldepthmin = f.gldepthmin;
  glMatrixMode(GL_MODELVIEW);
  sb.iabort = 0;

  // Widths are in inches: 0.01 at 300 dots per inch gives 3 pixels. The lower limit also replaces
  // NaN, zero and negative widths, as glLineWidth refuses values that are not positive.
  double w = sb.outmode == kOutScreen ? cb.linewscr : cb.linewout;
  if (!std::isfinite(w) || w < kThinnest) w = kThinnest;
  const double res = std::isfinite(sb.scrres) && sb.scrres > 0 ? sb.scrres : 72;
  glLineWidth(static_cast<GLfloat>(std::min(w * res, 1e4)));

  if (usablebox(f)) {
    for (int i = 0; i < f.steye; i++) {
      const GlEye& e = f.eyes[i];
      // The clear belongs to a change of draw buffer. Eyes that share the back buffer must not
      // clear between passes, or the second would erase the first.
      if (e.buffer != GlBuffer::kBack) {
        glDrawBuffer(e.buffer == GlBuffer::kBackLeft ? GL_BACK_LEFT : GL_BACK_RIGHT);
        if (e.clear) clearbackground(background);
      }
      projection(f, e);
      glViewport(e.viewport[0], e.viewport[1], e.viewport[2], e.viewport[3]);
      glPushMatrix();
      // The calls apply to the model in reverse: it is turned about the vertical axis first and
      // then shifted in depth.
      if (e.depth != 0) glTranslated(0, 0, e.depth);
      if (e.turn != 0) glRotated(e.turn, 0, 1, 0);
      scenebuild();
      glPopMatrix();
    }
    if (f.eyes[0].buffer != GlBuffer::kBack) glDrawBuffer(GL_BACK);
  }
  glFlush();
  glfreequadrics();
}

void glrenderframe(int xoffset, bool stereobuffers)
{
  gldefaults();
  // Set before glrender, which picks the screen line width by it, and not restored afterwards.
  sb.outmode = kOutScreen;
  if (wantfonts()) glfonts();
  glrender(xoffset, 0, 2 * sb.ycen, 1, stereobuffers);
  glfreefonts();
}

bool glrenderbitmap(void* pixels, int rowbytes, int bits)
{
  return offscreen(pixels, rowbytes, sb.drawwh[0], sb.drawwh[1], bits, [] { glrenderframe(0, false); });
}

bool glrenderport(double halfwidth, double firstrow, double lastrow, int rows, void* pixels, int rowbytes,
                  int bits)
{
  // Twice the half width, rounded: 400.5 gives 801. A width that is not finite, below 1 or above a
  // million becomes 0.
  const double w = std::isfinite(halfwidth) ? std::round(2 * halfwidth) : 0;
  const int width = w >= 1 && w <= 1e6 ? static_cast<int>(w) : 0;
  return offscreen(pixels, rowbytes, width, rows, bits, [&] {
    // Unlike glrenderframe, this leaves sb.outmode and the quadric detail as the caller set them.
    // The fonts are made and freed inside the callback because their lists need the current
    // context.
    if (wantfonts()) glfonts();
    glrender(0, firstrow, lastrow, sb.outmode == kOutPrinter ? sb.prbackgr : 1, false);
    glfreefonts();
  });
}

unsigned glframeerror() { return lasterror; }

}  // namespace vx
