#include "view3d/band3d.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "view3d/glstate.h"
#include "view3d/prims.h"
#include "view3d/scene.h"

namespace vx {

namespace {

constexpr double kDepthRoom = 2;      // frustum depth beyond the model (model units)
constexpr double kBoxRoom = 40;       // orthographic depth beyond the model (model units)
constexpr double kNearest = 2;        // closest near plane of the frustum (model units)
constexpr double kMinDivisor = 0.01;  // smallest light intensity divisor taken as given
constexpr int kBandLights = 8;        // GL_LIGHT0 .. GL_LIGHT7
// Direction of a directional light whose stored direction has no length: the start-up
// light's, in OpenGL's frame.
constexpr double kDefaultLight[3] = {-0.2, 0.2, 0.6};

// A light's kind, as the light table stores it: a number in field 15.
constexpr double kDirectional = 0, kPositional = 1, kAmbient = 2;

bool finite(double v) { return std::isfinite(v); }

// Pixels of a length, to the nearest whole pixel, held to what an int holds.
int pixels(double v)
{
  if (!(v > 0)) return 0;
  if (v >= INT_MAX) return INT_MAX;
  return static_cast<int>(std::floor(v + 0.5));
}

// The drawing area as large as the picture being tiled while a tile is set up: the
// frame set-up and the fit read it from sb.drawwh. The screen's area comes back after.
class PictureArea {
public:
  PictureArea(double halfwidth, double halfheight) : saved_{sb.drawwh[0], sb.drawwh[1]}
  {
    sb.drawwh[0] = pixels(2 * halfwidth);
    sb.drawwh[1] = pixels(2 * halfheight);
  }
  ~PictureArea()
  {
    sb.drawwh[0] = saved_[0];
    sb.drawwh[1] = saved_[1];
  }
  PictureArea(const PictureArea&) = delete;
  PictureArea& operator=(const PictureArea&) = delete;

private:
  int saved_[2];
};

void setcolour(GLenum light, GLenum what, const double rgb[3], double divisor)
{
  const GLfloat v[4] = {static_cast<GLfloat>(rgb[0] / divisor), static_cast<GLfloat>(rgb[1] / divisor),
                        static_cast<GLfloat>(rgb[2] / divisor), 1.0f};
  glLightfv(light, what, v);
}

// Light i from record i of the light table. A divisor below 0.01 becomes 1.0 in the
// table itself; values that OpenGL would refuse or turn into nonsense (negative or
// unbounded attenuation, a direction without length) are replaced for the light only.
void setlight(int i)
{
  const GLenum light = GL_LIGHT0 + i;
  double* rec = sb.lights[i];
  if (!(rec[9] >= kMinDivisor) || !finite(rec[9])) rec[9] = 1.0;
  double rgb[3];
  for (int k = 0; k < 3; k++) rgb[k] = finite(rec[3 + k]) ? rec[3 + k] : 0;
  static const double black[3] = {0, 0, 0};
  const double kind = finite(rec[15]) ? std::round(rec[15]) : kDirectional;
  if (kind == kAmbient) {
    setcolour(light, GL_AMBIENT, rgb, rec[9]);
    setcolour(light, GL_DIFFUSE, black, 1);
    setcolour(light, GL_SPECULAR, black, 1);
  } else {
    const bool positional = kind == kPositional;
    double p[3];
    for (int k = 0; k < 3; k++) p[k] = finite(rec[12 + k]) ? rec[12 + k] : 0;
    if (!positional && std::hypot(p[0], p[1], p[2]) < 1e-12) std::copy(kDefaultLight, kDefaultLight + 3, p);
    const GLfloat pos[4] = {static_cast<GLfloat>(p[0]), static_cast<GLfloat>(p[1]), static_cast<GLfloat>(p[2]),
                            positional ? 1.0f : 0.0f};
    glLightfv(light, GL_POSITION, pos);
    setcolour(light, GL_AMBIENT, black, 1);
    if (positional) {
      setcolour(light, GL_DIFFUSE, rgb, 1);
      setcolour(light, GL_SPECULAR, rgb, 1);
      auto attenuation = [](double v) { return finite(v) && v > 0 ? static_cast<GLfloat>(v) : 0.0f; };
      glLightf(light, GL_CONSTANT_ATTENUATION, attenuation(rec[9]));
      glLightf(light, GL_LINEAR_ATTENUATION, attenuation(rec[10]));
      glLightf(light, GL_QUADRATIC_ATTENUATION, attenuation(rec[11]));
    } else {
      setcolour(light, GL_DIFFUSE, rgb, rec[9]);
      setcolour(light, GL_SPECULAR, rgb, rec[9]);
    }
  }
  glEnable(light);
}

// The first nlight records (at most eight) light the scene; the other lights are off.
void setlights()
{
  const int n = std::clamp(sb.nlight, 0, kBandLights);
  for (int i = 0; i < kBandLights; i++) {
    if (i < n)
      setlight(i);
    else
      glDisable(GL_LIGHT0 + i);
  }
}

void clearbackground(int background)
{
  if (sb.curmono || background == 0) {
    glClearColor(1, 1, 1, 1);
  } else {
    glClearColor(rgbcomp(sb.bgcolor, 0) / 255.0f, rgbcomp(sb.bgcolor, 1) / 255.0f,
                 rgbcomp(sb.bgcolor, 2) / 255.0f, 0.0f);
  }
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

bool bandpair() { return sb.drawmode == kDrawGLStereo || sb.drawmode == kDrawQuadStereo; }

BandTile bandtile(int xoffset, double halfwidth, double halfheight, double firstrow, double lastrow,
                  double firstcol, double lastcol)
{
  BandTile t;
  if (!(halfwidth > 0 && halfheight > 0) || !finite(halfwidth) || !finite(halfheight)) return t;
  PictureArea area(halfwidth, halfheight);
  FrameArgs args;
  args.xoffset = xoffset;
  args.firstrow = firstrow;
  args.lastrow = lastrow + 1;
  args.stereobuffers = false;  // an off-screen tile has no left and right buffers
  const GlFrame f = glframe(args);
  if (f.steye == 0) return t;

  t.pair = f.glstereo;
  t.steye = f.steye;
  t.projection = f.projection;
  t.perspdist = f.perspdist;
  t.stlabshift = f.stlabshift;
  t.gldepthmax = f.gldepthmax;
  t.gldepthmin = f.gldepthmin;
  const double V = f.halfheight;
  const double U = V * f.aspect;
  t.halfheight = V;
  t.halfwidth = U;

  // Rows: row r of a picture H rows high spans V - 2V (r + 1) / H .. V - 2V r / H.
  const double H = 2 * halfheight;
  const double bottom = V - 2 * V * (lastrow + 1) / H;
  const double top = V - 2 * V * firstrow / H;
  const int rows = pixels(lastrow - firstrow + 1);

  const double farp = f.perspdist + f.gldepthmax + kDepthRoom;
  const double nearp = std::max(kNearest, f.perspdist - f.gldepthmax - kDepthRoom);
  const double r = nearp / f.perspdist;

  // Columns: each eye's picture is ew pixels wide, a pair's eye 1 starting at column ew.
  const double W = 2 * halfwidth;
  const double ew = t.pair ? std::trunc(W / 2) : W;
  for (int i = 0; i < t.steye; i++) {
    BandEye& e = t.eyes[i];
    e.eye = f.eyes[i];
    const double e0 = t.pair ? i * ew : 0;
    const double a = std::max(firstcol, e0);
    const double b = std::min(lastcol, e0 + ew);
    if (!(b > a) || !(ew > 0)) continue;
    e.drawn = true;
    const double left = -U + 2 * U * (a - e0) / ew;
    const double right = -U + 2 * U * (b - e0) / ew;
    e.viewport[0] = xoffset + pixels(a - firstcol);
    e.viewport[1] = 0;
    e.viewport[2] = pixels(b - a);
    e.viewport[3] = rows;
    if (t.projection == GlProjection::kFrustum) {
      const double box[6] = {left * r, right * r, bottom * r, top * r, nearp, farp};
      std::copy(box, box + 6, e.box);
    } else {
      const double box[6] = {left - sb.origin[0],   right - sb.origin[0],       bottom - sb.origin[1],
                             top - sb.origin[1],    -(f.gldepthmax + kBoxRoom), f.gldepthmax + kBoxRoom};
      std::copy(box, box + 6, e.box);
    }
  }
  return t;
}

void glprepare(double halfwidth, double halfheight)
{
  glquadrics();
  if (halfwidth > 0 && halfheight > 0 && finite(halfwidth) && finite(halfheight)) {
    PictureArea area(halfwidth, halfheight);
    glframefit(false);  // halves the width of a pair, then perspset for one eye's picture
    sb.devscl = sb.scrscale;
  }
  glfonts();
}

void glscene(int xoffset, double halfwidth, double halfheight, double firstrow, double lastrow,
             double firstcol, double lastcol, int background)
{
  r3.glalpha = 1.0;
  glEnable(GL_NORMALIZE);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();  // the lights' positions are given in eye coordinates
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glEnable(GL_LIGHTING);
  setlights();
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glPolygonMode(GL_FRONT, GL_FILL);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  clearbackground(background);
  glDisable(GL_FOG);

  const BandTile t = bandtile(xoffset, halfwidth, halfheight, firstrow, lastrow, firstcol, lastcol);
  r3.gldepthmax = t.gldepthmax;
  r3.gldepthmin = t.gldepthmin;
  sb.iabort = 0;
  sb.steye = t.steye > 0 ? t.steye : 1;
  if (t.pair) r3.stlabshift = t.stlabshift;
  if (t.steye > 0) {
    PictureArea area(halfwidth, halfheight);
    for (int i = 0; i < t.steye; i++) {
      const BandEye& e = t.eyes[i];
      if (!e.drawn) continue;
      glMatrixMode(GL_PROJECTION);
      glLoadIdentity();
      if (t.projection == GlProjection::kFrustum) {
        glFrustum(e.box[0], e.box[1], e.box[2], e.box[3], e.box[4], e.box[5]);
        gluLookAt(e.eye.eye[0], e.eye.eye[1], e.eye.eye[2], e.eye.centre[0], e.eye.centre[1], e.eye.centre[2], 0,
                  1, 0);
      } else {
        glOrtho(e.box[0], e.box[1], e.box[2], e.box[3], e.box[4], e.box[5]);
      }
      glViewport(e.viewport[0], e.viewport[1], e.viewport[2], e.viewport[3]);
      glMatrixMode(GL_MODELVIEW);
      glPushMatrix();
      if (e.eye.depth != 0) glTranslated(0, 0, e.eye.depth);
      if (e.eye.turn != 0) glRotated(e.eye.turn, 0, 1, 0);
      scenebuild();
      glMatrixMode(GL_MODELVIEW);
      glPopMatrix();
    }
  }
  glFlush();
}

}  // namespace vx
