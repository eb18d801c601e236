#include "core/anaglyphpair.h"

#include "core/packedcolour.h"
#include "core/state_block.h"

namespace vx {

namespace {

const int kRed = rgbpack(255, 0, 0);
const int kOthers[3] = {rgbpack(0, 0, 255), rgbpack(0, 255, 0), rgbpack(0, 255, 255)};

}  // namespace

int anaglyphpair()
{
  const int other = sb.anawhite ? sb.anacol[0] : sb.anacol[1];
  if (other == kOthers[kRedBlue]) return kRedBlue;
  if (other == kOthers[kRedGreen]) return kRedGreen;
  return kRedCyan;
}

void setanaglyph(bool white, int pair)
{
  const int other = kOthers[pair == kRedBlue || pair == kRedGreen ? pair : kRedCyan];
  if (white) {
    sb.anabg = rgbpack(255, 255, 255);
    sb.anacol[1] = kRed;
    sb.anacol[0] = other;
  } else {
    sb.anabg = rgbpack(0, 0, 0);
    sb.anacol[0] = kRed;
    sb.anacol[1] = other;
  }
}

}  // namespace vx
