// The start-up window: what a user sees first, About, and the saved rectangle.
#include <filesystem>
#include <regex>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filehistory.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "app/app_support.h"
#include "app/datasets.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/initframe.h"
#include "app/program.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/dlg_support.h"

namespace vx::test {

namespace {

std::vector<std::string> labelsOf(wxWindow* parent)
{
  std::vector<std::string> out;
  for (wxWindow* w : parent->GetChildren())
    if (dynamic_cast<wxButton*>(w) || dynamic_cast<wxStaticText*>(w)) out.push_back(w->GetLabel().utf8_string());
  return out;
}

// What the start-up window shows: its size, the picture's size and whether the Import
// choice lies whole inside the window.
struct StartupLook {
  wxSize frame, picture;
  bool choiceinside;
  bool operator==(const StartupLook&) const = default;
};

std::ostream& operator<<(std::ostream& os, const StartupLook& l)
{
  return os << "frame " << l.frame.x << " x " << l.frame.y << ", picture " << l.picture.x << " x " << l.picture.y
            << (l.choiceinside ? ", Import choice inside" : ", Import choice cut");
}

StartupLook lookOf(InitFrame* f)
{
  const wxSize client = f->GetClientSize();
  wxWindow* choice = f->panel->importChoice;
  const wxRect at(f->ScreenToClient(choice->GetScreenPosition()), choice->GetSize());
  return {f->GetSize(), f->panel->picture->GetBitmap().GetSize(), wxRect(client).Contains(at)};
}

// The rectangle of the window the screen shows at the screen point `at`: the top one
// of the shown windows there, as the display server stacks them (xwininfo lists the
// windows top first). An empty rectangle, with a test failure, when none is found.
wxRect topwindowat(const wxPoint& at)
{
  wxArrayString windows;
  if (wxExecute("xwininfo -root -children", windows, wxEXEC_SYNC) != 0) {
    ADD_FAILURE() << "xwininfo -root -children";
    return {};
  }
  // '     0x40002c "title": ("name" "Class")  200x100+50+50  +50+50'
  const std::regex child(R"(^\s*(0x[0-9a-f]+) .*\s(\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s+\S+\s*$)");
  for (const wxString& line : windows) {
    std::smatch m;
    const std::string text = line.utf8_string();
    if (!std::regex_match(text, m, child)) continue;
    const wxRect r(std::stoi(m[4]), std::stoi(m[5]), std::stoi(m[2]), std::stoi(m[3]));
    if (!r.Contains(at)) continue;
    wxArrayString info;
    if (wxExecute("xwininfo -id " + wxString::FromUTF8(m[1].str()), info, wxEXEC_SYNC) != 0) continue;
    for (const wxString& l : info)
      if (l.Contains("Map State: IsViewable")) return r;
  }
  ADD_FAILURE() << "no shown window at " << at.x << ", " << at.y;
  return {};
}

}  // namespace

// A question asked as the program starts (a document named on the command line, in
// the other mode than the one the program was left in) stands over the start-up window
// and in front of it, also when the window comes on screen after the box, as a window
// manager maps it late at the start.
TEST_F(AppTest, AQuestionAtTheStartStandsInFrontOfTheStartUpWindow)
{
  const std::string cube = writeCube("cube.vxm");
  start();
  InitFrame* f = initwindow();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(paint(f));
  cb.cartmode = 1;  // left in the Cartesian mode
  wxRect box, front;
  ModalScript script;
  script.expect("VORIX",
                "VORIX is in DUZUVA mode and this is a standard file - do you want to switch to standard mode ?",
                wxID_NONE, live([&](wxDialog* d) {
                  EXPECT_EQ(d->GetParent(), f);
                  ASSERT_TRUE(drawn(d));
                  f->Hide();
                  f->Show();
                  ASSERT_TRUE(drawn(f));
                  idle();
                  wxTheApp->Yield(true);
                  box = d->GetScreenRect();
                  front = topwindowat(box.GetPosition() + wxPoint(box.width / 2, box.height / 2));
                  click(d, wxID_CANCEL);
                }));
  pendingpath = wxString::FromUTF8(cube);
  OpenFinderFile();
  EXPECT_EQ(front, box);
  EXPECT_EQ(cb.cartmode, 1);  // Cancel: nothing switched, nothing opened
  EXPECT_EQ(graxframe(), nullptr);
  cb.cartmode = 0;
}

TEST_F(AppTest, StartupWindowWithoutConfigurationOrSettingsFiles)
{
  ModalScript script;
  script.expect("Message", "Error reading DEFAULTS file", wxID_OK)
      .expect("Error", "Failed adding book html/wxVorix.hhp", wxID_OK);
  start(true);
  auto* f = initwindow();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->GetTitle(), "VORIX Startup Window");
  EXPECT_TRUE(f->IsShown());
  EXPECT_EQ(labelsOf(f->panel), (std::vector<std::string>{
                                    "No data present - select option below", "New", "Enter a new data set", "Open",
                                    "Open an old data file", "Import", "Import a structure file", "Quit",
                                    "Exit VORIX", "Help"}));
  ASSERT_EQ(f->panel->importChoice->GetCount(), 21u);
  EXPECT_EQ(f->panel->importChoice->GetString(0), "Free-Form .INP");
  EXPECT_EQ(f->panel->importChoice->GetString(9), "ICSD - FINDIT");
  EXPECT_EQ(f->panel->importChoice->GetString(20), "IZA zeolites");
  EXPECT_EQ(sb.impmap[9], 19);
  EXPECT_NE(f->panel->picture, nullptr);
  wxMenuBar* bar = f->GetMenuBar();
  ASSERT_EQ(bar->GetMenuCount(), 3u);
  EXPECT_EQ(bar->GetMenuLabel(0), "&File");
  EXPECT_EQ(bar->GetMenuLabel(1), "&Settings");
  EXPECT_EQ(bar->GetMenuLabel(2), "&Help");
  EXPECT_EQ(sb.calcstate, 0);
  EXPECT_EQ(sb.grafframe, nullptr);
}

TEST_F(AppTest, SavedStartupRectangleComesBackClamped)
{
  start();
  // The close stores the window's real rectangle; the exit writes what is then in
  // initwin into DERODA, which the next start reads.
  QuitProgram();
  idle();
  const int saved[4] = {-5, 1001, 99, 4001};
  std::copy(saved, saved + 4, sb.initwin);
  EndProgram();
  started = false;
  start();
  wxFrame* f = initwindow();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->GetPosition(), wxPoint(0, 20));
  EXPECT_EQ(f->GetSize(), wxSize(400, 300));
}

TEST_F(AppTest, TheStartUpWindowLooksTheSameAtTheNextStart)
{
  namespace fs = std::filesystem;
  fs::copy_file(fs::path(VORIX_SOURCE_DIR) / "data" / "DEFAULT.PNG", fs::path(dir) / "DEFAULT.PNG");
  const std::string cube = writeCube("cube.vxm");
  start();
  InitFrame* f = initwindow();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(paint(f));
  const StartupLook first = lookOf(f);
  ASSERT_TRUE(first.choiceinside) << first;
  ASSERT_GT(first.picture.x, 400) << first;  // the picture nearly at its own size (480 x 140)

  // The graphics window takes over: the start-up window steps aside until it closes.
  openFile(cube);
  ASSERT_NE(graxframe(), nullptr);
  ASSERT_FALSE(f->IsShown());
  // A window manager gives a window it maps again a size of its own until it has placed
  // it (openbox: its frame alone, 4 x 26); what the window reads of itself then is no
  // size to keep. Stand in for it.
  f->Bind(wxEVT_SHOW, [f](wxShowEvent& event) {
    event.Skip();
    if (event.IsShown()) f->SetSize(4, 26);
  });
  quitAndStartAgain();
  f = initwindow();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(paint(f));
  EXPECT_EQ(lookOf(f), first);
}

// A document named at the start opens the graphics window before the start-up window
// is on screen. A window manager is still sizing it then (openbox: its frame alone,
// 4 x 26), and the toolkit counts it as shown again when the map it asked for comes
// after it was hidden. Neither is a rectangle to keep: the next start shows the window
// as this one was given.
TEST_F(AppTest, AStartUpWindowHiddenBeforeItWasOnScreenKeepsItsRectangle)
{
  const std::string cube = writeCube("cube.vxm");
  start();
  InitFrame* f = initwindow();
  ASSERT_NE(f, nullptr);
  const wxRect given = f->GetRect();
  f->SetSize(4, 26);  // the window manager's size, before the window is on screen
  openFile(cube);
  ASSERT_NE(graxframe(), nullptr);
  ASSERT_FALSE(f->IsShown());
  f->wxWindowBase::Show(true);  // the late map: shown, as far as the toolkit knows
  quitAndStartAgain();
  f = initwindow();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->GetRect(), given);
}

TEST_F(AppTest, ClampRectTable)
{
  // rectangle in, width and height defaults, rectangle out (the clamping rule itself)
  const struct {
    int in[4], w, h, out[4];
  } rows[] = {{{-5, 1001, 99, 4001}, 400, 300, {0, 20, 400, 300}},
              {{0, 1000, 100, 4000}, 400, 300, {0, 1000, 100, 4000}},
              {{-5, 2000, 50, 5000}, 500, 400, {0, 20, 500, 400}},
              {{30, 30, 500, 400}, 400, 300, {30, 30, 500, 400}}};
  for (const auto& r : rows) {
    int out[4];
    ClampRect(r.in, r.w, r.h, out);
    for (int k = 0; k < 4; k++) EXPECT_EQ(out[k], r.out[k]) << k;
  }
}

TEST_F(AppTest, OpenRecentFileIsGreyedUntilThereIsAFileToOffer)
{
  const std::string cube = writeCube("cube.vxm");
  start();
  InitFrame* f = initwindow();
  ASSERT_NE(f, nullptr);
  wxMenu* file = f->GetMenuBar()->GetMenu(0);
  wxMenuItem* recent = nullptr;
  for (wxMenuItem* it : file->GetMenuItems())
    if (it->GetSubMenu() == f->recentMenu) recent = it;
  ASSERT_NE(recent, nullptr);
  ASSERT_EQ(sb.recentfiles->GetCount(), 0u);  // a fresh configuration
  file->UpdateUI(f);
  EXPECT_FALSE(recent->IsEnabled());
  EXPECT_EQ(f->recentMenu->GetMenuItemCount(), 0u);
  sb.recentfiles->AddFileToHistory(wxString::FromUTF8(cube));
  file->UpdateUI(f);
  EXPECT_TRUE(recent->IsEnabled());
  ASSERT_EQ(f->recentMenu->GetMenuItemCount(), 1u);
  EXPECT_TRUE(f->recentMenu->FindItemByPosition(0)->IsEnabled());
}

// Open Recent shows every entry in one form, its whole path, in both windows: the
// newest and the others of its folder (which the toolkit's own rule shows by name
// alone) as well as one of another folder.
TEST_F(AppTest, OpenRecentShowsEveryEntryByItsWholePath)
{
  GraxFrame* g = openCube();
  ASSERT_NE(g, nullptr);
  const std::string other = dir + "/other";
  ASSERT_TRUE(std::filesystem::create_directory(other));
  const std::string files[] = {dir + "/a.vxm", other + "/b.vxm", dir + "/c.vxm"};
  for (const std::string& f : files) sb.recentfiles->AddFileToHistory(wxString::FromUTF8(f));
  const std::string newest[] = {files[2], files[1], files[0], dir + "/cube.vxm"};
  for (wxMenu* menu : {initwindow()->recentMenu, g->recentMenu}) {
    ASSERT_EQ(menu->GetMenuItemCount(), std::size(newest));
    for (size_t k = 0; k < std::size(newest); k++)
      EXPECT_EQ(menu->FindItemByPosition(k)->GetItemLabelText().utf8_string(), std::to_string(k + 1) + " " + newest[k]);
  }
}

// The commands both windows' File menus hold are named alike, with the same keys and
// help texts: the start-up window's as the graphics window's.
TEST_F(AppTest, FileMenusNameTheSharedCommandsAlike)
{
  GraxFrame* g = openCube();
  ASSERT_NE(g, nullptr);
  wxMenuBar* start = initwindow()->GetMenuBar();
  wxMenuBar* graphics = g->GetMenuBar();
  const struct {
    int startid, graphicsid;
    const char* label;
    const char* help;
  } shared[] = {
      {id::InitNew, id::New, "&New\tCtrl+N", nullptr},
      {id::InitOpen, id::Open, "&Open\tCtrl+O", ""},
      {id::InitImport, id::Import, "&Import...", "Import File"},
      {id::ZMatrix, id::ZMatrix, "Z-matrix &Molecule...", "Construct a molecule from a Z-matrix"},
      {id::PageSetup, id::GPageSetup, "&Page Set&up...", ""},
      {id::InitExit, id::Quit, "Quit\tCtrl+Q", ""},
  };
  for (const auto& c : shared) {
    SCOPED_TRACE(c.label);
    wxMenuItem* a = start->FindItem(c.startid);
    wxMenuItem* b = graphics->FindItem(c.graphicsid);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->GetItemLabel().utf8_string(), c.label);
    EXPECT_EQ(b->GetItemLabel().utf8_string(), c.label);
    if (c.help) {
      EXPECT_EQ(a->GetHelp().utf8_string(), c.help);
      EXPECT_EQ(b->GetHelp().utf8_string(), c.help);
    }
  }
}

TEST_F(AppTest, AboutShowsTheVersion)
{
  start();
  ModalScript script;
  script.expect("About VORIX", "VORIX V7.4.0 ", wxID_OK);
  command(sb.initframe, id::About);
  EXPECT_EQ(script.shown(), 1);
}

TEST_F(AppTest, SettingsCommandOutOfRangeIsReported)
{
  start();
  ModalScript script;
  script.expect("Message", "Menu option out of range", wxID_OK);
  OnSettingsCommand(id::SettingsLast + 1);
}

TEST_F(AppTest, StoredImportChoiceOutsideTheListIsClamped)
{
  start();
  finish();
  sb.impchoice = 57;  // as a damaged settings file might leave it
  auto* f = new InitFrame(nullptr, "x", wxDefaultPosition, wxSize(400, 300));
  EXPECT_EQ(f->panel->importChoice->GetSelection(), 0);
  EXPECT_EQ(sb.impchoice, 0);
  f->Destroy();
  idle();
}

}  // namespace vx::test
