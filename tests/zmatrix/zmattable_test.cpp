// The Z-matrix table's row commands: Insert, Delete, the swap behind Move Up and Move
// Down, and Clear, each moving rows whole with their own atom numbers.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/fixture.h"
#include "zmatrix/zmatrix.h"
#include "zmatsupport.h"

namespace vx::test {
namespace {

class ZmatTable : public ZmatModelTest {
protected:
  static std::vector<std::string> labels()
  {
    std::vector<std::string> out;
    for (int n = 0; n < zm.nzmat; n++) out.push_back(zm.zmatrow[n].label);
    return out;
  }
};

TEST_F(ZmatTable, InsertPutsXXAtTheSelectedPlaceAndRenumbersNothing)
{
  setzmat(fiveatoms());
  ASSERT_TRUE(zmatinsert(2));
  EXPECT_EQ(labels(), (std::vector<std::string>{"A", "B", "XX", "C", "D", "E"}));
  EXPECT_TRUE(std::strcmp(zm.zmatrow[2].label, "XX") == 0 && zm.zmatrow[2].bondatom == 0 && zm.zmatrow[2].dist == 0);
  // Every moved row keeps its own atom numbers.
  const int was[] = {0, 1, -1, 2, 3, 4};
  for (int n = 0; n < 6; n++) {
    if (was[n] < 0) continue;
    EXPECT_EQ(zm.zmatrow[n].bondatom, was[n]) << n;
    EXPECT_EQ(zm.zmatrow[n].angatom, 10 + was[n]) << n;
    EXPECT_EQ(zm.zmatrow[n].dihatom, 20 + was[n]) << n;
  }
  // A selection beyond the list appends.
  ASSERT_TRUE(zmatinsert(9));
  EXPECT_EQ(labels().back(), "XX");
  EXPECT_EQ(zm.nzmat, 7);
  // A full table grows for the new row.
  setzmat(ZRows(20, zrow("C", 1, 1.0)));
  ASSERT_EQ(zm.maxzmat, 20);
  ASSERT_TRUE(zmatinsert(0));
  EXPECT_EQ(zm.nzmat, 21);
  EXPECT_EQ(zm.maxzmat, 40);
  EXPECT_STREQ(zm.zmatrow[0].label, "XX");
  EXPECT_STREQ(zm.zmatrow[20].label, "C");
}

TEST_F(ZmatTable, DeleteAndMovesShiftRowsWithTheirNumbers)
{
  setzmat(fiveatoms());
  zmatdelete(1);
  EXPECT_EQ(labels(), (std::vector<std::string>{"A", "C", "D", "E"}));
  EXPECT_EQ(zm.zmatrow[1].bondatom, 2);
  EXPECT_TRUE(zerorow(zm.zmatrow[4]));  // the row the list left is empty again
  zmatdelete(4);                        // beyond the list
  EXPECT_EQ(zm.nzmat, 4);
  zmatswap(2);
  EXPECT_EQ(labels(), (std::vector<std::string>{"A", "C", "E", "D"}));
  EXPECT_EQ(zm.zmatrow[2].bondatom, 4);
  zmatswap(3);  // the last atom has no next one
  EXPECT_EQ(labels(), (std::vector<std::string>{"A", "C", "E", "D"}));
}

// Clear leaves no rows and every row of the tables empty, the tables as large as they were.
TEST_F(ZmatTable, ClearEmptiesEveryRowAndKeepsTheTables)
{
  setzmat(ZRows(25, zrow("C", 1, 1.5, 2, 109.5, 3, 60.0, 6)));
  ASSERT_EQ(zm.maxzmat, 40);
  zmatclear();
  EXPECT_EQ(zm.nzmat, 0);
  EXPECT_EQ(zm.maxzmat, 40);
  ASSERT_EQ(zm.zmatrow.size(), 40u);
  for (int n = 0; n < 40; n++) EXPECT_TRUE(zerorow(zm.zmatrow[n])) << "row " << n + 1;
}

}  // namespace
}  // namespace vx::test
