// Mac font names of the program mapped to families installed on Linux.
#include "platform/fontmap.h"

#include <strings.h>

namespace vx::qd {

namespace {

struct FontPair {
  const char* mac;
  const char* family;
};

// DejaVu is in every Debian desktop install (fonts-dejavu-core); its metrics are close
// enough to the Mac fonts for labels placed by their measured width.
constexpr FontPair fontpairs[] = {
    {"Monaco", "DejaVu Sans Mono"},
    {"Courier", "DejaVu Sans Mono"},
    {"Times", "DejaVu Serif"},
    {"Geneva", "DejaVu Sans"},
    {"Helvetica", "DejaVu Sans"},
    {"Chicago", "DejaVu Sans"},
};

}  // namespace

const char* mapfont(const char* macname)
{
  if (macname == nullptr || macname[0] == '\0')
    return "DejaVu Sans";
  for (const FontPair& p : fontpairs)
    if (strcasecmp(p.mac, macname) == 0)
      return p.family;
  return macname;
}

}  // namespace vx::qd
