// The window-free half of the Striation Data dialog: the adapter the record navigator
// steps through the striation table with, and the dialog's title line.
#pragma once

#include <string>

#include "core/striations.h"
#include "dialogs/base/recnav_data.h"

namespace vx {

class StriationAdapter : public RecordAdapter {
public:
  int first() const override { return 1; }
  int last() const override;
  // A new striation gets the defaults; a full table warns for "striated forms".
  bool append() override { return addstriation(); }
  void remove(int n) override { dropstriation(n); }
  void load(int n) override { edit = getstriation(n); }
  // The spacing counts as changed only beyond 5e-5.
  bool changed(int n) const override { return striationdiffers(n, edit); }
  // storestriation: striationrefusal's text when refused.
  std::string store(int n, bool) override { return storestriation(n, edit); }

  Striation edit;
};

// "Add striation number 3" / "Revise striation number 3".
std::string striationtitle(const RecordNavigator& nav);

}  // namespace vx
