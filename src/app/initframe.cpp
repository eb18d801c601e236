#include "app/initframe.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filehistory.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <iterator>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "app/graxframe.h"
#include "app/ids.h"
#include "app/shell.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "core/textutil.h"
#include "dialogs/base/questions.h"
#include "dialogs/base/validialog.h"
#include "dialogs/base/wxutil.h"
#include "files/defaults.h"
#include "files/deroda.h"
#include "files/startup.h"

namespace vx {

namespace {

constexpr const char* kHelpBook = "wxVorix.hhp";
constexpr const char* kImportHint = "Import a structure file";
constexpr int kPanelWidth = 800, kPanelHeight = 600;

// The Settings menu: labels by index (id 24567 + index).
constexpr const char* kSettingsLabels[] = {"&Preferences...",
                                           "P&ostScript Settings...",
                                           "Pen P&lotter Settings...",
                                           "P&alette...",
                                           "&Read Defaults...",
                                           "&Save Defaults...",
                                           "Read archi&ve DERODA and DEFAULTS...",
                                           "Save archive DERODA and &DEFAULTS..."};

// The preferences, PostScript, plotter and palette dialogs join with the output
// dialogs; until then their commands are greyed.
constexpr int kFirstSettingsCommandHere = 4;

bool askhelp(const char* question)
{
  Chelpdialog dlg;
  return dlg.RunDialog(nullptr, question, "STR_SETTINGSFILES");
}

wxString progname()
{
  wxString n;
  GetProgramName(n);
  return n;
}

}  // namespace

wxBEGIN_EVENT_TABLE(InitFrame, wxFrame)
  EVT_MENU(id::InitNew,                      InitFrame::OnNew)
  EVT_BUTTON(id::PanelNew,                   InitFrame::OnNew)
  EVT_MENU(id::InitOpen,                     InitFrame::OnOpen)
  EVT_BUTTON(id::PanelOpen,                  InitFrame::OnOpen)
  EVT_MENU_RANGE(id::RecentFirst, id::RecentLast, InitFrame::OnRecentFile)
  EVT_MENU(id::InitImport,                   InitFrame::OnImport)
  EVT_BUTTON(id::PanelImport,                InitFrame::OnImportChoice)
  EVT_MENU(id::PageSetup,                    InitFrame::OnPageSetup)
  EVT_MENU(id::InitExit,                     InitFrame::OnQuit)
  EVT_BUTTON(id::PanelQuit,                  InitFrame::OnQuit)
  EVT_MENU(id::InitHelpTopics,               InitFrame::OnHelpTopics)
  EVT_BUTTON(id::PanelHelp,                  InitFrame::OnHelpTopics)
  EVT_MENU(id::About,                        InitFrame::OnAbout)
  EVT_MENU_RANGE(id::SettingsFirst, id::SettingsLast, InitFrame::OnSettingsMenu)
  EVT_UPDATE_UI_RANGE(id::SettingsFirst, id::SettingsLast, InitFrame::OnUpdateNotLanded)
  EVT_UPDATE_UI(id::InitNew,                 InitFrame::OnUpdateNotLanded)
  EVT_UPDATE_UI(id::PanelNew,                InitFrame::OnUpdateNotLanded)
  EVT_UPDATE_UI(id::InitImport,              InitFrame::OnUpdateNotLanded)
  EVT_UPDATE_UI(id::PanelImport,             InitFrame::OnUpdateNotLanded)
  EVT_UPDATE_UI(id::PageSetup,               InitFrame::OnUpdateNotLanded)
  EVT_CLOSE(InitFrame::OnCloseWindow)
wxEND_EVENT_TABLE()

InitPanel::InitPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                     const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
  // Positions as on the original 20-pixel grid; texts take their natural width and the
  // choice its natural height (GTK draws a 20-pixel choice clipped), centred on its row.
  const wxSize text(-1, 20);
  new wxStaticText(this, wxID_ANY, "No data present - select option below", wxPoint(14, 6), text);
  new wxButton(this, id::PanelNew, "New", wxPoint(14, 30), wxSize(80, 20));
  new wxStaticText(this, wxID_ANY, "Enter a new data set", wxPoint(104, 32), text);
  new wxButton(this, id::PanelOpen, "Open", wxPoint(14, 58), wxSize(80, 20));
  new wxStaticText(this, wxID_ANY, "Open an old data file", wxPoint(104, 60), text);
  new wxButton(this, id::PanelImport, "Import", wxPoint(14, 86), wxSize(80, 20));
  auto* hint = new wxStaticText(this, wxID_ANY, kImportHint, wxPoint(104, 88), text);
  importChoice = new wxChoice(this, id::PanelImportChoice, wxDefaultPosition, wxSize(160, -1));
  const int choicex = std::max(242, hint->GetPosition().x + hint->GetSize().x + 12);
  importChoice->Move(choicex, 96 - importChoice->GetSize().y / 2);
  for (int k = 0; k < sb.nimplabel && k < kImpLabels; k++)
    importChoice->Append(wxString::FromUTF8(sb.implabel[static_cast<std::size_t>(k)].c_str()));
  // The stored choice comes from a settings file: keep it inside the list.
  if (sb.impchoice < 0 || sb.impchoice >= static_cast<int>(importChoice->GetCount())) sb.impchoice = 0;
  if (importChoice->GetCount() > 0) importChoice->SetSelection(sb.impchoice);
  new wxButton(this, id::PanelQuit, "Quit", wxPoint(14, 114), wxSize(80, 20));
  new wxStaticText(this, wxID_ANY, "Exit " + progname(), wxPoint(104, 116), text);
  new wxButton(this, id::PanelHelp, "Help", wxPoint(14, 142), wxSize(80, 20));
  wxBitmap bmp(10, 10);
  wxFileName png(wxString::FromUTF8(sb.startdir.c_str()), "DEFAULT.PNG");
  if (png.FileExists()) {
    wxLogNull quiet;  // an unreadable picture leaves the empty one, without a message
    wxImage img;
    if (img.LoadFile(png.GetFullPath(), wxBITMAP_TYPE_PNG)) bmp = wxBitmap(img);
  }
  picture = new wxStaticBitmap(this, wxID_ANY, bmp, wxPoint(10, 180));
}

InitFrame::InitFrame(wxWindow* parent, const wxString& title, const wxPoint& pos, const wxSize& size)
    : wxFrame(parent, wxID_ANY, title, pos, size, wxDEFAULT_FRAME_STYLE, "frame")
{
  const wxString name = progname();
  SetWindowProxyFile(this, "wxVorix_gen");

  auto* file = new wxMenu;
  file->Append(id::InitNew, "&New\tCtrl+N", "Enter data for a new " + name + " file");
  file->Append(id::InitOpen, "&Open\tCtrl+O");
  file->AppendSeparator();
  recentMenu = new wxMenu;
  file->AppendSubMenu(recentMenu, "&Open Recent File");
  file->AppendSeparator();
  file->Append(id::InitImport, "&Import File...", "Import a data file");
  file->AppendSeparator();
  file->Append(id::PageSetup, "&Page Set&up...");
  file->AppendSeparator();
  file->Append(id::InitExit, "E&xit\tCtrl+X");
  if (sb.recentfiles) {
    sb.recentfiles->UseMenu(recentMenu);
    sb.recentfiles->AddFilesToMenu(recentMenu);
  }
  auto* settings = new wxMenu;
  AppendSettingsMenu(settings);
  auto* helpmenu = new wxMenu;
  helpmenu->Append(id::InitHelpTopics, "&" + name + " Help Topics...\tCtrl+H", "Show Help Topics");
  helpmenu->AppendSeparator();
  helpmenu->Append(id::About, "&About " + name + "...\tCtrl+A", "Show About dialog");
  auto* bar = new wxMenuBar;
  bar->Append(file, "&File");
  bar->Append(settings, "&Settings");
  bar->Append(helpmenu, "&Help");
  SetMenuBar(bar);

  wxSetWorkingDirectory(wxString::FromUTF8(sb.startdir.c_str()));
  if (sb.config) help.UseConfig(reinterpret_cast<wxConfigBase*>(sb.config), "/");
  wxFileName book(wxString::FromUTF8(sb.startdir.c_str()), kHelpBook);
  book.AppendDir("html");
  bool added = false;
  if (book.FileExists()) {
    wxLogNull quiet;
    added = help.AddBook(book, false);
  }
  if (!added) wxMessageBox(wxString("Failed adding book html/") + kHelpBook, "Error", wxOK | wxCENTRE);
  help.SetTitleFormat(name + " Help: %s");
  SetHelpController(&help);

  panel = new InitPanel(this, wxID_ANY, wxPoint(0, 0), wxSize(kPanelWidth, kPanelHeight), 0, "StartUp");
}

InitFrame::~InitFrame()
{
  SetHelpController(nullptr);
  if (sb.recentfiles && recentMenu) sb.recentfiles->RemoveMenu(recentMenu);
  if (sb.initframe == this) sb.initframe = nullptr;
}

void InitFrame::OnNew(wxCommandEvent&) {}  // the New wizard joins with the crystal-data dialogs

void InitFrame::OnOpen(wxCommandEvent&) { OpenDataFile(); }

void InitFrame::OnRecentFile(wxCommandEvent& event) { OpenRecentFile(event.GetId()); }

void InitFrame::OnImport(wxCommandEvent&) {}  // joins with the structure-file import

void InitFrame::OnImportChoice(wxCommandEvent&)
{
  int sel = panel && panel->importChoice ? panel->importChoice->GetSelection() : wxNOT_FOUND;
  if (sel < 0 || sel >= sb.nimplabel) return;
  sb.impchoice = sel;
}

void InitFrame::OnPageSetup(wxCommandEvent&) {}

void InitFrame::OnQuit(wxCommandEvent&) { QuitProgram(); }

void InitFrame::OnHelpTopics(wxCommandEvent&) { ShowHelpIndex(); }

void InitFrame::OnAbout(wxCommandEvent&) { ShowAboutBox(); }

void InitFrame::OnSettingsMenu(wxCommandEvent& event) { OnSettingsCommand(event.GetId() - id::SettingsFirst); }

void InitFrame::OnUpdateNotLanded(wxUpdateUIEvent& event)
{
  int i = event.GetId();
  if (i >= id::SettingsFirst && i <= id::SettingsLast) {
    event.Enable(SettingsCommandAvailable(i - id::SettingsFirst));
    return;
  }
  event.Enable(false);
}

void InitFrame::OnCloseWindow(wxCloseEvent& event)
{
  // The document windows close first, each with its own questions; one that stays
  // open keeps the program running. A forced close (the session ends) asks nothing.
  if (event.CanVeto() && !CloseDocumentWindows()) {
    event.Veto();
    return;
  }
  if (help.GetFrame()) help.GetFrame()->Close(true);
  SaveWindowRect(this, sb.initwin);
  sb.initwin[4] = 0;
  // Windows still open (only after a forced close) go with their parent.
  sb.initframe = nullptr;
  Destroy();
}

void AppendSettingsMenu(wxMenu* menu)
{
  for (int k = 0; k < static_cast<int>(std::size(kSettingsLabels)); k++) menu->Append(id::SettingsFirst + k, kSettingsLabels[k]);
}

void AppendWindowMenu(wxMenu* menu)
{
  menu->Append(id::WinGraphics, "&Graphics Window...");
  menu->Append(id::WinOutput, "&Output Window...");
  menu->Append(id::WinSection, "&Section Window...");
}

bool SettingsCommandAvailable(int index)
{
  return index >= kFirstSettingsCommandHere && index < static_cast<int>(std::size(kSettingsLabels));
}

void OnSettingsCommand(int index)
{
  switch (index) {
    case 4:
      if (!askhelp("Read default crystal display settings?")) return;
      readstoreddefaults();
      return;
    case 5:
      if (!askhelp("Save default crystal display settings?")) return;
      if (!cfgwritedef()) writedefaults();
      return;
    case 6:
      if (!askhelp("Read archive values from DERODA and DEFAULTS files?")) return;
      readdefaults();
      readderoda();
      fontfixups();
      return;
    case 7:
      if (!askhelp("Write archive values to DERODA and DEFAULTS files?")) return;
      writedefaults();
      writederoda();
      return;
    default:
      if (SettingsCommandAvailable(index)) return;
      if (index >= 0 && index < kFirstSettingsCommandHere) return;  // greyed: dialog not in this build
      wxMessageBox("Menu option out of range", "Message", wxOK | wxCENTRE);
  }
}

void ShowAboutBox()
{
  wxMessageBox(wxString::FromUTF8(sb.version.c_str()), "About " + progname(), wxOK | wxICON_INFORMATION);
}

void QuitProgram()
{
  if (InitFrame* f = initwindow()) f->Close();
}

void ShowHelpIndex() { ShowHelpTopic("index.htm"); }

void PageSetupCommand() {}

// Linux has no proxy icon in the title bar: the path is only remembered, and the
// window is marked unmodified.
void SetWindowProxyFile(wxFrame* win, const wxString& path)
{
  (void)win;
  (void)path;
}

}  // namespace vx
