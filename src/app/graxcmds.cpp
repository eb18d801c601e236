// The graphics window's command table, its menu update rules, and the mode switches,
// display switches and Calculate.
#include <cstring>

#include <wx/choice.h>
#include <wx/menu.h>

#include "app/graxframe.h"
#include "app/ids.h"
#include "app/leftbar.h"
#include "app/shell.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/numutil.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "dialogs/base/validialog.h"
#include "files/datafile.h"

namespace vx {

namespace {

// Commands whose dialogs, writers or renderers are not part of this build: present
// in the menus, greyed by OnUpdateNotLanded. Each joins with its own code.
constexpr int kNotLanded[] = {
    id::New, id::Import, id::Print, id::GPageSetup, id::ListResults, id::ListSection, id::PostScript,
    id::PenPlotter, id::RasterFile, id::Pict, id::SaveGraphics, id::Vrml, id::PovRay, id::Print3D,
    id::DrawGL, id::DrawGLStereo, id::FullScreen, id::CursorResize, id::TitleAxes, id::Symmetry,
    id::Forms, id::Twins, id::Epitaxy, id::Sections, id::Fills, id::Shading, id::Striations,
    id::InterAngle, id::DonnayHarker, id::LineColors, id::LinePatterns, id::LineAttributes,
    id::Background, id::Perspective, id::StereoAngle, id::CrystalAxes, id::InitialOrient, id::Scaling,
    id::Centering, id::ResetCentering, id::Params3D, id::ScaleGrid, id::Anaglyph, id::Labels,
    id::BarRight, id::BarEpi, id::RotCartesian, id::RotVector, id::RotClino, id::RotAlign,
    id::RotSaveRecover, id::RotCurrent, id::RotContinuous, id::RotationMovie, id::BarPrint,
    id::BarFullScreen};

bool notlanded(int i)
{
  for (int k : kNotLanded)
    if (k == i) return true;
  return false;
}

// The Cartesian / standard switch: question, save question, switch.
void switchmode(GraxFrame* frame, int to)
{
  if (cb.cartmode == to) return;
  const char* q = to ? "Do you want to switch to Cartesian (DUZUVA) mode ?" : "Do you want to switch to Standard (VORIX) mode ?";
  if (ui::question(ui::Ask::OkCancel, "", q) != ui::Answer::Ok) return;
  if (sb.changed && !AskSaveChanges()) return;
  cb.cartmode = to;
  sb.calcstate = 0;
  if (frame->leftBar) {
    frame->leftBar->cartChoice->SetSelection(to);
    frame->leftBar->Refresh();
  }
  sb.changed = 1;
  frame->Replot();
}

}  // namespace

wxBEGIN_EVENT_TABLE(GraxFrame, wxFrame)
  // File and Help.
  EVT_MENU(id::New,                   GraxFrame::OnNew)
  EVT_MENU(id::Open,                  GraxFrame::OnOpen)
  EVT_MENU(id::Close,                 GraxFrame::OnClose)
  EVT_MENU(id::Save,                  GraxFrame::OnSave)
  EVT_MENU(id::SaveAs,                GraxFrame::OnSaveAs)
  EVT_MENU(id::Quit,                  GraxFrame::OnQuit)
  EVT_MENU_RANGE(id::RecentFirst, id::RecentLast, GraxFrame::OnRecentFile)
  EVT_MENU(id::HelpTopics,            GraxFrame::OnHelpTopics)
  EVT_MENU(id::About,                 GraxFrame::OnAbout)
  // Modes.
  EVT_MENU(id::ModelStandard,         GraxFrame::OnModelMenu)
  EVT_MENU(id::ModelStereonet,        GraxFrame::OnModelMenu)
  EVT_MENU(id::ModelSection,          GraxFrame::OnModelMenu)
  EVT_MENU(id::OperStandard,          GraxFrame::OnModeSwitchStandard)
  EVT_MENU(id::OperCartesian,         GraxFrame::OnModeSwitchCartesian)
  EVT_MENU(id::CursorIndex,           GraxFrame::OnIndexMode)
  EVT_MENU(id::CursorRotate,          GraxFrame::OnRotateMode)
  EVT_MENU(id::Draw2D,                GraxFrame::OnDrawMenu)
  EVT_MENU(id::Draw2DStereo,          GraxFrame::OnDrawMenu)
  EVT_MENU(id::DrawAnaglyph,          GraxFrame::OnDrawMenu)
  // Display and Window.
  EVT_MENU(id::Replot,                GraxFrame::OnReplot)
  EVT_MENU(id::Color,                 GraxFrame::OnColor)
  EVT_MENU(id::HiddenLines,           GraxFrame::OnHiddenLines)
  EVT_MENU(id::ClinoView,             GraxFrame::OnClinographicView)
  EVT_MENU(id::SymElements,           GraxFrame::OnSymmetryElements)
  EVT_MENU(id::BarLeft,               GraxFrame::OnToggleLeftBar)
  EVT_MENU(id::WinGraphics,           GraxFrame::OnGraphicsWindow)
  EVT_MENU(id::WinOutput,             GraxFrame::OnOutputWindow)
  EVT_MENU(id::WinSection,            GraxFrame::OnSectionWindow)
  // Accelerators.
  EVT_MENU(id::KeyRotX,               GraxFrame::OnRotateKey)
  EVT_MENU(id::KeyRotY,               GraxFrame::OnRotateKey)
  EVT_MENU(id::KeyRotZ,               GraxFrame::OnRotateKey)
  EVT_MENU(id::KeyFaster,             GraxFrame::OnFasterKey)
  EVT_MENU(id::KeySlower,             GraxFrame::OnSlowerKey)
  EVT_MENU(id::KeyInitial,            GraxFrame::OnInitialKey)
  EVT_MENU(id::KeyOriginal,           GraxFrame::OnOriginalKey)
  EVT_MENU(id::KeyHalt,               GraxFrame::OnHaltKey)
  EVT_MENU(id::KeyScaleDown,          GraxFrame::OnScaleDownKey)
  EVT_MENU(id::KeyScaleUp,            GraxFrame::OnScaleUpKey)
  // Left dialog bar.
  EVT_BUTTON(1101,                    GraxFrame::OnRotateButton)
  EVT_BUTTON(1102,                    GraxFrame::OnRotateButton)
  EVT_BUTTON(1103,                    GraxFrame::OnRotateButton)
  EVT_BUTTON(1104,                    GraxFrame::OnRotateButton)
  EVT_BUTTON(1105,                    GraxFrame::OnRotateButton)
  EVT_BUTTON(1106,                    GraxFrame::OnRotateButton)
  EVT_BUTTON(id::BarReplot,           GraxFrame::OnReplotButton)
  EVT_BUTTON(id::BarCalculate,        GraxFrame::OnCalculate)
  EVT_BUTTON(id::BarOpen,             GraxFrame::OnOpen)
  EVT_BUTTON(id::BarSave,             GraxFrame::OnSave)
  EVT_BUTTON(id::BarSaveAs,           GraxFrame::OnSaveAs)
  EVT_BUTTON(id::BarHelp,             GraxFrame::OnLeftBarHelp)
  EVT_CHOICE(id::BarModel,            GraxFrame::OnModelChoice)
  EVT_CHOICE(id::BarDraw,             GraxFrame::OnDrawChoice)
  EVT_CHOICE(id::BarCart,             GraxFrame::OnCartChoice)
  // Window events.
  EVT_PAINT(GraxFrame::OnPaint)
  EVT_ERASE_BACKGROUND(GraxFrame::OnEraseBackground)
  EVT_SIZE(GraxFrame::OnSize)
  EVT_CLOSE(GraxFrame::OnCloseWindow)
  EVT_LEFT_DOWN(GraxFrame::OnLeftDown)
  EVT_LEFT_UP(GraxFrame::OnLeftUp)
  EVT_RIGHT_DOWN(GraxFrame::OnRightDown)
  EVT_RIGHT_UP(GraxFrame::OnRightUp)
  EVT_MOTION(GraxFrame::OnMotion)
  EVT_LEFT_DCLICK(GraxFrame::OnLeftDClick)
  EVT_MOUSE_CAPTURE_LOST(GraxFrame::OnCaptureLost)
  // Update rules.
  EVT_UPDATE_UI(id::ListSection,      GraxFrame::OnUpdateUI)
  EVT_UPDATE_UI_RANGE(18816, 18821,   GraxFrame::OnUpdateUI)
  EVT_UPDATE_UI_RANGE(18828, 18830,   GraxFrame::OnUpdateUI)
  EVT_UPDATE_UI_RANGE(18836, 18851,   GraxFrame::OnUpdateUI)
  EVT_UPDATE_UI_RANGE(18854, 18862,   GraxFrame::OnUpdateUI)
  EVT_UPDATE_UI_RANGE(18867, 18869,   GraxFrame::OnUpdateUI)
  EVT_UPDATE_UI_RANGE(18886, 18887,   GraxFrame::OnUpdateUI)
  EVT_UPDATE_UI_RANGE(18768, 18788,   GraxFrame::OnUpdateNotLanded)
  EVT_UPDATE_UI_RANGE(18813, 18834,   GraxFrame::OnUpdateNotLanded)
  EVT_UPDATE_UI_RANGE(18870, 18877,   GraxFrame::OnUpdateNotLanded)
  EVT_UPDATE_UI_RANGE(7330, 7341,     GraxFrame::OnUpdateNotLanded)
  EVT_UPDATE_UI_RANGE(1101, 1117,     GraxFrame::OnUpdateNotLanded)
wxEND_EVENT_TABLE()

// One rule per item: a check mark, an enabled state, or both, read from the state
// at the moment the menu opens. Items whose command is not in this build are
// greyed besides.
void GraxFrame::OnUpdateUI(wxUpdateUIEvent& event)
{
  const int i = event.GetId();
  switch (i) {
    case id::ModelStandard: event.Check(cb.modelmode == 0); break;
    case id::ModelStereonet: event.Check(cb.modelmode == 1); break;
    case id::ModelSection: event.Check(cb.modelmode == 2); break;
    case id::Draw2D: event.Check(sb.drawmode == 0); break;
    case id::Draw2DStereo: event.Check(sb.drawmode == 1); break;
    case id::DrawGL: event.Check(sb.drawmode == 2); break;
    case id::DrawGLStereo: event.Check(sb.drawmode == 3); break;
    case id::DrawAnaglyph: event.Check(sb.drawmode == 5); break;
    case id::OperStandard: event.Check(cb.cartmode == 0); break;
    case id::OperCartesian: event.Check(cb.cartmode != 0); break;
    case id::CursorIndex: event.Check(sb.cursormode == 0); break;
    case id::CursorResize: event.Check(sb.cursormode == 3); break;
    case id::CursorRotate: event.Check(sb.cursormode == 4); break;
    case id::Twins: event.Check(cb.ntwin != 0); break;
    case id::Epitaxy: event.Check(cb.epion != 0); break;
    case id::Fills: event.Check(cb.nfill > 0); break;
    case id::Shading: event.Check(cb.shadeon != 0); break;
    case id::Striations: event.Check(cb.nstri != 0); break;
    case id::Perspective: event.Check(sb.persp != 0); break;
    case id::CrystalAxes: event.Check(cb.showaxes != 0); break;
    case id::Replot: event.Enable(sb.calcstate == 2); break;
    case id::Color: event.Check(sb.mono == 0); break;
    case id::HiddenLines: event.Check(sb.hidelines != 0); break;
    case id::ScaleGrid:
      event.Enable(sb.calcstate != 0);
      event.Check(cb.gridon != 0);
      break;
    case id::ClinoView: event.Check(sb.clino != 0); break;
    case id::Labels: event.Check(cb.labels != 0); break;
    case id::SymElements: event.Check(cb.showsym != 0); break;
    case id::BarLeft: event.Check(sb.barleft != 0); break;
    case id::BarRight: event.Check(sb.barright != 0); break;
    case id::BarEpi: event.Check(sb.barepi != 0); break;
    case id::ListSection: event.Enable(cb.nseccorn > 0); break;
    case id::WinOutput: event.Enable(shell.resultsopen); break;
    case id::WinSection: event.Enable(shell.sectopen); break;
    default: event.Skip(); return;
  }
  if (notlanded(i)) event.Enable(false);
}

void GraxFrame::OnUpdateNotLanded(wxUpdateUIEvent& event)
{
  if (notlanded(event.GetId()))
    event.Enable(false);
  else
    event.Skip();
}

void GraxFrame::OnAbout(wxCommandEvent&) { ShowAboutBox(); }

void GraxFrame::OnHelpTopics(wxCommandEvent&) { ShowHelpIndex(); }

void GraxFrame::OnLeftBarHelp(wxCommandEvent&)
{
  if (!shell.rotating) ShowHelpTopic("hidd_dlgbar2.htm");
}

void GraxFrame::OnNew(wxCommandEvent&) {}  // the New wizard joins with the crystal-data dialogs

// --- draw and model modes ----------------------------------------------------------

void SetDrawMode(GraxFrame* frame, int mode)
{
  if (mode == sb.drawmode) return;
  if (mode >= 2 && mode <= 4) {
    if (cb.modelmode == 1) stereonet();
    cb.modelmode = 0;
  } else if (mode == 5 && cb.modelmode == 1) {
    stereonet();
  }
  sb.drawmode = mode;
  frame->Replot();
  if (frame->leftBar) {
    frame->leftBar->ShowModes();
    frame->leftBar->Refresh();
  }
  frame->UpdateRightBarFields();
  sb.changed = 1;
}

void SetModelMode(GraxFrame* frame, int mode)
{
  if (mode == cb.modelmode) return;
  switch (mode) {
    case 0:
      if (cb.modelmode == 1) stereonet();
      cb.modelmode = 0;
      break;
    case 1:
      sb.drawmode = 0;
      cb.modelmode = 1;
      break;
    case 2:
      if (cb.modelmode == 1) stereonet();
      sb.drawmode = 0;
      cb.modelmode = 2;
      break;
    default: msgbox("Draw mode out of range"); break;
  }
  frame->Replot();
  if (frame->leftBar) {
    frame->leftBar->ShowModes();
    frame->leftBar->Refresh();
  }
  sb.changed = 1;
}

void GraxFrame::OnModelMenu(wxCommandEvent& event)
{
  int i = event.GetId();
  SetModelMode(this, i == id::ModelStandard ? 0 : i == id::ModelStereonet ? 1 : 2);
}

void GraxFrame::OnDrawMenu(wxCommandEvent& event)
{
  int i = event.GetId();
  SetDrawMode(this, i == id::Draw2D ? 0 : i == id::Draw2DStereo ? 1 : 5);
}

void GraxFrame::OnModelChoice(wxCommandEvent& event) { SetModelMode(this, event.GetSelection()); }

void GraxFrame::OnDrawChoice(wxCommandEvent& event)
{
  int item = event.GetSelection();
  // The OpenGL modes join with the 3D view; until then the choice goes back.
  if (item == 2 || item == 3) {
    beep();
    if (leftBar) leftBar->ShowModes();
    return;
  }
  SetDrawMode(this, item == 4 ? 5 : item);
}

void GraxFrame::OnCartChoice(wxCommandEvent& event)
{
  int item = event.GetSelection();
  if (item != cb.cartmode) switchmode(this, item ? 1 : 0);
}

void GraxFrame::OnModeSwitchStandard(wxCommandEvent&) { switchmode(this, 0); }

void GraxFrame::OnModeSwitchCartesian(wxCommandEvent&) { switchmode(this, 1); }

// --- display switches, Replot, Calculate, size ----------------------------------------

void GraxFrame::OnColor(wxCommandEvent&)
{
  sb.mono = 1 - sb.mono;
  Replot();
  sb.changed = 1;
}

void GraxFrame::OnHiddenLines(wxCommandEvent&)
{
  sb.hidelines = 1 - sb.hidelines;
  Replot();
  sb.changed = 1;
}

void GraxFrame::OnClinographicView(wxCommandEvent&)
{
  if (!sb.clino) {
    std::memcpy(sb.clinoaxes, cb.clinomat, sizeof sb.clinoaxes);
    std::memcpy(sb.viewmat, cb.clinomat, sizeof sb.viewmat);
    sb.clino = 1;
  } else {
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 3; j++) sb.viewmat[i + 3 * j] = cb.clinomat[j + 3 * i];
    unitmat(sb.clinoaxes);
    sb.clino = 0;
  }
  rotmodel(0);
  unitmat(sb.viewmat);
  Replot();
  RefreshIndicator();
  sb.changed = 1;
}

void GraxFrame::OnSymmetryElements(wxCommandEvent&)
{
  cb.showsym = cb.showsym ? 0 : 1;
  if (IsOpenGLMode()) Replot();
  sb.changed = 1;
}

void GraxFrame::OnReplot(wxCommandEvent&) { Replot(); }

void GraxFrame::OnReplotButton(wxCommandEvent&)
{
  Replot();
  RefreshIndicator();
}

void GraxFrame::OnCalculate(wxCommandEvent&)
{
  if (sb.calcstate != 0) {
    cb.keeporient = 1;
    int clino = sb.clino;
    calcxtl();
    if (clino) {
      std::memcpy(sb.clinoaxes, cb.clinomat, sizeof sb.clinoaxes);
      sb.clino = 1;
    } else {
      unitmat(sb.clinoaxes);
      sb.clino = 0;
    }
    if (sb.iabort == 0) sb.calcstate = 2;
    Replot();
    RefreshIndicator();
  }
}

void GraxFrame::OnToggleLeftBar(wxCommandEvent&)
{
  sb.barleft = sb.barleft ? 0 : 1;
  SyncLeftBar();
}

void GraxFrame::OnSize(wxSizeEvent& event)
{
  event.Skip();  // the frame's own handling lays out the bars
  LayoutDialogBars();
  wxSize c = GetClientSize();
  shell.winwh[0] = c.x;
  shell.winwh[1] = c.y;
  shell.drawrect[0] = shell.drawleft;
  shell.drawrect[1] = 0;
  shell.drawrect[2] = c.x - shell.barwidths;
  shell.drawrect[3] = c.y;
  // Before the window shows, its size is only the toolkit's estimate: the drawing
  // waits for the size it shows with.
  if (IsShown()) ReplotIfResized();
  if (leftBar) leftBar->Refresh();
}

}  // namespace vx
