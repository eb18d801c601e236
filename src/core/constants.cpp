#include "core/constants.h"

#include <cstring>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/guests.h"
#include "core/state_block.h"

namespace vx {

void initconstants()
{
  // Tolerances.
  sb.tolzero = 5e-9;
  sb.eps = 5e-7;       // equality of reals and determinants
  sb.eps2 = 2e-5;
  sb.tolsect = 0.001;  // sections

  // Constants. The program works with pi = 3.1415927 throughout: printed angles and
  // the stored files depend on it, so neither M_PI nor std::numbers is used.
  sb.sqrt2 = 1.4142135623730951;
  sb.degrad = 0.01745329277777778;  // 3.1415927 / 180
  sb.rsqrt3 = 0.5773503;
  sb.pi = 3.1415927;
  sb.twopi = 6.2831854;
  sb.halfpi = 1.57079635;
  cb.root3h = 0.8660254037844386;

  // Capacities of the model.
  cb.maxfpc = kMaxFpc;
  cb.maxform = kMaxForm;
  cb.maxcp = kMaxCp;
  cb.maxlint = kMaxLint;
  cb.maxxtl = kMaxXtl;
  cb.maxfill = kMaxFill;
  cb.maxface = kMaxFace;
  cb.maxcorn = kMaxCorn;
  cb.maxedge = kMaxEdge;
  cb.maxgrow = kMaxGrow;
  sb.maxseccorn = kMaxSecCorn;
  sb.maxsecedge = kMaxSecEdge;
}

void clearmodel()
{
  std::memset(static_cast<void*>(&cb), 0, sizeof cb);
  sb.clear();
  initconstants();
  zonesetup();
}

}  // namespace vx
