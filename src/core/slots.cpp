/*
 * Guards the growth of the model tables. haveroom only tests and warns; takeslot builds on it and
 * also pins the count and raises sb.iabort, and the routines below pair each table's count with
 * its limit and name.
 */
#include "core/slots.h"

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/state_block.h"

namespace vx {

bool haveroom(int count, int need, int cap, const char* what, Report report)
{
  if (count + need <= cap) return true;
  // With count 200, need 1 and cap 200 the warning shows 201 for Reached, otherwise 200.
  limitwarn(report == Report::Reached ? count + need : cap, what);
  return false;
}

bool takeslot(int& count, int cap, const char* what, Report report)
{
  if (!haveroom(count, 1, cap, what, report)) {
    count = cap;
    sb.iabort = 1;
    return false;
  }
  ++count;
  return true;
}

bool newface(int& count, const char* what) { return takeslot(count, cb.maxface, what); }
bool newface() { return newface(cb.nface); }

bool newcorner(int& count) { return takeslot(count, cb.maxcorn, "corners"); }
bool newcorner() { return newcorner(cb.ncorn); }

bool newedge() { return takeslot(cb.nedge, cb.maxedge, "edges"); }

bool addcornface(int c, int f)
{
  if (!takeslot(cb.cornnf(c), cb.maxfpc, "faces on corner")) return false;
  // takeslot has already raised cornnf(c) through its reference, so the count now names the new
  // slot: a corner with 3 faces stores f in slot 4.
  cb.cornface(cb.cornnf(c), c) = f;
  return true;
}

bool oncorner(int c, int f)
{
  for (int s = 1; s <= cb.cornnf(c); s++)
    if (cb.cornface(s, c) == f) return true;
  return false;
}

bool newsymel() { return takeslot(cb.jwk, kMaxSymEl, "symmetry elements"); }

// Goes to haveroom, not takeslot, so a refusal neither changes nform nor sets sb.iabort; the
// caller must act on false.
bool formroom(const char* what, int need, Report report)
{
  return haveroom(cb.nform, need, cb.maxform, what, report);
}

bool newcpface() { return takeslot(cb.ncpface, kMaxCpFace, "composition-plane faces"); }

}  // namespace vx
