// Rotation Movie from the graphics window's menu: the dialog opens, OK writes the
// movie of the kind chosen through the program's own save dialogs (in the 2D and the
// OpenGL draw modes), the box says it is
// finished and the view is turned back, the data set left unchanged; a cancelled save
// dialog writes nothing and says nothing.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "dialogs/dlg_support.h"
#include "dialogs/output/movie.h"

namespace vx::test {

namespace {

namespace fs = std::filesystem;

std::vector<double> corners()
{
  std::vector<double> v;
  for (int c = 1; c <= cb.ncorn; c++)
    for (int k = 1; k <= 3; k++) v.push_back(cb.cornxyz(k, c));
  return v;
}

class MovieCommand : public CubeTest {
protected:
  void SetUp() override
  {
    CubeTest::SetUp();
    ASSERT_EQ(sb.calcstate, 2);
  }
};

}  // namespace

TEST_F(MovieCommand, WritesEachKindThroughTheSaveDialogsAndTurnsTheViewBack)
{
  struct Case {
    int drawmode;  // the draw mode command
    int type;      // 0 MOV, 1 Flash
    const char* name;
    const char* codec;
  } cases[] = {{id::Draw2D, 0, "spin.mov", "qtrle"},
               {id::Draw2D, 1, "spin.swf", "rawvideo"},
               {id::DrawGL, 0, "spin.mov", "qtrle"},
               {id::DrawGL, 1, "spin.swf", "rawvideo"}};
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.drawmode == id::DrawGL ? ", OpenGL" : ", 2D"));
    command(g, c.drawmode);
    const std::string folder = dir + "/movie" + std::to_string(run++);
    fs::create_directories(folder);
    chosenPath = folder + "/" + c.name;
    const std::vector<double> before = corners();
    sb.changed = 0;
    {
      ModalScript script;
      script.expect("Rotation Movie File", "", wxID_NONE, live([&](wxDialog* d) {
                      pick(d, Cmovie::kIdType, c.type);
                      pick(d, Cmovie::kIdUnits, 0);
                      type(d, Cmovie::kIdAcross, "64");
                      type(d, Cmovie::kIdDown, "48");
                      click(d, wxID_OK);
                    }));
      script.expect("Message", "Finished writing movie", wxID_OK);
      command(g, id::RotationMovie);
      EXPECT_EQ(script.shown(), 2);
    }
    const dev::Run probe = dev::runcommand(
        "ffprobe -v error -count_frames -show_entries stream=codec_name,width,height,nb_read_frames -of csv=p=0 '" +
        chosenPath + "' 2>&1");
    EXPECT_EQ(probe.out, std::string(c.codec) + ",64,48,10\n");
    EXPECT_EQ(fs::directory_iterator(folder)->path().filename(), c.name);
    const std::vector<double> after = corners();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); i++) EXPECT_NEAR(after[i], before[i], 1e-9) << i;
    EXPECT_EQ(sb.changed, 0);  // a movie written is no edit of the data set
    EXPECT_EQ(sb.outbusy, 0);
  }
}

TEST_F(MovieCommand, ACancelledSaveDialogWritesNothing)
{
  for (int type : {0, 1}) {
    SCOPED_TRACE(type);
    chosenPath.clear();
    ModalScript script;
    script.expect("Rotation Movie File", "", wxID_NONE, live([type](wxDialog* d) {
                    pick(d, Cmovie::kIdType, type);
                    click(d, wxID_OK);
                  }));
    // Flash says the file was not chosen; the QuickTime writer ends without a word.
    if (type == 1) script.expect("Message", "File not selected", wxID_OK);
    command(g, id::RotationMovie);
    EXPECT_EQ(script.shown(), type == 1 ? 2 : 1);
  }
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_NE(e.path().extension(), ".swf") << e.path();
}

}  // namespace vx::test
