// Cppset, "Pen Plotter Settings": the plotter (three built-in kinds described in
// PPLOT, another by name, or none), the pen-change mode and pen, the blank border and
// the pen speed. "Get Data..." loads the chosen plotter's entry of PPLOT at once;
// "Commands..." opens the pen-plotter commands.
#pragma once

#include <wx/string.h>

#include "dialogs/base/validialog.h"
#include "dialogs/output/ppset_data.h"

namespace vx {

class Cppset : public Validialog {
public:
  static constexpr int kIdPlotter = 18468, kIdGetData = 18535, kIdName = 18515, kIdCommands = 18519;
  static constexpr int kIdPenMode = 18480, kIdPen = 18516, kIdBorder = 18514, kIdSpeed = 18517;

  // 1 after OK (the settings stored), 0 on Cancel, on closing or when the window could
  // not be created. What Get Data and the commands stored meanwhile stays either way.
  int RunDialog(wxWindow* parent);

  void OnGetData(wxCommandEvent& event);
  void OnCommands(wxCommandEvent& event);

private:
  // An other plotter's name too long to store (ppset_refusal): the dialog stays open.
  Refusal OkRefusal() override;
  void CreateControls();
  void ReadPlotterData();

  PpsetFields data;
  wxString name;

  wxDECLARE_EVENT_TABLE();
};

// The Settings menu's "Pen Plotter Settings...", and the output dialog's "Settings...".
int ShowCppset(wxWindow* parent);

}  // namespace vx
