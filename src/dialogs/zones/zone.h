// Czone, "Growth Zone Settings": the growth law of the zones (linear with a number of
// zones, exponential, discontinuous), the total time and time interval of the
// non-linear laws, marker zones, sector boundaries and the colour of one-face edges.
// "Rate Constants" and "Intervals" store the ticked law at once (offering to reset
// every form's growth parameters when it changed) and open the forms list (Crconst);
// "Times" opens the start and end times of the epitaxial crystals (Cepitimes).
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/zones/zone_data.h"

namespace vx {

class Czone : public Validialog {
public:
  static constexpr int kIdLinear = 9117, kIdExponential = 9118, kIdDiscontinuous = 9119;
  static constexpr int kIdZones = 6384, kIdRateConstants = 6385, kIdIntervals = 6386;
  static constexpr int kIdTotal = 6387, kIdInterval = 6388;
  static constexpr int kIdMarkers = 6389, kIdMarkInterval = 6390, kIdSectors = 6391;
  static constexpr int kIdOneFace = 6060, kIdTimes = 6393;

  // 1 after OK (the settings stored, corrected); 0 after Cancel or when the window
  // could not be created. What the buttons stored stays either way.
  int RunDialog(wxWindow* parent);

  void OnGrowthType(wxCommandEvent& event);
  void OnRateConstants(wxCommandEvent& event);
  void OnIntervals(wxCommandEvent& event);
  void OnTimes(wxCommandEvent& event);

private:
  Refusal OkRefusal() override;
  void CreateControls();
  void StoreLawAndList();

  ZoneFields fields;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
