/*
 * Moves the growth zone settings between the crystal block and the dialog's fields, and corrects
 * or refuses them on the way back. zone_refusal and zone_ok both run the fields through
 * zone_corrected, so the zone limits are tested on the same values that are stored. zone_storelaw
 * stands apart: it writes the law before OK and resets the growth parameters of the forms if the
 * user agrees.
 */
#include "dialogs/zones/zone_data.h"

#include "core/crystal_block.h"
#include "core/formlist.h"
#include "core/guests.h"
#include "core/ui.h"

namespace vx {

ZoneFields zone_copyin()
{
  ZoneFields f;
  f.sectors = cb.zonesectors != 0;
  f.markers = cb.markzones != 0;
  f.pause = cb.zonepause != 0;
  f.markint = cb.markzint;
  f.interval = cb.zoneinterval;
  f.total = cb.zonetotal;
  f.nzones = cb.nzones;
  f.type = cb.zonegrowth == 0 || cb.zonegrowth == 1 ? cb.zonegrowth : 2;
  f.oneface = cb.onefaceform != 0 ? 1 : 0;
  // Keeps the raw law, so a stored 3 that shows as 2 counts as a change in zone_storelaw.
  f.remembered = cb.zonegrowth;
  return f;
}

ZoneFields zone_corrected(const ZoneFields& in)
{
  ZoneFields f = in;
  if (f.total <= 0.0) f.total = 1.0;
  if (f.interval <= 0.0) f.interval = static_cast<double>(0.1f);
  // A total of 1.0 with an interval of 2.0 becomes about 2.001, so the total covers at least one
  // interval.
  if (f.interval > f.total) f.total = f.interval + static_cast<double>(0.001f);
  if (f.nzones < 1) f.nzones = 10;
  return f;
}

std::string zone_refusal(const ZoneFields& in)
{
  if (in.markint < 1) return kMarkerIntervalMsg;
  ZoneFields f = zone_corrected(in);
  if (f.nzones > growth::kMaxZones) return kTooManyZonesMsg;
  // The zone times are interval, 2 x interval, ... up to the total time; a quotient a
  // rounding above a whole number does not count as one more zone.
  if (f.total / f.interval > growth::kMaxZones * (1.0 + 1e-9)) return kTooManyTimesMsg;
  return {};
}

void zone_ok(const ZoneFields& in)
{
  ZoneFields f = zone_corrected(in);
  cb.zonesectors = f.sectors ? 1 : 0;
  cb.markzones = f.markers ? 1 : 0;
  cb.zonepause = f.pause ? 1 : 0;
  cb.markzint = f.markint;
  cb.zoneinterval = f.interval;
  cb.zonetotal = f.total;
  cb.nzones = f.nzones;
  cb.zonegrowth = f.type;
  cb.onefaceform = f.oneface;
  zonesetup();
}

void zone_storelaw(ZoneFields& f)
{
  cb.zonegrowth = f.type;
  if (cb.zonegrowth != f.remembered && (cb.zonegrowth == 1 || cb.zonegrowth == 2) &&
      ui::question(ui::Ask::YesNo, "", kResetGrowthQuestion) == ui::Answer::Yes)
    for (int k = 1; k <= cb.nform; k++) formgrowdef(k);
  f.remembered = cb.zonegrowth;
}

}  // namespace vx
