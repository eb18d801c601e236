/*
 * Copies the section held in the section tables into the crystal's own corner and edge tables,
 * behind their last used entries. The tables are checked first, then the room, and only then is
 * anything written, so a refusal leaves the crystal as it was. ncorn and nedge stay unchanged;
 * naddcorn and naddedge count the additions, and a nonzero naddcorn turns a second call away.
 */
#include "core/secedges.h"

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/modes.h"

namespace vx {

namespace {

// The section tables as the last single-section drawing left them: every edge joins
// two of the section's corners and lies on one or two faces of the crystal.
bool usablesection()
{
  if (cb.modelmode != kModelSection || cb.sectype != 0) return false;
  if (cb.nsecedge < 1 || cb.nsecedge > kMaxSecEdge) return false;
  if (cb.nseccorn < 1 || cb.nseccorn > kSecCornSlots) return false;
  for (int i = 1; i <= cb.nsecedge; i++) {
    for (int end = 1; end <= 2; end++) {
      // Corner numbers start at 1 and are later added to ncorn, so one outside 1..nseccorn would
      // tie the edge to a wrong corner.
      int c = cb.secedgecorn(end, i);
      if (c < 1 || c > cb.nseccorn) return false;
    }
    int nf = cb.secedgenf(i);
    if (nf < 1 || nf > 2) return false;
    for (int s = 1; s <= nf; s++)
      if (cb.secedgeface(s, i) < 1 || cb.secedgeface(s, i) > cb.nface) return false;
  }
  return true;
}

bool hidden(int i) { return cb.secedgehide(i) != 0; }

}  // namespace

SecEdgesResult addsectionedges()
{
  if (cb.naddcorn != 0) return SecEdgesResult::AlreadyAdded;
  if (!usablesection()) {
    msgbox(kNoSectionEdges);
    return SecEdgesResult::NotFound;
  }

  int shown = 0;
  for (int i = 1; i <= cb.nsecedge; i++)
    if (!hidden(i)) shown++;
  // A maxcorn that is zero, negative or above kMaxCorn gives way to kMaxCorn.
  const int corncap = cb.maxcorn > 0 && cb.maxcorn < kMaxCorn ? cb.maxcorn : kMaxCorn;
  const int edgecap = cb.maxedge > 0 && cb.maxedge < kMaxEdge ? cb.maxedge : kMaxEdge;
  if (cb.ncorn + cb.nseccorn > corncap) {
    limitwarn(corncap, "corners");
    return SecEdgesResult::TooMany;
  }
  if (cb.nedge + shown > edgecap) {
    limitwarn(edgecap, "edges");
    return SecEdgesResult::TooMany;
  }

  // Corners used only by hidden edges are copied too: section corner c then lands at ncorn + c
  // without renumbering.
  for (int i = 1; i <= cb.nseccorn; i++) {
    int c = cb.ncorn + i;
    cb.cornxyz(1, c) = cb.sechgt;
    cb.cornxyz(2, c) = cb.secy(i, 1);
    cb.cornxyz(3, c) = cb.secz(i, 1);
  }
  cb.naddcorn = cb.nseccorn;

  cb.naddedge = 0;
  for (int i = 1; i <= cb.nsecedge; i++) {
    if (hidden(i)) continue;
    // With nedge 12 and the second of three edges hidden, edges 1 and 3 go to 13 and 14.
    int e = cb.nedge + ++cb.naddedge;
    cb.edgecf(1, e) = cb.ncorn + cb.secedgecorn(1, i);
    cb.edgecf(2, e) = cb.ncorn + cb.secedgecorn(2, i);
    cb.edgecf(3, e) = cb.secedgeface(1, i);
    cb.edgecf(4, e) = cb.secedgenf(i) == 1 ? 0 : cb.secedgeface(2, i);
  }

  cb.modelmode = kModelStandard;
  msgbox(kSectionEdgesAdded);
  return SecEdgesResult::Added;
}

}  // namespace vx
