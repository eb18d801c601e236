// The window-free half of the Twin Operator dialog: the edited copy of one operator
// and the adapter the record navigator steps through the operator table with.
#pragma once

#include <string>

#include "core/twinops.h"
#include "dialogs/base/recnav_data.h"

namespace vx {

// What the dialog shows of one operator: the radio position (0 reflection, 1
// rotation) stands for kind 1, 2.
struct TopEdit {
  int position = 0;
  int hkl[3] = {0, 0, 0};
  double angle = 180.0;
  int parent = 0;
};

TopEdit topedit(const TwinOp& op);
TwinOp twinopof(const TopEdit& e);

class TwinOpAdapter : public RecordAdapter {
public:
  int first() const override { return 1; }
  int last() const override;
  bool append() override { return addtwinop(); }
  void remove(int n) override { removetwinop(n); }
  void load(int n) override { edit = topedit(twinop(n)); }
  // Angle compared exactly; kind, indices and parent.
  bool changed(int n) const override;
  // storetwinop: indices all zero, an angle out of range or a parent that is no earlier
  // operator are refused with a message.
  bool store(int n, bool isnew) override;

  TopEdit edit;
};

// "Add twin operator number 2" / "Revise twin operator number 2".
std::string twinoptitle(const RecordNavigator& nav);

}  // namespace vx
