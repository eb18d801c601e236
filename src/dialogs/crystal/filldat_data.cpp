/*
 * Compares, checks and stores the edited fill, and keeps the navigator on a fill that exists. A
 * store leaves two flags: missing holds the dialog on the fill, and dropped tells FillRecord that
 * the table shrank. The driver clears dropped before each move or OK, and after a move reposition
 * acts on it.
 */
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
  return directionchanged(t) || edit.pattern != t.pattern || edit.type != t.type || edit.xtl != t.xtl ||
         edit.colour != t.colour;
}

std::string FillAdapter::store(int n, bool)
{
  missing = false;
  if (std::string why = directionrefusal(); !why.empty()) return why;
  const Fill f = tostore();
  if (std::string why = fillrefusal(n, f); !why.empty()) return why;
  int before = cb.nfill;
  missing = storefill(n, f) != FillStore::Found;
  // The count shows a deletion: 5 fills before and 4 after mean that the fill check removed this
  // one.
  dropped = cb.nfill < before;
  return {};
}

bool FillAdapter::directionchanged(const Fill& t) const
{
  for (int k = 0; k < 3; k++)
    if (edit.hkl[k] != t.hkl[k]) return true;
  return false;
}

bool CartFillAdapter::directionchanged(const Fill& t) const
{
  // The typed vector is compared before scaling, so (2, 0, 0) counts as a change from a stored (1,
  // 0, 0) although it would be stored the same.
  for (int k = 0; k < 3; k++)
    if (edit.cart[k] != t.cart[k]) return true;
  return false;
}

std::string CartFillAdapter::directionrefusal() const
{
  return cartzero(edit.cart) ? cartzerotext(edit.cart) : std::string();
}

Fill CartFillAdapter::tostore() const
{
  Fill f = edit;
  cartunit(edit.cart, f.cart);
  return f;
}

void FillRecord::reposition()
{
  if (!adapter->dropped) return;
  adapter->dropped = false;
  // If fill 3 of 5 was deleted, the former fill 4 is now number 3 and is shown; if it was fill 5,
  // min(5, 4) gives 4. An emptied table gives 0 and is left to empty().
  int n = std::min(nav.shown(), cb.nfill);
  if (n < 1) return;
  nav.open(n, false);
  cb.curitem = n - 1;
  view.ShowFields();
}

RecordMove FillRecord::next()
{
  adapter->dropped = false;
  RecordMove move = nav.next();
  reposition();
  return move;
}

RecordMove FillRecord::previous()
{
  adapter->dropped = false;
  RecordMove move = nav.previous();
  reposition();
  return move;
}

std::string FillRecord::ok()
{
  adapter->dropped = false;
  return nav.ok();
}

bool FillRecord::empty() const { return cb.nfill < 1 || nav.shown() > cb.nfill; }

std::string filltitle(const RecordNavigator& nav)
{
  char line[64];
  std::snprintf(line, sizeof line, "%s fill number %d", nav.verb(), nav.shown());
  return line;
}

}  // namespace vx
