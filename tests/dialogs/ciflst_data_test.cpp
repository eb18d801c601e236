// The data-set chooser without a window: the file line, the numbered items and the
// number a selection gives.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/capacity.h"
#include "core/state_block.h"
#include "dialogs/import/ciflst_data.h"
#include "import/import.h"
#include "support/fixture.h"

namespace vx::test {

using DataSetChooser = ModelTest;

TEST_F(DataSetChooser, FileLineAndNumberedItems)
{
  SetImportType(3);
  sb.imppath = "/tmp/two.cif";
  sb.impsets[1] = "quartz";
  sb.impsets[2] = "cristobalite_phase_with_a_very_long_name";  // 31 characters fit the slot
  sb.nimpset = 2;
  EXPECT_EQ(ciflstfile(), "File: /tmp/two.cif");
  std::vector<std::string> items = ciflstitems();
  ASSERT_EQ(items.size(), 2u);
  // The prefix is six characters: the number right-aligned in three, then three spaces.
  EXPECT_EQ(items[0], "  1   quartz");
  // The expected text is built from the slot as stored, so the check holds for whatever part of
  // the 40-character name was kept.
  EXPECT_EQ(items[1], "  2   " + std::string(sb.impsets[2].c_str()).substr(0, 31));
  EXPECT_LE(items[1].size(), 6u + 31u);
}

TEST_F(DataSetChooser, NoDataSetsGiveAnEmptyList)
{
  SetImportType(3);
  EXPECT_TRUE(ciflstitems().empty());
  // A negative count must give an empty list, just as zero does.
  sb.nimpset = -2;
  EXPECT_TRUE(ciflstitems().empty());
}

TEST_F(DataSetChooser, CountBeyondTheTableStopsAtItsLastSlot)
{
  SetImportType(3);
  sb.nimpset = kMaxDataSets + 50;
  std::vector<std::string> items = ciflstitems();
  // Item 1 comes from impsets[1], so slot 0 is not listed and a table of kMaxDataSets slots gives
  // one item fewer; the last is number 99, here without a name.
  ASSERT_EQ(static_cast<int>(items.size()), kMaxDataSets - 1);
  EXPECT_EQ(items.back(), " 99   ");
}

TEST_F(DataSetChooser, SelectionGivesOneBasedNumber)
{
  // An index of -1, wxWidgets' value for no selection, gives 0, which is no data set's number;
  // index 2 gives 3, matching the numbers shown in the list.
  EXPECT_EQ(ciflstresult(-1), 0);
  EXPECT_EQ(ciflstresult(0), 1);
  EXPECT_EQ(ciflstresult(2), 3);
}

}  // namespace vx::test
