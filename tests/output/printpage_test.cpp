// The printed page without windows: the printer's resolution table, the page frame
// and device state, the print modes (banded bitmap, PostScript to the printer,
// standard drawing), and the page layout of printed text files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "draw/device.h"
#include "draw/psprims.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "output/bands.h"
#include "output/printpage.h"
#include "platform/qd_recordport.h"
#include "support/fixture.h"
#include "support/samples.h"

namespace vx::test {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class PrintPage : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    savedjob = psjob();
    savedfree = freememory;
    qd::Raster::allocfail = nullptr;
  }
  void TearDown() override
  {
    psjob() = savedjob;
    freememory = savedfree;
    qd::Raster::allocfail = nullptr;
    ModelTest::TearDown();
  }
  // A crystal to draw: the halite sample.
  void loadsample()
  {
    initdefaults();
    ASSERT_TRUE(test::loadsample("halite.vxm"));
  }
  PsJob savedjob;
  std::function<std::int64_t()> savedfree;
};

// What the device looked like while a Direct PostScript page was being drawn: the
// job's begin runs after pmdrawpage has set the device up.
struct Seen {
  bool begun = false, ended = false, sent = false;
  double devresx = 0, devaspect = 0, devdash = 0;
  int devcode = -1, landscape = -1, mono = -1, curmono = -1, offscreen = -1, prland = -1;
  std::vector<std::string> lines;
};
Seen seen;

void recordline(const char* text) { seen.lines.push_back(text); }

PsJob recordingjob()
{
  seen = Seen{};
  return PsJob{[] {
                 seen.begun = true;
                 seen.devresx = sb.devresx;
                 seen.devaspect = sb.devaspect;
                 seen.devdash = sb.devdash;
                 seen.devcode = sb.devcode;
                 seen.landscape = sb.landscape;
                 seen.mono = sb.mono;
                 seen.curmono = sb.curmono;
                 seen.offscreen = sb.offscreen;
                 seen.prland = sb.prland;
                 setpsjobsink(recordline);
                 return true;
               },
               [](bool send) {
                 setpsjobsink(nullptr);
                 seen.ended = true;
                 seen.sent = send;
               }};
}

std::vector<std::string> linesstarting(const std::vector<std::string>& lines, const std::string& word)
{
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.rfind(word, 0) == 0) out.push_back(l);
  return out;
}

}  // namespace

// The printable page on the sheet: on each side the wider of the page set-up's margin
// and the border the printer cannot print on, in whole points (values by hand).
TEST(PrintablePage, EachSideTakesTheWiderOfMarginAndPrinterBorder)
{
  const PageBorder none, laser{842 - 829.68, 12.12, 12.00, 595 - 583.08};  // its PPD on A4
  const PageBorder inch{72, 72, 72, 72}, mm20{56.69, 56.69, 56.69, 56.69};
  struct Row {
    const char* what;
    double width, height;
    PageBorder margins, printer;
    PageRect page, paper;
  } rows[] = {
      {"A4, no margins, no printer", 595.28, 841.89, none, none, {0, 0, 842, 595}, {0, 0, 842, 595}},
      {"A4, no margins, laser", 595.28, 841.89, none, laser, {0, 0, 816, 571}, {-13, -12, 829, 583}},
      {"A4, inch margins, laser", 595.28, 841.89, inch, laser, {0, 0, 698, 451}, {-72, -72, 770, 523}},
      {"Letter, 20 mm margins", 612, 792, mm20, laser, {0, 0, 678, 498}, {-57, -57, 735, 555}},
      {"a margin wider than the sheet", 100, 100, PageBorder{80, 80, 0, 0}, none, {0, 0, 0, 100}, {-80, 0, 20, 100}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    PageRect page, paper;
    printablepage(r.width, r.height, r.margins, r.printer, page, paper);
    EXPECT_EQ(std::vector<int>({page.top, page.left, page.bottom, page.right}),
              std::vector<int>({r.page.top, r.page.left, r.page.bottom, r.page.right}));
    EXPECT_EQ(std::vector<int>({paper.top, paper.left, paper.bottom, paper.right}),
              std::vector<int>({r.paper.top, r.paper.left, r.paper.bottom, r.paper.right}));
  }
}

TEST_F(PrintPage, ResolutionsOutsideTheRangeBecome300)
{
  struct Row {
    Resolutions reported;
    std::vector<std::pair<int, int>> kept;
  } rows[] = {
      {{{2400, 2400}}, {{300, 300}}},
      {{{600, 600}, {72, 1200}}, {{600, 600}, {72, 1200}}},
      {{{71.9, 1200.5}, {360.7, 180.2}}, {{300, 300}, {360, 180}}},
      {{{kNaN, -600}, {0, 1e12}}, {{300, 300}, {300, 300}}},
      {{}, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kept.size());
    sb.nprres = 99;
    storeresolutions(r.reported);
    ASSERT_EQ(sb.nprres, static_cast<int>(r.kept.size()));
    for (int i = 0; i < sb.nprres; i++) {
      EXPECT_EQ(sb.prresx[i], r.kept[i].first);
      EXPECT_EQ(sb.prresy[i], r.kept[i].second);
    }
  }
}

TEST_F(PrintPage, AtMostTwentyResolutionsAreKept)
{
  Resolutions many;
  for (int i = 0; i < 25; i++) many.push_back({100.0 + i, 200.0 + i});
  storeresolutions(many);
  ASSERT_EQ(sb.nprres, kMaxPrRes);
  EXPECT_EQ(sb.prresx[kMaxPrRes - 1], 100 + kMaxPrRes - 1);
  EXPECT_EQ(sb.prresy[kMaxPrRes - 1], 200 + kMaxPrRes - 1);
}

TEST_F(PrintPage, ChosenResolutionIsHeldToTheTable)
{
  storeresolutions({{150, 150}, {300, 600}, {600, 600}});
  struct Row {
    int idx, dpi;
  } rows[] = {{0, 150}, {1, 300}, {2, 600}, {-1, 150}, {7, 600}};
  for (const Row& r : rows) {
    sb.prresidx = r.idx;
    EXPECT_EQ(chosenresolution(), r.dpi) << r.idx;
  }
  storeresolutions({});
  sb.prresidx = 0;
  EXPECT_EQ(chosenresolution(), 72);
}

TEST_F(PrintPage, FrameOfAFullPageAndOfTheFrameSetting)
{
  const PageRect letter = {-18, -18, 774, 594};  // 8.25 x 11 inches of printable area
  sb.proutype = 0;
  PageFrame full = pageframe(letter, 300);
  EXPECT_DOUBLE_EQ(full.w, 612 * 300 / 72.0);
  EXPECT_DOUBLE_EQ(full.h, 792 * 300 / 72.0);
  EXPECT_EQ(full.o, 0);
  EXPECT_EQ(full.m, 0);

  sb.proutype = 1;
  sb.prframe[0] = 4;  // size across
  sb.prframe[1] = 3;  // size down
  sb.prframe[2] = 1;  // offset across
  sb.prframe[3] = 1.23456789;  // offset down
  PageFrame fr = pageframe(letter, 600);
  EXPECT_EQ(fr.w, 2400);
  EXPECT_EQ(fr.h, 1800);
  EXPECT_EQ(fr.o, 600);
  EXPECT_EQ(fr.m, static_cast<double>(600.0f * 1.23456789f));
  EXPECT_NE(fr.m, 600 * 1.23456789);  // the single-precision product, not the double one
}

TEST_F(PrintPage, DeviceStateWhileThePageIsDrawnAndAfter)
{
  loadsample();
  psjob() = recordingjob();
  sb.prdirectps = 1;
  sb.prbitmap = 0;
  sb.proutype = 0;
  sb.dashlength = 0.2;
  struct Row {
    int nprres, prcolor, dpi, mono;
  } rows[] = {{0, 1, 72, 0}, {2, 0, 600, 1}};
  storeresolutions({{300, 300}, {600, 600}});
  for (const Row& r : rows) {
    SCOPED_TRACE(r.dpi);
    sb.nprres = r.nprres;
    sb.prresidx = 1;
    sb.prcolor = r.prcolor;
    sb.mono = 7;
    sb.offscreen = 5;
    sb.scrres = 72;
    qd::RecordingPort port;
    PortScope scope(&port);
    pmdrawpage({0, 0, 720, 576});
    ASSERT_TRUE(seen.begun);
    EXPECT_EQ(seen.devresx, r.dpi);
    EXPECT_EQ(seen.devaspect, 1.0);
    EXPECT_DOUBLE_EQ(seen.devdash, r.dpi * 0.2);
    EXPECT_EQ(seen.devcode, kDevPrinter);
    EXPECT_EQ(seen.landscape, 1);
    EXPECT_EQ(seen.prland, 1);
    EXPECT_EQ(seen.mono, r.mono);
    EXPECT_EQ(seen.curmono, r.mono);
    EXPECT_EQ(seen.offscreen, 0);
    EXPECT_TRUE(seen.ended && seen.sent);
    // Put back: the screen's flags and resolution.
    EXPECT_EQ(sb.mono, 7);
    EXPECT_EQ(sb.offscreen, 5);
    EXPECT_EQ(sb.scrres, 72);
    EXPECT_EQ(sb.outmode, kOutPrinter);
    // Direct PostScript draws nothing into the printer's port and does not clip it.
    EXPECT_TRUE(linesstarting(port.lines, "clip").empty());
  }
}

TEST_F(PrintPage, DirectPostScriptSendsThePictureAsLinesOfTheJob)
{
  loadsample();
  psjob() = recordingjob();
  sb.prdirectps = 1;
  sb.prbitmap = 0;
  sb.proutype = 0;
  sb.prbackgr = 1;
  sb.psbackgr = 0;
  sb.pslandscape = 0;
  sb.psres = 300;
  storeresolutions({});
  pmdrawpage({0, 0, 792, 612});
  ASSERT_FALSE(seen.lines.empty());
  // Every line reaches the job with a carriage return, never a line feed.
  for (const auto& l : seen.lines) {
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.back(), '\r') << l;
    EXPECT_EQ(l.find('\n'), std::string::npos) << l;
  }
  // Edges of the crystal are drawn as moves and lines.
  int moves = 0, lines = 0;
  for (const auto& l : seen.lines) {
    moves += l.size() > 3 && l.compare(l.size() - 3, 3, " m\r") == 0;
    lines += l.size() > 3 && l.compare(l.size() - 3, 3, " l\r") == 0;
  }
  EXPECT_GT(moves, 0);
  EXPECT_GE(lines, moves);
  // The PostScript settings of the files are put back.
  EXPECT_EQ(sb.psbackgr, 0);
  EXPECT_EQ(sb.pslandscape, 0);
  EXPECT_EQ(sb.psres, 300);
}

// The job is a whole PostScript document of one page, and Ghostscript prints the
// picture on the paper: the page inside the margins, its dots scaled to points, y
// downwards from its corner. Halite's cube is drawn about the middle of what it is
// fitted to: the page, or a frame placed from the page's corner. The face labels come
// in their size in points.
TEST_F(PrintPage, DirectPostScriptIsADocumentOfOnePagePlacedOnThePaper)
{
  loadsample();
  cb.labels = 1;
  cb.labfontsize = 12;
  const std::string dir = tempDir("directps");
  storeresolutions({{300, 300}});
  sb.prresidx = 0;
  sb.prdirectps = 1;
  sb.prbitmap = 0;
  sb.prframe[0] = 3;  // 3 x 2 inches
  sb.prframe[1] = 2;
  sb.prframe[2] = 0.5;  // 0.5 inch across and 1 inch down from the page's corner
  sb.prframe[3] = 1;
  // Letter paper; margins 30 points on the left, 36 at the top and bottom, 42 on the
  // right: a page of 540 x 720 points.
  const PageRect page{0, 0, 720, 540}, paper{-36, -30, 756, 582};
  struct Row {
    int proutype;
    double cx, cy;  // where the picture's middle lands, points from the paper's top left
    double w, h;    // what the picture is fitted into
  } rows[] = {{0, 30 + 270, 36 + 360, 540, 720}, {1, 30 + 36 + 108, 36 + 72 + 72, 216, 144}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.proutype);
    sb.proutype = r.proutype;
    psjob() = recordingjob();
    pmdrawpage(page, paper);
    ASSERT_TRUE(seen.sent);
    ASSERT_FALSE(seen.lines.empty());
    EXPECT_EQ(seen.lines.front(), "%!PS-Adobe-3.0\r");
    std::string text;
    for (const auto& l : seen.lines) text += l;
    EXPECT_NE(text.find("\rshowpage\r"), std::string::npos);
    EXPECT_NE(text.find("\r/Courier findfont 50.000000 scalefont setfont\r"), std::string::npos);  // 12 points
    const std::string path = dir + "/page" + std::to_string(r.proutype) + ".ps";
    std::ofstream(path, std::ios::binary) << text;
    dev::Run bbox = dev::runcommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox '" + path + "' 2>&1");
    std::vector<std::vector<double>> boxes;
    std::istringstream out(bbox.out);
    for (std::string l; std::getline(out, l);)
      if (l.rfind("%%HiResBoundingBox:", 0) == 0) boxes.push_back(dev::numbers(l.substr(19)));
    ASSERT_EQ(boxes.size(), 1u) << bbox.out;  // one page
    ASSERT_EQ(boxes[0].size(), 4u);
    const double llx = boxes[0][0], lly = boxes[0][1], urx = boxes[0][2], ury = boxes[0][3];
    EXPECT_NEAR((llx + urx) / 2, r.cx, 1.5) << llx << " " << lly << " " << urx << " " << ury;
    EXPECT_NEAR(792 - (lly + ury) / 2, r.cy, 1.5);
    // Fitted into its frame: as wide or as high as it allows, and inside it.
    EXPECT_LE(urx - llx, r.w + 1);
    EXPECT_LE(ury - lly, r.h + 1);
    EXPECT_GT(std::max((urx - llx) / r.w, (ury - lly) / r.h), 0.7);
  }
}

TEST_F(PrintPage, NoJobNoPicture)
{
  loadsample();
  psjob() = PsJob{[] { return false; }, [](bool) { FAIL() << "ended a job never begun"; }};
  sb.prdirectps = 1;
  sb.prbitmap = 0;
  sb.proutype = 0;
  qd::RecordingPort port;
  PortScope scope(&port);
  pmdrawpage({0, 0, 792, 612});
  EXPECT_TRUE(port.lines.empty());
}

TEST_F(PrintPage, FrameClipsAndMovesTheOriginOfThePrinterPort)
{
  loadsample();
  storeresolutions({{300, 300}});
  sb.prresidx = 0;
  sb.prdirectps = 0;
  sb.prbitmap = 0;
  sb.proutype = 1;
  sb.prframe[0] = 4;
  sb.prframe[1] = 3;
  sb.prframe[2] = 0.5;
  sb.prframe[3] = 1;
  qd::RecordingPort port;
  PortScope scope(&port);
  pmdrawpage({0, 0, 792, 612});
  ASSERT_GE(port.lines.size(), 3u);
  EXPECT_EQ(port.lines[0], "clip 0 0 1200 900");
  EXPECT_EQ(port.lines[1], "origin -150 -300");
  EXPECT_FALSE(linesstarting(port.lines, "line").empty());  // the standard drawing
}

TEST_F(PrintPage, BitmapPrintCopiesEveryRowOnceAtTheFramesPlace)
{
  loadsample();
  storeresolutions({{100, 100}});
  sb.prresidx = 0;
  sb.prdirectps = 0;
  sb.prbitmap = 1;
  sb.proutype = 1;
  sb.prframe[0] = 2.0;   // 200 dots across
  sb.prframe[1] = 1.55;  // 155 rows
  sb.prframe[2] = 0.3;
  sb.prframe[3] = 0.4;
  struct Row {
    int prcolor, depth;
    std::int64_t budget;  // bytes the bands may take
    int bands;
  } rows[] = {
      {1, 16, 400 * 60, 3},   // 400 bytes a row: 60 rows a band
      {0, 1, 25 * 200, 1},    // 25 bytes a row: one band holds the picture
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.depth);
    sb.prcolor = r.prcolor;
    sb.maxmem = 0;
    freememory = [&] { return static_cast<std::int64_t>(r.budget / 0.4) + 1; };
    qd::RecordingPort port;
    PortScope scope(&port);
    ui.clear();
    pmdrawpage({0, 0, 792, 612});
    EXPECT_EQ(sb.rastbits, r.depth);
    auto copies = linesstarting(port.lines, "copybits");
    ASSERT_EQ(static_cast<int>(copies.size()), r.bands);
    // With the origin at (-30, -40) the bands land at local (0, row): on the page at
    // the frame's offset, once each, covering rows 0..154 and no more.
    int next = 0;
    for (const auto& c : copies) {
      int w, h, sl, st, sr, sbot, dl, dt, dr, db;
      ASSERT_EQ(std::sscanf(c.c_str(), "copybits %d %d: %d %d %d %d -> %d %d %d %d", &w, &h, &sl, &st, &sr, &sbot,
                            &dl, &dt, &dr, &db),
                10);
      EXPECT_EQ(w, 200);
      EXPECT_EQ(dl, 0);
      EXPECT_EQ(dr, 200);
      EXPECT_EQ(dt, next);
      EXPECT_EQ(db - dt, sbot - st);
      EXPECT_LE(sbot, h);
      next = db;
    }
    EXPECT_EQ(next, 155);
    EXPECT_EQ(ui.count("message"), 0);
    EXPECT_EQ(ui.busyDepth(), 0);
    EXPECT_EQ(curport(), &port);
  }
}

TEST_F(PrintPage, BitmapPrintWithoutMemoryStopsWithTheBandMessage)
{
  loadsample();
  storeresolutions({});
  sb.prdirectps = 0;
  sb.prbitmap = 1;
  sb.proutype = 0;
  sb.prcolor = 1;
  sb.maxmem = 0;
  freememory = [] { return std::int64_t{1} << 30; };
  qd::Raster::allocfail = [](std::size_t) { return true; };
  qd::RecordingPort port;
  PortScope scope(&port);
  pmdrawpage({0, 0, 200, 100});
  EXPECT_TRUE(linesstarting(port.lines, "copybits").empty());
  auto msgs = ui.of("message");
  ASSERT_GE(msgs.size(), 2u);
  EXPECT_EQ(msgs.back().text, "Less than two rows in print band - process aborted");
  EXPECT_EQ(msgs.front().text.rfind("Memory allocation failed - try setting Maximum Memory to less than ", 0), 0u);
  EXPECT_EQ(ui.busyDepth(), 0);
  EXPECT_EQ(curport(), &port);
}

// --- text files --------------------------------------------------------------------------

namespace {

class TextPrint : public ModelTest {
protected:
  // A letter page, one-inch margins at the top and bottom and on the left.
  TextLayout layout(int nlines, int size = 12, int height = 792)
  {
    TextLayout t;
    for (int i = 1; i <= nlines; i++) t.lines.push_back("line " + std::to_string(i));
    t.font = "Monaco";
    t.size = size;
    t.width = 612;
    t.height = height;
    return t;
  }
  const double margins[4] = {0.5, 1.0, 1.0, 1.0};  // right, left, top, bottom
  qd::RecordingPort port;
};

// The texts drawn, in order.
std::vector<std::string> drawn(const qd::RecordingPort& port)
{
  std::vector<std::string> out;
  for (const auto& l : port.lines) {
    int h, v, n = 0;
    if (std::sscanf(l.c_str(), "drawstring %d %d %n", &h, &v, &n) == 2 && n > 0) out.push_back(l.substr(n));
  }
  return out;
}

}  // namespace

TEST_F(TextPrint, FontSizeIsItsMagnitudeAndAtLeastSix)
{
  struct Row {
    int size, printed;
  } rows[] = {{-10, 10}, {4, 6}, {0, 6}, {6, 6}, {12, 12}, {std::numeric_limits<int>::min(), 32767}};
  for (const Row& r : rows) {
    TextLayout t = layout(3, r.size);
    port.lines.clear();
    if (r.printed < 100) {
      ASSERT_TRUE(textpagemetrics(t, port, margins)) << r.size;
      EXPECT_EQ(t.size, r.printed);
      EXPECT_EQ(t.lh, port.getfontinfo().ascent + port.getfontinfo().descent);
    } else {
      EXPECT_EQ(textprintsize(r.size), r.printed);
    }
  }
}

TEST_F(TextPrint, MarginsLineHeightAndPageCount)
{
  TextLayout t = layout(100);
  ASSERT_TRUE(textpagemetrics(t, port, margins));
  EXPECT_EQ(t.top, 72);
  EXPECT_EQ(t.bottom, 72);
  EXPECT_EQ(t.left, 72);
  EXPECT_EQ(t.height, 792 - 144);
  EXPECT_EQ(t.lh, 12);
  // Lines start at 72, 84, ... down to 72 + 648 - 36: 52 of them.
  EXPECT_EQ(t.perpage, (648 - 36) / 12 + 1);
  EXPECT_EQ(t.pages, 2);
  EXPECT_EQ(t.limit, 101);
}

// The page count is the number of pages the lines fill, and each of them holds lines:
// no sheet leaves the printer with its footer alone, also when the lines fill their
// last page exactly or blank lines end the file.
TEST_F(TextPrint, EveryPageCountedHoldsLines)
{
  // Lines of 12 points start at 72, 84, ... while they start by 72 + 648 - 36 (the
  // footer's room below): 52 to a page.
  const int onpage = (648 - 36) / 12 + 1;
  struct Row {
    int lines, blanks;  // lines of text, then blank lines ending the file
    int pages;
  } rows[] = {{1, 0, 1},          {onpage - 1, 0, 1},     {onpage, 0, 1}, {onpage + 1, 0, 2},
              {2 * onpage, 0, 2}, {2 * onpage + 1, 0, 3}, {onpage, 1, 1}, {onpage - 1, 3, 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.lines) + " lines and " + std::to_string(r.blanks) + " blank");
    TextLayout t = layout(r.lines);
    for (int k = 0; k < r.blanks; k++) t.lines.push_back(k % 2 ? "  " : "");
    ASSERT_TRUE(textpagemetrics(t, port, margins));
    EXPECT_EQ(t.pages, r.pages);
    port.lines.clear();
    std::vector<std::vector<std::string>> pages;  // the lines of each page printed
    const int printed = printtextdoc(
        t, port, 1, 9999, [&] { pages.emplace_back(); },
        [&] {
          for (const std::string& s : drawn(port))
            if (s.rfind("line ", 0) == 0) pages.back().push_back(s);
          port.lines.clear();
        });
    EXPECT_EQ(printed, r.pages);
    ASSERT_EQ(static_cast<int>(pages.size()), r.pages);
    int n = 0;
    for (const auto& page : pages) {
      EXPECT_FALSE(page.empty()) << "a page without lines";
      for (const std::string& line : page) EXPECT_EQ(line, "line " + std::to_string(++n));
    }
    EXPECT_EQ(n, r.lines);
  }
}

TEST_F(TextPrint, PagesThreeAndFourSkipTheLinesOfTheFirstTwo)
{
  // The page as laid out: lines at top + lh, top + 2 lh, ... while the line starts
  // above the bottom limit top + height - 3 lh.
  TextLayout whole = layout(400);
  ASSERT_TRUE(textpagemetrics(whole, port, margins));
  const int bottom = whole.top + whole.height - 3 * whole.lh;
  const int onpage = (bottom - whole.top) / whole.lh + 1;

  TextLayout t = layout(400);
  ASSERT_TRUE(textpagemetrics(t, port, margins));
  port.lines.clear();
  std::vector<int> begun;
  int page = 2;
  printtextdoc(t, port, 3, 4, [&] { begun.push_back(++page); }, nullptr);
  EXPECT_EQ(begun, (std::vector<int>{3, 4}));
  auto texts = drawn(port);
  ASSERT_EQ(static_cast<int>(texts.size()), 2 * (onpage + 1));
  EXPECT_EQ(texts[0], "Page 3");
  EXPECT_EQ(texts[1], "line " + std::to_string(2 * onpage + 1));
  EXPECT_EQ(texts[onpage + 1], "Page 4");
  EXPECT_EQ(texts[onpage + 2], "line " + std::to_string(3 * onpage + 1));
  EXPECT_EQ(texts.back(), "line " + std::to_string(4 * onpage));
}

TEST_F(TextPrint, FooterAndLinePlaces)
{
  TextLayout t = layout(2);
  ASSERT_TRUE(textpagemetrics(t, port, margins));
  port.lines.clear();
  printtextpage(t, port, 1);
  const int fw = port.stringwidth("Page 1");
  const int fh = 12;
  std::vector<std::string> strings = linesstarting(port.lines, "drawstring");
  ASSERT_EQ(strings.size(), 3u);
  EXPECT_EQ(strings[0], "drawstring " + std::to_string((612 - fw) / 2) + " " +
                            std::to_string(648 + 72 - 4 * fh / 3) + " Page 1");
  EXPECT_EQ(strings[1], "drawstring 72 84 line 1");
  EXPECT_EQ(strings[2], "drawstring 72 96 line 2");
}

TEST_F(TextPrint, EmptyFilePrintsOnePageWithItsFooter)
{
  TextLayout t = layout(0);
  ASSERT_TRUE(textpagemetrics(t, port, margins));
  EXPECT_EQ(t.pages, 1);
  port.lines.clear();
  EXPECT_EQ(printtextdoc(t, port, 1, 9999, nullptr, nullptr), 1);
  EXPECT_EQ(drawn(port), (std::vector<std::string>{"Page 1"}));
}

TEST_F(TextPrint, PageTooShortForFourLinesIsRefused)
{
  // 144 points of margins; lh 12: a printable height of 48 holds four lines.
  struct Row {
    int height;
    bool ok;
  } rows[] = {{144 + 48, true}, {144 + 47, false}, {144, false}, {100, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.height);
    ui.clear();
    TextLayout t = layout(10, 12, r.height);
    EXPECT_EQ(textpagemetrics(t, port, margins), r.ok);
    if (r.ok) {
      EXPECT_EQ(t.perpage, 2);  // lines at 84 and 96; the footer below
      EXPECT_EQ(ui.count("message"), 0);
    } else {
      EXPECT_EQ(t.pages, 0);
      auto m = ui.of("message");
      ASSERT_EQ(m.size(), 1u);
      EXPECT_EQ(m[0].title, "Error");
      EXPECT_EQ(m[0].text, "Printing - the page is too short for four lines of text");
    }
  }
}

// The words of the lines, in order: what the page must show whatever the line breaks.
std::vector<std::string> words(const std::vector<std::string>& lines)
{
  std::vector<std::string> out;
  for (const auto& l : lines) {
    std::istringstream in(l);
    for (std::string w; in >> w;) out.push_back(w);
  }
  return out;
}

// Whether the text is whole UTF-8: every sequence complete (two-byte ones here).
bool wholeutf8(const std::string& text)
{
  for (std::size_t i = 0; i < text.size(); i++) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) == 0x80) return false;  // a continuation without its lead
    if ((c & 0xE0) == 0xC0) {
      if (i + 1 >= text.size() || (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80) return false;
      i++;
    }
  }
  return true;
}

// A line wider than the page between the margins (612 - 72 - 36 = 504 points; the
// stand-in metric makes a character 6/10 of the size wide) makes the text smaller,
// down to 6 points; a line still too wide is broken after a blank. Every word reaches
// the page, and no line drawn passes the right margin.
TEST_F(TextPrint, WideLinesGetASmallerSizeOrBreakInsideTheMargins)
{
  const std::string row = " Form areas/volumes:    Face Area    Form Total      Face Volume    Form Total";  // 78
  const std::string numbers = "             1             2.4850        9.9398           0.8283        3.3133";
  struct Row {
    std::string what;
    std::vector<std::string> lines;
    int size, printed;  // asked, printed
    bool broken;        // lines broken
  } rows[] = {
      {"fits", {row, numbers}, 10, 10, false},     // 78 x 6 = 468
      {"smaller", {row, numbers}, 14, 10, false},  // 78 x 8 = 624 > 504
      {"huge size", {row}, 32767, 10, false},
      {"the right margin counts", {std::string(75, 'x')}, 11, 10, false},  // 75 x 7 = 525 > 504
      {"broken at blanks", {row + row + row, numbers + numbers + numbers}, 12, 6, true},
      {"no blank", {std::string(300, 'y')}, 9, 6, true},
      {"UTF-8", {std::string(200, 'a') + "\xc3\xa9\xc3\xa9\xc3\xa9 end"}, 9, 6, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    TextLayout t = layout(0, r.size);
    t.lines = r.lines;
    ASSERT_TRUE(textpagemetrics(t, port, margins));
    EXPECT_EQ(t.size, r.printed);
    EXPECT_EQ(t.right, 36);
    EXPECT_EQ(t.lines.size() > r.lines.size(), r.broken);
    port.lines.clear();
    printtextdoc(t, port, 1, 9999, nullptr, nullptr);
    std::vector<std::string> texts = drawn(port);
    std::vector<std::string> shown;
    for (const auto& l : texts)
      if (l.rfind("Page ", 0) != 0) shown.push_back(l);
    ASSERT_FALSE(shown.empty());
    for (const auto& l : shown) {
      EXPECT_LE(72 + port.stringwidth(l.c_str()), 612 - 36) << l;
      EXPECT_TRUE(wholeutf8(l)) << l;
    }
    if (!r.broken || r.what == "broken at blanks") {
      EXPECT_EQ(words(shown), words(r.lines));
    }
    std::string joined, whole;
    for (const auto& l : shown) joined += l;
    for (const auto& l : r.lines) whole += l;
    joined.erase(std::remove(joined.begin(), joined.end(), ' '), joined.end());
    whole.erase(std::remove(whole.begin(), whole.end(), ' '), whole.end());
    EXPECT_EQ(joined, whole);
  }
}

// Margins that leave no room for a character refuse a text that would have to be
// broken; a text that fits (here, none) still prints.
TEST_F(TextPrint, PageTooNarrowForACharacterIsRefused)
{
  const double wide[4] = {4.0, 4.5, 1.0, 1.0};  // 612 - 324 - 288 = 0 points between them
  struct Row {
    std::vector<std::string> lines;
    bool ok;
  } rows[] = {{{"a line"}, false}, {{"", ""}, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.lines[0]);
    ui.clear();
    TextLayout t = layout(0);
    t.lines = r.lines;
    EXPECT_EQ(textpagemetrics(t, port, wide), r.ok);
    if (r.ok) {
      EXPECT_EQ(t.pages, 1);
      EXPECT_EQ(ui.count("message"), 0);
    } else {
      EXPECT_EQ(t.pages, 0);
      auto m = ui.of("message");
      ASSERT_EQ(m.size(), 1u);
      EXPECT_EQ(m[0].title, "Error");
      EXPECT_EQ(m[0].text, "Printing - the page is too narrow for a line of text");
    }
  }
}

TEST_F(TextPrint, ReadsLinesWhateverTheirEnds)
{
  const std::string dir = tempDir("textprint");
  struct Row {
    std::string bytes;
    std::vector<std::string> lines;
  } rows[] = {
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb\r\n\r\nc", {"a", "b", "", "c"}},
      {"a\rb", {"a", "b"}},
      {"", {}},
  };
  for (const Row& r : rows) {
    const std::string path = dir + "/t.txt";
    std::ofstream(path, std::ios::binary) << r.bytes;
    std::vector<std::string> lines{"stale"};
    ASSERT_TRUE(readtextlines(path, lines));
    EXPECT_EQ(lines, r.lines);
  }
  std::vector<std::string> lines;
  EXPECT_FALSE(readtextlines(dir + "/missing.txt", lines));
  EXPECT_FALSE(readtextlines(dir, lines));
}

}  // namespace vx::test
