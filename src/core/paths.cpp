#include "core/paths.h"

#include "core/state_block.h"
#include "core/cstrings.h"
#include "core/ui.h"

namespace vx {

bool pathfits(const std::string& path, int capacity)
{
  int room = capacity - 1;
  if (static_cast<int>(path.size()) <= room) return true;
  ui::message("Error", strformat("Path of %d characters is too long to be kept (at most %d):\n%s",
                                 static_cast<int>(path.size()), room, path.c_str()));
  return false;
}

bool pathfits(const std::string& path) { return pathfits(path, static_cast<int>(sizeof(sb.datapath.s))); }

}  // namespace vx
