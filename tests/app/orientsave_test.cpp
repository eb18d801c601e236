// Storing the turned orientation and then failing to write the data file: the data set
// stays marked changed, so closing still asks before the new angles are dropped.
#include <string>

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/leftbar.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/state_block.h"

namespace vx::test {

TEST_F(AppTest, AFailedWriteAfterStoringTheOrientationKeepsTheDataSetChanged)
{
  const std::string cube = writeCube("cube.vxm");
  start();
  // Each command that offers to store the orientation and then writes the data file;
  // close is the window's own close.
  const struct {
    const char* name;
    int id;  // 0: close the window
  } rows[] = {{"Save", id::Save}, {"Save As", id::SaveAs}, {"Open", id::Open}, {"Close", 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    openFile(cube);
    GraxFrame* g = graxframe();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(sb.changed, 0);
    control<wxTextCtrl>(g->LeftBar(), id::BarAngle)->SetValue("30");
    command(g, id::BarRot1, true);
    // The file cannot be written: its folder has gone.
    const std::string lost = dir + "/no-such-folder/cube.vxm";
    sb.datapath.set(lost.c_str());
    {
      ModalScript script;
      script.expect("", "Save current orientation as initial rotations ?", wxID_YES)
          .expect("Message", "File open for write failed: " + lost, wxID_OK);
      if (r.id)
        command(g, r.id);
      else {
        g->Close(true);
        idle();
      }
    }
    ASSERT_EQ(sb.grafframe, g);  // nothing replaced, nothing closed
    EXPECT_NE(cb.initang[0], 0.0);  // the angles were stored in the data set ...
    EXPECT_EQ(sb.changed, 1);       // ... and are not in its file
    // Closing now asks about the unsaved data set; No drops it.
    ModalScript script;
    script.expect("Save changes to file:", "cube.vxm", wxID_NO);
    g->Close(true);
    idle();
    EXPECT_EQ(sb.grafframe, nullptr);
  }
}

}  // namespace vx::test
