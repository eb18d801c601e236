// The left bar's axes picture while an import replaces the crystal: the boxes of the
// import stand over the graphics window while the model is emptied for the file, and
// the bar is painted then (as the display has it painted when a box uncovers it).
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/choice.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/leftbar.h"
#include "app/shellstate.h"
#include "core/state_block.h"
#include "dialogs/dlg_support.h"
#include "dialogs/import/butimport.h"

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
  int pos = 0;
  while (pos < sb.nimplabel && sb.impmap[static_cast<std::size_t>(pos)] != 0) pos++;
  ModalScript script;
  script.expect("Import a File", "", wxID_NONE, live([pos](wxDialog* d) {
                  control<wxChoice>(d, Cbutimport::kIdFormat)->SetSelection(pos);
                  click(d, wxID_OK);
                }));
  script
      .expect("VORIX",
              "Crystal(s) are already present - do you want to replace them (Yes) or add an epitaxial "
              "crystal (No) ?",
              wxID_YES)
      .expect("Import File", "", wxID_OK, paintbar)
      .expect("VORIX", "The file rutile.vxm has been imported - calculate now ?", wxID_NO, paintbar);
  chosenPath = inp;
  command(g, id::Import);
  ASSERT_EQ(shown.size(), 2u);
  for (const auto& axes : shown) EXPECT_EQ(axes, cube);
}

}  // namespace vx::test
