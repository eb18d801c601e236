// The graphics window: opening a crystal creates it and paints it (drawing once, and
// again only for a new size; a drawing without a bitmap said once); its menu bar,
// accelerators, update rules and cursors; closing brings the start-up window back.
#include <cmath>

#include <gtest/gtest.h>
#include <wx/accel.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include "app/app_support.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/initframe.h"
#include "app/leftbar.h"
#include "app/shellstate.h"
#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "files/datafiletext.h"
#include "platform/qd_raster.h"

namespace vx::test {

namespace {

// Dark enough to be an edge line on the white background.
bool dark(const wxImage& img, int x, int y)
{
  return img.GetRed(x, y) < 128 && img.GetGreen(x, y) < 128 && img.GetBlue(x, y) < 128;
}

bool darkNear(const wxImage& img, int x, int y)
{
  for (int dx = -1; dx <= 1; dx++)
    for (int dy = -1; dy <= 1; dy++)
      if (dark(img, x + dx, y + dy)) return true;
  return false;
}

}  // namespace

TEST_F(AppTest, OpenCreatesCalculatesAndPaintsTheGraphicsWindow)
{
  GraxFrame* g = openCube();
  ASSERT_NE(g, nullptr);
  EXPECT_FALSE(initwindow()->IsShown());
  EXPECT_EQ(g->GetTitle(), "VORIX [cube.vxm]");
  EXPECT_EQ(sb.calcstate, 2);
  EXPECT_EQ(cb.nface, 6);
  EXPECT_EQ(cb.ncorn, 8);
  ASSERT_TRUE(g->keptbitmap);
  wxImage img = g->keptbitmap->ConvertToImage();
  img.SaveFile(wxString::FromUTF8(dir) + "/kept.png", wxBITMAP_TYPE_PNG);
  EXPECT_EQ(img.GetWidth(), sb.drawwh[0]);
  // Face on, the cube is the square of its front face: screen x = xcen + y s,
  // screen y = ycen - z s, with s pixels per model unit and the corners at +-1.
  const double s = sb.scrscale, xc = sb.xcen, yc = sb.ycen;
  ASSERT_GT(s, 10.0);
  ASSERT_LE(2 * s, std::min(img.GetWidth(), img.GetHeight()));
  const int left = static_cast<int>(std::lround(xc - s)), right = static_cast<int>(std::lround(xc + s));
  const int top = static_cast<int>(std::lround(yc - s)), bottom = static_cast<int>(std::lround(yc + s));
  const int mx = static_cast<int>(xc), my = static_cast<int>(yc);
  for (int f : {-1, 0, 1}) {  // three points along each edge: the quarter points and the middle
    int ox = static_cast<int>(f * s / 2), oy = static_cast<int>(f * s / 2);
    EXPECT_TRUE(darkNear(img, left, my + oy)) << "left edge";
    EXPECT_TRUE(darkNear(img, right, my + oy)) << "right edge";
    EXPECT_TRUE(darkNear(img, mx + ox, top)) << "top edge";
    EXPECT_TRUE(darkNear(img, mx + ox, bottom)) << "bottom edge";
  }
  // Background inside the face and outside the square.
  EXPECT_FALSE(dark(img, mx, my));
  EXPECT_FALSE(dark(img, mx + static_cast<int>(s / 2), my - static_cast<int>(s / 3)));
  if (left > 5) {
    EXPECT_FALSE(dark(img, left - 5, my));
  }
  if (bottom + 5 < img.GetHeight()) {
    EXPECT_FALSE(dark(img, mx, bottom + 5));
  }

  // Closing it brings the start-up window back.
  g->Close(true);
  idle();
  EXPECT_EQ(sb.grafframe, nullptr);
  EXPECT_TRUE(initwindow()->IsShown());
  EXPECT_EQ(sb.calcstate, 0);
}

TEST_F(AppTest, MenuBarAndAccelerators)
{
  GraxFrame* g = openCube();
  ASSERT_NE(g, nullptr);
  wxMenuBar* bar = g->GetMenuBar();
  const std::vector<std::string> menus = {"&File",     "&Modes",     "Input&1", "Input&2", "&Display",
                                          "&Rotation", "&Settings", "&Window", "&Help"};
  ASSERT_EQ(bar->GetMenuCount(), menus.size());
  for (size_t k = 0; k < menus.size(); k++) EXPECT_EQ(bar->GetMenuLabel(k).utf8_string(), menus[k]);
  // Items by id: label and kind.
  const struct {
    int id;
    const char* label;
    bool check;
  } items[] = {{id::New, "&New\tCtrl+N", false},          {id::Open, "&Open\tCtrl+O", false},
               {id::Close, "&Close\tCtrl+W", false},        {id::Save, "&Save\tCtrl+S", false},
               {id::SaveAs, "Save&As", false},               {id::Calculate, "&Calculate", false},
               {id::Print, "&Print\tCtrl+P", false},        {id::SaveGraphics, "&Save Graphics Window", false},
               {id::Quit, "Quit\tCtrl+Q", false},          {id::ModelStandard, "&Standard", true},
               {id::ModelStereonet, "Stereo&net", true},             {id::DrawAnaglyph, "Anaglyph", true},
               {id::FullScreen, "&Fullscreen", false},            {id::OperCartesian, "&Cartesian(DUZUVA)", true},
               {id::CursorRotate, "&Rotate", true},                {id::Twins, "T&wins...", true},
               {id::DonnayHarker, "&Donnay-Harker Morphology...", false}, {id::ResetCentering, "&Reset Centering and Displacements...", false},
               {id::StereoAngle, "Stereo An&gle...", true},       {id::Replot, "&Replot", false},
               {id::BarEpi, "Dialog B&ar - Epitaxial", true}, {id::RotClino, "&C&linographic Viewing...", true},
               {id::RotationMovie, "Rotation &Movie...", false},     {id::SaveArchive, "Save archive DERODA and &DEFAULTS...", false},
               {id::WinSection, "&Section Window...", false},    {id::HelpTopics, "&Help Topics...\tCtrl+H", false},
               {id::About, "&About VORIX...\tCtrl+A", false}};
  for (const auto& it : items) {
    wxMenuItem* m = bar->FindItem(it.id);
    ASSERT_NE(m, nullptr) << it.id;
    EXPECT_EQ(m->GetItemLabel().utf8_string(), it.label) << it.id;
    EXPECT_EQ(m->IsCheckable(), it.check) << it.id;
  }
  // The recent-files submenu has an id of its own, apart from Import's; both are
  // enabled.
  wxMenu* file = bar->GetMenu(0);
  int nimport = 0;
  wxMenuItem* recent = nullptr;
  for (wxMenuItem* m : file->GetMenuItems()) {
    nimport += m->GetId() == id::Import;
    if (m->GetSubMenu() == g->recentMenu) recent = m;
  }
  EXPECT_EQ(nimport, 1);
  ASSERT_NE(recent, nullptr);
  EXPECT_EQ(recent->GetItemLabel().utf8_string(), "&Open Recent File");
  EXPECT_NE(recent->GetId(), id::Import);
  file->UpdateUI(g);
  EXPECT_TRUE(recent->IsEnabled());
  EXPECT_TRUE(bar->FindItem(id::Import)->IsEnabled());
  // It lists the file just opened.
  ASSERT_EQ(g->recentMenu->GetMenuItemCount(), 1u);
  EXPECT_NE(g->recentMenu->FindItemByPosition(0)->GetItemLabel().Find("cube.vxm"), wxNOT_FOUND);

  // The Shift accelerators, as key presses.
  const wxAcceleratorTable* table = g->GetAcceleratorTable();
  const struct {
    int key, id;
  } keys[] = {{'X', id::KeyRotX}, {'Y', id::KeyRotY}, {'Z', id::KeyRotZ}, {'F', id::KeyFaster}, {'G', id::KeySlower}, {'I', id::KeyInitial}, {'O', id::KeyOriginal}, {'P', id::KeyPerspDown},
              {'[', id::KeyPerspUp}, {'-', id::KeyScaleDown}, {'=', id::KeyScaleUp}, {'V', id::KeyV}, {'Q', id::KeyHalt}, {'A', id::KeyStereoUp}, {'S', id::KeyStereoDown}};
  for (const auto& k : keys) {
    wxKeyEvent shifted(wxEVT_KEY_DOWN);
    shifted.m_keyCode = k.key;
    shifted.m_shiftDown = true;
    EXPECT_EQ(table->GetCommand(shifted), k.id) << static_cast<char>(k.key);
    wxKeyEvent plain(wxEVT_KEY_DOWN);
    plain.m_keyCode = k.key;
    EXPECT_EQ(table->GetCommand(plain), -1) << static_cast<char>(k.key);
  }
}

TEST_F(AppTest, EachCursorKindShowsOneCursorWhereverItIsSet)
{
  std::string path = writeCube("cube.vxm");
  start();
  // cursor kind, the menu command that sets it (0: none in this build), the cursor slot
  const struct {
    int kind, command, slot;
  } rows[] = {{kCursorStandard, id::CursorIndex, kCurGraphics},
              {kCursorRotate, id::CursorRotate, kCurRotate},
              {kCursorResize, 0, kCurResize}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.kind);
    // The window made while the kind is set.
    sb.cursorkind = r.kind;
    openFile(path);
    GraxFrame* g = graxframe();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(sb.cursorkind, r.kind);
    EXPECT_TRUE(g->GetCursor().IsSameAs(*sb.cursors[r.slot]));
    // The cursor after a busy spell.
    ui::backend().busy(true);
    EXPECT_TRUE(g->GetCursor().IsSameAs(*sb.cursors[kCurBusy]));
    ui::backend().busy(false);
    EXPECT_TRUE(g->GetCursor().IsSameAs(*sb.cursors[r.slot]));
    // The menu command of the kind, from another kind.
    if (r.command) {
      sb.cursorkind = r.kind == kCursorStandard ? kCursorRotate : kCursorStandard;
      ui::backend().busy(false);
      command(g, r.command);
      EXPECT_EQ(sb.cursorkind, r.kind);
      EXPECT_TRUE(g->GetCursor().IsSameAs(*sb.cursors[r.slot]));
    }
    markunchanged();
    g->Close(true);
    idle();
    ASSERT_EQ(sb.grafframe, nullptr);
  }
}

TEST_F(AppTest, OpeningDrawsThePictureOnceAndSizingRedrawsOnlyANewSize)
{
  std::string path = writeCube("cube.vxm");
  start();
  int draws = 0;
  qd::Raster::allocfail = [&draws](std::size_t) {
    draws++;
    return false;
  };
  openFile(path);
  idle();
  GraxFrame* g = graxframe();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(draws, 1);
  ASSERT_TRUE(g->keptbitmap);

  // A size event of the same size draws nothing.
  draws = 0;
  wxSizeEvent same(g->GetSize(), g->GetId());
  g->GetEventHandler()->ProcessEvent(same);
  idle();
  EXPECT_EQ(draws, 0);

  // A new size draws once, at the new drawing size.
  const wxSize wanted = g->GetClientSize() + wxSize(40, 30);
  g->SetClientSize(wanted);
  yielduntil(
      [&] {
        idle();
        return g->GetClientSize() == wanted;
      },
      "the new client size");
  idle();
  ASSERT_EQ(g->GetClientSize(), wanted);
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(g->keptbitmap->GetWidth(), wanted.x - shell.barwidths);
  EXPECT_EQ(g->keptbitmap->GetHeight(), wanted.y);
  qd::Raster::allocfail = nullptr;
}

TEST_F(AppTest, AFailedDrawingIsReportedOnceAndPaintsOpenNoBox)
{
  GraxFrame* g = openCube();
  ASSERT_NE(g, nullptr);
  int tries = 0;
  qd::Raster::allocfail = [&tries](std::size_t) {
    tries++;
    return true;
  };
  g->keptbitmap.reset();  // no picture at all: the paint has nothing to copy
  ModalScript script;
  script.expect("Message", "No bitmap exists", wxID_OK);
  g->Replot();
  EXPECT_EQ(script.shown(), 1);
  // Further drawings (a rotation or a drag draws at every step) and paints say nothing
  // more, and a paint never starts a drawing.
  g->Replot();
  g->Replot();
  EXPECT_EQ(tries, 3);
  for (int k = 0; k < 3; k++) EXPECT_TRUE(paint(g));
  EXPECT_EQ(tries, 3);
  EXPECT_EQ(script.shown(), 1);
  EXPECT_FALSE(g->keptbitmap);

  // Once a drawing succeeds, a later failure is reported again.
  qd::Raster::allocfail = nullptr;
  g->Replot();
  EXPECT_TRUE(g->keptbitmap);
  qd::Raster::allocfail = [](std::size_t) { return true; };
  script.expect("Message", "No bitmap exists", wxID_OK);
  g->Replot();
  EXPECT_EQ(script.shown(), 2);
  EXPECT_TRUE(g->keptbitmap);  // the last picture stays shown
  qd::Raster::allocfail = nullptr;
}

TEST_F(AppTest, UpdateRulesGiveChecksAndEnabledStates)
{
  GraxFrame* g = openCube();
  ASSERT_NE(g, nullptr);
  wxMenuBar* bar = g->GetMenuBar();
  auto update = [&] {
    for (size_t k = 0; k < bar->GetMenuCount(); k++) bar->GetMenu(k)->UpdateUI(g);
  };
  struct Case {
    const char* what;
    std::function<void()> set;
    int id;
    bool checked, enabled;
  };
  const Case cases[] = {
      {"anaglyph", [] { sb.drawmode = kDrawAnaglyph; }, id::DrawAnaglyph, true, true},
      {"anaglyph: not 2D single", [] { sb.drawmode = kDrawAnaglyph; }, id::Draw2D, false, true},
      {"draw mode 4 has no item", [] { sb.drawmode = kDrawQuadStereo; }, id::Draw2DStereo, false, true},
      {"stereonet", [] { cb.modelmode = kModelStereonet; }, id::ModelStereonet, true, true},
      {"stereonet: not standard", [] { cb.modelmode = kModelStereonet; }, id::ModelStandard, false, true},
      {"Cartesian", [] { cb.cartmode = 1; }, id::OperCartesian, true, true},
      {"rotate cursor", [] { sb.cursormode = kCursorModeRotate; }, id::CursorRotate, true, true},
      {"black and white", [] { sb.mono = 1; }, id::Color, false, true},
      {"colour", [] { sb.mono = 0; }, id::Color, true, true},
      {"replot before calculation", [] { sb.calcstate = 1; }, id::Replot, false, false},
      {"replot calculated", [] { sb.calcstate = 2; }, id::Replot, false, true},
      {"twins ticked", [] { cb.ntwin = 1; }, id::Twins, true, true},
      {"hidden lines", [] { sb.hidelines = 1; }, id::HiddenLines, true, true},
      {"left bar", [] { sb.barleft = 1; }, id::BarLeft, true, true},
      {"section data without corners", [] { cb.nseccorn = 0; }, id::ListSection, false, false},
      {"section data with corners", [] { cb.nseccorn = 4; }, id::ListSection, false, true},
      {"output window closed", [] { shell.resultsopen = false; }, id::WinOutput, false, false},
      {"clino", [] { sb.clino = 1; }, id::ClinoView, true, true},
  };
  for (const Case& c : cases) {
    int dm = sb.drawmode, mm = cb.modelmode, cm = cb.cartmode, cs = sb.calcstate, mono = sb.mono, clino = sb.clino;
    c.set();
    update();
    wxMenuItem* m = bar->FindItem(c.id);
    ASSERT_NE(m, nullptr) << c.what;
    if (m->IsCheckable()) {
      EXPECT_EQ(m->IsChecked(), c.checked) << c.what;
    }
    EXPECT_EQ(m->IsEnabled(), c.enabled) << c.what;
    sb.drawmode = dm, cb.modelmode = mm, cb.cartmode = cm, sb.calcstate = cs, sb.mono = mono, sb.clino = clino;
    cb.ntwin = 0;
    cb.nseccorn = 0;
  }
}

}  // namespace vx::test

namespace vx::test {

namespace {

// Each control of parent inside parent's client area at no less than its best size.
void expectUnclipped(wxWindow* parent)
{
  const wxRect area(wxPoint(0, 0), parent->GetClientSize());
  for (wxWindow* w : parent->GetChildren()) {
    if (!w->IsShown() || w->GetName() == "staticBitmap") continue;
    const std::string what = w->GetLabel().utf8_string() + " (" + std::to_string(w->GetId()) + ")";
    EXPECT_TRUE(area.Contains(w->GetRect())) << what;
    EXPECT_GE(w->GetSize().x, w->GetBestSize().x) << what;
    EXPECT_GE(w->GetSize().y, w->GetBestSize().y) << what;
  }
}

}  // namespace

TEST_F(AppTest, LeftBarAndStartupPanelShowEveryControlWhole)
{
  std::string path = writeCube("cube.vxm");  // before the start: it clears the state
  start();
  idle();
  expectUnclipped(initwindow()->panel);
  // Without a saved rectangle the graphics window shows the whole left bar beside a
  // drawing area of a useful size.
  ASSERT_EQ(sb.grxwin[4], 0);
  openFile(path);
  GraxFrame* g = graxframe();
  ASSERT_NE(g, nullptr);
  ASSERT_NE(g->LeftBar(), nullptr);
  idle();
  EXPECT_EQ(g->GetClientSize(), g->DefaultClientSize());
  EXPECT_EQ(g->LeftBar()->GetSize().y, g->GetClientSize().y);
  EXPECT_EQ(shell.drawleft, g->LeftBar()->GetSize().x);
  EXPECT_GE(g->GetClientSize().x - shell.barwidths, 600);
  EXPECT_LE(g->GetSize().y, 1024 - 60);
  EXPECT_LE(g->GetSize().x, 1280);
  expectUnclipped(g->LeftBar());
  // The choices list their items at full width ("Standard", not "Sta").
  for (wxChoice* c : {control<wxChoice>(g->LeftBar(), id::BarModel), control<wxChoice>(g->LeftBar(), id::BarDraw),
                      control<wxChoice>(g->LeftBar(), id::BarCart)})
    for (unsigned k = 0; k < c->GetCount(); k++) {
      const int need = c->GetTextExtent(c->GetString(k)).x;
      EXPECT_GT(c->GetSize().x, need) << c->GetString(k);
    }
  // A rectangle the window stored itself wins.
  g->SetSize(wxSize(700, 500));  // the menu bar needs more than 500 wide
  idle();
  g->Close(true);
  idle();
  EXPECT_EQ(sb.grxwin[4], 1);
  openFile(path);
  ASSERT_NE(graxframe(), nullptr);
  EXPECT_EQ(graxframe()->GetSize(), wxSize(sb.grxwin[2], sb.grxwin[3]));
}

}  // namespace vx::test
