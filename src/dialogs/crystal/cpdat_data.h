// The window-free half of the Composition Plane Data dialog: the edited copy of one
// plane and the adapter the record navigator steps through the plane table with.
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
};

CpEdit cpedit(const CompPlane& p);
CompPlane planeof(const CpEdit& e);

// The plane Next appends: a rhombic section with the indices 0 0 1.
inline constexpr CompPlane kNextPlane{2, {0, 0, 1}};

class PlaneAdapter : public RecordAdapter {
public:
  int first() const override { return 1; }
  int last() const override;
  bool append() override { return addplane(kNextPlane); }
  void remove(int n) override { removeplane(n); }
  void load(int n) override { edit = cpedit(plane(n)); }
  bool changed(int n) const override;
  bool store(int n, bool isnew) override;

  CpEdit edit;
};

// "Add composition plane number 2" / "Revise composition plane number 2".
std::string planetitle(const RecordNavigator& nav);

}  // namespace vx
