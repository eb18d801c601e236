// Ccpdat, "Composition Plane Data": the record dialog of one composition plane in the
// standard mode (an indexed plane or a rhombic section). Last and Next step through
// the planes, Next on the last one appends a rhombic section 0 0 1, and Cancel removes
// a plane appended during this opening. Qcpdat (below) is the same dialog
// for a normal in the Cartesian mode; RunPlaneRecord opens the one of the mode.
#pragma once

#include "dialogs/base/recordialog.h"
#include "dialogs/crystal/cpdat_data.h"

namespace vx {

class Ccpdat : public Recordialog {
public:
  static constexpr int kIdTitle = 6017, kIdType = 6092;
  static constexpr int kIdH = 6036, kIdK = 6037, kIdL = 6039;

  Ccpdat() : Ccpdat(false) {}

  // number: 1-based plane; adding 1 when the list has just appended it (with its own
  // values: leaving it untouched asks nothing). Returns 1 on OK (stored), else 0.
  int RunDialog(int number, int adding, wxWindow* parent);


  const RecordNavigator& Navigator() const { return nav; }

protected:
  explicit Ccpdat(bool cartesian);

  void UpdateTitle() override;

private:
  void CreateControls() override;

  bool cartesian;
  PlaneAdapter table;
  RecordNavigator nav;
};

// Qcpdat, "Composition Plane (Cartesian)": the plane record dialog of the Cartesian
// mode, for one composition plane, its normal given as a Cartesian vector (stored as a
// unit vector) instead of Miller indices; everything else is Ccpdat's.
class Qcpdat : public Ccpdat {
public:
  Qcpdat() : Ccpdat(true) {}
};

// The composition-plane record dialog of the data set's mode (Qcpdat in the Cartesian
// mode, Ccpdat otherwise) on plane `number`; its RunDialog's result.
int RunPlaneRecord(int number, int adding, wxWindow* parent);

}  // namespace vx
