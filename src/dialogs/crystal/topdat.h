// Ctopdat, "Twin Operator": the record dialog of one twin operator in the standard
// mode (a reflection on (h k l) or a rotation about [u v w] by an angle, acting on the
// main crystal or on an earlier operator's individual). Last and Next step through the
// operators, Next on the last one appends one, and Cancel removes an operator appended
// during this opening. Qtopdat (below) is the same dialog for a vector in
// the Cartesian mode, through the hooks of the mode's fields; RunTwinRecord opens the
// one of the mode.
#pragma once

#include <memory>

#include "dialogs/base/recordialog.h"
#include "dialogs/crystal/topdat_data.h"

namespace vx {

class Ctopdat : public Recordialog {
public:
  static constexpr int kIdTitle = 6017, kIdType = 6092, kIdAngle = 6019;
  static constexpr int kIdH = 6036, kIdK = 6037, kIdL = 6039, kIdParent = 6188;

  Ctopdat();

  // number: 1-based operator; adding 1 when the caller has just appended it (with its
  // defaults). Returns 1 when the dialog ended with OK (the operator is stored), else 0.
  int RunDialog(int number, int adding, wxWindow* parent);


  const RecordNavigator& Navigator() const { return nav; }

protected:
  // The dialog of the mode: its title and the adapter of its table.
  Ctopdat(DialogTitle title, std::unique_ptr<TwinOpAdapter> table);

  // The hooks of the mode: the indices' fields on their row, and the parent's row
  // below the note (here the indices and the parent).
  virtual void CreateIndexFields(wxSizer* row, const int (&ids)[3]);
  virtual void CreateParentField(wxSizer* body);
  // The note under the indices: what they name for each kind of operator.
  virtual const char* IndexNote() const { return "hkl for reflection - uvw for rotation"; }
  TwinOpAdapter& Table() { return *table; }

  void UpdateTitle() override;

private:
  void CreateControls() override;

  DialogTitle title;
  std::unique_ptr<TwinOpAdapter> table;
  RecordNavigator nav;
};

// Qtopdat, "Twin Operator (Cartesian)": the operator record dialog of the Cartesian
// mode, for one twin operator: a reflection on the plane of a normal or a rotation
// about an axis, each given as a Cartesian vector (stored as a unit vector) instead of
// Miller indices. It shows no parent (an operator keeps the one it has); everything
// else is Ctopdat's.
class Qtopdat : public Ctopdat {
public:
  Qtopdat();

private:
  void CreateIndexFields(wxSizer* row, const int (&ids)[3]) override;
  void CreateParentField(wxSizer*) override {}
  const char* IndexNote() const override { return "Mirror normal for reflection - axis for rotation"; }
};

// The twin-operator record dialog of the data set's mode (Qtopdat in the Cartesian
// mode, Ctopdat otherwise) on operator `number`; its RunDialog's result.
int RunTwinRecord(int number, int adding, wxWindow* parent);

}  // namespace vx
