// The epitaxy dialog bar of the graphics window: one epitaxial crystal at a time,
// its host plane and vector, its central distance and its translations along and
// across the host vector, with Calculate and Help. It shows while there are epitaxial
// crystals and its flag is on, between the drawing and the right bar.
#pragma once

#include <wx/panel.h>

class wxChoice;
class wxStaticText;
class wxTextCtrl;

namespace vx {

class DBMPanel : public wxPanel {
public:
  DBMPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
           const wxString& name);

  // The bar's least width (pixels); it is wider when its number fields need more room
  // to show the longest number they hold (Width).
  static constexpr int kWidth = 100;
  // The bar's width (pixels), fixed when it is made.
  int Width() const { return width; }

  wxChoice* crystalChoice = nullptr;
  wxStaticText* hostPlaneText = nullptr;
  wxStaticText* hostVectorText = nullptr;
  wxTextCtrl* distanceField = nullptr;
  wxTextCtrl* parallelField = nullptr;
  wxTextCtrl* perpendicularField = nullptr;

  // Shows crystal sb.barxtl + 1 (crystal 2 when that one does not exist).
  void FillFields();
  // Stores the three fields into the crystal chosen; an empty field stores 0. A field
  // holding something else than a number, or a number out of its range, is refused to
  // the user and nothing is stored (false).
  bool ReadFields();

  void OnCrystalChoice(wxCommandEvent& event);
  void OnCalculate(wxCommandEvent& event);
  void OnHelp(wxCommandEvent& event);

private:
  void CreateControls();
  int width = kWidth;
  wxDECLARE_EVENT_TABLE();
};

// Brings the epitaxy bar of the graphics window in line with the epitaxy data: refills
// it, creates it or removes it. Nothing without a graphics window.
void UpdateEpitaxyBar();

}  // namespace vx
