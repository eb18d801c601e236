// The parts of the RESULTS.VXO report that walk the faces, corners and edges: the
// face, corner and edge tables, the angles between the edges in each face, and the
// areas and volumes of the forms, of what shows of each face (surface.h).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "core/crystal_block.h"
#include "core/individual.h"
#include "core/project.h"
#include "core/state_block.h"
#include "core/surface.h"
#include "files/atomicfile.h"
#include "output/results.h"

namespace vx {

namespace {

// Degrees between two unit vectors of cosine c. Rounding can push the cosine of
// parallel vectors just past 1, where the arc cosine is undefined ("nan").
double degrees(double c) { return std::acos(std::clamp(c, -1.0, 1.0)) / sb.degrad; }

bool imaginary(int f) { return cb.imagedges && f > cb.nrealface; }

bool hasface(int e, int f) { return cb.edgecf(3, e) == f || cb.edgecf(4, e) == f; }
bool hascorner(int e, int c) { return cb.edgecf(1, e) == c || cb.edgecf(2, e) == c; }
int othercorner(int e, int c) { return cb.edgecf(1, e) == c ? cb.edgecf(2, e) : cb.edgecf(1, e); }
int otherface(int e, int f) { return cb.edgecf(3, e) == f ? cb.edgecf(4, e) : cb.edgecf(3, e); }
bool isface(int f) { return f >= 1 && f <= kMaxFace; }

// What of one face shows: its area and the pyramid over it from the centre.
struct FaceFigures {
  int f;
  double a, v;
};

// Whether the faces show alike, to the digits the report gives.
bool alike(const std::vector<FaceFigures>& each)
{
  char first[64], other[64];
  std::snprintf(first, sizeof first, "%10.4f %10.4f", each[0].a, each[0].v);
  for (const FaceFigures& e : each) {
    std::snprintf(other, sizeof other, "%10.4f %10.4f", e.a, e.v);
    if (std::strcmp(first, other) != 0) return false;
  }
  return true;
}

void facetable(AtomicFile& out, int face1, int face2)
{
  out.put(cb.cartmode
              ? "\n Faces:         Indices             form   xtl           Cartesian           Distance\n\n"
              : "\n Faces:         Indices          form   xtl           Cartesian           Distance\n\n");
  for (int f = std::max(face1, 1); f <= std::min(face2, kMaxFace); f++) {
    if (cb.imagedges && f == cb.nrealface + 1) out.put("\n      Imaginary faces to complete crystal\n\n");
    out.printf("%5d   ", f);
    if (cb.cartmode) {
      for (int j = 1; j <= 3; j++) out.printf(" %7.4f", cb.facecart(f, j));
      out.printf("  %5d ", cb.faceform(f));
      out.printf("%7d   ", cb.facextl(f));
      for (int j = 1; j <= 3; j++) out.printf(" %7.4f", cb.facenorm(j, f));
      out.printf("    %4f\n", cb.facedist(f));
    } else {
      for (int j = 1; j <= 3; j++) out.printf("%7d", cb.facehkl(f, j));
      out.printf("  %5d ", cb.faceform(f));
      out.printf("%5d   ", cb.facextl(f));
      for (int j = 1; j <= 3; j++) out.printf(" %22.16f", cb.facenorm(j, f));
      out.printf("    %22.16f\n", cb.facedist(f));
    }
  }
}

// Corners with their faces, ten to a line; in perspective the point as the view shows it.
void cornertable(AtomicFile& out, int corn1, int corn2)
{
  constexpr int kPerLine = 10;
  out.put("\n Corners:        Coordinates                   Faces\n\n");
  for (int c = std::max(corn1, 1); c <= std::min(corn2, kMaxCorn); c++) {
    double x = cb.cornxyz(1, c), y = cb.cornxyz(2, c), z = cb.cornxyz(3, c);
    if (sb.persp) perspproj(x, y, z, y, z);
    out.printf("%5d  %22.16f %22.16f %22.16f ", c, x, y, z);
    int nf = std::clamp(cb.cornnf(c), 0, kMaxFpc);
    bool imag = false;
    for (int i = 1; i <= nf; i++) {
      if (i > 1 && (i - 1) % kPerLine == 0) out.printf("\n%39s", "");
      int f = cb.cornface(i, c);
      out.printf("%4d", f);
      imag = imag || imaginary(f);
    }
    if (imag) out.put("  Imaginary  ");
    out.put("\n");
  }
}

// Edges with the angle between their faces' normals and whether the view shows them.
void edgetable(AtomicFile& out, int edge1, int edge2)
{
  out.put("\n Edges:      Corners         Faces       Angle\n\n");
  for (int e = std::max(edge1, 1); e <= std::min(edge2, kMaxEdge); e++) {
    int c1 = cb.edgecf(1, e), c2 = cb.edgecf(2, e), f1 = cb.edgecf(3, e), f2 = cb.edgecf(4, e);
    double angle = 0;
    if (e <= cb.nedge && isface(f1) && isface(f2)) {
      double d = 0;
      for (int j = 1; j <= 3; j++) d += cb.facenorm(j, f1) * cb.facenorm(j, f2);
      angle = degrees(d);
    }
    int cls = 1;
    if (isface(f1) && f2 >= 0 && f2 <= kMaxFace) {
      double p[3] = {0, 0, 0};
      if (sb.persp && c1 >= 1 && c1 <= kMaxCorn && c2 >= 1 && c2 <= kMaxCorn)
        for (int j = 1; j <= 3; j++) p[j - 1] = 0.5 * (cb.cornxyz(j, c1) + cb.cornxyz(j, c2));
      edgevis(e, cls, p[0], p[1], p[2]);
    }
    out.printf("%5d      %4d %4d      %4d %4d    %7.2f  %s  %s\n", e, c1, c2, f1, f2, angle, cls == 0 ? "Plot" : "    ",
               imaginary(f1) || imaginary(f2) ? "Imaginary" : "");
  }
}

// The form's own face in crystal 1: the first face with the form's indices; 0 when none.
int ownface(int k)
{
  for (int f = 1; f <= std::min(cb.facelast(1), kMaxFace); f++) {
    bool same = true;
    for (int j = 1; j <= 3; j++)
      same = same && (cb.cartmode ? std::fabs(cb.facecart(f, j) - cb.formcart(k, j)) <= sb.eps
                                  : cb.facehkl(f, j) == cb.formhkl(k, j));
    if (same) return f;
  }
  return 0;
}

// The angles at the corners of face f (form k), numbered within the form.
void faceangles(AtomicFile& out, int f)
{
  const int lastedge = std::min(cb.edgelast(1), kMaxEdge);
  int n = 0;
  for (int c = 1; c <= std::min(cb.cornlast(1), kMaxCorn); c++) {
    int nf = std::clamp(cb.cornnf(c), 0, kMaxFpc), i = 1;
    while (i <= nf && cb.cornface(i, c) != f) i++;
    if (i > nf) continue;
    int found[2], got = 0;
    for (int e = 1; e <= lastedge && got < 2; e++)
      if (hasface(e, f) && hascorner(e, c)) found[got++] = e;
    if (got < 2) continue;
    int o1 = othercorner(found[0], c), o2 = othercorner(found[1], c);
    double a[3], b[3], aa = 0, bb = 0, ab = 0;
    for (int j = 1; j <= 3; j++) {
      a[j - 1] = cb.cornxyz(j, o1) - cb.cornxyz(j, c);
      b[j - 1] = cb.cornxyz(j, o2) - cb.cornxyz(j, c);
      aa += a[j - 1] * a[j - 1];
      bb += b[j - 1] * b[j - 1];
      ab += a[j - 1] * b[j - 1];
    }
    if (aa < sb.eps || bb < sb.eps) continue;
    out.printf("                                 %3d      %5d%5d       %8.2f\n", ++n,
               cb.faceform(otherface(found[0], f)), cb.faceform(otherface(found[1], f)),
               degrees(ab / std::sqrt(aa * bb)));
  }
}

}  // namespace

std::vector<int> formfacecounts(int face1, int face2)
{
  std::vector<int> count(static_cast<std::size_t>(std::clamp(cb.nform, 0, kMaxForm)) + 1, 0);
  for (int f = std::max(face1, 1); f <= face2 && f <= std::min(cb.nface, kMaxFace); f++) {
    int k = cb.faceform(f);
    if (k >= 1 && k < static_cast<int>(count.size())) count[static_cast<std::size_t>(k)]++;
  }
  return count;
}

void listfaces(AtomicFile& out, int cornersonly, int face1, int face2, int corn1, int corn2, int edge1, int edge2)
{
  if (!cornersonly) facetable(out, face1, face2);
  cornertable(out, corn1, corn2);
  edgetable(out, edge1, edge2);
}

void writeangles(AtomicFile& out)
{
  out.put("\n ** Angles between edges in faces\n  No.            Form            Corner   Other Forms (No.)   Angle\n\n");
  for (int k = 1; k <= std::min(cb.nform, kMaxForm); k++) {
    out.printf(" %3d  ", k);
    for (int j = 1; j <= 3; j++) {
      if (cb.cartmode)
        out.printf("%7.3f", cb.formcart(k, j));
      else
        out.printf("%7d", cb.formhkl(k, j));
    }
    int f = ownface(k);
    out.printf("%s\n", f ? "" : "-ABSENT");
    if (f) faceangles(out, f);
  }
}

void writeareas(AtomicFile& out)
{
  out.put("\n Form areas/volumes:    Face Area    Form Total      Face Volume    Form Total\n\n");
  const Surface shown = surface();
  const int nform = std::clamp(cb.nform, 0, kMaxForm);
  std::vector<std::vector<int>> of(static_cast<std::size_t>(nform) + 1);
  for (int f = 1; f < static_cast<int>(shown.area.size()); f++) {
    const int k = cb.faceform(f);
    if (k >= 1 && k <= nform) of[static_cast<std::size_t>(k)].push_back(f);
  }
  for (int k = 1; k <= nform; k++) {
    const std::vector<int>& faces = of[static_cast<std::size_t>(k)];
    if (faces.empty()) continue;
    if (cb.epion)
      for (int n = 2; n <= lastxtl(); n++)
        if (cb.formfirst(n) == k) out.printf("\n Epitaxial crystal %2d:\n\n", n);
    double t = 0, vt = 0;
    std::vector<FaceFigures> each;
    for (int f : faces) {
      const double a = shown.area[static_cast<std::size_t>(f)];
      const double v = shown.pyramid(f);
      t += a;
      vt += v;
      each.push_back({f, a, v});
    }
    if (alike(each)) {
      out.printf("          %4d         %10.4f   %11.4f       %10.4f   %11.4f\n", k, each[0].a, t, each[0].v, vt);
      continue;
    }
    // The faces of a twin or an intergrowth show different parts of themselves: each
    // face that shows has its own line.
    out.printf("          %4d         %10s   %11.4f       %10s   %11.4f\n", k, "", t, "", vt);
    for (const FaceFigures& e : each)
      if (e.a > 0)
        out.printf("     face %4d xtl %2d  %10.4f                     %10.4f\n", e.f, cb.facextl(e.f), e.a, e.v);
  }
  // Faces of no form that show: where the sections of a contact twin's individuals
  // differ, part of a composition plane is outside; and faces added to close the crystal.
  double cp[2] = {0, 0}, imag[2] = {0, 0};
  for (int f = 1; f < static_cast<int>(shown.area.size()); f++) {
    double* sum = iscpface(f) ? cp : imaginary(f) ? imag : nullptr;
    if (!sum) continue;
    sum[0] += shown.area[static_cast<std::size_t>(f)];
    sum[1] += shown.pyramid(f);
  }
  // A figure that rounds to 0 is printed as 0 (a plane through the centre has pyramids
  // of a hair's height on either side of it).
  auto figure = [](double v) { return std::fabs(v) < 0.00005 ? 0.0 : v; };
  for (const auto& [what, sum] : {std::pair{"Composition planes", cp}, std::pair{"Imaginary faces", imag}})
    if (std::fabs(sum[0]) >= 0.00005 || std::fabs(sum[1]) >= 0.00005)
      out.printf("\n %-35s%11.4f                    %11.4f\n", what, figure(sum[0]), figure(sum[1]));
  out.printf("\n Total area:  %12.4f   Total volume:  %12.4f \n\n", shown.total, shown.volume);
}

}  // namespace vx
