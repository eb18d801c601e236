#include "core/guests.h"

#include "core/crystal_block.h"
#include "core/formlist.h"

namespace vx {

void dropguests()
{
  if (cb.nxtl > 1) {
    int keep = cb.formlast(1);
    for (int k = keep + 1; k <= cb.nform; k++) clearform(k);
    cb.nform = keep;
  }
  cb.nxtl = 1;
  cb.epion = 0;
  cb.ixtl = 1;
}

}  // namespace vx
