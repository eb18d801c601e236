// Ccplanes: the list of the composition planes that cut contact twins, opened from the
// Twins dialog. Add, Revise and Delete change the plane table at once through the
// composition-plane dialog of the mode (Ccpdat, Qcpdat); OK and Cancel only close it.
#pragma once

#include "dialogs/base/listdialog.h"

namespace vx {

class Ccplanes : public Listdialog {
public:
  static constexpr int kIdCaption = 6017, kIdList = 6024, kIdRevise = 6025, kIdDelete = 6026, kIdAdd = 6027;

  // Returns 1 when the list was closed with OK, else 0 (the table has changed either way).
  int RunDialog(wxWindow* parent);

private:
  void CreateControls();
  std::vector<std::string> ListLines() override;
  bool AddRecord() override;
  bool ReviseRecord(int line) override;
  bool DeleteRecord(int line) override;
};

}  // namespace vx
