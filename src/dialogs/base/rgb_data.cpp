#include "dialogs/base/rgb_data.h"

#include "core/packedcolour.h"
#include "dialogs/base/validators_data.h"

namespace vx {

Rgb rgbof(int packed) { return {rgbcomp(packed, 0), rgbcomp(packed, 1), rgbcomp(packed, 2)}; }

int rgbpack(const Rgb& c) { return rgbpack(c.red, c.green, c.blue); }

std::string rgbrangemsg(const Rgb& c)
{
  for (int v : {c.red, c.green, c.blue})
    if (std::string why = intrangemsg(v, 0, 255); !why.empty()) return why;
  return {};
}

}  // namespace vx
