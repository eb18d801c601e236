/*
 * Builds the start-up window, with its menus, command buttons and picture, and carries out the
 * settings, help and quit commands. A menu item and the button of the same command meet in one
 * handler, which mostly passes the work on, while a joined rule table decides on update events
 * what is enabled. The window can step aside and come back: three flags, aside, onscreen and
 * closing, tell when its rectangle may be stored and when it may be shown. Quitting means closing
 * this window, which first closes the document windows and stays if one of them refuses.
 */
#include "app/initframe.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/fileconf.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <algorithm>
#include <iterator>

#include "app/datasets.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/importfile.h"
#include "app/leftbar.h"
#include "app/menurules.h"
#include "app/newdataset.h"
#include "app/printing.h"
#include "app/program.h"
#include "app/rightbar.h"
#include "app/shellstate.h"
#include "app/zmatcmd.h"
#include "core/crystal_block.h"
#include "core/messages.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "dialogs/base/modedialog.h"
#include "dialogs/base/questions.h"
#include "dialogs/base/validialog.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/output/macmarg.h"
#include "dialogs/output/palet.h"
#include "dialogs/output/ppset.h"
#include "dialogs/output/prefer.h"
#include "dialogs/output/psset.h"
#include "files/defaults.h"
#include "files/deroda.h"
#include "files/startup.h"
#include "import/import.h"

namespace vx {

namespace {

constexpr const char* kHelpBook = "wxVorix.hhp";
constexpr const char* kImportHint = "Import a structure file";
// Space between the panel's controls (pixels).
constexpr int kGap = 4;

// The Settings menu: labels in the order of the ids from id::SettingsFirst.
constexpr const char* kSettingsLabels[] = {"&Preferences...",
                                           "P&ostScript Settings...",
                                           "Pen P&lotter Settings...",
                                           "P&alette...",
                                           "&Read Defaults...",
                                           "&Save Defaults...",
                                           "Read archi&ve DERODA and DEFAULTS...",
                                           "Save archive DERODA and &DEFAULTS..."};
// Checks the number of labels only, 24574 - 24567 + 1 = 8. Two labels swapped would still compile,
// and each would then run the other's command.
static_assert(std::size(kSettingsLabels) == id::SettingsLast - id::SettingsFirst + 1);

// A button and the menu item of the same command are both listed, because each control asks for
// its state under its own id.
constexpr MenuRule kInitOwnRules[] = {
    rule(id::InitNew),
    rule(id::PanelNew),
    rule(id::InitOpen),
    rule(id::PanelOpen),
    rulerange(id::RecentFirst, id::RecentLast),
    rule(id::InitImport),
    rule(id::ZMatrix),
    rule(id::PanelImport),
    rule(id::PageSetup),
    rule(id::InitExit),
    rule(id::PanelQuit),
    rule(id::InitHelpTopics),
    rule(id::PanelHelp),
    rule(id::About),
};
// Joined at compile time into an object that lives as long as the program, so the span
// InitMenuRules hands out stays valid.
constexpr auto kInitRules = joinrules(kInitOwnRules, kSettingsRules);

// Gives false when the question is not accepted; the settings commands then return before they
// read or write anything.
bool askhelp(const char* question) { return runone<Chelpdialog>(nullptr, question, "STR_SETTINGSFILES"); }

wxString progname()
{
  wxString n;
  GetProgramName(n);
  return n;
}

}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(InitFrame, wxFrame)
  EVT_MENU(id::InitNew,                      InitFrame::OnNew)
  EVT_BUTTON(id::PanelNew,                   InitFrame::OnNew)
  EVT_MENU(id::InitOpen,                     InitFrame::OnOpen)
  EVT_BUTTON(id::PanelOpen,                  InitFrame::OnOpen)
  EVT_MENU_RANGE(id::RecentFirst, id::RecentLast, InitFrame::OnRecentFile)
  EVT_MENU(id::InitImport,                   InitFrame::OnImport)
  EVT_MENU(id::ZMatrix,                      InitFrame::OnZMatrix)
  EVT_BUTTON(id::PanelImport,                InitFrame::OnImportChoice)
  EVT_MENU(id::InitExit,                     InitFrame::OnQuit)
  EVT_BUTTON(id::PanelQuit,                  InitFrame::OnQuit)
  EVT_MENU(id::InitHelpTopics,               InitFrame::OnHelpTopics)
  EVT_BUTTON(id::PanelHelp,                  InitFrame::OnHelpTopics)
  EVT_MENU(id::About,                        InitFrame::OnAbout)
  EVT_MENU_RANGE(id::SettingsFirst, id::SettingsLast, InitFrame::OnSettingsMenu)
  EVT_MENU(id::PageSetup,                    InitFrame::OnPageSetup)
  EVT_MENU(id::PageMargins,                  InitFrame::OnPageMargins)
  EVT_UPDATE_UI(wxID_ANY,                    InitFrame::OnUpdateUI)
  EVT_CLOSE(InitFrame::OnCloseWindow)
wxEND_EVENT_TABLE()
// clang-format on

InitPanel::InitPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                     const wxString& name)
    : wxPanel(parent, id, pos, size, style, name)
{
  // The heading, then one row per command: its button, what it does and, for Import,
  // the kind of structure file; the picture below.
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(this, wxID_ANY, "No data present - select option below"), 0,
              wxALL, 2 * kGap);
  // Three cells make a row and addrow fills two, so each call must be followed by exactly one more
  // item, the choice or a spacer. Without it the later rows slip sideways.
  auto* rows = new wxFlexGridSizer(3, kGap, 3 * kGap);
  auto addrow = [this, rows](int bid, const char* label, const wxString& what) {
    rows->Add(new wxButton(this, bid, label), 0, wxEXPAND);
    // Help has no description: it gets a spacer, which keeps its cell in the grid occupied.
    wxStaticText* text = what.empty() ? nullptr : new wxStaticText(this, wxID_ANY, what);
    if (text)
      rows->Add(text, 0, wxALIGN_CENTRE_VERTICAL);
    else
      rows->AddSpacer(0);
  };
  addrow(id::PanelNew, "New", "Enter a new data set");
  rows->AddSpacer(0);
  addrow(id::PanelOpen, "Open", "Open an old data file");
  rows->AddSpacer(0);
  addrow(id::PanelImport, "Import", kImportHint);
  importChoice = new wxChoice(this, id::PanelImportChoice);
  // Labels are appended without skipping one, so a position in the list is also the index in
  // sb.implabel; OnImportChoice relies on that.
  for (int k = 0; k < sb.nimplabel && k < kImpLabels; k++)
    importChoice->Append(wxString::FromUTF8(sb.implabel[static_cast<std::size_t>(k)].c_str()));
  // The stored choice comes from a settings file: keep it inside the list.
  if (sb.impchoice < 0 || sb.impchoice >= static_cast<int>(importChoice->GetCount())) sb.impchoice = 0;
  // An empty list has no item to select; the stored choice is 0 by then.
  if (importChoice->GetCount() > 0) importChoice->SetSelection(sb.impchoice);
  rows->Add(importChoice, 0, wxALIGN_CENTRE_VERTICAL);
  addrow(id::PanelQuit, "Quit", "Exit " + progname());
  rows->AddSpacer(0);
  addrow(id::PanelHelp, "Help", wxEmptyString);
  rows->AddSpacer(0);
  column->Add(rows, 0, wxLEFT | wxRIGHT, 2 * kGap);
  wxFileName png(wxString::FromUTF8(sb.startdir.c_str()), "DEFAULT.PNG");
  // Without the file the image stays invalid and FitPicture returns at once, leaving the small
  // blank bitmap in place.
  if (png.FileExists()) {
    wxLogNull quiet;  // an unreadable picture leaves the empty one, without a message
    if (!image.LoadFile(png.GetFullPath(), wxBITMAP_TYPE_PNG)) image.Destroy();
  }
  SetSizer(column);
  // Measured after the last row is in, since the picture stands outside the sizer and is placed by
  // hand below the rows' minimum height.
  picturetop = column->GetMinSize().y + kGap;
  picture = new wxStaticBitmap(this, wxID_ANY, wxBitmap(10, 10), wxPoint(2 * kGap, picturetop));
  FitPicture();
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();  // the sizer lays out the rows
    FitPicture();
  });
}

// Scales the picture to the room left in the panel. The constructor calls it once, and each size
// event calls it again, so picture and picturetop must be set before the first call.
void InitPanel::FitPicture()
{
  if (!image.IsOk()) return;
  // The space below the rows, with the margins of the rows at the left, the right and
  // the bottom; the picture keeps its proportions and is never enlarged.
  const wxSize client = GetClientSize();
  // With kGap 4, a client area of 616 by 500 and picturetop 192, the room is 600 by 300. An image
  // of 1200 by 400 then gets the scale min(1, 0.5, 0.75) = 0.5 and is shown at 600 by 200.
  const int w = client.x - 4 * kGap, h = client.y - picturetop - 2 * kGap;
  const double scale = std::min({1.0, static_cast<double>(w) / image.GetWidth(),
                                 static_cast<double>(h) / image.GetHeight()});
  // In a very small window the room, and with it the scale, can be zero or negative; the lower
  // bound of one pixel keeps the size valid for scaling.
  const wxSize size(std::max(1, static_cast<int>(image.GetWidth() * scale)),
                    std::max(1, static_cast<int>(image.GetHeight() * scale)));
  // A resize that leaves the fitted size as it was ends here, sparing another costly scaling.
  if (picture->GetBitmap().IsOk() && picture->GetBitmap().GetSize() == size) return;
  // Scaling starts from the loaded image, not from the bitmap shown, so repeated shrinking and
  // widening of the window does not blur the picture.
  const wxImage scaled = size == image.GetSize() ? image : image.Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
  picture->SetBitmap(wxBitmap(scaled));
  picture->SetSize(2 * kGap, picturetop, size.x, size.y);
}

InitFrame::InitFrame(wxWindow* parent, const wxString& title, const wxPoint& pos, const wxSize& size)
    : wxFrame(parent, wxID_ANY, title, pos, size, wxDEFAULT_FRAME_STYLE, "frame")
{
  const wxString name = progname();

  auto* file = new wxMenu;
  file->Append(id::InitNew, "&New\tCtrl+N", "Enter data for a new " + name + " file");
  file->Append(id::InitOpen, "&Open\tCtrl+O");
  file->AppendSeparator();
  recentMenu = new wxMenu;
  // The item is kept because the toolkit chooses its id; OnUpdateUI has no constant to compare
  // with.
  recentItem = file->AppendSubMenu(recentMenu, "&Open Recent File");
  file->AppendSeparator();
  file->Append(id::InitImport, "&Import...", "Import File");
  file->Append(id::ZMatrix, "Z-matrix &Molecule...", "Construct a molecule from a Z-matrix");
  file->AppendSeparator();
  file->Append(id::PageSetup, "&Page Set&up...");
  file->AppendSeparator();
  file->Append(id::InitExit, "Quit\tCtrl+Q");
  if (sb.recentfiles) {
    // Registering the menu lets the history update it when files are added later; the files it
    // already holds have to be put in by the next call.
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
  // One message serves both a missing book and one that cannot be read, the toolkit's own messages
  // being silenced while it is added.
  if (!added) ui::message(kRefusalTitle, std::string("Failed adding book html/") + kHelpBook);
  help.SetTitleFormat(name + " Help: %s");
  SetHelpController(&help);

  panel = new InitPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "StartUp");
  // The first paint is taken as the sign that the window has really appeared; until then its
  // rectangle is not stored. A paint arriving while the window is aside does not count.
  panel->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
    event.Skip();  // the panel paints itself
    if (!aside) onscreen = true;
  });
}

// Takes back the pointers to this window and its parts that outlive it. This happens before the
// base class deletes the menus, so the file history is not left with a deleted one.
InitFrame::~InitFrame()
{
  SetHelpController(nullptr);
  if (sb.recentfiles && recentMenu) sb.recentfiles->RemoveMenu(recentMenu);
  if (sb.initframe == this) sb.initframe = nullptr;
}

void InitFrame::OnNew(wxCommandEvent&) { NewDataSet(this, false); }

void InitFrame::OnOpen(wxCommandEvent&) { OpenDataFile(); }

// Passes the menu id itself, from 5051 to 5059, not a position in the list.
void InitFrame::OnRecentFile(wxCommandEvent& event) { OpenRecentFile(event.GetId()); }

// Imports with the type chosen in the panel's list, without the format chooser that the menu's
// Import opens.
void InitFrame::OnImportChoice(wxCommandEvent&)
{
  int sel = panel && panel->importChoice ? panel->importChoice->GetSelection() : wxNOT_FOUND;
  if (sel < 0 || sel >= sb.nimplabel) return;
  // Stored before the import starts, so the choice is remembered even when the import is
  // cancelled.
  sb.impchoice = sel;
  ImportFile(importtypeoflabel(sel));
}

void InitFrame::OnImport(wxCommandEvent&) { ImportCommand(this); }

void InitFrame::OnZMatrix(wxCommandEvent&) { ZmatrixCommand(this); }

void InitFrame::OnQuit(wxCommandEvent&) { QuitProgram(); }

void InitFrame::OnHelpTopics(wxCommandEvent&) { ShowHelpIndex(); }

void InitFrame::OnAbout(wxCommandEvent&) { ShowAboutBox(); }

void InitFrame::OnSettingsMenu(wxCommandEvent& event) { OnSettingsCommand(event.GetId()); }

void InitFrame::OnPageSetup(wxCommandEvent&) { pagesetup(this); }

void InitFrame::OnPageMargins(wxCommandEvent&) { ShowCmacmarg(this); }

void InitFrame::OnUpdateUI(wxUpdateUIEvent& event)
{
  // Open Recent File is greyed while there is no file to offer, as an empty submenu
  // would open as a blank strip.
  if (recentItem && event.GetId() == recentItem->GetId()) {
    // Covers both a program without a history and a history that is still empty.
    event.Enable(sb.recentfiles && sb.recentfiles->GetCount() > 0);
    return;
  }
  applyrule(kInitRules, this, event);
}

std::span<const MenuRule> InitMenuRules() { return kInitRules; }

// A change is recognised by show == aside: hiding while not aside steps aside, showing while aside
// comes back. Repeated calls with the same value leave the flags alone.
bool InitFrame::Show(bool show)
{
  // Once closing has begun the window cannot be brought back; hiding it still works.
  if (closing && show) return false;
  if (show == aside) {  // stepping aside, or back
    // The rectangle is taken before the window is hidden, and only if it has been painted since it
    // last appeared.
    if (!show && onscreen && !closing) SaveWindowRect(this, sb.initwin);
    aside = !show;
    onscreen = false;
  }
  return wxFrame::Show(show);
}

// Handles every close of the window, Quit included. The rectangle is stored before the document
// windows are asked, so it is kept even when one of them refuses.
void InitFrame::OnCloseWindow(wxCloseEvent& event)
{
  // Hidden, it keeps the rectangle it had when it stepped aside.
  if (!aside && onscreen) SaveWindowRect(this, sb.initwin);
  sb.initwin[4] = 0;
  // The document windows close first, each with its own questions; one that stays
  // open keeps the program running. A forced close (the session ends) asks nothing.
  closing = true;
  if (event.CanVeto() && !CloseDocumentWindows()) {
    // Reset on refusal, as Show would otherwise go on refusing to bring the window back.
    closing = false;
    event.Veto();
    return;
  }
  // The help window is a frame of its own and may never have been opened, hence the test; it is
  // closed without a chance to refuse.
  if (help.GetFrame()) help.GetFrame()->Close(true);
  // Windows still open (only after a forced close) go with their parent.
  sb.initframe = nullptr;
  // The toolkit deletes a frame only later, when idle. The shared pointer is cleared first, so
  // that nothing finds the dying window through it in the meantime.
  Destroy();
}

void AppendSettingsMenu(wxMenu* menu)
{
  int command = id::SettingsFirst;
  for (const char* label : kSettingsLabels) menu->Append(command++, label);
}

void AppendWindowMenu(wxMenu* menu)
{
  menu->Append(id::WinGraphics, "&Graphics Window...");
  menu->Append(id::WinOutput, "&Output Window...");
  menu->Append(id::WinSection, "&Section Window...");
}

namespace {

// After the preferences' OK: the graphics window, when there is one, shows the new
// stereo-pair angle in its right bar and draws again.
void PreferencesTaken()
{
  GraxFrame* g = graxframe();
  if (!g) return;
  if (DBRPanel* bar = g->RightBar()) bar->ShowViewValues(DBRPanel::AngleForm::Short);
  g->Replot();
}

// After settings read from a file: the graphics window, when there is one, shows
// their modes in its left bar and their view values in its right bar, and draws again
// with them.
void SettingsRead()
{
  // Settings can be read with only the start-up window open; there is then nothing to refresh.
  GraxFrame* g = graxframe();
  if (!g) return;
  if (DBLPanel* bar = g->LeftBar()) bar->ShowModes();
  g->UpdateRightBarFields();
  g->Replot();
}

}  // namespace

// Runs one settings command by its id. Reading and archiving ask first, and only commands that can
// change the drawing refresh the graphics window.
void OnSettingsCommand(int command)
{
  switch (command) {
    case id::ReadDefaults:
      if (!askhelp("Read default crystal display settings?")) return;
      readstoreddefaults();
      SettingsRead();
      return;
    case id::SaveDefaults:
      if (!askhelp("Save default crystal display settings?")) return;
      // The defaults go to the file written by writedefaults only when cfgwritedef reports
      // failure.
      if (!cfgwritedef()) writedefaults();
      return;
    case id::ReadArchive:
      if (!askhelp("Read archive values from DERODA and DEFAULTS files?")) return;
      readdefaults();
      readderoda();
      // The two adjustments follow both reads, so that they work on the values from the files and
      // are done before anything is redrawn.
      keepstereoangle();
      fontfixups();
      SettingsRead();
      return;
    case id::Preferences:
      // A cancelled dialog causes no redraw.
      if (ShowCprefer()) PreferencesTaken();
      return;
    case id::PsSettings:
      ShowCpsset(nullptr);
      return;
    case id::Palette:
      ShowCpalet();
      return;
    case id::PlotterSettings:
      ShowCppset(nullptr);
      return;
    case id::SaveArchive:
      if (!askhelp("Write archive values to DERODA and DEFAULTS files?")) return;
      writedefaults();
      writederoda();
      return;
    default: ui::message(kMessageTitle, "Menu option out of range");
  }
}

void ShowAboutBox() { ui::message(utf8("About " + progname()), sb.version.c_str()); }

void QuitProgram()
{
  // Close asks rather than forces, so OnCloseWindow may still veto it and the program then runs
  // on. Without a start-up window nothing happens.
  if (InitFrame* f = initwindow()) f->Close();
}

void ShowHelpIndex() { ShowHelpTopic("index.htm"); }

}  // namespace vx
