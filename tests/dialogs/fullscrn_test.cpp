// "Fullscreen Options": each button ends the box with its own code, Continue with OK.
#include <gtest/gtest.h>

#include "dialogs/view/fullscrn.h"
#include "dialogs/view/fullscrn_data.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

TEST(FullScreenOptions, EachButtonEndsTheBoxWithItsCode)
{
  struct Row {
    int id, code;
  } rows[] = {{kFullRotateXId, 1},    {kFullRotateYId, 2},   {kFullRotateZId, 3},     {kFullScaleUpId, 4},
              {kFullScaleDownId, 5},  {kFullCloserId, 6},    {kFullFurtherId, 7},     {kFullMoreStereoId, 8},
              {kFullLessStereoId, 9}, {kFullQuitId, 20}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    Cfullscrn dlg;
    ModalScript script;
    script.expect("Fullscreen Options", "", wxID_NONE, live([&r](wxDialog* d) { click(d, r.id); }));
    int code = kFullNone;
    EXPECT_FALSE(dlg.RunDialog(code, nullptr));
    EXPECT_EQ(code, r.code);
  }
  Cfullscrn dlg;
  ModalScript script;
  script.expect("Fullscreen Options", "", wxID_NONE, live([](wxDialog* d) { click(d, wxID_OK); }));
  int code = kFullNone;
  EXPECT_TRUE(dlg.RunDialog(code, nullptr));
  EXPECT_EQ(code, kFullNone);
}

}  // namespace vx::test
