// Ctopdat, "Twin Operator": the record dialog of one twin operator in the standard
// mode (a reflection on (h k l) or a rotation about [u v w] by an angle, acting on the
// main crystal or on an earlier operator's individual). Last and Next step through the
// operators, Next on the last one appends one, and Cancel removes an operator appended
// during this opening. Qtopdat (dialogs/cartesian) is the same dialog for a vector in
// the Cartesian mode; RunTwinRecord opens the one of the mode.
#pragma once

#include "dialogs/base/recordialog.h"
#include "dialogs/crystal/topdat_data.h"

namespace vx {

class Ctopdat : public Recordialog {
public:
  static constexpr int kIdTitle = 6017, kIdType = 6092, kIdAngle = 6019;
  static constexpr int kIdH = 6036, kIdK = 6037, kIdL = 6039, kIdParent = 6188;

  Ctopdat() : Ctopdat(false) {}

  // number: 1-based operator; adding 1 when the caller has just appended it (with its
  // defaults). Returns 1 when the dialog ended with OK (the operator is stored), else 0.
  int RunDialog(int number, int adding, wxWindow* parent);


  const RecordNavigator& Navigator() const { return nav; }

protected:
  explicit Ctopdat(bool cartesian);

  void UpdateTitle() override;

private:
  void CreateControls() override;

  bool cartesian;
  TwinOpAdapter table;
  RecordNavigator nav;
};

// The twin-operator record dialog of the data set's mode (Qtopdat in the Cartesian
// mode, Ctopdat otherwise) on operator `number`; its RunDialog's result. Defined
// beside the Cartesian dialogs (dialogs/cartesian/qtopdat.cpp).
int RunTwinRecord(int number, int adding, wxWindow* parent);

}  // namespace vx
