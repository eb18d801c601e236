// The compaction of the corner table: the corners a stage keeps move down over those it
// drops, in order.
#pragma once

#include "core/crystal_block.h"

namespace vx {

// Keeps the corners from c0 on that keep(c) accepts (asked once for each, in order);
// the others go, and those after them move down in order with their faces and points
// (ncorn follows).
template <class Keep>
void keepcorners(int c0, Keep keep)
{
  int to = c0;
  for (int c = c0; c <= cb.ncorn; c++) {
    if (!keep(c)) continue;
    if (to != c) {
      cb.cornnf(to) = cb.cornnf(c);
      for (int s = 1; s <= cb.cornnf(c); s++) cb.cornface(s, to) = cb.cornface(s, c);
      for (int k = 1; k <= 3; k++) cb.cornxyz(k, to) = cb.cornxyz(k, c);
    }
    to++;
  }
  cb.ncorn = to - 1;
}

}  // namespace vx
