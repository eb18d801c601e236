/*
 * Carries a guest's relation between the crystal tables and the copy that the relations dialogs
 * edit, and words their info texts. Both modes share the conversions loadedit and relationof; the
 * Cartesian one only copies its twelve vector components on top. The copy reaches the tables when
 * a store function hands it to storerelation, while storeepitype writes the type alone without
 * waiting for that.
 */
#include "dialogs/crystal/epidat_data.h"

#include <algorithm>
#include <cstdio>

#include "core/crystal_block.h"
#include "core/engine_classes.h"
#include "core/guests.h"
#include "core/messages.h"

namespace vx {

namespace {

EpiEdit loadedit(const EpiRelation& r)
{
  EpiEdit e;
  e.dist = r.dist;
  std::copy(std::begin(r.rel), std::end(r.rel), e.idx);
  // The table counts types from 1 and the Type box from 0: interpenetration, 2 in the table, is
  // position 1 here, and relationof adds the 1 back.
  e.type = r.type - 1;
  e.trans[0] = r.trans[0];
  e.trans[1] = r.trans[1];
  e.factor = 1.0;
  return e;
}

EpiRelation relationof(const EpiEdit& e)
{
  EpiRelation r;
  std::copy(std::begin(e.idx), std::end(e.idx), r.rel);
  r.dist = e.dist;
  r.type = e.type + 1;
  r.trans[0] = e.trans[0];
  r.trans[1] = e.trans[1];
  return r;
}

Refusal store(int n, const EpiRelation& r, bool cartesian) { return Refusal(storerelation(n, r, cartesian)); }

EpiRelation loadrelation(int n)
{
  // Done before the relation is read, because a type of 0 would become position -1 in loadedit.
  if (cb.epitype(n) == 0) cb.epitype(n) = 2;
  return getrelation(n);
}

}  // namespace

EpiEdit loadepidat(int n) { return loadedit(loadrelation(n)); }

CartEpiEdit loadepicart(int n)
{
  const EpiRelation r = loadrelation(n);
  CartEpiEdit e{loadedit(r)};
  std::copy(std::begin(r.cart), std::end(r.cart), e.cart);
  return e;
}

Refusal storeepidat(int n, const EpiEdit& e) { return store(n, relationof(e), false); }

Refusal storeepicart(int n, const CartEpiEdit& e)
{
  EpiRelation r = relationof(e);
  std::copy(std::begin(e.cart), std::end(e.cart), r.cart);
  return store(n, r, true);
}

void storeepitype(int n, int position)
{
  // Any other position, such as the -1 of a box without a selection, leaves the table as it is.
  if (position == 0 || position == 1) cb.epitype(n) = position + 1;
}

EpiInfo epiinfo(int n)
{
  EpiInfo info;
  char text[128];
  std::snprintf(text, sizeof text, "Epitaxial crystal number %d", n);
  info.crystal = text;
  info.distance = cb.epitype(n) == 2 ? "(center-center)" : "(guest central distance)";
  std::snprintf(text, sizeof text, "Title: %s", cb.xtltitle(n).c_str());
  info.title = text;
  std::snprintf(text, sizeof text, "Symmetry: %s", classdisplay(cb.xtlpgsym(n).c_str()).c_str());
  info.symmetry = text;
  // Both ends count: forms 4 to 6 give 6 - 4 + 1 = 3.
  std::snprintf(text, sizeof text, "No. forms: %d", cb.formlast(n) - cb.formfirst(n) + 1);
  info.forms = text;
  return info;
}

}  // namespace vx
