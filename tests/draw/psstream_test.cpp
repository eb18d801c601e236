// The PostScript stream: the prolog, the label font, the grey through the transfer
// table, the page set-up and the stream sent to a print job.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "draw/psprims.h"
#include "files/startup.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

// Fixture for tests that call the PostScript writers and compare the text they leave in sb.psfile.
// SetUp supplies an empty temporary file, each test calls a writer, and lines() hands back what
// was written and starts a fresh file, so one test can check many cases in turn.
class PsStreamTest : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    // Settings a test does not assign keep these defaults; the prolog test relies on them for its
    // label font.
    initdefaults();
    sb.psfile = std::tmpfile();
    // A failure here skips the test body, but TearDown still runs, with sb.psfile null.
    ASSERT_NE(sb.psfile, nullptr);
    sb.devcode = kDevPostScript;
    sb.outmode = kOutEps;
  }
  void TearDown() override
  {
    // The sink outlives a single test, so it is removed here or later output could still go to
    // recordjob.
    setpsjobsink(nullptr);
    if (sb.psfile) std::fclose(sb.psfile);
    sb.psfile = nullptr;
    ModelTest::TearDown();
  }
  // The lines written since the last call.
  std::vector<std::string> lines()
  {
    // Reading empties the stream: a second call with no writing in between returns no lines. A
    // line of more than 511 characters would come back in pieces, because of the buffer's size.
    std::vector<std::string> out;
    std::fflush(sb.psfile);
    std::rewind(sb.psfile);
    char buf[512];
    while (std::fgets(buf, sizeof buf, sb.psfile)) {
      std::string s = buf;
      // Only the newline goes; a carriage return or trailing blank stays, and a blank line is kept
      // as an empty string.
      if (!s.empty() && s.back() == '\n') s.pop_back();
      out.push_back(s);
    }
    // Closing a tmpfile deletes it, and the new one starts empty, so the next comparison sees only
    // its own output.
    std::fclose(sb.psfile);
    sb.psfile = std::tmpfile();
    return out;
  }
};

// At namespace scope because recordjob is a free function with no fixture to reach; a test must
// clear it before use.
std::vector<std::string> joblines;
void recordjob(const char* text) { joblines.push_back(text); }

// The prolog as the printers and viewers of the files have always received it.
const std::vector<std::string> kPrologHead = {
    "/kbdict 20 dict def",
    "kbdict /mtrx matrix put",
    "kbdict begin",
    "/mtrx2 [ 0 0 0 0 0 0 ] def",
    "/e {",
    "/psmat mtrx currentmatrix def",
    "5 index 5 index translate",
    "mtrx2 0 5 index neg put",
    "mtrx2 1 4 index put",
    "mtrx2 2 4 index neg put",
    "mtrx2 3 5 index neg put",
    "mtrx2 4 0 put",
    "mtrx2 5 0 put",
    "mtrx2 concat",
    "7 index 7 index scale",
    "0 0 1 4 index 4 index arc ",
    "8 { pop } repeat",
    "psmat setmatrix } bind def",
    "/g {setgray} bind def",
    "/m {moveto} bind def",
    "/l {lineto} bind def",
    "/n {newpath} bind def",
    "/c {closepath} bind def",
    "/r {grestore} bind def",
    "/v {gsave} bind def",
    "/s {stroke} bind def",
    "/d {setdash} bind def",
    "/w {setlinewidth} bind def",
    "/f {fill} bind def",
    "/a {arc} bind def",
    "/q {setrgbcolor} bind def",
    "/blab {2 index stringwidth pop 2 div newpath",
};

}  // namespace

// The first 32 lines are the same in both orientations; only the 8 of the tail depend on
// sb.pslandscape, the portrait label turning by -90 degrees around its show.
TEST_F(PsStreamTest, PrologLinesInBothOrientations)
{
  struct Row {
    int landscape;
    std::vector<std::string> tail;
  } rows[] = {
      {1,
       {"1 index 1 index add 3 index 6 index sub m", "1 index 1 index sub 3 index 6 index sub l",
        "1 index 1 index sub 3 index 6 index add l", "1 index 1 index add 3 index 6 index add l",
        "closepath fill pop pop pop pop pop} bind def", "/lab {2 index stringwidth pop 2 div",
        "sub exch moveto 1 -1 scale show 1 -1 scale} bind def", "/Monaco findfont -50 scalefont setfont"}},
      {0,
       {"2 index 5 index add 2 index 2 index sub m", "2 index 5 index sub 2 index 2 index sub l",
        "2 index 5 index sub 2 index 2 index add l", "2 index 5 index add 2 index 2 index add l",
        "closepath fill pop pop pop pop pop} bind def", "/lab {2 index stringwidth pop 2 div",
        "sub moveto 1 -1 scale -90 rotate show 90 rotate 1 -1 scale} bind def",
        "/Monaco findfont -50 scalefont setfont"}},
  };
  // Only the resolutions are set here, so Monaco at size 12 comes from the defaults: 12 * 300 / 72
  // = 50.
  sb.scrres = 72;
  sb.psres = 300;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.landscape);
    sb.pslandscape = r.landscape;
    psprolog();
    std::vector<std::string> want = kPrologHead;
    want.insert(want.end(), r.tail.begin(), r.tail.end());
    EXPECT_EQ(lines(), want);  // 40 lines: the dictionary and procedures, label box and label, the font
  }
}

TEST_F(PsStreamTest, LabelFontNameAndSize)
{
  struct Row {
    const char* name;
    int size;
    double psres, scrres;
    std::string line;
  } rows[] = {
      // 12 * 300 / 72 = 50, negative.
      {"Times New Roman", 12, 300, 72, "/Times-New-Roman findfont -50 scalefont setfont"},
      // 10 * 600 / 72 = 83.3, truncated.
      {"Courier", 10, 600, 72, "/Courier findfont -83 scalefont setfont"},
      {"Courier", 9, 300, 300, "/Courier findfont -9 scalefont setfont"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    cb.labfontname = r.name;
    cb.labfontsize = r.size;
    sb.psres = r.psres;
    sb.scrres = r.scrres;
    psfontcmd();
    EXPECT_EQ(lines(), std::vector<std::string>{r.line});
  }
  // The longest name the settings hold comes out whole, blanks turned, command complete.
  std::string longname;
  // Every eighth character is a blank (indexes 7, 15, 23 and so on), so replacements are needed
  // along the whole name and not just at its start.
  for (int i = 0; i < Str<64>::capacity() - 1; i++) longname += i % 8 == 7 ? ' ' : 'A';
  cb.labfontname = longname.c_str();
  // The last row left both resolutions at 300 and the size at 9; these values bring the scale back
  // to 50.
  sb.psres = 300;
  sb.scrres = 72;
  cb.labfontsize = 12;
  psfontcmd();
  std::string dashed = longname;
  for (char& c : dashed)
    if (c == ' ') c = '-';
  EXPECT_EQ(lines(), std::vector<std::string>{"/" + dashed + " findfont -50 scalefont setfont"});
}

// With the table on, 0.25 gives 0.3 + 0.05 * 0.05 / 0.1 = 0.325. Greys are limited to 0..1 before
// the lookup, so 1.5 gives T[10] = 0.95, not 1. A grey that is not a number comes out black.
TEST_F(PsStreamTest, GreyThroughTheTransferTable)
{
  // A custom table that is not the identity: T[k] for the level k / 10.
  const double T[11] = {0.05, 0.1, 0.3, 0.35, 0.5, 0.55, 0.6, 0.7, 0.8, 0.85, 0.95};
  struct Row {
    int custom;
    double grey;
    double want;  // the value written, as a number
  } rows[] = {
      {0, 0.25, 0.25},
      {1, 0.25, T[2] + (0.25 - 0.2) * (T[3] - T[2]) / 0.1},  // between the levels 0.2 and 0.3
      {1, 0.0, T[0]},
      {1, 1.0, T[10]},
      {0, 1.5, 1.0},   // greys beyond white are white
      {0, -0.2, 0.0},  // and below black, black
      {1, 1.5, T[10]},
      {1, -0.2, T[0]},
      {0, NAN, 0.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.custom << " " << r.grey);
    sb.pscustom = r.custom;
    // The settings table counts from 1, so level k / 10 sits at k + 1. It is filled for rows with
    // custom 0 too, which shows that it is then ignored: 0.25 stays 0.250 instead of 0.325.
    for (int k = 0; k < 11; k++) sb.pstransfer(k + 1) = T[k];
    psgray(r.grey);
    char want[32];
    std::snprintf(want, sizeof want, "%5.3f g", r.want);
    EXPECT_EQ(lines(), std::vector<std::string>{want});
  }
}

TEST_F(PsStreamTest, DefaultCustomTableKeepsEachGrey)
{
  // The table the program starts with is the identity: white stays white, black black.
  initdefaults();
  // Without this the greys would bypass the table and the test would pass whatever it held.
  sb.pscustom = 1;
  for (int k = 0; k <= 10; k++) {
    psgray(k / 10.0);
    char want[32];
    std::snprintf(want, sizeof want, "%5.3f g", k / 10.0);
    EXPECT_EQ(lines(), std::vector<std::string>{want}) << k;
  }
}

// The background is painted only when it is asked for and the output is not black and white.
TEST_F(PsStreamTest, PageClipsToTheFrameAndPaintsTheBackground)
{
  struct Row {
    int mono, backgr;
    bool painted;
  } rows[] = {{1, 1, false}, {0, 0, false}, {0, 1, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.mono << r.backgr);
    sb.psmono = r.mono;
    sb.psbackgr = r.backgr;
    sb.drawmode = kDraw2D;
    // Components are written as fractions of 255: 255 gives 1.000 and 51 gives 0.200.
    sb.bgcolor = rgbpack(255, 0, 51);
    double h = 899.5, w = 1200.4;  // rounded half away from zero: 900, 1200
    // Height goes in first, while the path lists x before y, so 1200 appears in the first column.
    pspage(h, w);
    // In PostScript, clip leaves the path current, hence the second n, which clears it before
    // anything else is drawn.
    std::vector<std::string> want = {"1 setlinecap 1 setlinejoin",
                                     "n",
                                     "    0     0 m",
                                     " 1200     0 l",
                                     " 1200   900 l",
                                     "    0   900 l",
                                     "    0     0 l",
                                     "clip",
                                     "n"};
    // clippath makes the clip outline the current path again, so the fill covers exactly the
    // frame.
    if (r.painted) want.insert(want.end(), {"n", " clippath", " 1.000 0.000 0.200 q", "f"});
    EXPECT_EQ(lines(), want);
  }
}

TEST_F(PsStreamTest, PrintJobLinesEndInCarriageReturns)
{
  joblines.clear();
  setpsjobsink(recordjob);
  sb.outmode = kOutPsPrinter;
  // Device and psmono start out different from what is expected below, so the checks prove that
  // the stream itself sets them.
  sb.devcode = kDevScreen;
  sb.curmono = 1;
  sb.psmono = 0;
  psbegin();
  psend();
  EXPECT_EQ(sb.devcode, kDevPostScript);
  EXPECT_EQ(sb.psmono, 1);  // the stream takes the output's black and white
  // One sink call per line: 32 common lines, 8 for the orientation and the "end" that closes the
  // prolog's "kbdict begin".
  ASSERT_EQ(joblines.size(), 41u);  // the prolog's 40 lines and "end"
  EXPECT_EQ(joblines.front(), "/kbdict 20 dict def\r");
  EXPECT_EQ(joblines.back(), "end\r");
  for (const std::string& l : joblines) {
    EXPECT_EQ(l.find('\n'), std::string::npos);
    EXPECT_EQ(l.back(), '\r');
  }
  EXPECT_TRUE(lines().empty());  // nothing reached the file
}

}  // namespace vx::test
