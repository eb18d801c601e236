// Csection, "Sections and Growth Zones": what the section-zoning mode draws (the
// outline of one plane section or nested growth zones) and the height of the section
// plane. Its buttons open the growth zone settings (Czone), the section line colours
// (Cseccol) and the patterns and pens (Csectpat), each storing its own settings on its
// own OK, and append the section last drawn to the whole crystal.
#pragma once

#include "dialogs/base/validialog.h"
#include "dialogs/zones/section_data.h"

namespace vx {

class Csection : public Validialog {
public:
  static constexpr int kIdType = 6092, kIdZoneSettings = 6490, kIdHeight = 6019, kIdScaling = 6106;
  static constexpr int kIdAddEdges = 6027, kIdLineColors = 6491, kIdPatterns = 6492;
  // End code of the dialog after the section was appended to the crystal.
  static constexpr int kEndAdded = 99;

  // True after OK (the three settings stored); false after Cancel, after the section
  // was appended (the settings keep the values they had when the dialog opened) or
  // when the window could not be created.
  bool RunDialog(wxWindow* parent);

  void OnZoneSettings(wxCommandEvent& event);
  void OnLineColors(wxCommandEvent& event);
  void OnPatternsPens(wxCommandEvent& event);
  void OnAddSectionEdges(wxCommandEvent& event);

private:
  void CreateControls();

  SectionFields fields;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
