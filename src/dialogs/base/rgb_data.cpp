/*
 * Checks colour components with the number fields' range message.
 */
#include "dialogs/base/rgb_data.h"

#include "dialogs/base/validators_data.h"

namespace vx {

std::string rgbrangemsg(const Rgb& c)
{
  // For (300, -1, 0) only 300 is reported.
  for (int v : {c.red, c.green, c.blue})
    if (std::string why = intrangemsg(v, 0, 255); !why.empty()) return why;
  return {};
}

}  // namespace vx
