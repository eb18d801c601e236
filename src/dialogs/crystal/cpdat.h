// Ccpdat, "Composition Plane Data": the record dialog of one composition plane in the
// standard mode (an indexed plane or a rhombic section). Last and Next step through
// the planes, Next on the last one appends a rhombic section 0 0 1, and Cancel removes
// a plane appended during this opening. Qcpdat (below) is the same dialog for a
// normal in the Cartesian mode, through the hook of the indices' fields;
// RunPlaneRecord opens the one of the mode.
#pragma once

#include <memory>

#include "dialogs/base/recordialog.h"
#include "dialogs/crystal/cpdat_data.h"

namespace vx {

class Ccpdat : public Recordialog {
public:
  static constexpr int kIdTitle = 6017, kIdType = 6092;
  static constexpr int kIdH = 6036, kIdK = 6037, kIdL = 6039;

  Ccpdat();

  // number: 1-based plane; adding 1 when the list has just appended it (with its own
  // values: leaving it untouched asks nothing). Returns 1 on OK (stored), else 0.
  int RunDialog(int number, int adding, wxWindow* parent);


  const RecordNavigator& Navigator() const { return nav; }

protected:
  // The dialog of the mode: its title and the adapter of its table.
  Ccpdat(DialogTitle title, std::unique_ptr<PlaneAdapter> table);

  // The hook of the mode: the indices' fields on their row (here the indices).
  virtual void CreateIndexFields(wxSizer* row, const int (&ids)[3]);
  PlaneAdapter& Table() { return *table; }

  void UpdateTitle() override;

private:
  void CreateControls() override;

  DialogTitle title;
  std::unique_ptr<PlaneAdapter> table;
  RecordNavigator nav;
};

// Qcpdat, "Composition Plane (Cartesian)": the plane record dialog of the Cartesian
// mode, for one composition plane, its normal given as a Cartesian vector (stored as a
// unit vector) instead of Miller indices; everything else is Ccpdat's.
class Qcpdat : public Ccpdat {
public:
  Qcpdat();

private:
  void CreateIndexFields(wxSizer* row, const int (&ids)[3]) override;
};

// The composition-plane record dialog of the data set's mode (Qcpdat in the Cartesian
// mode, Ccpdat otherwise) on plane `number`; its RunDialog's result.
int RunPlaneRecord(int number, int adding, wxWindow* parent);

}  // namespace vx
