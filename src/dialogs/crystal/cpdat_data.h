// The window-free half of the Composition Plane dialogs (indices in the standard mode,
// a normal in the Cartesian mode): the edited copy of one plane and the adapter the
// record navigator steps through the plane table with.
#pragma once

#include <string>

#include "core/twinops.h"
#include "dialogs/base/recnav_data.h"

namespace vx {

// What the dialog shows of one plane: the radio position 0 "Rhombic section" is kind
// 2, position 1 "Indexed plane" kind 1.
struct CpEdit {
  int position = 1;
  int hkl[3] = {0, 0, 0};
  double cart[3] = {0.0, 0.0, 0.0};  // Cartesian mode: the normal as typed
};

CpEdit cpedit(const CompPlane& p);
CompPlane planeof(const CpEdit& e);

// The plane Next appends: a rhombic section with the indices 0 0 1; in the Cartesian
// mode with the normal 0 0 0, which has to be typed over before it is stored.
inline constexpr CompPlane kNextPlane{2, {0, 0, 1}, {0.0, 0.0, 0.0}};

class PlaneAdapter : public RecordAdapter {
public:
  explicit PlaneAdapter(bool cartesian = false) : cartesian(cartesian) {}

  int first() const override { return 1; }
  int last() const override;
  bool append() override { return cartesian ? addplanecart(kNextPlane) : addplane(kNextPlane); }
  void remove(int n) override { removeplane(n); }
  void load(int n) override { edit = cpedit(plane(n)); }
  // Kind, and the indices or the normal (exactly, with the stored unit vector).
  bool changed(int n) const override;
  // storeplane, or storeplanecart in the Cartesian mode, as planerefusal and
  // planecartrefusal allow (a normal without direction: "Indices cannot all be zero").
  std::string store(int n, bool isnew) override;

  CpEdit edit;

private:
  bool cartesian;
};

// "Add composition plane number 2" / "Revise composition plane number 2".
std::string planetitle(const RecordNavigator& nav);

}  // namespace vx
