// GraxFrame, the graphics window: the calculated crystal, the full menu bar, the
// Shift accelerators and the dialog bars. At most one exists; it is a child of the
// start-up window, which it hides while it lives.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/frame.h>

class wxMenu;

namespace vx {

class DBLPanel;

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
  void UpdateRightBarFields();
  void RefreshIndicator();
  // Creates or removes the left bar after its flag changed.
  void SyncLeftBar();

  DBLPanel* leftBar = nullptr;
  wxWindow* rightBar = nullptr;  // the right and epitaxy bars join with their own code
  wxWindow* epiBar = nullptr;
  wxMenu* recentMenu = nullptr;
  std::unique_ptr<wxBitmap> keptbitmap;  // the last drawing, drawing-area sized

  // Command handlers (the table is in graxcmds.cpp).
  void OnNew(wxCommandEvent& event);
  void OnOpen(wxCommandEvent& event);
  void OnRecentFile(wxCommandEvent& event);
  void OnClose(wxCommandEvent& event);
  void OnSave(wxCommandEvent& event);
  void OnSaveAs(wxCommandEvent& event);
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
  // Turns about the axis of rotation button code 0..5 by the bar's angle; false, with
  // nothing turned, when the angle field holds no number (the user is told).
  bool ButtonRotate(int code);
  void FinishButtonRotate();
  void ContinuousRotation();

private:
  void BuildMenus();
  void SetAccelerators();
  // Draws the picture into keptbitmap (drawing-area size).
  void RenderKept();
  bool rasterfailed = false;  // the last drawing got no bitmap; it has been reported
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

}  // namespace vx
