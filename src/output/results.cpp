// The RESULTS.VXO report: its header, the crystal's symmetry, cell and orientation, the
// twin laws and composition planes, striations, forms, fills, the optional tables and
// the epitaxial crystals, in the order the report lists them.
#include "output/results.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/cell.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/individual.h"
#include "core/messages.h"
#include "core/packedcolour.h"
#include "core/pathtext.h"
#include "core/sectout.h"
#include "core/state_block.h"
#include "files/atomicfile.h"
#include "platform/macfile.h"

namespace vx {

namespace {

constexpr const char* kReportName = "RESULTS.VXO";

bool twins() { return cb.ntwin > 0 && cb.twinon && !cb.epion; }

int size(const Run& r) { return std::max(r.last - r.first + 1, 0); }

// 1. Header, as the section listing has it.
void header(AtomicFile& out) { out.put(reportheader(reportclock()).c_str()); }

// Where the Cartesian symmetry matrices of crystal n came from: the symmetry file read,
// or, without one, the point group they were made of when the crystal was switched to
// the Cartesian mode. Nothing when neither is known.
void cartsymmetry(AtomicFile& out, int n)
{
  const std::string file = trimmed(cb.symfile(n).c_str());
  const std::string group = trimmed(cb.xtlpgsym(n).c_str());
  if (!file.empty())
    out.printf(" Cartesian symmetry matrices from file: %s\n", file.c_str());
  else if (!group.empty())
    out.printf(" Cartesian symmetry matrices from point group: %s\n", group.c_str());
}

// Title, point group and symmetry source (Cartesian mode) of crystal n.
void crystalname(AtomicFile& out, int n)
{
  out.printf(" Title: %s\n", cb.xtltitle(n).c_str());
  out.printf(" Crystal class (point group): %5.5s\n", cb.xtlpgsym(n).c_str());
  if (cb.cartmode) cartsymmetry(out, n);
}

void rhombmark(AtomicFile& out, int n)
{
  if (cb.rhombax(n)) out.put("\n ** RHOMBOHEDRAL **\n\n");
}

void cellline(AtomicFile& out, int n)
{
  out.printf("\n A,B,C:   %10.4f%10.4f%10.4f\n AL,BE,GA:%10.4f%10.4f%10.4f\n", cb.cella(n), cb.cellb(n), cb.cellc(n),
             cb.cellal(n), cb.cellbe(n), cb.cellga(n));
}

// 3. The cell volume a b c sqrt(1 - cos^2 al - cos^2 be - cos^2 ga + 2 cos al cos be cos ga).
// Angles that cannot form a cell make the root's argument negative: the volume is
// then 0, not "nan".
void cellvolume(AtomicFile& out)
{
  double cell[6];
  getcell(1, cell);
  double v = cell[0] * cell[1] * cell[2] * std::sqrt(std::max(unitvolume2(cell, sb.degrad), 0.0));
  out.printf(" Volume:   %10.4f\n", v);
}

// 4. The direct axes of crystal n in the model's frame.
void axes(AtomicFile& out, int n)
{
  out.put("\n Orientation of crystal axes (Cartesian coordinates):\n");
  const char* names[3] = {"A", "B", "C"};
  for (int k = 1; k <= 3; k++)
    out.printf("\n %s - %9.4f %9.4f %9.4f%s", names[k - 1], cb.axismat(k, 1, n), cb.axismat(k, 2, n),
               cb.axismat(k, 3, n), k == 3 ? "\n" : "");
}

// 5. Twin laws and composition planes.
void twinlaws(AtomicFile& out)
{
  out.put("\n Twins:\n");
  for (int t = 1; t <= cb.ntwin && t <= kMaxCp; t++) {
    bool rotation = cb.twinkind(t) != 1;
    out.printf("\n%5d", t);
    out.put(rotation ? "   Rotation on " : "   Reflection on ");
    for (int j = 1; j <= 3; j++) {
      if (cb.cartmode)
        out.printf("%8.4f", cb.twincart(j, t));
      else
        out.printf("%7d", cb.twinhkl(j, t));
    }
    if (!rotation)
      out.put("\n");
    else if (cb.cartmode)
      out.printf("  %8.4f\n", cb.twinangle(t));
    else
      out.printf("  %7f\n", cb.twinangle(t));
  }
}

void compositionplanes(AtomicFile& out)
{
  out.put("\n Composition planes:\n\n");
  for (int p = 1; p <= cb.ncp && p <= kMaxCp; p++) {
    if (cb.cpkind(p) == 2) {
      out.put("     RHOMBIC SECTION\n");
      break;
    }
    if (cb.cartmode)
      out.printf(" %3d   %7.4f %7.4f %7.4f\n", p, cb.cpcart(1, p), cb.cpcart(2, p), cb.cpcart(3, p));
    else
      out.printf(" %3d  %6d %6d %6d\n", p, cb.cphkl(1, p), cb.cphkl(2, p), cb.cphkl(3, p));
  }
}

// 6.
void striations(AtomicFile& out)
{
  out.put("\n Striations:      On Face                Parallel to Face     Spacing    Crystal\n\n");
  for (int i = 1; i <= cb.nstri && i <= kMaxStri; i++)
    out.printf("  %3d     %6d %6d %6d       %6d %6d %6d      %6.3f      %2d\n", i, cb.strihkl(1, i), cb.strihkl(2, i),
               cb.strihkl(3, i), cb.stridir(1, i), cb.stridir(2, i), cb.stridir(3, i), cb.strispace(i),
               cb.strixtl(i));
}

// 8. The forms k1..k2 with their face counts; guest crystals' lines end differently.
void forms(AtomicFile& out, int k1, int k2, const std::vector<int>& count, bool guest)
{
  out.put(guest ? "\n Forms:           Indices             Distance    No. faces\n\n"
                : "\n Forms:           Indices             Distance    No. Faces\n\n");
  for (int k = std::max(k1, 1); k <= k2 && k < static_cast<int>(count.size()); k++) {
    out.printf("%5d   ", k);
    int n = count[static_cast<std::size_t>(k)];
    if (cb.cartmode) {
      for (int j = 1; j <= 3; j++) out.printf("%8.4f", cb.formcart(k, j));
      out.printf(guest ? "%8.4f     %5d   \n" : "%8.4f     %5d\n", cb.formdist(k), n);
    } else {
      for (int j = 1; j <= 3; j++) out.printf("%8d", cb.formhkl(k, j));
      out.printf(guest ? "      %8f     %5d\n" : "      %8f      %5d\n", cb.formdist(k), n);
    }
  }
}

void counts(AtomicFile& out, int faces, int corners, int edges)
{
  out.printf("\n%6d Faces,%6d Corners,%6d Edges\n", faces, corners, edges);
}

// 10. A form fill shows its form's indices; one whose form was not found, its own.
void fills(AtomicFile& out)
{
  out.put(cb.cartmode
              ? "\n   Current face/form fills:\n\n No.           Indices         Face/Form    Color      Pattern  Xtl No.\n"
              : "\n   Current face/form fills:\n\n No.           Indices      Face/Form    Color      Pattern  Xtl No.\n");
  for (int i = 1; i <= cb.nfill && i <= kMaxFill; i++) {
    out.printf(" %2d  ", i);
    bool form = cb.filltype(i) == 1;
    int k = cb.fillform(i);
    bool own = !form || k < 1 || k > cb.nform;
    for (int j = 1; j <= 3; j++) {
      if (cb.cartmode)
        out.printf(own ? "%8.4f" : "%7.3f", own ? cb.fillcart(j, i) : cb.formcart(k, j));
      else
        out.printf("%7d", own ? cb.fillhkl(j, i) : cb.formhkl(k, j));
    }
    int c = cb.fillcolor(i);
    out.printf("  %7s   %3d %3d %3d     %3d     %3d\n", form ? "FORM" : "FACE", rgbcomp(c, 0), rgbcomp(c, 1),
               rgbcomp(c, 2), cb.fillpat(i), cb.fillxtl(i));
  }
}

// 12.2 The host's and the guest's face and direction.
void epirelation(AtomicFile& out, int n)
{
  if (cb.cartmode) {
    out.put("\n Face ");
    for (int who = 1; who <= 2; who++)
      for (int what = 1; what <= 2; what++) {
        if (who == 2 && what == 2) out.put("  Vector ");
        for (int j = 1; j <= 3; j++) out.printf("%7.3f", cb.epicart(j, what, who, n));
      }
    out.put("\n");
    return;
  }
  for (int who = 1; who <= 2; who++)
    out.printf("\n Face  %5d %5d %5d  Vector  %5d %5d %5d  of %s crystal", cb.epirel(1, 1, who, n),
               cb.epirel(2, 1, who, n), cb.epirel(3, 1, who, n), cb.epirel(1, 2, who, n), cb.epirel(2, 2, who, n),
               cb.epirel(3, 2, who, n), who == 1 ? "host" : "guest");
  out.put("\n");
}

// 12. Epitaxial crystal n: its name, cell, axes, relation, forms and counts.
void guest(AtomicFile& out, int n)
{
  out.printf("\n\n Epitaxial crystal %2d:\n", n);
  crystalname(out, n);
  rhombmark(out, n);
  cellline(out, n);
  axes(out, n);
  epirelation(out, n);
  if (cb.epitype(n) == 2)
    out.printf("\n Interpenetration - center-center distance: %6.3f\n\n", cb.epidist(n));
  else if (cb.epitype(n) == 1)
    out.printf("\n Contact - central distance of contact plane (guest): %6.3f\n\n", cb.epidist(n));
  const Individual x = individual(n);
  forms(out, cb.formfirst(n), cb.formlast(n), formfacecounts(x.faces.first, x.faces.last), true);
  counts(out, size(x.faces), size(x.corners), size(x.edges));
  if (cb.listdetail)
    listfaces(out, 0, x.faces.first, x.faces.last, x.corners.first, x.corners.last, x.edges.first, x.edges.last);
}

// The corners and edges where the individuals of a twin or the crystals of an
// intergrowth cross, when there are any, after lead.
void crosscounts(AtomicFile& out, const char* lead)
{
  const Run corners = crosscorners(), edges = crossedges();
  if (size(corners) > 0 || size(edges) > 0)
    out.printf("%s Intercrystal:               %6d Corners,%6d Edges\n", lead, size(corners), size(edges));
}

// A twin's own corners and edges, individual by individual, and those where they cross.
void twincounts(AtomicFile& out)
{
  for (int n = 1; n <= lastxtl(); n++) {
    const Individual x = individual(n);
    out.printf(" Individual %2d: %6d Faces,%6d Corners,%6d Edges\n", n, size(x.faces), size(x.corners), size(x.edges));
  }
  crosscounts(out, "");
}

// 13. Corners and edges outside the crystals' own runs: where the bodies of a twin or
// an intergrowth cross.
void extraedges(AtomicFile& out)
{
  const Run corners = crosscorners(), edges = crossedges();
  if ((twins() || cb.epion) && (size(corners) > 0 || size(edges) > 0)) {
    out.put("\n\n ** Intercrystal Corners and Edges **\n");
    listfaces(out, 1, 0, 0, corners.first, corners.last, edges.first, edges.last);
  }
  if (cb.naddcorn > 0) {
    out.put("\n ** Section Edges **\n");
    listfaces(out, 1, 0, 0, cb.ncorn + 1, cb.ncorn + cb.naddcorn, cb.nedge + 1, cb.nedge + cb.naddedge);
  }
}

// The space-group line. A crystal without a space group (number 0 and no Hall
// symbol) keeps the new crystal's "P1" in its H-M field, which is no group of it.
void spacegroup(AtomicFile& out)
{
  if (cb.sgnum == 0 && cb.sghall.empty())
    out.put(" Space group not set\n");
  else
    out.printf(" Space group - H-M: %s  Hall: %s  Number: %d\n", cb.sghm.c_str(), cb.sghall.c_str(), cb.sgnum);
}

void body(AtomicFile& out)
{
  // 1, 2.
  header(out);
  crystalname(out, 1);
  spacegroup(out);
  rhombmark(out, 1);
  // 3, 4.
  cellline(out, 1);
  cellvolume(out);
  axes(out, 1);
  // 5, 6.
  if (cb.ntwin > 0 && !cb.epion) {
    twinlaws(out);
    if (cb.ncp > 0) compositionplanes(out);
  }
  if (cb.nstri > 0) striations(out);
  // 7, 8, 9.
  // With epitaxial crystals, the host's forms and its own faces, corners and edges; each
  // guest lists its own.
  const Individual host = individual(1);
  if (cb.epion) {
    forms(out, 1, cb.formlast(1), formfacecounts(host.faces.first, host.faces.last), false);
    counts(out, size(host.faces), size(host.corners), size(host.edges));
  } else {
    forms(out, 1, cb.nform, formfacecounts(1, cb.nface), false);
    counts(out, cb.nface, cb.ncorn, cb.nedge);
    if (twins()) twincounts(out);
  }
  // 10, 11.
  if (cb.nfill > 0) fills(out);
  if (cb.listdetail) {
    int f = cb.nface, c = cb.ncorn, e = cb.nedge;
    if (twins()) {
      c = crosscorners().first - 1;
      e = ownedges().last;
    }
    if (cb.epion) {
      f = host.faces.last;
      c = host.corners.last;
      e = host.edges.last;
    }
    listfaces(out, 0, 1, f, 1, c, 1, e);
  }
  // 12, 13.
  if (cb.epion) {
    for (int n = 2; n <= lastxtl(); n++) guest(out, n);
    // Each crystal counted its own; the corners and edges where they cross, after them.
    crosscounts(out, "\n");
  }
  if (cb.listdetail) extraedges(out);
  // 14, 15.
  if (sb.listangles) writeangles(out);
  writeareas(out);
}

}  // namespace

void writeresults()
{
  char path[512];
  if (!startpath(path, sizeof path, kReportName)) {
    msgbox("Error opening RESULTS.VXO file");
    return;
  }
  AtomicFile out(path);
  if (!out.opened()) {
    msgbox("Error opening RESULTS.VXO file");
    return;
  }
  body(out);
  if (!out.ok() || !out.commit()) {
    msgbox("Error writing RESULTS.VXO file");
    return;
  }
  setftype(0, "TEXT", "VORX", path);
}

}  // namespace vx
