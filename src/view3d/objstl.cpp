// Wavefront OBJ (with its MTL material file) and ASCII StereoLithography files of the
// calculated model: every face outline fanned into triangles from its first point,
// wound counter-clockwise seen from outside. Edges, corners and axes are not written.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/state_block.h"
#include "core/capacity.h"
#include "files/atomicfile.h"
#include "platform/macfile.h"
#include "view3d/export3d.h"
#include "view3d/exportio.h"
#include "view3d/facepoly.h"

namespace vx {

namespace {

// The factor of every coordinate: the stored scale when it is applied and positive
// (a scale of zero or below would make a flat or inside-out solid).
double scale3d()
{
  if (!cb.p3dapply) return 1.0;
  const double s = cb.p3dscale;
  return std::isfinite(s) && s > 0 ? s : 1.0;
}

// Calls each(f, outline) for every face whose outline closes. A face with too many
// edges is told at once; faces whose edges do not close are told once, counted.
template <class Each>
void eachface(Each&& each)
{
  int open = 0;
  FacePoly poly;
  const CornerStandIns standins;
  for (int f = 1; f <= cb.nface; f++) {
    switch (facepolygon(f, poly, standins)) {
      case PolyStatus::kOk:
        each(f, poly);
        break;
      case PolyStatus::kTooMany:
        msgbox("Too many edges on face for fill");
        break;
      case PolyStatus::kOpen:
        open++;
        break;
      case PolyStatus::kNoEdges:
      case PolyStatus::kFlat: break;
    }
  }
  if (open == 1) {
    msgbox("1 face could not be closed and was left out");
  } else if (open > 1) {
    char text[80];
    std::snprintf(text, sizeof text, "%d faces could not be closed and were left out", open);
    msgbox(text);
  }
}

// Material number k of the MTL file, selected in the OBJ file.
void objmaterial(AtomicFile& mtl, AtomicFile& obj, int k, int colour, const double (&m)[5])
{
  const double c[3] = {colourpart(colour, 0), colourpart(colour, 1), colourpart(colour, 2)};
  mtl.printf("newmtl Object_%d\n", k);
  mtl.printf(" Kd %f %f %f\n", c[0] * m[0], c[1] * m[0], c[2] * m[0]);
  mtl.printf(" Ka %f %f %f\n", c[0] * m[3], c[1] * m[3], c[2] * m[3]);
  if (m[1] != 0) {
    mtl.printf(" Ks %f %f %f\n", m[1], m[1], m[1]);
    mtl.printf(" Ns %f\n", 1000 * m[4] / 128);
  }
  obj.printf("usemtl Object_%d\n", k);
}

// Writes the file's buffered text to the disk, so that a full disk shows before any
// file is put in place.
bool flushed(AtomicFile& f)
{
  return f.ok() && std::fflush(f.file()) == 0 && fsync(fileno(f.file())) == 0 && !std::ferror(f.file());
}

std::optional<std::string> slurp(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Puts the OBJ file and its material file in place, both or neither: the material file
// replaced before is written back when the OBJ file cannot follow it.
bool finishpair(AtomicFile& obj, const std::string& path, AtomicFile& mtl, const std::string& mtlpath)
{
  if (!flushed(obj) || !flushed(mtl)) {
    msgbox("File write failed");
    return false;
  }
  const std::optional<std::string> old = slurp(mtlpath);
  if (!mtl.commit()) {
    msgbox("File write failed");
    return false;
  }
  if (!obj.commit()) {
    if (old) {
      AtomicFile back(mtlpath.c_str());
      back.write(old->data(), old->size());
      back.commit();
    } else {
      std::remove(mtlpath.c_str());
    }
    msgbox("File write failed");
    return false;
  }
  setftype(0, "TEXT", "ttxt", path.c_str());
  setftype(0, "TEXT", "ttxt", mtlpath.c_str());
  return true;
}

}  // namespace

int writeobj(const std::string& path)
{
  const bool materials = cb.p3dsepobj > 0 && cb.xtlcolors > 0;
  AtomicFile obj(path.c_str());
  if (!obj.opened()) {
    msgbox("File open failed");
    return 0;
  }
  std::filesystem::path mtlfs = std::filesystem::path(path).replace_extension("mtl");
  // An OBJ file named *.mtl keeps its own name; its material file gets one more ".mtl".
  if (mtlfs == std::filesystem::path(path)) mtlfs += ".mtl";
  const std::string mtlpath = mtlfs.string();
  std::optional<AtomicFile> mtl;
  if (materials) {
    mtl.emplace(mtlpath.c_str());
    if (!mtl->opened()) {
      msgbox("Mtl file open failed");
      return 0;
    }
    // The material file lies beside the OBJ file: named without its folder, the pair
    // can be moved together.
    obj.printf("mtllib %s\n\n", mtlfs.filename().c_str());
  }
  busyon();
  const Stamp3d st = stamp3d();
  obj.put("#File written by VORIX\n");
  obj.printf("#%s %s  Date: %s  Time: %s\n\n", sb.version.c_str(), sb.verdate.c_str(), st.date, st.time);
  const double s = scale3d();
  // Every corner, those of intercrystal edges included, so that any face's corner
  // number is a vertex number.
  for (int c = 1; c <= cb.ncorn && obj.ok(); c++)
    obj.printf("v %f %f %f\n", cb.cornxyz(1, c) * s, cb.cornxyz(2, c) * s, cb.cornxyz(3, c) * s);
  obj.put("\n");
  int material = 1, matxtl = 1;
  if (materials) objmaterial(*mtl, obj, material++, cb.xtlcolor(1), cb.matface);
  eachface([&](int f, const FacePoly& p) {
    if (!obj.ok()) return;
    const int x = cb.facextl(f);
    if (materials && cb.nxtl > 1 && x != matxtl && x >= 1 && x < kXtlSlots) {
      objmaterial(*mtl, obj, material++, cb.xtlcolor(x), cb.matface);
      matxtl = x;
    }
    for (size_t i = 2; i < p.corners.size(); i++)
      obj.printf("f %d %d %d\n", p.corners[0], p.corners[i - 1], p.corners[i]);
  });
  const bool written = materials ? finishpair(obj, path, *mtl, mtlpath) : finish3d(obj, path, "ttxt");
  busyoff();
  return written ? 1 : 0;
}

int writestl(const std::string& path)
{
  AtomicFile out(path.c_str());
  if (!out.opened()) {
    msgbox("File open failed");
    return 0;
  }
  busyon();
  const double s = scale3d();
  out.put("solid object\n");
  int solidxtl = 0;
  eachface([&](int f, const FacePoly& p) {
    if (!out.ok()) return;
    const int x = cb.facextl(f);
    if (cb.p3dsepstl && cb.nxtl > 1 && solidxtl != 0 && x != solidxtl) out.put("endsolid\nsolid object\n");
    solidxtl = x;
    P3 n = p.normal;
    const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (len > 0)
      for (double& v : n) v /= len;
    for (size_t i = 2; i < p.pts.size(); i++) {
      out.printf("  facet normal %f %f %f\n", n[0], n[1], n[2]);
      out.put("    outer loop\n");
      for (const P3& q : {p.pts[0], p.pts[i - 1], p.pts[i]})
        out.printf("      vertex %f %f %f\n", q[0] * s, q[1] * s, q[2] * s);
      out.put("    endloop\n");
      out.put("  endfacet\n");
    }
  });
  out.put("endsolid\n");
  const bool written = finish3d(out, path, "ttxt");
  busyoff();
  return written ? 1 : 0;
}

}  // namespace vx
