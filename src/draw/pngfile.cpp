#include "draw/pngfile.h"

#include <string>

#include "core/messages.h"
#include "platform/qd_png.h"

namespace vx {

int savepng(const qd::Raster& raster, const char* path)
{
  std::string why;
  if (qd::writepng(raster, path, why)) return 1;
  msgbox(why.c_str());
  return 0;
}

}  // namespace vx
