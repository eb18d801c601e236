// Section-zoning pictures: the single section outline or nested growth zones, homothetic
// (the crystal shrunk towards the origin) or with a changing habit (the engine re-run at
// each zone time under the forms' growth laws and the epitaxial start and end times).
#pragma once

#include <climits>

namespace vx {

// Which zones of a run are drawn: the others are computed (their corners still become
// the previous zone of the sector boundaries) but not drawn. The paused screen drawing
// shows one more zone per key press by drawing the window {k, k} over the kept bitmap.
struct ZoneWindow {
  int first = 1;
  int last = INT_MAX;
};

struct ZoneRun {
  int zones = 0;      // zones with section corners computed (izone - 1 at the end)
  int drawn = 0;      // of them, drawn (inside the window)
  bool more = false;  // zones remain after the window's last
};

// Entry point of model mode 2 on every device: clears the appended section, sets the
// pen width and draws the section or the zones (zoning set meanwhile). The model,
// orientation and central distances are as before afterwards, also after an abort; the
// section tables hold the last zone computed: the window's last, or the run's last
// when the run ends first. Never asks or waits; at most growth::kMaxZones zones. A
// message met again in a later zone is not shown again (MessageOnce).
ZoneRun drawzones(const ZoneWindow& window = {});

// Whether a screen drawing now would pause between zones: the section-zoning mode with
// growth zones and the pause setting on (the app's paint is the screen).
bool zonepausing();

// The pause question, asked before the first zone (never inside a drawing): true when
// the user answered OK.
bool askzonepause();

}  // namespace vx
