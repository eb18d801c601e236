// The graphics window's command table, its menu update rules, and the mode switches,
// display switches and Calculate.
#include <cstring>
#include <string>

#include <wx/choice.h>
#include <wx/menu.h>

#include "app/datasets.h"
#include "app/dialogcmds.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/importfile.h"
#include "app/initframe.h"
#include "app/leftbar.h"
#include "app/menurules.h"
#include "app/newdataset.h"
#include "app/program.h"
#include "app/rightbar.h"
#include "app/shellstate.h"
#include "app/zmatcmd.h"
#include "core/addform.h"
#include "core/cartswitch.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/formsbar.h"
#include "core/matrix.h"
#include "core/messages.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "core/view.h"
#include "dialogs/base/validialog.h"
#include "files/datafile.h"
#include "files/datafiletext.h"

namespace vx {

namespace {

// The Cartesian / standard switch: question, save question, the model carried over.
void switchmode(GraxFrame* frame, int to)
{
  // Choosing the mode already in use ends here, before any question is asked.
  if (cb.cartmode == to) return;
  // The question says first what the Cartesian mode cannot carry of this crystal.
  std::string q = to ? cartnote() + "Do you want to switch to Cartesian (DUZUVA) mode ?"
                     : "Do you want to switch to Standard (VORIX) mode ?";
  // Both questions come before the switch itself, so Cancel at either one leaves the crystal in
  // its present mode. The second is asked only when the data set has changed.
  if (ui::question(ui::Ask::OkCancel, "", q) != ui::Answer::Ok) return;
  if (datasetchanged() && !AskSaveChanges()) return;
  if (to) {
    // Only the way to the Cartesian mode can fail. It then returns before the calculation state
    // and the bars are touched; the way back reports no result.
    if (!tocartesian()) return;
  } else {
    tostandard();
  }
  // The crystal is there and must be calculated again in the new mode (state 0 would
  // leave no data for Calculate to work on).
  if (sb.calcstate != 0) sb.calcstate = 1;
  // The left bar can be absent: full screen, for instance, destroys it and clears the frame's
  // pointer.
  if (DBLPanel* left = frame->LeftBar()) {
    left->ShowCartMode();
    left->Refresh();
  }
  // The forms list shows the forms as the new mode has them (normals or indices), the
  // epitaxy bar the host's face and vector.
  FormsListText(frame->RightBar());
  // This may add or remove the bar and so change the width of the drawing, which is why it
  // precedes the replot. When it only refills a bar that is there, it returns without drawing, so
  // the Replot below is needed in either case.
  frame->SyncEpitaxyBar();
  frame->Replot();
}

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(GraxFrame, wxFrame)
  // File and Help.
  EVT_MENU(id::New,                   GraxFrame::OnNew)
  EVT_MENU(id::Open,                  GraxFrame::OnOpen)
  EVT_MENU(id::Close,                 GraxFrame::OnClose)
  EVT_MENU(id::Save,                  GraxFrame::OnSave)
  EVT_MENU(id::SaveAs,                GraxFrame::OnSaveAs)
  EVT_MENU(id::Import,                GraxFrame::OnImport)
  EVT_MENU(id::ZMatrix,               GraxFrame::OnZMatrix)
  EVT_MENU(id::PostScript,            GraxFrame::OnPostScript)
  EVT_MENU(id::RasterFile,            GraxFrame::OnRasterFile)
  EVT_MENU(id::Pict,                  GraxFrame::OnPict)
  EVT_MENU(id::PenPlotter,            GraxFrame::OnPenPlotter)
  EVT_MENU(id::SaveGraphics,          GraxFrame::OnSaveGraphicsWindow)
  EVT_MENU(id::ListResults,           GraxFrame::OnListResults)
  EVT_MENU(id::ListSection,           GraxFrame::OnListSectionData)
  EVT_MENU(id::Vrml,                  GraxFrame::OnVrml)
  EVT_MENU(id::PovRay,                GraxFrame::OnPovRay)
  EVT_MENU(id::Print3D,               GraxFrame::On3DPrint)
  EVT_MENU(id::Print,                 GraxFrame::OnPrint)
  EVT_MENU(id::GPageSetup,            GraxFrame::OnPageSetup)
  EVT_MENU(id::Quit,                  GraxFrame::OnQuit)
  EVT_MENU(id::Calculate,             GraxFrame::OnCalculate)
  EVT_MENU_RANGE(id::RecentFirst, id::RecentLast, GraxFrame::OnRecentFile)
  EVT_MENU(id::HelpTopics,            GraxFrame::OnHelpTopics)
  EVT_MENU(id::About,                 GraxFrame::OnAbout)
  EVT_MENU_RANGE(id::SettingsFirst, id::SettingsLast, GraxFrame::OnSettingsMenu)
  // Modes.
  EVT_MENU(id::ModelStandard,         GraxFrame::OnModelMenu)
  EVT_MENU(id::ModelStereonet,        GraxFrame::OnModelMenu)
  EVT_MENU(id::ModelSection,          GraxFrame::OnModelMenu)
  EVT_MENU(id::OperStandard,          GraxFrame::OnModeSwitchStandard)
  EVT_MENU(id::OperCartesian,         GraxFrame::OnModeSwitchCartesian)
  EVT_MENU(id::CursorIndex,           GraxFrame::OnIndexMode)
  EVT_MENU(id::CursorRotate,          GraxFrame::OnRotateMode)
  EVT_MENU(id::CursorResize,          GraxFrame::OnResizeMode)
  EVT_MENU(id::FullScreen,            GraxFrame::OnFullScreen)
  EVT_MENU(id::Draw2D,                GraxFrame::OnDrawMenu)
  EVT_MENU(id::Draw2DStereo,          GraxFrame::OnDrawMenu)
  EVT_MENU(id::DrawGL,                GraxFrame::OnDrawMenu)
  EVT_MENU(id::DrawGLStereo,          GraxFrame::OnDrawMenu)
  EVT_MENU(id::DrawAnaglyph,          GraxFrame::OnDrawMenu)
  // Display and Window.
  EVT_MENU(id::Replot,                GraxFrame::OnReplot)
  EVT_MENU(id::Color,                 GraxFrame::OnColor)
  EVT_MENU(id::HiddenLines,           GraxFrame::OnHiddenLines)
  EVT_MENU(id::ClinoView,             GraxFrame::OnClinographicView)
  EVT_MENU(id::SymElements,           GraxFrame::OnSymmetryElements)
  // The dialog commands (dialogcmds.cpp), and the right bar's Reset Scale.
  EVT_MENU(id::TitleAxes,             GraxFrame::OnDialogCommand)
  EVT_MENU(id::Symmetry,              GraxFrame::OnDialogCommand)
  EVT_MENU(id::Forms,                 GraxFrame::OnDialogCommand)
  EVT_MENU(id::Twins,                 GraxFrame::OnDialogCommand)
  EVT_MENU(id::Epitaxy,               GraxFrame::OnDialogCommand)
  EVT_MENU(id::Sections,              GraxFrame::OnDialogCommand)
  EVT_MENU(id::Fills,                 GraxFrame::OnDialogCommand)
  EVT_MENU(id::Shading,               GraxFrame::OnDialogCommand)
  EVT_MENU(id::Striations,            GraxFrame::OnDialogCommand)
  EVT_MENU(id::InterAngle,            GraxFrame::OnDialogCommand)
  EVT_MENU(id::DonnayHarker,          GraxFrame::OnDialogCommand)
  EVT_MENU(id::LineColors,            GraxFrame::OnDialogCommand)
  EVT_MENU(id::LinePatterns,          GraxFrame::OnDialogCommand)
  EVT_MENU(id::LineAttributes,        GraxFrame::OnDialogCommand)
  EVT_MENU(id::Background,            GraxFrame::OnDialogCommand)
  EVT_MENU(id::Perspective,           GraxFrame::OnDialogCommand)
  EVT_MENU(id::StereoAngle,           GraxFrame::OnDialogCommand)
  EVT_MENU(id::CrystalAxes,           GraxFrame::OnDialogCommand)
  EVT_MENU(id::InitialOrient,         GraxFrame::OnDialogCommand)
  EVT_MENU(id::Scaling,               GraxFrame::OnDialogCommand)
  EVT_MENU(id::Centering,             GraxFrame::OnDialogCommand)
  EVT_MENU(id::ResetCentering,        GraxFrame::OnDialogCommand)
  EVT_MENU(id::Params3D,              GraxFrame::OnDialogCommand)
  EVT_MENU(id::ScaleGrid,             GraxFrame::OnDialogCommand)
  EVT_MENU(id::Anaglyph,              GraxFrame::OnDialogCommand)
  EVT_MENU(id::Labels,                GraxFrame::OnDialogCommand)
  EVT_MENU(id::RotCartesian,          GraxFrame::OnDialogCommand)
  EVT_MENU(id::RotVector,             GraxFrame::OnDialogCommand)
  EVT_MENU(id::RotClino,              GraxFrame::OnDialogCommand)
  EVT_MENU(id::RotAlign,              GraxFrame::OnDialogCommand)
  EVT_MENU(id::RotSaveRecover,        GraxFrame::OnDialogCommand)
  EVT_MENU(id::RotCurrent,            GraxFrame::OnDialogCommand)
  EVT_MENU(id::RotContinuous,         GraxFrame::OnDialogCommand)
  EVT_MENU(id::RotationMovie,         GraxFrame::OnDialogCommand)
  EVT_BUTTON(id::RightResetScale,          GraxFrame::OnDialogCommand)
  EVT_MENU(id::BarLeft,               GraxFrame::OnToggleLeftBar)
  EVT_MENU(id::BarRight,              GraxFrame::OnToggleRightBar)
  EVT_MENU(id::BarEpi,                GraxFrame::OnToggleEpitaxyBar)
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
  EVT_MENU(id::KeyStereoUp,           GraxFrame::OnStereoAngleUp)
  EVT_MENU(id::KeyStereoDown,         GraxFrame::OnStereoAngleDown)
  EVT_MENU(id::KeyPerspUp,            GraxFrame::OnPerspectiveUp)
  EVT_MENU(id::KeyPerspDown,          GraxFrame::OnPerspectiveDown)
  // Left dialog bar.
  EVT_BUTTON(id::BarRot1,             GraxFrame::OnRotateButton)
  EVT_BUTTON(id::BarRot2,             GraxFrame::OnRotateButton)
  EVT_BUTTON(id::BarRot3,             GraxFrame::OnRotateButton)
  EVT_BUTTON(id::BarRot4,             GraxFrame::OnRotateButton)
  EVT_BUTTON(id::BarRot5,             GraxFrame::OnRotateButton)
  EVT_BUTTON(id::BarRot6,             GraxFrame::OnRotateButton)
  EVT_BUTTON(id::BarReplot,           GraxFrame::OnReplotButton)
  EVT_BUTTON(id::BarCalculate,        GraxFrame::OnCalculate)
  EVT_BUTTON(id::BarOpen,             GraxFrame::OnOpen)
  EVT_BUTTON(id::BarSave,             GraxFrame::OnSave)
  EVT_BUTTON(id::BarPrint,            GraxFrame::OnPrint)
  EVT_BUTTON(id::BarSaveAs,           GraxFrame::OnSaveAs)
  EVT_BUTTON(id::BarHelp,             GraxFrame::OnLeftBarHelp)
  EVT_CHOICE(id::BarModel,            GraxFrame::OnModelChoice)
  EVT_CHOICE(id::BarDraw,             GraxFrame::OnDrawChoice)
  EVT_CHOICE(id::BarCart,             GraxFrame::OnCartChoice)
  EVT_BUTTON(id::BarFullScreen,       GraxFrame::OnFullScreen)
  // Right dialog bar.
  EVT_LISTBOX_DCLICK(id::RightForms,  GraxFrame::OnReviseForm)
  EVT_BUTTON(id::RightDelete,         GraxFrame::OnDeleteForm)
  EVT_BUTTON(id::RightAdd,            GraxFrame::OnAddForm)
  EVT_RADIOBOX(id::RightCursor,       GraxFrame::OnCursorRadio)
  EVT_CHECKBOX(id::RightSym3D,        GraxFrame::OnSym3DBox)
  EVT_CHECKBOX(id::RightClino,        GraxFrame::OnClinoViewCheck)
  EVT_BUTTON(id::RightSetCenter,      GraxFrame::OnSetCenter)
  EVT_BUTTON(id::RightOriginal,       GraxFrame::OnOriginalButton)
  EVT_BUTTON(id::RightInitial,        GraxFrame::OnInitialButton)
  EVT_BUTTON(id::RightEnlarge,        GraxFrame::OnRescaleUp)
  EVT_BUTTON(id::RightShrink,         GraxFrame::OnRescaleDown)
  EVT_TEXT(id::RightStereo,           GraxFrame::OnStereoText)
  EVT_TEXT(id::RightPersp,            GraxFrame::OnPerspectiveText)
  EVT_BUTTON(id::RightHelp,           GraxFrame::OnRightBarHelp)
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
  EVT_IDLE(GraxFrame::OnIdle)
  EVT_CHAR_HOOK(GraxFrame::OnCharHook)
  EVT_ACTIVATE(GraxFrame::OnActivate)
  // The update rules of every command (GraphicsMenuRules).
  EVT_UPDATE_UI(wxID_ANY,             GraxFrame::OnUpdateUI)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

// The calculation state is 0 without data, 1 when there is a crystal that must be calculated, and
// 2 after a calculation that was not aborted. Replot is enabled in state 2 alone, while the scale
// grid below is content with 1 or 2.
bool calculated(wxWindow*) { return sb.calcstate == 2; }
// The grid needs data to be placed on; its settings dialog opens it.
bool scalegridenabled(wxWindow*) { return sb.calcstate != 0 && DialogAvailable(id::ScaleGrid); }
// Clinographic viewing is on: Display > Clinographic Viewing and Rotation >
// Clinographic Viewing... are ticked alike (and the right bar's Clino View box).
bool clinographic(wxWindow*) { return sb.clino != 0; }

// One row for a command or a range of commands: the id, the test that enables it, the test that
// ticks it. A nullptr in the second place means the row has no enabling test of its own. The tests
// read the live state each time, so a handler changes the state and leaves the menu alone. A tick
// shows a flag, not always what is on screen: BarEpi is ticked by sb.barepi, though SyncEpitaxyBar
// also wants epitaxy on and more than one crystal. ScaleGrid has a plain rule because its test
// asks for data as well as for a dialog.
constexpr MenuRule kGraphicsOwnRules[] = {
    // File.
    rule(id::New),
    rule(id::Open),
    rule(id::Close),
    rule(id::Save),
    rule(id::SaveAs),
    rulerange(id::RecentFirst, id::RecentLast),
    rule(id::Import),
    rule(id::ZMatrix),
    rule(id::Calculate),
    rule(id::Print),
    rule(id::GPageSetup),
    rule(id::ListResults),
    // Greyed until a section computation found corners, and again when one finds none.
    rule(id::ListSection, [](wxWindow*) { return cb.nseccorn > 0; }),
    rule(id::PostScript),
    rule(id::PenPlotter),
    rule(id::RasterFile),
    rule(id::Pict),
    rule(id::SaveGraphics),
    rule(id::Vrml),
    rule(id::PovRay),
    rule(id::Print3D),
    rule(id::Quit),
    // Modes.
    rule(id::ModelStandard, nullptr, [](wxWindow*) { return cb.modelmode == kModelStandard; }),
    rule(id::ModelStereonet, nullptr, [](wxWindow*) { return cb.modelmode == kModelStereonet; }),
    rule(id::ModelSection, nullptr, [](wxWindow*) { return cb.modelmode == kModelSection; }),
    rule(id::Draw2D, nullptr, [](wxWindow*) { return sb.drawmode == kDraw2D; }),
    rule(id::Draw2DStereo, nullptr, [](wxWindow*) { return sb.drawmode == kDraw2DStereo; }),
    rule(id::DrawGL, nullptr, [](wxWindow*) { return sb.drawmode == kDrawGL; }),
    rule(id::DrawGLStereo, nullptr, [](wxWindow*) { return sb.drawmode == kDrawGLStereo; }),
    rule(id::DrawAnaglyph, nullptr, [](wxWindow*) { return sb.drawmode == kDrawAnaglyph; }),
    rule(id::FullScreen),
    rule(id::OperStandard, nullptr, [](wxWindow*) { return cb.cartmode == 0; }),
    rule(id::OperCartesian, nullptr, [](wxWindow*) { return cb.cartmode != 0; }),
    rule(id::CursorIndex, nullptr, [](wxWindow*) { return sb.cursormode == kCursorModeIndex; }),
    rule(id::CursorResize, nullptr, [](wxWindow*) { return sb.cursormode == kCursorModeResize; }),
    rule(id::CursorRotate, nullptr, [](wxWindow*) { return sb.cursormode == kCursorModeRotate; }),
    // Input1. The dialog commands of this menu and the next ones are enabled while the
    // current mode, standard or Cartesian, has their dialog (dialogcmds.cpp).
    dialogrule<id::TitleAxes>(),
    dialogrule<id::Symmetry>(),
    dialogrule<id::Forms>(),
    dialogrule<id::Twins>([](wxWindow*) { return cb.ntwin != 0; }),
    dialogrule<id::Epitaxy>([](wxWindow*) { return cb.epion != 0; }),
    dialogrule<id::Sections>(),
    dialogrule<id::Fills>([](wxWindow*) { return cb.nfill > 0; }),
    dialogrule<id::Shading>([](wxWindow*) { return cb.shadeon != 0; }),
    dialogrule<id::Striations>([](wxWindow*) { return cb.nstri != 0; }),
    dialogrule<id::InterAngle>(),
    dialogrule<id::DonnayHarker>(),
    // Input2.
    dialogrule<id::LineColors>(),
    dialogrule<id::LinePatterns>(),
    dialogrule<id::LineAttributes>(),
    dialogrule<id::Background>(),
    dialogrule<id::Perspective>([](wxWindow*) { return sb.persp != 0; }),
    dialogrule<id::StereoAngle>([](wxWindow*) { return stereomode(); }),
    dialogrule<id::CrystalAxes>([](wxWindow*) { return cb.showaxes != 0; }),
    dialogrule<id::InitialOrient>(),
    dialogrule<id::Scaling>(),
    dialogrule<id::Centering>(),
    dialogrule<id::ResetCentering>(),
    dialogrule<id::RightResetScale>(),
    dialogrule<id::Params3D>(),
    // Display.
    rule(id::Replot, calculated),
    rule(id::Color, nullptr, [](wxWindow*) { return sb.mono == 0; }),
    rule(id::HiddenLines, nullptr, [](wxWindow*) { return sb.hidelines != 0; }),
    rule(id::ScaleGrid, scalegridenabled, [](wxWindow*) { return cb.gridon != 0; }),
    rule(id::ClinoView, nullptr, clinographic),
    dialogrule<id::Anaglyph>(),
    dialogrule<id::Labels>([](wxWindow*) { return cb.labels != 0; }),
    rule(id::SymElements, nullptr, [](wxWindow*) { return cb.showsym != 0; }),
    rule(id::BarLeft, nullptr, [](wxWindow*) { return sb.barleft != 0; }),
    rule(id::BarRight, nullptr, [](wxWindow*) { return sb.barright != 0; }),
    rule(id::BarEpi, nullptr, [](wxWindow*) { return sb.barepi != 0; }),
    // Rotation.
    dialogrule<id::RotCartesian>(),
    dialogrule<id::RotVector>(),
    dialogrule<id::RotClino>(clinographic),
    dialogrule<id::RotAlign>(),
    dialogrule<id::RotSaveRecover>(),
    dialogrule<id::RotCurrent>(),
    dialogrule<id::RotContinuous>(),
    dialogrule<id::RotationMovie>(),
    // Window, Help.
    rule(id::WinGraphics),
    rule(id::WinOutput, [](wxWindow*) { return shell.resultsopen; }),
    rule(id::WinSection, [](wxWindow*) { return shell.sectopen; }),
    rule(id::HelpTopics),
    rule(id::About),
    // The left bar's buttons.
    rulerange(id::BarRot1, id::BarRot6),
    rule(id::BarReplot),
    rule(id::BarCalculate),
    rule(id::BarOpen),
    rule(id::BarSave),
    rule(id::BarSaveAs),
    rule(id::BarPrint),
    rule(id::BarFullScreen),
    rule(id::BarHelp),
};

// The window's own rules and those of the Settings commands are joined at compile time into one
// table, which serves both the update handler and GraphicsMenuRules. A new graphics command
// therefore gets its row in kGraphicsOwnRules.
constexpr auto kGraphicsRules = joinrules(kGraphicsOwnRules, kSettingsRules);

}  // namespace

// The span points at a table with static storage, so a caller may keep it for as long as the
// program runs.
std::span<const MenuRule> GraphicsMenuRules() { return kGraphicsRules; }

// The event table sends the update events of all ids here through wxID_ANY. A new command needs a
// row in the rules, not another update entry in the event table.
void GraxFrame::OnUpdateUI(wxUpdateUIEvent& event) { applyrule(kGraphicsRules, this, event); }

// The whole range from SettingsFirst to SettingsLast arrives here, and the id alone tells the
// commands apart, so a new Settings command must lie within that range to be handled.
void GraxFrame::OnSettingsMenu(wxCommandEvent& event) { OnSettingsCommand(event.GetId()); }

void GraxFrame::OnAbout(wxCommandEvent&) { ShowAboutBox(); }

void GraxFrame::OnImport(wxCommandEvent&) { ImportCommand(this); }

void GraxFrame::OnZMatrix(wxCommandEvent&) { ZmatrixCommand(this); }

void GraxFrame::OnHelpTopics(wxCommandEvent&) { ShowHelpTopic("main_index.htm"); }

// Opens the left bar's help topic, except while a rotation is running; the epitaxy bar's Help
// button keeps the same rule.
void GraxFrame::OnLeftBarHelp(wxCommandEvent&)
{
  if (!shell.rotating) ShowHelpTopic("hidd_dlgbar2.htm");
}

// --- draw and model modes ----------------------------------------------------------

void SetDrawMode(GraxFrame* frame, int mode)
{
  // The mode in use is not set again, which spares a full redraw when the same entry is picked
  // twice.
  if (mode == sb.drawmode) return;
  // Called while sb.drawmode still holds the old mode, so the new one has to be passed in. Both
  // the model and the draw mode are settled before Replot draws with them.
  modelfordrawmode(mode);
  sb.drawmode = mode;
  frame->Replot();
  if (DBLPanel* left = frame->LeftBar()) {
    left->ShowModes();
    left->Refresh();
  }
  // The right bar is filled after the replot because drawing can move the eye distance that the
  // bar shows (see GlView::OnPaint).
  frame->UpdateRightBarFields();
}

// Menu and left bar both change the model mode through here. The bar is updated from the state
// rather than from the entry picked, so the two stay in step whichever was used.
void SetModelMode(GraxFrame* frame, int mode)
{
  if (mode == cb.modelmode) return;
  // A refused mode is reported, but the method goes on: ShowModes then puts the left bar's choice
  // back to the mode really in use.
  if (!setmodelmode(mode)) ui::message(kMessageTitle, "Draw mode out of range");
  frame->Replot();
  if (DBLPanel* left = frame->LeftBar()) {
    left->ShowModes();
    left->Refresh();
  }
}

void GraxFrame::OnModelMenu(wxCommandEvent& event)
{
  int i = event.GetId();
  // The event table binds just three ids to this handler, so whatever is neither of the first two
  // is ModelSection. A fourth model command would need a branch of its own here, or it would
  // select the section mode.
  SetModelMode(this, i == id::ModelStandard ? kModelStandard : i == id::ModelStereonet ? kModelStereonet : kModelSection);
}

void GraxFrame::OnDrawMenu(wxCommandEvent& event)
{
  int i = event.GetId();
  // Five ids are bound to this handler and four are tested; the one left over is DrawAnaglyph. A
  // further draw command must be added to this chain as well as to the event table.
  const int mode = i == id::Draw2D         ? kDraw2D
                   : i == id::Draw2DStereo ? kDraw2DStereo
                   : i == id::DrawGL       ? kDrawGL
                   : i == id::DrawGLStereo ? kDrawGLStereo
                                           : kDrawAnaglyph;
  SetDrawMode(this, mode);
}

void GraxFrame::OnModelChoice(wxCommandEvent& event)
{
  // The position in the list is used as the mode itself, so the entries of the left bar's model
  // choice must stand in the order of the model mode constants.
  SetModelMode(this, event.GetSelection());
}

void GraxFrame::OnDrawChoice(wxCommandEvent& event)
{
  // Here, unlike the model choice, the position in the list is translated into a draw mode, so the
  // order of the entries need not follow the constants.
  SetDrawMode(this, DrawModeOfChoice(event.GetSelection()));
}

void GraxFrame::OnCartChoice(wxCommandEvent& event)
{
  int item = event.GetSelection();
  // Entry 0 is the standard mode and entry 1 the Cartesian one. By now the control already shows
  // the new entry, although switchmode may still be cancelled.
  if (item != cb.cartmode) switchmode(this, item ? 1 : 0);
  // The choice shows the mode in use, also when the switch was cancelled or failed.
  if (leftBar) leftBar->ShowCartMode();
}

void GraxFrame::OnModeSwitchStandard(wxCommandEvent&) { switchmode(this, 0); }

void GraxFrame::OnModeSwitchCartesian(wxCommandEvent&) { switchmode(this, 1); }

// --- display switches, Replot, Calculate, size ----------------------------------------

void GraxFrame::OnColor(wxCommandEvent&)
{
  // Turns 0 into 1 and 1 into 0, so the flag must hold nothing else. The menu tick is the reverse
  // of it: Color is ticked while mono is 0.
  sb.mono = 1 - sb.mono;
  Replot();
}

void GraxFrame::OnHiddenLines(wxCommandEvent&)
{
  // Relies on the flag being 0 or 1, as for mono above; the picture is drawn again because the
  // flag takes effect in the drawing.
  sb.hidelines = 1 - sb.hidelines;
  Replot();
}

// The clinographic state shows in four places. The picture, the left bar's indicator and the right
// bar's box are updated here one by one; the menu ticks follow by themselves from the update
// rules.
void GraxFrame::OnClinographicView(wxCommandEvent&)
{
  toggleclinoview();
  Replot();
  RefreshIndicator();
  if (rightBar) rightBar->ShowClino();
}

void GraxFrame::OnSymmetryElements(wxCommandEvent&)
{
  cb.showsym = cb.showsym ? 0 : 1;
  // Outside the OpenGL modes the switch leaves the picture as it is: the flag changes, and with it
  // the menu tick and the right bar's box.
  if (IsOpenGLMode()) Replot();
  if (rightBar) {
    rightBar->ShowSymmetry3D();
    rightBar->Refresh();
  }
}

// --- dialog commands ---------------------------------------------------------------------

void GraxFrame::OnDialogCommand(wxCommandEvent& event) { RunDialogCommand(this, event.GetId()); }

void GraxFrame::OnNew(wxCommandEvent&) { NewDataSet(this, true); }

void GraxFrame::OnReplot(wxCommandEvent&) { Replot(); }

// The bar's button does a little more than the menu command: it also repaints the orientation
// indicator, which Replot alone does not cover.
void GraxFrame::OnReplotButton(wxCommandEvent&)
{
  Replot();
  RefreshIndicator();
}

// Serves the menu, the left bar's button and the epitaxy bar, which calls it directly with an
// empty event. The handler must therefore not come to depend on what the event holds. Without
// data, in state 0, it calculates and draws nothing.
void GraxFrame::OnCalculate(wxCommandEvent&)
{
  if (sb.calcstate != 0) {
    // The view survives the calculation, clinographic or not.
    cb.keeporient = 1;
    // calcxtl returns nothing that is used here; whether it was broken off is read from sb.iabort
    // afterwards.
    calcxtl();
    // A finished calculation moves the state from 1 to 2, which enables Display > Replot. An
    // aborted one leaves the state as it was, so a crystal waiting at 1 still counts as not
    // calculated.
    if (sb.iabort == 0) sb.calcstate = 2;
    Replot();
    RefreshIndicator();
  }
  // Outside the test on purpose of the state: the right bar is brought up to date even when there
  // was nothing to calculate. It is skipped when the bar is not there.
  if (rightBar) {
    rightBar->ShowClino();
    rightBar->Refresh();
  }
}

// Recalculates first and draws second, so that the picture and the forms list are both made from
// the new results.
void GraxFrame::RecalcKeepView()
{
  recalckeep();
  Replot();
  // The forms list is part of the right bar, so it is refilled only while that bar's flag is on.
  // In full screen the flag is 0 and this step is passed over.
  if (sb.barright) RefillFormsBar();
}

// The flag is changed first, since it holds the wanted state, and SyncLeftBar is called after it.
// The menu tick reads the same flag. Any nonzero value becomes 0.
void GraxFrame::OnToggleLeftBar(wxCommandEvent&)
{
  sb.barleft = sb.barleft ? 0 : 1;
  SyncLeftBar();
}

void GraxFrame::OnSize(wxSizeEvent& event)
{
  event.Skip();  // the frame's own handling lays out the bars
  // The bars are placed for the new size before drawleft and barwidths are read below, so that the
  // drawing area is worked out from the present layout.
  LayoutDialogBars();
  wxSize c = GetClientSize();
  // winwh keeps the whole client area, bars included; the part left for the picture goes into
  // drawrect.
  shell.winwh[0] = c.x;
  shell.winwh[1] = c.y;
  shell.drawrect[0] = shell.drawleft;
  shell.drawrect[1] = 0;
  // With a client area of 1000 by 700, drawleft 120 and barwidths 240, drawrect becomes 120, 0,
  // 760, 700. It must be complete before ReplotIfResized is called.
  shell.drawrect[2] = c.x - shell.barwidths;
  shell.drawrect[3] = c.y;
  // Before the window shows, its size is only the toolkit's estimate: the drawing
  // waits for the size it shows with.
  if (IsShown()) ReplotIfResized();
  // The bars are repainted at every size event, whether or not the picture had to be drawn again.
  // Either can be missing, so both pointers are tested.
  if (leftBar) leftBar->Refresh();
  if (rightBar) rightBar->Refresh();
}

}  // namespace vx
