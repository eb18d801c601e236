// The window-free half of the Twin Operator dialogs (indices in the standard mode, a
// vector in the Cartesian mode): the edited copy of one operator and the adapter the
// record navigator steps through the operator table with.
#pragma once

#include <string>

#include "core/twinops.h"
#include "dialogs/base/recnav_data.h"

namespace vx {

// What the dialog shows of one operator: the radio position (0 reflection, 1
// rotation) stands for kind 1, 2. The Cartesian mode's vector is CartTwinOpAdapter's.
struct TopEdit {
  int position = 0;
  int hkl[3] = {0, 0, 0};
  double angle = 180.0;
  int parent = 0;
};

TopEdit topedit(const TwinOp& op);
TwinOp twinopof(const TopEdit& e);

// The operators of the standard mode, on the plane (h k l) or about the axis [u v w],
// acting on the individual of their parent.
class TwinOpAdapter : public RecordAdapter {
public:
  int first() const override { return 1; }
  int last() const override;
  // twinaddrefusal: an operator the scaling would leave without size.
  std::string appendrefusal() const override { return twinaddrefusal(); }
  bool append() override { return addtwinop(); }
  void remove(int n) override { removetwinop(n); }
  void load(int n) override { edit = topedit(twinop(n)); }
  // Angle compared exactly; kind, indices and parent.
  bool changed(int n) const override;
  // storetwinop: indices all zero, an angle out of range or a parent that is no
  // earlier operator are refused (twinoprefusal).
  std::string store(int n, bool isnew) override;

  TopEdit edit;

protected:
  // What the mode adds to the kind and the angle, here the indices and the parent:
  // whether they differ from was; op refused or stored as operator n.
  virtual bool directionchanged(const TwinOp& was) const;
  virtual std::string storeop(int n, const TwinOp& op);
};

// The operators of the Cartesian mode, about a vector given in Cartesian components
// (stored as a unit vector): a new one is a reflection on the normal (0, 0, 1), and an
// operator keeps the parent it has. Stored by storetwincart, as twincartrefusal allows.
class CartTwinOpAdapter : public TwinOpAdapter {
public:
  bool append() override { return addtwincart(); }
  void load(int n) override;

  double cart[3] = {0.0, 0.0, 1.0};  // the vector as typed

protected:
  // The vector, exactly, with the stored unit vector.
  bool directionchanged(const TwinOp& was) const override;
  std::string storeop(int n, const TwinOp& op) override;
};

// "Add twin operator number 2" / "Revise twin operator number 2".
std::string twinoptitle(const RecordNavigator& nav);

}  // namespace vx
