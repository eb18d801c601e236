// Ctopdat, "Twin Operator": the record dialog of one twin operator in the standard
// mode (a reflection on (h k l) or a rotation about [u v w] by an angle, acting on the
// main crystal or on an earlier operator's individual). Last and Next step through the
// operators, Next on the last one appends one, and Cancel removes an operator appended
// during this opening.
#pragma once

#include "dialogs/base/recordialog.h"
#include "dialogs/crystal/topdat_data.h"

namespace vx {

class Ctopdat : public Recordialog {
public:
  static constexpr int kIdTitle = 6017, kIdType = 6092, kIdAngle = 6019;
  static constexpr int kIdH = 6036, kIdK = 6037, kIdL = 6039, kIdParent = 6188;

  Ctopdat() : nav(table, *this) { Drive(nav); }

  // number: 1-based operator; adding 1 when the caller has just appended it (with its
  // defaults). Returns 1 when the dialog ended with OK (the operator is stored), else 0.
  int RunDialog(int number, int adding, wxWindow* parent);


  const RecordNavigator& Navigator() const { return nav; }

protected:
  void UpdateTitle() override;

private:
  void CreateControls() override;

  TwinOpAdapter table;
  RecordNavigator nav;
};

}  // namespace vx
