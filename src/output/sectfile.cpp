#include "output/sectfile.h"

#include "core/crystal_block.h"
#include "core/sectout.h"
#include "files/atomicfile.h"
#include "platform/macfile.h"

namespace vx {

SectFile writesectfile(const std::string& path, const std::tm& now)
{
  if (cb.nseccorn <= 0) return SectFile::NoCorners;
  AtomicFile out(path.c_str());
  if (!out.opened()) return SectFile::OpenFailed;
  out.put(sectheader(now).c_str());
  out.put(sectout().c_str());
  if (!out.ok() || !out.commit()) return SectFile::OpenFailed;
  setftype(0, "TEXT", "VORX", path.c_str());
  return SectFile::Written;
}

}  // namespace vx
