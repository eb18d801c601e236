// Crconst, "Forms List for Growth Rate Constants": every form of the shared form
// table (all crystals) with its indices (or normal) and crystal. Revise or a
// double-click opens the growth-parameter editor of the selected form for the growth
// law in force (growthstep.h: RunGrowthEditor); under the linear law it opens nothing.
// The editors store their own values, so OK and Cancel only close the list.
#pragma once

#include "dialogs/base/listdialog.h"

namespace vx {

class Crconst : public Listdialog {
public:
  static constexpr int kIdCaption = 6017, kIdList = 6024, kIdRevise = 6360;

  // 1 when the list ended with OK, 0 after Cancel or when it cannot be created.
  int RunDialog(wxWindow* parent);

private:
  void CreateControls();
  std::vector<std::string> ListLines() override;
  int SelectLine(int lines) override;
  bool ReviseRecord(int line) override;
};

}  // namespace vx
