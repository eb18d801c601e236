// Growthdialog: the window half shared by the exponential growth-rate constants
// dialog (Cformrcon) and the growth intervals dialog (Cformint). Both show one form
// of the shared form table, step through it with Last Form and Next Form after the
// save question, and store the form shown on OK; what differs is their GrowthKind
// (growthstep_data.h) and their layout.
#pragma once

#include <wx/string.h>

#include "dialogs/base/recordialog.h"
#include "dialogs/zones/growthstep_data.h"

namespace vx {

// Id of the form caption of both dialogs.
inline constexpr int kIdGrowthCaption = 6017;

class Growthdialog : public Recordialog {
public:
  // The form shown (1-based table position).
  int Form() const { return stepper.form(); }
  // Shows the notice of a store that moved the dialog first (GrowthStepper::takenotice).
  void ShowFields() override;

protected:
  explicit Growthdialog(const GrowthKind& kind);

  // Shows the dialog on form n: 1 when OK ended it (the form shown then is stored,
  // and a notice of the store follows the closed dialog), 0 after Cancel, when the
  // window cannot be made or when n is no form of the table.
  int RunGrowth(int form, wxWindow* parent, const wxString& title, const wxString& titlekey);
  // The form caption ("Static0" until the form is shown), at least width pixels wide
  // and wide enough for the longest caption of the table.
  wxWindow* CreateGrowthCaption(int width);
  // Last Form (kIdRecordLast) or Next Form (kIdRecordNext), at least width pixels wide.
  wxWindow* CreateMoveButton(int id, int width);
  // Binds field id to value i of the kind, without a range.
  void BindValue(int id, int i);

  std::string OkRecord() override { return stepper.ok(); }
  RecordMove LastRecord() override { return stepper.previous(); }
  RecordMove NextRecord() override { return stepper.next(); }
  void UpdateTitle() override;

  GrowthStepper stepper;
};

// Opens the editor of form n's growth parameters for the growth law in force
// (zonegrowth 1: Cformrcon, 2: Cformint) with parent as its parent; nothing under any
// other law. Returns the editor's result, 0 when none was opened.
int RunGrowthEditor(int form, wxWindow* parent);

}  // namespace vx
