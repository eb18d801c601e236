// Rotation Movie from the graphics window's menu: the dialog opens, OK writes the
// movie of the kind chosen through the program's own save dialogs (in the 2D and the
// OpenGL draw modes), the box says it is
// finished and the view is turned back, the data set left unchanged; a cancelled save
// dialog writes nothing and says that no file was chosen; a long movie shows its
// progress and stops at its Cancel.
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/filedlg.h>
#include <wx/progdlg.h>
#include <wx/uiaction.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "dialogs/base/filedlg.h"
#include "dialogs/dlg_support.h"
#include "dialogs/output/movie.h"
#include "files/datafiletext.h"
#include "files/openfile.h"
#include "output/mov.h"
#include "output/outseams.h"
#include "support/model.h"

namespace vx::test {

namespace {

namespace fs = std::filesystem;

class MovieCommand : public CubeTest {
protected:
  void SetUp() override
  {
    CubeTest::SetUp();
    ASSERT_EQ(sb.calcstate, 2);
  }
};

// The progress box on the screen, null when none is shown.
wxProgressDialog* progressbox()
{
  for (wxWindow* w : wxTopLevelWindows)
    if (auto* box = dynamic_cast<wxProgressDialog*>(w); box && box->IsShown()) return box;
  return nullptr;
}

// The movie dialog filled for a small movie of the given type (0 MOV, 1 Flash): 64 x 48
// pixels; OK is the caller's.
void smallmovie(wxDialog* d, int kind)
{
  pick(d, Cmovie::kIdType, kind);
  pick(d, Cmovie::kIdUnits, 0);
  type(d, Cmovie::kIdAcross, "64");
  type(d, Cmovie::kIdDown, "48");
}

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
    const std::vector<double> before = cornercoords();
    markunchanged();
    {
      ModalScript script;
      script.expect("Rotation Movie File", "", wxID_NONE, live([&](wxDialog* d) {
                      smallmovie(d, c.type);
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
    const std::vector<double> after = cornercoords();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); i++) EXPECT_NEAR(after[i], before[i], 1e-9) << i;
    EXPECT_FALSE(datasetchanged());  // a movie written is no edit of the data set
    EXPECT_EQ(sb.outbusy, 0);
  }
}

// The save dialog of either kind proposes the data set's name with the kind's
// extension in lower case and shows the files of that extension in either case; a
// cancelled one says the file was not chosen and writes nothing.
TEST_F(MovieCommand, BothSaveDialogsOfferTheirKindAndACancelSaysSo)
{
  struct Case {
    int type;  // 0 MOV, 1 Flash
    const char* title;
    const char* name;
    const char* wildcard;
  } cases[] = {{0, "Enter movie file name:", "cube.mov", "MOV files (*.mov)|*.mov;*.MOV"},
               {1, "Write a .SWF Flash File", "cube.swf", "SWF files (*.swf)|*.swf;*.SWF"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    static std::vector<std::string> asked;
    asked.clear();
    SetFileChooser([](wxFileDialog& dlg) {
      asked = {dlg.GetMessage().utf8_string(), dlg.GetFilename().utf8_string(), dlg.GetWildcard().utf8_string()};
      return wxString();
    });
    ModalScript script;
    script.expect("Rotation Movie File", "", wxID_NONE, live([&c](wxDialog* d) {
                    pick(d, Cmovie::kIdType, c.type);
                    click(d, wxID_OK);
                  }));
    script.expect("Message", "File not selected", wxID_OK);
    command(g, id::RotationMovie);
    SetFileChooser(chooseScripted);
    EXPECT_EQ(script.shown(), 2);
    EXPECT_EQ(asked, (std::vector<std::string>{c.title, c.name, c.wildcard}));
  }
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_TRUE(e.path().extension() != ".swf" && e.path().extension() != ".mov") << e.path();
}

// A MOV path too long to be kept is refused by the save dialog: its refusal is the one
// box shown (no "File not selected" after it) and nothing is written.
TEST_F(MovieCommand, ARefusedMoviePathShowsOnlyItsRefusal)
{
  const std::string folder = dir + "/refused";
  fs::create_directories(folder);
  chosenPath = folder + "/" + std::string(300, 'm') + ".mov";
  const std::string refusal = "Path of " + std::to_string(chosenPath.size()) +
                              " characters is too long to be kept (at most 255):\n" + chosenPath;
  ModalScript script;
  script.expect("Rotation Movie File", "", wxID_NONE, live([](wxDialog* d) {
                  pick(d, Cmovie::kIdType, 0);
                  click(d, wxID_OK);
                }));
  script.expect("Error", refusal, wxID_OK);
  command(g, id::RotationMovie);
  EXPECT_EQ(script.shown(), 2);
  EXPECT_TRUE(fs::is_empty(folder)) << "nothing is written";
}

// A movie the user cancels, or one that fails after some frames were turned, leaves
// the crystal where it was and the view not turned since it was last oriented (Quit
// then asks nothing about the orientation), with a negative increment too, and after
// a finished movie whose covered angle (90 degrees) is still kept.
TEST_F(MovieCommand, ACancelledOrFailedMovieLeavesTheViewAsItWas)
{
  chosenPath = dir + "/whole.swf";
  {
    ModalScript script;
    script.expect("Rotation Movie File", "", wxID_NONE, live([](wxDialog* d) {
                    pick(d, Cmovie::kIdType, 1);
                    pick(d, Cmovie::kIdAxis, 2);
                    pick(d, Cmovie::kIdUnits, 0);
                    type(d, Cmovie::kIdAcross, "32");
                    type(d, Cmovie::kIdDown, "24");
                    type(d, Cmovie::kIdStep, "10");
                    type(d, Cmovie::kIdTotal, "90");
                    click(d, wxID_OK);
                  }));
    script.expect("Message", "Finished writing movie", wxID_OK);
    command(g, id::RotationMovie);
    EXPECT_EQ(script.shown(), 2);
  }
  ASSERT_EQ(sb.movdone, 90.0);
  EXPECT_EQ(saveorient(), kOrientUnchanged);

  struct Case {
    const char* what;
    int drawmode;
    int type;           // 0 MOV, 1 Flash
    bool chosen;        // a file is chosen
    int failat;         // the frame whose compression fails (MOV), 0 none
    const char* title;  // the box the end shows
    const char* text;
  } cases[] = {
      {"MOV cancelled, 2D", id::Draw2D, 0, false, 0, "Message", "File not selected"},
      {"MOV cancelled, OpenGL", id::DrawGL, 0, false, 0, "Message", "File not selected"},
      {"Flash cancelled", id::Draw2D, 1, false, 0, "Message", "File not selected"},
      {"MOV failing at frame 4", id::Draw2D, 0, true, 4, "Message", "CompressImage error\nInput/output error"},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    command(g, c.drawmode);
    const std::string folder = dir + "/failed" + std::to_string(run++);
    fs::create_directories(folder);
    chosenPath = c.chosen ? folder + "/spin.mov" : std::string();
    int compressed = 0;
    movfail = [&](const char* step) {
      return c.failat > 0 && std::string(step) == "CompressImage" && ++compressed == c.failat;
    };
    const std::vector<double> before = cornercoords();
    std::vector<double> kept(std::begin(sb.keptmat), std::end(sb.keptmat));
    {
      ModalScript script;
      script.expect("Rotation Movie File", "", wxID_NONE, live([&](wxDialog* d) {
                      smallmovie(d, c.type);
                      pick(d, Cmovie::kIdAxis, 2);
                      type(d, Cmovie::kIdStep, "-10");
                      type(d, Cmovie::kIdTotal, "90");
                      click(d, wxID_OK);
                    }));
      if (c.title) script.expect(c.title, c.text, wxID_OK);
      command(g, id::RotationMovie);
      EXPECT_EQ(script.shown(), c.title ? 2 : 1);
    }
    movfail = nullptr;
    EXPECT_TRUE(fs::is_empty(folder)) << "no file is left";
    const std::vector<double> after = cornercoords();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); i++) EXPECT_NEAR(after[i], before[i], 1e-9) << i;
    for (int k = 0; k < 9; k++) EXPECT_NEAR(sb.keptmat[k], kept[static_cast<std::size_t>(k)], 1e-12) << k;
    EXPECT_EQ(saveorient(), kOrientUnchanged) << "the view counts as turned";
  }
}

// A movie of 360 frames shows its progress box over the graphics window before its
// first frame, repaints the window while it runs (a part uncovered is painted again)
// and stops at a click on the box's Cancel: no file, no "Finished writing movie", the
// view as it was, the box gone.
TEST_F(MovieCommand, ALongMovieShowsItsProgressRepaintsAndStopsAtCancel)
{
  struct Case {
    int type;  // 0 MOV, 1 Flash
    const char* name;
  } cases[] = {{1, "spin.swf"}, {0, "spin.mov"}};
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = dir + "/long" + std::to_string(run++);
    fs::create_directories(folder);
    chosenPath = folder + "/" + c.name;
    const std::vector<double> before = cornercoords();
    // The program's progress box, watched at each update.
    const auto update = outseams().progressupdate;
    std::vector<std::string> seen;  // each update: its value, and the box shown then
    int paints = 0, paintsbefore = -1, paintsduring = -1;
    auto countpaint = [&paints](wxPaintEvent& e) {
      paints++;
      e.Skip();
    };
    g->Bind(wxEVT_PAINT, countpaint);
    outseams().progressupdate = [&](int value, const std::string& message) {
      wxProgressDialog* box = progressbox();
      seen.push_back(std::to_string(value) + (box ? " " + box->GetTitle().utf8_string() : " no box"));
      if (box && value == 0) {
        EXPECT_EQ(box->GetParent(), g);
        EXPECT_EQ(box->GetRange(), 360);
      }
      if (value == 1) {
        paintsbefore = paints;
        g->Refresh();  // as a window closed over the drawing leaves it
      }
      if (box && value == 5) {
        const wxRect r = box->FindWindow(wxID_CANCEL)->GetScreenRect();
        wxUIActionSimulator sim;
        sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
        sim.MouseClick();
      }
      const bool go = update(value, message);
      if (value > 1) paintsduring = paints;
      return go;
    };
    {
      ModalScript script;
      script.expect("Rotation Movie File", "", wxID_NONE, live([&](wxDialog* d) {
                      smallmovie(d, c.type);
                      type(d, Cmovie::kIdStep, "1");
                      type(d, Cmovie::kIdTotal, "720");
                      click(d, wxID_OK);
                    }));
      command(g, id::RotationMovie);
      EXPECT_EQ(script.shown(), 1) << "no box after a cancelled movie";
    }
    outseams().progressupdate = update;
    g->Unbind(wxEVT_PAINT, countpaint);
    ASSERT_GE(seen.size(), 6u);
    for (int k = 0; k < 6; k++) EXPECT_EQ(seen[static_cast<std::size_t>(k)], std::to_string(k) + " Rotation Movie");
    EXPECT_LT(seen.size(), 300u) << "the click on Cancel did not stop the movie";
    EXPECT_GT(paintsduring, paintsbefore) << "the graphics window was not painted while the movie ran";
    EXPECT_EQ(progressbox(), nullptr);
    EXPECT_TRUE(fs::is_empty(folder)) << "a cancelled movie leaves no file";
    const std::vector<double> after = cornercoords();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); i++) EXPECT_NEAR(after[i], before[i], 1e-9) << i;
  }
}

}  // namespace vx::test
