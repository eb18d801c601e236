// The printed page without windows: the printer's resolution table, the device state
// of a printed page, the page drawn by the chosen print mode (standard drawing,
// banded bitmap, PostScript sent straight to the printer), and the page layout of a
// printed text file. The drawing goes to the current port (draw/device.h); the
// application sets a port over the printer's drawing context before calling here.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "output/bands.h"
#include "output/cupsprint.h"
#include "platform/qd_port.h"
#include "platform/qd_raster.h"

namespace vx {

// --- printer resolutions ------------------------------------------------------------
// Lowest and highest resolution kept as reported; any other becomes kPrResDefault.
inline constexpr int kPrResMin = 72;
inline constexpr int kPrResMax = 1200;
inline constexpr int kPrResDefault = 300;
// Fills sb.prresx, sb.prresy and sb.nprres from the reported list: values truncated to
// whole dots, a value outside 72..1200 (or not finite) replaced by 300, at most
// kMaxPrRes entries (the rest ignored).
void storeresolutions(const Resolutions& reported);
// Resolution the page is drawn at: entry sb.prresidx (held to the table) of
// sb.prresx, or 72 when the printer reported none.
int chosenresolution();
inline constexpr int kNoResolutionDpi = 72;  // a QuickDraw point: the page's own unit

// --- the printed page -------------------------------------------------------------------
// Page rectangle in points (1/72 inch), as the printing framework reports it.
struct PageRect {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// The printable page on a sheet of width x height points: inside the page set-up's
// margins and off the border the printer cannot print on (printer), on each side the
// wider of the two, whole points. page gets the page (its top left corner (0, 0)),
// paper the sheet in the page's points (its top and left the negative border). The
// frame's offsets and a full page are measured from this page's corner.
void printablepage(double width, double height, const PageBorder& margins, const PageBorder& printer, PageRect& page,
                   PageRect& paper);

// Frame of the picture on the page in device dots: offset across o, offset down m,
// width w and height h.
struct PageFrame {
  double o = 0, m = 0, w = 0, h = 0;
};

// The frame for a page at f dots per inch: the frame setting (sb.proutype 1,
// sb.prframe in inches, single precision) or the full page rectangle (offsets 0,
// width and height from the whole-point sizes).
PageFrame pageframe(const PageRect& page, double f);

// Sets the device state of a printed page at resolution f: printer device and output,
// landscape, black and white unless colour printing, resolution, aspect 1, dashes.
void setprinterdevice(double f);

// Draws the page into the current port at the chosen resolution: device state, frame
// (clip and origin on the port unless PostScript goes straight to the printer), the
// picture by the print mode; sb.mono and sb.offscreen are put back afterwards. paper
// is the sheet around the page in the page's points (its top and left the negative
// margins); a Direct PostScript page is placed on it. Without paper the sheet is the
// page itself.
void pmdrawpage(const PageRect& page, const PageRect& paper);
void pmdrawpage(const PageRect& page);

// One page by the chosen print mode: banded bitmap (sb.prbitmap), PostScript straight
// to the printer (sb.prdirectps) or the standard drawing. Offsets and sizes in dots.
void drawprintpage(double x, double y, double w, double h);

// The banded bitmap print of the picture (half width hw, half height hh, offsets x,
// y; dots): each band is drawn off screen and copied into the current port. False
// when no band could be had (the band plan shows the messages) or a band failed.
bool printbands(double hw, double hh, double x, double y);

// The origin pmdrawpage gave the current port (the port's top-left in local
// coordinates); printbands places its bands relative to it.
qd::Point printportorigin();

// Renders strip `strip` of the band in progress (rows sb.bandfirst..sb.bandlast) into
// the band raster; answers the raster row holding the band's first picture row, or a
// negative number when the band failed (the print ends).
using PrintTile = std::function<int(qd::Raster& band, const BandPlan& plan, int strip)>;

// The banded print of printbands and printbandsgl: plans the bands of a frame width x
// height dots at depth bits per pixel (strips: in columns too), then for each band and
// strip from the left calls tile and copies the band's rows to the current port (the
// printer page), the frame's corner at left, top dots from printportorigin(), so bands
// and strips meet without gap or overlap; the port is clipped to the frame. sb.outmode becomes printer output once the
// bands are planned; the busy cursor shows meanwhile, and the printer's port is current
// again afterwards. False when no band raster could be had (after "Less than two rows
// in print band - process aborted") or a tile failed.
bool printinbands(double width, double height, int depth, bool strips, int left, int top, const PrintTile& tile);

// Where the PostScript of a Direct PostScript page goes and how it is sent; the
// printing code installs the CUPS job (output/cupsprint.h). begin false: nothing is
// drawn. The job receives a whole one-page document: the header with the paper size,
// the placement of the page's dots on the paper (y growing downwards from the frame's
// corner, as on the printer's port), the stream of the picture and showpage.
struct PsJob {
  bool (*begin)() = nullptr;
  void (*end)(bool send) = nullptr;
};
PsJob& psjob();

// --- printed text files ------------------------------------------------------------------
// Layout of a text file on printed pages (all lengths in points).
struct TextLayout {
  std::vector<std::string> lines;  // the file
  std::string font;                // family name of the text window's font
  int size = 0;                    // point size used (at least 6)
  int width = 0, height = 0;       // page; height becomes the printable height
  int top = 0, bottom = 0, left = 0, right = 0;
  int lh = 0;                      // line height
  int perpage = 0;                 // lines a page holds
  int pages = 0;                   // pages the lines fill (one for an empty file)
  bool first = true;               // the next line taken is the file's first
  int done = 0;                    // lines taken so far
  int limit = 0;                   // line count + 1
  std::size_t next = 0;            // index of the next line
};

// Text size printed for a window font size: its magnitude, at least 6.
int textprintsize(int size);
inline constexpr int kMinTextPrintSize = 6;
inline constexpr const char* kLineHeightSample = "QXkmmjj";

// Margins (inches: right, left, top, bottom), the printable height and the line
// height measured on port; the page count, of the pages the lines fill (blank lines at
// the end of the file, which print nothing, left out). A line wider than the page between the
// left and right margins makes the text smaller (at least kMinTextPrintSize), and a
// line still too wide at that size is broken into lines that fit (after a blank where
// one is), so every column reaches the page. False, after the message "Printing - the
// page is too short for four lines of text" (title "Error"), when the printable
// height holds fewer than four lines, or "Printing - the page is too narrow for a line
// of text" when lines must be broken and the width between the margins holds no
// character: no page can be laid out then.
bool textpagemetrics(TextLayout& t, qd::Port& port, const double margins[4]);

// Draws page n into port: the footer "Page %d", then the lines; the lines of pages 1
// to n - 1 are skipped when the first page printed is not page 1. True when lines
// remain for a further page (false on the page with the file's last line).
bool printtextpage(TextLayout& t, qd::Port& port, int n);

// Prints pages first..last (last held to t.pages), each drawn by printtextpage between
// beginpage and endpage, stopping after a page with nothing further. The pages drawn.
int printtextdoc(TextLayout& t, qd::Port& port, int first, int last, const std::function<void()>& beginpage,
                 const std::function<void()>& endpage);

// Reads the text file at path into lines through the program's one line reader
// (readtextline: line ends LF, CR LF, CR or LF CR). False when it cannot be read.
bool readtextlines(const std::string& path, std::vector<std::string>& lines);

}  // namespace vx
