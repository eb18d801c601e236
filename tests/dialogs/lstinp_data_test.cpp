// "List Input" without a window: the two report settings into the dialog and back.
#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/output/lstinp_data.h"
#include "support/fixture.h"

namespace vx {
namespace {

class ListInputData : public test::ModelTest {};

TEST_F(ListInputData, CopyInReadsEachSettingAsAFlag)
{
  struct Row {
    int listangles, listdetail;
    bool angles, detail;
  } rows[] = {{0, 0, false, false}, {1, 0, true, false}, {0, 1, false, true}, {1, 1, true, true},
              // Any value other than 0 counts as on (a settings file may hold one).
              {7, -1, true, true}};
  for (const Row& r : rows) {
    sb.listangles = r.listangles;
    cb.listdetail = r.listdetail;
    ListInput l = listinputin();
    EXPECT_EQ(l.angles, r.angles) << r.listangles;
    EXPECT_EQ(l.detail, r.detail) << r.listdetail;
  }
}

TEST_F(ListInputData, CopyBackStoresOneOrZeroInItsOwnSetting)
{
  struct Row {
    bool angles, detail;
    int listangles, listdetail;
  } rows[] = {{false, false, 0, 0}, {true, false, 1, 0}, {false, true, 0, 1}, {true, true, 1, 1}};
  for (const Row& r : rows) {
    sb.listangles = 7;
    cb.listdetail = 7;
    applylistinput({r.angles, r.detail});
    EXPECT_EQ(sb.listangles, r.listangles);
    EXPECT_EQ(cb.listdetail, r.listdetail);
    // And back in unchanged.
    ListInput l = listinputin();
    EXPECT_EQ(l.angles, r.angles);
    EXPECT_EQ(l.detail, r.detail);
  }
}

}  // namespace
}  // namespace vx
