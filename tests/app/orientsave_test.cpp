// Storing the turned orientation: a failed write keeps the data set changed, so closing
// still asks before the new angles are dropped; Save As writes only the file chosen;
// before a data set is replaced or closed, other unsaved edits go to the save-changes
// question along with the orientation.
#include <cmath>
#include <fstream>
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
#include "devsupport/textfile.h"
#include "files/datafile.h"
#include "files/datafiletext.h"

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
    ASSERT_FALSE(datasetchanged());
    control<wxTextCtrl>(g->LeftBar(), id::BarAngle)->SetValue("30");
    command(g, id::BarRot1, true);
    // The file cannot be written: its folder has gone.
    const std::string lost = dir + "/no-such-folder/cube.vxm";
    sb.datapath.set(lost.c_str());
    chosenPath = lost;  // what Save As's file dialog answers
    {
      ModalScript script;
      script.expect("VORIX", "Save current orientation as initial rotations ?", wxID_YES)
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
    EXPECT_TRUE(datasetchanged());  // ... and are not in its file
    // Closing now asks about the unsaved data set; No drops it.
    ModalScript script;
    script.expect("Save changes to file:", "cube.vxm", wxID_NO);
    g->Close(true);
    idle();
    EXPECT_EQ(sb.grafframe, nullptr);
  }
}

namespace {

constexpr const char* kOrient = "Save current orientation as initial rotations ?";

void putfile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

}  // namespace

TEST_F(AppTest, SaveAsStoresTheOrientationAndWritesOnlyTheFileChosen)
{
  const std::string cube = writeCube("cube.vxm");
  start();
  openFile(cube);
  GraxFrame* g = graxframe();
  ASSERT_NE(g, nullptr);
  const std::string before = dev::slurp(cube);
  control<wxTextCtrl>(g->LeftBar(), id::BarAngle)->SetValue("30");
  command(g, id::BarRot1, true);
  {
    // Yes, then Cancel in the file dialog: no file is written.
    ModalScript script;
    script.expect("VORIX", kOrient, wxID_YES);
    chosenPath.clear();
    command(g, id::BarSaveAs, true);
  }
  EXPECT_EQ(dev::slurp(cube), before);
  EXPECT_NE(cb.initang[0], 0.0);  // the angles are in the data set ...
  EXPECT_TRUE(datasetchanged());  // ... and in no file yet
  EXPECT_EQ(g->GetTitle(), "VORIX [cube.vxm]");

  // The orientation is stored: no question now; the file chosen is written with it.
  const std::string turned = dir + "/turned.vxm";
  chosenPath = turned;
  command(g, id::BarSaveAs, true);
  EXPECT_EQ(dev::slurp(cube), before);
  const std::string reference = dir + "/reference.vxm";
  int status = 1;
  writecryst(reference.c_str(), status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(dev::slurp(turned), dev::slurp(reference));
  EXPECT_FALSE(datasetchanged());
  EXPECT_EQ(g->GetTitle(), "VORIX [turned.vxm]");
}

TEST_F(AppTest, UnsavedEditsGoToTheSaveChangesQuestionWithTheStoredOrientation)
{
  const std::string cube = writeCube("cube.vxm");
  start();
  openFile(cube);
  ASSERT_NE(graxframe(), nullptr);
  const std::string original = dev::slurp(cube);
  // The command that replaces or closes the data set; the answer to "Save changes to
  // file:" and whether the file then holds the edit and the orientation.
  const struct {
    const char* name;
    int id;  // 0: close the window
    int save;
    bool written;
  } rows[] = {{"Open, Yes", id::Open, wxID_YES, true},
              {"Open, No", id::Open, wxID_NO, false},
              {"Open, Cancel", id::Open, wxID_CANCEL, false},
              {"Close, Yes", 0, wxID_YES, true},
              {"Close, No", 0, wxID_NO, false},
              {"Close, Cancel", 0, wxID_CANCEL, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    putfile(cube, original);
    markunchanged();
    openFile(cube);
    GraxFrame* g = graxframe();
    ASSERT_NE(g, nullptr);
    // An edit not yet saved (a form resized), then a turn.
    cb.formdist(1) = 1.02;
    markunsaved();
    control<wxTextCtrl>(g->LeftBar(), id::BarAngle)->SetValue("30");
    command(g, id::BarRot1, true);
    {
      ModalScript script;
      script.expect("VORIX", kOrient, wxID_YES).expect("Save changes to file:", "cube.vxm", r.save);
      chosenPath = cube;  // Open reads the same file again
      if (r.id)
        command(g, r.id);
      else {
        g->Close(true);
        idle();
      }
    }
    if (r.save == wxID_CANCEL) {
      // Nothing written, nothing replaced or closed: the edit and the angles wait.
      EXPECT_EQ(dev::slurp(cube), original);
      ASSERT_EQ(sb.grafframe, g);
      EXPECT_TRUE(datasetchanged());
      EXPECT_DOUBLE_EQ(cb.formdist(1), 1.02);
      EXPECT_NE(cb.initang[0], 0.0);
      continue;
    }
    if (r.written)
      EXPECT_NE(dev::slurp(cube), original);
    else
      EXPECT_EQ(dev::slurp(cube), original);
    // What the file holds, read back.
    if (!graxframe()) openFile(cube);
    ASSERT_NE(graxframe(), nullptr);
    EXPECT_FALSE(datasetchanged());
    EXPECT_DOUBLE_EQ(cb.formdist(1), r.written ? 1.02 : 1.0);
    EXPECT_EQ(std::fabs(cb.initang[0]) > 1.0, r.written);
  }
}

}  // namespace vx::test
