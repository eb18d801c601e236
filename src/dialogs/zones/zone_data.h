// The window-free half of "Growth Zone Settings": the growth law of the zones, their
// number or times, marker zones, sector boundaries and the colour of one-face edges;
// the corrections and refusals of OK, and the law the "Rate Constants" and "Intervals"
// buttons store before they open the forms list.
#pragma once

#include <string>

#include "draw/growth.h"

namespace vx {

inline constexpr const char* kResetGrowthQuestion = "Set growth-rate parameters of all forms to default values ?";
inline constexpr const char* kMarkerIntervalMsg = "The marker zone interval must be at least 1";
inline constexpr const char* kTooManyZonesMsg = "The number of zones must not be more than 1000";
inline constexpr const char* kTooManyTimesMsg =
    "Total time / time interval gives more than 1000 zones - use a larger time interval or a smaller total time";

struct ZoneFields {
  bool sectors = true;     // zonesectors
  bool markers = false;    // markzones
  bool pause = false;      // zonepause (not shown; kept)
  int markint = 10;        // markzint
  double interval = 0.1;   // zoneinterval
  double total = 1.0;      // zonetotal
  int nzones = 10;         // nzones
  int type = 0;            // zonegrowth as ticked: 0 linear, 1 exponential, 2 discontinuous
  int oneface = 0;         // onefaceform: 0 default colour, 1 the form's
  int remembered = 0;      // the law the forms' growth parameters were last settled for
};

// Copy in. The growth law shows as 0, 1 or 2: any other (a file may carry 3) draws as
// growth intervals and shows as "Discontinuous"; the remembered law starts as the
// stored one, so that the reset question comes after a change of law. A one-face
// colour other than 0 shows as "Form".
ZoneFields zone_copyin();

// The fields as OK corrects them: total time 0 or less becomes 1.0, time interval 0
// or less 0.1 (single precision), an interval above the total time makes the total
// the interval + 0.001 (single precision), fewer than 1 zone becomes 10.
ZoneFields zone_corrected(const ZoneFields& f);

// Why OK must not store these fields: a marker interval below 1 (the drawing divides
// by it), or more zones than the drawing computes (growth::kMaxZones, each zone with a
// growth law a run of the engine) after the corrections; empty when acceptable.
std::string zone_refusal(const ZoneFields& f);

// OK: stores the corrected fields and sets up the zones (zonesetup).
void zone_ok(const ZoneFields& f);

// "Rate Constants" / "Intervals": stores the ticked law in zonegrowth at once; when it
// is 1 or 2 and differs from the remembered law, asks kResetGrowthQuestion and on Yes
// gives every form of every crystal the defaults of that law. The remembered law then
// follows zonegrowth, whatever the answer.
void zone_storelaw(ZoneFields& f);

}  // namespace vx
