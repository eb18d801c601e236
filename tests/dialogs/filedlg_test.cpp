// The file dialogs: filters, default names and folders, the samples fallback, the
// remembered pop-up choice, whole paths, and Cancel.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/filedlg.h>

#include "app/ui_wx.h"
#include "core/state_block.h"
#include "dialogs/base/filedlg_data.h"
#include "dialogs/base/filedlg.h"
#include "gui_support.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

// What the scripted chooser saw and answers.
struct Seen {
  wxString message, wildcard, dir, name;
  long style = 0;
  // A real index counts from 0, so -1 after a reset means the chooser has not run.
  int filter = -1;
};
Seen seen;
wxString answerpath;
int setfilter = -1;     // filter index the "user" picks in the pop-up, -1 none
int repaintdevcode = -1;  // a repaint while the dialog is open changes devcode

// Stands in for showing the dialog: SelectFile hands over the dialog it has prepared, and the
// returned path is the user's choice, an empty one being Cancel.
wxString scripted(wxFileDialog& dlg)
{
  // Recorded before the pop-up is changed below, so seen.filter is the index the dialog was
  // offered with, not the one picked here.
  seen = {dlg.GetMessage(), dlg.GetWildcard(), dlg.GetDirectory(), dlg.GetFilename(), dlg.GetWindowStyle(),
          dlg.GetFilterIndex()};
  if (setfilter >= 0) dlg.SetFilterIndex(setfilter);
  if (repaintdevcode >= 0) sb.devcode = repaintdevcode;
  return answerpath;
}

class FileDlgTest : public ::testing::Test {
protected:
  // The state block, the script variables and the remembered pop-up choice are shared by all tests
  // of the process, so each is set again before every test.
  void SetUp() override
  {
    ui::install(&wxui());  // messages as boxes, answered by the modal hook
    dir = tempDir("filedlg");
    sb.startdir.set(dir.c_str());
    sb.workdir.set(dir.c_str());
    sb.lastdir.set((dir + "/out").c_str());
    seen = {};
    answerpath.clear();
    setfilter = 0;  // every test starts with the pop-up on the caller's kind
    repaintdevcode = -1;
    // Has to precede the SelectFile call below, which would otherwise open the toolkit's dialog.
    SetFileChooser(scripted);
    std::string p;
    // The remembered choice is reached only through a dialog, so one is run with index 0 picked.
    // Its empty answer cancels it, but the choice is remembered all the same.
    SelectFile(0, "reset", "vxm", "VORIX files", p);
    setfilter = -1;
  }
  // Without a chooser SelectFile goes back to the toolkit's own dialog for whatever test runs
  // next.
  void TearDown() override { SetFileChooser(nullptr); }
  std::string dir;
};

}  // namespace

TEST_F(FileDlgTest, SaveOffersTheFilterAndUntitledNameInLastdir)
{
  answerpath = dir + "/out/picture.eps";
  // A value that differs from the answer shows that the path is really written on success.
  std::string path = "unchanged";
  ASSERT_TRUE(SelectFile(1, "Write an EPS File", "eps", "EPS files", path));
  EXPECT_EQ(path, answerpath.utf8_string());
  EXPECT_EQ(seen.message, "Write an EPS File");
  EXPECT_EQ(seen.wildcard, "EPS files (*.eps)|*.eps;*.EPS");
  EXPECT_EQ(seen.name, "untitled.eps");
  EXPECT_EQ(seen.dir, wxString::FromUTF8((dir + "/out").c_str()));
  EXPECT_TRUE(seen.style & wxFD_SAVE);
  EXPECT_TRUE(seen.style & wxFD_OVERWRITE_PROMPT);
}

TEST_F(FileDlgTest, OpenListsTheKindThenTextThenAllFilesFromWorkdir)
{
  answerpath = dir + "/a.vxm";
  std::string path;
  ASSERT_TRUE(SelectFile(0, "Open a VORIX data file", "vxm", "VORIX files", path));
  EXPECT_EQ(path, answerpath.utf8_string());
  EXPECT_EQ(seen.message, "Open a VORIX data file");
  EXPECT_EQ(seen.wildcard, "VORIX files (*.vxm)|*.vxm;*.VXM|All TEXT files|*|All files|*");
  EXPECT_EQ(seen.dir, wxString::FromUTF8(dir.c_str()));
  // Index 0 is the choice SetUp left behind.
  EXPECT_EQ(seen.filter, 0);
  EXPECT_TRUE(seen.style & wxFD_OPEN);
}

TEST_F(FileDlgTest, MissingWorkFolderFallsBackToTheSamplesFolder)
{
  // The samples folder is looked for under sb.startdir, which SetUp points at dir.
  std::filesystem::create_directories(dir + "/samples");
  sb.workdir.set((dir + "/gone").c_str());
  std::string path;
  // The empty answer cancels the dialog, yet the fallback stays in force: both folders and the
  // process's current directory now name the samples folder.
  EXPECT_FALSE(SelectFile(0, "Open a VORIX data file", "vxm", "VORIX files", path));
  std::string samples = dir + "/samples";
  EXPECT_EQ(seen.dir, wxString::FromUTF8(samples.c_str()));
  EXPECT_STREQ(sb.workdir.c_str(), samples.c_str());
  EXPECT_STREQ(sb.lastdir.c_str(), samples.c_str());
  EXPECT_EQ(std::filesystem::current_path().string(), samples);
}

TEST_F(FileDlgTest, PopupChoiceCarriesOverToTheNextOpenDialog)
{
  std::string path;
  setfilter = 2;  // "All files", then cancel
  EXPECT_FALSE(SelectFile(0, "Open a VORIX data file", "vxm", "VORIX files", path));
  setfilter = -1;
  EXPECT_FALSE(SelectFile(0, "Open a Cartesian symmetry file", "sym", "Symmetry files", path));
  // The choice is kept by position, not by label: index 2 was picked among the VORIX filters and
  // is offered again among the symmetry filters, where it is also "All files".
  EXPECT_EQ(seen.filter, 2);
  EXPECT_TRUE(seen.wildcard.StartsWith("Symmetry files (*.sym)|*.sym;*.SYM|"));
  EXPECT_TRUE(path.empty());
}

TEST_F(FileDlgTest, OutputStateIsPutBackAfterAChoiceOnly)
{
  sb.devcode = 1;
  // The chooser sets devcode to 0 while the dialog is open, which a chosen file must undo and
  // Cancel must leave.
  repaintdevcode = 0;
  answerpath = dir + "/x.eps";
  std::string path;
  ASSERT_TRUE(SelectFile(1, "Write an EPS File", "eps", "EPS files", path));
  EXPECT_EQ(sb.devcode, 1);
  answerpath.clear();
  EXPECT_FALSE(SelectFile(1, "Write an EPS File", "eps", "EPS files", path));
  EXPECT_EQ(sb.devcode, 0);
  // Leaves the shared state block at 0 for later tests even when the check above fails.
  sb.devcode = 0;
}

TEST_F(FileDlgTest, LongPathsArriveWhole)
{
  // Two folder names of 200 characters push the path past 400, well beyond a 256-character buffer.
  // The folders are never created, since the chooser only returns text.
  std::string longdir = dir + "/" + std::string(200, 'd') + "/" + std::string(200, 'e');
  answerpath = wxString::FromUTF8((longdir + "/crystal.vxm").c_str());
  std::string path;
  ASSERT_TRUE(SelectFile(0, "Open a VORIX data file", "vxm", "VORIX files", path));
  EXPECT_EQ(path, longdir + "/crystal.vxm");
  EXPECT_GT(path.size(), 400u);
}

TEST_F(FileDlgTest, MoviePathTooLongToKeepIsRefusedWithAMessage)
{
  // A known earlier value, so that the refusal can be seen to leave the stored path alone.
  sb.moviespec.set("old.mov");
  std::string longpath = dir + "/" + std::string(300, 'm') + ".MOV";
  answerpath = wxString::FromUTF8(longpath.c_str());
  char text[512];
  // The expected text is built from the actual length, because dir differs between runs; the name
  // alone, 300 characters and ".MOV", already exceeds 255.
  std::snprintf(text, sizeof text, "Path of %d characters is too long to be kept (at most 255):\n%s",
                static_cast<int>(longpath.size()), longpath.c_str());
  ModalScript script;
  script.expect("Error", text, wxID_OK);
  EXPECT_EQ(NavSaveMovieFile("Enter movie file name:", sb.lastdir.c_str(), "untitled.MOV"), std::nullopt);
  EXPECT_STREQ(sb.moviespec.c_str(), "old.mov");

  // A picture path that fits is stored in the same sb.moviespec as a movie's, replacing "old.mov".
  answerpath = wxString::FromUTF8((dir + "/turn.pict").c_str());
  std::string spec;
  ASSERT_TRUE(NavSavePictFile("Write a PICT File", sb.lastdir.c_str(), "untitled.pict", spec));
  EXPECT_EQ(spec, dir + "/turn.pict");
  EXPECT_STREQ(sb.moviespec.c_str(), spec.c_str());
  EXPECT_EQ(seen.name, "untitled.pict");
  EXPECT_EQ(seen.message, "Write a PICT File");
}

// The toolkit's own dialog, answered through the modal hook.
TEST_F(FileDlgTest, ToolkitDialogCancelChangesNothing)
{
  // Takes out the chooser SetUp installed, so that a real wxFileDialog is opened and reaches the
  // modal hook.
  SetFileChooser(nullptr);
  std::string path = "unchanged";
  ModalScript script;
  // The expectations are met in the order they are added: the save dialog first, then the open
  // dialog.
  script.expect("", "", wxID_CANCEL, [](wxDialog* d) {
    auto* fd = as<wxFileDialog>(d);
    ASSERT_NE(fd, nullptr);
    EXPECT_EQ(fd->GetWildcard(), "EPS files (*.eps)|*.eps;*.EPS");
    EXPECT_EQ(fd->GetFilename(), "untitled.eps");
  });
  script.expect("", "", wxID_CANCEL,
                [](wxDialog* d) { EXPECT_EQ(as<wxFileDialog>(d)->GetMessage(), "Open a VORIX data file"); });
  EXPECT_FALSE(SelectFile(1, "Write an EPS File", "eps", "EPS files", path));
  EXPECT_FALSE(SelectFile(0, "Open a VORIX data file", "vxm", "VORIX files", path));
  EXPECT_EQ(path, "unchanged");
}

}  // namespace vx::test

namespace vx::test {

TEST(StorePath, FitsWholeOrIsRefusedForTheCallerToShow)
{
  ui::install(&wxui());
  // Room for 255 characters and the terminating null.
  Str<256> dest;
  dest.set("old");
  std::string fits = "/" + std::string(254, 'a');  // 255 characters: the buffer's room
  ModalScript script;                              // no box: the caller shows the refusal
  // A Refusal tests false when there is nothing to refuse, so false here means the path was
  // stored.
  EXPECT_FALSE(storepath(dest, fits));
  EXPECT_EQ(std::string(dest.c_str()), fits);
  std::string over = fits + "b";
  const Refusal why = storepath(dest, over);
  // The 256-character path is not cut to fit: dest still holds the 255-character one stored
  // before.
  EXPECT_EQ(std::string(dest.c_str()), fits);
  // Added only now, after both storepath calls, so the box can come from ShowRefusal alone.
  script.expect("Error", "Path of 256 characters is too long to be kept (at most 255):\n" + over, wxID_OK);
  ShowRefusal(why);
}

}  // namespace vx::test
