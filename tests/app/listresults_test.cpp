// File > List Results: List Input, the report written into the start-up folder and
// shown in the results text window, which a second listing reuses and reloads and
// which is made again after the user has closed it.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/listresults.h"
#include "app/shellstate.h"
#include "app/textframe.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "dialogs/dlg_support.h"
#include "dialogs/output/lstinp.h"
#include "files/datafiletext.h"

namespace vx::test {

namespace {

class ListResultsCommand : public CubeTest {
protected:
  std::string report;
  void SetUp() override
  {
    CubeTest::SetUp();
    report = std::string(sb.startdir.c_str()) + "/RESULTS.VXO";
    std::filesystem::remove(report);
    markunchanged();
  }
  // List Results with the boxes ticked as given and the dialog ended by `end`; save,
  // when not 0, answers the question about the results window's unsaved edits; error,
  // when not empty, is the text of the message box that follows.
  void list(bool detail, bool angles, int end = wxID_OK, int save = 0, const std::string& error = "")
  {
    ModalScript script;
    script.expect("List Input", "", wxID_NONE, live([=](wxDialog* d) {
                    control<wxCheckBox>(d, Clstinp::kIdDetail)->SetValue(detail);
                    control<wxCheckBox>(d, Clstinp::kIdAngles)->SetValue(angles);
                    click(d, end);
                  }));
    if (save) script.expect("Save changes to file:", report, save);
    if (!error.empty()) script.expect("Message", error, wxID_OK);
    ListResults(g);
    idle();
  }
  std::string shown() { return shell.resultswin->Text()->GetValue().utf8_string(); }
};

}  // namespace

TEST_F(ListResultsCommand, OkWritesTheReportAndShowsIt)
{
  list(true, false);
  EXPECT_EQ(cb.listdetail, 1);
  EXPECT_EQ(sb.listangles, 0);
  EXPECT_FALSE(datasetchanged());  // a report written is no edit of the data set
  std::string text = dev::slurp(report);
  ASSERT_NE(text.find(" Form areas/volumes:"), std::string::npos);
  EXPECT_NE(text.find("\n Faces:"), std::string::npos);
  EXPECT_EQ(text.find("Angles between edges"), std::string::npos);
  ASSERT_TRUE(shell.resultsopen);
  ASSERT_NE(shell.resultswin, nullptr);
  EXPECT_EQ(shell.resultswin->GetTitle(), "List Results (File: RESULTS.VXO)");
  EXPECT_EQ(shell.resultswin->GetParent(), g);
  EXPECT_EQ(shell.resultswin->Path(), wxString::FromUTF8(report));
  EXPECT_EQ(shown(), text);
}

TEST_F(ListResultsCommand, CancelWritesNothingAndOpensNoWindow)
{
  list(true, true, wxID_CANCEL);
  EXPECT_FALSE(std::filesystem::exists(report));
  EXPECT_FALSE(shell.resultsopen);
  EXPECT_EQ(shell.resultswin, nullptr);
  EXPECT_FALSE(datasetchanged());
  EXPECT_EQ(cb.listdetail, 0);
}

// No report can be made and none is there from before: the message, and no window.
TEST_F(ListResultsCommand, ReportThatCannotBeWrittenOpensNoWindow)
{
  const std::string start = sb.startdir.c_str();
  sb.startdir = (start + "/missing").c_str();
  list(false, false, wxID_OK, 0, "Error opening RESULTS.VXO file");
  sb.startdir = start.c_str();
  EXPECT_FALSE(shell.resultsopen);
  EXPECT_EQ(shell.resultswin, nullptr);
}

TEST_F(ListResultsCommand, SecondListingReloadsTheSameWindow)
{
  list(false, false);
  ASSERT_NE(shell.resultswin, nullptr);
  TextFrame* first = shell.resultswin;
  EXPECT_EQ(shown().find("Angles between edges"), std::string::npos);
  first->SetTitle("moved on");
  list(false, true);
  EXPECT_EQ(shell.resultswin, first);
  EXPECT_EQ(first->GetTitle(), "List Results (File: RESULTS.VXO)");
  EXPECT_NE(shown().find("Angles between edges"), std::string::npos);
  EXPECT_EQ(shown(), dev::slurp(report));
  // Cancel leaves the window and the report as they were.
  list(true, false, wxID_CANCEL);
  EXPECT_EQ(shell.resultswin, first);
  EXPECT_EQ(shown().find("\n Faces:"), std::string::npos);
}

TEST_F(ListResultsCommand, AfterTheWindowIsClosedANewOneOpens)
{
  list(false, false);
  ASSERT_NE(shell.resultswin, nullptr);
  shell.resultswin->SetSize(620, 470);
  shell.resultswin->Close();
  idle();
  EXPECT_FALSE(shell.resultsopen);
  EXPECT_EQ(shell.resultswin, nullptr);
  EXPECT_EQ(sb.outwin[2], 620);  // the window's place is kept for the next one
  EXPECT_EQ(sb.outwin[3], 470);
  list(true, false);
  ASSERT_TRUE(shell.resultsopen);
  ASSERT_NE(shell.resultswin, nullptr);
  EXPECT_EQ(shell.resultswin->GetSize(), wxSize(620, 470));
  EXPECT_EQ(shell.resultswin->GetTitle(), "List Results (File: RESULTS.VXO)");
  EXPECT_NE(shown().find("\n Faces:"), std::string::npos);
}

// Edits typed into the shown report are offered for saving before the new report
// replaces them; Cancel there ends the listing with nothing written.
TEST_F(ListResultsCommand, EditsInTheWindowAreOfferedBeforeTheReload)
{
  list(false, false);
  ASSERT_NE(shell.resultswin, nullptr);
  wxTextCtrl* t = shell.resultswin->Text();
  t->AppendText("my note\n");
  t->MarkDirty();
  const std::string before = dev::slurp(report);
  list(true, false, wxID_OK, wxID_CANCEL);
  EXPECT_EQ(dev::slurp(report), before);
  EXPECT_NE(shown().find("my note"), std::string::npos);
  list(true, false, wxID_OK, wxID_NO);
  EXPECT_EQ(shown().find("my note"), std::string::npos);
  EXPECT_NE(shown().find("\n Faces:"), std::string::npos);
}

}  // namespace vx::test
