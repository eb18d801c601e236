#include "core/freshstart.h"

#include <algorithm>

#include "core/capacity.h"
#include "core/cell.h"
#include "core/crystal_block.h"
#include "core/crystaltables.h"
#include "core/engine.h"
#include "core/guests.h"
#include "core/lastface.h"
#include "core/modes.h"
#include "core/state_block.h"

namespace vx {

namespace {

// One crystal's slice of a per-crystal table (the crystal is the last index), set to
// what a fresh model holds there: zero, or empty.
template <class T, TabName N, int Lo, int X>
void blank(BasicTab<T, N, Lo, X>& t, int n)
{
  t(n) = T{};
}

template <class T, TabName N, int A, int X>
void blank(BasicTab<T, N, 1, A, X>& t, int n)
{
  std::fill_n(t.ptr(1, n), A, T{});
}

template <class T, TabName N, int A, int B, int X>
void blank(BasicTab<T, N, 1, A, B, X>& t, int n)
{
  std::fill_n(t.ptr(1, 1, n), A * B, T{});
}

template <class T, TabName N, int A, int B, int C, int X>
void blank(BasicTab<T, N, 1, A, B, C, X>& t, int n)
{
  std::fill_n(t.ptr(1, 1, 1, n), A * B * C, T{});
}

}  // namespace

void clearcrystal(int n)
{
  crystaltables([n](auto& t) { blank(t, n); });
  if (n <= kSymMatXtl) {
    blank(cb.nsymmat, n);
    blank(cb.symmat, n);
  }
  clearsymmetry(n);
  cb.epitstart(n) = 0.0;
  cb.epitend(n) = 1.0;
  cb.formfirst(n) = cb.nform + 1;
  cb.formlast(n) = cb.nform;
}

void clearsymmetry(int n)
{
  cb.xtlclass(n) = 0;
  cb.xtlsys(n) = 0;
  cb.rhombax(n) = 0;
  setcell(n, kUnitCell);
}

void resetspacegroup()
{
  cb.sgnum = 0;
  cb.sgvol1 = 0;
  cb.sgentry = 0;
  cb.sgnumstr = "";
  cb.sghm = "P1";
  cb.sghall = "";
  cb.dhfunc = 0;
  cb.dhk = 1.0;
  cb.dhmax[0] = cb.dhmax[1] = cb.dhmax[2] = 6;
  cb.dhnforms = 20;
  cb.lattice = 0;
  cb.latcode = 0;
  cb.nsymxyz = 0;
}

void resetnewmodel()
{
  cb.nactive = 0;
  cb.ixtl = 1;
  cb.nxtl = 1;
  cb.nform = 0;
  cb.nface = 0;
  clearcrystal(1);
  resetspacegroup();
  cb.epion = 0;
  cb.twinon = 0;
  cb.ntwin = 0;
  cb.ncp = 0;
  cb.nfill = 0;
  cb.shadeon = 0;
  for (double& a : cb.initang) a = 0.0;
  cb.nstri = 0;
  cb.nsymop = 0;
  cb.nsymel = 0;
  for (int t = 1; t <= kMaxCp; t++) cb.twinparent(t) = 0;
  // The drawing's displacement and zoom belong to the data set they were made for.
  sb.origin[0] = sb.origin[1] = 0.0;
  sb.rescale = 1.0;
  zonesetup();
  // A face of the data set before is no face to measure the next one against.
  forgetlastface();
}

void resetforimport()
{
  // Before the model is emptied: leaving the stereonet puts back the drawing's
  // displacement, which resetnewmodel then clears.
  setmodelmode(kModelStandard);
  resetnewmodel();
}

}  // namespace vx
