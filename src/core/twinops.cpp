#include "core/twinops.h"

#include <algorithm>
#include <string>

#include "core/cartvec.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/engine.h"
#include "core/guests.h"
#include "core/messages.h"
#include "core/ui.h"

namespace vx {

namespace {

// A dialog's table that is full (capacity entries) only warns: unlike a table the
// calculation fills (slots.h), nothing is aborted, so the picture is still drawn.
bool hasroom(int count, int capacity, const char* what)
{
  if (count < capacity) return true;
  limitwarn(count, what);
  return false;
}

void settwinop(int t, const TwinOp& op)
{
  cb.twinkind(t) = op.kind;
  for (int k = 1; k <= 3; k++) cb.twinhkl(k, t) = op.hkl[k - 1];
  cb.twinangle(t) = op.angle == 0.0 ? 180.0 : op.angle;
  cb.twinparent(t) = op.parent;
}

// twinoprefusal; the indices are tested only when they are what defines the operator.
std::string oprefusal(int t, const TwinOp& op, bool indices)
{
  if (op.kind != 1 && op.kind != 2) return "The operation type must be 1 (reflection) or 2 (rotation)";
  if (indices && hklzero(op.hkl)) return kZeroIndices;
  if (!(op.angle >= kTwinAngleMin && op.angle <= kTwinAngleMax))
    return strformat("The angle must lie between %g and %g degrees", kTwinAngleMin, kTwinAngleMax);
  if (op.parent >= 0 && op.parent < t) return {};
  if (t == 1) return "Parent twin of operator 1 must be 0 (the main crystal)";
  return strformat("Parent twin of operator %d must be 0 (the main crystal) or an earlier operator (1 to %d)", t,
                   t - 1);
}

// Asks the Delete question of an entry: true on Yes.
bool askdelete(const std::string& question) { return ui::question(ui::Ask::YesNo, "", question) == ui::Answer::Yes; }

std::string planekindrefusal(int kind)
{
  if (kind == 1 || kind == 2) return {};
  return "The plane type must be 1 (indexed plane) or 2 (rhombic section)";
}

// What refuses plane n in either mode before its indices or normal are looked at.
std::string planebaserefusal(int n, const CompPlane& p)
{
  std::string why = noplane(n);
  return why.empty() ? planekindrefusal(p.kind) : why;
}

}  // namespace

bool twinsmayopen()
{
  if (cb.epion == 0) return true;
  if (ui::question(ui::Ask::YesNo, "", "Epitaxial crystals are present - do you want to delete them ?") !=
      ui::Answer::Yes)
    return false;
  dropguests();
  return true;
}

// --- twin operators ---------------------------------------------------------------

int maxtwinops() { return std::min(cb.maxcp, cb.maxxtl - 1); }

std::string twinaddrefusal()
{
  if (cb.ntwin >= maxtwinops()) return {};
  // With scaling on, the new individual is scaled by 1 - (ntwin + 1) x: it has to keep a size.
  if (cb.twinscaleon == 0 || (cb.ntwin + 1) * cb.twinscalex < 1.0) return {};
  return strformat("With scaling by 1 - t x and x = %g there is no room for twin operator %d: make x smaller first",
                   cb.twinscalex, cb.ntwin + 1);
}

bool addtwinop()
{
  if (!hasroom(cb.ntwin, maxtwinops(), "twin operators")) return false;
  if (!twinaddrefusal().empty()) return false;
  settwinop(++cb.ntwin, TwinOp{});
  return true;
}

TwinOp twinop(int t)
{
  TwinOp op;
  op.kind = cb.twinkind(t);
  for (int k = 1; k <= 3; k++) {
    op.hkl[k - 1] = cb.twinhkl(k, t);
    op.cart[k - 1] = cb.twincart(k, t);
  }
  op.angle = cb.twinangle(t);
  op.parent = cb.twinparent(t);
  return op;
}

std::string twinoprefusal(int t, const TwinOp& op)
{
  std::string why = notwinop(t);
  return why.empty() ? oprefusal(t, op, true) : why;
}

std::string storetwinop(int t, const TwinOp& op)
{
  if (std::string why = twinoprefusal(t, op); !why.empty()) return why;
  settwinop(t, op);
  return {};
}

bool addtwincart()
{
  if (!addtwinop()) return false;
  const TwinOp fresh;
  for (int k = 1; k <= 3; k++) cb.twincart(k, cb.ntwin) = fresh.cart[k - 1];
  return true;
}

// What storetwincart stores of op: its kind and angle, with operator t's indices and parent.
TwinOp cartkept(int t, const TwinOp& op)
{
  TwinOp now = twinop(t);
  now.kind = op.kind;
  now.angle = op.angle;
  return now;
}

std::string twincartrefusal(int t, const TwinOp& op)
{
  if (std::string why = notwinop(t); !why.empty()) return why;
  if (std::string why = oprefusal(t, cartkept(t, op), false); !why.empty()) return why;
  return cartzero(op.cart) ? cartzerotext(op.cart) : std::string();
}

std::string storetwincart(int t, const TwinOp& op)
{
  if (std::string why = twincartrefusal(t, op); !why.empty()) return why;
  double unit[3];
  cartunit(op.cart, unit);  // a vector without direction has been refused
  settwinop(t, cartkept(t, op));
  for (int k = 1; k <= 3; k++) cb.twincart(k, t) = unit[k - 1];
  return {};
}

void removetwinop(int t)
{
  if (t < 1 || t > cb.ntwin) return;
  const int gone = cb.twinparent(t);
  for (int s = t; s < cb.ntwin; s++) {
    cb.twinkind(s) = cb.twinkind(s + 1);
    for (int k = 1; k <= 3; k++) {
      cb.twinhkl(k, s) = cb.twinhkl(k, s + 1);
      cb.twincart(k, s) = cb.twincart(k, s + 1);
    }
    cb.twinangle(s) = cb.twinangle(s + 1);
    // An individual built on the removed one is built on what that one was built on.
    int p = cb.twinparent(s + 1);
    cb.twinparent(s) = p == t ? gone : p > t ? p - 1 : p;
  }
  cb.twinparent(cb.ntwin) = 0;
  cb.ntwin--;
}

std::string notwinop(int t)
{
  if (t >= 1 && t <= cb.ntwin) return {};
  return strformat("There is no twin operator number %d", t);
}

bool deletetwinop(int t)
{
  if (!notwinop(t).empty() || !askdelete(strformat("Delete twin operator number %d ?", t))) return false;
  removetwinop(t);
  cb.nxtl = 1;
  return true;
}

TwinSettings twinsettings()
{
  TwinSettings s;
  s.mode = cb.twinmode;
  s.showcpedges = cb.showcpedges != 0;
  s.edgesinfaces = cb.edgesinfaces != 0;
  s.scaleon = cb.twinscaleon != 0;
  s.x = cb.twinscalex;
  return s;
}

std::string applytwinsettings(const TwinSettings& s)
{
  if (s.mode < 0 || s.mode > 2) return "The kind of twin must be 0, 1 or 2";
  if (!(s.x >= kTwinScaleMin && s.x <= kTwinScaleMax))
    return strformat("x must lie between %g and %g", kTwinScaleMin, kTwinScaleMax);
  // The last individual is scaled by 1 - ntwin x: it has to keep a size.
  if (cb.ntwin * s.x >= 1.0)
    return strformat("With %d twin operators x must be below %g, so that 1 - %d x stays above zero", cb.ntwin,
                     1.0 / cb.ntwin, cb.ntwin);
  cb.twinmode = s.mode;
  cb.twinon = cb.ntwin != 0 ? 1 : 0;
  cb.showcpedges = s.showcpedges ? 1 : 0;
  cb.edgesinfaces = s.edgesinfaces ? 1 : 0;
  cb.twinscaleon = s.scaleon ? 1 : 0;
  cb.twinscalex = s.x;
  settwinscales();
  if (cb.twinmode != 0 && cb.ncp != 0 &&
      ui::question(ui::Ask::YesNo, "",
                   "You have selected interpenetration twins\nbut composition planes are present -\n"
                   "do you want to delete composition planes?") == ui::Answer::Yes)
    cb.ncp = 0;
  return {};
}

// --- composition planes -----------------------------------------------------------

bool addplane(const CompPlane& p)
{
  if (!hasroom(cb.ncp, cb.maxcp, "composition planes")) return false;
  cb.cpkind(++cb.ncp) = p.kind;
  for (int k = 1; k <= 3; k++) cb.cphkl(k, cb.ncp) = p.hkl[k - 1];
  return true;
}

CompPlane plane(int n)
{
  CompPlane p;
  p.kind = cb.cpkind(n);
  for (int k = 1; k <= 3; k++) {
    p.hkl[k - 1] = cb.cphkl(k, n);
    p.cart[k - 1] = cb.cpcart(k, n);
  }
  return p;
}

std::string planerefusal(int n, const CompPlane& p)
{
  if (std::string why = planebaserefusal(n, p); !why.empty()) return why;
  // Both kinds take their normal from the indices (a rhombic section through the twin
  // axis as well).
  return hklzero(p.hkl) ? kZeroIndices : std::string();
}

std::string storeplane(int n, const CompPlane& p)
{
  if (std::string why = planerefusal(n, p); !why.empty()) return why;
  cb.cpkind(n) = p.kind;
  for (int k = 1; k <= 3; k++) cb.cphkl(k, n) = p.hkl[k - 1];
  return {};
}

bool addplanecart(const CompPlane& p)
{
  if (!addplane(p)) return false;
  for (int k = 1; k <= 3; k++) cb.cpcart(k, cb.ncp) = p.cart[k - 1];
  return true;
}

std::string planecartrefusal(int n, const CompPlane& p)
{
  if (std::string why = planebaserefusal(n, p); !why.empty()) return why;
  return cartzero(p.cart) ? cartzerotext(p.cart) : std::string();
}

std::string storeplanecart(int n, const CompPlane& p)
{
  if (std::string why = planecartrefusal(n, p); !why.empty()) return why;
  double unit[3];
  cartunit(p.cart, unit);  // a normal without direction has been refused
  cb.cpkind(n) = p.kind;
  for (int k = 1; k <= 3; k++) cb.cpcart(k, n) = unit[k - 1];
  return {};
}

void removeplane(int n)
{
  if (n < 1 || n > cb.ncp) return;
  for (int s = n; s < cb.ncp; s++) {
    cb.cpkind(s) = cb.cpkind(s + 1);
    for (int k = 1; k <= 3; k++) {
      cb.cphkl(k, s) = cb.cphkl(k, s + 1);
      cb.cpcart(k, s) = cb.cpcart(k, s + 1);
    }
  }
  cb.ncp--;
}

std::string noplane(int n)
{
  if (n >= 1 && n <= cb.ncp) return {};
  return strformat("There is no composition plane number %d", n);
}

bool deleteplane(int n)
{
  if (!noplane(n).empty() || !askdelete(strformat("Delete composition plane number %d ?", n))) return false;
  removeplane(n);
  return true;
}

}  // namespace vx
