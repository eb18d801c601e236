#include "app/textframe.h"

#include <algorithm>
#include <cstdlib>

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include "app/datasets.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/initframe.h"
#include "app/menurules.h"
#include "app/printing.h"
#include "app/program.h"
#include "app/shellstate.h"
#include "core/cstrings.h"
#include "core/fonts.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "dialogs/base/filedlg_data.h"
#include "dialogs/base/fontdlg.h"
#include "dialogs/base/validialog.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/output/macmarg.h"
#include "files/openfile.h"
#include "platform/fontmap.h"
#include "platform/macfile.h"

namespace vx {

namespace {

constexpr int kDefaultPoints = 10, kLargestPoints = 92;
// Room the text control keeps between its frame and the text on either side (pixels,
// GTK 3 leaves a few; the rest is slack).
constexpr int kTextMargin = 6;

wxTextCtrl* textof(wxWindow* win) { return static_cast<TextFrame*>(win)->Text(); }

// The graphics window when it is the parent of the text window win (the results and
// section windows), else nullptr (a text window opened from a file).
GraxFrame* graphicsparent(wxWindow* win)
{
  GraxFrame* g = graxframe();
  return g && win->GetParent() == g ? g : nullptr;
}

// The Window menu's commands are the graphics window's: a text window that is its
// child enables them as it does; in any other text window they are greyed.
template <int Id>
bool graphicsenables(wxWindow* win)
{
  GraxFrame* g = graphicsparent(win);
  if (!g) return false;
  const MenuRule* r = findrule(GraphicsMenuRules(), Id);
  return r && (!r->enabled || r->enabled(g));
}

constexpr MenuRule kTextRules[] = {
    rule(id::TxtClose),
    rule(id::TxtSave),
    rule(id::TxtSaveAs),
    rule(id::TxtPrint),
    rule(id::PageSetup),
    rule(id::PageMargins),
    rule(id::TxtCut, [](wxWindow* w) { return textof(w)->CanCut(); }),
    rule(id::TxtCopy, [](wxWindow* w) { return textof(w)->CanCopy(); }),
    rule(id::TxtPaste, [](wxWindow* w) { return textof(w)->CanPaste(); }),
    rule(id::TxtSelectAll),
    rule(id::TxtFont),
    rule(id::WinGraphics, graphicsenables<id::WinGraphics>),
    rule(id::WinOutput, graphicsenables<id::WinOutput>),
    rule(id::WinSection, graphicsenables<id::WinSection>),
    rule(id::InitHelpTopics),
    rule(id::About),
};

}  // namespace

std::span<const MenuRule> TextMenuRules() { return kTextRules; }

// clang-format off
wxBEGIN_EVENT_TABLE(TextFrame, wxFrame)
  EVT_MENU(id::TxtClose,             TextFrame::OnCloseCommand)
  EVT_MENU(id::TxtSave,              TextFrame::OnSave)
  EVT_MENU(id::TxtSaveAs,            TextFrame::OnSaveAs)
  EVT_MENU(id::TxtFont,              TextFrame::OnFont)
  EVT_MENU(id::TxtPrint,             TextFrame::OnPrint)
  EVT_MENU(id::PageSetup,            TextFrame::OnPageSetup)
  EVT_MENU(id::PageMargins,          TextFrame::OnPageMargins)
  EVT_MENU(id::InitHelpTopics,       TextFrame::OnHelpTopics)
  EVT_MENU(id::About,                TextFrame::OnAbout)
  EVT_MENU(id::TxtCut,               TextFrame::OnCut)
  EVT_MENU(id::TxtCopy,              TextFrame::OnCopy)
  EVT_MENU(id::TxtPaste,             TextFrame::OnPaste)
  EVT_MENU(id::TxtSelectAll,         TextFrame::OnSelectAll)
  EVT_MENU(id::WinGraphics,          TextFrame::OnWindowCommand)
  EVT_MENU(id::WinOutput,            TextFrame::OnWindowCommand)
  EVT_MENU(id::WinSection,           TextFrame::OnWindowCommand)
  EVT_UPDATE_UI(wxID_ANY,            TextFrame::OnUpdateUI)
  EVT_CLOSE(TextFrame::OnCloseWindow)
wxEND_EVENT_TABLE()
// clang-format on

TextFrame::TextFrame(int* rect_, bool* open_, const wxString& path_, wxWindow* parent, wxWindowID id,
                     const wxString& title, const std::function<wxRect(const wxRect&)>& place)
    : wxFrame(parent, id, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE, "frame"),
      path(path_),
      rect(rect_),
      open(open_)
{
  int r[4];
  ClampRect(rect, 500, 400, r);
  const wxRect recorded(r[0], r[1], r[2], r[3]);
  SetSize(place ? place(recorded) : recorded);

  auto* file = new wxMenu;
  file->Append(id::TxtClose, "&Close");
  file->AppendSeparator();
  file->Append(id::TxtSave, "&Save");
  file->Append(id::TxtSaveAs, "&Save As");
  file->AppendSeparator();
  file->Append(id::TxtPrint, "&Print...", "Print");
  file->Append(id::PageSetup, "&Page Set&up");
  file->Append(id::PageMargins, "Page Margins");
  file->AppendSeparator();
  auto* edit = new wxMenu;
  edit->Append(id::TxtCut, "Cu&t\tCtrl+X", "Cut");
  edit->Append(id::TxtCopy, "&Copy\tCtrl+C", "Copy");
  edit->Append(id::TxtPaste, "&Paste\tCtrl+V", "Paste");
  edit->Append(id::TxtSelectAll, "Select A&ll\tCtrl+A", "Select All");
  auto* window = new wxMenu;
  window->Append(id::TxtFont, "&Font...", "Change typeface and size");
  window->AppendSeparator();
  AppendWindowMenu(window);
  auto* help = new wxMenu;
  help->Append(id::InitHelpTopics, "&Help Topics...\tCtrl+H", "Show Help Topics");
  help->AppendSeparator();
  help->Append(id::About, "&About VORIX...", "Show about dialog");
  auto* bar = new wxMenuBar;
  bar->Append(file, "&File");
  bar->Append(edit, "&Edit");
  bar->Append(window, "&Window");
  bar->Append(help, "&Help");
  SetMenuBar(bar);

  // The reports are tables in fixed columns: long lines scroll rather than wrap.
  text = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxPoint(0, 0), wxSize(504, 300),
                        wxTE_MULTILINE | wxTE_RICH | wxTE_DONTWRAP);
  ApplyFont();
  LoadFile(path);
  ShowInPlace(this);
  if (open) *open = true;
  text->SetSelection(0, 0);
}

TextFrame::~TextFrame() { Forget(); }

// Stores the window's place into the opener's record and clears its flag, once.
void TextFrame::Forget()
{
  if (!open) return;
  SaveWindowRect(this, rect);
  *open = false;
  open = nullptr;
  if (shell.resultswin == this) shell.resultswin = nullptr;
  if (shell.sectwin == this) shell.sectwin = nullptr;
  if (shell.txtframe == this) shell.txtframe = nullptr;
}

void TextFrame::ApplyFont()
{
  sb.txtfont.size = fontpoints(sb.txtfont.size);
  // A size from a damaged settings file is shown at most as large as the font dialog
  // offers (the toolkit fails on sizes near the int range).
  int size = sb.txtfont.size > 0 ? std::min(sb.txtfont.size, kLargestPoints) : kDefaultPoints;
  wxFont font(size, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
              qd::mapfont(sb.txtfont.face.c_str()));
  text->SetFont(font);
  text->SetStyle(0, text->GetLastPosition(), wxTextAttr(*wxBLACK, wxNullColour, font));
}

int TextFrame::LinesWidth() const
{
  int widest = 0;
  for (int k = 0; k < text->GetNumberOfLines(); k++)
    widest = std::max(widest, text->GetTextExtent(text->GetLineText(k)).x);
  const int chrome = text->GetSize().x - text->GetClientSize().x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, text);
  return ClientToWindowSize(wxSize(widest + chrome + 2 * kTextMargin, 0)).x;
}

bool TextFrame::LoadFile(const wxString& p)
{
  if (const Refusal why = pathrefusalbox(utf8(p), static_cast<int>(sizeof sb.txtpath.s)); why) {
    ShowRefusal(why);
    return false;
  }
  bool ok;
  {
    wxLogNull quiet;  // the toolkit's own log message would name no file
    ok = text->LoadFile(p);
  }
  if (!ok) {
    ui::message(kRefusalTitle, strformat("The text file could not be read: %s", utf8(p).c_str()));
    return false;
  }
  path = p;
  sb.txtpath.set(utf8(p).c_str());
  text->DiscardEdits();
  return true;
}

bool TextFrame::SaveTo(const wxString& target)
{
  bool ok;
  {
    wxLogNull quiet;
    ok = text->SaveFile(target);
  }
  if (!ok) {
    ui::message(kRefusalTitle, "Error writing file: " + utf8(target));
    return false;
  }
  text->DiscardEdits();
  return true;
}

bool TextFrame::AskSaveEdits(bool canCancel)
{
  if (!text->IsModified()) return true;
  switch (ui::question(canCancel ? ui::Ask::YesNoCancel : ui::Ask::YesNo, "Save changes to file:", utf8(path))) {
    case ui::Answer::Yes: return SaveTo(path);
    case ui::Answer::No: return true;
    default: return false;
  }
}

void TextFrame::OnCloseCommand(wxCommandEvent&) { Close(); }

void TextFrame::OnSave(wxCommandEvent&) { SaveTo(path); }

void TextFrame::OnSaveAs(wxCommandEvent&)
{
  wxFileDialog dlg(nullptr, "Save a Text File", wxString::FromUTF8(sb.lastdir.c_str()), FileNameOf(path),
                   "Text files (*.txt)|*.txt;*.TXT", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  dlg.SetDirectory(wxString::FromUTF8(sb.lastdir.c_str()));
  wxString chosen = RunShellFileDialog(dlg);
  if (chosen.empty()) return;
  if (!SaveTo(chosen)) return;
  path = chosen;
  setftype(0, "TEXT", "ttxt", utf8(chosen).c_str());
  SetTitle("Text file [" + FileNameOf(chosen) + "]");
  wxSetWorkingDirectory(wxString::FromUTF8(sb.workdir.c_str()));
}

void TextFrame::OnFont(wxCommandEvent&)
{
  ChooseFont("Text Font", sb.txtfont, this);
  ApplyFont();
}

void TextFrame::OnHelpTopics(wxCommandEvent&) { ShowHelpTopic("main_index.htm"); }

void TextFrame::OnAbout(wxCommandEvent&) { ShowAboutBox(); }

void TextFrame::OnCut(wxCommandEvent&) { text->Cut(); }
void TextFrame::OnCopy(wxCommandEvent&) { text->Copy(); }
void TextFrame::OnPaste(wxCommandEvent&) { text->Paste(); }
void TextFrame::OnSelectAll(wxCommandEvent&) { text->SetSelection(0, text->GetLastPosition()); }

// Prints this window's file as it stands on disk (unsaved edits are not printed), with
// the system's print dialog shown.
void TextFrame::OnPrint(wxCommandEvent&)
{
  if (path.empty()) return;
  if (const Refusal why = pathrefusalbox(utf8(path), static_cast<int>(sizeof sb.txtpath.s)); why) {
    ShowRefusal(why);
    return;
  }
  sb.txtpath.set(utf8(path).c_str());
  const int saved = sb.prdialog;
  sb.prdialog = 1;
  printtextfile(this, sb.txtpath.c_str(), sb.txtfont.face.c_str(), sb.txtfont.size);
  sb.prdialog = saved;
}

void TextFrame::OnPageSetup(wxCommandEvent&) { pagesetup(this); }

void TextFrame::OnPageMargins(wxCommandEvent&) { ShowCmacmarg(this); }

// Graphics, Output and Section Window: passed to the graphics window, which brings
// the window asked for to the front.
void TextFrame::OnWindowCommand(wxCommandEvent& event)
{
  if (GraxFrame* g = graphicsparent(this)) g->GetEventHandler()->ProcessEvent(event);
}

void TextFrame::OnUpdateUI(wxUpdateUIEvent& event) { applyrule(kTextRules, this, event); }

// The question about unsaved edits is asked here, while the window is still shown;
// Cancel or a failed save keeps the window open. A forced close cannot be refused:
// it asks Yes or No only.
void TextFrame::OnCloseWindow(wxCloseEvent& event)
{
  if (!AskSaveEdits(event.CanVeto()) && event.CanVeto()) {
    event.Veto();
    return;
  }
  Forget();
  Hide();
  Destroy();
}

}  // namespace vx
