// Saving, closing and quitting, a failed open, and the text window.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <wx/filehistory.h>
#include <wx/textctrl.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/initframe.h"
#include "app/shell.h"
#include "app/textframe.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "files/datafile.h"

namespace vx::test {

namespace {

std::string slurp(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class Datasets : public AppTest {
protected:
  GraxFrame* g = nullptr;
  std::string cube;
  void SetUp() override
  {
    AppTest::SetUp();
    cube = writeCube("cube.vxm");
    start();
    openFile(cube);
    g = graxframe();
    ASSERT_NE(g, nullptr);
  }
};

}  // namespace

TEST_F(Datasets, SaveWritesWhatTheWriterWrites)
{
  sb.changed = 1;
  std::filesystem::remove(cube);
  command(g, 18773);  // File > Save
  EXPECT_EQ(sb.changed, 0);
  std::string reference = dir + "/reference.vxm";
  int status = 1;
  writecryst(reference.c_str(), status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(slurp(cube), slurp(reference));
}

TEST_F(Datasets, SaveAsRetitlesAndEntersTheRecentFiles)
{
  chosenPath = dir + "/renamed.vxm";
  sb.changed = 1;
  command(g, 18774);
  EXPECT_TRUE(std::filesystem::exists(chosenPath));
  EXPECT_EQ(g->GetTitle(), "VORIX [renamed.vxm]");
  EXPECT_EQ(sb.changed, 0);
  EXPECT_STREQ(sb.datapath.c_str(), chosenPath.c_str());
  EXPECT_EQ(sb.recentfiles->GetHistoryFile(0).utf8_string(), chosenPath);
}

TEST_F(Datasets, FailedSaveAsKeepsPathTitleAndChangedFlag)
{
  chosenPath = dir + "/no-such-folder/x.vxm";
  sb.changed = 1;
  ModalScript script;
  script.expect("Message", "File open for write failed", wxID_OK);
  command(g, 18774);
  EXPECT_EQ(g->GetTitle(), "VORIX [cube.vxm]");
  EXPECT_STREQ(sb.datapath.c_str(), cube.c_str());
  EXPECT_EQ(sb.changed, 1);
  // The close then stops at a failed save, too.
  sb.datapath.set(chosenPath.c_str());
  script.expect("Save changes to file:", "cube.vxm", wxID_YES).expect("Message", "File open for write failed", wxID_OK);
  g->Close(true);
  idle();
  EXPECT_EQ(sb.grafframe, g);
  sb.changed = 0;
}

TEST_F(Datasets, CloseAsksAndCancelKeepsTheWindow)
{
  sb.changed = 1;
  ModalScript script;
  script.expect("Save changes to file:", "cube.vxm", wxID_CANCEL);
  g->Close(true);
  idle();
  ASSERT_EQ(sb.grafframe, g);
  EXPECT_EQ(sb.calcstate, 2);
  // No discards: the data are no longer marked changed.
  script.expect("Save changes to file:", "cube.vxm", wxID_NO);
  std::string before = slurp(cube);
  g->Close(true);
  idle();
  EXPECT_EQ(sb.grafframe, nullptr);
  EXPECT_EQ(sb.changed, 0);
  EXPECT_EQ(sb.calcstate, 0);
  EXPECT_EQ(slurp(cube), before);
  EXPECT_TRUE(initwindow()->IsShown());
}

TEST_F(Datasets, QuitAsksOnceAndTheConfigurationKeepsRecentFilesAndDeroda)
{
  sb.changed = 1;
  ModalScript script;
  script.expect("", "Are you sure you want to quit VORIX? ", wxID_NO);
  command(g, 18772);
  ASSERT_NE(sb.initframe, nullptr);
  script.expect("", "Are you sure you want to quit VORIX? ", wxID_YES);
  command(g, 18772);
  idle();
  EXPECT_EQ(sb.initframe, nullptr);
  EXPECT_EQ(sb.grafframe, nullptr);
  EndProgram();
  started = false;
  std::string config = slurp(configPath);
  EXPECT_NE(config.find("file1=" + cube), std::string::npos) << config.substr(0, 400);
  EXPECT_NE(config.find("[deroda]"), std::string::npos);
}

TEST_F(Datasets, FailedOpenKeepsTheModelAndItsPath)
{
  std::string bad = dir + "/broken.vxm";
  std::ofstream(bad) << "not a data file\n";
  int nface = cb.nface;
  double c1 = cb.cornxyz(1, 1);
  ModalScript script;
  script.expect("Message", "", wxID_OK);  // the reader's own message
  openFile(bad);
  EXPECT_EQ(cb.nface, nface);
  EXPECT_EQ(cb.cornxyz(1, 1), c1);
  EXPECT_STREQ(sb.datapath.c_str(), cube.c_str());
  EXPECT_EQ(sb.calcstate, 2);
  EXPECT_EQ(g->GetTitle(), "VORIX [cube.vxm]");
}

TEST_F(Datasets, TextWindowOpensEditsSavesAndAsksBeforeClosing)
{
  std::string report = dir + "/RESULTS.VXO";
  std::ofstream(report) << "line one\nline two\n";
  int rect[5] = {-5, 2000, 50, 5000, 0};
  bool open = false;
  auto* t = new TextFrame(rect, &open, wxString::FromUTF8(report), nullptr, wxID_ANY, "Results");
  EXPECT_TRUE(open);
  EXPECT_EQ(t->GetPosition(), wxPoint(0, 20));
  EXPECT_EQ(t->GetSize(), wxSize(500, 400));
  EXPECT_EQ(t->Text()->GetValue(), "line one\nline two\n");
  t->Text()->AppendText("line three\n");
  command(t, 18450);  // File > Save
  EXPECT_EQ(slurp(report), "line one\nline two\nline three\n");
  t->Text()->AppendText("unsaved\n");
  t->Text()->MarkDirty();  // as typing does
  ModalScript script;
  script.expect("Save changes to file:", report, wxID_NO);
  t->Close();
  idle();
  EXPECT_FALSE(open);
  EXPECT_EQ(slurp(report), "line one\nline two\nline three\n");
  EXPECT_EQ(rect[2], 500);
}

}  // namespace vx::test
