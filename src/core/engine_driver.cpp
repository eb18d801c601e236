// The calculation driver: runs the engine stages in order over the entered tables and
// leaves the computed tables, the viewing orientation and the extents for the drawing.
#include <cmath>
#include <cstring>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/engine_faces.h"
#include "core/engine_twins.h"
#include "core/keepscale.h"
#include "core/matrix.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "core/ui.h"

namespace vx {

namespace {

// Interpenetration twins ignore composition planes; offer to delete them.
void asktwinplanes()
{
  if (cb.ntwin > 0 && cb.twinmode != 0 && cb.ncp > 0) {
    ui::Answer a = ui::question(ui::Ask::YesNo, "",
                                "You have selected interpenetration twins\n"
                                "but composition planes are present -\n"
                                "do you want to delete composition planes?");
    if (a == ui::Answer::Yes) cb.ncp = 0;
  }
}

// Step 6: cut the main crystal, build the individuals and, for twinmode 2, their
// intercrystal edges. Returns false when a stage aborted.
bool calctwins()
{
  sb.iabort = 0;
  UncutCrystal uncut;
  if (cb.twinmode == 0) {
    cutplanes(&uncut);
    if (sb.iabort) return false;
    findedges();
    if (sb.iabort) return false;
  }
  cb.nxtl = 1;
  twinxtl(uncut);
  // Also when a limit stopped the individuals: those made keep their own edges.
  cb.nxedge = cb.nedge;
  if (sb.iabort) return false;
  if (cb.twinmode == 2) {
    interpen();
    if (sb.iabort) return false;
  }
  cb.twinon = 2;
  return true;
}

// Step 8: centre of each face = mean of the end points of its edges; a face
// without edges keeps (0, 0, 0, 0).
void facecentres()
{
  int nf = cb.nxtl > 0 ? cb.facelast(cb.nxtl) : cb.nface;
  int ne = cb.nxtl > 0 ? cb.edgelast(cb.nxtl) : cb.nedge;
  for (int f = 1; f <= nf; f++)
    for (int k = 1; k <= 4; k++) cb.facecen(f, k) = 0.0;
  for (int e = 1; e <= ne; e++)
    for (int s = 3; s <= 4; s++) {
      int f = cb.edgecf(s, e);
      for (int c = 1; c <= 2; c++) {
        int corner = cb.edgecf(c, e);
        for (int k = 1; k <= 3; k++) cb.facecen(f, k) += cb.cornxyz(k, corner);
      }
      cb.facecen(f, 4) += 2.0;
    }
  for (int f = 1; f <= nf; f++)
    if (cb.facecen(f, 4) > 1.0)
      for (int k = 1; k <= 3; k++) cb.facecen(f, k) /= cb.facecen(f, 4);
}

// Steps 11 and 12: largest corner distance, centre of the bounding box, axis factor.
void extents()
{
  double lo[3] = {99999.9, 99999.9, 99999.9};
  double hi[3] = {-99999.9, -99999.9, -99999.9};
  cb.maxrad = 0.0;
  for (int c = 1; c <= cb.ncorn; c++) {
    double r2 = 0.0;
    for (int k = 1; k <= 3; k++) {
      double x = cb.cornxyz(k, c);
      r2 += x * x;
      lo[k - 1] = std::min(lo[k - 1], x);
      hi[k - 1] = std::max(hi[k - 1], x);
    }
    cb.maxrad = std::max(cb.maxrad, std::sqrt(r2));
  }
  for (int k = 0; k < 3; k++) sb.boxcen[k] = (lo[k] + hi[k]) / 2.0;
  double cell = std::max({cb.cella(1), cb.cellb(1), cb.cellc(1)});
  cb.axisfac = cell > 0.0 ? cb.maxrad / cell : 0.0;
}

// The orientation set up for the model, with the user's turn (userrot) and clinographic
// frame put back when the view is kept.
void orientmodel(bool keep, const double* userrot, int clino)
{
  setorient();
  if (!keep) return;
  std::memcpy(sb.viewmat, userrot, 9 * sizeof(double));
  rotmodel(0);
  unitmat(sb.viewmat);
  // The buttons turn about the axes of the frame the model is shown in.
  if (clino) {
    std::memcpy(sb.clinoaxes, cb.clinomat, sizeof sb.clinoaxes);
    sb.clino = 1;
  } else {
    unitmat(sb.clinoaxes);
    sb.clino = 0;
  }
}

}  // namespace


bool modelstages()
{
  cb.nxedge = cb.nedge;
  if (cb.twinon && !calctwins()) return false;
  if (cb.epion) {
    sb.iabort = 0;
    epitaxy();
    if (sb.iabort) return false;
    cb.epion = 2;
  }
  return true;
}

void calcxtl()
{
  asktwinplanes();
  busyon();
  // The view to keep (a request for this calculation only): the turn the user applied
  // since the orientation was set up, and whether it is shown clinographically.
  const bool keep = cb.keeporient != 0;
  cb.keeporient = 0;
  double userrot[9];
  std::memcpy(userrot, sb.keptmat, sizeof userrot);
  const int clino = sb.clino;
  // Without forms nothing is computed: the tables keep the last calculation as it is
  // shown.
  if (cb.formfirst(1) < 1 || cb.formlast(1) < cb.formfirst(1)) {
    calcmain();
    busyoff();
    return;
  }

  calcmain();
  const bool whole = sb.iabort == 0 && modelstages();
  if (whole) facecentres();
  // A calculation that stopped at a limit leaves what it computed in the same
  // orientation as a whole one: the drawing, the axes picture and the turns all read
  // the model, and the frame and the kept turn describe it. A data file's own
  // orientation stays for the calculation that completes.
  const int orifile = cb.orifile;
  orientmodel(keep, userrot, clino);
  if (!whole) {
    cb.orifile = orifile;
    busyoff();
    return;
  }
  extents();
  keepscale(0);
  busyoff();
}

void calcmain()
{
  cb.naddcorn = 0;
  cb.naddedge = 0;
  cb.imagedges = 0;
  if (cb.formfirst(1) < 1 || cb.formlast(1) < cb.formfirst(1)) {
    msgbox("No forms found for main crystal - aborting calculation");
    sb.iabort = 1;
    return;
  }
  if (!calcsolid(false)) return;
  cb.nrealface = cb.nface;

  int open = 0;
  closetest(open);
  if (open && cb.imagedges) addbounds();
}

bool calcsolid(bool keepfaces, void (*search)())
{
  cb.keeprep = 0;
  cb.ncorn = 0;
  cb.nedge = 0;
  if (!keepfaces) cb.nface = 0;
  cb.ncpface = 0;
  cb.ixtl = 1;
  setpgnum();
  cb.nactwk = 0;
  sb.iabort = 0;
  return solidstages(!keepfaces, true, search);
}

bool solidstages(bool makefaces, bool symels, void (*search)())
{
  if (cb.cartmode == 0) {
    if (makefaces) {
      expandforms();
      if (sb.iabort) return false;
    }
    setupfaces();
    if (sb.iabort) return false;
    if (symels) setsymel();
  } else {
    if (makefaces) {
      cartforms();
      if (sb.iabort) return false;
    }
    cartreset();
    if (sb.iabort) return false;
    if (symels) cartsymel();
  }
  if (sb.iabort) return false;

  const int ncorn = cb.ncorn, nedge = cb.nedge;
  search();
  if (sb.iabort) return false;
  const bool sectors = cb.cartmode == 0 && cb.nactwk > 0;
  if (sectors) {
    dropsectors();
    if (sb.iabort) return false;
  }
  findedges();
  if (sb.iabort) return false;
  // The sector planes stand for mirrors of the faces, which a cell within rounding of
  // its class only nearly has: the corners of one sector may then fall short of a
  // solid. The search over all faces closes whatever the faces close.
  if (sectors && !solidclosed()) {
    cb.ncorn = ncorn;
    cb.nedge = nedge;
    setupallfaces();
    if (sb.iabort) return false;
    search();
    if (sb.iabort) return false;
    findedges();
  }
  return sb.iabort == 0;
}

void setorient()
{
  if (cb.orifile) {
    unitmat(sb.keptmat);
    std::memcpy(sb.viewmat, cb.filemat, sizeof sb.viewmat);
    rotmodel(0);
    sb.clino = 0;
    unitmat(sb.clinoaxes);
    cb.orifile = 0;
  } else {
    unitmat(sb.viewmat);
    if (cb.initang[0] != 0.0 || cb.initang[1] != 0.0 || cb.initang[2] != 0.0) initrot();
    if (cb.modelmode == kModelStereonet) {
      // Stereonet: the frame is turned by 90 degrees about y.
      static const double about_y[9] = {0, 0, -1, 0, 1, 0, 1, 0, 0};
      sb.clino = cb.clinoinit ? 1 : 0;
      std::memcpy(sb.clinoaxes, about_y, sizeof about_y);
      matmul3(sb.clinoaxes, sb.viewmat);
    } else if (cb.clinoinit) {
      sb.clino = 1;
      std::memcpy(sb.clinoaxes, cb.clinomat, sizeof cb.clinomat);
      matmul3(sb.clinoaxes, sb.viewmat);
    } else {
      sb.clino = 0;
      unitmat(sb.clinoaxes);
    }
    rotmodel(0);
    unitmat(sb.keptmat);
  }
  std::memcpy(cb.filemat, sb.viewmat, sizeof cb.filemat);
}

}  // namespace vx
