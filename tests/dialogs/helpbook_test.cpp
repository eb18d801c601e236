// The help book: it loads, its contents and index lead to pages that exist, and the
// page named by each dialog's title key is in it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpdata.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include "app/helpviewer.h"
#include "core/capacity.h"
#include "core/state_block.h"
#include "dialogs/base/validialog.h"
#include "dialogs/base/validialog_data.h"
#include "dlg_support.h"
#include "gui_support.h"

namespace vx::test {

namespace {

const std::string kHtml = std::string(VORIX_SOURCE_DIR) + "/data/html";

bool pageexists(const wxString& url)
{
  wxString file = url.BeforeFirst('#');
  return std::filesystem::exists(kHtml + "/" + wxFileName(file).GetFullName().utf8_string());
}

}  // namespace

TEST(HelpBook, LoadsWithContentsAndIndexLeadingToPages)
{
  wxHtmlHelpData book;
  ASSERT_TRUE(book.AddBook(wxString::FromUTF8((kHtml + "/wxVorix.hhp").c_str())));
  ASSERT_GE(book.GetContentsArray().size(), 4u);
  const wxHtmlHelpDataItems& contents = book.GetContentsArray();
  for (size_t i = 0; i < contents.size(); i++)
    EXPECT_TRUE(pageexists(contents[i].GetFullPath())) << contents[i].name.utf8_string();
  ASSERT_GE(book.GetIndexArray().size(), 4u);
  const wxHtmlHelpDataItems& index = book.GetIndexArray();
  std::set<std::string> indexed;
  for (size_t i = 0; i < index.size(); i++) {
    EXPECT_TRUE(pageexists(index[i].GetFullPath())) << index[i].name.utf8_string();
    indexed.insert(wxFileName(index[i].GetFullPath().BeforeFirst('#')).GetFullName().utf8_string());
  }
  // Every page of the contents but the list of topics can be found in the index.
  for (size_t i = 0; i < contents.size(); i++) {
    const std::string page = wxFileName(contents[i].GetFullPath().BeforeFirst('#')).GetFullName().utf8_string();
    if (page != "main_index.htm" && page != "index.htm") {
      EXPECT_TRUE(indexed.count(page)) << page;
    }
  }
}

TEST(HelpBook, ContentsHaveTheBookAloneAtTheTopAndTheTopicsFirst)
{
  wxHtmlHelpData book;
  ASSERT_TRUE(book.AddBook(wxString::FromUTF8((kHtml + "/wxVorix.hhp").c_str())));
  const wxHtmlHelpDataItems& contents = book.GetContentsArray();
  ASSERT_GE(contents.size(), 3u);
  // Level 0 is the book itself, named by its title and opening its start page; every
  // page of the contents file hangs right below it, none repeats the book.
  EXPECT_EQ(contents[0].level, 0);
  EXPECT_EQ(contents[0].name, "VORIX Help");
  EXPECT_EQ(wxFileName(contents[0].GetFullPath()).GetFullName(), "index.htm");
  for (size_t i = 1; i < contents.size(); i++) {
    EXPECT_EQ(contents[i].level, 1) << contents[i].name.utf8_string();
    EXPECT_NE(contents[i].name, contents[0].name) << i;
  }
  // Help Topics opens the list of every page, first under the book.
  EXPECT_EQ(wxFileName(contents[1].GetFullPath()).GetFullName(), "main_index.htm");
}

TEST(HelpBook, EveryDialogsPageIsInTheBook)
{
  wxHtmlHelpData book;
  ASSERT_TRUE(book.AddBook(wxString::FromUTF8((kHtml + "/wxVorix.hhp").c_str())));
  for (const char* key : {"STR_COLORS", "STR_SAVECHANGES", "STR_SETTINGSFILES", "STR_DISPLAY_CURSOR",
                          "STR_INPUT1_TITLEAXES", "STR_INPUT1_SYMPOINT", "STR_INPUT1_TWINS",
                          "STR_INPUT1_TWINOP", "STR_INPUT1_CPLANES", "STR_INPUT1_CPDAT"}) {
    std::string page = helppagename(key);
    EXPECT_TRUE(std::filesystem::exists(kHtml + "/" + page)) << page;
    EXPECT_FALSE(book.FindPageByName(wxString::FromUTF8(page.c_str())).empty()) << page;
  }
}

// The capacities the Forms List page gives a user who meets "Limit reached for ..."
// are the program's own.
TEST(HelpBook, FormsListPageStatesTheCapacitiesOfTheCalculation)
{
  std::ifstream in(kHtml + "/hidd_input1_bndforms.htm");
  ASSERT_TRUE(in);
  std::string page, word;
  while (in >> word) page += word + " ";  // the lines of a paragraph joined
  const struct {
    int capacity;
    const char* what;
  } rows[] = {{kMaxForm, "forms"},
              {kMaxFace, "faces"},
              {kMaxCorn, "corners"},
              {kMaxEdge, "edges"},
              {kMaxFpc, "faces meeting at one corner"}};
  for (const auto& r : rows) {
    const std::string text = std::to_string(r.capacity) + " " + r.what;
    EXPECT_NE(page.find(text), std::string::npos) << text;
  }
}

// The pages a user reaches from the index for what the drawing shows and what the
// lists keep: the Stereonet model's symbols, Multiply among the actions of the Forms
// List that Cancel does not undo, the length of a Donnay-Harker list, and the form a
// right click proposes at an edge or a corner.
TEST(HelpBook, IndexLeadsToWhatTheDrawingAndTheFormsListDo)
{
  wxHtmlHelpData book;
  ASSERT_TRUE(book.AddBook(wxString::FromUTF8((kHtml + "/wxVorix.hhp").c_str())));
  auto pageof = [&book](const std::string& entry) {
    const wxHtmlHelpDataItems& index = book.GetIndexArray();
    for (size_t i = 0; i < index.size(); i++)
      if (index[i].name.utf8_string() == entry)
        return wxFileName(index[i].GetFullPath().BeforeFirst('#')).GetFullName().utf8_string();
    return std::string();
  };
  auto words = [](const std::string& page) {
    std::ifstream in(kHtml + "/" + page);
    std::string text, word;
    while (in >> word) text += word + " ";  // the lines of a paragraph joined
    return text;
  };
  const struct {
    const char* entry;
    std::vector<const char*> says;
  } rows[] = {
      {"Stereonet model",
       {"<B>circle</B> is the pole of a face whose normal points towards you",
        "an <B>x</B> is the pole of a face whose normal points away from you", "<B>square</B> marks a crystal axis",
        "a <B>plus</B> one that points away"}},
      {"Forms list", {"Revise, Add, Delete and Multiply take effect at once", "Cancel does not undo them"}},
      {"Space group",
       {"The list keeps the 20 forms of smallest central distance",
        "every form at the same distance as the last one kept"}},
      // The forms a right click proposes at an edge or a corner of the drawing.
      {"Right-click on an edge or corner",
       {"<A NAME=\"addform\">Adding a form at an edge or a corner</A>",
        "a click with the right button on an edge of the drawing proposes the form",
        "at which its plane would pass through the edge or corner"}},
      {"Adding a form at an edge or corner", {"<A NAME=\"addform\">"}},
      {"Edge, adding a form at", {"<A NAME=\"addform\">"}},
      {"Corner, adding a form at", {"<A NAME=\"addform\">"}},
  };
  for (const auto& r : rows) {
    const std::string page = pageof(r.entry);
    ASSERT_FALSE(page.empty()) << r.entry;
    const std::string text = words(page);
    for (const char* s : r.says) EXPECT_NE(text.find(s), std::string::npos) << page << ": " << s;
  }
}

TEST(HelpViewer, ShowsThePagesRenderedNotTheirSource)
{
  sb.startdir.set((std::string(VORIX_SOURCE_DIR) + "/data").c_str());
  HelpViewer help;
  ASSERT_TRUE(help.AddBook(wxFileName(wxString::FromUTF8(kHtml.c_str()), "wxVorix.hhp"), false));
  SetHelpController(&help);
  // page, a text it shows, its title
  const struct { const char* page; const char* text; const char* title; } rows[] = {
      {"index.htm", "Working with dialogs", "VORIX Help"},
      {"hidd_colors.htm", "Every colour in VORIX", "Select Color"},
      {"hidd_dlgbar2.htm", "The left bar of the graphics window", "Left bar"},
      {"main_index.htm", "Bravais/Donnay/Harker Morphology", "VORIX Help Topics"},
  };
  for (const auto& r : rows) {
    ShowHelpTopic(r.page);
    ASSERT_NE(help.GetHelpWindow(), nullptr);
    wxHtmlWindow* html = help.GetHelpWindow()->GetHtmlWindow();
    ASSERT_NE(html, nullptr);
    std::string text = html->ToText().utf8_string();
    EXPECT_NE(text.find(r.text), std::string::npos) << r.page << ":\n" << text;
    EXPECT_EQ(text.find("<HTML>"), std::string::npos) << r.page;
    EXPECT_EQ(text.find("<B>"), std::string::npos) << r.page;
    EXPECT_EQ(html->GetOpenedPageTitle(), r.title) << r.page;  // read from the page's <TITLE>
  }
  if (const char* dir = std::getenv("VORIX_SHOTS")) {
    ShowHelpTopic("index.htm");
    wxFrame* frame = help.GetFrame();
    ASSERT_NE(frame, nullptr);
    drawn(frame);
    wxRect r(frame->ClientToScreen(wxPoint(0, 0)), frame->GetClientSize());
    wxExecute(wxString::Format("import -window root -crop %dx%d+%d+%d +repage %s/help_index.png", r.width, r.height,
                               r.x, r.y, dir),
              wxEXEC_SYNC);
  }
  SetHelpController(nullptr);  // the viewer's end closes its window
}

// Every page the book lists opens in the viewer as text under its own title: no tag
// left unparsed by a typing slip shows as source.
TEST(HelpViewer, EveryPageOfTheBookRenders)
{
  sb.startdir.set((std::string(VORIX_SOURCE_DIR) + "/data").c_str());
  HelpViewer help;
  ASSERT_TRUE(help.AddBook(wxFileName(wxString::FromUTF8(kHtml.c_str()), "wxVorix.hhp"), false));
  SetHelpController(&help);  // with the page filter the viewer reads the pages through
  std::ifstream hhp(kHtml + "/wxVorix.hhp");
  std::string line;
  bool files = false;
  int pages = 0;
  while (std::getline(hhp, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("[")) files = line == "[FILES]";
    if (!files || !line.ends_with(".htm")) continue;
    pages++;
    ASSERT_TRUE(help.Display(wxString::FromUTF8(line.c_str()))) << line;
    ASSERT_NE(help.GetHelpWindow(), nullptr);
    wxHtmlWindow* html = help.GetHelpWindow()->GetHtmlWindow();
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(wxFileName(html->GetOpenedPage()).GetFullName(), line);
    const std::string text = html->ToText().utf8_string();
    EXPECT_GT(text.size(), 40u) << line;
    for (const char* tag : {"<", "&gt;", "&lt;", "&amp;"}) EXPECT_EQ(text.find(tag), std::string::npos) << line << ": " << tag;
    EXPECT_FALSE(html->GetOpenedPageTitle().empty()) << line;
  }
  EXPECT_GT(pages, 50);  // the list was read
  SetHelpController(nullptr);  // the viewer's end closes its window
}

namespace {

// A dialog with the Twins dialog's help page and the buttons of every dialog.
class HelpedDialog : public Validialog {
public:
  int run()
  {
    Create(nullptr, "Helped", "STR_INPUT1_TWINS");
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(new wxStaticText(this, wxID_ANY, "A dialog with a help page"), 0, wxALL, 10);
    LayoutDialog(body);
    return ShowModalWithDefault();
  }
};

}  // namespace

// The help page a dialog's Help button shows opens beside the dialog, covering none of
// it (its buttons above all), on the screen; and its close button closes it while the
// dialog still runs, which then goes on: a dialog placed at the screen's top left
// corner, with room beside it, and one in the middle of the screen, with less room on
// each side than the help window takes (1280 x 1024 on the test display).
TEST(HelpViewer, OpensBesideTheDialogAndClosesByItsCloseButtonWhileTheDialogRuns)
{
  sb.startdir.set((std::string(VORIX_SOURCE_DIR) + "/data").c_str());
  HelpViewer help;
  ASSERT_TRUE(help.AddBook(wxFileName(wxString::FromUTF8(kHtml.c_str()), "wxVorix.hhp"), false));
  SetHelpController(&help);
  for (bool leftedge : {true, false}) {
    SCOPED_TRACE(leftedge ? "at the left edge" : "in the middle");
    HelpedDialog dlg;
    ModalScript script;
    script.expect("Helped", "", wxID_NONE, live([&](wxDialog* d) {
                    const wxRect area = wxDisplay(0u).GetClientArea();
                    const wxSize size = d->GetSize();
                    d->Move(leftedge ? area.GetTopLeft() : area.GetTopLeft() + (area.GetSize() - size) / 2);
                    click(d, kIdHelp);
                    wxFrame* frame = help.GetFrame();
                    ASSERT_NE(frame, nullptr);
                    ASSERT_TRUE(yielduntil([&] { return frame->IsShownOnScreen(); }, "the help window shown"));
                    const wxRect dialog = d->GetScreenRect(), page = frame->GetScreenRect();
                    EXPECT_FALSE(page.Intersects(dialog)) << "help " << page.x << "," << page.y << " " << page.width
                                                          << "x" << page.height << " over dialog " << dialog.x << ","
                                                          << dialog.y << " " << dialog.width << "x" << dialog.height;
                    EXPECT_TRUE(area.Contains(page))
                        << page.x << "," << page.y << " " << page.width << "x" << page.height;
                    // The close button: GTK sends the window what a window manager sends for it.
                    gtk_window_close(GTK_WINDOW(frame->GetHandle()));
                    EXPECT_TRUE(yielduntil([&] { return help.GetFrame() == nullptr; }, "the help window closed", 10));
                    EXPECT_TRUE(d->IsModal());
                    click(d, wxID_CANCEL);
                  }));
    EXPECT_EQ(dlg.run(), wxID_CANCEL);
  }
  SetHelpController(nullptr);  // the viewer's end closes its window
}

// A help window still open when its viewer goes (the start-up window's, at Quit) goes
// with it: nothing is left for the toolkit to delete when the program is next idle, when
// the window's end would write into the viewer's memory, by then another object's (a
// variable of the next test, in the test program: its dialog then never ran the
// test's action).
TEST(HelpViewer, ItsWindowGoesWithItAndWritesNothingAfter)
{
  sb.startdir.set((std::string(VORIX_SOURCE_DIR) + "/data").c_str());
  auto helpframes = [] {
    int n = 0;
    for (wxWindow* w : wxTopLevelWindows) n += dynamic_cast<wxHtmlHelpFrame*>(w) != nullptr;
    return n;
  };
  ASSERT_EQ(helpframes(), 0);
  alignas(HelpViewer) unsigned char memory[sizeof(HelpViewer)];
  auto* help = new (memory) HelpViewer;
  ASSERT_TRUE(help->AddBook(wxFileName(wxString::FromUTF8(kHtml.c_str()), "wxVorix.hhp"), false));
  SetHelpController(help);
  ShowHelpTopic("hidd_colors.htm");
  wxFrame* frame = help->GetFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(yielduntil([&] { return frame->IsShownOnScreen(); }, "the help window shown"));
  SetHelpController(nullptr);
  help->~HelpViewer();
  EXPECT_EQ(helpframes(), 0) << "the help window outlives its viewer";
  // The memory goes to another object; the program goes idle (the toolkit deletes the
  // windows it was asked to destroy then).
  std::memset(memory, 0x5A, sizeof memory);
  for (int k = 0; k < 3; k++) wxTheApp->Yield(true);
  EXPECT_EQ(helpframes(), 0);
  int changed = 0;
  for (unsigned char byte : memory) changed += byte != 0x5A;
  EXPECT_EQ(changed, 0) << "bytes written into the memory of the viewer after its end";
}

}  // namespace vx::test
