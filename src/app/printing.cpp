#include "app/printing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/gtk/print.h>
#include <wx/paper.h>
#include <wx/print.h>
#include <wx/printdlg.h>

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include "app/dcport.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "dialogs/base/modedialog.h"
#include "dialogs/base/wxutil.h"
#include "dialogs/output/gprint.h"
#include "draw/device.h"
#include "output/cupsprint.h"
#include "output/printpage.h"

namespace vx {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72.0;
constexpr int kMaxPageRange = 9999;  // the print dialog's page range of a picture

std::unique_ptr<wxPageSetupDialogData> pageformat;

// The border of a sheet, in points on each side.
using Border = PageBorder;

// What the page set-up told of the kept format's paper beyond the format: the border
// of the upright sheet outside what may be printed on it (PrintSeams::pagesetupdialog).
std::optional<Border> paperarea;

// The border the toolkit's page set-up dialog tells of the paper chosen, when it is
// answered with OK (data: the std::optional<Border> it goes to). The toolkit keeps
// only the paper's name or size and the orientation of the answer: it copies the
// dialog's margins into the format for a paper of a size it has no name for alone,
// and takes a printer's paper of a known size for the paper of that name, whatever its
// imageable area (A4 (Small) becomes A4). The dialog's page set-up has them all: its
// margins are the border of the upright sheet, the imageable area the printer lists
// for its paper, or the margins set for a paper of the user's own size. A standard
// paper formatted for any printer has the toolkit's default margins, which tell
// nothing of a printer: no border then.
gboolean pagesetupanswered(GSignalInvocationHint* /*hint*/, guint count, const GValue* values, gpointer data)
{
  if (count < 2 || !G_VALUE_HOLDS_OBJECT(&values[0])) return TRUE;
  GObject* object = static_cast<GObject*>(g_value_get_object(&values[0]));
  if (!GTK_IS_PAGE_SETUP_UNIX_DIALOG(object)) return TRUE;
  auto* area = static_cast<std::optional<Border>*>(data);
  area->reset();
  const int response = G_VALUE_HOLDS_INT(&values[1]) ? g_value_get_int(&values[1]) : GTK_RESPONSE_NONE;
  if (response != GTK_RESPONSE_OK && response != GTK_RESPONSE_APPLY) return TRUE;
  auto* dialog = GTK_PAGE_SETUP_UNIX_DIALOG(object);
  GtkPageSetup* setup = gtk_page_setup_unix_dialog_get_page_setup(dialog);
  if (!setup) return TRUE;
  GtkPrintSettings* settings = gtk_page_setup_unix_dialog_get_print_settings(dialog);
  const char* printer = settings ? gtk_print_settings_get(settings, "format-for-printer") : nullptr;
  const bool custom = gtk_paper_size_is_custom(gtk_page_setup_get_paper_size(setup));
  if ((printer && *printer) || custom)
    *area = Border{gtk_page_setup_get_top_margin(setup, GTK_UNIT_POINTS),
                   gtk_page_setup_get_bottom_margin(setup, GTK_UNIT_POINTS),
                   gtk_page_setup_get_left_margin(setup, GTK_UNIT_POINTS),
                   gtk_page_setup_get_right_margin(setup, GTK_UNIT_POINTS)};
  g_object_unref(setup);
  return TRUE;
}

// The toolkit's page set-up dialog, opened on the paper and orientation of format.
// Formatting for a printer, the dialog selects that printer's own default paper as
// soon as the printer is listed, whatever the format holds; so it opens formatting
// for any printer, and the format keeps its printer unless another one is chosen.
// The border of the paper chosen is taken from the dialog's own answer
// (pagesetupanswered); the format keeps no margins of the dialog, which the toolkit
// gives it rounded to millimetres for some papers and leaves from an earlier paper
// for others.
int defaultpagesetup(wxWindow* parent, wxPageSetupDialogData& format, std::optional<Border>& area)
{
  const wxString printer = format.GetPrintData().GetPrinterName();
  wxPageSetupDialogData shown = format;
  shown.GetPrintData().SetPrinterName(wxString());
  wxPageSetupDialog dlg(parent, &shown);
  std::optional<Border> answered;
  // The dialog's class (and its signals) may not exist before the first dialog.
  g_type_class_unref(g_type_class_ref(GTK_TYPE_PAGE_SETUP_UNIX_DIALOG));
  const guint response = g_signal_lookup("response", GTK_TYPE_DIALOG);
  const gulong hook = response ? g_signal_add_emission_hook(response, 0, pagesetupanswered, &answered, nullptr) : 0;
  const int status = dlg.ShowModal();
  if (hook) g_signal_remove_emission_hook(response, hook);
  if (status != wxID_OK) return kPrintCancelled;
  format = dlg.GetPageSetupDialogData();
  if (format.GetPrintData().GetPrinterName().empty()) format.GetPrintData().SetPrinterName(printer);
  format.SetMarginTopLeft(wxPoint(0, 0));
  format.SetMarginBottomRight(wxPoint(0, 0));
  area = answered;
  return 0;
}

// What the user chose in the print dialog on its own.
struct DialogChoice {
  wxGtkPrintNativeData* native = nullptr;
  bool accepted = false;
  std::string uri;  // the file of "Print to File"
};

// The toolkit's print dialog belongs to a print operation of its own that, once the
// user accepts, starts a print without pages and is dropped: the program's page never
// reaches the printer that way. At its start the choices are kept and that print
// is cancelled before it makes a job.
void dialogaccepted(GtkPrintOperation* op, GtkPrintContext* /*context*/, gpointer data)
{
  auto* choice = static_cast<DialogChoice*>(data);
  if (GtkPrintSettings* chosen = gtk_print_operation_get_print_settings(op)) {
    choice->native->SetPrintConfig(chosen);
    const char* uri = gtk_print_settings_get(chosen, GTK_PRINT_SETTINGS_OUTPUT_URI);
    if (uri) choice->uri = uri;
  }
  choice->accepted = true;
  gtk_print_operation_cancel(op);
}

int defaultprintdialog(wxWindow* parent, wxPrintDialogData& settings)
{
  wxPrintDialog dlg(parent, &settings);
  // The GTK port's print data is GTK's, with a print operation of its own.
  auto* native = static_cast<wxGtkPrintNativeData*>(dlg.GetPrintDialogData().GetPrintData().GetNativeData());
  DialogChoice choice;
  choice.native = native;
  g_signal_connect(native->GetPrintJob(), "begin-print", G_CALLBACK(dialogaccepted), &choice);
  dlg.ShowModal();  // reports the cancelled print of the dialog as a cancel
  if (!choice.accepted) return kPrintCancelled;
  wxPrintData data = dlg.GetPrintDialogData().GetPrintData();
  data.ConvertFromNative();
  // A file chosen in place of a printer (the file entry is not a print queue).
  if (!choice.uri.empty() && !printerexists(utf8(data.GetPrinterName()))) {
    data.SetPrintMode(wxPRINT_MODE_FILE);
    data.SetFilename(wxFileName::URLToFileName(wxString::FromUTF8(choice.uri)).GetFullPath());
  } else {
    data.SetPrintMode(wxPRINT_MODE_PRINTER);
  }
  settings.SetPrintData(data);
  return 0;
}

int defaultprint(wxWindow* parent, wxPrintout& printout, wxPrintDialogData& settings, bool prompt)
{
  wxPrinter printer(&settings);
  if (printer.Print(parent, &printout, prompt)) {
    settings = printer.GetPrintDialogData();
    return 0;
  }
  // Without the dialog a cancel means that no printer took the job.
  return prompt && wxPrinter::GetLastError() == wxPRINTER_CANCELLED ? kPrintCancelled : kPrintFailed;
}

PrintSeams& seams()
{
  static PrintSeams s{defaultpagesetup, defaultprintdialog, defaultprint};
  return s;
}

// The kept format, made with the printer's defaults when none is kept.
wxPageSetupDialogData& heldformat()
{
  if (!pageformat) {
    pageformat = std::make_unique<wxPageSetupDialogData>();
    pageformat->SetDefaultInfo(false);
  }
  if (pageformat->GetPaperSize().x <= 0 || pageformat->GetPaperSize().y <= 0) {
    // No paper chosen yet (the toolkit's data starts without one): A4.
    if (pageformat->GetPrintData().GetPaperId() == wxPAPER_NONE) pageformat->SetPaperId(wxPAPER_A4);
    pageformat->CalculatePaperSizeFromId();
  }
  return *pageformat;
}

// The format's paper in millimetres as it lies on the page. A named paper has the
// size of its name (the page set-up dialog keeps the name, not the size), turned
// across when the orientation is landscape; a paper of no name keeps the size the
// dialog gave it, which is already turned.
wxRealPoint papermm(const wxPageSetupDialogData& f)
{
  const wxPrintData& data = f.GetPrintData();
  if (data.GetPaperId() != wxPAPER_NONE && wxThePrintPaperDatabase) {
    const wxSize tenths = wxThePrintPaperDatabase->GetSize(data.GetPaperId());
    if (tenths.x > 0 && tenths.y > 0) {
      wxRealPoint mm(tenths.x / 10.0, tenths.y / 10.0);
      if (data.GetOrientation() == wxLANDSCAPE) std::swap(mm.x, mm.y);
      return mm;
    }
  }
  return wxRealPoint(f.GetPaperSize().x, f.GetPaperSize().y);
}

int mmpoints(double mm) { return static_cast<int>(mm * kPointsPerInch / kMmPerInch + 0.5); }

// The format's margins: the border the page set-up leaves around the page.
Border formatborder(const wxPageSetupDialogData& f)
{
  const wxPoint tl = f.GetMarginTopLeft(), br = f.GetMarginBottomRight();
  const double k = kPointsPerInch / kMmPerInch;
  return {tl.y * k, br.y * k, tl.x * k, br.x * k};
}

// The border the page set-up told of the format's paper (paperarea), as the sheet
// lies under the page: turned with a landscape page. None where it told none.
std::optional<Border> keptarea(const wxPageSetupDialogData& f)
{
  if (!paperarea) return std::nullopt;
  return f.GetPrintData().GetOrientation() == wxLANDSCAPE ? landscapeborder(*paperarea) : *paperarea;
}

// The border of the format's sheet outside what may be printed on it: the one the
// page set-up told of the paper chosen, else printer, what the printer reports when
// the page is printed (asked only then).
Border sheetborder(const wxPageSetupDialogData& f, const std::function<Border()>& printer)
{
  if (std::optional<Border> area = keptarea(f)) return *area;
  return printer ? printer() : Border{};
}

// The printed page of the format and the sheet around it (printpage.h): inside the
// format's margins and off the border printer of the sheet outside what may be
// printed on it (sheetborder).
struct Placement {
  PageRect page, paper;
};
Placement placement(const wxPageSetupDialogData& f, const Border& printer)
{
  const wxRealPoint mm = papermm(f);
  const double k = kPointsPerInch / kMmPerInch;
  Placement p;
  printablepage(mm.x * k, mm.y * k, formatborder(f), printer, p.page, p.paper);
  return p;
}

// The border of the format's sheet that the printer chosen for a Direct PostScript
// page cannot print on, as the print server lists it for that paper, turned with a
// landscape page; none when the server lists none.
Border serverborder(const wxPageSetupDialogData& f)
{
  const wxRealPoint mm = papermm(f);
  const double k = kPointsPerInch / kMmPerInch;
  const bool landscape = f.GetPrintData().GetOrientation() == wxLANDSCAPE;
  Border upright;
  if (!printerborder((landscape ? mm.y : mm.x) * k, (landscape ? mm.x : mm.y) * k, upright)) return {};
  return landscape ? landscapeborder(upright) : upright;
}

// The toolkit's own data of a print (its print context among them), or null.
wxGtkPrintNativeData* gtkdata(const wxPrintData& data)
{
  return dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
}

// The border of the sheet the printer of a print under way cannot print on (its
// hardware margins, turned with the page), as the print's context reports it; none
// where it reports none (a file) or the print has no context of the toolkit's. The
// context is the print's only while it runs: forgetcontext drops it before and after.
Border contextborder(const wxPrintData& data)
{
  wxGtkPrintNativeData* native = gtkdata(data);
  GtkPrintContext* context = native ? native->GetPrintContext() : nullptr;
  Border b;
  if (context && gtk_print_context_get_hard_margins(context, &b.top, &b.bottom, &b.left, &b.right)) return b;
  return {};
}

void forgetcontext(const wxPrintData& data)
{
  if (wxGtkPrintNativeData* native = gtkdata(data)) native->SetPrintContext(nullptr);
}

// Each page of a print of the toolkit without margins of its page set-up. The
// toolkit's print moves a page into those margins, for a page across by the margins
// of other sides of the sheet, and its DC moves it back by the left and top margins:
// a page across lands off its place by their difference (22 points on A4, whose
// bottom margin is wider). Without margins nothing moves; the printouts place their
// pages on the sheet themselves (mapdc).
void nomargins(GtkPrintOperation* /*op*/, GtkPrintContext* /*context*/, gint /*page*/, GtkPageSetup* setup,
               gpointer /*data*/)
{
  gtk_page_setup_set_top_margin(setup, 0, GTK_UNIT_POINTS);
  gtk_page_setup_set_bottom_margin(setup, 0, GTK_UNIT_POINTS);
  gtk_page_setup_set_left_margin(setup, 0, GTK_UNIT_POINTS);
  gtk_page_setup_set_right_margin(setup, 0, GTK_UNIT_POINTS);
}

// Prints the pages of the print under way (its data: data) without margins of their
// page set-up (nomargins); called as the print begins.
void printwithoutmargins(const wxPrintData& data)
{
  wxGtkPrintNativeData* native = gtkdata(data);
  if (GtkPrintOperation* op = native ? native->GetPrintJob() : nullptr)
    g_signal_connect(op, "request-page-setup", G_CALLBACK(nomargins), nullptr);
}

// The margins of a printed text (inches: right, left, top, bottom, as sb.margins):
// those of the settings, each widened to the border outside the printable area where
// that is wider, so that every line and the footer stand where the printer prints.
std::array<double, 4> textmargins(const Border& a, const Border& b)
{
  auto side = [](double setting, double x, double y) { return std::max(setting, std::max(x, y) / kPointsPerInch); };
  return {side(sb.margins[0], a.right, b.right), side(sb.margins[1], a.left, b.left), side(sb.margins[2], a.top, b.top),
          side(sb.margins[3], a.bottom, b.bottom)};
}

// The print settings of the kept format; the print dialog opens on the format's
// printer, else on the printer chosen last or the default one.
wxPrintDialogData printsettings(int pages)
{
  wxPrintDialogData settings(heldformat().GetPrintData());
  settings.SetMinPage(1);
  settings.SetMaxPage(pages);
  settings.SetFromPage(1);
  settings.SetToPage(pages);
  wxPrintData& data = settings.GetPrintData();
  if (data.GetPrinterName().empty()) data.SetPrinterName(wxString::FromUTF8(printername()));
  // A paper of no name: the toolkit prints on the size of the print data in
  // millimetres, but its page set-up dialog gives that size in tenths (a sheet ten
  // times the paper). The format's size, upright.
  if (data.GetPaperId() == wxPAPER_NONE) {
    wxRealPoint mm = papermm(heldformat());
    if (data.GetOrientation() == wxLANDSCAPE) std::swap(mm.x, mm.y);
    data.SetPaperSize(wxSize(static_cast<int>(std::lround(mm.x)), static_cast<int>(std::lround(mm.y))));
  }
  return settings;
}

// The format of the file the print dialog's "Print to File" writes ("pdf", "ps",
// "svg"): the one chosen in the dialog, else the one its name ends in.
std::string fileformat(const wxPrintData& data)
{
  std::string format;
  auto* native = static_cast<wxGtkPrintNativeData*>(data.GetNativeData());
  if (native && native->GetPrintConfig())
    if (const char* f = gtk_print_settings_get(native->GetPrintConfig(), GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT))
      format = f;
  if (format.empty()) format = utf8(wxFileName(data.GetFilename()).GetExt().Lower());
  return format;
}

// Runs the toolkit's print of a printout, with its print dialog when prdialog is set;
// the printer chosen becomes the destination of the next print. A print that reached
// no printer is said.
void runprint(wxWindow* parent, wxPrintout& printout, wxPrintDialogData& settings)
{
  const int status = seams().print ? seams().print(parent, printout, settings, sb.prdialog != 0) : kPrintFailed;
  const std::string name = utf8(settings.GetPrintData().GetPrinterName());
  if (status == 0 && printerexists(name)) setprintdestination(name);
  if (status == kPrintFailed)
    ui::message(kRefusalTitle, "Printing - nothing could be sent to the printer " +
                                   (name.empty() ? std::string("(none chosen)") : name) + ": nothing was printed");
}

// Runs the page set-up on the kept format; a cancelled first set-up keeps none.
int runpagesetup(wxWindow* parent)
{
  const bool had = pageformat != nullptr;
  wxPageSetupDialogData& f = heldformat();
  wxPageSetupDialogData edited = f;
  std::optional<Border> area;
  const int status = seams().pagesetupdialog ? seams().pagesetupdialog(parent, edited, area) : kPrintCancelled;
  if (status == 0) {
    f = edited;
    paperarea = area;
  } else if (!had) {
    pageformat.reset();
    paperarea.reset();
  }
  return status;
}

// Points the DC at dpi logical units per inch; the page's (0, 0) at the corner of
// the printed page (its sheet: sheet, in the page's points), given in the DC's
// logical units.
wxPoint mapdc(wxPrintout& po, wxDC& dc, double dpi, const PageRect* sheet)
{
  int ppix = 0, ppiy = 0;
  po.GetPPIPrinter(&ppix, &ppiy);
  if (ppix <= 0 || ppiy <= 0) ppix = ppiy = static_cast<int>(dpi);
  const double sx = ppix / dpi, sy = ppiy / dpi;
  dc.SetUserScale(sx, sy);
  if (!sheet) return {0, 0};
  const wxRect paper = po.GetPaperRectPixels();
  return {static_cast<int>((paper.x - sheet->left * ppix / kPointsPerInch) / sx),
          static_cast<int>((paper.y - sheet->top * ppiy / kPointsPerInch) / sy)};
}

// The one page of the graphics window, on the printable page of the format and the
// printer of the print (its data: data).
class GraphicsPrintout : public wxPrintout {
public:
  GraphicsPrintout(const wxPageSetupDialogData& format, const wxPrintData& data)
      : wxPrintout("VORIX"), format_(format), data_(data)
  {}
  void OnPreparePrinting() override { printwithoutmargins(data_); }
  bool HasPage(int page) override { return page == 1; }
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override
  {
    *minPage = *maxPage = *pageFrom = *pageTo = 1;
  }
  bool OnPrintPage(int page) override
  {
    wxDC* dc = GetDC();
    if (!dc || page != 1) return false;
    const double f = chosenresolution();
    const Placement place = placement(format_, sheetborder(format_, [this] { return contextborder(data_); }));
    const wxPoint base = mapdc(*this, *dc, f, &place.paper);
    DcPort port(*dc, base, f);
    PortScope scope(&port);
    pmdrawpage(place.page);
    return true;
  }

private:
  wxPageSetupDialogData format_;
  const wxPrintData& data_;
};

// The pages of a text file on the paper of the format, the text kept inside the
// format's margins (margins) and the border of the sheet outside what may be printed
// on it: area, the one the page set-up told, else the one the printer of the print
// (its data: data) reports.
class TextPrintout : public wxPrintout {
public:
  TextPrintout(const TextLayout& page, int from, int to, const Border& margins, const std::optional<Border>& area,
               const wxPrintData& data)
      : wxPrintout("VORIX"), raw_(page), t_(page), from_(from), to_(to), format_(margins), area_(area), data_(data)
  {
  }
  void OnPreparePrinting() override
  {
    // The layout with the printer's own font metrics, inside its printable area.
    printwithoutmargins(data_);
    t_ = raw_;
    bool ok = false;
    if (wxDC* dc = GetDC()) {
      mapdc(*this, *dc, kPointsPerInch, nullptr);
      DcPort port(*dc, {0, 0}, kPointsPerInch);
      ok = textpagemetrics(t_, port, textmargins(format_, area_ ? *area_ : contextborder(data_)).data());
    }
    if (!ok) t_.pages = 0;
  }
  void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override
  {
    *minPage = 1;
    *maxPage = std::max(1, t_.pages);
    *pageFrom = std::clamp(from_, 1, *maxPage);
    *pageTo = std::clamp(to_, *pageFrom, *maxPage);
  }
  bool HasPage(int page) override { return page >= 1 && page <= t_.pages && !finished_; }
  bool OnPrintPage(int page) override
  {
    wxDC* dc = GetDC();
    if (!dc) return false;
    if (finished_ || t_.pages < 1) return true;
    mapdc(*this, *dc, kPointsPerInch, nullptr);
    DcPort port(*dc, {0, 0}, kPointsPerInch);
    if (!printtextpage(t_, port, page)) finished_ = true;
    return true;
  }

private:
  const TextLayout raw_;
  TextLayout t_;
  int from_, to_;
  const Border format_;
  const std::optional<Border> area_;
  const wxPrintData& data_;
  bool finished_ = false;
};

}  // namespace

PrintSeams& printseams() { return seams(); }
void restoreprintseams() { seams() = PrintSeams{defaultpagesetup, defaultprintdialog, defaultprint}; }

void forgetpageformat()
{
  pageformat.reset();
  paperarea.reset();
}
bool haspageformat() { return pageformat != nullptr; }

void pagesetup(wxWindow* parent)
{
  heldformat();
  runpagesetup(parent);
}

int printgraphics(wxWindow* parent)
{
  // A printer that reports no resolutions, or none at all, leaves the table empty:
  // the print dialog still offers its printers and "Print to File".
  Resolutions res;
  printerresolutions(res);
  storeresolutions(res);

  if (runone<Cgprint>(nullptr) != 1) return 0;
  int status = pageformat ? 0 : runpagesetup(parent);
  if (status != 0) return 0;

  wxPrintDialogData settings = printsettings(kMaxPageRange);
  settings.SetToPage(1);
  if (sb.nprres > 0) {
    const int dpi = chosenresolution();
    settings.GetPrintData().SetQuality(dpi);
  }
  if (sb.prdirectps) {
    // The page goes to the printer as PostScript of its own: no page of the toolkit,
    // so the print dialog only chooses the printer or the file.
    if (sb.prdialog) {
      status = seams().printdialog ? seams().printdialog(parent, settings) : kPrintCancelled;
      if (status != 0) return 0;
    }
    const wxPrintData& chosen = settings.GetPrintData();
    const bool tofile = chosen.GetPrintMode() == wxPRINT_MODE_FILE && !chosen.GetFilename().empty();
    const std::string format = tofile ? fileformat(chosen) : std::string();
    if (format == "svg") {
      ui::message(kRefusalTitle,
                  "Printing - Direct PostScript cannot be written as SVG: choose PDF or PostScript in the "
                  "print dialog; nothing was printed");
      return 0;
    }
    if (!tofile) setprintdestination(utf8(chosen.GetPrinterName()));
    setpsjobfile(tofile ? utf8(chosen.GetFilename()) : std::string(),
                 format == "pdf" ? PsFileFormat::Pdf : PsFileFormat::PostScript);
    {
      const Placement place = placement(
          heldformat(), sheetborder(heldformat(), [&] { return tofile ? Border{} : serverborder(heldformat()); }));
      PortScope none(nullptr);
      pmdrawpage(place.page, place.paper);
    }
    setpsjobfile("");
  } else {
    GraphicsPrintout printout(heldformat(), settings.GetPrintData());
    forgetcontext(settings.GetPrintData());
    runprint(parent, printout, settings);
    forgetcontext(settings.GetPrintData());
  }
  return 0;
}

int printtextfile(wxWindow* parent, const std::string& path, const std::string& fontname, int size)
{
  TextLayout t;
  if (!readtextlines(path, t.lines)) {
    ui::message(kRefusalTitle, "Printing - file open failed: " + path);
    return 0;
  }
  if (!pageformat && runpagesetup(parent) != 0) return 0;
  // The lines are placed on the whole sheet, from its corner; the margins keep them in.
  const wxRealPoint paper = papermm(heldformat());
  const Border format = formatborder(heldformat());
  const std::optional<Border> area = keptarea(heldformat());
  t.font = fontname;
  t.size = size;
  t.width = mmpoints(paper.x);
  t.height = mmpoints(paper.y);

  // The page count for the print dialog, measured on the screen, before a printer is
  // chosen.
  {
    wxBitmap bmp(1, 1);
    wxMemoryDC mdc(bmp);
    // The screen's pixels stand in for points: a size of n becomes n pixels.
    DcPort port(mdc, {0, 0}, mdc.GetPPI().y > 0 ? mdc.GetPPI().y : kPointsPerInch);
    TextLayout probe = t;
    if (!textpagemetrics(probe, port, textmargins(format, area.value_or(Border{})).data())) return 0;
    t.pages = probe.pages;
  }
  wxPrintDialogData settings = printsettings(t.pages);

  // The printout lays the pages out again with the printer's metrics and within its
  // printable area; the print dialog chooses the pages among them.
  TextPrintout printout(t, settings.GetFromPage(), settings.GetToPage(), format, area, settings.GetPrintData());
  forgetcontext(settings.GetPrintData());
  runprint(parent, printout, settings);
  forgetcontext(settings.GetPrintData());
  return 0;
}

}  // namespace vx
