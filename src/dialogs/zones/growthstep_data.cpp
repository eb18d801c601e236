/*
 * Holds the logic of both growth dialogs without any window. A GrowthKind lists which slot and
 * column each field edits, and GrowthAdapter uses that list to load, compare and store one form.
 * GrowthStepper passes moves to the navigator and then adjusts curitem, the list selection shared
 * through the crystal block.
 */
#include "dialogs/zones/growthstep_data.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/crystal_block.h"

namespace vx {

namespace {

constexpr GrowthKind constantskind()
{
  GrowthKind k{};
  k.count = 7;
  for (int j = 1; j <= 4; j++) k.values[j - 1] = {j, 1};
  // j = 2 lands at index 4, directly after the four a values.
  for (int j = 2; j <= 4; j++) k.values[j + 2] = {j, 2};
  k.movescuritem = true;
  k.countsintervals = false;
  return k;
}

constexpr GrowthKind intervalskind()
{
  GrowthKind k{};
  k.count = 32;
  for (int j = 1; j <= 16; j++) {
    k.values[2 * (j - 1)] = {j, 1};
    k.values[2 * (j - 1) + 1] = {j, 2};
  }
  k.movescuritem = false;
  k.countsintervals = true;
  return k;
}

// The table's capacity of interval slots in use.
int maxintervals() { return std::clamp(cb.maxgrow, 0, cb.growrate.size(0)); }

}  // namespace

// GrowthAdapter keeps a reference to its kind, so these objects must outlive the dialogs.
const GrowthKind kGrowthConstants = constantskind();
const GrowthKind kGrowthIntervals = intervalskind();

GrowthEditor growtheditor(int zonegrowth)
{
  if (zonegrowth == 1) return GrowthEditor::Constants;
  if (zonegrowth == 2) return GrowthEditor::Intervals;
  return GrowthEditor::None;
}

// End times 0.2, 0.5, 0.4 give count 2 with decreasing set; 0.2, 0.5, 0 give count 2 without it.
IntervalCount countintervals(const double* endtimes, int n)
{
  IntervalCount c;
  for (int j = 0; j < n; j++) {
    // Written as a negated comparison so that NaN ends the list as well.
    if (!(endtimes[j] > 0.0)) break;
    if (j > 0 && !(endtimes[j] > endtimes[j - 1])) {
      c.decreasing = true;
      break;
    }
    c.count = j + 1;
  }
  return c;
}

std::string growthcaption(int form)
{
  char text[128];
  if (cb.cartmode == 1)
    std::snprintf(text, sizeof text, "Form no. %d - (%7.4f %7.4f %7.4f)", form, cb.formcart(form, 1),
                  cb.formcart(form, 2), cb.formcart(form, 3));
  else
    std::snprintf(text, sizeof text, "Form no. %d - (%d %d %d)", form, cb.formhkl(form, 1), cb.formhkl(form, 2),
                  cb.formhkl(form, 3));
  return text;
}

int GrowthAdapter::last() const { return std::clamp(cb.nform, 0, cb.maxform); }

void GrowthAdapter::load(int n)
{
  for (int i = 0; i < kind.count; i++) {
    double v = cb.growrate(kind.values[i].slot, kind.values[i].column, n);
    values[i] = std::isfinite(v) ? v : 0.0;
  }
}

// A stored NaN or infinity was loaded as 0 and so counts as a change.
bool GrowthAdapter::changed(int n) const
{
  for (int i = 0; i < kind.count; i++)
    if (values[i] != cb.growrate(kind.values[i].slot, kind.values[i].column, n)) return true;
  return false;
}

std::string GrowthAdapter::store(int n, bool)
{
  for (int i = 0; i < kind.count; i++) cb.growrate(kind.values[i].slot, kind.values[i].column, n) = values[i];
  if (!kind.countsintervals) return {};
  double ends[kMaxGrowthValues];
  int m = 0;
  for (int i = 0; i < kind.count; i++)
    if (kind.values[i].column == 2) ends[m++] = values[i];
  // Slots beyond the table's capacity are still written above, but not counted.
  IntervalCount c = countintervals(ends, std::min(m, maxintervals()));
  cb.nintv(n) = c.count;
  if (c.decreasing) notice = kTimesMustIncrease;
  return {};
}

std::string GrowthAdapter::takenotice()
{
  std::string s;
  s.swap(notice);
  return s;
}

// The row is zero-based and clamped: with 10 forms, a step of +1 from row 9 stays at 9. An empty
// table counts as one row, which keeps the upper bound at 0.
void GrowthStepper::followcuritem(int before, int step)
{
  int rows = std::max(table.last(), 1);
  int item = table.kind.movescuritem ? before + step : before;
  cb.curitem = std::clamp(item, 0, rows - 1);
}

RecordMove GrowthStepper::next()
{
  if (nav.shown() >= table.last()) return {};
  // Read before the navigator runs, so the new row is worked out from the selection as it stood
  // before the move.
  int before = cb.curitem;
  RecordMove move = nav.next();
  if (move) followcuritem(before, 1);
  return move;
}

RecordMove GrowthStepper::previous()
{
  if (nav.shown() <= table.first()) return {};
  int before = cb.curitem;
  RecordMove move = nav.previous();
  if (move) followcuritem(before, -1);
  return move;
}

std::string GrowthStepper::ok() { return nav.ok(); }

}  // namespace vx
