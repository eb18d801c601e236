#include "dialogs/crystal/filldat_data.h"

#include <algorithm>
#include <cstdio>

#include "core/cartvec.h"
#include "core/crystal_block.h"

namespace vx {

int FillAdapter::last() const { return cb.nfill; }

bool FillAdapter::changed(int n) const
{
  Fill t = getfill(n);
  for (int k = 0; k < 3; k++)
    if (cartesian ? edit.cart[k] != t.cart[k] : edit.hkl[k] != t.hkl[k]) return true;
  return edit.pattern != t.pattern || edit.type != t.type || edit.xtl != t.xtl || edit.red != t.red ||
         edit.green != t.green || edit.blue != t.blue;
}

bool FillAdapter::store(int n, bool)
{
  stored = true;
  Fill f = edit;
  if (cartesian && !cartunit(edit.cart, f.cart)) {
    refused = true;
    return false;
  }
  int before = cb.nfill;
  FillStore r = storefill(n, f);
  refused = r == FillStore::Refused;
  dropped = cb.nfill < before;
  return r == FillStore::Found;
}

void FillRecord::reposition()
{
  if (!table.dropped) return;
  table.dropped = false;
  int n = std::min(nav.shown(), cb.nfill);
  if (n < 1) return;
  nav.open(n, false);
  cb.curitem = n - 1;
  view.ShowFields();
}

bool FillRecord::next()
{
  table.dropped = false;
  bool moved = nav.next();
  reposition();
  return moved;
}

bool FillRecord::previous()
{
  table.dropped = false;
  bool moved = nav.previous();
  reposition();
  return moved;
}

bool FillRecord::ok()
{
  table.stored = table.refused = table.dropped = false;
  if (nav.ok()) return true;
  return table.stored && !table.refused;
}

bool FillRecord::empty() const { return cb.nfill < 1 || nav.shown() > cb.nfill; }

std::string filltitle(const RecordNavigator& nav)
{
  char line[64];
  std::snprintf(line, sizeof line, "%s fill number %d", nav.verb(), nav.shown());
  return line;
}

}  // namespace vx
