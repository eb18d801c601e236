#include "dialogs/crystal/topdat_data.h"

#include "core/crystal_block.h"
#include "core/cstrings.h"

namespace vx {

TopEdit topedit(const TwinOp& op)
{
  TopEdit e;
  e.position = op.kind == 2 ? 1 : 0;
  for (int k = 0; k < 3; k++) {
    e.hkl[k] = op.hkl[k];
    e.cart[k] = op.cart[k];
  }
  e.angle = op.angle;
  e.parent = op.parent;
  return e;
}

TwinOp twinopof(const TopEdit& e)
{
  TwinOp op;
  op.kind = e.position + 1;
  for (int k = 0; k < 3; k++) {
    op.hkl[k] = e.hkl[k];
    op.cart[k] = e.cart[k];
  }
  op.angle = e.angle;
  op.parent = e.parent;
  return op;
}

int TwinOpAdapter::last() const { return cb.ntwin; }

bool TwinOpAdapter::changed(int n) const
{
  TwinOp now = twinopof(edit), was = twinop(n);
  if (now.kind != was.kind || now.angle != was.angle) return true;
  if (!cartesian && now.parent != was.parent) return true;
  for (int k = 0; k < 3; k++)
    if (cartesian ? now.cart[k] != was.cart[k] : now.hkl[k] != was.hkl[k]) return true;
  return false;
}

std::string TwinOpAdapter::store(int n, bool)
{
  const TwinOp op = twinopof(edit);
  return cartesian ? storetwincart(n, op) : storetwinop(n, op);
}

std::string twinoptitle(const RecordNavigator& nav)
{
  return strformat("%s twin operator number %d", nav.verb(), nav.shown());
}

}  // namespace vx
