// The window-free half of the Twin Operator dialogs (indices in the standard mode, a
// vector in the Cartesian mode): the edited copy of one operator and the adapter the
// record navigator steps through the operator table with.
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
  double cart[3] = {0.0, 0.0, 1.0};  // Cartesian mode: the vector as typed
  double angle = 180.0;
  int parent = 0;
};

TopEdit topedit(const TwinOp& op);
TwinOp twinopof(const TopEdit& e);

class TwinOpAdapter : public RecordAdapter {
public:
  explicit TwinOpAdapter(bool cartesian = false) : cartesian(cartesian) {}

  int first() const override { return 1; }
  int last() const override;
  // The Cartesian mode's operator starts as a reflection on the normal (0, 0, 1).
  bool append() override { return cartesian ? addtwincart() : addtwinop(); }
  void remove(int n) override { removetwinop(n); }
  void load(int n) override { edit = topedit(twinop(n)); }
  // Angle compared exactly; kind, and indices and parent or the vector (exactly, with
  // the stored unit vector).
  bool changed(int n) const override;
  // storetwinop, or storetwincart in the Cartesian mode: indices all zero (a vector
  // without direction), an angle out of range or a parent that is no earlier operator
  // are refused (twinoprefusal, twincartrefusal).
  std::string store(int n, bool isnew) override;

  TopEdit edit;

private:
  bool cartesian;
};

// "Add twin operator number 2" / "Revise twin operator number 2".
std::string twinoptitle(const RecordNavigator& nav);

}  // namespace vx
