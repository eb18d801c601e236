// The start-up window: the first and outermost window, with its panel (New, Open,
// Import, Quit, Help and the picture), its menus File, Settings and Help, and the
// help viewer of the whole program. The Settings menu and its commands serve the
// graphics window as well.
#pragma once

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

#include "app/helpviewer.h"

class wxChoice;
class wxMenu;
class wxMenuItem;
class wxStaticBitmap;

namespace vx {

class InitPanel : public wxPanel {
public:
  InitPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
            const wxString& name);
  wxChoice* importChoice = nullptr;
  wxStaticBitmap* picture = nullptr;

private:
  // Shows the start-up picture whole below the rows: at its own size when the panel
  // has room for it, else scaled down to the room there is.
  void FitPicture();
  wxImage image;       // the start-up picture as read (none when it could not be read)
  int picturetop = 0;  // the picture's top edge in the panel (pixels)
};

class InitFrame : public wxFrame {
public:
  InitFrame(wxWindow* parent, const wxString& title, const wxPoint& pos, const wxSize& size);
  ~InitFrame() override;

  // Hidden while the graphics window exists. Its rectangle, kept for the next start,
  // is taken while it is on screen: as it steps aside, or as it closes. While it
  // closes it is not shown again (the graphics window closing first would bring it
  // back for a moment, at a size the window manager has not settled yet). On screen
  // means painted since it was last shown: until then a window manager may still be
  // sizing it. Whether it stepped aside is its own record: the toolkit counts a
  // window as shown when a map it asked for arrives after it was hidden.
  bool Show(bool show = true) override;

  InitPanel* panel = nullptr;
  wxMenu* recentMenu = nullptr;
  wxMenuItem* recentItem = nullptr;  // the File menu's item of recentMenu
  wxHtmlHelpController& Help() { return help; }

private:
  void OnNew(wxCommandEvent& event);
  void OnOpen(wxCommandEvent& event);
  void OnRecentFile(wxCommandEvent& event);
  void OnImport(wxCommandEvent& event);
  void OnZMatrix(wxCommandEvent& event);
  void OnImportChoice(wxCommandEvent& event);
  void OnQuit(wxCommandEvent& event);
  void OnHelpTopics(wxCommandEvent& event);
  void OnAbout(wxCommandEvent& event);
  void OnSettingsMenu(wxCommandEvent& event);
  void OnPageSetup(wxCommandEvent& event);
  void OnPageMargins(wxCommandEvent& event);
  void OnCloseWindow(wxCloseEvent& event);
  void OnUpdateUI(wxUpdateUIEvent& event);

  HelpViewer help;
  bool closing = false;   // between the close's start and its end or veto
  bool aside = false;     // hidden by Show(false), until shown again
  bool onscreen = false;  // painted since it was last shown
  wxDECLARE_EVENT_TABLE();
};

// The Settings menu of both windows and the Window menu of the text windows.
void AppendSettingsMenu(wxMenu* menu);
void AppendWindowMenu(wxMenu* menu);
// Runs the Settings command of that id; an id outside the menu shows "Menu option out
// of range".
void OnSettingsCommand(int command);

}  // namespace vx
