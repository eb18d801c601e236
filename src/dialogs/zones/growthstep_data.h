// The window-free half shared by the two growth-parameter dialogs (exponential rate
// constants, growth intervals): which values of a form's interval slots (growrate)
// each one edits, and the one stepper that shows a form of the shared form table and
// moves through it with Last Form and Next Form.
//
// The stepper is the record navigator (recnav_data.h) over the form table with an
// adapter whose behaviour is data (GrowthKind): it never appends or removes a form,
// Next does nothing on the table's last form, and each kind says whether the move
// carries the list selection (curitem) with it and whether storing recounts the
// form's intervals.
#pragma once

#include <string>

#include "dialogs/base/recnav_data.h"

namespace vx {

// The growth law's editor of a form: none while the law is linear (0) or any other value.
enum class GrowthEditor { None, Constants, Intervals };
GrowthEditor growtheditor(int zonegrowth);

// One value of a form's interval slots: slot 1..20 of growrate, column 1 the rate
// value, 2 the end-time value.
struct GrowthSlot {
  int slot;
  int column;
};

inline constexpr int kMaxGrowthValues = 32;

struct GrowthKind {
  int count;                                   // values edited, in field order
  GrowthSlot values[kMaxGrowthValues];
  bool movescuritem;                           // Last/Next move curitem by one with the form
  bool countsintervals;                        // storing recounts nintv
};

// a1 a2 a3 a4 (rate values of slots 1..4), then b2 b3 b4 (end-time values of slots 2..4).
extern const GrowthKind kGrowthConstants;
// rate 1, end time 1, rate 2, end time 2, ... end time 16 (slots 1..16).
extern const GrowthKind kGrowthIntervals;

// The message of end times that stop increasing.
inline constexpr const char* kTimesMustIncrease = "Times must increase - list ended with decreasing value";

// The count of intervals in use: the leading run of positive, strictly increasing end
// times (at most 16). decreasing is set when the run ended at an end time that is
// positive but not greater than the one before it.
struct IntervalCount {
  int count = 0;
  bool decreasing = false;
};
IntervalCount countintervals(const double* endtimes, int n);

// "Form no. 3 - (1 1 0)", or the normal with four decimals in the Cartesian mode.
std::string growthcaption(int form);

// The adapter of the stepper: the edited copy of one form's growth values.
class GrowthAdapter : public RecordAdapter {
public:
  explicit GrowthAdapter(const GrowthKind& kind) : kind(kind) {}

  int first() const override { return 1; }
  int last() const override;
  bool append() override { return false; }  // the growth dialogs never add forms
  void remove(int) override {}
  // A value that is no finite number reads as 0.
  void load(int n) override;
  // Exact comparison, without tolerance.
  bool changed(int n) const override;
  // Writes every value; the intervals kind then recounts nintv from the end times
  // (never from the count the form had, which a data file may have set to anything)
  // and, when the end times stop increasing, keeps the notice kTimesMustIncrease for
  // the dialog to show (takenotice()). Nothing is refused.
  std::string store(int n, bool isnew) override;

  // The kept notice, cleared by taking it; empty when there is none.
  std::string takenotice();

  const GrowthKind& kind;
  double values[kMaxGrowthValues] = {};

private:
  std::string notice;
};

// The Last/Next stepper of both dialogs, driving the record navigator.
class GrowthStepper {
public:
  GrowthStepper(const GrowthKind& kind, RecordView& view) : table(kind), nav(table, view) {}

  // Starts on form n (1-based table position).
  void open(int n) { nav.open(n, false); }
  // Next Form: nothing on the table's last form (no question, the fields keep what was
  // typed); otherwise the navigator's move, with curitem moved by one (and kept within
  // the table's rows) or left where it was, as the kind says.
  RecordMove next();
  RecordMove previous();
  // OK: the fields stored into the form shown without a question (nothing refuses
  // them: the text is empty).
  std::string ok();

  int form() const { return nav.shown(); }
  // The notice of the last store (OK, or Next and Last after the save question),
  // cleared by taking it; empty when there is none.
  std::string takenotice() { return table.takenotice(); }

  GrowthAdapter table;
  RecordNavigator nav;

private:
  void followcuritem(int before, int step);
};

}  // namespace vx
