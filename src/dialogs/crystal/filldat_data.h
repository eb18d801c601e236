// The window-free half of the Face or Form Fill Data dialogs (indices in the standard
// mode, a normal in the Cartesian mode): the adapter the record navigator steps
// through the whole fill table with, and the record driver the
// dialog runs. Storing a fill looks for its face or form on the calculated crystal
// (checkfill), which may delete the fill; the driver then moves the dialog to a fill
// that exists, so nothing is ever stored under a deleted fill's number.
#pragma once

#include <memory>
#include <string>

#include "core/fills.h"
#include "dialogs/base/recnav_data.h"

namespace vx {

// The fills of the standard mode, their face or form named by indices.
class FillAdapter : public RecordAdapter {
public:
  int first() const override { return 1; }
  int last() const override;
  // An appended fill gets no values of its own.
  bool append() override { return appendfill(); }
  void remove(int n) override { deletefill(n); }
  void load(int n) override { edit = getfill(n); }
  // Pattern, indices, type, crystal and each colour component, exactly.
  bool changed(int n) const override;
  // Refuses what the mode's direction check refuses, and what fillrefusal refuses;
  // then storefill.
  std::string store(int n, bool isnew) override;
  // A fill whose face or form was not found stays shown, to be mended (or gone: the
  // fill check may have deleted it).
  bool staysafterstore() const override { return missing; }

  Fill edit;
  bool missing = false;  // the last store found no face or form for the fill
  bool dropped = false;  // the last store deleted the fill (checkfill, answered Yes)

protected:
  // The face's direction in the mode, here edit.hkl: whether it differs from t's;
  // what refuses it, empty when nothing does; the fill as it is stored.
  virtual bool directionchanged(const Fill& t) const;
  virtual std::string directionrefusal() const { return {}; }
  virtual Fill tostore() const { return edit; }
};

// The fills of the Cartesian mode, their face named by its normal (edit.cart), stored
// as a unit vector: a new fill starts as a face fill of the normal (1, 0, 0)
// (appendcartfill), and a normal without direction is refused ("Indices cannot all
// be zero").
class CartFillAdapter : public FillAdapter {
public:
  bool append() override { return appendcartfill(); }

protected:
  // The normal, exactly, with the stored unit vector.
  bool directionchanged(const Fill& t) const override;
  std::string directionrefusal() const override;
  Fill tostore() const override;
};

// The record driver of the fill dialogs, on the adapter of their mode.
class FillRecord {
public:
  explicit FillRecord(RecordView& view, std::unique_ptr<FillAdapter> mode = std::make_unique<FillAdapter>())
      : adapter(std::move(mode)), view(view), nav(*adapter, view)
  {}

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
  FillAdapter& table() { return *adapter; }

private:
  // After a store that deleted the shown fill: the fill now at its place, else the
  // last one, shown as revised.
  void reposition();

  std::unique_ptr<FillAdapter> adapter;
  RecordView& view;
  RecordNavigator nav;
};

// "Add fill number 3" / "Revise fill number 3".
std::string filltitle(const RecordNavigator& nav);

}  // namespace vx
