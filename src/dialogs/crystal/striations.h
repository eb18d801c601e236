// CStriations, "Striations": the list of striated faces with the settings of random
// strokes. Add, Revise and Delete change the striation table at once through the
// record dialog CStriate; OK stores the random-stroke settings, Cancel leaves them.
// The same dialog serves the standard and the Cartesian mode.
#pragma once

#include "dialogs/base/listdialog.h"
#include "dialogs/crystal/striations_data.h"

namespace vx {

class CStriations : public Listdialog {
public:
  static constexpr int kIdTitle = 6017, kIdCaption = 6018, kIdList = 6024;
  static constexpr int kIdRevise = 6025, kIdDelete = 6026, kIdAdd = 6027;
  static constexpr int kIdRandom = 6487, kIdLength = 6488, kIdGap = 6489;

  // Returns 1 when the dialog ended with OK, else 0 (the table has changed either way).
  int RunDialog(wxWindow* parent);

private:
  void CreateControls();
  std::vector<std::string> ListLines() override;
  bool AddRecord() override;
  bool ReviseRecord(int line) override;
  bool DeleteRecord(int line) override;

  StriRandom random;
};

}  // namespace vx
