// The left bar's axes picture while an import replaces the crystal: the boxes of the
// import stand over the graphics window while the model is emptied for the file, and
// the bar is painted then (as the display has it painted when a box uncovers it).
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/leftbar.h"
#include "app/shellstate.h"
#include "core/state_block.h"
#include "dialogs/dlg_support.h"

namespace vx::test {

// The picture keeps the cube's axes while the file is read and while the question
// whether to calculate is up: never the three axes of no crystal in one point.
TEST_F(AppTest, TheAxesPictureKeepsItsAxesWhileAnImportEmptiesTheModel)
{
  GraxFrame* g = openCube();
  ASSERT_NE(g, nullptr);
  DBLPanel* left = g->LeftBar();
  ASSERT_NE(left, nullptr);
  ASSERT_TRUE(drawn(left));
  const std::vector<double> cube(shell.indaxes, shell.indaxes + 9);
  ASSERT_NE(cube, std::vector<double>(9, 0.0));
  const std::string inp = dir + "/rutile.inp";
  std::filesystem::copy_file(std::filesystem::path(VORIX_TEST_DATA) / "import" / "rutile.inp", inp);

  std::vector<std::vector<double>> shown;  // the axes painted at each box
  const auto paintbar = [&](wxDialog*) {
    EXPECT_TRUE(painted(left));
    shown.emplace_back(shell.indaxes, shell.indaxes + 9);
  };
  importReplacing(g, inp, wxID_NO, paintbar);
  ASSERT_EQ(shown.size(), 2u);
  for (const auto& axes : shown) EXPECT_EQ(axes, cube);
}

}  // namespace vx::test
