// The VRML 1.0 file of the 3D view: a header naming the crystal, a camera, and the
// scene the builders of the 3D view give in VRML mode. The whole text is made in
// vrmlbuf() first and then written in one go, so a failed write leaves no half file.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/packedcolour.h"
#include "core/project.h"
#include "core/state_block.h"
#include "core/timedate.h"
#include "files/atomicfile.h"
#include "platform/macfile.h"
#include "view3d/export3d.h"
#include "view3d/frame.h"
#include "view3d/glstate.h"
#include "view3d/scene.h"
#include "view3d/symel.h"
#include "view3d/vrmlnodes.h"

namespace vx {

namespace {

// The crystal scale of the 3D view when the stored one cannot divide.
constexpr double kDefaultScale3d = 0.6;
// The eye distance when the stored one is not a distance.
constexpr double kDefaultPerspDist = 50;

// A string as the inside of a VRML quoted string: quotes and backslashes escaped. A
// string ending in a backslash gets a blank after it, as readers that take only the
// quote's escape (Coin) would take that backslash and the closing quote for "\"".
std::string quoted(const char* s)
{
  std::string out;
  for (; *s; s++) {
    if (*s == '"' || *s == '\\') out += '\\';
    out += *s;
  }
  if (!out.empty() && out.back() == '\\') out += ' ';
  return out;
}

void header()
{
  vrmlput("#VRML V1.0 ascii\n");
  char tim[16], dat[16];
  timedate(tim, dat);
  vrmlput("#%s %s  Date: %s  Time: %s\n", sb.version.c_str(), sb.verdate.c_str(), dat, tim);
  const int x = cb.ixtl >= 0 && cb.ixtl <= kXtlSlots ? cb.ixtl : 1;
  vrmlbuf() += "DEF Viewer Info { string \"" + quoted(cb.xtltitle(x).c_str()) + "\" }\n";
  vrmlput("DEF BackgroundColor Info { string \"%f %f %f\" }\n", rgbcomp(sb.bgcolor, 0) / 255.0,
      rgbcomp(sb.bgcolor, 1) / 255.0, rgbcomp(sb.bgcolor, 2) / 255.0);
  vrmlput("DEF Viewer Info { string \"Examiner\" }\n");
}

}  // namespace

int writevrml(const std::string& path)
{
  AtomicFile file(path.c_str());
  if (!file.opened()) {
    msgbox("File open failed");
    return 0;
  }
  busyon();
  // The camera looks at the centre of the fitted view, from the eye distance in front
  // of it, and takes in the farthest corner from there.
  const Fit3d fit = fit3d();
  const double scale = cb.xtlscale3d > 0 ? cb.xtlscale3d : kDefaultScale3d;
  const double radius = cb.showsym && cb.nxtl == 1 ? fit.radius / scale : fit.radius;

  std::string& buf = vrmlbuf();
  buf.clear();
  header();
  vrmlput("Separator {\n");
  const double d = sb.perspdist > 0 ? sb.perspdist : kDefaultPerspDist;
  vrmlput("PerspectiveCamera { position %f %f %f focalDistance %f heightAngle %f }\n", fit.centre[1], fit.centre[2],
      fit.centre[0] + d, d, 2 * std::atan(1.2 * radius / d));
  if (cb.showsym) scenesymel(kOutVrml);
  sceneedges(kOutVrml);
  int open = 0;
  if (cb.glfaces) {
    scenefaces(kOutVrml);
    open = sceneopenfaces();
  }
  if (cb.showsym) scenemirrors(kOutVrml);
  vrmlput("}\n");

  file.put(buf.c_str());
  buf.clear();
  buf.shrink_to_fit();
  const bool written = file.commit();
  busyoff();
  if (!written) {
    msgbox("File write failed");
    return 0;
  }
  setftype(0, "TEXT", "ttxt", path.c_str());
  if (open > 0) {
    char text[96];
    if (open == 1)
      std::snprintf(text, sizeof text, "1 face could not be closed and was left out");
    else
      std::snprintf(text, sizeof text, "%d faces could not be closed and were left out", open);
    msgbox(text);
  }
  return 1;
}

}  // namespace vx
