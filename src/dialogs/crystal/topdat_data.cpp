/*
 * Moves one twin operator between the operator table and the copy the dialog edits. load fills the
 * copy, changed compares it with the stored operator and store writes it back. The base adapter
 * does the steps common to both modes and leaves the direction to two virtual hooks,
 * directionchanged and storeop; the Cartesian adapter overrides these and load, keeping its vector
 * beside edit.
 */
#include "dialogs/crystal/topdat_data.h"

#include "core/crystal_block.h"
#include "core/cstrings.h"

namespace vx {

TopEdit topedit(const TwinOp& op)
{
  TopEdit e;
  e.position = op.kind == 2 ? 1 : 0;
  for (int k = 0; k < 3; k++) e.hkl[k] = op.hkl[k];
  e.angle = op.angle;
  e.parent = op.parent;
  return e;
}

TwinOp twinopof(const TopEdit& e)
{
  TwinOp op;
  op.kind = e.position + 1;
  for (int k = 0; k < 3; k++) op.hkl[k] = e.hkl[k];
  op.angle = e.angle;
  op.parent = e.parent;
  return op;
}

int TwinOpAdapter::last() const { return cb.ntwin; }

bool TwinOpAdapter::changed(int n) const
{
  TwinOp now = twinopof(edit), was = twinop(n);
  return now.kind != was.kind || now.angle != was.angle || directionchanged(was);
}

std::string TwinOpAdapter::store(int n, bool) { return storeop(n, twinopof(edit)); }

bool TwinOpAdapter::directionchanged(const TwinOp& was) const
{
  if (edit.parent != was.parent) return true;
  for (int k = 0; k < 3; k++)
    if (edit.hkl[k] != was.hkl[k]) return true;
  return false;
}

std::string TwinOpAdapter::storeop(int n, const TwinOp& op) { return storetwinop(n, op); }

void CartTwinOpAdapter::load(int n)
{
  TwinOpAdapter::load(n);
  const TwinOp op = twinop(n);
  for (int k = 0; k < 3; k++) cart[k] = op.cart[k];
}

// Exact comparison with the stored unit vector: a typed (0, 0, 2) against a stored (0, 0, 1)
// counts as a change although the direction is the same.
bool CartTwinOpAdapter::directionchanged(const TwinOp& was) const
{
  for (int k = 0; k < 3; k++)
    if (cart[k] != was.cart[k]) return true;
  return false;
}

std::string CartTwinOpAdapter::storeop(int n, const TwinOp& edited)
{
  TwinOp op = edited;
  for (int k = 0; k < 3; k++) op.cart[k] = cart[k];
  return storetwincart(n, op);
}

std::string twinoptitle(const RecordNavigator& nav)
{
  return strformat("%s twin operator number %d", nav.verb(), nav.shown());
}

}  // namespace vx
