// Saving, closing and quitting, opening (also a document named on the command line),
// a failed open, and the text window.
#include <climits>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <wx/filehistory.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "app/app_support.h"
#include "app/datasets.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/initframe.h"
#include "app/leftbar.h"
#include "app/program.h"
#include "app/shellstate.h"
#include "app/textframe.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "files/datafile.h"
#include "files/datafiletext.h"

namespace vx::test {

namespace {

using dev::slurp;

// The tests below share this fixture. It keeps the path of the cube's data file, the data set that
// is open when a test begins, so that a test can check that sb.datapath still names it, or compare
// the bytes on disk before and after a command. The path is put together after the base SetUp has
// run, because it is made from dir.
class Datasets : public CubeTest {
protected:
  std::string cube;
  void SetUp() override
  {
    CubeTest::SetUp();
    cube = dir + "/cube.vxm";
  }
};

}  // namespace

// The file written by the menu command is compared byte for byte with one that writecryst writes
// directly from the same state.
TEST_F(Datasets, SaveWritesWhatTheWriterWrites)
{
  markunsaved();
  // Without the removal, a file left from before could pass the comparison even if the command
  // wrote nothing.
  std::filesystem::remove(cube);
  command(g, id::Save);  // File > Save
  EXPECT_FALSE(datasetchanged());
  std::string reference = dir + "/reference.vxm";
  // Starts as a failure value, so that the check below also fails if the writer does not set the
  // status.
  int status = 1;
  writecryst(reference.c_str(), status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(slurp(cube), slurp(reference));
}

TEST_F(Datasets, SaveAsRetitlesAndEntersTheRecentFiles)
{
  chosenPath = dir + "/renamed.vxm";
  markunsaved();
  command(g, id::SaveAs);
  EXPECT_TRUE(std::filesystem::exists(chosenPath));
  EXPECT_EQ(g->GetTitle(), "VORIX [renamed.vxm]");
  EXPECT_FALSE(datasetchanged());
  EXPECT_STREQ(sb.datapath.c_str(), chosenPath.c_str());
  // The newest entry of the history has index 0.
  EXPECT_EQ(sb.recentfiles->GetHistoryFile(0).utf8_string(), chosenPath);
}

// An entry of Open Recent whose file was deleted or renamed since: choosing it asks
// nothing about the data set shown, which stays as it is, and offers to drop the entry;
// Yes drops it from the list of both windows, No keeps it.
TEST_F(Datasets, OpenRecentOffersToDropAFileThatIsGone)
{
  const std::string gone = dir + "/gone.vxm";
  // The file has to be gone while its entry is still in the list, so a copy of the cube is entered
  // first and renamed afterwards. The cube's own entry moves to second place.
  std::filesystem::copy_file(cube, gone);
  sb.recentfiles->AddFileToHistory(wxString::FromUTF8(gone));
  std::filesystem::rename(gone, dir + "/renamed.vxm");
  markunsaved();
  // No comes first because it leaves the entry in place for the second pass. After Yes the entry
  // is gone, and the check that it is at index 0 would fail.
  for (int answer : {wxID_NO, wxID_YES}) {
    SCOPED_TRACE(answer == wxID_YES ? "Yes" : "No");
    const size_t count = sb.recentfiles->GetCount();
    ASSERT_EQ(sb.recentfiles->GetHistoryFile(0).utf8_string(), gone);
    {
      ModalScript script;
      script.expect("Error", "The file " + gone + " no longer exists - remove it from the recent files?", answer);
      command(g, id::RecentFirst);
    }
    EXPECT_EQ(graxframe(), g);
    EXPECT_STREQ(sb.datapath.c_str(), cube.c_str());
    EXPECT_TRUE(datasetchanged());
    const size_t left = answer == wxID_YES ? count - 1 : count;
    EXPECT_EQ(sb.recentfiles->GetCount(), left);
    // Both menus hold one item for each entry of the shared history and nothing else, so their
    // item counts must equal the length of the list.
    for (wxMenu* menu : {initwindow()->recentMenu, g->recentMenu}) EXPECT_EQ(menu->GetMenuItemCount(), left);
  }
  // With the front entry dropped, the cube moves up from index 1 to index 0.
  EXPECT_EQ(sb.recentfiles->GetHistoryFile(0).utf8_string(), cube);
  markunchanged();
}

TEST_F(Datasets, FailedSaveAsKeepsPathTitleAndChangedFlag)
{
  // The parent folder does not exist, so opening the file for writing fails whatever rights the
  // user has.
  chosenPath = dir + "/no-such-folder/x.vxm";
  markunsaved();
  ModalScript script;
  script.expect("Message", "File open for write failed: " + chosenPath, wxID_OK);
  command(g, id::SaveAs);
  EXPECT_EQ(g->GetTitle(), "VORIX [cube.vxm]");
  EXPECT_STREQ(sb.datapath.c_str(), cube.c_str());
  EXPECT_TRUE(datasetchanged());
  // The close then stops at a failed save, too.
  sb.datapath.set(chosenPath.c_str());
  // The expectations are queued in the order in which the boxes come up: Yes starts a save to the
  // path just set, which cannot be written, and the writer's message follows.
  script.expect("Save changes to file:", "cube.vxm", wxID_YES).expect("Message", "File open for write failed: " + chosenPath, wxID_OK);
  // Even a forced close leaves the window here after a failed save, so the outcome is read from
  // sb.grafframe and not from what Close returns.
  g->Close(true);
  idle();
  EXPECT_EQ(sb.grafframe, g);
  // The failed save has left the data set marked as changed, and this clears the mark before the
  // test ends.
  markunchanged();
}

TEST_F(Datasets, CloseAsksAndCancelKeepsTheWindow)
{
  markunsaved();
  ModalScript script;
  script.expect("Save changes to file:", "cube.vxm", wxID_CANCEL);
  g->Close(true);
  idle();
  ASSERT_EQ(sb.grafframe, g);
  // The value is 2 while the calculated crystal is there, and 0 once the window has closed, as
  // checked below.
  EXPECT_EQ(sb.calcstate, 2);
  // No discards: the data are no longer marked changed.
  script.expect("Save changes to file:", "cube.vxm", wxID_NO);
  // Read after the cancelled close and before the discarding one, so that the last comparison
  // shows that No writes nothing.
  std::string before = slurp(cube);
  g->Close(true);
  // A wxWidgets frame is not deleted inside Close but later, when pending events are handled, so
  // the pointer can be checked only after this.
  idle();
  EXPECT_EQ(sb.grafframe, nullptr);
  EXPECT_FALSE(datasetchanged());
  EXPECT_EQ(sb.calcstate, 0);
  EXPECT_EQ(slurp(cube), before);
  EXPECT_TRUE(initwindow()->IsShown());
}

// Three attempts to quit run on one program: refused at the first question, cancelled at the
// second, then carried through. The first two must leave everything as it was, or the next one
// would not start from the same state.
TEST_F(Datasets, QuitAsksAboutUnsavedChangesAndCancelKeepsTheProgramRunning)
{
  const char* sure = "Are you sure you want to quit VORIX? ";
  markunsaved();
  // The mark alone need not alter what is written. A changed background colour makes the file
  // saved at the end differ from the earlier contents, which the comparison after the last quit
  // relies on.
  sb.bgcolor = 0x00ff00;  // a change the data file keeps
  const std::string before = slurp(cube);
  ModalScript script;
  script.expect("VORIX", sure, wxID_NO);
  command(g, id::Quit);
  ASSERT_EQ(sb.grafframe, g);

  // Yes, then Cancel at the graphics window's own question: nothing closes and the
  // changes are still there, unsaved.
  script.expect("VORIX", sure, wxID_YES).expect("Save changes to file:", "cube.vxm", wxID_CANCEL);
  command(g, id::Quit);
  idle();
  ASSERT_NE(sb.initframe, nullptr);
  ASSERT_EQ(sb.grafframe, g);
  EXPECT_TRUE(g->IsShown());
  EXPECT_EQ(sb.calcstate, 2);
  EXPECT_TRUE(datasetchanged());
  EXPECT_EQ(slurp(cube), before);

  // Yes to saving: the file is written, then the program quits.
  script.expect("VORIX", sure, wxID_YES).expect("Save changes to file:", "cube.vxm", wxID_YES);
  command(g, id::Quit);
  idle();
  EXPECT_EQ(sb.initframe, nullptr);
  EXPECT_EQ(sb.grafframe, nullptr);
  EXPECT_NE(slurp(cube), before);
  // The program is ended here and not left to the fixture, so that the configuration file can be
  // read back within the test. The flag is then cleared, because there is no running program left
  // to end.
  EndProgram();
  started = false;
  std::string config = slurp(configPath);
  // If the entry is missing, the failure message shows the first 400 characters of the
  // configuration file.
  EXPECT_NE(config.find("file1=" + cube), std::string::npos) << config.substr(0, 400);
  EXPECT_NE(config.find("[deroda]"), std::string::npos);
}

// The questions come in a fixed order: quitting itself, the text window's edits, then the
// orientation. Each attempt gets one question further than the one before. The data set is never
// marked as changed here, so no question about saving it is expected.
TEST_F(Datasets, QuitAsksTheTurnedOrientationAndTheTextWindowsEdits)
{
  const char* sure = "Are you sure you want to quit VORIX? ";
  std::string report = dir + "/NOTES.VXO";
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the window reads it.
  std::ofstream(report) << "notes\n";
  pendingpath = wxString::FromUTF8(report);
  OpenFinderFile();
  TextFrame* t = shell.txtframe;
  ASSERT_NE(t, nullptr);
  t->Text()->AppendText("typed\n");
  // Sets the modified flag directly, so that the test does not depend on whether appending text
  // from code sets it.
  t->Text()->MarkDirty();
  command(g, id::BarRot3, true);  // a turn: the orientation question comes with the close

  // The text window asks first; Cancel there stops the quit before anything closes.
  ModalScript script;
  script.expect("VORIX", sure, wxID_YES).expect("Save changes to file:", report, wxID_CANCEL);
  command(g, id::Quit);
  idle();
  ASSERT_EQ(shell.txtframe, t);
  ASSERT_EQ(sb.grafframe, g);
  ASSERT_NE(sb.initframe, nullptr);
  EXPECT_EQ(t->Text()->GetValue(), "notes\ntyped\n");

  // Then Cancel at the orientation question: the text window went, the rest stays.
  script.expect("VORIX", sure, wxID_YES)
      .expect("Save changes to file:", report, wxID_NO)
      .expect("VORIX", "Save current orientation as initial rotations ?", wxID_CANCEL);
  command(g, id::Quit);
  idle();
  // The cancel came after the text window had already agreed to close, and it is not brought back.
  // Its edits were discarded with No, so the file still holds only its first line.
  EXPECT_FALSE(shell.txtopen);
  EXPECT_EQ(slurp(report), "notes\n");
  ASSERT_EQ(sb.grafframe, g);
  ASSERT_NE(sb.initframe, nullptr);
  EXPECT_EQ(sb.calcstate, 2);

  // The text window is gone, so its question no longer comes and the orientation question follows
  // directly.
  script.expect("VORIX", sure, wxID_YES).expect("VORIX", "Save current orientation as initial rotations ?", wxID_NO);
  command(g, id::Quit);
  idle();
  EXPECT_EQ(sb.grafframe, nullptr);
  EXPECT_EQ(sb.initframe, nullptr);
  EndProgram();
  started = false;
}

TEST_F(Datasets, SaveAsCompletesTheExtensionAndAsksBeforeReplacingThatFile)
{
  // name typed, a file of the completed name there before, the answer, written
  const struct {
    const char* name;
    bool exists;
    int answer;
    bool written;
  } rows[] = {{"fresh", false, 0, true}, {"kept", true, wxID_NO, false}, {"replaced", true, wxID_YES, true}};
  // The rows build on each other: "fresh" succeeds and retitles the window, so "kept" must leave
  // the title and path of fresh.vxm standing, not those of the cube. That is why both are read
  // anew in each pass.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const std::string completed = dir + "/" + r.name + ".vxm";
    if (r.exists) std::ofstream(completed) << "old content\n";
    const wxString title = g->GetTitle();
    const std::string datapath = sb.datapath.c_str();
    chosenPath = dir + "/" + r.name;
    markunsaved();
    ModalScript script;
    // No question is queued for "fresh", so its answer of 0 is not used.
    if (r.exists)
      script.expect("VORIX", "The file " + completed + " already exists. Do you want to replace it?", r.answer);
    command(g, id::SaveAs);
    EXPECT_FALSE(std::filesystem::exists(chosenPath));  // never the name without extension
    if (r.written) {
      EXPECT_NE(slurp(completed), "old content\n");
      EXPECT_EQ(g->GetTitle(), wxString("VORIX [") + r.name + ".vxm]");
      EXPECT_STREQ(sb.datapath.c_str(), completed.c_str());
      EXPECT_FALSE(datasetchanged());
    } else {
      EXPECT_EQ(slurp(completed), "old content\n");
      EXPECT_EQ(g->GetTitle(), title);
      EXPECT_STREQ(sb.datapath.c_str(), datapath.c_str());
      EXPECT_TRUE(datasetchanged());
    }
  }
  markunchanged();
}

TEST_F(Datasets, SaveAsRefusesAPathThatTheExtensionMakesTooLong)
{
  // 253 characters as chosen fit the records; 257 with ".vxm" do not.
  chosenPath = dir + "/" + std::string(253 - dir.size() - 1, 'n');
  // The name is filled up to suit the length of the folder. With a folder of 40 characters it gets
  // 253 - 40 - 1 = 212 letters, and 40 + 1 + 212 = 253. The subtraction is unsigned, so the folder
  // must not be longer than 252 characters.
  ASSERT_EQ(chosenPath.size(), 253u);
  const std::string completed = chosenPath + ".vxm";
  markunsaved();
  ModalScript script;
  script.expect("Error", "Path of 257 characters is too long to be kept (at most 255):\n" + completed, wxID_OK);
  command(g, id::SaveAs);
  EXPECT_FALSE(std::filesystem::exists(completed));
  EXPECT_FALSE(std::filesystem::exists(chosenPath));
  EXPECT_EQ(g->GetTitle(), "VORIX [cube.vxm]");
  EXPECT_STREQ(sb.datapath.c_str(), cube.c_str());
  EXPECT_TRUE(datasetchanged());
  markunchanged();
}

TEST_F(Datasets, CommandLineDataFileAsksWhatOpenAsksAndKeepsTheFolder)
{
  const std::string more = dir + "/more";
  std::filesystem::create_directory(more);
  const std::string other = more + "/other.vxm";
  std::filesystem::copy_file(cube, other);
  // A turn by a real angle makes the orientation differ from the initial one, which is what brings
  // up the orientation question.
  control<wxTextCtrl>(g->LeftBar(), id::BarAngle)->SetValue("30");
  command(g, id::BarRot3, true);  // turned: the orientation question comes
  markunsaved();
  const std::string replace = "Replace the current data set with the file " + other + "?";
  const char* orient = "Save current orientation as initial rotations ?";
  // answers to the replace, orientation and save questions (0: not asked); opened
  const struct {
    int replace, orient, save;
    bool opened;
  } rows[] = {{wxID_CANCEL, 0, 0, false},
              {wxID_OK, wxID_CANCEL, 0, false},
              {wxID_OK, wxID_NO, wxID_CANCEL, false},
              {wxID_OK, wxID_NO, wxID_NO, true}};
  // Each row goes one question further than the one before. The first three must leave the cube
  // open, changed and turned, or the next row would not meet the same questions. The row that
  // opens the other file has to be last, since it replaces the data set.
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.replace << " " << r.orient << " " << r.save);
    ModalScript script;
    script.expect("VORIX", replace, r.replace);
    if (r.orient) script.expect("VORIX", orient, r.orient);
    if (r.save) script.expect("Save changes to file:", "cube.vxm", r.save);
    pendingpath = wxString::FromUTF8(other);
    OpenFinderFile();
    idle();
    if (!r.opened) {
      EXPECT_STREQ(sb.datapath.c_str(), cube.c_str());
      EXPECT_EQ(g->GetTitle(), "VORIX [cube.vxm]");
      EXPECT_TRUE(datasetchanged());
      EXPECT_EQ(sb.calcstate, 2);
      continue;
    }
    // As Open leaves it: path, name, both folders, title, recent files.
    EXPECT_STREQ(sb.datapath.c_str(), other.c_str());
    EXPECT_STREQ(sb.dataname.c_str(), "other.vxm");
    EXPECT_STREQ(sb.lastdir.c_str(), more.c_str());
    EXPECT_STREQ(sb.workdir.c_str(), more.c_str());
    EXPECT_EQ(g->GetTitle(), "VORIX [other.vxm]");
    EXPECT_EQ(sb.recentfiles->GetHistoryFile(0).utf8_string(), other);
    EXPECT_FALSE(datasetchanged());
    EXPECT_EQ(sb.calcstate, 2);
  }
}

TEST_F(Datasets, CommandLineDocumentsThatCannotBeOpenedAreReported)
{
  // A path longer than the records is asked about whole, then refused whole.
  const std::string longpath = dir + "/" + std::string(420, 'q') + ".vxm";
  ModalScript script;
  script.expect("VORIX", "Replace the current data set with the file " + longpath + "?", wxID_OK)
      .expect("Error",
              "Path of " + std::to_string(longpath.size()) + " characters is too long to be kept (at most 255):\n" +
                  longpath,
              wxID_OK);
  pendingpath = wxString::FromUTF8(longpath);
  OpenFinderFile();
  EXPECT_STREQ(sb.datapath.c_str(), cube.c_str());
  EXPECT_EQ(sb.calcstate, 2);
  EXPECT_EQ(g->GetTitle(), "VORIX [cube.vxm]");

  const std::string notes = dir + "/notes.txt";
  std::ofstream(notes) << "text\n";
  // The file exists, so it is the extension that is refused. No replace question is expected
  // first, unlike for the path ending in .vxm above.
  script.expect("Error", notes + " cannot be opened: VORIX opens data files (.vxm) and text files (.vxo)", wxID_OK);
  pendingpath = wxString::FromUTF8(notes);
  OpenFinderFile();
  EXPECT_EQ(shell.txtframe, nullptr);
  EXPECT_STREQ(sb.datapath.c_str(), cube.c_str());
}

TEST_F(Datasets, FailedOpenKeepsTheModelAndItsPath)
{
  std::string bad = dir + "/broken.vxm";
  std::ofstream(bad) << "not a data file\n";
  // The face count and one corner coordinate stand for the whole model. The coordinate is compared
  // exactly, because a refused file must not lead to any recalculation or rounding.
  int nface = cb.nface;
  double c1 = cb.cornxyz(1, 1);
  ModalScript script;
  script.expect("Error", "", wxID_OK);  // the reader's refusal
  openFile(bad);
  EXPECT_EQ(cb.nface, nface);
  EXPECT_EQ(cb.cornxyz(1, 1), c1);
  EXPECT_STREQ(sb.datapath.c_str(), cube.c_str());
  EXPECT_EQ(sb.calcstate, 2);
  EXPECT_EQ(g->GetTitle(), "VORIX [cube.vxm]");
}

// Files that are no data files: each is refused; with a data set open it stays open
// and unchanged, and from the start-up window no graphics window opens.
TEST_F(Datasets, FilesThatAreNoDataFilesAreRefusedWithAMessage)
{
  const std::string text = slurp(cube);
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  // The damaged copies cut the file after its third line or replace that line, so the cube's file
  // must be clearly longer than that.
  ASSERT_GT(lines.size(), 5u);
  // A fixed seed gives the same bytes in every run, so a failure can be repeated.
  std::mt19937 random(12);
  std::string bytes(700, '\0');
  for (char& b : bytes) b = static_cast<char>(random() & 0xff);
  std::string letters;
  // Index 2 is the third line, the one the reader takes the unit cell from. The other lines are
  // kept, so that this line alone causes the refusal.
  for (std::size_t k = 0; k < lines.size(); k++) letters += (k == 2 ? std::string("  abc def ghi") : lines[k]) + "\n";
  // file name, contents, the reader's message
  const struct {
    const char* name;
    std::string contents;
    const char* message;
  } files[] = {{"random.vxm", bytes, nullptr},
               {"cut.vxm", lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n",
                "Error - unexpected end of file after line 3: "},  // and the file's path
               {"letters.vxm", letters, "Error - the unit cell line is not three numbers"}};
  // The pass with the window open must come first, since the second pass closes it. The model and
  // path stay in memory after the close, so the same checks on them hold in both passes.
  for (bool windowopen : {true, false}) {
    if (!windowopen) {
      markunchanged();
      g->Close(true);
      idle();
      ASSERT_EQ(sb.grafframe, nullptr);
    }
    for (const auto& f : files) {
      SCOPED_TRACE(std::string(f.name) + (windowopen ? ", data set open" : ", start-up window"));
      const std::string path = dir + "/" + f.name;
      std::ofstream(path, std::ios::binary) << f.contents;
      const int nface = cb.nface, calcstate = sb.calcstate;
      const bool changed = datasetchanged();
      ModalScript script;
      // A std::string cannot be made from a null pointer, so a missing message becomes an empty
      // one. A message that ends in a space, such as the one for cut.vxm, gets the file's path
      // added. The size is tested first because back() must not be called on an empty string.
      const std::string message = f.message ? f.message : "";
      // Refused as a path that cannot be kept is: titled "Error", with the error sign.
      script.expect("Error", message.size() > 1 && message.back() == ' ' ? message + path : message, wxID_OK,
                    [](wxDialog* box) {
                      auto* message = dynamic_cast<wxMessageDialogBase*>(box);
                      ASSERT_NE(message, nullptr);
                      // The style also holds the button flags, so the mask singles out the icon
                      // before the comparison.
                      EXPECT_EQ(message->GetMessageDialogStyle() & wxICON_MASK, wxICON_ERROR);
                    });
      openFile(path);
      EXPECT_EQ(script.shown(), 1);
      EXPECT_STREQ(sb.datapath.c_str(), cube.c_str());
      EXPECT_EQ(sb.calcstate, calcstate);
      EXPECT_EQ(cb.nface, nface);
      EXPECT_EQ(datasetchanged(), changed);
      if (windowopen) {
        EXPECT_EQ(sb.grafframe, g);
        EXPECT_EQ(g->GetTitle(), "VORIX [cube.vxm]");
      } else {
        EXPECT_EQ(sb.grafframe, nullptr);
        EXPECT_TRUE(initwindow()->IsShown());
      }
      EXPECT_NE(sb.recentfiles->GetHistoryFile(0).utf8_string(), path);
    }
  }
}

TEST_F(Datasets, TextWindowOpensEditsSavesAndAsksBeforeClosing)
{
  std::string report = dir + "/RESULTS.VXO";
  std::ofstream(report) << "line one\nline two\n";
  // The first four values are position and size, and they are out of range on purpose: the
  // position (-5, 2000) becomes (0, 20) and the size 50 by 5000 becomes 500 by 400. After the
  // close the array holds the corrected width, 500 and not 50.
  int rect[5] = {-5, 2000, 50, 5000, 0};
  bool open = false;
  // The window sets the flag when it opens and clears it when it closes. It is created with new
  // and not deleted here, because wxWidgets deletes a closed frame itself, so the pointer must not
  // be used once the close has been handled.
  auto* t = new TextFrame(rect, &open, wxString::FromUTF8(report), nullptr, wxID_ANY, "Results");
  EXPECT_TRUE(open);
  EXPECT_EQ(t->GetPosition(), wxPoint(0, 20));
  EXPECT_EQ(t->GetSize(), wxSize(500, 400));
  EXPECT_EQ(t->Text()->GetValue(), "line one\nline two\n");
  t->Text()->AppendText("line three\n");
  command(t, id::TxtSave);  // File > Save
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

TEST_F(Datasets, TextWindowTakesANegativeFontSizeAsItsMagnitude)
{
  std::string report = dir + "/RESULTS.VXO";
  std::ofstream(report) << "line one\n";
  // stored size, the size kept, the size shown
  const struct {
    int stored, kept, shown;
  } rows[] = {{-12, 12, 12}, {14, 14, 14}, {0, 0, 10}, {INT_MIN, INT_MAX, 92}, {5000, 5000, 92}};
  // A negative size is stored back as its magnitude, and INT_MIN, whose magnitude does not fit an
  // int, becomes INT_MAX. The size shown is limited separately: 5000 is kept but shown as 92, and
  // 0 is kept but shown as 10.
  for (const auto& r : rows) {
    SCOPED_TRACE(r.stored);
    sb.txtfont.size = r.stored;
    int rect[5] = {30, 30, 500, 400, 0};
    bool open = false;
    auto* t = new TextFrame(rect, &open, wxString::FromUTF8(report), nullptr, wxID_ANY, "Results");
    EXPECT_EQ(sb.txtfont.size, r.kept);
    EXPECT_EQ(t->Text()->GetFont().GetPointSize(), r.shown);
    t->Close(true);
    idle();
  }
  // The setting is shared state and still holds 5000 from the last row.
  sb.txtfont.size = 10;
}

TEST_F(Datasets, TextWindowStaysOpenAfterCancelOrAFailedSave)
{
  const std::string folder = dir + "/reports";
  std::filesystem::create_directory(folder);
  const std::string report = folder + "/RESULTS.VXO";
  std::ofstream(report) << "line one\n";
  int rect[5] = {30, 30, 500, 400, 0};
  bool open = false;
  auto* t = new TextFrame(rect, &open, wxString::FromUTF8(report), nullptr, wxID_ANY, "Results");
  t->Text()->AppendText("typed\n");
  t->Text()->MarkDirty();
  ModalScript script;
  // Cancel, from the close box and from File > Close.
  script.expect("Save changes to file:", report, wxID_CANCEL).expect("Save changes to file:", report, wxID_CANCEL);
  // Close returns false when the window refuses, which it may do here because the close is not
  // forced.
  EXPECT_FALSE(t->Close());
  command(t, id::TxtClose);
  EXPECT_TRUE(open);
  EXPECT_TRUE(t->IsShown());
  EXPECT_TRUE(t->Text()->IsModified());

  // Yes with the folder gone: the save fails, is reported, and the window stays.
  std::filesystem::remove_all(folder);
  script.expect("Save changes to file:", report, wxID_YES).expect("Error", "Error writing file: " + report, wxID_OK);
  // Removing the whole folder, not just the file, makes the write fail, since saving could
  // otherwise create the file again.
  command(t, id::TxtClose);
  EXPECT_TRUE(open);
  EXPECT_EQ(t->Text()->GetValue(), "line one\ntyped\n");
  EXPECT_TRUE(t->Text()->IsModified());

  // A forced close cannot be refused: it asks Yes or No only.
  script.expect("Save changes to file:", report, wxID_NO);
  t->Close(true);
  idle();
  EXPECT_FALSE(open);
}

TEST_F(Datasets, TextFileThatCannotBeReadIsReportedAndTheWindowKeepsItsText)
{
  const std::string missing = dir + "/MISSING.VXO";
  const std::string report = dir + "/RESULTS.VXO";
  std::ofstream(report) << "line one\n";
  ModalScript script;
  script.expect("Error", "The text file could not be read: " + missing, wxID_OK);
  pendingpath = wxString::FromUTF8(missing);
  OpenFinderFile();
  TextFrame* t = shell.txtframe;
  // The window opens even though the file could not be read, and starts out empty.
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Text()->GetValue(), "");

  ASSERT_TRUE(t->LoadFile(wxString::FromUTF8(report)));
  EXPECT_EQ(t->Text()->GetValue(), "line one\n");
  EXPECT_STREQ(sb.txtpath.c_str(), report.c_str());
  t->Text()->AppendText("typed\n");
  t->Text()->MarkDirty();
  // A failed load keeps the text, its file and the edits.
  script.expect("Error", "The text file could not be read: " + missing, wxID_OK);
  // The failed load must not touch the text, the path or the modified flag. Otherwise a later save
  // could write the old text under the wrong name or lose the edits without asking.
  EXPECT_FALSE(t->LoadFile(wxString::FromUTF8(missing)));
  EXPECT_EQ(t->Text()->GetValue(), "line one\ntyped\n");
  EXPECT_EQ(t->Path().utf8_string(), report);
  EXPECT_STREQ(sb.txtpath.c_str(), report.c_str());
  EXPECT_TRUE(t->Text()->IsModified());

  // Another text file from the command line: the edits are asked about first.
  const std::string second = dir + "/SECOND.VXO";
  std::ofstream(second) << "second\n";
  pendingpath = wxString::FromUTF8(second);
  script.expect("Save changes to file:", report, wxID_CANCEL);
  OpenFinderFile();
  EXPECT_EQ(t->Text()->GetValue(), "line one\ntyped\n");
  script.expect("Save changes to file:", report, wxID_NO);
  // The path is not set again before this second call: a cancelled opening keeps it pending, so
  // the same document is tried again. The text then loads into the window that is already open.
  OpenFinderFile();
  EXPECT_EQ(shell.txtframe, t);
  EXPECT_EQ(t->Text()->GetValue(), "second\n");
  EXPECT_EQ(t->GetTitle(), "VORIX Text File: SECOND.VXO");
  EXPECT_EQ(slurp(report), "line one\n");
  t->Close(true);
  idle();
}

}  // namespace vx::test
