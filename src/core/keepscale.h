// The kept "Last" set of scaling values.
#pragma once

namespace vx {

// restore 0: keeps scalescr, scalepr, scalepl, rescale, origin, scalemode and autocen
// in sb.sclsave; any other value copies them back from there.
void keepscale(int restore);

}  // namespace vx
