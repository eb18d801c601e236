// The Settings menu's Preferences and Palette from a running program, and the Window
// menu of a text window that is a child of the graphics window: its commands are
// enabled as in the graphics window and passed on to it.
#include <string>

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/initframe.h"
#include "app/listresults.h"
#include "app/rightbar.h"
#include "app/shellstate.h"
#include "app/textframe.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/dlg_support.h"
#include "dialogs/output/lstinp.h"
#include "dialogs/output/prefer.h"

namespace vx::test {

namespace {

class WindowMenus : public CubeTest {
protected:
  // The results window, made by File > List Results.
  TextFrame* results()
  {
    ModalScript script;
    script.expect("List Input", "", wxID_NONE, live([](wxDialog* d) { click(d, wxID_OK); }));
    ListResults(g);
    idle();
    return shell.resultswin;
  }
  // Preferences from the graphics window with text typed into field id (which shows
  // before first, when given), then OK.
  void setpreference(int id, const char* text, const char* before = nullptr)
  {
    ModalScript script;
    script.expect("Preferences", "", wxID_NONE, live([=](wxDialog* d) {
                    if (before) {
                      EXPECT_EQ(fieldtext(d, id), before);
                    }
                    type(d, id, text);
                    click(d, wxID_OK);
                  }));
    command(g, id::Preferences);
  }
  // Preferences from the start-up window, whose field id shows text; Cancel.
  void expectpreference(int id, const char* text)
  {
    ASSERT_NE(initwindow(), nullptr);
    ModalScript script;
    script.expect("Preferences", "", wxID_NONE, live([=](wxDialog* d) {
                    EXPECT_EQ(fieldtext(d, id), text);
                    click(d, wxID_CANCEL);
                  }));
    command(initwindow(), id::Preferences);
  }
};

}  // namespace

TEST_F(WindowMenus, PreferencesOkShowsTheStereoAngleInTheRightBar)
{
  ASSERT_NE(g->RightBar(), nullptr);
  ModalScript script;
  script.expect("Preferences", "", wxID_NONE, live([](wxDialog* d) {
                  type(d, Cprefer::kIdStereo, "7.5");
                  click(d, wxID_OK);
                }));
  const unsigned long replots = g->replots;
  command(g, id::Preferences);
  EXPECT_EQ(sb.stangle, 7.5);
  EXPECT_EQ(control<wxTextCtrl>(g->RightBar(), id::RightStereo)->GetValue(), "7.5");
  EXPECT_GT(g->replots, replots);
}

TEST_F(WindowMenus, PreferencesCancelLeavesTheRightBar)
{
  ASSERT_NE(g->RightBar(), nullptr);
  const wxString before = control<wxTextCtrl>(g->RightBar(), id::RightStereo)->GetValue();
  ModalScript script;
  script.expect("Preferences", "", wxID_NONE, live([](wxDialog* d) {
                  type(d, Cprefer::kIdStereo, "7.5");
                  click(d, wxID_CANCEL);
                }));
  const unsigned long replots = g->replots;
  command(g, id::Preferences);
  EXPECT_EQ(g->replots, replots);
  EXPECT_NE(sb.stangle, 7.5);
  EXPECT_EQ(control<wxTextCtrl>(g->RightBar(), id::RightStereo)->GetValue(), before);
}

// The factor of the resize cursor typed in Preferences is kept with the program's
// settings: after Quit and a new start, Preferences shows it again.
TEST_F(WindowMenus, PreferencesKeepTheCursorFactorAcrossARestart)
{
  setpreference(Cprefer::kIdCursorFac, "1.1", "1.02");
  quitAndStartAgain();
  expectpreference(Cprefer::kIdCursorFac, "1.1");
  EXPECT_EQ(cb.cursorfac, 1.1);
}

// The stereo-pair angle typed in Preferences is kept with the program's settings as
// well: after Quit and a new start, Preferences shows it again (not the 3 of the
// display defaults).
TEST_F(WindowMenus, PreferencesKeepTheStereoAngleAcrossARestart)
{
  setpreference(Cprefer::kIdStereo, "4");
  EXPECT_EQ(control<wxTextCtrl>(g->RightBar(), id::RightStereo)->GetValue(), "4");
  // The data set keeps an angle of its own, now 4: it is left unsaved.
  quitAndStartAgain("cube.vxm");
  expectpreference(Cprefer::kIdStereo, "4");
  EXPECT_EQ(sb.stangle, 4.0);
}

TEST_F(WindowMenus, PaletteCommandOpensTheDialog)
{
  ModalScript script;
  script.expect("Main Palette", "", wxID_NONE, live([](wxDialog* d) { click(d, wxID_CANCEL); }));
  command(g, id::Palette);
  EXPECT_EQ(script.shown(), 1);
}

TEST_F(WindowMenus, ResultsWindowPassesWindowCommandsToTheGraphicsWindow)
{
  TextFrame* t = results();
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->GetParent(), g);
  wxMenuBar* bar = t->GetMenuBar();
  for (size_t k = 0; k < bar->GetMenuCount(); k++) bar->GetMenu(k)->UpdateUI(t);
  EXPECT_TRUE(bar->FindItem(id::WinGraphics)->IsEnabled());
  EXPECT_TRUE(bar->FindItem(id::WinOutput)->IsEnabled());
  EXPECT_FALSE(bar->FindItem(id::WinSection)->IsEnabled());  // no section window open

  int reached = 0;
  auto count = [&](wxCommandEvent& e) {
    reached++;
    e.Skip();
  };
  g->Bind(wxEVT_MENU, count, id::WinGraphics, id::WinSection);
  for (int id : {id::WinGraphics, id::WinOutput}) command(t, id);
  g->Unbind(wxEVT_MENU, count, id::WinGraphics, id::WinSection);
  EXPECT_EQ(reached, 2);
}

}  // namespace vx::test
