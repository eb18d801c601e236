// The printing commands with the system's dialogs replaced and a private print
// server: the page set-up kept or not, exactly one page, Direct PostScript to the
// chosen printer, text files, and the drawing port over a toolkit DC.
//
// The pages are printed through the toolkit's PostScript printer into a file that
// is then handed to the private server; RealPrinting then prints as the program
// does, through the toolkit's print dialog (answered as a user does) to the private
// server or to a file.
#include <gtest/gtest.h>

#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/generic/printps.h>
#include <wx/gtk/print.h>
#include <wx/image.h>
#include <wx/print.h>
#include <wx/radiobox.h>
#include <wx/timer.h>

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include "app/app_support.h"
#include "app/dcport.h"
#include "app/graxframe.h"
#include "app/ids.h"
#include "app/printing.h"
#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "devsupport/crystal.h"
#include "devsupport/oracle.h"
#include "devsupport/textfile.h"
#include "dialogs/dlg_support.h"
#include "dialogs/output/gprint.h"
#include "draw/device.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "gui_support.h"
#include "output/cupsprint.h"
#include "output/frameunits.h"
#include "output/results.h"
#include "platform/qd_raster.h"
#include "support/fixture.h"
#include "support/gsseams.h"
#include "support/privatecups.h"
#include "support/samples.h"

namespace vx::test {

namespace {

namespace fs = std::filesystem;

constexpr int kGprintMode = Cgprint::kIdMode;
constexpr int kPaperWhite = 250;  // grey levels from here up count as no ink
// The border of the sheet the queues' printer cannot print on (points): the generic
// PostScript printer's hardware margins (HWMargins 12 12 12 12 in its PPD).
constexpr double kPrinterBorder = 12;

int count(const std::string& text, const std::string& word)
{
  int n = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) n++;
  return n;
}

// The box of the ink on the page as Ghostscript renders it at 36 dots per inch. With
// VORIX_SHOTS set to a folder the page is also kept there as name.png to look at.
wxRect inkbox(const std::string& psfile, const std::string& name)
{
  const char* shots = std::getenv("VORIX_SHOTS");
  const std::string png = shots ? std::string(shots) + "/" + name + ".png" : psfile + ".png";
  dev::Run r = dev::runcommand("timeout 60 gs -q -dSAFER -dBATCH -dNOPAUSE -dFirstPage=1 -dLastPage=1 -sDEVICE=pnggray -r36 "
                               "-sOutputFile='" +
                               png + "' '" + psfile + "' 2>&1");
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxImage img;
  if (!r.ok || !img.LoadFile(png, wxBITMAP_TYPE_PNG)) {
    ADD_FAILURE() << r.out;
    return {};
  }
  int l = img.GetWidth(), t = img.GetHeight(), rr = -1, b = -1;
  for (int y = 0; y < img.GetHeight(); y++)
    for (int x = 0; x < img.GetWidth(); x++)
      if (img.GetRed(x, y) < 200) {
        l = std::min(l, x);
        t = std::min(t, y);
        rr = std::max(rr, x);
        b = std::max(b, y);
      }
  return rr < 0 ? wxRect() : wxRect(l, t, rr - l + 1, b - t + 1);
}

// The ink of one printed page: the box of the inked pixels and the amount of ink (the
// pixels' darkness added up, a black pixel counting 1).
struct PageInk {
  wxRect box;
  double ink = 0;
  wxSize size;  // the page, in pixels of 72 per inch
};

// Each page Ghostscript renders from the PostScript file at 288 dots per inch, each
// 4 x 4 dots averaged into one pixel of 72 per inch: a line of the picture leaves as
// much ink whether the page holds it as a vector or as an image of printer dots (a
// queue may turn the toolkit's page into one). With VORIX_SHOTS set to a folder the
// file and its pages are also kept there (as name.ps, name-N.png) to look at.
std::vector<PageInk> pagesink(const std::string& psfile, const std::string& name)
{
  const char* shots = std::getenv("VORIX_SHOTS");
  const std::string stem = shots ? std::string(shots) + "/" + name : psfile + "-page";
  for (int n = 1; fs::exists(stem + "-" + std::to_string(n) + ".png"); n++)
    fs::remove(stem + "-" + std::to_string(n) + ".png");
  if (shots) fs::copy_file(psfile, stem + ".ps", fs::copy_options::overwrite_existing);
  dev::Run r = dev::runcommand(
      "timeout 60 gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pnggray -r288 "
      "-dDownScaleFactor=4 -sOutputFile='" +
      stem + "-%d.png' '" + psfile + "' 2>&1");
  if (!r.ok) ADD_FAILURE() << r.out;
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  std::vector<PageInk> pages;
  for (int n = 1;; n++) {
    const std::string png = stem + "-" + std::to_string(n) + ".png";
    wxImage img;
    if (!fs::exists(png) || !img.LoadFile(png, wxBITMAP_TYPE_PNG)) break;
    PageInk page;
    page.size = img.GetSize();
    int l = img.GetWidth(), t = img.GetHeight(), rr = -1, b = -1;
    for (int y = 0; y < img.GetHeight(); y++)
      for (int x = 0; x < img.GetWidth(); x++) {
        const int v = img.GetRed(x, y);
        if (v >= kPaperWhite) continue;
        page.ink += (255 - v) / 255.0;
        l = std::min(l, x);
        t = std::min(t, y);
        rr = std::max(rr, x);
        b = std::max(b, y);
      }
    if (rr >= 0) page.box = wxRect(l, t, rr - l + 1, b - t + 1);
    pages.push_back(page);
  }
  return pages;
}

// The longest run of paper across the ink of the first page of a PostScript file as
// Ghostscript renders it at 300 dots per inch: pixels of paper, side by side in a row,
// each with ink right above and right below it (a strip of paper between two bands of
// a picture drawn in bands). With VORIX_SHOTS set to a folder the page is kept there
// as name.png to look at.
struct PaperRun {
  int length = 0;
  int x = -1, y = -1;  // its first pixel
};
PaperRun paperacrossink(const std::string& psfile, const std::string& name)
{
  const char* shots = std::getenv("VORIX_SHOTS");
  const std::string png = shots ? std::string(shots) + "/" + name + ".png" : psfile + "-gaps.png";
  dev::Run r = dev::runcommand(
      "timeout 60 gs -q -dSAFER -dBATCH -dNOPAUSE -dFirstPage=1 -dLastPage=1 -sDEVICE=pnggray -r300 "
      "-sOutputFile='" +
      png + "' '" + psfile + "' 2>&1");
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxImage img;
  PaperRun longest;
  if (!r.ok || !img.LoadFile(png, wxBITMAP_TYPE_PNG)) {
    ADD_FAILURE() << r.out;
    return longest;
  }
  auto paper = [&](int x, int y) { return img.GetRed(x, y) >= kPaperWhite; };
  for (int y = 1; y + 1 < img.GetHeight(); y++) {
    int run = 0;
    for (int x = 0; x <= img.GetWidth(); x++) {
      if (x < img.GetWidth() && paper(x, y) && !paper(x, y - 1) && !paper(x, y + 1)) {
        run++;
        continue;
      }
      if (run > longest.length) longest = {run, x - run, y};
      run = 0;
    }
  }
  return longest;
}

// The edges of a frame filled in grey on the one page of a PostScript file, in points
// from the sheet's top left corner, each found to a small part of a point: the page
// rendered by Ghostscript at 288 dots per inch, and on a line across each edge 10
// points inside the frame's corner, the share of each dot the grey leaves uncovered
// added up to the frame's first fully inked dot. With VORIX_SHOTS set to a folder the
// file and its page are kept there as name.ps and name.png to look at.
struct FrameEdges {
  double left = 0, top = 0, right = 0, bottom = 0;
  wxSize sheet;  // points
};
FrameEdges frameedges(const std::string& psfile, const std::string& name)
{
  constexpr int kDpi = 288;
  constexpr double kDot = 72.0 / kDpi;  // points
  const char* shots = std::getenv("VORIX_SHOTS");
  const std::string png = shots ? std::string(shots) + "/" + name + ".png" : psfile + "-frame.png";
  if (shots) fs::copy_file(psfile, std::string(shots) + "/" + name + ".ps", fs::copy_options::overwrite_existing);
  dev::Run r =
      dev::runcommand("timeout 60 gs -q -dSAFER -dBATCH -dNOPAUSE -dFirstPage=1 -dLastPage=1 -sDEVICE=pnggray -r" +
                      std::to_string(kDpi) + " -sOutputFile='" + png + "' '" + psfile + "' 2>&1");
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxImage img;
  FrameEdges e;
  if (!r.ok || !img.LoadFile(png, wxBITMAP_TYPE_PNG)) {
    ADD_FAILURE() << r.out;
    return e;
  }
  e.sheet = wxSize(static_cast<int>(std::lround(img.GetWidth() * kDot)),
                   static_cast<int>(std::lround(img.GetHeight() * kDot)));
  int l = img.GetWidth(), t = img.GetHeight(), rr = -1, b = -1;
  for (int y = 0; y < img.GetHeight(); y++)
    for (int x = 0; x < img.GetWidth(); x++)
      if (img.GetRed(x, y) < kPaperWhite) {
        l = std::min(l, x);
        t = std::min(t, y);
        rr = std::max(rr, x);
        b = std::max(b, y);
      }
  if (rr < 0) {
    ADD_FAILURE() << "no ink on the page";
    return e;
  }
  const int in = static_cast<int>(10 / kDot);  // 10 points into the frame
  // The place of the edge crossed going from dot `from` (paper) to dot `to` (the
  // frame's grey), step by step along a line: the dots the grey leaves uncovered.
  auto edge = [&](int from, int to, auto value) {
    const double grey = value(to);
    const int step = to > from ? 1 : -1;
    double clear = 0;
    for (int i = from; i != to; i += step) clear += std::clamp((value(i) - grey) / std::max(255 - grey, 1.0), 0.0, 1.0);
    return from + step * clear;
  };
  const int row = t + in, column = l + in;
  auto across = [&](int x) { return static_cast<double>(img.GetRed(x, row)); };
  auto down = [&](int y) { return static_cast<double>(img.GetRed(column, y)); };
  const int w = img.GetWidth(), h = img.GetHeight();
  e.left = edge(std::max(l - 4, 0), l + 4, across) * kDot;
  e.right = (edge(std::min(rr + 4, w - 1), rr - 4, across) + 1) * kDot;
  e.top = edge(std::max(t - 4, 0), t + 4, down) * kDot;
  e.bottom = (edge(std::min(b + 4, h - 1), b - 4, down) + 1) * kDot;
  return e;
}

// The PostScript text as a file beside the test's others, for Ghostscript.
std::string psfileof(const std::string& dir, const std::string& name, const std::string& text)
{
  const std::string path = dir + "/" + name + ".ps";
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// A Direct PostScript page is the Standard page of the same drawing: one page, the
// box of the ink at the same place within two dots (of 72 per inch), and as much ink
// within a fifth (different programs draw the lines, and the labels in other faces).
void samepage(const std::vector<PageInk>& direct, const PageInk& standard)
{
  ASSERT_EQ(direct.size(), 1u) << "pages rendered";
  const wxRect a = direct[0].box, b = standard.box;
  EXPECT_GT(b.width, 72) << "the Standard page holds the crystal";
  EXPECT_GT(b.height, 2 * 72) << "the Standard page holds the crystal";
  const std::string boxes = "Direct PostScript " + std::to_string(a.x) + " " + std::to_string(a.y) + " " +
                            std::to_string(a.width) + " " + std::to_string(a.height) + ", Standard " +
                            std::to_string(b.x) + " " + std::to_string(b.y) + " " + std::to_string(b.width) + " " +
                            std::to_string(b.height);
  EXPECT_NEAR(a.x, b.x, 2) << boxes;
  EXPECT_NEAR(a.y, b.y, 2) << boxes;
  EXPECT_NEAR(a.GetRight(), b.GetRight(), 2) << boxes;
  EXPECT_NEAR(a.GetBottom(), b.GetBottom(), 2) << boxes;
  EXPECT_NEAR(direct[0].ink, standard.ink, standard.ink / 5)
      << "ink: Direct PostScript " << direct[0].ink << ", Standard " << standard.ink;
}

// The words of a text, in order.
std::vector<std::string> words(const std::string& text)
{
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The text Ghostscript reads from the pages of a PostScript file (txtwrite), without
// the page footers "Page N"; with sizes set, the point sizes of its text as well.
std::string pagetext(const std::string& psfile, std::vector<double>* sizes = nullptr)
{
  dev::Run r = dev::runcommand("timeout 60 gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite -sOutputFile=- '" +
                               psfile + "' 2>&1");
  EXPECT_TRUE(r.ok) << r.out;
  std::string text;
  std::istringstream in(r.out);
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> w = words(line);
    if (w.size() == 2 && w[0] == "Page") continue;
    text += line + "\n";
  }
  if (sizes) {
    dev::Run x = dev::runcommand(
        "timeout 60 gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite -dTextFormat=0 "
        "-sOutputFile=- '" +
        psfile + "' 2>&1");
    const std::string key = " size=\"";
    for (std::size_t at = x.out.find(key); at != std::string::npos; at = x.out.find(key, at + 1))
      sizes->push_back(std::atof(x.out.c_str() + at + key.size()));
  }
  return text;
}

class Printing : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(test::opensample("halite.vxm"));
    sb.drawmode = 0;
    sb.prbitmap = sb.prdirectps = 0;
    sb.proutype = 0;
    sb.prcolor = 1;
    sb.margins[1] = sb.margins[2] = sb.margins[3] = 1.0;
    forgetpageformat();
    setprintdestination("");
    dir = tempDir("printing");
    psfile = dir + "/page.ps";
    auto& s = printseams();
    s.pagesetupdialog = [this](wxWindow*, wxPageSetupDialogData&, std::optional<PageBorder>&) {
      setups++;
      return setupanswer;
    };
    s.printdialog = [this](wxWindow*, wxPrintDialogData& d) {
      dialogs++;
      from = d.GetFromPage();
      to = d.GetToPage();
      d.SetFromPage(chosenfrom);
      d.SetToPage(chosento);
      d.GetPrintData().SetPrinterName(printer);
      return printanswer;
    };
    // The toolkit's PostScript printer writing the page into a file, after the same
    // dialog when the print shows one.
    s.print = [this](wxWindow* parent, wxPrintout& po, wxPrintDialogData& d, bool prompt) {
      if (prompt && printseams().printdialog(parent, d) != 0) return kPrintCancelled;
      prints++;
      quality = d.GetPrintData().GetQuality();
      d.GetPrintData().SetPrintMode(wxPRINT_MODE_FILE);
      d.GetPrintData().SetFilename(psfile);
      wxPostScriptPrinter printer(&d);
      return printer.Print(parent, &po, false) ? 0 : kPrintFailed;
    };
  }
  void TearDown() override
  {
    restoreprintseams();
    forgetpageformat();
    setprintdestination("");
  }
  // Cgprint answered with OK after act.
  void okprintsettings(ModalScript& script, std::function<void(wxDialog*)> act = {})
  {
    script.expect("Print Structure Image", "", wxID_NONE, live([act](wxDialog* d) {
                    if (act) act(d);
                    click(d, wxID_OK);
                  }));
  }

  std::string dir, psfile;
  int setups = 0, dialogs = 0, prints = 0;
  int setupanswer = 0, printanswer = 0;
  int from = 0, to = 0, chosenfrom = 1, chosento = 1;
  int quality = 0;
  wxString printer = "Q";
};

void selectmode(wxDialog* d, int mode)
{
  auto* r = control<wxRadioBox>(d, kGprintMode);
  r->SetSelection(mode);
}

// --- the toolkit's own print dialog, answered as a user does -------------------------

// Answers the toolkit's print dialog when it shows: Print once the printer named
// want is selected in it (the printers come from the server as the dialog runs), or
// Cancel with cancel set. A dialog still there after a minute is cancelled and the
// test fails, so a test never hangs in the dialog.
class PrintDialogAnswer : public wxTimer {
public:
  explicit PrintDialogAnswer(std::string want, bool cancel = false) : want_(std::move(want)), cancel_(cancel)
  {
    Start(20);
  }
  ~PrintDialogAnswer() override { Stop(); }
  int shown = 0;     // dialogs answered
  std::string seen;  // the printer selected when the dialog was answered
  void Notify() override
  {
    GList* tops = gtk_window_list_toplevels();
    for (GList* l = tops; l; l = l->next) {
      if (!GTK_IS_PRINT_UNIX_DIALOG(l->data)) continue;
      auto* dialog = GTK_PRINT_UNIX_DIALOG(l->data);
      GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(dialog);
      const std::string name = printer ? gtk_printer_get_name(printer) : "";
      const bool late = std::chrono::steady_clock::now() - start_ > std::chrono::seconds(60);
      if (cancel_ || name == want_ || late) {
        if (late) ADD_FAILURE() << "the print dialog never selected " << want_ << " (selected: " << name << ")";
        seen = name;
        shown++;
        gtk_dialog_response(GTK_DIALOG(dialog), cancel_ || late ? GTK_RESPONSE_CANCEL : GTK_RESPONSE_OK);
        break;
      }
    }
    g_list_free(tops);
  }

private:
  std::string want_;
  bool cancel_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// --- the toolkit's own page set-up dialog, answered as a user does ---------------------

// The first combo box within w whose model has two columns that pass holds; null when
// there is none.
GtkComboBox* combowhere(GtkWidget* w, bool (*holds)(GtkTreeModel*))
{
  if (GTK_IS_COMBO_BOX(w))
    if (GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(w)))
      if (gtk_tree_model_get_n_columns(model) == 2 && holds(model)) return GTK_COMBO_BOX(w);
  if (!GTK_IS_CONTAINER(w)) return nullptr;
  struct Search {
    bool (*holds)(GtkTreeModel*);
    GtkComboBox* found;
  } search{holds, nullptr};
  gtk_container_forall(
      GTK_CONTAINER(w),
      [](GtkWidget* child, gpointer data) {
        auto* s = static_cast<Search*>(data);
        if (!s->found) s->found = combowhere(child, s->holds);
      },
      &search);
  return search.found;
}

// The dialog's list of printers: the combo box whose rows hold a name and an object
// (the printer, none for "Any Printer"); null when there is none.
GtkComboBox* printercombo(GtkWidget* w)
{
  return combowhere(w, [](GtkTreeModel* model) {
    return gtk_tree_model_get_column_type(model, 0) == G_TYPE_STRING &&
           g_type_is_a(gtk_tree_model_get_column_type(model, 1), G_TYPE_OBJECT);
  });
}

// The printer of a row of the dialog's printer list (null for "Any Printer"), with a
// reference the caller drops.
GtkPrinter* printerat(GtkComboBox* printers, GtkTreeIter* iter)
{
  GObject* object = nullptr;
  gtk_tree_model_get(gtk_combo_box_get_model(printers), iter, 1, &object, -1);
  if (object && !GTK_IS_PRINTER(object)) {
    g_object_unref(object);
    object = nullptr;
  }
  return object ? GTK_PRINTER(object) : nullptr;
}

// The dialog's list of papers: the combo box whose rows hold a page set-up and whether
// the row is a separator; null when there is none.
GtkComboBox* papercombo(GtkWidget* w)
{
  return combowhere(w, [](GtkTreeModel* model) {
    return g_type_is_a(gtk_tree_model_get_column_type(model, 0), G_TYPE_OBJECT) &&
           gtk_tree_model_get_column_type(model, 1) == G_TYPE_BOOLEAN;
  });
}

// Chooses the paper the dialog lists as shown (its display name) as a user does, in
// orientation: false when no row shows it.
bool choosepaper(GtkPageSetupUnixDialog* dialog, const std::string& shown, GtkPageOrientation orientation)
{
  GtkComboBox* papers = papercombo(GTK_WIDGET(dialog));
  if (!papers) return false;
  GtkTreeModel* model = gtk_combo_box_get_model(papers);
  GtkTreeIter iter;
  bool chosen = false;
  for (bool more = gtk_tree_model_get_iter_first(model, &iter); more && !chosen;
       more = gtk_tree_model_iter_next(model, &iter)) {
    GObject* object = nullptr;
    gtk_tree_model_get(model, &iter, 0, &object, -1);
    if (object && GTK_IS_PAGE_SETUP(object) &&
        shown == gtk_paper_size_get_display_name(gtk_page_setup_get_paper_size(GTK_PAGE_SETUP(object)))) {
      gtk_combo_box_set_active_iter(papers, &iter);
      chosen = true;
    }
    if (object) g_object_unref(object);
  }
  if (!chosen) return false;
  GtkPageSetup* setup = gtk_page_setup_unix_dialog_get_page_setup(dialog);
  gtk_page_setup_set_orientation(setup, orientation);
  gtk_page_setup_unix_dialog_set_page_setup(dialog, setup);
  g_object_unref(setup);
  return true;
}

// Chooses a paper of the user's own size, width x height mm, with the margins set for
// it (mm), as the dialog's custom paper sizes make one.
void choosecustompaper(GtkPageSetupUnixDialog* dialog, double width, double height, double top, double bottom,
                       double left, double right)
{
  GtkPaperSize* size = gtk_paper_size_new_custom("vorix-test-paper", "VORIX test paper", width, height, GTK_UNIT_MM);
  GtkPageSetup* setup = gtk_page_setup_new();
  gtk_page_setup_set_paper_size(setup, size);
  gtk_page_setup_set_top_margin(setup, top, GTK_UNIT_MM);
  gtk_page_setup_set_bottom_margin(setup, bottom, GTK_UNIT_MM);
  gtk_page_setup_set_left_margin(setup, left, GTK_UNIT_MM);
  gtk_page_setup_set_right_margin(setup, right, GTK_UNIT_MM);
  gtk_page_setup_unix_dialog_set_page_setup(dialog, setup);
  g_object_unref(setup);
  gtk_paper_size_free(size);
}

// Answers the toolkit's page set-up dialog once it has settled: its list of printers
// holds the queue, and the printer it formats for (if any) has its papers. It then
// formats for the queue when asked to (and settles again), records the paper and
// orientation it shows, sets paper (a GTK paper name) in orientation when one is
// given, or makes the choice choose makes (false: none could be made, the dialog is
// cancelled and the test fails), and applies. A dialog still there after a minute is
// cancelled and the test fails.
class PageSetupAnswer : public wxTimer {
public:
  PageSetupAnswer(std::string queue, bool formatforqueue, std::string paper = "",
                  GtkPageOrientation orientation = GTK_PAGE_ORIENTATION_PORTRAIT)
      : queue_(std::move(queue)), formatfor_(formatforqueue), paper_(std::move(paper)), orientation_(orientation)
  {
    Start(20);
  }
  PageSetupAnswer(std::string queue, bool formatforqueue, std::function<bool(GtkPageSetupUnixDialog*)> choose)
      : queue_(std::move(queue)), formatfor_(formatforqueue), choose_(std::move(choose))
  {
    Start(20);
  }
  ~PageSetupAnswer() override { Stop(); }
  int shown = 0;
  std::string seenpaper;
  GtkPageOrientation seenorientation = GTK_PAGE_ORIENTATION_PORTRAIT;
  void Notify() override
  {
    GList* tops = gtk_window_list_toplevels();
    for (GList* l = tops; l; l = l->next)
      if (GTK_IS_PAGE_SETUP_UNIX_DIALOG(l->data) && gtk_widget_get_visible(GTK_WIDGET(l->data))) {
        answer(GTK_PAGE_SETUP_UNIX_DIALOG(l->data));
        break;
      }
    g_list_free(tops);
  }

private:
  void answer(GtkPageSetupUnixDialog* dialog)
  {
    if (std::chrono::steady_clock::now() - start_ > std::chrono::seconds(60)) {
      ADD_FAILURE() << "the page set-up dialog never settled";
      gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
      return;
    }
    GtkComboBox* printers = printercombo(GTK_WIDGET(dialog));
    if (!printers) return;
    GtkTreeModel* model = gtk_combo_box_get_model(printers);
    GtkTreeIter iter, queue;
    bool listed = false;
    for (bool more = gtk_tree_model_get_iter_first(model, &iter); more && !listed;
         more = gtk_tree_model_iter_next(model, &iter)) {
      GtkPrinter* p = printerat(printers, &iter);
      if (p && queue_ == gtk_printer_get_name(p)) {
        listed = true;
        queue = iter;
      }
      if (p) g_object_unref(p);
    }
    if (!listed) return;  // the printers are still being listed
    GtkPrinter* active = gtk_combo_box_get_active_iter(printers, &iter) ? printerat(printers, &iter) : nullptr;
    const bool settled = !active || gtk_printer_has_details(active);
    const bool onqueue = active && queue_ == gtk_printer_get_name(active);
    if (active) g_object_unref(active);
    if (!settled) return;  // the printer's papers are on their way
    if (formatfor_ && !onqueue) {
      gtk_combo_box_set_active_iter(printers, &queue);
      return;
    }
    GtkPageSetup* setup = gtk_page_setup_unix_dialog_get_page_setup(dialog);
    seenpaper = gtk_paper_size_get_name(gtk_page_setup_get_paper_size(setup));
    seenorientation = gtk_page_setup_get_orientation(setup);
    if (!paper_.empty()) {
      GtkPaperSize* size = gtk_paper_size_new(paper_.c_str());
      gtk_page_setup_set_paper_size_and_default_margins(setup, size);
      gtk_paper_size_free(size);
      gtk_page_setup_set_orientation(setup, orientation_);
      gtk_page_setup_unix_dialog_set_page_setup(dialog, setup);
    }
    g_object_unref(setup);
    if (choose_ && !choose_(dialog)) {
      ADD_FAILURE() << "the page set-up dialog offered no such paper";
      gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
      return;
    }
    shown++;
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  }

  std::string queue_;
  bool formatfor_;
  std::string paper_;
  GtkPageOrientation orientation_ = GTK_PAGE_ORIENTATION_PORTRAIT;
  std::function<bool(GtkPageSetupUnixDialog*)> choose_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

TEST_F(Printing, CancelledPageSetupOnTheFirstPrintKeepsNoFormatAndPrintsNothing)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Q", PrivateCups::kPostScript, true));
  setupanswer = kPrintCancelled;
  {
    ModalScript script;
    okprintsettings(script);
    EXPECT_EQ(printgraphics(nullptr), 0);
  }
  EXPECT_EQ(setups, 1);
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(prints, 0);
  EXPECT_FALSE(haspageformat());
  EXPECT_FALSE(fs::exists(psfile));

  // The next Print asks for the page set-up again; accepted, the format is kept.
  setupanswer = 0;
  {
    ModalScript script;
    okprintsettings(script);
    printgraphics(nullptr);
  }
  EXPECT_EQ(setups, 2);
  EXPECT_TRUE(haspageformat());
  EXPECT_EQ(prints, 1);
}

TEST_F(Printing, PageSetupKeepsTheFormatUntilForgotten)
{
  setupanswer = kPrintCancelled;
  pagesetup(nullptr);
  EXPECT_EQ(setups, 1);
  EXPECT_TRUE(haspageformat());
  forgetpageformat();
  EXPECT_FALSE(haspageformat());
}

TEST_F(Printing, CancelledSettingsOrPrintDialogPrintNothing)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Q", PrivateCups::kPostScript, true));
  {
    ModalScript script;
    script.expect("Print Structure Image", "", wxID_NONE, live([](wxDialog* d) { click(d, wxID_CANCEL); }));
    printgraphics(nullptr);
  }
  EXPECT_EQ(setups + dialogs + prints, 0);
  printanswer = kPrintCancelled;
  {
    ModalScript script;
    okprintsettings(script);
    printgraphics(nullptr);
  }
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(prints, 0);
}

TEST_F(Printing, ExactlyOnePageWhateverTheRangeAndItReachesThePrinter)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Q", PrivateCups::kPostScript, true));
  chosenfrom = 1;
  chosento = 5;
  {
    ModalScript script;
    okprintsettings(script);
    printgraphics(nullptr);
  }
  ASSERT_EQ(prints, 1);
  EXPECT_EQ(from, 1);
  EXPECT_EQ(to, 1);
  ASSERT_GT(sb.nprres, 0);  // the generic driver lists its resolutions
  EXPECT_EQ(quality, sb.prresx[sb.prresidx]);
  std::string ps = dev::slurp(psfile);
  ASSERT_FALSE(ps.empty());
  EXPECT_EQ(count(ps, "%%Page: "), 1);
  EXPECT_GT(count(ps, "lineto"), 8);  // the edges of the crystal
  // The crystal fills much of the A4 page (8.27 x 11.69 inches at 36 dots per inch).
  wxRect ink = inkbox(psfile, "print-standard");
  EXPECT_GT(ink.width, 3 * 36) << ink.x << " " << ink.y << " " << ink.width << " " << ink.height;
  EXPECT_GT(ink.height, 3 * 36);
  EXPECT_LT(ink.GetRight(), 8.27 * 36);
  EXPECT_LT(ink.GetBottom(), 11.69 * 36);
  std::string gs;
  EXPECT_TRUE(gsreads(ps, &gs)) << gs;
  // The page as the printer receives it.
  ASSERT_EQ(printfiledirect(psfile.c_str(), "application/postscript"), 0);
  std::string out = cups.waitoutput("Q");
  ASSERT_FALSE(out.empty());
  EXPECT_TRUE(gsreads(out, &gs)) << gs;
}

TEST_F(Printing, BitmapModePrintsTheBandsOnThePage)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Q", PrivateCups::kPostScript, true));
  {
    ModalScript script;
    okprintsettings(script, [](wxDialog* d) { selectmode(d, 2); });
    printgraphics(nullptr);
  }
  ASSERT_EQ(prints, 1);
  EXPECT_EQ(sb.prbitmap, 1);
  std::string ps = dev::slurp(psfile);
  EXPECT_GE(count(ps, "image"), 1);  // the bands arrive as images
  wxRect ink = inkbox(psfile, "print-bitmap");
  EXPECT_GT(ink.width, 3 * 36) << ink.x << " " << ink.y << " " << ink.width << " " << ink.height;
  EXPECT_GT(ink.height, 3 * 36);
  std::string gs;
  EXPECT_TRUE(gsreads(ps, &gs)) << gs;
}

TEST_F(Printing, DirectPostScriptGoesToTheChosenPrinterAlone)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Q", PrivateCups::kPostScript, true));
  ASSERT_TRUE(cups.addqueue("Chosen", PrivateCups::kPostScript, false));
  printer = "Chosen";
  {
    ModalScript script;
    okprintsettings(script, [](wxDialog* d) { selectmode(d, 1); });
    printgraphics(nullptr);
  }
  EXPECT_EQ(sb.prdirectps, 1);
  EXPECT_EQ(prints, 0);  // no page of the toolkit besides the PostScript
  std::string out = cups.waitoutput("Chosen");
  EXPECT_NE(out.find(" m\r"), std::string::npos);  // the picture's moves, each line ended by a return
  EXPECT_FALSE(fs::exists(cups.output("Q")) && fs::file_size(cups.output("Q")) > 0);
}

// The print dialog always offers a file: without a print server the page still goes
// through it (at the page's own resolution, as no printer reports one).
TEST_F(Printing, WithoutAPrintServerThePrintDialogStillOpens)
{
  setenv("CUPS_SERVER", (dir + "/no.sock").c_str(), 1);
  cupsSetServer(nullptr);
  {
    ModalScript script;
    okprintsettings(script);
    printgraphics(nullptr);
  }
  unsetenv("CUPS_SERVER");
  cupsSetServer(nullptr);
  EXPECT_EQ(sb.nprres, 0);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(prints, 1);
  EXPECT_GT(count(dev::slurp(psfile), "lineto"), 8);
}

// Printers of which none is the default: the print dialog opens on the first one, and
// its resolutions are offered.
TEST_F(Printing, PrintersWithoutADefaultStillPrint)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Q", PrivateCups::kPostScript, false));
  std::string chosen;
  printseams().printdialog = [&](wxWindow*, wxPrintDialogData& d) {
    dialogs++;
    chosen = std::string(d.GetPrintData().GetPrinterName().utf8_str());
    return 0;
  };
  {
    ModalScript script;
    okprintsettings(script);
    printgraphics(nullptr);
  }
  EXPECT_GT(sb.nprres, 0);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(chosen, "Q");
  EXPECT_EQ(prints, 1);
  EXPECT_GT(count(dev::slurp(psfile), "lineto"), 8);
}

TEST_F(Printing, TextFileOnItsPages)
{
  const std::string path = dir + "/results.txt";
  {
    std::ofstream out(path);
    for (int i = 1; i <= 150; i++) out << "result line " << i << "\n";
  }
  chosenfrom = 1;
  chosento = 9999;
  sb.prdialog = 1;
  printtextfile(nullptr, path, "Monaco", -10);
  ASSERT_EQ(dialogs, 1);
  EXPECT_EQ(from, 1);
  EXPECT_GE(to, 2);  // 150 lines of 10 points do not fit on one page
  ASSERT_EQ(prints, 1);
  std::string ps = dev::slurp(psfile);
  // Every line once; printing stops after the page with the last line.
  const int pages = count(ps, "%%Page: ");
  EXPECT_GE(pages, 2);
  EXPECT_LE(pages, to);
  for (int i = 1; i <= 150; i++) EXPECT_EQ(count(ps, "(result line " + std::to_string(i) + ")"), 1) << i;
  for (int p = 1; p <= pages; p++) EXPECT_EQ(count(ps, "(Page " + std::to_string(p) + ")"), 1) << p;
  // The first page keeps to the margins of one inch (36 dots at 36 dpi) on the A4 page.
  wxRect ink = inkbox(psfile, "print-text");
  EXPECT_GE(ink.x, 35) << ink.x << " " << ink.y << " " << ink.width << " " << ink.height;
  EXPECT_GE(ink.y, 35);
  EXPECT_LE(ink.GetBottom(), (11.69 - 1) * 36);
  std::string gs;
  EXPECT_TRUE(gsreads(ps, &gs)) << gs;
}

TEST_F(Printing, UnreadableTextFileIsAMessage)
{
  const std::string path = dir + "/missing.txt";
  ModalScript script;
  script.expect("Error", "Printing - file open failed: " + path, wxID_OK);
  printtextfile(nullptr, path, "Monaco", 9);
  EXPECT_EQ(setups + dialogs + prints, 0);
}

// --- the port over a DC -------------------------------------------------------------------

// --- the toolkit's own printing ----------------------------------------------------------

// Printing as the program does it: the toolkit's print dialog (answered as a user
// does) and its print to the private server or to a file; the page set-up alone is
// answered by the test.
class RealPrinting : public Printing {
protected:
  void SetUp() override
  {
    Printing::SetUp();
    restoreprintseams();
    printseams().pagesetupdialog = [this](wxWindow*, wxPageSetupDialogData& format, std::optional<PageBorder>&) {
      setups++;
      if (paper != wxPAPER_NONE) {
        // As the toolkit's dialog answers: the paper's name and the orientation (the
        // size the format held stays).
        format.GetPrintData().SetPaperId(paper);
        format.GetPrintData().SetOrientation(orientation);
        format.SetMarginTopLeft(margintl);
        format.SetMarginBottomRight(marginbr);
      }
      if (!fileuri.empty()) {
        // "Print to File" chosen as the format's printer, a file of fileformat named.
        format.GetPrintData().SetPrinterName("Print to File");
        auto* native = static_cast<wxGtkPrintNativeData*>(format.GetPrintData().GetNativeData());
        gtk_print_settings_set(native->GetPrintConfig(), GTK_PRINT_SETTINGS_OUTPUT_URI, fileuri.c_str());
        gtk_print_settings_set(native->GetPrintConfig(), GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, fileformat.c_str());
      }
      return 0;
    };
  }
  // The text file at path printed at size through the toolkit's print dialog, which
  // opens on the queue and is answered with it: what reaches the queue.
  static std::string printtextto(PrivateCups& cups, const std::string& queue, const std::string& path, int size)
  {
    fs::remove(cups.output(queue));
    setprintdestination(queue);
    {
      PrintDialogAnswer answer(queue);
      ModalScript script;
      script.expect("Print", "", wxID_NONE);
      printtextfile(nullptr, path, "Monaco", size);
      EXPECT_EQ(answer.shown, 1);
    }
    return cups.waitoutput(queue);
  }
  // The drawing printed in mode (Gprint's print mode) through the toolkit's print
  // dialog, which opens on the queue and is answered with it: what reaches the queue.
  std::string printgraphicsto(PrivateCups& cups, const std::string& queue, int mode)
  {
    fs::remove(cups.output(queue));
    setprintdestination(queue);  // the dialog opens on it
    PrintDialogAnswer answer(queue);
    {
      ModalScript script;
      okprintsettings(script, [mode](wxDialog* d) { selectmode(d, mode); });
      script.expect("Print", "", wxID_NONE);  // the toolkit's print dialog, answered above
      printgraphics(nullptr);
    }
    EXPECT_EQ(answer.shown, 1);
    return cups.waitoutput(queue);
  }
  // The zircon in a frame of 4 x 4 inches at offset 0 0 in colour on a grey background,
  // so that the frame's edges show, printed through the toolkit's own page set-up dialog
  // answered as a user does.
  static ::testing::AssertionResult greyframe()
  {
    ::testing::AssertionResult opened = opensample("zircon.vxm");
    if (!opened) return opened;
    restoreprintseams();
    sb.units = kUnitInches;
    sb.proutype = 1;
    sb.prframe[0] = sb.prframe[1] = 4;  // size across and down
    sb.prframe[2] = sb.prframe[3] = 0;  // offset across and down
    sb.prcolor = 1;
    sb.prbackgr = 1;
    sb.bgcolor = 0x808080;  // grey: the whole frame inked
    return ::testing::AssertionSuccess();
  }
  std::string fileuri;
  std::string fileformat = "ps";
  // The paper, orientation and margins (mm) the page set-up chooses, unless none.
  wxPaperSize paper = wxPAPER_NONE;
  wxPrintOrientation orientation = wxPORTRAIT;
  wxPoint margintl, marginbr;
};

TEST_F(RealPrinting, EachPrintModeReachesThePrinterChosenInThePrintDialog)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Q", PrivateCups::kPostScript, true));
  ASSERT_TRUE(cups.addqueue("Chosen", PrivateCups::kPostScript, false));
  ASSERT_TRUE(opensample("zircon.vxm"));
  // The picture in the frame of the start-up defaults, on Letter paper inside margins.
  ASSERT_EQ(sb.proutype, 1);
  paper = wxPAPER_LETTER;
  margintl = {25, 20};
  marginbr = {10, 10};
  struct Row {
    const char* what;
    int mode;
    const char* holds;  // text the job holds
  } rows[] = {{"standard", 0, "%%Page:"}, {"Direct PostScript", 1, " m\r"}, {"bitmap", 2, "%%Page:"}};
  PageInk standard;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string out = printgraphicsto(cups, "Chosen", r.mode);
    ASSERT_FALSE(out.empty()) << "nothing reached the printer";
    EXPECT_NE(out.find(r.holds), std::string::npos);
    std::string gs;
    EXPECT_TRUE(gsreads(out, &gs)) << gs;
    EXPECT_FALSE(fs::exists(cups.output("Q")));
    // The page the printer prints: Direct PostScript as the Standard page.
    const std::vector<PageInk> pages = pagesink(psfileof(dir, "queue", out), std::string("queue-") + r.what);
    ASSERT_EQ(pages.size(), 1u);
    if (r.mode == 0) standard = pages[0];
    if (r.mode == 1) samepage(pages, standard);
  }
}

TEST_F(RealPrinting, PrintToFileWritesTheFileNamedInThePrintDialog)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Q", PrivateCups::kPostScript, true));
  ASSERT_TRUE(opensample("zircon.vxm"));
  // The picture with its face labels on the whole of an A4 page without margins.
  sb.proutype = 0;
  paper = wxPAPER_A4;
  cb.labels = 1;
  struct Row {
    const char* what;
    int mode;
    const char* holds;
  } rows[] = {{"standard", 0, "%%Page:"}, {"Direct PostScript", 1, " m\r"}};
  PageInk standard;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string path = dir + "/" + std::to_string(r.mode) + " printed.ps";
    fs::remove(path);
    forgetpageformat();  // the page set-up names the file
    fileuri = std::string(wxFileName::FileNameToURL(wxFileName(path)).utf8_str());
    PrintDialogAnswer answer("Print to File");
    {
      ModalScript script;
      okprintsettings(script, [&r](wxDialog* d) { selectmode(d, r.mode); });
      script.expect("Print", "", wxID_NONE);  // the toolkit's print dialog, answered above
      printgraphics(nullptr);
    }
    EXPECT_EQ(answer.shown, 1);
    const std::string out = dev::slurp(path);
    ASSERT_FALSE(out.empty()) << "no file " << path;
    EXPECT_NE(out.find(r.holds), std::string::npos);
    std::string gs;
    EXPECT_TRUE(gsreads(out, &gs)) << gs;
    EXPECT_FALSE(fs::exists(cups.output("Q")));
    // The labels at their size in points.
    std::vector<double> sizes;
    const std::vector<std::string> text = words(pagetext(path, &sizes));
    EXPECT_NE(std::find(text.begin(), text.end(), "100"), text.end());
    ASSERT_FALSE(sizes.empty());
    EXPECT_NEAR(*std::min_element(sizes.begin(), sizes.end()), cb.labfontsize, 0.1);
    EXPECT_NEAR(*std::max_element(sizes.begin(), sizes.end()), cb.labfontsize, 0.1);
    const std::vector<PageInk> pages = pagesink(path, std::string("file-") + r.what);
    ASSERT_EQ(pages.size(), 1u);
    if (r.mode == 0) standard = pages[0];
    if (r.mode == 1) samepage(pages, standard);
  }
}

// The page set-up made for a printer whose own default paper is another: each Page
// Setup opens on the paper and orientation in force, and applying it keeps them.
TEST_F(RealPrinting, PageSetupOpensOnTheSetUpInForce)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Q", PrivateCups::kPostScript, true));  // its default paper: Letter
  restoreprintseams();
  {
    PageSetupAnswer answer("Q", true, "iso_a3", GTK_PAGE_ORIENTATION_LANDSCAPE);
    pagesetup(nullptr);
    ASSERT_EQ(answer.shown, 1);
  }
  for (int reopened = 1; reopened <= 2; reopened++) {
    SCOPED_TRACE(reopened);
    PageSetupAnswer answer("Q", false);
    pagesetup(nullptr);
    ASSERT_EQ(answer.shown, 1);
    EXPECT_EQ(answer.seenpaper, "iso_a3");
    EXPECT_EQ(answer.seenorientation, GTK_PAGE_ORIENTATION_LANDSCAPE);
  }
}

// Each print mode on A4 portrait and A3 landscape, full page and a frame of 4 x 4
// inches at 1 inch across and 2 down from the printable page's corner, as the
// printer's queue prints it: a page of the paper and orientation of the page set-up;
// full page, the drawing fitted to the printable page and centred on it; in the frame,
// the whole drawing centred in it. In black and white, the shaded faces filled with
// patterns of black dots: the Standard page holds as much ink as the Bitmap page, whose
// patterns the program draws into its own raster.
TEST_F(RealPrinting, EachPrintModeFillsThePageOrTheFrameOnThePaperOfThePageSetup)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Q", PrivateCups::kPostScript, true));
  ASSERT_TRUE(opensample("zircon.vxm"));
  sb.units = kUnitInches;
  sb.prcolor = 0;
  sb.prpatterns = 1;
  cb.shadeon = 1;
  struct Paper {
    const char* what;
    wxPaperSize id;
    wxPrintOrientation orientation;
    int width, height;  // points
  } papers[] = {{"A4 portrait", wxPAPER_A4, wxPORTRAIT, 595, 842},
                {"A3 landscape", wxPAPER_A3, wxLANDSCAPE, 1191, 842}};
  struct Mode {
    const char* what;
    int mode;
  } modes[] = {{"Standard", 0}, {"Direct PostScript", 1}, {"Bitmap", 2}};
  for (const Paper& p : papers) {
    forgetpageformat();  // the next print sets this paper up
    paper = p.id;
    orientation = p.orientation;
    double standardink[2] = {0, 0};  // full page, frame
    for (const Mode& m : modes)
      for (int frame : {0, 1}) {
        const std::string what = std::string(p.what) + ", " + m.what + (frame ? ", frame" : ", full page");
        SCOPED_TRACE(what);
        sb.proutype = frame;
        sb.prframe[0] = sb.prframe[1] = 4;  // size across and down
        sb.prframe[2] = 1;                  // offset across
        sb.prframe[3] = 2;                  // offset down
        const std::string out = printgraphicsto(cups, "Q", m.mode);
        ASSERT_FALSE(out.empty()) << "nothing reached the printer";
        std::string name = what;
        std::replace(name.begin(), name.end(), ' ', '-');
        std::replace(name.begin(), name.end(), ',', '-');
        const std::vector<PageInk> pages = pagesink(psfileof(dir, "queue", out), "fit-" + name);
        ASSERT_EQ(pages.size(), 1u);
        const PageInk& page = pages[0];
        if (m.mode == 0) standardink[frame] = page.ink;
        if (m.mode == 2) {
          EXPECT_NEAR(page.ink, standardink[frame], standardink[frame] / 10)
              << "ink: Standard " << standardink[frame] << ", Bitmap " << page.ink;
        }
        wxRect b = page.box;
        if (p.orientation == wxLANDSCAPE && std::abs(page.size.x - p.height) <= 2) {
          // The toolkit sends a landscape page as the paper lies in the printer, its
          // picture turned a quarter left: turned back here.
          b = wxRect(page.size.y - b.GetBottom() - 1, b.x, b.height, b.width);
          EXPECT_NEAR(page.size.y, p.width, 2);
        } else {
          EXPECT_NEAR(page.size.x, p.width, 2);
          EXPECT_NEAR(page.size.y, p.height, 2);
        }
        const std::string box = "ink " + std::to_string(b.x) + " " + std::to_string(b.y) + " " +
                                std::to_string(b.width) + " " + std::to_string(b.height);
        const double cx = b.x + b.width / 2.0, cy = b.y + b.height / 2.0;
        if (frame) {
          // The frame from the printable page's corner, inside the printer's border:
          // from 72 to 360 points across and from 144 to 432 down beyond it.
          const double x0 = kPrinterBorder, y0 = kPrinterBorder;
          EXPECT_GE(b.x, x0 + 72 - 2) << box;
          EXPECT_GE(b.y, y0 + 144 - 2) << box;
          EXPECT_LE(b.GetRight(), x0 + 360 + 2) << box;
          EXPECT_LE(b.GetBottom(), y0 + 432 + 2) << box;
          EXPECT_NEAR(cx, x0 + 216, 10) << box;
          EXPECT_NEAR(cy, y0 + 288, 10) << box;
          EXPECT_GT(std::max(b.width, b.height), 288 / 2) << box;
        } else {
          EXPECT_NEAR(cx, p.width / 2.0, p.width * 0.03) << box;
          EXPECT_NEAR(cy, p.height / 2.0, p.height * 0.03) << box;
          EXPECT_GT(std::max(b.width / double(p.width), b.height / double(p.height)), 0.6) << box;
          EXPECT_LE(b.GetRight(), p.width) << box;
          EXPECT_LE(b.GetBottom(), p.height) << box;
        }
      }
  }
}

// The shaded topaz trilling, whose faces the other individuals cut into pieces, printed
// in each print mode to a PostScript file in colour: Ghostscript, which paints every
// pixel a fill touches, draws no line of a face's colour from one piece to another
// across the faces in front, nor a line of paper across the faces where the bitmap's
// bands meet.
TEST_F(RealPrinting, FacesCutIntoPiecesPrintWithoutSeamsInEachMode)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Q", PrivateCups::kPostScript, true));
  ASSERT_TRUE(opensample("topaz.vxm"));
  // Interpenetration with intercrystal edges: rotations 120 and 240 about [100].
  dev::setlaws({{2, {1, 0, 0}, 120, 0}, {2, {1, 0, 0}, 240, 0}}, 2);
  calcxtl();
  ASSERT_EQ(cb.nxtl, 3);
  cb.shadeon = 1;
  sb.hidelines = 1;
  sb.prcolor = 1;
  sb.proutype = 0;
  // The bitmap in bands of 206 rows of the whole page (16 bits a dot, of 300 per inch),
  // 49.44 points: most bands start between two points.
  sb.maxmem = 1000;
  paper = wxPAPER_A4;
  struct Mode {
    const char* what;
    int mode;
  } modes[] = {{"Standard", 0}, {"Direct-PostScript", 1}, {"Bitmap", 2}};
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.what);
    const std::string name = std::string("seams-") + m.what;
    const std::string path = dir + "/" + name + ".ps";
    fs::remove(path);
    forgetpageformat();  // the page set-up names the file
    fileuri = std::string(wxFileName::FileNameToURL(wxFileName(path)).utf8_str());
    PrintDialogAnswer answer("Print to File");
    {
      ModalScript script;
      okprintsettings(script, [&m](wxDialog* d) { selectmode(d, m.mode); });
      script.expect("Print", "", wxID_NONE);  // the toolkit's print dialog, answered above
      printgraphics(nullptr);
    }
    EXPECT_EQ(answer.shown, 1);
    ASSERT_TRUE(fs::exists(path)) << "no file " << path;
    const test::GsSeams g = test::gsseams(path, 300, name);
    ASSERT_TRUE(g.ok) << g.error;
    EXPECT_GT(g.colours, 10) << "the faces are not shaded";
    EXPECT_EQ(g.seams, 0) << "seam pixels, the first at " << g.x << ", " << g.y << " of " << g.w << " x " << g.h;
    // The bands of the bitmap meet: no strip of paper across the crystal's faces. (The
    // edges' black lines are a pixel of 300 per inch wide at least, and cross no face.)
    const PaperRun gap = paperacrossink(path, name + "-gaps");
    EXPECT_LE(gap.length, 3) << "paper between ink, " << gap.length << " pixels from " << gap.x << ", " << gap.y;
  }
}

// A drawing in a frame of 4 x 4 inches at offset 0 0 on A4 without margins, printed
// through a queue whose laser printer prints only inside the imageable area of its PPD,
// in Standard and in Direct PostScript: the frame starts at the corner of the
// printable page, and all of the drawing's ink lies inside the imageable area.
TEST_F(RealPrinting, TheFrameStartsAtTheCornerOfThePrintablePage)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Laser", laserppd(), true));
  ASSERT_TRUE(opensample("zircon.vxm"));
  sb.units = kUnitInches;
  sb.proutype = 1;
  sb.prframe[0] = sb.prframe[1] = 4;  // size across and down
  sb.prframe[2] = sb.prframe[3] = 0;  // offset across and down
  paper = wxPAPER_A4;
  // The imageable area as the sheet is read (72 dots per inch, y down from its top).
  const double sheet = 842;
  const double left = kLaserA4.left, top = sheet - kLaserA4.top;
  const double right = kLaserA4.right, bottom = sheet - kLaserA4.bottom;
  struct Mode {
    const char* what;
    int mode;
  } modes[] = {{"Standard", 0}, {"Direct PostScript", 1}};
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.what);
    forgetpageformat();
    const std::string out = printgraphicsto(cups, "Laser", m.mode);
    ASSERT_FALSE(out.empty()) << "nothing reached the printer";
    std::string name = std::string("laser-") + m.what;
    std::replace(name.begin(), name.end(), ' ', '-');
    const std::vector<PageInk> pages = pagesink(psfileof(dir, name, out), name);
    ASSERT_EQ(pages.size(), 1u);
    const wxRect b = pages[0].box;
    const std::string box = "ink " + std::to_string(b.x) + " " + std::to_string(b.y) + " " + std::to_string(b.width) +
                            " " + std::to_string(b.height);
    ASSERT_FALSE(b.IsEmpty());
    // Whole pixels of the rendering: a pixel from x to x + 1.
    EXPECT_GE(b.x, std::floor(left)) << box;
    EXPECT_GE(b.y, std::floor(top)) << box;
    EXPECT_LE(b.GetRight() + 1, std::ceil(right)) << box;
    EXPECT_LE(b.GetBottom() + 1, std::ceil(bottom)) << box;
    // The drawing centred in the frame of 288 points from the printable corner.
    EXPECT_NEAR(b.x + b.width / 2.0, left + 144, 6) << box;
    EXPECT_NEAR(b.y + b.height / 2.0, top + 144, 6) << box;
    EXPECT_GT(std::max(b.width, b.height), 288 * 0.9) << box;
  }
}

// A frame of 4 x 4 inches at offset 0 0, painted in a grey background so that its
// edges show, printed in each print mode through a queue whose printer has two papers
// of the A4 sheet, A4 and A4 (Small), on the paper chosen in the toolkit's page set-up
// dialog: a paper of the user's own A4 size with margins of 25 mm left and right and
// 30 mm top and bottom, A4 (Small) from the printer's list, upright and turned across,
// and a paper of 200 x 280 mm with the same margins. The frame's corner lies at the
// corner of the printable page: inside the margins of the paper and the imageable area
// the printer lists for it.
TEST_F(RealPrinting, TheFrameLiesInsideTheMarginsAndImageableAreaOfThePaperChosen)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Small", smalla4ppd(), true));
  ASSERT_TRUE(greyframe());
  constexpr double kPointsPerMm = 72 / 25.4;
  constexpr double kFrame = 4 * 72;  // points
  // The edges may lie two printer dots (of 300 per inch, the queue's resolution) off
  // the place asked for, one where the toolkit's DC places the page in whole dots and
  // one where it fills a rectangle, and are found to a dot of the rendering
  // (frameedges): points.
  constexpr double kSlack = 2 * 72.0 / 300 + 72.0 / 288;
  struct Paper {
    const char* what;
    std::function<bool(GtkPageSetupUnixDialog*)> choose;
    double width, height;  // the sheet as it lies under the page, points
    double left, top;      // the corner of the printable page, points from the sheet's top left corner
  } papers[] = {
      {"A4 of the user's own",
       [](GtkPageSetupUnixDialog* d) {
         choosecustompaper(d, 210, 297, 30, 30, 25, 25);
         return true;
       },
       210 * kPointsPerMm, 297 * kPointsPerMm, 25 * kPointsPerMm, 30 * kPointsPerMm},
      {"A4 (Small)",
       [](GtkPageSetupUnixDialog* d) { return choosepaper(d, "A4 (Small)", GTK_PAGE_ORIENTATION_PORTRAIT); }, 595, 842,
       kSmallA4.left, 842 - kSmallA4.top},
      // Across: the page's top along the sheet's left side, its left along the bottom.
      {"A4 (Small) across",
       [](GtkPageSetupUnixDialog* d) { return choosepaper(d, "A4 (Small)", GTK_PAGE_ORIENTATION_LANDSCAPE); }, 842, 595,
       kSmallA4.bottom, kSmallA4.left},
      {"200 x 280 mm",
       [](GtkPageSetupUnixDialog* d) {
         choosecustompaper(d, 200, 280, 30, 30, 25, 25);
         return true;
       },
       200 * kPointsPerMm, 280 * kPointsPerMm, 25 * kPointsPerMm, 30 * kPointsPerMm},
  };
  struct Mode {
    const char* what;
    int mode;
  } modes[] = {{"Standard", 0}, {"Direct PostScript", 1}, {"Bitmap", 2}};
  for (const Paper& p : papers) {
    SCOPED_TRACE(p.what);
    forgetpageformat();
    {
      PageSetupAnswer answer("Small", true, p.choose);
      pagesetup(nullptr);
      ASSERT_EQ(answer.shown, 1);
    }
    for (const Mode& m : modes) {
      SCOPED_TRACE(m.what);
      const std::string out = printgraphicsto(cups, "Small", m.mode);
      ASSERT_FALSE(out.empty()) << "nothing reached the printer";
      std::string name = std::string("paper-") + p.what + "-" + m.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
      FrameEdges e = frameedges(psfileof(dir, "queue", out), name);
      if (p.width > p.height && e.sheet.x < e.sheet.y) {
        // The toolkit sends a page across as the paper lies in the printer, its picture
        // turned a quarter left: turned back here.
        e = {e.sheet.y - e.bottom, e.left, e.sheet.y - e.top, e.right, wxSize(e.sheet.y, e.sheet.x)};
      }
      EXPECT_NEAR(e.sheet.x, p.width, 1);
      EXPECT_NEAR(e.sheet.y, p.height, 1);
      const std::string edges = "frame " + std::to_string(e.left) + " " + std::to_string(e.top) + " " +
                                std::to_string(e.right) + " " + std::to_string(e.bottom);
      // Inside the border, and the page starts at the next whole point at most.
      EXPECT_GE(e.left, p.left - kSlack) << edges;
      EXPECT_LE(e.left, p.left + 1 + kSlack) << edges;
      EXPECT_GE(e.top, p.top - kSlack) << edges;
      EXPECT_LE(e.top, p.top + 1 + kSlack) << edges;
      EXPECT_NEAR(e.right - e.left, kFrame, 2 * kSlack) << edges;
      EXPECT_NEAR(e.bottom - e.top, kFrame, 2 * kSlack) << edges;
    }
  }
}

// A4 (Small) of the queue's printer chosen in the toolkit's page set-up dialog,
// upright and across; the dialog opened again twice and answered with OK as it
// shows: each time it shows A4 (Small) with the imageable area the PPD lists for it
// (28 30 566 811), in that orientation, and the frame of 4 x 4 inches at offset 0 0
// printed after it in Standard mode still has its corner at the corner of that area.
// (Plain A4 has the same sheet, printed to 12 points from its edges.)
TEST_F(RealPrinting, PageSetupReopenedKeepsThePrintersPaper)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Small", smalla4ppd(), true));
  ASSERT_TRUE(greyframe());
  // The imageable area of A4 (Small) on the upright sheet of 595 x 842 points, as the
  // PPD lists it from the sheet's lower left corner: the margins, points.
  const double left = kSmallA4.left, bottom = kSmallA4.bottom;
  const double right = 595 - kSmallA4.right, top = 842 - kSmallA4.top;
  // As the frame test above: two printer dots of 300 per inch and a dot of the
  // rendering at 288 per inch, points.
  constexpr double kSlack = 2 * 72.0 / 300 + 72.0 / 288;
  struct Paper {
    const char* what;
    GtkPageOrientation orientation;
    double x, y;  // the corner of the printable page, points from the top left corner of the sheet as it is read
  } papers[] = {
      {"upright", GTK_PAGE_ORIENTATION_PORTRAIT, left, top},
      // The page's top along the sheet's left side, its left along the bottom.
      {"across", GTK_PAGE_ORIENTATION_LANDSCAPE, bottom, left},
  };
  for (const Paper& p : papers) {
    SCOPED_TRACE(p.what);
    forgetpageformat();
    {
      const GtkPageOrientation orientation = p.orientation;
      PageSetupAnswer answer("Small", true, [orientation](GtkPageSetupUnixDialog* d) {
        return choosepaper(d, "A4 (Small)", orientation);
      });
      pagesetup(nullptr);
      ASSERT_EQ(answer.shown, 1);
    }
    for (int reopened = 1; reopened <= 2; reopened++) {
      SCOPED_TRACE("reopened " + std::to_string(reopened));
      std::string shown;
      GtkPageOrientation orientation = GTK_PAGE_ORIENTATION_PORTRAIT;
      double margins[4] = {-1, -1, -1, -1};  // top, bottom, left, right of the upright sheet
      {
        PageSetupAnswer answer("Small", false, [&](GtkPageSetupUnixDialog* d) {
          GtkPageSetup* setup = gtk_page_setup_unix_dialog_get_page_setup(d);
          shown = gtk_paper_size_get_display_name(gtk_page_setup_get_paper_size(setup));
          orientation = gtk_page_setup_get_orientation(setup);
          margins[0] = gtk_page_setup_get_top_margin(setup, GTK_UNIT_POINTS);
          margins[1] = gtk_page_setup_get_bottom_margin(setup, GTK_UNIT_POINTS);
          margins[2] = gtk_page_setup_get_left_margin(setup, GTK_UNIT_POINTS);
          margins[3] = gtk_page_setup_get_right_margin(setup, GTK_UNIT_POINTS);
          g_object_unref(setup);
          return true;  // OK as it shows
        });
        pagesetup(nullptr);
        ASSERT_EQ(answer.shown, 1);
      }
      EXPECT_EQ(shown, "A4 (Small)");
      EXPECT_EQ(orientation, p.orientation);
      EXPECT_NEAR(margins[0], top, 0.5);
      EXPECT_NEAR(margins[1], bottom, 0.5);
      EXPECT_NEAR(margins[2], left, 0.5);
      EXPECT_NEAR(margins[3], right, 0.5);
    }
    const std::string out = printgraphicsto(cups, "Small", 0);
    ASSERT_FALSE(out.empty()) << "nothing reached the printer";
    const std::string name = std::string("reopened-small-") + p.what;
    FrameEdges e = frameedges(psfileof(dir, "queue", out), name);
    if (p.orientation == GTK_PAGE_ORIENTATION_LANDSCAPE && e.sheet.x < e.sheet.y)  // turned back, as above
      e = {e.sheet.y - e.bottom, e.left, e.sheet.y - e.top, e.right, wxSize(e.sheet.y, e.sheet.x)};
    const std::string edges = "frame " + std::to_string(e.left) + " " + std::to_string(e.top) + " " +
                              std::to_string(e.right) + " " + std::to_string(e.bottom);
    EXPECT_GE(e.left, p.x - kSlack) << edges;
    EXPECT_LE(e.left, p.x + 1 + kSlack) << edges;
    EXPECT_GE(e.top, p.y - kSlack) << edges;
    EXPECT_LE(e.top, p.y + 1 + kSlack) << edges;
  }
}

// Direct PostScript printed to a file writes the format chosen in the print dialog:
// PostScript, or PDF made from it; SVG is refused with a message and writes nothing.
TEST_F(RealPrinting, DirectPostScriptToFileWritesTheFormatChosen)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Q", PrivateCups::kPostScript, true));
  ASSERT_TRUE(opensample("zircon.vxm"));
  sb.proutype = 0;
  paper = wxPAPER_A4;
  struct Row {
    const char* format;
    const char* starts;  // the file's first bytes; empty: no file, a message
  } rows[] = {{"pdf", "%PDF-"}, {"ps", "%!PS"}, {"svg", ""}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.format);
    const std::string path = dir + "/output 100%." + r.format;
    fs::remove(path);
    forgetpageformat();  // the page set-up names the file
    fileuri = std::string(wxFileName::FileNameToURL(wxFileName(path)).utf8_str());
    fileformat = r.format;
    PrintDialogAnswer answer("Print to File");
    {
      ModalScript script;
      okprintsettings(script, [](wxDialog* d) { selectmode(d, 1); });
      script.expect("Print", "", wxID_NONE);
      if (!*r.starts)
        script.expect("Error",
                      "Printing - Direct PostScript cannot be written as SVG: choose PDF or PostScript in the print "
                      "dialog; nothing was printed",
                      wxID_OK);
      printgraphics(nullptr);
    }
    EXPECT_EQ(answer.shown, 1);
    if (!*r.starts) {
      EXPECT_FALSE(fs::exists(path));
      continue;
    }
    const std::string out = dev::slurp(path);
    ASSERT_FALSE(out.empty()) << "no file " << path;
    EXPECT_EQ(out.rfind(r.starts, 0), 0u) << out.substr(0, 16);
    // Rendered from a copy: Ghostscript would read the % of the name as a page number.
    const std::string copy = dir + "/tofile." + r.format;
    fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
    const std::vector<PageInk> pages = pagesink(copy, std::string("tofile-") + r.format);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NEAR(pages[0].size.x, 595, 2);
    EXPECT_GT(pages[0].box.width, 72);
  }
  EXPECT_FALSE(fs::exists(cups.output("Q")));
}

// The RESULTS report printed from the text window's file through the print dialog, to
// a queue and to a file: every column on the page between the margins, on A4 and on
// Letter, and on the queue's sheets within what its printer can print. A text that
// fits prints at the window's size; a wider one gets a smaller size, and at the
// smallest one its lines break.
TEST_F(RealPrinting, ResultsKeepEveryColumnBetweenTheMargins)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Q", PrivateCups::kPostScript, true));
  ASSERT_TRUE(opensample("zircon.vxm"));
  sb.startdir = dir.c_str();
  writeresults();
  const std::string report = dir + "/RESULTS.VXO";
  const std::string expected = dev::slurp(report);
  ASSERT_NE(expected.find("Form Total"), std::string::npos);
  ASSERT_NE(expected.find("4.8632"), std::string::npos);  // the right-hand column
  sb.prdialog = 1;                                        // as the text window prints
  struct Row {
    const char* what;
    wxPaperSize paper;
    double width;             // points
    int size;                 // the window's font size
    double left, right;       // margins, inches
    double minsize, maxsize;  // the size printed
  } rows[] = {
      {"A4 without margins", wxPAPER_A4, 595, 10, 0, 0, 10, 10},
      {"Letter without margins", wxPAPER_LETTER, 612, 10, 0, 0, 10, 10},
      {"A4, a large font", wxPAPER_A4, 595, 16, 0.8, 0.8, 6, 15},
      {"Letter, wide margins", wxPAPER_LETTER, 612, 12, 3, 3, 6, 6},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    sb.margins[0] = r.right;
    sb.margins[1] = r.left;
    sb.margins[2] = sb.margins[3] = 0.3;
    paper = r.paper;
    // Print to File, then the queue.
    const std::string path = dir + "/results.ps";
    fs::remove(path);
    forgetpageformat();  // the page set-up chooses the paper and names the file
    fileuri = std::string(wxFileName::FileNameToURL(wxFileName(path)).utf8_str());
    {
      PrintDialogAnswer answer("Print to File");
      ModalScript script;
      script.expect("Print", "", wxID_NONE);
      printtextfile(nullptr, report, "Monaco", r.size);
      EXPECT_EQ(answer.shown, 1);
    }
    forgetpageformat();
    fileuri.clear();
    const std::string queued = printtextto(cups, "Q", report, r.size);
    ASSERT_FALSE(queued.empty()) << "nothing reached the printer";
    ASSERT_TRUE(fs::exists(path)) << "no file " << path;

    // The file's text: every word of the report, in order, at the size expected.
    std::vector<double> sizes;
    EXPECT_EQ(words(pagetext(path, &sizes)), words(expected));
    ASSERT_FALSE(sizes.empty());
    EXPECT_GE(*std::min_element(sizes.begin(), sizes.end()), r.minsize - 0.05);
    EXPECT_LE(*std::max_element(sizes.begin(), sizes.end()), r.maxsize + 0.05);
    // Both pages inside the margins (72 dots per inch: a dot is a point); the queue's
    // also inside the border its printer cannot print on, and where the margins clear
    // that border, as the file's.
    const std::vector<PageInk> filed = pagesink(path, std::string("results-file-") + r.what);
    const std::vector<PageInk> printed =
        pagesink(psfileof(dir, "results-queue", queued), std::string("results-queue-") + r.what);
    ASSERT_FALSE(filed.empty());
    ASSERT_FALSE(printed.empty());
    for (std::size_t p = 0; p < filed.size(); p++) {
      const wxRect f = filed[p].box;
      EXPECT_GE(f.x, 72 * r.left - 1) << p;
      EXPECT_LE(f.GetRight(), r.width - 72 * r.right) << p;
    }
    const double left = std::max(72 * r.left, kPrinterBorder), right = std::max(72 * r.right, kPrinterBorder);
    for (std::size_t p = 0; p < printed.size(); p++) {
      const wxRect q = printed[p].box;
      EXPECT_GE(q.x, left - 1) << p;
      EXPECT_LE(q.GetRight(), r.width - right) << p;
    }
    if (72 * r.left < kPrinterBorder || 72 * r.right < kPrinterBorder) continue;
    ASSERT_EQ(printed.size(), filed.size());
    for (std::size_t p = 0; p < filed.size(); p++) {
      const wxRect f = filed[p].box, q = printed[p].box;
      EXPECT_NEAR(q.x, f.x, 2) << p;
      EXPECT_NEAR(q.GetRight(), f.GetRight(), 2) << p;
      EXPECT_NEAR(q.y, f.y, 2) << p;
      EXPECT_NEAR(q.GetBottom(), f.GetBottom(), 2) << p;
      EXPECT_NEAR(printed[p].ink, filed[p].ink, filed[p].ink / 5) << p;
    }
  }
}

// The RESULTS of the Carlsbad twin with its angles, its first 66 lines and a blank one
// (67 lines, the length of the whole report before it listed each face of a twin),
// printed at 10 points with Page Margins of 0 through a queue whose printer prints
// only from 12 points in (its PPD), on A4 portrait and on A3 landscape: every sheet
// holds lines of the report from its top down (no sheet goes out blank or with its
// footer alone), and all the ink of every sheet lies inside the printable area.
TEST_F(RealPrinting, ResultsFillTheirSheetsInsideThePrintableArea)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Q", PrivateCups::kPostScript, true));
  ASSERT_TRUE(opensample("orthoclase-carlsbad.vxm"));
  sb.listangles = 1;  // the angles between edges listed
  sb.startdir = dir.c_str();
  writeresults();
  const std::string report = dir + "/RESULTS.VXO";
  std::string text = dev::slurp(report);
  ASSERT_GT(count(text, "\n"), 66);
  std::size_t end = 0;
  for (int n = 0; n < 66; n++) end = text.find('\n', end) + 1;
  ASSERT_TRUE(dev::spill(report, text.substr(0, end) + "\n"));
  ASSERT_EQ(count(dev::slurp(report), "\n"), 67);
  std::fill(std::begin(sb.margins), std::end(sb.margins), 0.0);
  sb.prdialog = 1;  // as the text window prints
  struct Paper {
    const char* what;
    wxPaperSize id;
    wxPrintOrientation orientation;
    int width, height;  // points, as the sheet is read
  } papers[] = {{"A4 portrait", wxPAPER_A4, wxPORTRAIT, 595, 842},
                {"A3 landscape", wxPAPER_A3, wxLANDSCAPE, 1191, 842}};
  for (const Paper& p : papers) {
    SCOPED_TRACE(p.what);
    paper = p.id;
    orientation = p.orientation;
    forgetpageformat();  // the page set-up chooses the paper
    const std::string out = printtextto(cups, "Q", report, 10);
    ASSERT_FALSE(out.empty()) << "nothing reached the printer";
    std::string name = std::string("results-area-") + p.what;
    std::replace(name.begin(), name.end(), ' ', '-');
    const std::vector<PageInk> pages = pagesink(psfileof(dir, name, out), name);
    ASSERT_FALSE(pages.empty());
    for (std::size_t n = 0; n < pages.size(); n++) {
      SCOPED_TRACE("sheet " + std::to_string(n + 1) + " of " + std::to_string(pages.size()));
      wxRect b = pages[n].box;
      if (p.orientation == wxLANDSCAPE && std::abs(pages[n].size.x - p.height) <= 2)
        b = wxRect(pages[n].size.y - b.GetBottom() - 1, b.x, b.height, b.width);  // as the sheet is read
      const std::string box = "ink " + std::to_string(b.x) + " " + std::to_string(b.y) + " " + std::to_string(b.width) +
                              " " + std::to_string(b.height);
      ASSERT_FALSE(b.IsEmpty()) << "a blank sheet";
      EXPECT_LT(b.y, 72) << "no lines at the top: " << box;
      EXPECT_GE(b.x, kPrinterBorder) << box;
      EXPECT_GE(b.y, kPrinterBorder) << box;
      EXPECT_LE(b.GetRight(), p.width - kPrinterBorder - 1) << box;
      EXPECT_LE(b.GetBottom(), p.height - kPrinterBorder - 1) << box;
    }
  }
}

// A text file with a line wider than any sheet, printed with Page Margins of 0 on A4
// (Small), chosen in the toolkit's page set-up dialog from the printer's papers,
// upright and across: all the ink of its sheet lies inside the imageable area the
// printer lists for A4 (Small), turned with the page across.
TEST_F(RealPrinting, TextStaysInsideTheImageableAreaOfThePaperChosen)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Small", smalla4ppd(), true));
  restoreprintseams();  // the toolkit's page set-up dialog, answered as a user does
  const std::string path = dir + "/wide.txt";
  std::string text;
  for (int n = 1; n <= 20; n++) text += "Line " + std::to_string(n) + " of the text\n";
  for (int n = 0; n < 40; n++) text += "WIDE ";
  text += "\n";
  ASSERT_TRUE(dev::spill(path, text));
  std::fill(std::begin(sb.margins), std::end(sb.margins), 0.0);
  sb.prdialog = 1;  // as the text window prints
  struct Paper {
    const char* what;
    GtkPageOrientation orientation;
    double left, top, right, bottom;  // the imageable area on the sheet as it is read, points
  } papers[] = {
      {"upright", GTK_PAGE_ORIENTATION_PORTRAIT, kSmallA4.left, 842 - kSmallA4.top, kSmallA4.right,
       842 - kSmallA4.bottom},
      // The page's top along the sheet's left side, its left along the bottom.
      {"across", GTK_PAGE_ORIENTATION_LANDSCAPE, kSmallA4.bottom, kSmallA4.left, kSmallA4.top, kSmallA4.right},
  };
  for (const Paper& p : papers) {
    SCOPED_TRACE(p.what);
    forgetpageformat();
    {
      const GtkPageOrientation orientation = p.orientation;
      PageSetupAnswer answer("Small", true, [orientation](GtkPageSetupUnixDialog* d) {
        return choosepaper(d, "A4 (Small)", orientation);
      });
      pagesetup(nullptr);
      ASSERT_EQ(answer.shown, 1);
    }
    const std::string out = printtextto(cups, "Small", path, 10);
    ASSERT_FALSE(out.empty()) << "nothing reached the printer";
    const std::string name = std::string("text-small-") + p.what;
    const std::vector<PageInk> pages = pagesink(psfileof(dir, name, out), name);
    ASSERT_EQ(pages.size(), 1u);
    wxRect b = pages[0].box;
    if (p.orientation == GTK_PAGE_ORIENTATION_LANDSCAPE && pages[0].size.x < pages[0].size.y)
      b = wxRect(pages[0].size.y - b.GetBottom() - 1, b.x, b.height, b.width);  // as the sheet is read
    const std::string box = "ink " + std::to_string(b.x) + " " + std::to_string(b.y) + " " + std::to_string(b.width) +
                            " " + std::to_string(b.height);
    ASSERT_FALSE(b.IsEmpty()) << "a blank sheet";
    // Whole pixels of the rendering: a pixel from x to x + 1. A line starts at the
    // area's side, and its first letter may reach a point before it.
    EXPECT_GE(b.x, std::floor(p.left) - 1) << box;
    EXPECT_GE(b.y, std::floor(p.top)) << box;
    EXPECT_LE(b.GetRight() + 1, std::ceil(p.right)) << box;
    EXPECT_LE(b.GetBottom() + 1, std::ceil(p.bottom)) << box;
  }
}

TEST_F(RealPrinting, CancelledPrintDialogSendsNothing)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Q", PrivateCups::kPostScript, true));
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    PrintDialogAnswer answer("", true);
    {
      ModalScript script;
      okprintsettings(script, [mode](wxDialog* d) { selectmode(d, mode); });
      script.expect("Print", "", wxID_NONE);
      printgraphics(nullptr);
    }
    EXPECT_EQ(answer.shown, 1);
  }
  std::string jobs;
  ASSERT_TRUE(cups.alljobs(jobs));
  EXPECT_EQ(jobs, "");
}

TEST_F(RealPrinting, TextFileReachesThePrinterChosenInThePrintDialog)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Q", PrivateCups::kPostScript, true));
  ASSERT_TRUE(cups.addqueue("Chosen", PrivateCups::kPostScript, false));
  const std::string path = dir + "/results.txt";
  {
    std::ofstream out(path);
    for (int i = 1; i <= 150; i++) out << "result line " << i << "\n";
  }
  sb.prdialog = 1;  // as the text window prints
  const std::string out = printtextto(cups, "Chosen", path, 10);
  ASSERT_FALSE(out.empty()) << "nothing reached the printer";
  EXPECT_GE(count(out, "%%Page: "), 2);  // 150 lines of 10 points
  std::string gs;
  EXPECT_TRUE(gsreads(out, &gs)) << gs;
  EXPECT_FALSE(fs::exists(cups.output("Q")));
}

TEST_F(RealPrinting, TextThatNoPrinterTakesIsTold)
{
  PrivateCups cups;  // a server without printers
  ASSERT_TRUE(cups.ok()) << cups.error;
  const std::string path = dir + "/results.txt";
  std::ofstream(path) << "result line 1\n";
  sb.prdialog = 0;
  {
    ModalScript script;
    script.expect("Print", "", wxID_NONE);  // the toolkit's print, without its dialog
    script.expect("Error", "Printing - nothing could be sent to the printer (none chosen): nothing was printed",
                  wxID_OK);
    printtextfile(nullptr, path, "Monaco", 10);
  }
}

// --- the graphics window's Print ----------------------------------------------------------

namespace {

// Printing from the graphics window with the system's dialogs replaced: the page
// set-up is accepted, the print dialog cancelled.
class WindowPrint : public CubeTest {
protected:
  void SetUp() override
  {
    CubeTest::SetUp();
    forgetpageformat();
    auto& s = printseams();
    s.pagesetupdialog = [](wxWindow*, wxPageSetupDialogData&, std::optional<PageBorder>&) { return 0; };
    s.printdialog = [](wxWindow*, wxPrintDialogData&) { return kPrintCancelled; };
    s.print = [](wxWindow*, wxPrintout&, wxPrintDialogData&, bool) { return kPrintCancelled; };
  }
  void TearDown() override
  {
    restoreprintseams();
    forgetpageformat();
    CubeTest::TearDown();
  }
  // Print from the window; the print settings are answered with button after their
  // print mode and whether it can be changed are noted.
  void print(int button)
  {
    ModalScript script;
    script.expect("Print Structure Image", "", wxID_NONE, live([&](wxDialog* d) {
                    auto* modes = control<wxRadioBox>(d, kGprintMode);
                    opened = modes->GetSelection();
                    changeable = modes->IsEnabled();
                    click(d, button);
                  }));
    command(g, id::Print);
  }
  int opened = -1;
  bool changeable = true;
};

}  // namespace

// In the OpenGL draw modes Bitmap is the only print mode; OK stores it as it stores
// every setting, so the settings reopen on Bitmap in the 2D drawing too.
TEST_F(WindowPrint, BitmapPrintedInOpenGLIsKept)
{
  sb.prdirectps = 1;  // Direct PostScript chosen before
  sb.prbitmap = 0;
  command(g, id::DrawGL);
  ASSERT_EQ(sb.drawmode, kDrawGL);
  print(wxID_OK);
  EXPECT_EQ(opened, 2);
  EXPECT_FALSE(changeable);
  EXPECT_EQ(sb.prbitmap, 1);
  EXPECT_EQ(sb.prdirectps, 0);
  command(g, id::Draw2D);
  ASSERT_EQ(sb.drawmode, kDraw2D);
  print(wxID_CANCEL);
  EXPECT_EQ(opened, 2);
  EXPECT_TRUE(changeable);
}

TEST(DcPortTest, DrawsWhereTheRasterPortDraws)
{
  wxBitmap bmp(60, 40, 24);
  wxMemoryDC dc(bmp);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  {
    DcPort port(dc, {4, 2}, 72);
    port.rgbforecolor({65535, 0, 0});
    port.paintrect({0, 0, 10, 10});  // at (4, 2) on the DC
    port.setorigin(-20, 0);          // local (0, 0) now at DC (24, 2)
    port.rgbforecolor({0, 0, 65535});
    port.paintrect({0, 0, 5, 5});
    port.setorigin(0, 0);
    port.cliprect({30, 0, 40, 40});
    port.rgbforecolor({0, 65535, 0});
    port.paintrect({30, 20, 50, 30});  // cut at local x 40
    qd::Raster r;
    ASSERT_TRUE(r.create(4, 4, 32));
    for (int y = 0; y < 4; y++)
      for (int x = 0; x < 4; x++) r.setpixel(x, y, x < 2 ? qd::RGBColor{0, 0, 0} : qd::RGBColor{65535, 65535, 0});
    port.cliprect({0, 0, 60, 40});
    port.copybits(r, {0, 0, 4, 4}, {0, 30, 4, 34});
  }
  dc.SelectObject(wxNullBitmap);
  wxImage img = bmp.ConvertToImage();
  auto at = [&](int x, int y) {
    return std::vector<int>{img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y)};
  };
  struct Row {
    int x, y;
    std::vector<int> rgb;
  } rows[] = {
      {4, 2, {255, 0, 0}},     {13, 11, {255, 0, 0}},   {14, 12, {255, 255, 255}}, {3, 2, {255, 255, 255}},
      {24, 2, {0, 0, 255}},    {28, 6, {0, 0, 255}},    {29, 7, {255, 255, 255}},  {34, 22, {0, 255, 0}},
      {43, 31, {0, 255, 0}},   {44, 31, {255, 255, 255}}, {4, 32, {0, 0, 0}},      {7, 32, {255, 255, 0}},
  };
  for (const Row& r : rows) EXPECT_EQ(at(r.x, r.y), r.rgb) << r.x << "," << r.y;
}

TEST(DcPortTest, TextStandsOnItsBaseLine)
{
  wxBitmap bmp(200, 60, 24);
  wxMemoryDC dc(bmp);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  int width = 0;
  qd::FontInfo fi{};
  {
    DcPort port(dc, {0, 0}, 72);
    port.textfont("Monaco");
    port.textsize(20);
    fi = port.getfontinfo();
    width = port.stringwidth("HHHH");
    port.moveto(10, 40);
    port.drawstring("HHHH");
    EXPECT_EQ(port.getpen().h, 10 + width);
  }
  dc.SelectObject(wxNullBitmap);
  wxImage img = bmp.ConvertToImage();
  int top = 60, bottom = -1;
  for (int y = 0; y < 60; y++)
    for (int x = 0; x < 200; x++)
      if (img.GetRed(x, y) < 128) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  EXPECT_GT(fi.ascent, 10);
  EXPECT_LE(bottom, 40);     // capitals end on the base line
  EXPECT_GE(bottom, 37);
  EXPECT_GE(top, 40 - fi.ascent);
  EXPECT_GT(width, 20);
}

}  // namespace vx::test
