#include "draw/zones.h"

#include "core/crystal_block.h"
#include "draw/section.h"

namespace vx {

// Placeholder until the zone drivers land: one section, not drawn.
ZoneRun drawzones(const ZoneWindow&)
{
  cb.naddcorn = cb.naddedge = 0;
  cb.izone = 1;
  sectpoly();
  ZoneRun r;
  if (cb.nseccorn > 0) r.zones = 1, cb.izone = 2;
  return r;
}

bool zonepausing() { return false; }

bool askzonepause() { return true; }

}  // namespace vx
