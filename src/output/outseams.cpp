#include "output/outseams.h"

#include "core/state_block.h"

namespace vx {

OutSeams& outseams()
{
  static OutSeams seams;
  return seams;
}

bool choosesavefile(const std::string& title, const std::string& name, const std::string& ext,
                    const std::string& filter, std::string& path)
{
  OutSeams& s = outseams();
  if (!s.savefile) return false;
  path.clear();
  return s.savefile(title, sb.lastdir.c_str(), name, ext, filter, path) && !path.empty();
}

}  // namespace vx
