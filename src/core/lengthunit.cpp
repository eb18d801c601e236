#include "core/lengthunit.h"

#include "core/state_block.h"

namespace vx {

void setlengthunit(int metric)
{
  sb.metric = metric;
  sb.unitfac = sb.metric ? sb.cmperin : 1.0;
}

}  // namespace vx
