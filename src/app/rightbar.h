// The right dialog bar of the graphics window: the forms of all crystals with Delete
// and Add, the cursor modes, Symmetry (3D) and Clino View, the centre pick, the
// orientation resets, the rescale buttons, the stereo angle and the perspective
// distance, and Help. Its controls' commands go to the graphics window.
#pragma once

#include <wx/font.h>
#include <wx/panel.h>

#include "app/ids.h"

class wxButton;
class wxCheckBox;
class wxListBox;
class wxRadioBox;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;

namespace vx {

class DBRPanel : public wxPanel {
public:
  DBRPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
           const wxString& name);

  // The bar's least width (pixels); it is wider when its forms list needs more room to
  // show a line of the Cartesian mode whole at the list's font (Width).
  static constexpr int kWidth = 140;
  // Room the forms list's frame and its rows' padding take on either side of a line
  // (pixels, GTK 3): a line is read whole without scrolling when it is no wider than
  // the list less twice this.
  static constexpr int kLineInset = 5;

  // The radio item of the cursor mode: Resize Forms for 3, Rotate for 4, else
  // Identify Faces.
  void ShowCursorMode();
  // Shows or hides the stereo-angle group (the stereo-pair and anaglyph draw modes)
  // and the perspective group (perspective on).
  void ShowViewGroups();
  // Clino View ticked while the clinographic view is on; Symmetry (3D) while the
  // symmetry elements are shown.
  void ShowClino();
  void ShowSymmetry3D();
  // How the stereo angle is written: as the bar writes its numbers ("%7.2f"), or in
  // the short form that Preferences leaves ("%g").
  enum class AngleForm { Bar, Short };
  // The fields ShowViewValues changed.
  enum ViewField : unsigned { kStereoShown = 1u, kPerspShown = 2u };
  // The model's stereo angle and perspective distance in their fields, the distance
  // as "%7.2f" and the angle in the form asked for: the one writer of the two fields,
  // called wherever either value changes under the bar. Writing raises no text event
  // (the values are stored already); returns the fields whose text changed.
  unsigned ShowViewValues(AngleForm angle = AngleForm::Bar);

  // What the user left in the bar, for the frame's handlers of its controls: the texts
  // of the stereo, perspective and rescale fields and the forms list's selected line
  // (wxNOT_FOUND for none).
  wxString StereoText() const;
  wxString PerspectiveText() const;
  wxString RescaleText() const;
  int FormsSelection() const;
  // The bar's width (pixels), fixed when it is made.
  int Width() const { return width; }

private:
  friend void FormsListText(DBRPanel* bar);

  int width = kWidth;
  wxStaticText* caption = nullptr;  // the forms list's column names
  wxListBox* formsList = nullptr;
  wxButton* helpButton = nullptr;
  wxButton* setCenterButton = nullptr;
  wxButton* addButton = nullptr;
  wxButton* deleteButton = nullptr;
  wxButton* resetFileButton = nullptr;
  wxButton* resetInitialButton = nullptr;
  wxRadioBox* cursorRadio = nullptr;
  wxCheckBox* sym3dBox = nullptr;
  wxCheckBox* clinoBox = nullptr;
  wxTextCtrl* rescaleField = nullptr;
  wxButton* resetScaleButton = nullptr;
  wxTextCtrl* stereoField = nullptr;
  wxStaticBox* stereoBox = nullptr;
  wxStaticText* stereoUnit = nullptr;
  wxTextCtrl* perspField = nullptr;
  wxStaticBox* perspBox = nullptr;
  wxStaticText* perspUnit = nullptr;
};

// Refills the forms list of the bar (nothing without a bar or before any data) and
// ticks Symmetry (3D) and Clino View.
void FormsListText(DBRPanel* bar);

}  // namespace vx
