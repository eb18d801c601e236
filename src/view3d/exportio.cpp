/*
 * Helpers without state of their own; finish3d comes last, after all output, because it commits
 * the file.
 */
#include "view3d/exportio.h"

#include "core/messages.h"
#include "core/packedcolour.h"
#include "core/timedate.h"
#include "platform/macfile.h"

namespace vx {

// A part of 51 gives 0.2.
double colourpart(int packed, int part) { return rgbcomp(packed, part) / 255.0; }

Stamp3d stamp3d()
{
  Stamp3d s{};
  timedate(s.time, s.date);
  return s;
}

bool finish3d(AtomicFile& out, const std::string& path, const char* creator)
{
  // A failed write short-circuits the test, so commit is not tried.
  if (!out.ok() || !out.commit()) {
    msgbox("File write failed");
    return false;
  }
  setftype(0, "TEXT", creator, path.c_str());
  return true;
}

}  // namespace vx
