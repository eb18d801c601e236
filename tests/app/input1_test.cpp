// The Input1 crystal-data commands of the graphics window: each opens its dialog (the
// Cartesian variant in the Cartesian mode; Donnay-Harker there only a notice), and
// after OK or Cancel the data set is changed and calculated again only with automatic
// recalculation.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/state_block.h"

namespace vx::test {

TEST_F(AppTest, Input1CommandsOpenTheirDialogs)
{
  std::filesystem::copy_file(std::string(VORIX_SOURCE_DIR) + "/data/HALL.DAT", dir + "/HALL.DAT");
  GraxFrame* g = openCube();
  ASSERT_NE(g, nullptr);
  struct Row {
    int id;
    int cartmode;
    const char* dialog;
    int answer;
    int autocalc;
  } rows[] = {
      {id::TitleAxes, 0, "Title - Axes", wxID_OK, 1},
      {id::Symmetry, 0, "Point Symmetry", wxID_CANCEL, 1},
      {id::Symmetry, 1, "Symmetry - Cartesian Matrices", wxID_CANCEL, 0},
      {id::Forms, 0, "Forms List", wxID_OK, 0},
      {id::DonnayHarker, 0, "Bravais/Donnay/Harker Morphology", wxID_CANCEL, 0},
      {id::DonnayHarker, 1, "Message", wxID_OK, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.dialog);
    cb.cartmode = r.cartmode;
    sb.autocalc = r.autocalc;
    sb.changed = 0;
    sb.calcstate = 1;  // a calculation sets 2
    {
      ModalScript script;
      script.expect(r.dialog,
                    r.cartmode && r.id == id::DonnayHarker
                        ? "Donnay-Harker morphology is not applicable to quasi-crystals"
                        : "",
                    r.answer);
      AppTest::command(g, r.id);
    }
    EXPECT_EQ(sb.changed, 1);
    EXPECT_EQ(sb.calcstate, r.autocalc ? 2 : 1);
  }
  cb.cartmode = 0;
}

}  // namespace vx::test
