#include "view3d/frame.h"

#include <algorithm>
#include <cmath>

#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/project.h"
#include "core/restore.h"
#include "core/state_block.h"

namespace vx {

namespace {

constexpr double kPairMargin = 0.92;    // a side-by-side pair needs room for both pictures
constexpr double kFitMargin = 0.96;     // start-up fit margin, for a stored one that is not > 0
constexpr double kDefaultDist = 50;     // viewing distance when the stored one is not > 0
constexpr double kDepthRoom = 6;        // frustum depth beyond the model (model units)
constexpr double kBoxRoom = 2;          // orthographic depth beyond the model (model units)
constexpr double kNearest = 2;          // closest near plane of the frustum (model units)
constexpr double kLabelShift = 1.3;     // labels of a pair move by sin(stangle) times this

bool positive(double v) { return std::isfinite(v) && v > 0; }

// How the eyes of the current draw mode share the drawing area. Mode 4 needs left and
// right back buffers; a context without them shows the pair side by side.
struct Layout {
  bool pair;   // side by side
  bool quad;   // left and right back buffers
};

Layout layout(bool stereobuffers)
{
  bool quad = sb.drawmode == kDrawQuadStereo;
  return {sb.drawmode == kDrawGLStereo || (quad && !stereobuffers), quad && stereobuffers};
}

// V, the half height of the view in model units, for one eye's picture of half height
// h2 and the given aspect. Extents that hold nothing (no corners, one point, values
// from a bad file) fall back to the current screen scale, or to one unit.
double viewhalf(double h2, double aspect, double fm)
{
  if (sb.scalemode == 2 && positive(sb.scrscale)) return h2 / sb.scrscale;
  double hx, hy;
  if (sb.autocen) {
    hx = (sb.bbox[0] - sb.bbox[1]) * 0.5 / fm;
    hy = (sb.bbox[2] - sb.bbox[3]) * 0.5 / fm;
  } else {
    hx = std::max(std::abs(sb.bbox[0]), std::abs(sb.bbox[1])) / fm;
    hy = std::max(std::abs(sb.bbox[2]), std::abs(sb.bbox[3])) / fm;
  }
  if (!positive(hx) && !positive(hy)) return positive(sb.scrscale) ? h2 / sb.scrscale : 1;
  if (!positive(hx)) hx = 0;
  if (!positive(hy)) hy = 0;
  if (hx > hy * aspect) hy = hx / aspect;
  return hy / (positive(sb.rescale) ? sb.rescale : 1);
}

void seteye(GlFrame& f, int i, const Layout& lay, const FrameArgs& args, double w2)
{
  GlEye& e = f.eyes[i];
  const int sign = i == 0 ? -1 : 1;
  if (lay.quad) {
    e.buffer = i == 0 ? GlBuffer::kBackLeft : GlBuffer::kBackRight;
    e.clear = true;
  }
  e.shift = f.steye == 2 ? sign * f.eyeshift : 0;
  e.eye[0] = sb.projcen[0] + e.shift;
  e.eye[1] = sb.projcen[1];
  e.eye[2] = f.perspdist;
  e.centre[0] = -sb.origin[0];
  e.centre[1] = -sb.origin[1];
  e.centre[2] = 0;

  const int width = static_cast<int>(2 * w2);
  e.viewport[0] = args.xoffset + (lay.pair && i == 1 ? width : 0);
  e.viewport[1] = 0;
  e.viewport[2] = width;
  e.viewport[3] = static_cast<int>(args.lastrow - args.firstrow + (lay.pair ? 0 : 1.51));

  if (sb.persp) {
    if (sb.autocen) e.depth = -sb.cendepth;
  } else if (f.steye == 2) {
    e.turn = -sign * sb.stangle;
  }
}

// perspset for one eye's picture of half width w2 and half height h2; while symmetry
// elements are shown in scale mode 0 (unless the scales are fixed). The quad-buffered
// pair turns its eyes as the side-by-side pair does, so it is fitted as that pair: the
// extent of both turned pictures.
void fitview(double w2, double h2)
{
  Restore keep(sb.scalemode, sb.drawmode);
  if (cb.showsym && sb.scalemode != 2) sb.scalemode = 0;
  if (sb.drawmode == kDrawQuadStereo) sb.drawmode = kDrawGLStereo;
  perspset(w2, h2, sb.scrscale);
}

}  // namespace

GlFrame glframe(const FrameArgs& args)
{
  GlFrame f;
  const Layout lay = layout(args.stereobuffers);
  double w2 = 0.5 * sb.drawwh[0], h2 = 0.5 * sb.drawwh[1];
  if (!(w2 > 0 && h2 > 0)) return f;  // no drawing area: nothing to draw

  f.glstereo = lay.pair;
  f.clear = !lay.quad;
  f.steye = lay.pair || lay.quad ? 2 : 1;
  if (lay.pair) w2 *= 0.5;
  f.aspect = w2 / h2;

  f.perspdist = positive(sb.perspdist) ? sb.perspdist : kDefaultDist;
  f.fitmarg = positive(sb.fitmarg) ? sb.fitmarg : kFitMargin;
  if (lay.pair) f.fitmarg *= kPairMargin;
  if (f.steye == 2) {
    f.eyeshift = std::tan(sb.stangle * sb.degrad) * f.perspdist;
    f.stlabshift = std::sin(std::abs(sb.stangle) * sb.degrad) * kLabelShift;
  }

  const double v = viewhalf(h2, f.aspect, f.fitmarg);
  f.halfheight = v;
  f.gldepthmax = std::abs(sb.maxdepth);
  f.gldepthmin = -f.gldepthmax;

  // The band of rows, from the top of a picture 2 x h2 high.
  const double h = 2 * h2;
  const double bottom = v - 2 * v * args.lastrow / h;
  const double top = v - 2 * v * args.firstrow / h;
  const double u = v * f.aspect;
  if (sb.persp) {
    const double farp = f.perspdist + f.gldepthmax + kDepthRoom;
    const double nearp = std::max(kNearest, f.perspdist - f.gldepthmax - kDepthRoom);
    const double r = nearp / f.perspdist;
    f.projection = GlProjection::kFrustum;
    const double box[6] = {-u * r, u * r, bottom * r, top * r, nearp, farp};
    std::copy(box, box + 6, f.box);
  } else {
    f.projection = GlProjection::kOrtho;
    const double box[6] = {-u - sb.origin[0], u - sb.origin[0], bottom - sb.origin[1],
                           top - sb.origin[1], -(f.gldepthmax + kBoxRoom), f.gldepthmax + kBoxRoom};
    std::copy(box, box + 6, f.box);
  }

  for (int i = 0; i < f.steye; i++) seteye(f, i, lay, args, w2);
  return f;
}

void glframefit(bool stereobuffers)
{
  const Layout lay = layout(stereobuffers);
  sb.glstereo = lay.pair ? 1 : 0;
  double w2 = 0.5 * sb.drawwh[0], h2 = 0.5 * sb.drawwh[1];
  if (!(w2 > 0 && h2 > 0)) return;
  if (lay.pair) w2 *= 0.5;
  fitview(w2, h2);
}

Fit3d fit3d()
{
  // The view's fields as they were: the files change nothing of the view. The fit is
  // made without perspective, as the centre of the model itself (the file's camera
  // makes its own perspective), and its size does not matter for the centre.
  Restore view(sb.scrscale, sb.devscl, sb.plscale, sb.persp, sb.perspdist, sb.projcen, sb.cendepth, sb.bbox,
               sb.maxdepth, sb.origin, cb.axislen);
  sb.persp = 0;
  fitview(1, 1);
  Fit3d f;
  f.centre[0] = sb.autocen ? sb.cendepth : 0;
  f.centre[1] = 0.0 - sb.origin[0];  // never -0: files print the centre
  f.centre[2] = 0.0 - sb.origin[1];
  double r2 = 0;
  if (cb.nface > 0)
    for (int c = 1; c <= cb.ncorn; c++) {
      double d2 = 0;
      for (int k = 0; k < 3; k++) d2 += std::pow(cb.cornxyz(k + 1, c) - f.centre[k], 2);
      r2 = std::max(r2, d2);
    }
  f.radius = std::sqrt(r2);
  return f;
}

}  // namespace vx
