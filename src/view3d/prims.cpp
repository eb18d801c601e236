// OpenGL drawing primitives of the 3D view.
#include "view3d/prims.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/crystal_block.h"
#include "core/fonts.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "core/tolerances.h"
#include "platform/fontmap.h"
#include "platform/glfont.h"

#ifndef GL_RASTER_POSITION_UNCLIPPED_IBM
#define GL_RASTER_POSITION_UNCLIPPED_IBM 0x19262
#endif

namespace vx {

namespace {

// Display-list bases of the two label fonts. scene.cpp passes the same numbers to gllistbase as
// literals, so a change here must be made there too.
constexpr int kFaceBase = 1000;
constexpr int kAxisBase = 2000;
constexpr double kLift = 1.002;       // lines over shown faces move this much outwards
constexpr double kMaxShininess = 128;  // OpenGL refuses more

bool usable(double v) { return std::isfinite(v); }

// Pixels per model unit for label sizes; a scale that is not positive counts as 1.
double labelscale() { return usable(sb.scrscale) && sb.scrscale > 0 ? sb.scrscale : 1; }

// Dots per inch of the output. The fallback of 72 makes one font point one pixel, because the font
// sizes are scaled by resolution / 72.
double resolution() { return usable(sb.scrres) && sb.scrres > 0 ? sb.scrres : 72; }

// Nearest integer, halves away from zero, held to the int range.
int roundhalf(double v)
{
  // NaN and infinities give 0. The clamp comes before the cast because converting a double outside
  // the int range is undefined.
  if (!usable(v)) return 0;
  return static_cast<int>(std::clamp(std::round(v), -2e9, 2e9));
}

void colour3(int colour, float c[3])
{
  for (int k = 0; k < 3; k++) c[k] = static_cast<float>(rgbcomp(colour, k) / 255.0);
}

void glcolour(int colour)
{
  glColor3ub(static_cast<GLubyte>(rgbcomp(colour, 0)), static_cast<GLubyte>(rgbcomp(colour, 1)),
             static_cast<GLubyte>(rgbcomp(colour, 2)));
}

// The IBM extension leaves raster positions outside the view valid; without it the
// window position is computed here and set directly, which is never clipped either.
bool unclippedraster()
{
  // -1 is not asked yet, 0 absent, 1 present. The first context that answers decides for the rest
  // of the run.
  static int known = -1;
  if (known < 0) {
    const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (ext == nullptr) return false;  // no current context: ask again next time
    known = std::strstr(ext, "GL_IBM_rasterpos_clip") != nullptr;
  }
  return known == 1;
}

// Raster position at an OpenGL point, valid wherever the point lies.
void rasterat(double x, double y, double z)
{
  // glRasterPos marks a position outside the view volume invalid, and raster text then draws
  // nothing: a label starting just past the left border would vanish whole.
  if (unclippedraster()) {
    glEnable(GL_RASTER_POSITION_UNCLIPPED_IBM);
    glRasterPos3d(x, y, z);
    glDisable(GL_RASTER_POSITION_UNCLIPPED_IBM);
    return;
  }
  GLdouble mv[16], pr[16], wx, wy, wz;
  GLint vp[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, mv);
  glGetDoublev(GL_PROJECTION_MATRIX, pr);
  glGetIntegerv(GL_VIEWPORT, vp);
  // The projection uses the matrices and viewport in force now, so the eye pass must have set them
  // before its labels are drawn. The depth is held to the window range 0..1.
  if (gluProject(x, y, z, mv, pr, vp, &wx, &wy, &wz) == GL_TRUE)
    glWindowPos3d(wx, wy, std::clamp(wz, 0.0, 1.0));
}

// The first count characters of text through the lists of the current base.
void drawchars(const char* text, int count)
{
  if (text == nullptr || count <= 0) return;
  // A count beyond the end of the text is cut to its length. Each byte selects the list at base
  // plus its value: "A" (65) with base 1000 calls list 1065.
  const int n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(count), std::strlen(text)));
  if (n > 0) glCallLists(n, GL_UNSIGNED_BYTE, text);
}

// A flat rectangle facing the viewer at OpenGL depth d, corners counter-clockwise.
void labelbox(double left, double right, double bottom, double top, double d)
{
  // The winding matters: glrender culls back faces, so a clockwise box would not appear.
  glBegin(GL_POLYGON);
  glVertex3d(left, bottom, d);
  glVertex3d(right, bottom, d);
  glVertex3d(right, top, d);
  glVertex3d(left, top, d);
  glEnd();
}

// Replaces the quadric q, which must be null or a live object on entry. If GLU cannot make one, q
// stays null and the drawing functions that test it draw nothing.
void setquadric(GLUquadric*& q, bool texture)
{
  if (q) gluDeleteQuadric(q);
  q = gluNewQuadric();
  if (!q) return;
  gluQuadricNormals(q, GLU_SMOOTH);
  gluQuadricDrawStyle(q, GLU_FILL);
  if (texture) gluQuadricTexture(q, GL_TRUE);
}

}  // namespace

P3 gllightdir()
{
  const double* l = cb.lightdir;
  double n = std::sqrt(l[0] * l[0] + l[1] * l[1] + l[2] * l[2]);
  // The fallback also catches NaN and a vector too short to divide by. The default has length
  // sqrt(0.44) = 0.663 and comes out as about (0.302, 0.905, -0.302) in OpenGL order.
  if (usable(n) && n > 1e-12) return glorder(l[0] / n, l[1] / n, l[2] / n);
  const double d[3] = {-0.2, 0.2, 0.6};
  n = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  return glorder(d[0] / n, d[1] / n, d[2] / n);
}

// With the reflecting terms black, neither the light nor the current normal changes the result, so
// lines keep their exact colour while lighting stays enabled.
void glmatcolor(int colour)
{
  float c[3];
  colour3(colour, c);
  const GLfloat none[4] = {0, 0, 0, 0};
  const GLfloat emission[4] = {c[0], c[1], c[2], 1};
  glMaterialfv(GL_FRONT, GL_AMBIENT, none);
  glMaterialfv(GL_FRONT, GL_DIFFUSE, none);
  glMaterialfv(GL_FRONT, GL_SPECULAR, none);
  glMaterialfv(GL_FRONT, GL_EMISSION, emission);
}

void glmaterial(int colour, const double mat[5])
{
  float c[3];
  colour3(colour, c);
  const auto a = static_cast<GLfloat>(std::clamp(usable(r3.glalpha) ? r3.glalpha : 1.0, 0.0, 1.0));
  const auto f = [&](int k) { return static_cast<GLfloat>(usable(mat[k]) ? mat[k] : 0); };
  const GLfloat ambient[4] = {c[0] * f(3), c[1] * f(3), c[2] * f(3), a};
  const GLfloat diffuse[4] = {c[0] * f(0), c[1] * f(0), c[2] * f(0), a};
  const GLfloat specular[4] = {f(1), f(1), f(1), a};
  const GLfloat emission[4] = {c[0] * f(2), c[1] * f(2), c[2] * f(2), a};
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
  glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emission);
  // Shininess beyond 0..128 is an OpenGL error; a stored value out of range is held to it.
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, static_cast<GLfloat>(std::clamp(f(4), 0.0f, static_cast<GLfloat>(kMaxShininess))));
}

void glmakequadrics()
{
  setquadric(r3.quadsphere, true);
  setquadric(r3.quadcyl, false);
  setquadric(r3.quaddisk, false);
}

void glfreequadrics()
{
  // Nulling each pointer lets a second call do nothing and keeps setquadric from deleting the same
  // object twice.
  for (GLUquadric** q : {&r3.quadsphere, &r3.quadcyl, &r3.quaddisk}) {
    if (*q) gluDeleteQuadric(*q);
    *q = nullptr;
  }
}

void gldefaults()
{
  // 20 slices and 10 stacks cut a sphere into steps of 18 degrees both ways. A cylinder has
  // straight sides, so one stack is enough.
  r3.sphslices = 20;
  r3.cylslices = 20;
  r3.sphstacks = 10;
  r3.cylstacks = 1;
  sb.projcen[0] = sb.projcen[1] = 0;
  sb.cendepth = 0;
}

void glquadrics()
{
  glmakequadrics();
  const P3 l = gllightdir();
  for (int k = 0; k < 3; k++) sb.lights[0][12 + k] = l[k];
  gldefaults();
}

void glsphere(double r, double x, double y, double z)
{
  // Written as !(r > 0) so that NaN is refused along with zero and negative radii.
  if (!r3.quadsphere || !(r > 0) || !usable(r)) return;
  glPushMatrix();
  glTranslated(x, y, z);
  gluSphere(r3.quadsphere, r, r3.sphslices, r3.sphstacks);
  glPopMatrix();
}

// gluCylinder builds along +z from the origin, so the frame is moved to point 2 and its z axis
// turned towards point 1. The length must be the distance between the points, since it also scales
// the direction cosine.
void glrod(double x1, double y1, double z1, double x2, double y2, double z2, double radius,
           double length, int ends, int slices)
{
  if (!r3.quadcyl || !(length > 0) || !usable(length) || !(radius > 0) || !usable(radius)) return;
  const int n = slices > 0 ? slices : r3.cylslices;
  // Rounding can push the cosine slightly past 1, where acos would return NaN.
  const double m = std::clamp((z1 - z2) / length, -1.0, 1.0);
  const double angle = std::acos(m) / kRadPerDeg;
  // This axis is the reverse of z cross the rod's direction, hence the negative angle below. With
  // point 2 at the origin and point 1 at (1, 0, 0), the axis is (0, -1, 0) and the angle 90;
  // turning by -90 about it takes z to x.
  const double ax = y1 - y2, ay = x2 - x1;
  glPushMatrix();
  glTranslated(x2, y2, z2);
  if (std::hypot(ax, ay) > 1e-9 * length)
    glRotated(-angle, ax, ay, 0);
  else if (m < 0)
    glRotated(180, 1, 0, 0);  // straight down: the axis vanishes, turn over about x
  gluCylinder(r3.quadcyl, radius, radius, length, n, r3.cylstacks);
  // With ends equal to 1, a disc closes each end. The one at point 2 is turned over so that it
  // faces outwards; otherwise back-face culling would remove it.
  if (ends == 1 && r3.quaddisk) {
    glPushMatrix();
    glTranslated(0, 0, length);
    gluDisk(r3.quaddisk, 0, radius, n, 1);
    glPopMatrix();
    glPushMatrix();
    glRotated(180, 0, 1, 0);
    gluDisk(r3.quaddisk, 0, radius, n, 1);
    glPopMatrix();
  }
  glPopMatrix();
}

int glsegment(double x1, double y1, double z1, double x2, double y2, double z2)
{
  // The scaling is about the model's origin: a point 10 units out moves by 0.02, enough to keep a
  // line from fighting for depth with the face it lies on.
  const double s = cb.glfaces ? kLift : 1;
  const P3 a = glorder(x1 * s, y1 * s, z1 * s), b = glorder(x2 * s, y2 * s, z2 * s);
  glBegin(GL_LINES);
  glVertex3d(a[0], a[1], a[2]);
  glVertex3d(b[0], b[1], b[2]);
  glEnd();
  return 1;
}

void gltext(double x, double y, double z, double dx, const char* text, int boxcolour,
            int textcolour, double offright, double offup, int opaque, int count, int centred)
{
  if (text == nullptr) return;
  int w = 0, h = 0;
  qdtextsize(text, w, h);
  const double scale = labelscale();
  // Half the text size in model units: 40 pixels at 20 pixels per unit give 1.
  const double hw = 0.5 * w / scale, hh = 0.5 * h / scale;
  glDisable(GL_LIGHTING);
  // The text stands d in front of its box so that the box does not hide it. In side-by-side stereo
  // d grows with the width of the label.
  const double d = IsSideBySideStereo() ? 2 * hw * r3.stlabshift : sb.drawmode == kDrawQuadStereo ? 0.16 : 0.02;
  if (opaque) {
    glcolour(boxcolour);
    if (centred)
      labelbox(y - hw - 2 / scale + offright, y + hw + offright, z - hh + offup, z + hh + offup, x + dx);
    else
      labelbox(y + offright, y + 2 * hw + offright, z + offup, z + 2 * hh + offup, x + dx);
  }
  // The raster position takes on the current colour when it is set, so the colour must come first
  // and lighting must already be off.
  glcolour(textcolour);
  // Both layouts put the baseline half of hh above the bottom of the box. With hh = 1 the centred
  // box spans z - 1 to z + 1 and the baseline is at z - 0.5; uncentred they are z to z + 2 and z +
  // 0.5.
  if (centred)
    rasterat(y - hw + offright, z - 0.5 * hh + offup, x + dx + d);
  else
    rasterat(y + offright, z + 0.5 * hh + offup, x + dx + d);
  drawchars(text, count);
  // Lighting is left on whatever its state was before the call.
  glEnable(GL_LIGHTING);
}

void gllabel(double x, double y, double z, double dx, const char* text, const char* bars,
             int, int textcolour, double offright, double offup, int opaque, int count, int centred)
{
  if (text == nullptr) return;
  glDisable(GL_LIGHTING);
  const double scale = labelscale();
  // The font height in pixels, from points: 10 points at 144 dots per inch give 20. At 20 pixels
  // per unit hs is then 0.5.
  const int s = roundhalf(r3.gllabcur * resolution() / 72);
  const double hs = 0.5 * std::abs(s) / scale;
  // The face-label glyphs are made at the output's resolution already, so their
  // measured width is in the output's pixels.
  gllistbase(kFaceBase);
  int w = 0, h = 0;
  qdtextsize(text, w, h);
  const double hw = 0.5 * w / scale;
  const double d = sb.glstereo && sb.drawmode != kDrawQuadStereo ? 2 * hw * r3.stlabshift : 0.01;
  if (opaque) {
    glColor3ub(255, 255, 255);
    // Extra headroom for the bar line above the indices.
    const double extra = cb.labels == 1 ? 0.2 * hs : 0;
    if (centred)
      labelbox(y - hw - 2 / scale + offright, y + hw + offright, z - hs + offup, z + offup + 1.3 * hs + extra,
               x + dx);
    else
      labelbox(y + offright, y + 2 * hw + offright, z + offup, z + offup + 2.3 * hs + extra, x + dx);
  }
  glcolour(textcolour);
  const double rx = centred ? y - hw + offright : y + offright;
  const double ry = centred ? z - 0.5 * hs + offup : z + 0.5 * hs + offup;
  rasterat(rx, ry, x + dx + d);
  drawchars(text, count);
  // The bars go one font height (2 hs) above the text. facelabeltext makes both strings equally
  // long, so one count serves both.
  if (cb.labels == 1 && bars != nullptr) {
    rasterat(rx, ry + 2 * hs, x + dx + d);
    drawchars(bars, count);
  }
  glEnable(GL_LIGHTING);
}

// At 144 dots per inch and 20 pixels per unit, one inch is 7.2 units.
double glinchunits() { return resolution() / labelscale(); }

int glfacefontpixels() { return roundhalf(fontpoints(cb.labfontsize) * resolution() / 72); }

int glaxisfontpixels()
{
  // The sign of the scale is ignored and an unusable scale counts as 1. The size is capped at a
  // million points before the conversion to pixels.
  const double scale = usable(cb.axlabscale) ? std::abs(cb.axlabscale) : 1;
  return roundhalf(std::min(fontpoints(cb.labfontsize) * scale, 1e6) * resolution() / 72);
}

int glfonts()
{
  // The size in points, which gllabel reads from gllabcur; scenebuild restores it from gllabsize
  // before drawing the faces and their labels.
  r3.gllabsize = r3.gllabcur = fontpoints(cb.labfontsize);
  const char* family = qd::mapfont(cb.labfontname.c_str());
  if (cb.labels) r3.facefont = gl::glfontmake(kFaceBase, family, glfacefontpixels(), cb.labels == 2);
  if (cb.showaxes && cb.axlabels) r3.axisfont = gl::glfontmake(kAxisBase, family, glaxisfontpixels(), true);
  gllistbase(kFaceBase);
  return 1;
}

void glfreefonts()
{
  // The flags record which fonts glfonts obtained; clearing them makes a repeated call harmless.
  if (r3.facefont) gl::glfontfree(kFaceBase);
  if (r3.axisfont) gl::glfontfree(kAxisBase);
  r3.facefont = r3.axisfont = false;
}

void gllistbase(int base) { gl::glfontbase(base); }

}  // namespace vx
