// The window-free half of the Composition Plane dialogs (indices in the standard mode,
// a normal in the Cartesian mode): the edited copy of one plane and the adapter the
// record navigator steps through the plane table with.
#pragma once

#include <string>

#include "core/twinops.h"
#include "dialogs/base/recnav_data.h"

namespace vx {

// What the dialog shows of one plane: the radio position 0 "Rhombic section" is kind
// 2, position 1 "Indexed plane" kind 1. The Cartesian mode's normal is
// CartPlaneAdapter's.
struct CpEdit {
  int position = 1;
  int hkl[3] = {0, 0, 0};
};

CpEdit cpedit(const CompPlane& p);
CompPlane planeof(const CpEdit& e);

// The plane Next appends: a rhombic section with the indices 0 0 1; in the Cartesian
// mode with the normal 0 0 0, which has to be typed over before it is stored.
inline constexpr CompPlane kNextPlane{2, {0, 0, 1}, {0.0, 0.0, 0.0}};

// The planes of the standard mode, given by their indices.
class PlaneAdapter : public RecordAdapter {
public:
  int first() const override { return 1; }
  int last() const override;
  bool append() override { return addplane(kNextPlane); }
  void remove(int n) override { removeplane(n); }
  void load(int n) override { edit = cpedit(plane(n)); }
  // Kind and indices.
  bool changed(int n) const override;
  // storeplane, as planerefusal allows.
  std::string store(int n, bool isnew) override;
  // planerefusal of plane n as stored: Add's indexed plane 0 0 0 is not left behind
  // by Next.
  std::string refusal(int n) const override;

  CpEdit edit;

protected:
  // What the mode adds to the kind, here the indices: whether they differ from was;
  // p refused or stored as plane n.
  virtual bool directionchanged(const CompPlane& was) const;
  virtual std::string storeplaneof(int n, const CompPlane& p);
};

// The planes of the Cartesian mode, given by a normal in Cartesian components (stored
// as a unit vector): storeplanecart, as planecartrefusal allows (a normal without
// direction: cartzerotext).
class CartPlaneAdapter : public PlaneAdapter {
public:
  bool append() override { return addplanecart(kNextPlane); }
  void load(int n) override;
  // planecartrefusal of plane n as stored.
  std::string refusal(int n) const override;

  double cart[3] = {0.0, 0.0, 0.0};  // the normal as typed

protected:
  // The normal, exactly, with the stored unit vector.
  bool directionchanged(const CompPlane& was) const override;
  std::string storeplaneof(int n, const CompPlane& p) override;
};

// "Add composition plane number 2" / "Revise composition plane number 2".
std::string planetitle(const RecordNavigator& nav);

}  // namespace vx
