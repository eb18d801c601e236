#include "dialogs/crystal/cpdat_data.h"

#include "core/crystal_block.h"
#include "core/cstrings.h"

namespace vx {

CpEdit cpedit(const CompPlane& p)
{
  CpEdit e;
  e.position = 2 - p.kind;
  for (int k = 0; k < 3; k++) {
    e.hkl[k] = p.hkl[k];
    e.cart[k] = p.cart[k];
  }
  return e;
}

CompPlane planeof(const CpEdit& e)
{
  CompPlane p;
  p.kind = 2 - e.position;
  for (int k = 0; k < 3; k++) {
    p.hkl[k] = e.hkl[k];
    p.cart[k] = e.cart[k];
  }
  return p;
}

int PlaneAdapter::last() const { return cb.ncp; }

bool PlaneAdapter::changed(int n) const
{
  CompPlane now = planeof(edit), was = plane(n);
  if (now.kind != was.kind) return true;
  for (int k = 0; k < 3; k++)
    if (cartesian ? now.cart[k] != was.cart[k] : now.hkl[k] != was.hkl[k]) return true;
  return false;
}

std::string PlaneAdapter::store(int n, bool)
{
  const CompPlane p = planeof(edit);
  return cartesian ? storeplanecart(n, p) : storeplane(n, p);
}

std::string planetitle(const RecordNavigator& nav)
{
  return strformat("%s composition plane number %d", nav.verb(), nav.shown());
}

}  // namespace vx
