// CStriate, "Striation Data": the record dialog of one striation, opened by the
// Striations list. It steps through the striations with Last and Next, appends one
// with the defaults when Next is pressed on the last, and removes a striation it
// appended again on Cancel.
#pragma once

#include "dialogs/base/recordialog.h"
#include "dialogs/crystal/striate_data.h"

namespace vx {

class CStriate : public Recordialog {
public:
  static constexpr int kIdTitle = 6017;
  static constexpr int kIdFace[3] = {6479, 6480, 6481}, kIdDir[3] = {6482, 6483, 6484};
  static constexpr int kIdSpacing = 6485, kIdCrystal = 6486;

  CStriate() : nav(table, *this) { Drive(nav); }

  // number: 1-based striation; adding 1 when the caller has just appended it
  // (addstriation); it is then set to the defaults. Returns 1 when the dialog ended
  // with OK (the striation is stored), else 0.
  int RunDialog(int number, int adding, wxWindow* parent);


  const RecordNavigator& Navigator() const { return nav; }

protected:
  void UpdateTitle() override;

private:
  void CreateControls() override;

  StriationAdapter table;
  RecordNavigator nav;
};

}  // namespace vx
