// The print settings without a window: what the dialog opens with (unit, print mode,
// resolution list), the unit change, the memory range and what OK stores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/capacity.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "dialogs/output/gprint_data.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

// Runs gprintin, storegprint and their helper functions directly on the shared settings block sb.
// A typical case puts values into sb, takes the dialog's copy d with gprintin, perhaps edits or
// converts it, then writes it back with storegprint and reads sb again. Before each test the
// fixture sets a 2D drawing mode and a 4 by 3 frame offset by 1 and 0.5, from which the expected
// lengths follow. Tests that loop over rows do not reset sb between them, so what one row stores
// is what the next one starts from.
class Gprint : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    lengthunits();
    sb.drawmode = kDraw2D;
    sb.prframe[0] = 4;    // size across
    sb.prframe[1] = 3;    // size down
    sb.prframe[2] = 1;    // offset across
    sb.prframe[3] = 0.5;  // offset down
  }
};

// Entry i becomes 100(i+1) by 50(i+1), so the first is 100x50 and every entry's text tells its
// place in the list.
void setresolutions(int n)
{
  sb.nprres = n;
  for (int i = 0; i < n; i++) {
    sb.prresx[i] = 100 * (i + 1);
    sb.prresy[i] = 50 * (i + 1);
  }
}

}  // namespace

TEST_F(Gprint, UnitsOpenInInchesUnlessCentimetres)
{
  struct Row {
    int units, shown;
    double factor;
    int stored;  // units after OK
  } rows[] = {{1, kPrintInches, 1.0, 2}, {2, kPrintInches, 1.0, 2}, {3, kPrintCm, 2.54, 3}};
  // The frame in sb stays in inches whatever the unit: with units 3 the 4 opens as 10.16 and is
  // stored as 4 again. Units 1 come back as 2, so the store does not preserve the difference
  // between these two.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.units);
    sb.units = r.units;
    GprintData d = gprintin();
    EXPECT_EQ(d.unit, r.shown);
    EXPECT_EQ(d.lastunit, r.shown);
    EXPECT_DOUBLE_EQ(d.frame[0], 4 * r.factor);
    EXPECT_DOUBLE_EQ(d.frame[1], 3 * r.factor);
    EXPECT_DOUBLE_EQ(d.frame[2], 1 * r.factor);
    EXPECT_DOUBLE_EQ(d.frame[3], 0.5 * r.factor);
    storegprint(d, 0);
    EXPECT_EQ(sb.units, r.stored);
    EXPECT_DOUBLE_EQ(sb.prframe[0], 4);
    EXPECT_DOUBLE_EQ(sb.prframe[3], 0.5);
  }
}

TEST_F(Gprint, UnitChangeConvertsAndComesBack)
{
  sb.units = 2;
  GprintData d = gprintin();
  gprintconvert(d, kPrintCm);
  EXPECT_EQ(d.unit, kPrintCm);
  EXPECT_DOUBLE_EQ(d.frame[0], 10.16);
  EXPECT_DOUBLE_EQ(d.frame[1], 7.62);
  EXPECT_DOUBLE_EQ(d.frame[2], 2.54);
  EXPECT_DOUBLE_EQ(d.frame[3], 1.27);
  // Converting back gives 25.4 / 2.54 = 10, which shows that the conversion starts from the values
  // now in d and not from sb, where the size is still 4.
  d.frame[0] = 25.4;  // typed in centimetres
  gprintconvert(d, kPrintInches);
  EXPECT_DOUBLE_EQ(d.frame[0], 10);
  EXPECT_DOUBLE_EQ(d.frame[1], 3);
  // A unit change touches only the dialog's values.
  EXPECT_DOUBLE_EQ(sb.prframe[0], 4);
  EXPECT_EQ(sb.units, 2);
}

TEST_F(Gprint, PrintModeOnOpening)
{
  struct Row {
    int drawmode, prbitmap, prdirectps, mode;
    bool opengl;
  } rows[] = {
      {kDraw2D, 0, 0, kPrintStandard, false},
      {kDraw2D, 1, 0, kPrintBitmap, false},
      {kDraw2D, 0, 1, kPrintDirectPs, false},
      {kDraw2D, 1, 1, kPrintDirectPs, false},  // Direct PostScript wins
      {kDrawGL, 0, 1, kPrintBitmap, true},
  };
  // In the last row only prdirectps is set, yet the mode is bitmap: an OpenGL drawing mode
  // outranks both flags.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.mode);
    sb.drawmode = r.drawmode;
    sb.prbitmap = r.prbitmap;
    sb.prdirectps = r.prdirectps;
    GprintData d = gprintin();
    EXPECT_EQ(d.mode, r.mode);
    EXPECT_EQ(d.opengl, r.opengl);
  }
}

TEST_F(Gprint, PrintModeStoredAsItsTwoFlags)
{
  struct Row {
    int drawmode, mode, prbitmap, prdirectps;
  } rows[] = {
      {kDraw2D, kPrintStandard, 0, 0},
      {kDraw2D, kPrintDirectPs, 0, 1},
      {kDraw2D, kPrintBitmap, 1, 0},
      {kDrawGL, kPrintDirectPs, 1, 0},  // an OpenGL mode prints a bitmap whatever the box held
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.mode);
    sb.drawmode = r.drawmode;
    // Both flags start set, so a store that raised its own flag without clearing the other would
    // be caught.
    sb.prbitmap = sb.prdirectps = 1;
    GprintData d = gprintin();
    d.mode = r.mode;
    storegprint(d, 0);
    EXPECT_EQ(sb.prbitmap, r.prbitmap);
    EXPECT_EQ(sb.prdirectps, r.prdirectps);
  }
}

TEST_F(Gprint, FlagsAndSettingsRoundTrip)
{
  sb.proutype = 1;
  sb.prcolor = 5;  // any non-zero value is on
  sb.prbackgr = 0;
  sb.patoff = 32;
  sb.maxmem = 1234;
  sb.prdialog = 0;
  sb.prpatterns = 3;
  // The on/off settings are reduced to booleans here, so the 5 and the 3 come back as 1 and not as
  // their old values. The pattern setting is a choice of 0 or 1 in d but 0 or 32 in sb.
  GprintData d = gprintin();
  EXPECT_EQ(d.outtype, 1);
  EXPECT_TRUE(d.color);
  EXPECT_FALSE(d.background);
  EXPECT_EQ(d.patterns, 1);
  EXPECT_EQ(d.maxmem, 1234);
  EXPECT_FALSE(d.showdialog);
  EXPECT_TRUE(d.prpatterns);
  d.patterns = 0;
  d.background = true;
  storegprint(d, 0);
  EXPECT_EQ(sb.patoff, 0);
  EXPECT_EQ(sb.prcolor, 1);
  EXPECT_EQ(sb.prbackgr, 1);
  EXPECT_EQ(sb.prpatterns, 1);
  EXPECT_EQ(sb.prdialog, 1);  // the system's print dialog always follows
  EXPECT_EQ(sb.proutype, 1);
  EXPECT_EQ(sb.maxmem, 1234);
  d.patterns = 1;
  storegprint(d, 0);
  EXPECT_EQ(sb.patoff, 32);
}

TEST_F(Gprint, ResolutionListShowsAtMostTenEntries)
{
  struct Row {
    int n;
    std::size_t listed;
  } rows[] = {{0, 0}, {1, 1}, {10, 10}, {14, 10}, {kMaxPrRes, 10}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.n);
    setresolutions(r.n);
    // With 14 entries in sb only the first ten are listed, 100x50 to 1000x500.
    std::vector<std::string> list = gprintresolutions();
    ASSERT_EQ(list.size(), r.listed);
    for (std::size_t i = 0; i < list.size(); i++)
      EXPECT_EQ(list[i], " " + std::to_string(100 * (i + 1)) + "x" + std::to_string(50 * (i + 1)));
  }
}

TEST_F(Gprint, ListOpensOnTheNearestListedEntry)
{
  struct Row {
    int stored, entries, opened;
  } rows[] = {{-1, 3, 0}, {0, 3, 0}, {2, 3, 2}, {3, 3, 2}, {15, 10, 9}, {-1, 0, 0}, {4, 0, 0}};
  // An index before the list opens on 0 and one past it on the last entry, so 15 with 10 entries
  // gives 9. An empty list gives 0, although there is no entry to select.
  for (const Row& r : rows) EXPECT_EQ(gprintlistindex(r.stored, r.entries), r.opened) << r.stored;
}

TEST_F(Gprint, EmptyListStoresMinusOne)
{
  setresolutions(0);
  GprintData d = gprintin();
  // The second argument is the list's selection, and -1 stands for no selection, as in the
  // wxWidgets list controls.
  storegprint(d, -1);
  EXPECT_EQ(sb.prresidx, -1);
}

TEST_F(Gprint, MemoryRange)
{
  struct Row {
    int value;
    const char* text;
  } rows[] = {
      {0, ""},
      {32000, ""},
      {32001, "Value of 32001 is higher than limit of 32000"},
      {-1, "Value of -1 is lower than limit of 0"},
  };
  // Both limits belong to the range: 0 and 32000 pass, while -1 and 32001 are refused.
  for (const Row& r : rows) {
    const Refusal why = gprintmemrefusal(r.value);
    // A Refusal tests true only when the value is refused; it then carries one text, otherwise
    // none.
    EXPECT_EQ(static_cast<bool>(why), *r.text != 0) << r.value;
    EXPECT_EQ(why.texts, *r.text ? std::vector<std::string>{r.text} : std::vector<std::string>{});
    if (why) {
      EXPECT_EQ(why.title, "Error");
    }
  }
}

}  // namespace vx::test
