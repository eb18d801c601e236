// Cciflst, "Data Sets in Import File": the chooser of one data set, phase or crystal
// of an import file that holds several.
#pragma once

#include "dialogs/base/validialog.h"

class wxListBox;

namespace vx {

class Cciflst : public Validialog {
public:
  static constexpr int kIdList = 18464, kIdFile = 18465, kIdCaption = 18466;

  // The 1-based number of the chosen data set, the first offered; 0 after Cancel, for
  // an empty list, or when the window cannot be created. OK with nothing selected is
  // refused.
  int RunDialog(wxWindow* parent);

  void OnDoubleClick(wxCommandEvent& event);

protected:
  Refusal OkRefusal() override;

private:
  wxListBox* list = nullptr;
  int result = 0;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vx
