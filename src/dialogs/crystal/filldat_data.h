// The window-free half of the Face or Form Fill Data dialogs (indices in the standard
// mode, a normal in the Cartesian mode): the adapter the record navigator steps
// through the whole fill table with, and the record driver the
// dialog runs. Storing a fill looks for its face or form on the calculated crystal
// (checkfill), which may delete the fill; the driver then moves the dialog to a fill
// that exists, so nothing is ever stored under a deleted fill's number.
#pragma once

#include <string>

#include "core/fills.h"
#include "dialogs/base/recnav_data.h"

namespace vx {

class FillAdapter : public RecordAdapter {
public:
  explicit FillAdapter(bool cartesian = false) : cartesian(cartesian) {}

  int first() const override { return 1; }
  int last() const override;
  // An appended fill gets no values of its own; in the Cartesian mode it starts as a
  // face fill of the normal (1, 0, 0) (appendcartfill).
  bool append() override { return cartesian ? appendcartfill() : appendfill(); }
  void remove(int n) override { deletefill(n); }
  void load(int n) override { edit = getfill(n); }
  // Pattern, indices (or the normal, exactly with the stored unit vector), type,
  // crystal and each colour component, exactly.
  bool changed(int n) const override;
  // Refuses a normal without direction ("Indices cannot all be zero"), and what
  // storefill refuses (fillrefusal). A normal is stored as its unit vector.
  std::string store(int n, bool isnew) override;
  // A fill whose face or form was not found stays shown, to be mended (or gone: the
  // fill check may have deleted it).
  bool staysafterstore() const override { return missing; }

  Fill edit;
  bool missing = false;  // the last store found no face or form for the fill
  bool dropped = false;  // the last store deleted the fill (checkfill, answered Yes)

private:
  bool cartesian;
};

class FillRecord {
public:
  FillRecord(RecordView& view, bool cartesian = false) : table(cartesian), view(view), nav(table, view) {}

  void open(int n, bool adding) { nav.open(n, adding); }
  // Next and Last of the dialog: the navigator's move (it stayed on the fill, or moved),
  // with the store's refusal for the dialog to show.
  RecordMove next();
  RecordMove previous();
  // OK: empty when the dialog ends, else the refusal that keeps it open. A fill whose
  // face is not found ends it all the same.
  std::string ok();
  void cancel() { nav.cancel(); }
  // The table emptied under the dialog (its last fill was deleted): it has nothing to show.
  bool empty() const;

  const RecordNavigator& navigator() const { return nav; }
  FillAdapter table;

private:
  // After a store that deleted the shown fill: the fill now at its place, else the
  // last one, shown as revised.
  void reposition();

  RecordView& view;
  RecordNavigator nav;
};

// "Add fill number 3" / "Revise fill number 3".
std::string filltitle(const RecordNavigator& nav);

}  // namespace vx
