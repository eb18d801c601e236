// Epitaxial (guest) crystals 2..nxtl on the main (host) crystal 1: each guest is
// calculated on its own, cut by its contact plane, turned so that its contact face lies
// against the host face of its relation with the two directions parallel, moved onto
// that face, and finally all crystals may be intersected for their intercrystal edges.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/messages.h"
#include "core/restore.h"
#include "core/state_block.h"
#include "core/tolerances.h"

namespace vx {

namespace {

// Gap between the host face and the guest's contact plane (model units): the program
// holds 0.001 in single precision.
constexpr double kContactGap = static_cast<double>(0.001f);

// An empty run for guest n (skipped), so that the runs of all crystals stay contiguous
// and the last crystal's runs end at nface, ncorn and nedge.
void emptyrun(int n)
{
  cb.facefirst(n) = cb.nface + 1;
  cb.facelast(n) = cb.nface;
  cb.cornfirst(n) = cb.ncorn + 1;
  cb.cornlast(n) = cb.ncorn;
  cb.edgefirst(n) = cb.nedge + 1;
  cb.edgelast(n) = cb.nedge;
}

// Step 3: faces, corners, edges and closure of guest n on its own. False on abort.
bool calcguest()
{
  cb.twinmode = 0;
  cb.nactwk = 0;
  sb.iabort = 0;
  if (!solidstages(true, false)) return false;
  int open = 0;
  closetest(open);
  return !sb.iabort;
}

// First face of the host with the host face of guest n's relation; 0 when none.
int hostface(int n)
{
  for (int f = 1; f <= cb.facelast(1); f++) {
    bool same = true;
    for (int k = 1; k <= 3 && same; k++)
      same = cb.cartmode != 0 ? std::fabs(cb.facecart(f, k) - cb.epicart(k, 1, 1, n)) <= sb.eps
                              : cb.facehkl(f, k) == cb.epirel(k, 1, 1, n);
    if (same) return f;
  }
  return 0;
}

// Step 4: the contact cut of guest n. Returns 0 when the host face is missing (the
// message has been shown), -1 on abort, 1 when cut.
int contactcut(int n)
{
  cb.ncp = 1;
  cb.ntwin = 1;
  cb.cpkind(1) = 1;
  for (int k = 1; k <= 3; k++) {
    cb.cphkl(k, 1) = cb.epirel(k, 1, 2, n);
    cb.cpcart(k, 1) = cb.epicart(k, 1, 2, n);
  }
  int f = hostface(n);
  if (f == 0) {
    cb.twinmode = 0;
    cb.ntwin = 0;
    msgbox("Epitaxial face not found on host crystal");
    return 0;
  }
  cb.epihostd(n) = cb.facedist(f);
  cutplanes();
  cb.ntwin = 0;
  if (sb.iabort) return -1;
  findedges();
  if (sb.iabort) return -1;
  int open = 0;
  closetest(open);
  return sb.iabort ? -1 : 1;
}

// Step 5: host face normal to +y and host direction to +z for crystals 1..n - 1; the
// guest's contact face against it (normal to -y) with its direction along +z.
void orient(int n)
{
  cb.ixtl = n;
  alignxtl(1, 0);
  rotmodel(1);
  alignxtl(2, 0);
  rotviewabout(3, 180.0);
  rotmodel(2);
}

// Steps 6 and 7: guest n moves by v (corners; face distances by n . v).
void shift(int n, const double* v)
{
  for (int c = cb.cornfirst(n); c >= 1 && c <= cb.cornlast(n); c++)
    for (int k = 1; k <= 3; k++) cb.cornxyz(k, c) += v[k - 1];
  for (int f = cb.facefirst(n); f >= 1 && f <= cb.facelast(n); f++)
    cb.facedist(f) += cb.facenorm(1, f) * v[0] + cb.facenorm(2, f) * v[1] + cb.facenorm(3, f) * v[2];
}

// How far a contact guest reaches below its centre towards the host face (along -y
// once turned): its contact distance, unless the contact plane there misses it, when
// its corner or face nearest the host is what rests on the face.
double contactdepth(int n)
{
  double depth = -HUGE_VAL;
  for (int c = cb.cornfirst(n); c >= 1 && c <= cb.cornlast(n); c++) depth = std::max(depth, -cb.cornxyz(2, c));
  return depth > -HUGE_VAL && depth < cb.epidist(n) - kCut ? depth : cb.epidist(n);
}

void place(int n)
{
  double s = cb.epidist(n);
  if (cb.epitype(n) != 2) s = contactdepth(n) + cb.epihostd(n) + kContactGap;
  const double up[3] = {0.0, s, 0.0};
  shift(n, up);
  if (!cb.epitrflag(n)) return;
  const double along[3] = {0.0, 0.0, cb.epitrans(1, n)};
  const double across[3] = {cb.epitrans(2, n), 0.0, 0.0};
  if (cb.epitrans(1, n) != 0.0) shift(n, along);
  if (cb.epitrans(2, n) != 0.0) shift(n, across);
}

// While the growth zones are drawn, how far guest n has grown: its forms' central
// distances now against those entered (formdist0 holds them then); 1 when it has none.
double grown(int n)
{
  double now = 0.0, full = 0.0;
  for (int k = std::max(cb.formfirst(n), 1); k <= std::min({cb.formlast(n), cb.nform, kMaxForm}); k++) {
    now += cb.formdist(k);
    full += cb.formdist0(k);
  }
  return now > 0.0 && full > 0.0 ? now / full : 1.0;
}

// Step 8: the whole model back into crystal 1's standard frame (a* along +x, c along
// +z), through the work slot nxtl + 1 of the relation tables.
void standardframe(int n)
{
  int w = cb.nxtl + 1;
  static const int face[3] = {1, 0, 0}, dir[3] = {0, 0, 1};
  for (int k = 1; k <= 3; k++) {
    cb.epirel(k, 1, 1, w) = face[k - 1];
    cb.epirel(k, 2, 1, w) = dir[k - 1];
    cb.epicart(k, 1, 1, w) = face[k - 1];
    cb.epicart(k, 2, 1, w) = dir[k - 1];
  }
  cb.ixtl = w;
  alignxtl(1, 0);
  rotviewabout(3, -90.0);
  rotmodel(0);
  cb.ixtl = n;
}

}  // namespace

void epitaxy()
{
  cb.keeprep = 0;
  // The work slot nxtl + 1 must exist.
  if (cb.nxtl > cb.maxxtl || cb.nxtl + 1 > kXtlSlots) {
    limitwarn(cb.maxxtl, "crystals");
    sb.iabort = 1;
    return;
  }
  int last = cb.nxtl;
  for (int n = 2; n <= last; n++) {
    cb.ixtl = n;
    // A zone leaves out a guest before its start time, and every guest while the host
    // has not grown: there is no host face yet to carry it.
    if (cb.zoning && (cb.epinotyet(n) || cb.epinotyet(1))) {
      emptyrun(n);
      continue;
    }
    if (cb.formfirst(n) < 1 || cb.formlast(n) < cb.formfirst(n)) {
      char text[96];
      std::snprintf(text, sizeof text, "No forms found for epitaxial crystal %d - will be skipped", n - 1);
      msgbox(text);
      emptyrun(n);
      continue;
    }
    if (!calcguest()) return;
    // A contact guest of a growth zone is cut and placed at the contact distance grown
    // with it, as the host face it lies on has grown with the host.
    Restore keepdist(cb.epidist(n));
    if (cb.zoning && cb.epitype(n) == 1) cb.epidist(n) *= grown(n);
    if (cb.epitype(n) == 1) {
      int cut = contactcut(n);
      if (cut < 0) return;
      if (cut == 0) continue;
    }
    orient(n);
    place(n);
    standardframe(n);
  }
  cb.nxedge = cb.nedge;
  if (cb.interedges) {
    cb.ntwin = 1;
    cb.twinmode = 2;
    cb.ncornind = cb.ncorn;
    {
      Restore keep(cb.epion);
      cb.epion = 0;  // the corner solver then searches all corners and faces from 1
      interpen();
    }
    if (!sb.iabort) cb.ntwin = 0;
  }
}

}  // namespace vx
