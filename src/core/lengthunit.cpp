#include "core/lengthunit.h"

#include "core/state_block.h"

namespace vx {

void setlengthunit(int metric)
{
  sb.metric = metric;
  sb.unitfac = sb.metric ? sb.cmperin : 1.0;
}

const char* lengthunitname() { return sb.unitname[sb.metric ? 1 : 0].c_str(); }

}  // namespace vx
