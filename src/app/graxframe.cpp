// GraxFrame made and ended: its menus, Shift accelerators, bars laid out, indicator axes, mode and Window commands.
#include "app/graxframe.h"

#include <algorithm>
#include <cmath>

#include <gtk/gtk.h>
#include <wx/accel.h>
#include <wx/filehistory.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include "app/epibar.h"
#include "app/glview.h"
#include "app/ids.h"
#include "app/initframe.h"
#include "app/leftbar.h"
#include "app/program.h"
#include "app/rightbar.h"
#include "app/shellstate.h"
#include "app/textframe.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/matrix.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "core/view.h"

namespace vx {

namespace {

// The drawing area of a graphics window without a saved rectangle (pixels): with the
// bars and the menu it fits a 1280 x 1024 screen.
const wxSize kDefaultDrawing(720, 640);

// One row of a menu table. A null label makes a separator, and the row's id and check are then
// never read.
struct MenuItem {
  const char* label;  // nullptr: separator
  int id;
  bool check;
};

// Adds the rows in list order, so the order of a table is the order on screen. A label part after
// a tab, such as Ctrl+N, is read by wxWidgets as the shortcut of that item.
void appenditems(wxMenu* menu, std::initializer_list<MenuItem> items)
{
  for (const MenuItem& it : items) {
    // The label is tested first because a separator row has no text to hand to the other two
    // calls.
    if (!it.label)
      menu->AppendSeparator();
    else if (it.check)
      menu->AppendCheckItem(it.id, it.label);
    else
      menu->Append(it.id, it.label);
  }
}

}  // namespace

// The bars must exist before they are laid out, and the layout must run before anything asks for
// shell.drawleft or shell.barwidths. The start-up window is hidden last, once the bars, menus and
// keys are in place; the destructor brings it back.
GraxFrame::GraxFrame(wxWindow* parent, const wxString& title, const wxPoint& pos, const wxSize& size)
    : wxFrame(parent, wxID_ANY, title, pos, size, wxDEFAULT_FRAME_STYLE, "frame")
{
  // shell, sb and cb live outside the frame, so values left by an earlier graphics window would
  // carry over into this one if they were not reset here.
  shell.rotating = false;
  shell.resultsopen = false;
  shell.sectopen = false;
  shell.edgecursor = false;
  sb.dragging = 0;
  cb.inredraw = 0;
  sb.redraw = 1;
  // With this style wxWidgets does not clear the background before a paint, which avoids flicker;
  // the paint handler has to cover the whole exposed area itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  if (sb.barleft) leftBar = new DBLPanel(this, wxID_ANY, wxPoint(0, 0), wxDefaultSize, wxSIMPLE_BORDER);
  if (sb.barright) rightBar = new DBRPanel(this, wxID_ANY, wxPoint(0, 0), wxDefaultSize, wxSIMPLE_BORDER, "DialogBar");
  // The flag alone is not enough for this bar: with sb.barepi set but cb.epion off, or cb.nxtl
  // equal to 1, epiBar stays null and the layout gives its room to the drawing.
  if (sb.barepi && cb.epion && cb.nxtl > 1)
    epiBar = new DBMPanel(this, wxID_ANY, wxPoint(0, 0), wxDefaultSize, wxSIMPLE_BORDER, "DialogBar");
  LayoutDialogBars();
  UpdateRightBarFields();
  shell.edgecursor = false;
  // A null result leaves the window's present cursor as it is.
  if (wxCursor* c = GraphicsCursor()) SetCursor(*c);
  BuildMenus();
  SetAccelerators();
  if (sb.initframe) sb.initframe->Hide();
}

// This body runs before the base class deletes the menu bar and the child windows, so the menus
// and bars are still alive here and can be detached from shared state.
GraxFrame::~GraxFrame()
{
  // The file history keeps a pointer to each menu it fills and outlives this frame, so it must let
  // go of recentMenu before the menu bar deletes that menu.
  if (sb.recentfiles && recentMenu) sb.recentfiles->RemoveMenu(recentMenu);
  recentMenu = nullptr;
  keptbitmap.reset();
  // wxWidgets does not allow a window to be destroyed while it holds the mouse, which happens when
  // the frame closes in the middle of a drag.
  if (HasCapture()) ReleaseMouse();
  sb.dragging = 0;
  if (sb.initframe) sb.initframe->Show(true);
  // Cleared only when it still points here, so that another frame already registered in its place
  // is not lost.
  if (sb.grafframe == this) sb.grafframe = nullptr;
}

// Every menu ends up owned by the menu bar, submenus through their parent menu, so nothing is
// deleted by hand. Check items are created unticked, and no tick is set here.
void GraxFrame::BuildMenus()
{
  auto* file = new wxMenu;
  appenditems(file, {{"&New\tCtrl+N", id::New, false},
                     {"&Open\tCtrl+O", id::Open, false},
                     {"&Close\tCtrl+W", id::Close, false},
                     {"&Save\tCtrl+S", id::Save, false},
                     {"Save&As", id::SaveAs, false},
                     {nullptr, 0, false}});
  // Kept in a member because the file history fills it below and the destructor has to detach it
  // again.
  recentMenu = new wxMenu;
  file->AppendSubMenu(recentMenu, "&Open Recent File");
  file->AppendSeparator();
  // These two are added directly because they carry a third text, the help string, which a
  // MenuItem row has no place for.
  file->Append(id::Import, "&Import...", "Import File");
  file->Append(id::ZMatrix, "Z-matrix &Molecule...", "Construct a molecule from a Z-matrix");
  appenditems(file, {{nullptr, 0, false},
                     {"&Calculate", id::Calculate, false},
                     {nullptr, 0, false},
                     {"&Print\tCtrl+P", id::Print, false},
                     {"&Page Set&up...", id::GPageSetup, false},
                     {nullptr, 0, false},
                     {"&List Results", id::ListResults, false},
                     {"&List Section Data", id::ListSection, false},
                     {nullptr, 0, false},
                     {"PostScript", id::PostScript, false},
                     {"Pen Plo&tter (Vector) File...", id::PenPlotter, false},
                     {"&Raster File", id::RasterFile, false},
                     {"&PICT", id::Pict, false},
                     {"&Save Graphics Window", id::SaveGraphics, false},
                     {"&VRML", id::Vrml, false},
                     {"&POV-Ray", id::PovRay, false},
                     {"&3D Print", id::Print3D, false},
                     {nullptr, 0, false},
                     {"Quit\tCtrl+Q", id::Quit, false}});
  if (sb.recentfiles) {
    // Both calls are needed: UseMenu registers the menu so that files opened later appear in it,
    // while AddFilesToMenu puts in the names already remembered.
    sb.recentfiles->UseMenu(recentMenu);
    sb.recentfiles->AddFilesToMenu(recentMenu);
  }

  auto* model = new wxMenu;
  appenditems(model, {{"&Standard", id::ModelStandard, true},
                      {"Stereo&net", id::ModelStereonet, true},
                      {"Section-&Zoning", id::ModelSection, true}});
  auto* drawing = new wxMenu;
  appenditems(drawing, {{"2D Single", id::Draw2D, true},
                        {"2D Stereo Pair", id::Draw2DStereo, true},
                        {"OpenGL Single", id::DrawGL, true},
                        {"OpenGL Stereo Pair", id::DrawGLStereo, true},
                        {"Anaglyph", id::DrawAnaglyph, true}});
  auto* operate = new wxMenu;
  appenditems(operate, {{"C&rystal(VORIX)", id::OperStandard, true}, {"&Cartesian(DUZUVA)", id::OperCartesian, true}});
  auto* cursor = new wxMenu;
  appenditems(cursor, {{"&Index", id::CursorIndex, true},
                       {"Re&size", id::CursorResize, true},
                       {"&Rotate", id::CursorRotate, true}});
  auto* modes = new wxMenu;
  // The four submenus share one id, so that id cannot tell them apart; the choices inside them
  // carry ids of their own.
  modes->Append(id::ModesSub, "&Model", model);
  modes->Append(id::ModesSub, "&Drawing", drawing);
  modes->Append(id::FullScreen, "&Fullscreen");
  modes->Append(id::ModesSub, "&Operate", operate);
  modes->Append(id::ModesSub, "&Cursor", cursor);

  auto* input1 = new wxMenu;
  appenditems(input1, {{"&Title+Axes...", id::TitleAxes, false},
                       {"&Symmetry...", id::Symmetry, false},
                       {"&Forms...", id::Forms, false},
                       {nullptr, 0, false},
                       {"T&wins...", id::Twins, true},
                       {"&Epitaxy...", id::Epitaxy, true},
                       {nullptr, 0, false},
                       {"Sections+Growth &Zones...", id::Sections, false},
                       {nullptr, 0, false},
                       {"Fa&ce+Form Fills...", id::Fills, true},
                       {"S&hading...", id::Shading, true},
                       {nullptr, 0, false},
                       {"Striatio&ns...", id::Striations, true},
                       {nullptr, 0, false},
                       {"&Interfacial Angle...", id::InterAngle, false},
                       {"&Donnay-Harker Morphology...", id::DonnayHarker, false}});
  auto* input2 = new wxMenu;
  appenditems(input2, {{"Line &Colors...", id::LineColors, false},
                       {"Line &Patterns and Pens...", id::LinePatterns, false},
                       {"Line &Attributes...", id::LineAttributes, false},
                       {"&Background Color...", id::Background, false},
                       {nullptr, 0, false},
                       {"Pe&rspective...", id::Perspective, true},
                       {"Stereo An&gle...", id::StereoAngle, true},
                       {"Crystal A&xes...", id::CrystalAxes, true},
                       {nullptr, 0, false},
                       {"&Initial Orientation...", id::InitialOrient, false},
                       {"S&caling...", id::Scaling, false},
                       {"Centering and &Displacements...", id::Centering, false},
                       {"&Reset Centering and Displacements...", id::ResetCentering, false},
                       {nullptr, 0, false},
                       {"&3D Parameters...", id::Params3D, false}});
  auto* display = new wxMenu;
  appenditems(display, {{"&Replot", id::Replot, false},
                        {"&Color", id::Color, true},
                        {"Remove &Hidden Lines", id::HiddenLines, true},
                        {"Scale &Grid", id::ScaleGrid, true},
                        {"Clinographic &Viewing", id::ClinoView, true},
                        {"&Anaglyph...", id::Anaglyph, false},
                        {"&Labels", id::Labels, true},
                        {"&Symmetry Elements", id::SymElements, true},
                        {nullptr, 0, false},
                        {"Dialog &Bar - Left", id::BarLeft, true},
                        {"Dialog B&ar - Right", id::BarRight, true},
                        {"Dialog B&ar - Epitaxial", id::BarEpi, true}});
  auto* rotation = new wxMenu;
  appenditems(rotation, {{"&Cartesian Axes...", id::RotCartesian, false},
                         {"Crystal &Vector...", id::RotVector, false},
                         {"&C&linographic Viewing...", id::RotClino, true},
                         {"&Align Face or Vector...", id::RotAlign, false},
                         {"Save+&Recover Orientation...", id::RotSaveRecover, false},
                         {"C&urrent Orientation...", id::RotCurrent, false},
                         {"C&ontinuous Rotation...", id::RotContinuous, false},
                         {"Rotation &Movie...", id::RotationMovie, false}});
  auto* settings = new wxMenu;
  AppendSettingsMenu(settings);
  auto* window = new wxMenu;
  AppendWindowMenu(window);
  auto* helpmenu = new wxMenu;
  helpmenu->Append(id::HelpTopics, "&Help Topics...\tCtrl+H", "Show Help Topics");
  helpmenu->AppendSeparator();
  helpmenu->Append(id::About, "&About VORIX...\tCtrl+A", "Show about dialog");

  auto* bar = new wxMenuBar;
  bar->Append(file, "&File");
  bar->Append(modes, "&Modes");
  bar->Append(input1, "Input&1");
  bar->Append(input2, "Input&2");
  bar->Append(display, "&Display");
  bar->Append(rotation, "&Rotation");
  bar->Append(settings, "&Settings");
  bar->Append(window, "&Window");
  bar->Append(helpmenu, "&Help");
  // From here the frame owns the bar and all its menus.
  SetMenuBar(bar);
}

// These keys work with Shift alone and live apart from the Ctrl shortcuts, which come from the
// menu labels. The same letter can therefore mean two things: Shift+Q sends KeyHalt while Ctrl+Q
// quits, and Shift+P sends KeyPerspDown while Ctrl+P prints.
void GraxFrame::SetAccelerators()
{
  const struct {
    int key, cmd;
  } keys[] = {{'X', id::KeyRotX},    {'Y', id::KeyRotY},    {'Z', id::KeyRotZ},       {'F', id::KeyFaster},
              {'G', id::KeySlower},  {'I', id::KeyInitial}, {'O', id::KeyOriginal},   {'P', id::KeyPerspDown},
              {'[', id::KeyPerspUp}, {'-', id::KeyScaleDown}, {'=', id::KeyScaleUp}, {'V', id::KeyV},
              {'Q', id::KeyHalt},    {'A', id::KeyStereoUp}, {'S', id::KeyStereoDown}};
  // Sized from the table above, so a new key needs only a new row there and a handler for its
  // command.
  wxAcceleratorEntry entries[std::size(keys)];
  for (std::size_t k = 0; k < std::size(keys); k++) entries[k].Set(wxACCEL_SHIFT, keys[k].key, keys[k].cmd);
  SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(keys)), entries));
}

void GraxFrame::FocusDrawing()
{
  // A canvas that exists but is hidden is passed over, since a hidden window cannot take the
  // keyboard.
  if (glview && glview->IsShown()) {
    glview->SetFocus();
    return;
  }
  // The frame's own client area, which the toolkit keeps from taking the keyboard, takes
  // it: without a bar (full screen) nothing else could, and a key reaches a window only
  // through the widget that has the keyboard.
  if (!m_wxwindow) return;
  // Must come before the grab, because GTK gives the focus only to a widget that is marked as able
  // to take it.
  gtk_widget_set_can_focus(m_wxwindow, TRUE);
  gtk_widget_grab_focus(m_wxwindow);
}

void GraxFrame::OnActivate(wxActivateEvent& event)
{
  // Lets the default wxFrame handling of activation run as well. The focus moves only when the
  // window becomes active and no widget in it has the keyboard, so a bar's field being typed in
  // keeps it.
  event.Skip();
  if (event.GetActive() && GTK_IS_WINDOW(m_widget) && !gtk_window_get_focus(GTK_WINDOW(m_widget))) FocusDrawing();
}

void GraxFrame::LayoutDialogBars()
{
  // A row: the left bar, the drawing area (what the bars leave), the epitaxy bar and
  // the right bar, each bar as high as the window.
  SetSizer(nullptr, true);  // the bars leave the old row first
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  if (leftBar) row->Add(leftBar, 0, wxEXPAND);
  // The spacer is the only part with a proportion above 0, so it takes all the width the bars
  // leave; the drawing area is this gap, not a child window of its own.
  row->AddStretchSpacer(1);
  if (epiBar) row->Add(epiBar, 0, wxEXPAND);
  if (rightBar) row->Add(rightBar, 0, wxEXPAND);
  // Fixed widths: their controls stand at fixed places.
  if (epiBar) {
    // The -1 leaves the height free, so wxEXPAND can still stretch the bar to the height of the
    // window; equal minimum and maximum fix the width.
    epiBar->SetMinSize(wxSize(epiBar->Width(), -1));
    epiBar->SetMaxSize(wxSize(epiBar->Width(), -1));
  }
  if (rightBar) {
    rightBar->SetMinSize(wxSize(rightBar->Width(), -1));
    rightBar->SetMaxSize(wxSize(rightBar->Width(), -1));
  }
  SetSizer(row);
  // Run at once, because the widths read below are the bars' actual sizes and would otherwise
  // still be those of the old row.
  Layout();
  // A bar that is not shown counts as 0. With a left bar of 200, a right bar of 150 and no epitaxy
  // bar, drawleft becomes 200 and barwidths 350.
  auto width = [](wxWindow* bar) { return bar ? bar->GetSize().x : 0; };
  shell.drawleft = width(leftBar);
  shell.barwidths = width(leftBar) + width(epiBar) + width(rightBar);
  // A bar removed took the keyboard with it.
  if (GTK_IS_WINDOW(m_widget) && !gtk_window_get_focus(GTK_WINDOW(m_widget))) FocusDrawing();
}

// Relies on shell.barwidths, so LayoutDialogBars must have run, as it has by the end of the
// constructor. With bar widths of 350 the result is 1070 x 640; a left bar whose best height is
// 700 raises it to 1070 x 700.
wxSize GraxFrame::DefaultClientSize() const
{
  wxSize s(shell.barwidths + kDefaultDrawing.x, kDefaultDrawing.y);
  if (leftBar) s.y = std::max(s.y, leftBar->GetBestSize().y);
  return s;
}

// The stereo-angle group shows in the stereo-pair and anaglyph modes, the perspective
// group while perspective is on; both fields show the values in use.
void GraxFrame::UpdateRightBarFields()
{
  if (!rightBar) return;
  rightBar->ShowViewGroups();
  rightBar->ShowViewValues();
  rightBar->Refresh();
}

void GraxFrame::RefreshIndicator()
{
  if (!leftBar) return;
  // The four numbers are left, top, width and height within the left bar. Only that part is marked
  // for repainting, without erasing it first; the paint itself comes later from the event loop.
  leftBar->RefreshRect(wxRect(shell.indrect[0], shell.indrect[1], shell.indrect[2], shell.indrect[3]), false);
}

// When the flag and the bar already agree, no bar is made or removed, but the layout and the
// drawing are still done again.
void GraxFrame::SyncLeftBar()
{
  if (sb.barleft && !leftBar) {
    leftBar = new DBLPanel(this, wxID_ANY, wxPoint(0, 0), wxDefaultSize, wxSIMPLE_BORDER);
  } else if (!sb.barleft && leftBar) {
    leftBar->Destroy();
    // Set to null before the layout below, which uses this pointer to decide whether the bar
    // belongs in the row.
    leftBar = nullptr;
  }
  // Comes before Replot because the picture is sized to the drawing area, which has just grown or
  // shrunk.
  LayoutDialogBars();
  Replot();
}

// Only the angle field of the left bar is affected. A null frame or a frame without a left bar is
// accepted and nothing happens.
void FreezeBars(GraxFrame* frame)
{
  DBLPanel* left = frame ? frame->LeftBar() : nullptr;
  if (left) left->FreezeAngleField();
}

void ThawBars(GraxFrame* frame)
{
  // The bar is looked up afresh, so one removed since FreezeBars is simply skipped.
  DBLPanel* left = frame ? frame->LeftBar() : nullptr;
  if (left) left->ThawAngleField();
}

void SetRotationStep() { continstep(shell.stepmat); }

// Reads the model only: the left bar's paint calls it, and a paint may come while a
// command holds a turn in the rotation register (a message box lets the bar paint).
void SetIndicatorAxes()
{
  // Before a calculation the axes and scale already in shell stay untouched.
  if (sb.calcstate < 1) return;
  // Collected in a local array first, so that shell.indaxes is replaced only after the lengths
  // prove usable.
  double axes[9];
  double longest = 0.0;
  for (int i = 1; i <= 3; i++) {
    double len = 0.0;
    for (int k = 1; k <= 3; k++) {
      double v = cb.axismat(i, k, 1);
      // Turns the 1-based indices into a flat 0-based array, one axis after another: i = 2, k = 3
      // goes to place 5.
      axes[3 * (i - 1) + (k - 1)] = v;
      len += v * v;
    }
    longest = std::max(longest, std::sqrt(len));
  }
  // A model emptied for a data set still to come (an import under way) holds no axes:
  // the picture keeps the axes it showed rather than draw all three in one point.
  if (longest <= 0.0) return;
  std::copy(axes, axes + 9, shell.indaxes);
  // Gives the longest axis the length indlen and keeps the proportions of the others. With indlen
  // 40 and a longest axis of 5 the scale is 8, so an axis of length 3 comes out at 24. The check
  // above also keeps this division from dividing by zero.
  shell.indscale = shell.indlen / longest;
}

void GraxFrame::OnIndexMode(wxCommandEvent&)
{
  // The shared mode and cursor kind are set first, because GraphicsCursor and ShowCursorMode take
  // no arguments and have to find the new mode already in place.
  sb.cursormode = kCursorModeIndex;
  sb.cursorkind = kCursorStandard;
  if (wxCursor* c = GraphicsCursor()) SetCursor(*c);
  if (rightBar) {
    rightBar->ShowCursorMode();
    rightBar->Refresh();
  }
}

void GraxFrame::OnRotateMode(wxCommandEvent&)
{
  sb.cursormode = kCursorModeRotate;
  sb.cursorkind = kCursorRotate;
  // Drops any edge cursor still in force, so that the plain rotate cursor is the one chosen next.
  shell.edgecursor = false;
  if (wxCursor* c = GraphicsCursor()) SetCursor(*c);
  if (rightBar) {
    rightBar->ShowCursorMode();
    rightBar->Refresh();
  }
}

// The true forces the close: the close handler is still called but cannot veto it.
void GraxFrame::OnClose(wxCommandEvent&) { Close(true); }

void GraxFrame::OnGraphicsWindow(wxCommandEvent&) { Raise(); }

void GraxFrame::OnOutputWindow(wxCommandEvent&)
{
  // Both are tested because the constructor clears the flag but not the pointer, so a pointer
  // alone does not show that the window is open. With no such window the command does nothing.
  if (shell.resultsopen && shell.resultswin) shell.resultswin->Raise();
}

void GraxFrame::OnSectionWindow(wxCommandEvent&)
{
  if (shell.sectopen && shell.sectwin) shell.sectwin->Raise();
}

}  // namespace vx
