// GraxFrame, the graphics window: the calculated crystal, the full menu bar, the
// Shift accelerators and the dialog bars. At most one exists; it is a child of the
// start-up window, which it hides while it lives.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "platform/qd_raster.h"

class wxMenu;

namespace vx {

class DBLPanel;
class DBMPanel;
class DBRPanel;

class GlView;

class GraxFrame : public wxFrame {
public:
  GraxFrame(wxWindow* parent, const wxString& title, const wxPoint& pos, const wxSize& size);
  ~GraxFrame() override;

  // Draws the picture afresh into the kept bitmap and shows it.
  void Replot();
  // Replot, only when the kept bitmap is missing or no longer the size of the drawing
  // area (the window was sized).
  void ReplotIfResized();
  // Lays out the bars and the drawing area between them; sets shell.drawleft and
  // shell.barwidths.
  void LayoutDialogBars();
  // The client size of a window opened without a saved rectangle: the whole left bar
  // and a drawing area beside it.
  wxSize DefaultClientSize() const;
  // The right bar (when shown) brought in line with the view settings: its stereo-angle
  // and perspective groups shown or hidden and their fields' values written. Called
  // wherever the settings change under the bar.
  void UpdateRightBarFields();
  void RefreshIndicator();
  // Creates or removes the left bar after its flag changed.
  void SyncLeftBar();

  // The dialog bars, null while a bar is not shown; the frame makes and removes them.
  DBLPanel* LeftBar() const { return leftBar; }
  DBRPanel* RightBar() const { return rightBar; }
  DBMPanel* EpiBar() const { return epiBar; }
  // Makes, refills or removes the epitaxy bar as its flag and the crystals ask
  // (UpdateEpitaxyBar).
  void SyncEpitaxyBar();
  wxMenu* recentMenu = nullptr;
  std::unique_ptr<wxBitmap> keptbitmap;  // the last drawing, drawing-area sized
  unsigned long replots = 0;              // Replot calls that drew, since the window was made
  // Growth zones paused between zones: the zone shown last (0: no pause under way).
  // Each key press or click draws the next zone over the kept picture; Escape ends.
  int zonestep = 0;
  // Draws the next zone of a paused zone drawing; ends the pause after the last zone.
  void NextZone();
  // The OpenGL canvas over the drawing area, made when an OpenGL mode is drawn with
  // double buffering off; hidden otherwise.
  GlView* glview = nullptr;

  // Command handlers (the table is in graxcmds.cpp).
  void OnNew(wxCommandEvent& event);
  void OnOpen(wxCommandEvent& event);
  void OnRecentFile(wxCommandEvent& event);
  void OnClose(wxCommandEvent& event);
  void OnSave(wxCommandEvent& event);
  void OnSaveAs(wxCommandEvent& event);
  void OnImport(wxCommandEvent& event);
  void OnZMatrix(wxCommandEvent& event);
  // The output commands (outputcmds.cpp).
  void OnPostScript(wxCommandEvent& event);
  void OnRasterFile(wxCommandEvent& event);
  void OnPict(wxCommandEvent& event);
  void OnPenPlotter(wxCommandEvent& event);
  void OnSaveGraphicsWindow(wxCommandEvent& event);
  void OnListResults(wxCommandEvent& event);
  void OnListSectionData(wxCommandEvent& event);
  void OnVrml(wxCommandEvent& event);
  void OnPovRay(wxCommandEvent& event);
  void On3DPrint(wxCommandEvent& event);
  void OnPrint(wxCommandEvent& event);
  void OnPageSetup(wxCommandEvent& event);
  void OnQuit(wxCommandEvent& event);
  void OnAbout(wxCommandEvent& event);
  void OnHelpTopics(wxCommandEvent& event);
  void OnCloseWindow(wxCloseEvent& event);
  void OnIndexMode(wxCommandEvent& event);
  void OnRotateMode(wxCommandEvent& event);
  void OnGraphicsWindow(wxCommandEvent& event);
  void OnOutputWindow(wxCommandEvent& event);
  void OnSectionWindow(wxCommandEvent& event);
  void OnModelMenu(wxCommandEvent& event);
  void OnDrawMenu(wxCommandEvent& event);
  void OnModelChoice(wxCommandEvent& event);
  void OnDrawChoice(wxCommandEvent& event);
  void OnCartChoice(wxCommandEvent& event);
  void OnModeSwitchStandard(wxCommandEvent& event);
  void OnModeSwitchCartesian(wxCommandEvent& event);
  void OnColor(wxCommandEvent& event);
  void OnHiddenLines(wxCommandEvent& event);
  void OnClinographicView(wxCommandEvent& event);
  void OnSymmetryElements(wxCommandEvent& event);
  // The dialog commands of Input1, Input2, Display and Rotation: the row of the
  // command's id in the table of dialogcmds.h.
  void OnDialogCommand(wxCommandEvent& event);
  // Recalculates the crystal and shows it in the orientation it had.
  void RecalcKeepView();
  void OnReplot(wxCommandEvent& event);
  void OnReplotButton(wxCommandEvent& event);
  void OnCalculate(wxCommandEvent& event);
  void OnToggleLeftBar(wxCommandEvent& event);
  // The bars (barcmds.cpp): the right and epitaxy bar toggles, the forms list's
  // commands, the stereo and perspective fields and keys, full screen, the cursor
  // modes and display switches of the right bar, and the rescale buttons.
  void OnToggleRightBar(wxCommandEvent& event);
  void OnToggleEpitaxyBar(wxCommandEvent& event);
  // Refills the right bar's forms list and repaints the bar (nothing without it).
  void RefillFormsBar();
  void OnAddForm(wxCommandEvent& event);
  void OnReviseForm(wxCommandEvent& event);
  void OnDeleteForm(wxCommandEvent& event);
  void OnStereoText(wxCommandEvent& event);
  void OnPerspectiveText(wxCommandEvent& event);
  void OnRightBarHelp(wxCommandEvent& event);
  void OnStereoAngleUp(wxCommandEvent& event);
  void OnStereoAngleDown(wxCommandEvent& event);
  void OnPerspectiveUp(wxCommandEvent& event);
  void OnPerspectiveDown(wxCommandEvent& event);
  // One step of the stereo angle, shown in the bar's field; the caller replots.
  void StereoAngleLarger();
  void StereoAngleSmaller();
  void OnFullScreen(wxCommandEvent& event);
  // Leaves full screen: the cursor mode, the bars and the window's place come back.
  void RebuildDialogBars();
  // "Fullscreen Options" after a click beside the crystal in full screen, and what
  // its button asks for.
  void FullScreenOptions();
  void OnIdle(wxIdleEvent& event);
  void OnCharHook(wxKeyEvent& event);
  // Gives the keyboard to the drawing (the OpenGL canvas when it shows), so that the
  // Shift keys and the keys that stop a rotation reach the window, with or without bars.
  void FocusDrawing();
  // The window made active with the keyboard nowhere in it: the drawing takes it.
  void OnActivate(wxActivateEvent& event);
  void OnResizeMode(wxCommandEvent& event);
  void OnCursorRadio(wxCommandEvent& event);
  void OnSetCenter(wxCommandEvent& event);
  // The right bar's "Original" and "Initial": the file's or the initial orientation,
  // once the crystal is calculated.
  void OnOriginalButton(wxCommandEvent& event);
  void OnInitialButton(wxCommandEvent& event);
  void OnClinoViewCheck(wxCommandEvent& event);
  void OnSym3DBox(wxCommandEvent& event);
  void OnRescaleUp(wxCommandEvent& event);
  void OnRescaleDown(wxCommandEvent& event);
  void OnLeftBarHelp(wxCommandEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent& event);
  // Rotation (rotation.cpp).
  void OnRotateButton(wxCommandEvent& event);
  void OnRotateKey(wxCommandEvent& event);
  void OnFasterKey(wxCommandEvent& event);
  void OnSlowerKey(wxCommandEvent& event);
  void OnInitialKey(wxCommandEvent& event);
  void OnOriginalKey(wxCommandEvent& event);
  void OnHaltKey(wxCommandEvent& event);
  void OnScaleUpKey(wxCommandEvent& event);
  // The stereo-pair rotation dialog; it replots after OK with Replot ticked. No menu
  // entry, key or event-table row leads here.
  void OnStereopairRotation(wxCommandEvent& event);
  void OnScaleDownKey(wxCommandEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnRightDown(wxMouseEvent& event);
  void OnRightUp(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeftDClick(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnSettingsMenu(wxCommandEvent& event);
  // The update rules (graxcmds.cpp).
  void OnUpdateUI(wxUpdateUIEvent& event);

  // Ends a drag: releases the mouse when this window holds it.
  void EndDrag();
  // Starts a drag at the press (x, y): the rotate cursor of the zone, the mouse captured.
  void StartDrag(int x, int y);
  // A press on the drawing at the client point (x, y), interpreted by the cursor mode
  // (picking.cpp); shell.rightbutton tells the button.
  void OnDrawingClick(int x, int y);
  // A mouse press on the drawing (OnLeftDown, OnRightDown): the next zone while the zones
  // are stepped through, else the end of a continuous rotation, else OnDrawingClick with
  // shell.rightbutton set when right.
  void DrawingPress(const wxMouseEvent& event, bool right);
  // Turns about the axis of rotation button code 0..5 by the bar's angle; false, with
  // nothing turned, when the angle field holds no number (the user is told).
  bool ButtonRotate(int code);
  void FinishButtonRotate();
  void ContinuousRotation();

private:
  DBLPanel* leftBar = nullptr;
  DBRPanel* rightBar = nullptr;
  DBMPanel* epiBar = nullptr;
  void BuildMenus();
  void SetAccelerators();
  // Draws the picture into keptbitmap (drawing-area size).
  void RenderKept();
  // The picture keptbitmap was made from, kept so that the next zone of a paused zone
  // drawing is drawn over it.
  std::unique_ptr<qd::Raster> keptraster;
  // The picture before it, whose memory the next drawing reuses, and the image the
  // picture passes through on its way to keptbitmap: a window redrawing at every step
  // of a rotation asks for no new memory.
  std::unique_ptr<qd::Raster> spareraster;
  wxImage keptimage;
  bool rasterfailed = false;  // the last drawing got no bitmap; it has been reported
  // Shows the OpenGL canvas over the drawing area when it is to draw, hides it
  // otherwise; true when it is shown.
  bool SyncGlView();
  wxDECLARE_EVENT_TABLE();
};

// Frame operations that several commands call.
void SetRotationStep();
void SetIndicatorAxes();
void FreezeBars(GraxFrame* frame);
void ThawBars(GraxFrame* frame);
void HaltRotation();
void SetDrawMode(GraxFrame* frame, int mode);
void SetModelMode(GraxFrame* frame, int mode);
// Zooms the drawing by factor (the rescale buttons) and replots.
void ZoomBy(GraxFrame* frame, double factor);

}  // namespace vx
