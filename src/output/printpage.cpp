#include "output/printpage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "core/capacity.h"
#include "core/modes.h"
#include "core/restore.h"
#include "core/scanfields.h"
#include "core/state_block.h"
#include "core/ui.h"
#include "draw/device.h"
#include "draw/drivers.h"
#include "draw/psprims.h"
#include "output/bands.h"
#include "output/cupsprint.h"
#include "output/glband.h"

namespace vx {

namespace {

constexpr double kPointsPerInch = 72.0;
// A border this close above a whole point is taken as that point (a border given in
// hundredths of a millimetre or in millimetres comes back a little over).
constexpr double kPointSlack = 0.05;
// Half a dot less than one: the band's place on the page is truncated after adding it.
constexpr double kBandPlaceRound = 0.499;
constexpr int kColourBandDepth = 16;  // bits per pixel of a colour print band
constexpr int kMonoBandDepth = 1;
constexpr double kPrintBandShare = 0.4;  // share of the free memory a print band may take
constexpr const char* kWidestCharacter = "W";  // a line of text holds at least this

qd::Point portorigin = {0, 0};
PageRect sheet;  // the paper of the page being drawn, in the page's points

bool validres(double v) { return std::isfinite(v) && v >= kPrResMin && v <= kPrResMax; }

}  // namespace

void storeresolutions(const Resolutions& reported)
{
  int n = 0;
  for (const auto& [x, y] : reported) {
    if (n >= kMaxPrRes) break;  // the table is full: the rest is ignored
    sb.prresx[n] = validres(x) ? static_cast<int>(x) : kPrResDefault;
    sb.prresy[n] = validres(y) ? static_cast<int>(y) : kPrResDefault;
    n++;
  }
  sb.nprres = n;
}

int chosenresolution()
{
  if (sb.nprres <= 0) return kNoResolutionDpi;
  int i = std::clamp(sb.prresidx, 0, std::min(sb.nprres, kMaxPrRes) - 1);
  return sb.prresx[i];
}

void printablepage(double width, double height, const PageBorder& margins, const PageBorder& printer, PageRect& page,
                   PageRect& paper)
{
  auto side = [](double a, double b) {
    const double m = std::max(a, b);
    return std::isfinite(m) && m > 0 ? static_cast<int>(std::ceil(m - kPointSlack)) : 0;
  };
  const int top = side(margins.top, printer.top), bottom = side(margins.bottom, printer.bottom);
  const int left = side(margins.left, printer.left), right = side(margins.right, printer.right);
  const int w = static_cast<int>(std::lround(width)), h = static_cast<int>(std::lround(height));
  page = {0, 0, std::max(h - top - bottom, 0), std::max(w - left - right, 0)};
  paper = {-top, -left, h - top, w - left};
}

PageFrame pageframe(const PageRect& page, double f)
{
  PageFrame fr;
  if (sb.proutype == 1) {
    const float ff = static_cast<float>(f);
    fr.o = ff * static_cast<float>(sb.prframe[2]);
    fr.m = ff * static_cast<float>(sb.prframe[3]);
    fr.w = ff * static_cast<float>(sb.prframe[0]);
    fr.h = ff * static_cast<float>(sb.prframe[1]);
  } else {
    fr.w = (page.right - page.left) * f / kPointsPerInch;
    fr.h = (page.bottom - page.top) * f / kPointsPerInch;
  }
  return fr;
}

void setprinterdevice(double f)
{
  sb.prland = 1;
  sb.mono = sb.curmono = sb.prcolor ? 0 : 1;
  sb.devresx = f;
  sb.devaspect = 1.0;
  sb.scrres = f;
  sb.offscreen = 0;
  sb.devcode = kDevPrinter;
  sb.outmode = kOutPrinter;
  sb.landscape = 1;
  sb.devdash = f * sb.dashlength;
}

qd::Point printportorigin() { return portorigin; }

void pmdrawpage(const PageRect& page) { pmdrawpage(page, page); }

void pmdrawpage(const PageRect& page, const PageRect& paper)
{
  sheet = paper;
  const double f = chosenresolution();
  // scrres is the screen's; the page borrows it for its labels.
  Restore screen(sb.mono, sb.offscreen, sb.scrres);
  setprinterdevice(f);
  const PageFrame fr = pageframe(page, f);
  qd::Port* port = curport();
  portorigin = {0, 0};
  if (sb.proutype == 1) {
    if (!sb.prdirectps && port) port->cliprect({0, 0, devround(fr.w), devround(fr.h)});
    portorigin = {devround(-fr.o), devround(-fr.m)};
    if (port) port->setorigin(portorigin.h, portorigin.v);
  }
  drawprintpage(fr.o, fr.m, fr.w, fr.h);
  portorigin = {0, 0};
}

PsJob& psjob()
{
  static PsJob job{psjobbegin, psjobend};
  return job;
}

namespace {

// The document around a Direct PostScript page, up to its picture: the header with
// the paper size (asked of the printer, which may keep its own), then the placement:
// the page's corner on the paper, printer dots of f per inch with y growing
// downwards, and the frame's offsets x, y (dots) as the printer's port gets them.
void psdocstart(double f, double x, double y)
{
  const int pw = sheet.right - sheet.left, ph = sheet.bottom - sheet.top;
  pstext("%!PS-Adobe-3.0");
  psfmt("%%%%Creator: %s%s", sb.version.c_str(), sb.verdate.c_str());
  pstext("%%Title: VORIX");
  pstext("%%Pages: 1");
  psfmt("%%%%BoundingBox: 0 0 %d %d", pw, ph);
  pstext("%%EndComments");
  pstext("%%BeginSetup");
  psfmt("[{ << /PageSize [%d %d] >> setpagedevice } stopped cleartomark", pw, ph);
  pstext("%%EndSetup");
  pstext("%%Page: 1 1");
  pstext("save");
  psfmt("%d %d translate", -sheet.left, sheet.bottom);
  psfmt("%.6f %.6f scale", kPointsPerInch / f, -kPointsPerInch / f);
  psfmt("%.2f %.2f translate", x, y);
}

// The end of the document: the page is printed.
void psdocend()
{
  pstext("restore");
  pstext("showpage");
  pstext("%%Trailer");
  pstext("%%EOF");
}

// The page as a PostScript document for the printer: its header and placement, the
// stream's prolog and page set-up, the page driver's picture, the stream's end and
// showpage; the job sends it when it is complete.
void directpspage(double x, double y, double w, double h)
{
  PsJob& job = psjob();
  if (!job.begin || !job.begin()) return;
  Restore stream(sb.outmode, sb.pslandscape, sb.psbackgr, sb.psres, sb.psframeh);
  sb.outmode = kOutPsPrinter;
  sb.devcode = kDevPostScript;
  sb.pslandscape = 1;
  sb.psbackgr = sb.prbackgr;
  sb.psres = sb.devresx;  // the page is laid out in printer dots
  sb.psframeh = h;        // the printer's clip: the page height the driver is given
  sb.iabort = 0;
  psdocstart(sb.devresx, x, y);
  psbegin();
  double ph = h, pw = w;
  pspage(ph, pw);
  drawpage(x, y, w, h);
  psend();
  psdocend();
  if (job.end) job.end(!sb.iabort);
}

}  // namespace

void drawprintpage(double x, double y, double w, double h)
{
  if (sb.prbitmap)
    printbands(w / 2, h / 2, x, y);
  else if (sb.prdirectps)
    directpspage(x, y, w, h);
  else
    drawpage(x, y, w, h);
}

bool printbands(double hw, double hh, double x, double y)
{
  if (IsOpenGLMode()) return printbandsgl(2 * hw, 2 * hh, x, y);
  sb.drawwh[0] = devround(2 * hw);
  sb.drawwh[1] = devround(2 * hh);
  sb.curmono = sb.prcolor ? 0 : 1;
  const int depth = sb.prcolor ? kColourBandDepth : kMonoBandDepth;
  sb.rastbits = depth;
  sb.xcen = hw;
  sb.ycen = hh;
  const int left = static_cast<int>(x + kBandPlaceRound);
  const int top = static_cast<int>(y + kBandPlaceRound);
  // The 2D band lands in the raster's top rows.
  return printinbands(2 * hw, 2 * hh, depth, false, left, top, [](qd::Raster& band, const BandPlan& plan, int strip) {
    return renderband2d(band, plan, strip) ? 0 : -1;
  });
}

bool printinbands(double width, double height, int depth, bool strips, int left, int top, const PrintTile& tile)
{
  busycursor(1);
  qd::Port* printer = curport();
  BandRequest req;
  req.width = width;
  req.height = height;
  req.depth = depth;
  req.factor = kPrintBandShare;
  req.strips = strips;
  req.abortmsg = "Less than two rows in print band - process aborted";
  qd::Raster band;
  BandPlan plan;
  bool ok = planbands(req, band, plan);
  if (ok) {
    sb.outmode = kOutPrinter;
    const qd::Point org = printportorigin();
    left += org.h;
    top += org.v;
    // The page holds the bands inside the frame alone (a printer's port may draw a band
    // a little beyond its edges, for the next band to cover).
    if (printer) printer->cliprect({left, top, left + plan.W, top + plan.H});
    ok = runbands(plan, band, [&](int strip) {
      const int first = tile(band, plan, strip);
      if (first < 0) return false;
      const int rows = sb.bandlast - sb.bandfirst + 1;  // the last band is cut at the last row
      const int l = left + plan.stripleft(strip);
      const int cols = plan.stripend(strip) - plan.stripleft(strip);
      if (printer)
        printer->copybits(band, {0, first, cols, first + rows},
                          {l, top + sb.bandfirst, l + cols, top + sb.bandfirst + rows});
      return true;
    });
  }
  setcurport(printer);
  busycursor(0);
  return ok;
}

// --- text files -------------------------------------------------------------------------------

int textprintsize(int size)
{
  // The magnitude without overflow for the most negative int.
  long long s = std::llabs(static_cast<long long>(size));
  return static_cast<int>(std::clamp<long long>(s, kMinTextPrintSize, 32767));
}

namespace {

int widestline(const TextLayout& t, qd::Port& port)
{
  int widest = 0;
  for (const std::string& line : t.lines) widest = std::max(widest, port.stringwidth(line.c_str()));
  return widest;
}

// Where the first part of line that fits in width ends: at the last blank within it
// when text stands before that blank, else after as many characters as fit, but at
// least one character; never inside a UTF-8 sequence.
std::size_t breakat(const std::string& line, int width, qd::Port& port)
{
  std::vector<std::size_t> ends;  // the end of each character
  for (std::size_t i = 1; i <= line.size(); i++)
    if (i == line.size() || (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ends.push_back(i);
  std::size_t lo = 0, hi = ends.size() - 1;  // ends[lo] fits (or is the first character)
  while (lo < hi) {
    const std::size_t mid = (lo + hi + 1) / 2;
    if (port.stringwidth(line.substr(0, ends[mid]).c_str()) <= width)
      lo = mid;
    else
      hi = mid - 1;
  }
  const std::size_t fits = ends[lo];
  const std::size_t blank = line.rfind(' ', fits - 1);
  if (blank != std::string::npos && line.find_first_not_of(' ') < blank) return blank;
  return fits;
}

// Fits the lines into the page's width between the margins: first a smaller size, down
// to the smallest printed size, then lines broken where they are still too wide. False
// when lines must be broken and the width holds no character.
bool fitwidth(TextLayout& t, qd::Port& port)
{
  const int width = t.width - t.left - t.right;
  int widest = widestline(t, port);
  if (widest <= width) return true;
  if (t.size > kMinTextPrintSize) {
    // The width grows about in step with the size: start from the size that scales the
    // widest line to the page, then step down while it is still too wide.
    const double scaled = static_cast<double>(t.size) * std::max(width, 0) / widest;
    t.size = std::clamp(static_cast<int>(scaled), kMinTextPrintSize, t.size);
    for (;;) {
      port.textsize(t.size);
      widest = widestline(t, port);
      if (widest <= width || t.size == kMinTextPrintSize) break;
      t.size--;
    }
    if (widest <= width) return true;
  }
  if (width < port.stringwidth(kWidestCharacter)) return false;
  std::vector<std::string> broken;
  for (const std::string& line : t.lines) {
    std::string rest = line;
    while (port.stringwidth(rest.c_str()) > width) {
      const std::size_t at = breakat(rest, width, port);
      broken.push_back(rest.substr(0, at));
      const std::size_t next = rest.find_first_not_of(' ', at);
      rest = next == std::string::npos ? std::string() : rest.substr(next);
    }
    broken.push_back(rest);
  }
  t.lines = std::move(broken);
  return true;
}

}  // namespace

bool textpagemetrics(TextLayout& t, qd::Port& port, const double margins[4])
{
  auto points = [](double inches) { return devround(inches * kPointsPerInch); };
  t.top = points(margins[2]);
  t.bottom = points(margins[3]);
  t.left = points(margins[1]);
  t.right = points(margins[0]);
  t.height -= t.top + t.bottom;
  t.done = 0;
  t.first = true;
  t.next = 0;
  t.size = textprintsize(t.size);
  port.textfont(t.font.c_str());
  port.textsize(t.size);
  if (!fitwidth(t, port)) {
    t.pages = 0;
    ui::message(kRefusalTitle, "Printing - the page is too narrow for a line of text");
    return false;
  }
  const qd::FontInfo fi = port.getfontinfo();
  t.lh = fi.ascent + fi.descent + fi.leading;
  // Blank lines at the end print nothing: left out, they cannot fill a sheet of their
  // own (a report ends with one).
  while (!t.lines.empty() && t.lines.back().find_first_not_of(" \t") == std::string::npos) t.lines.pop_back();
  const int count = static_cast<int>(t.lines.size());
  t.limit = count + 1;
  // A page's lines stand at top + lh, top + 2 lh, ..., each starting no lower than three
  // line heights above the printable bottom (the footer's room): one more line than
  // the whole line heights between the first line's start and that limit.
  const int below = t.lh > 0 ? (t.height - 3 * t.lh) / t.lh : 0;
  if (below < 1) {
    t.pages = 0;
    ui::message(kRefusalTitle, "Printing - the page is too short for four lines of text");
    return false;
  }
  t.perpage = below + 1;
  // As many pages as the lines fill; an empty file prints one page with its footer.
  t.pages = count == 0 ? 1 : (count + t.perpage - 1) / t.perpage;
  return true;
}

namespace {

// Takes the next line of the file; past is set after the last line (an empty line).
const std::string& takeline(TextLayout& t, bool& past)
{
  static const std::string empty;
  t.first = false;
  t.done++;
  past = t.next >= t.lines.size();
  return past ? empty : t.lines[t.next++];
}

}  // namespace

bool printtextpage(TextLayout& t, qd::Port& port, int n)
{
  port.textfont(t.font.c_str());
  port.textsize(t.size);
  char footer[32];
  std::snprintf(footer, sizeof footer, "Page %d", n);
  const int fw = port.stringwidth(footer);
  const qd::FontInfo fi = port.getfontinfo();
  const int fh = fi.ascent + fi.descent + fi.leading;
  port.moveto((t.width - fw) / 2, t.height + t.top - 4 * fh / 3);
  port.drawstring(footer);

  if (t.first && n != 1) {
    bool past = false;
    for (int k = 0; k < (n - 1) * t.perpage && !past && t.done < t.limit; k++) takeline(t, past);
  }
  for (int k = 1; k <= t.perpage; k++) {
    bool past = false;
    const std::string& line = takeline(t, past);
    if (!past) {
      port.moveto(t.left, t.top + k * t.lh);
      port.drawstring(line.c_str());
    }
    // The page with the last line is the last page: no sheet follows without a line.
    if (past || t.next >= t.lines.size()) return false;
  }
  return true;
}

int printtextdoc(TextLayout& t, qd::Port& port, int first, int last, const std::function<void()>& beginpage,
                 const std::function<void()>& endpage)
{
  last = std::min(last, t.pages);
  int drawn = 0;
  for (int n = std::max(first, 1); n <= last; n++) {
    if (beginpage) beginpage();
    const bool more = printtextpage(t, port, n);
    if (endpage) endpage();
    drawn++;
    if (!more) break;
  }
  return drawn;
}

bool readtextlines(const std::string& path, std::vector<std::string>& lines)
{
  lines.clear();
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::string line;
  while (readtextline(f, line) != TextLine::End) lines.push_back(line);
  const bool read = !std::ferror(f);
  std::fclose(f);
  return read;
}

}  // namespace vx
