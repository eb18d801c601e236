#include "core/keepscale.h"

#include "core/state_block.h"

namespace vx {

namespace {

// The scaling values of one record into another with the same field names.
template <class To, class From>
void copyscale(To& to, const From& from)
{
  to.scalescr = from.scalescr;
  to.scalepr = from.scalepr;
  to.scalepl = from.scalepl;
  to.rescale = from.rescale;
  to.origin[0] = from.origin[0];
  to.origin[1] = from.origin[1];
  to.scalemode = from.scalemode;
  to.autocen = from.autocen;
}

}  // namespace

void keepscale(int restore)
{
  if (restore == 0)
    copyscale(sb.sclsave, sb);
  else
    copyscale(sb, sb.sclsave);
}

}  // namespace vx
