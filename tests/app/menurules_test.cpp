// The update tables of the three windows: every menu command (and every command
// button) of a window has exactly one rule, and whatever a rule leaves enabled, in
// any draw mode and model mode, has a handler in that window's event table.
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/menu.h>

#include "app/app_support.h"
#include "app/datasets.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/initframe.h"
#include "app/leftbar.h"
#include "app/menurules.h"
#include "app/shellstate.h"
#include "app/textframe.h"
#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/state_block.h"

namespace vx::test {

namespace {

// The static event table of a handler (a protected member of wxEvtHandler, reached
// through a member pointer taken in a derived class).
struct TablePeek : wxEvtHandler {
  static const wxEventTable* of(const wxEvtHandler* h) { return (h->*(&TablePeek::GetEventTable))(); }
};

bool handles(const wxEvtHandler* h, wxEventType type, int id)
{
  for (const wxEventTable* t = TablePeek::of(h); t; t = t->baseTable)
    for (const wxEventTableEntry* e = t->entries; e->m_fn; e++) {
      if (e->m_eventType != type) continue;
      const int last = e->m_lastId == wxID_ANY ? e->m_id : e->m_lastId;
      if (id >= e->m_id && id <= last) return true;
    }
  return false;
}

// The command items of a menu bar (separators and the items that open a submenu are
// no commands), with the menus they sit in.
void commands(wxMenu* menu, std::vector<wxMenuItem*>& out)
{
  for (wxMenuItem* m : menu->GetMenuItems()) {
    if (m->IsSeparator()) continue;
    if (m->GetSubMenu())
      commands(m->GetSubMenu(), out);
    else
      out.push_back(m);
  }
}

std::vector<wxMenuItem*> commands(wxFrame* f)
{
  std::vector<wxMenuItem*> out;
  wxMenuBar* bar = f->GetMenuBar();
  for (size_t k = 0; k < bar->GetMenuCount(); k++) commands(bar->GetMenu(k), out);
  return out;
}

std::vector<wxButton*> buttons(wxWindow* parent)
{
  std::vector<wxButton*> out;
  for (wxWindow* w : parent->GetChildren())
    if (auto* b = dynamic_cast<wxButton*>(w)) out.push_back(b);
  return out;
}

int rulesfor(std::span<const MenuRule> rules, int id)
{
  int n = 0;
  for (const MenuRule& r : rules) n += id >= r.first && id <= r.last;
  return n;
}

struct Window {
  const char* name;
  wxFrame* frame;
  std::span<const MenuRule> rules;
  wxWindow* buttonparent;  // the panel or bar whose buttons are commands, or nullptr
};

class MenuRules : public AppTest {
protected:
  std::vector<Window> windows;
  void SetUp() override
  {
    AppTest::SetUp();
    ASSERT_NE(openCube(), nullptr);
    std::string report = dir + "/RESULTS.VXO";
    std::ofstream(report) << "line one\n";
    pendingpath = wxString::FromUTF8(report);
    OpenFinderFile();
    ASSERT_NE(shell.txtframe, nullptr);
    windows = {{"start-up", initwindow(), InitMenuRules(), initwindow()->panel},
               {"graphics", graxframe(), GraphicsMenuRules(), graxframe()->LeftBar()},
               {"text", shell.txtframe, TextMenuRules(), nullptr}};
  }
};

}  // namespace

TEST_F(MenuRules, EveryCommandOfEachWindowHasExactlyOneRule)
{
  for (const Window& w : windows) {
    SCOPED_TRACE(w.name);
    std::vector<wxMenuItem*> items = commands(w.frame);
    ASSERT_GT(items.size(), 10u);
    for (wxMenuItem* m : items)
      EXPECT_EQ(rulesfor(w.rules, m->GetId()), 1) << m->GetId() << " " << m->GetItemLabelText().utf8_string();
    if (w.buttonparent) {
      std::vector<wxButton*> bs = buttons(w.buttonparent);
      ASSERT_GE(bs.size(), 5u);
      for (wxButton* b : bs) EXPECT_EQ(rulesfor(w.rules, b->GetId()), 1) << b->GetId() << " " << b->GetLabel();
    }
  }
  // The recent files: every entry the list can hold.
  for (int id = id::RecentFirst; id <= id::RecentLast; id++) {
    EXPECT_EQ(rulesfor(InitMenuRules(), id), 1);
    EXPECT_EQ(rulesfor(GraphicsMenuRules(), id), 1);
  }
}

TEST_F(MenuRules, WhatIsEnabledHasAHandlerInEveryDrawAndModelMode)
{
  for (int draw = kDraw2D; draw <= kDrawAnaglyph; draw++)
    for (int model = kModelStandard; model <= kModelSection; model++)
      for (int calc : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "draw mode " << draw << ", model mode " << model << ", calcstate " << calc);
        sb.drawmode = draw;
        cb.modelmode = model;
        sb.calcstate = calc;
        for (const Window& w : windows) {
          SCOPED_TRACE(w.name);
          wxMenuBar* bar = w.frame->GetMenuBar();
          for (size_t k = 0; k < bar->GetMenuCount(); k++) bar->GetMenu(k)->UpdateUI(w.frame);
          int enabled = 0;
          for (wxMenuItem* m : commands(w.frame)) {
            if (!m->IsEnabled()) continue;
            enabled++;
            EXPECT_TRUE(handles(w.frame, wxEVT_MENU, m->GetId()))
                << m->GetId() << " " << m->GetItemLabelText().utf8_string();
          }
          EXPECT_GT(enabled, 3);
          if (!w.buttonparent) continue;
          w.buttonparent->UpdateWindowUI(wxUPDATE_UI_RECURSE);
          for (wxButton* b : buttons(w.buttonparent)) {
            if (b->IsEnabled()) {
              EXPECT_TRUE(handles(w.frame, wxEVT_BUTTON, b->GetId())) << b->GetId();
            }
          }
        }
      }
  sb.drawmode = kDraw2D;
  cb.modelmode = kModelStandard;
  sb.calcstate = 2;
}

TEST_F(MenuRules, CommandsGivenTheirHandlersAreEnabled)
{
  // The items a user met enabled and silent before have their handlers now: Settings >
  // Preferences, Display > Anaglyph... and the Section-Zoning model are enabled.
  GraxFrame* g = graxframe();
  wxMenuBar* bar = g->GetMenuBar();
  for (size_t k = 0; k < bar->GetMenuCount(); k++) bar->GetMenu(k)->UpdateUI(g);
  for (int id : {id::Calculate, id::Import, id::DrawAnaglyph, id::DrawGL, id::DrawGLStereo, id::ReadDefaults,
                 id::SaveArchive, id::ModelSection, id::Anaglyph,
                 id::Preferences})
    EXPECT_TRUE(bar->FindItem(id)->IsEnabled()) << id;
}

TEST_F(MenuRules, ZmatrixMoleculeFollowsImportInBothFileMenusAndIsEnabled)
{
  // In any model mode and with or without a calculated crystal: the tool needs no data set.
  for (int calc : {0, 2}) {
    sb.calcstate = calc;
    for (const auto& [frame, import] : {std::pair<wxFrame*, int>{initwindow(), id::InitImport},
                                        std::pair<wxFrame*, int>{graxframe(), id::Import}}) {
      wxMenu* file = frame->GetMenuBar()->GetMenu(0);
      file->UpdateUI(frame);
      const auto& items = file->GetMenuItems();
      auto at =
          std::find_if(items.begin(), items.end(), [wanted = import](wxMenuItem* m) { return m->GetId() == wanted; });
      ASSERT_NE(at, items.end());
      ASSERT_NE(std::next(at), items.end());
      wxMenuItem* z = *std::next(at);
      EXPECT_EQ(z->GetId(), id::ZMatrix);
      EXPECT_EQ(z->GetItemLabel(), "Z-matrix &Molecule...");
      EXPECT_TRUE(z->IsEnabled()) << calc;
    }
  }
  sb.calcstate = 2;
}

TEST_F(MenuRules, CalculateFromTheMenuCalculates)
{
  cb.nface = 0;
  sb.calcstate = 1;
  command(graxframe(), id::Calculate);
  EXPECT_EQ(sb.calcstate, 2);
  EXPECT_EQ(cb.nface, 6);
}

TEST_F(MenuRules, SectionZoningFromTheLeftBarAndTheMenu)
{
  // The left bar's "Sector Zones" and Modes > Section-Zoning both choose the section
  // model, in the 2D single picture; the menu ticks it and the bar shows it.
  GraxFrame* g = graxframe();
  ASSERT_NE(g->LeftBar(), nullptr);
  sb.drawmode = kDraw2DStereo;
  wxCommandEvent ev(wxEVT_CHOICE, id::BarModel);
  ev.SetInt(kModelSection);
  ev.SetEventObject(control<wxChoice>(g->LeftBar(), id::BarModel));
  control<wxChoice>(g->LeftBar(), id::BarModel)->SetSelection(kModelSection);
  g->GetEventHandler()->ProcessEvent(ev);
  EXPECT_EQ(cb.modelmode, kModelSection);
  EXPECT_EQ(sb.drawmode, kDraw2D);
  wxMenuBar* bar = g->GetMenuBar();
  for (size_t k = 0; k < bar->GetMenuCount(); k++) bar->GetMenu(k)->UpdateUI(g);
  EXPECT_TRUE(bar->FindItem(id::ModelSection)->IsChecked());

  command(g, id::ModelStandard);
  EXPECT_EQ(cb.modelmode, kModelStandard);
  command(g, id::ModelSection);
  EXPECT_EQ(cb.modelmode, kModelSection);
  EXPECT_EQ(control<wxChoice>(g->LeftBar(), id::BarModel)->GetSelection(), kModelSection);
}

}  // namespace vx::test
