// The format chooser without a window: the position it opens on and the import type a
// confirmed choice gives.
#include <gtest/gtest.h>

#include "core/state_block.h"
#include "dialogs/import/butimport_data.h"
#include "import/import.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class FormatChooser : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    initimport();
    setimportlabels();
  }
};

}  // namespace

TEST_F(FormatChooser, ListsTheLabelsInTheirOrder)
{
  auto labels = importformatlabels();
  ASSERT_EQ(labels.size(), 21u);
  EXPECT_EQ(labels[0], "Free-Form .INP");
  EXPECT_EQ(labels[9], "ICSD - FINDIT");
  EXPECT_EQ(labels[20], "IZA zeolites");
}

TEST_F(FormatChooser, OpensOnTheLastChoiceKeptInsideTheList)
{
  struct Row {
    int impchoice, opens;
  } rows[] = {{9, 9}, {0, 0}, {20, 20}, {21, 20}, {-3, 0}, {1000, 20}};
  for (const Row& r : rows) {
    sb.impchoice = r.impchoice;
    EXPECT_EQ(butimportin(), r.opens) << r.impchoice;
  }
}

TEST_F(FormatChooser, ConfirmedPositionGivesItsImportType)
{
  struct Row {
    int position, type;
  } rows[] = {{9, 19}, {0, 0}, {3, 3}, {10, 9}, {18, 21}, {20, 22}};
  for (const Row& r : rows) {
    sb.impchoice = 5;
    EXPECT_EQ(butimportapply(r.position), r.type) << r.position;
    EXPECT_EQ(sb.impchoice, r.position);
  }
  // A position outside the list chooses nothing and keeps the last choice.
  for (int position : {-1, 21, 23}) {
    sb.impchoice = 4;
    EXPECT_EQ(butimportapply(position), -1) << position;
    EXPECT_EQ(sb.impchoice, 4);
  }
}

}  // namespace vx::test
