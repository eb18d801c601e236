/*
 * Moves one composition plane between the table and the dialog's edited copy. The base adapter
 * handles the kind and leaves the direction to two virtual functions, which the Cartesian adapter
 * overrides to compare and store a normal.
 */
#include "dialogs/crystal/cpdat_data.h"

#include "core/crystal_block.h"
#include "core/cstrings.h"

namespace vx {

CpEdit cpedit(const CompPlane& p)
{
  CpEdit e;
  // Kind 1 gives position 1 and kind 2 gives position 0; planeof reverses it with the same
  // subtraction.
  e.position = 2 - p.kind;
  for (int k = 0; k < 3; k++) e.hkl[k] = p.hkl[k];
  return e;
}

CompPlane planeof(const CpEdit& e)
{
  CompPlane p;
  p.kind = 2 - e.position;
  for (int k = 0; k < 3; k++) p.hkl[k] = e.hkl[k];
  return p;
}

int PlaneAdapter::last() const { return cb.ncp; }

bool PlaneAdapter::changed(int n) const
{
  const CompPlane was = plane(n);
  return planeof(edit).kind != was.kind || directionchanged(was);
}

std::string PlaneAdapter::store(int n, bool) { return storeplaneof(n, planeof(edit)); }

std::string PlaneAdapter::refusal(int n) const { return planerefusal(n, plane(n)); }

bool PlaneAdapter::directionchanged(const CompPlane& was) const
{
  for (int k = 0; k < 3; k++)
    if (edit.hkl[k] != was.hkl[k]) return true;
  return false;
}

std::string PlaneAdapter::storeplaneof(int n, const CompPlane& p) { return storeplane(n, p); }

void CartPlaneAdapter::load(int n)
{
  // The base call fills kind and indices, which storeplaneof later passes on beside the normal.
  PlaneAdapter::load(n);
  const CompPlane p = plane(n);
  for (int k = 0; k < 3; k++) cart[k] = p.cart[k];
}

std::string CartPlaneAdapter::refusal(int n) const { return planecartrefusal(n, plane(n)); }

bool CartPlaneAdapter::directionchanged(const CompPlane& was) const
{
  // The comparison has no tolerance: 0 0 2 typed over a stored 0 0 1 counts as a change, though
  // the direction is the same.
  for (int k = 0; k < 3; k++)
    if (cart[k] != was.cart[k]) return true;
  return false;
}

std::string CartPlaneAdapter::storeplaneof(int n, const CompPlane& edited)
{
  CompPlane p = edited;
  for (int k = 0; k < 3; k++) p.cart[k] = cart[k];
  return storeplanecart(n, p);
}

std::string planetitle(const RecordNavigator& nav)
{
  return strformat("%s composition plane number %d", nav.verb(), nav.shown());
}

}  // namespace vx
