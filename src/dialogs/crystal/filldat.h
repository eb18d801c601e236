// Cfilldat, "Face or Form Fill Data": the record dialog of one fill, opened by the
// fill list. It steps through the whole fill table with Last Fill and Next Fill,
// appends a fill when Next is pressed on the last one, and removes a fill it
// appended again on Cancel. Storing a fill looks for its face or form on the
// calculated crystal; a fill deleted then is never written again (FillRecord).
// Qfilldat (below) is the same dialog for a normal in the Cartesian mode, through the
// hook of the indices' fields; RunFillRecord opens the one of the mode.
#pragma once

#include <memory>

#include "dialogs/base/recordialog.h"
#include "dialogs/crystal/filldat_data.h"

namespace vx {

class Cfilldat : public Recordialog {
public:
  static constexpr int kIdTitle = 6017, kIdBlank = 9157, kIdHText = 6033, kIdKText = 6034, kIdLText = 6035;
  static constexpr int kIdIndText = 6020, kIdH = 6019, kIdK = 6036, kIdL = 6037;
  static constexpr int kIdType = 6092, kIdCrystal = 6394, kIdPattern = 6343;
  static constexpr ColourRowIds kColourIds = {wxID_ANY, 6088, 6089, 6012, 6045, 6046};

  Cfilldat();

  // number: 1-based fill; adding 1 when the caller has just appended it (addfill).
  // Returns 1 when the dialog ended with OK, else 0.
  int RunDialog(int number, int adding, wxWindow* parent);

  const RecordNavigator& Navigator() const { return rec.navigator(); }

protected:
  // The dialog of the mode: its title and the adapter of its table.
  Cfilldat(DialogTitle t, std::unique_ptr<FillAdapter> adapter) : title(t), rec(*this, std::move(adapter)) {}

  // The hook of the mode: the indices' row in the grid under the column heads (here
  // the indices).
  virtual void CreateIndexFields(wxSizer* grid, const int (&ids)[3]);
  Fill& Edited() { return rec.table().edit; }

  void UpdateTitle() override;
  // The moves go through the fill driver, which may find the table emptied.
  std::string OkRecord() override { return rec.ok(); }
  RecordMove LastRecord() override;
  RecordMove NextRecord() override;
  void CancelRecord() override { rec.cancel(); }

private:
  void CreateControls() override;
  // Ends the dialog when its fills have all gone.
  void EndWhenEmpty();

  DialogTitle title;
  FillRecord rec;
};

// Qfilldat, "Face or Form Fill Data (Cartesian)": the fill record dialog of the
// Cartesian mode, for one fill, its face named by the normal as a Cartesian vector
// (stored as a unit vector) instead of Miller indices; everything else is Cfilldat's.
class Qfilldat : public Cfilldat {
public:
  Qfilldat();

private:
  void CreateIndexFields(wxSizer* grid, const int (&ids)[3]) override;
};

// The fill record dialog of the data set's mode (Qfilldat in the Cartesian mode,
// Cfilldat otherwise) on fill `number`; its RunDialog's result.
int RunFillRecord(int number, int adding, wxWindow* parent);

}  // namespace vx
