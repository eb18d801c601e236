// Wavefront OBJ (with its MTL material file) and ASCII StereoLithography files of the
// calculated model: every face outline fanned into triangles from its first point
// (never a triangle without area), wound counter-clockwise seen from outside. Edges,
// corners and axes are not written.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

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

// A number as the file holds it: printed with "%f" and read back.
double asprinted(double v)
{
  char text[64];
  std::snprintf(text, sizeof text, "%f", v);
  return std::strtod(text, nullptr);
}

// Whether the triangle a, b, c has an area: twice its area is more than a billionth of
// the square of its longest side. Three points on one line, or two on one, have none.
bool hasarea(const P3& a, const P3& b, const P3& c)
{
  const P3 u{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  const P3 v{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
  const P3 w{c[0] - b[0], c[1] - b[1], c[2] - b[2]};
  const P3 n{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  auto sq = [](const P3& x) { return x[0] * x[0] + x[1] * x[1] + x[2] * x[2]; };
  return std::sqrt(sq(n)) > 1e-9 * std::max({sq(u), sq(v), sq(w)});
}

// The triangles of a face outline, as positions in it, wound as the outline; pts are
// its points as the file holds them. Fanned from the first point (P0, Pi-1, Pi) while
// each triangle has an area. Where the outline runs straight through a corner, the
// triangle there would have none: another corner's triangle is cut off first, so that
// no triangle is flat and every side of the outline stays the side of one triangle,
// as the neighbouring face has it.
std::vector<std::array<int, 3>> triangles(const std::vector<P3>& pts)
{
  std::vector<std::array<int, 3>> out;
  std::vector<int> left(pts.size());
  for (size_t i = 0; i < left.size(); i++) left[i] = static_cast<int>(i);
  while (left.size() >= 3) {
    const size_t m = left.size();
    bool cut = false;
    // The corner after the first one first: that is the fan.
    for (size_t k = 1; k <= m && !cut; k++) {
      const size_t j = k % m;
      const int a = left[(j + m - 1) % m], b = left[j], c = left[(j + 1) % m];
      if (!hasarea(pts[a], pts[b], pts[c])) continue;
      out.push_back({a, b, c});
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(j));
      cut = true;
    }
    if (!cut) break;  // what is left lies on one line
  }
  return out;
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
    std::vector<P3> pts;
    for (int c : p.corners)
      pts.push_back(
          {asprinted(cb.cornxyz(1, c) * s), asprinted(cb.cornxyz(2, c) * s), asprinted(cb.cornxyz(3, c) * s)});
    for (const auto& t : triangles(pts)) obj.printf("f %d %d %d\n", p.corners[t[0]], p.corners[t[1]], p.corners[t[2]]);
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
    std::vector<P3> pts;
    for (const P3& q : p.pts) pts.push_back({asprinted(q[0] * s), asprinted(q[1] * s), asprinted(q[2] * s)});
    for (const auto& t : triangles(pts)) {
      out.printf("  facet normal %f %f %f\n", n[0], n[1], n[2]);
      out.put("    outer loop\n");
      for (int i : t) out.printf("      vertex %f %f %f\n", pts[i][0], pts[i][1], pts[i][2]);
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
