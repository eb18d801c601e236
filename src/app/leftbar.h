// The left dialog bar: orientation indicator, the six rotation buttons with their
// angle field, Auto, Replot, Calculate, Open, Save, Saveas, Print, the three mode
// choices, Fullscreen and Help. Its controls' commands go to the graphics window.
#pragma once

#include <wx/panel.h>
#include <wx/pen.h>

class wxButton;
class wxCheckBox;
class wxChoice;
class wxTextCtrl;

namespace vx {

class DBLPanel : public wxPanel {
public:
  DBLPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

  // The choices show the current modes (draw mode 5 as item 4).
  void ShowModes();
  // The Cryst-Cartes choice alone shows the current mode (cartmode).
  void ShowCartMode();
  // What the user left in the rotation angle field, for the rotation buttons.
  wxString AngleText() const;
  // The angle field frozen while a rotation runs, and thawed after (when frozen).
  void FreezeAngleField();
  void ThawAngleField();

private:
  wxTextCtrl* angleField = nullptr;
  wxCheckBox* autoBox = nullptr;
  wxChoice* modelChoice = nullptr;
  wxChoice* cartChoice = nullptr;
  wxChoice* drawChoice = nullptr;
  wxButton* fullscreenButton = nullptr;
  wxPen thinPen, thickPen;

  void OnLeftDown(wxMouseEvent& event);
  void OnPaint(wxPaintEvent& event);
  void OnAutoCheck(wxCommandEvent& event);
  wxDECLARE_EVENT_TABLE();
};

// The draw mode an item of the draw-mode choice stands for.
int DrawModeOfChoice(int item);

// A bitmap of a rotation button: 11 clockwise, 12 anticlockwise circular arrow,
// 13 up, 14 down, 15 left, 16 right arrow; the rescale buttons: 17 shrink, 18
// enlarge. Another number gives a blank picture.
wxBitmap PatternBitmap(int image);

// Nearest integer, halves away from zero.
inline int nearest(double x) { return static_cast<int>(x < 0 ? x - 0.5 : x + 0.5); }

}  // namespace vx
