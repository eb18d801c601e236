// Reading older versions, damaged and hostile data files.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/capacity.h"
#include "core/crystal_block.h"
#include "core/cstrings.h"
#include "core/modes.h"
#include "core/packedcolour.h"
#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "files/datafile.h"
#include "support/fixture.h"
#include "support/model.h"

namespace vx {
namespace {

using dev::slurp;
using dev::spill;

std::string fixture(const std::string& name) { return std::string(VORIX_TEST_DATA) + "/" + name; }

constexpr int kSentinel = 99;
constexpr double kSentinelD = 9.5;

// Values that an older file does not hold keep what they had before the read.
void sentinels()
{
  sb.anawhite = kSentinel;
  cb.colstri = kSentinel;
  cb.axpersp = kSentinel;
  cb.symsize = cb.axdispz = cb.axlabscale = kSentinelD;
  cb.colimag = cb.patimag = cb.penimag = kSentinel;
  cb.strirand = kSentinel;
  sb.drawmode = kSentinel;
}

struct Version {
  const char* v;
  bool anaglyph, axes;  // lines 5-7 and 8-9 of -112
  int line9;            // values of line 9
  int line10;           // values of line 10 (0: none)
  bool randomise;       // -326 randomise line
};

class OldVersions : public test::ModelTest, public ::testing::WithParamInterface<Version> {};

TEST_P(OldVersions, ReadOnlyWhatTheVersionHolds)
{
  const Version& c = GetParam();
  sentinels();
  int status = -1;
  readcryst(0, fixture(std::string("old-") + c.v + ".vxm").c_str(), status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_EQ(cb.nform, 2);
  EXPECT_EQ(cb.labfontname, "Courier");    // "*"
  EXPECT_EQ(cb.labfontsize, 6);            // -4: made positive, at least 6
  EXPECT_EQ(cb.collabback, rgbpack(4, 5, 6));
  EXPECT_EQ(sb.anawhite, c.anaglyph ? 1 : kSentinel);
  EXPECT_EQ(cb.colstri, c.anaglyph ? rgbpack(11, 12, 13) : kSentinel);
  EXPECT_EQ(sb.anacol[1], c.anaglyph ? rgbpack(40, 50, 60) : 0);
  EXPECT_EQ(cb.axpersp, c.axes ? 1 : kSentinel);
  EXPECT_EQ(cb.symsize, c.line9 >= 2 ? 0.5 : kSentinelD);
  EXPECT_EQ(cb.axdispz, c.line9 >= 2 ? 0.25 : kSentinelD);
  EXPECT_EQ(sb.rescale, c.line9 >= 3 ? 2.0 : 1.0);  // 1.0 from the reader's preparation
  EXPECT_EQ(cb.axlabscale, c.line9 >= 4 ? 1.5 : kSentinelD);
  EXPECT_EQ(cb.colimag, c.line10 ? rgbpack(100, 110, 120) : kSentinel);
  EXPECT_EQ(cb.patimag, c.line10 == 5 ? 7 : kSentinel);
  EXPECT_EQ(cb.penimag, c.line10 == 5 ? 3 : kSentinel);
  // Shading: files up to 5.61 switch it on; later ones take the marker's 0.
  EXPECT_EQ(cb.shadeon, c.axes ? 0 : 1);
  EXPECT_EQ(cb.xtlcolor(1), rgbpack(200, 100, 50));
  EXPECT_EQ(cb.darkshade, 0.25);
  EXPECT_EQ(cb.strirand, c.randomise ? 0 : kSentinel);
  EXPECT_EQ(cb.nstri, 1);
  EXPECT_EQ(cb.strispace(1), 0.15);
  EXPECT_EQ(cb.initang[2], 30.0);
  EXPECT_EQ(sb.origin[1], -0.25);
  EXPECT_EQ(cb.orifile, 0);
  // Display mode 4 (anaglyph) without a -110 record; 5.83 has -110 with draw mode 2.
  bool has110 = std::string(c.v) == "5.83";
  EXPECT_EQ(sb.drawmode, has110 ? kDrawGL : kDrawAnaglyph);
  EXPECT_EQ(cb.modelmode, kModelStandard);
}

INSTANTIATE_TEST_SUITE_P(DataFile, OldVersions,
                         ::testing::Values(Version{"5.49", false, false, 0, 0, false},
                                           Version{"5.50", true, false, 0, 0, false},
                                           Version{"5.61", true, false, 0, 0, true},
                                           Version{"5.62", true, true, 2, 0, true},
                                           Version{"5.71", true, true, 2, 0, true},
                                           Version{"5.72", true, true, 2, 3, true},
                                           Version{"5.80", true, true, 2, 3, true},
                                           Version{"5.81", true, true, 3, 3, true},
                                           Version{"5.82", true, true, 3, 3, true},
                                           Version{"5.83", true, true, 4, 5, true}));

class DataInput : public test::ModelTest {
protected:
  std::string dir = test::tempDir("datainput");
  std::string path = dir + "/x.vxm";
};

// A file whose fills take their forms' colours (fill colouring 1) gets one form fill
// per form: a form with a colour of its own keeps it, one without (black, as every
// guest form is) takes its crystal's colour, as Fill All Forms gives it; the guest's
// colour is only known from the 3D record after the fills.
TEST_F(DataInput, OldFillsAreMadeFromTheFormsInTheirCrystalsColours)
{
  cb.xtlcolor(2) = rgbpack(1, 2, 3);  // left by the data set before
  int status = -1;
  readcryst(0, fixture("old-fills.vxm").c_str(), status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ui.count("message"), 0);
  ASSERT_EQ(cb.nxtl, 2);
  ASSERT_EQ(cb.nform, 4);
  ASSERT_EQ(cb.nfill, 4);
  EXPECT_EQ(cb.fillcolmode, 2);
  const struct {
    int hkl[3];
    int colour, pattern;
  } want[] = {
      {{0, 0, 1}, rgbpack(90, 90, 100), 3},    // the host's form in its own colour
      {{1, 0, 1}, rgbpack(240, 240, 240), 5},  // the host's black form: the host's colour
      {{1, 1, 0}, rgbpack(250, 215, 160), 0},  // the guest's forms: the guest's colour
      {{1, 1, 1}, rgbpack(250, 215, 160), 0},
  };
  for (int i = 1; i <= 4; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cb.filltype(i), 1);
    EXPECT_EQ(cb.fillform(i), i);
    EXPECT_EQ(cb.fillxtl(i), 0);
    for (int k = 1; k <= 3; k++) EXPECT_EQ(cb.fillhkl(k, i), want[i - 1].hkl[k - 1]);
    EXPECT_EQ(cb.fillcolor(i), want[i - 1].colour);
    EXPECT_EQ(cb.fillpat(i), want[i - 1].pattern);
  }
}

TEST_F(DataInput, OldClosingRecordLeavesTheOrientationPending)
{
  int status = -1;
  readcryst(0, fixture("old-999.vxm").c_str(), status);
  ASSERT_EQ(status, 0);
  const double want[9] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};  // element (1,1), (2,1), (3,1), (1,2) ...
  for (int e = 0; e < 9; e++) EXPECT_EQ(cb.filemat[e], want[e]);
  EXPECT_EQ(cb.orifile, 1);
  EXPECT_EQ(cb.clinoinit, 1);
  EXPECT_EQ(sb.origin[0], 0.75);
  EXPECT_EQ(cb.labelopaque, 1);
}

// A standard data set of n forms with a -333 record, written by the program.
std::string standard(const std::string& path, int nforms)
{
  cb.xtltitle(1) = "Many";
  cb.cella(1) = cb.cellb(1) = cb.cellc(1) = 5;
  cb.cellal(1) = cb.cellbe(1) = cb.cellga(1) = 90;
  cb.nxtl = 1;
  cb.nform = nforms;
  cb.formfirst(1) = 1;
  cb.formlast(1) = nforms;
  for (int f = 1; f <= nforms; f++) {
    cb.formhkl(f, 1) = f;
    cb.formhkl(f, 2) = 1;
    cb.formdist(f) = 1;
  }
  cb.p3dscale = 7.25;
  int status = -1;
  writecryst(path.c_str(), status);
  return slurp(path);
}

// More forms than the table holds: a warning, the rest of the list is skipped and the
// records are still read.
TEST_F(DataInput, OverlongFormListIsCutAndTheRecordsStillRead)
{
  std::string text = standard(path, 3);
  std::string forms;
  for (int f = 1; f <= 300; f++) forms += "         " + std::to_string(f % 9) + "         1         0     1.00000   0   0   0  15\n";
  std::size_t at = text.find("        99        99");
  text.insert(at, forms);
  spill(path, text);
  cb.p3dscale = 0;
  int status = -1;
  readcryst(0, path.c_str(), status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(cb.nform, 200);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, "Limit reached for input forms: 201");
  EXPECT_EQ(cb.p3dscale, 7.25);
}

// An older file whose fills come from its forms, with more forms than the fill table
// holds: the first forms get their fills, and the warning counts the forms the file
// has, as the fills record's warning counts its fills.
TEST_F(DataInput, OldFillsOfMoreFormsThanTheTableHoldsAreCutWithAWarning)
{
  cb.nfill = 1;
  cb.fillcolmode = 1;
  standard(path, kMaxFill + 10);
  int status = -1;
  readcryst(0, path.c_str(), status);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(cb.nform, kMaxFill + 10);
  EXPECT_EQ(cb.nfill, kMaxFill);
  EXPECT_EQ(cb.fillform(kMaxFill), kMaxFill);
  EXPECT_EQ(cb.fillcolmode, 2);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Warning");
  EXPECT_EQ(ui.of("message")[0].text, "Limit reached for fills: 60");
}

TEST_F(DataInput, GarbledFormLineIsReportedAndSkipped)
{
  std::string text = standard(path, 3);
  std::size_t at = text.find("        99        99");
  text.insert(at, "this is no form\n         5         5         5     1.00000   0   0   0  15\n");
  spill(path, text);
  cb.p3dscale = 0;
  int status = -1;
  readcryst(0, path.c_str(), status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(cb.nform, 3);
  EXPECT_EQ(ui.count("message"), 1);
  EXPECT_EQ(cb.p3dscale, 7.25);
}

// Seven twin laws saved before the first calculation (one crystal counted): every
// record after -329 is still found, and the -778 continuation restores all parents.
TEST_F(DataInput, TwinsSavedBeforeCalculation)
{
  standard(path, 2);
  cb.twinon = 1;
  cb.ntwin = 7;
  for (int t = 1; t <= 7; t++) {
    cb.twinkind(t) = 1;
    cb.twinangle(t) = 180;
    cb.twinhkl(1, t) = t;
  }
  for (int t = 1; t <= 20; t++) cb.twinparent(t) = t - 1;
  int status = -1;
  writecryst(path.c_str(), status);
  std::string text = slurp(path);
  EXPECT_NE(text.find(" 18 19-311 "), std::string::npos);
  for (int t = 1; t <= 20; t++) cb.twinparent(t) = 0;
  cb.p3dscale = 0;
  readcryst(0, path.c_str(), status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(cb.ntwin, 7);
  for (int t = 1; t <= 20; t++) EXPECT_EQ(cb.twinparent(t), t - 1);
  EXPECT_EQ(cb.p3dscale, 7.25);
  EXPECT_EQ(cb.twinscaleon, 0);
}

// The -778 continuation (the parents of laws 6 to 20, the next marker directly after
// the fifteenth) holds whole numbers only. A fraction, a NUL byte or a word among them
// refuses the file naming the line that holds it, and the data set stays as it was:
// read up to it, the later parents became 0 and the -311 record after them on the line
// was passed over. The continuation with a line end after it or within it still reads.
TEST_F(DataInput, DamagedTwinParentsContinuationIsRefusedNamingItsLine)
{
  standard(path, 2);
  cb.twinon = 1;
  cb.ntwin = 6;
  for (int t = 1; t <= 6; t++) {
    cb.twinkind(t) = 1;
    cb.twinangle(t) = 180;
    cb.twinhkl(1, t) = t;
  }
  for (int t = 1; t <= 20; t++) cb.twinparent(t) = t % 4;
  cb.xtlcolor(1) = rgbpack(10, 20, 30);  // carried by the -311 marker after the parents
  cb.darkangle = 40;
  int status = -1;
  writecryst(path.c_str(), status);
  ASSERT_EQ(status, 0);
  const std::string text = slurp(path);
  // Laws 6 to 20 have the parents 6 % 4 .. 20 % 4, written by hand.
  const std::string rest = "2 3 0 1 2 3 0 1 2 3 0 1 2 3 0-311 ";
  const std::size_t at = text.find(rest);
  ASSERT_NE(at, std::string::npos);
  const long line = std::count(text.begin(), text.begin() + static_cast<long>(at), '\n') + 1;

  struct Case {
    std::string continuation;  // in place of rest
    long line;                 // the line named, 0: the file reads
  } cases[] = {
      {"2 3 1.5 1 2 3 0 1 2 3 0 1 2 3 0-311 ", line},
      {"2 3 0 1 2 3 0 1 2 3 0 1 2 3 .5-311 ", line},
      {std::string("2 3 0 1 2 3 0 1 2 3 0 1 ") + '\0' + " 3 0-311 ", line},
      {std::string("2 3 0 1 2 3 0") + '\0' + "1 2 3 0 1 2 3 0-311 ", line},
      {"2 3 0 1 2 3 0 1 2 3 0 1 x 3 0-311 ", line},
      {"2 3 0 1 2 3 0 1 2 3 0 1 2 3 0x-311 ", line},
      {"2 3 0 1 2 3 0 1 2\n1.5 0 1 2 3 0-311 ", line + 1},
      {"2 3 0 1 2 3 0 1 2 3 0 1 2 3 0\n-311 ", 0},
      {"2 3 0 1 2 3 0 1\r\n 2 3 0 1 2 3 0-311 ", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.continuation);
    std::string damaged = text;
    damaged.replace(at, rest.size(), c.continuation);
    spill(path, damaged);
    for (int t = 1; t <= 20; t++) cb.twinparent(t) = 0;
    cb.xtlcolor(1) = 0;
    cb.darkangle = 0;
    const std::string before = test::image();
    ui.clear();
    status = -1;
    readcryst(0, path.c_str(), status);
    if (c.line == 0) {
      EXPECT_EQ(status, 0);
      EXPECT_EQ(ui.said(), std::vector<std::string>{});
      for (int t = 1; t <= 20; t++) EXPECT_EQ(cb.twinparent(t), t % 4) << t;
      EXPECT_EQ(cb.xtlcolor(1), rgbpack(10, 20, 30));
      EXPECT_EQ(cb.darkangle, 40);
      continue;
    }
    EXPECT_EQ(status, 1);
    EXPECT_EQ(ui.said(), std::vector<std::string>{
                             strformat("Message|Error - line %ld is not the twin parents: %s", c.line, path.c_str())});
    EXPECT_TRUE(test::image() == before);
  }
}

TEST_F(DataInput, LongSymmetryFilePathWithBlanks)
{
  cb.cartmode = 1;
  std::string longpath = "/data/with blanks/" + std::string(150, 'p') + "/m3m sym.dat";
  cb.symfile(1) = longpath.c_str();
  cb.nsymmat(1) = 1;
  for (int e = 1; e <= 9; e++) cb.symmat(e, 1, 1) = e % 4 == 1;
  cb.nxtl = 1;
  cb.formfirst(1) = 1;
  cb.nform = cb.formlast(1) = 1;
  cb.formcart(1, 1) = 1;
  cb.formdist(1) = 1;
  int status = -1;
  writecryst(path.c_str(), status);
  cb.symfile(1) = "";
  readcryst(0, path.c_str(), status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(std::string(cb.symfile(1)), longpath);
  EXPECT_EQ(cb.nform, 1);
  EXPECT_EQ(cb.symmat(5, 1, 1), 1.0);
}

// Lines are read whole, whatever their length, so no part of a long line is read as a
// line of its own; the program's own lines are short and read as before. A title of 150
// characters (its tail was read as the header line) gives its first 63 characters; a
// form line with a word past column 128 (the word was read as a form of its own) gives
// its form alone. The forms, cell and closing values are those written in the file.
TEST_F(DataInput, LongLinesAreReadWhole)
{
  std::string text = standard(path, 3);
  const std::string title = "Many, " + std::string(144, 't');
  text.replace(0, text.find('\n'), title);
  const std::size_t form = text.find("         2         1");
  text.insert(text.find('\n', form), std::string(100, ' ') + " 7");
  spill(path, text);
  cb.p3dscale = 0;
  int status = -1;
  readcryst(0, path.c_str(), status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ui.count("message"), 0);
  EXPECT_EQ(std::string(cb.xtltitle(1).c_str()), title.substr(0, 63));
  ASSERT_EQ(cb.nform, 3);
  for (int f = 1; f <= 3; f++) {
    EXPECT_EQ(cb.formhkl(f, 1), f);
    EXPECT_EQ(cb.formhkl(f, 2), 1);
    EXPECT_EQ(cb.formhkl(f, 3), 0);
  }
  EXPECT_EQ(cb.cella(1), 5.0);
  EXPECT_EQ(cb.p3dscale, 7.25);
}

// Texts longer than their fields, which the program never writes, are not kept cut: a
// space-group word of 70 characters (cut, another symbol for the space-group dialog to
// set) and a symmetry-file name of 300 (cut, another file) are dropped with a message
// naming them; the rest of the file reads as written.
TEST_F(DataInput, OverlongTextsAreNotKeptCut)
{
  std::string text = standard(path, 2);
  const std::size_t marker = text.find("-328");
  ASSERT_NE(marker, std::string::npos);
  const std::size_t body = text.find('\n', marker) + 1;
  const std::string hall = "-P_2ybc_(" + std::string(60, 'x') + ")";
  ASSERT_EQ(hall.size(), 70u);
  text.replace(body, text.find('\n', body) - body, "14 P_1_21/c_1 " + hall + " 3 3 3");
  spill(path, text);
  int status = -1;
  readcryst(0, path.c_str(), status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ui.said(), std::vector<std::string>{"Message|Space-group text of 70 characters is too long to be kept "
                                                "(at most 63):\n" +
                                                hall});
  EXPECT_STREQ(cb.sgnumstr.c_str(), "14");
  EXPECT_STREQ(cb.sghm.c_str(), "P_1_21/c_1");
  EXPECT_STREQ(cb.sghall.c_str(), "");
  EXPECT_EQ(cb.dhmax[2], 3);
  EXPECT_EQ(cb.p3dscale, 7.25);

  cb.cartmode = 1;
  cb.symfile(1) = "m3m.sym";
  cb.nsymmat(1) = 1;
  for (int e = 1; e <= 9; e++) cb.symmat(e, 1, 1) = e % 4 == 1;
  cb.formcart(1, 1) = 1;
  writecryst(path.c_str(), status);
  text = slurp(path);
  const std::string name = "/data/" + std::string(290, 'p') + "/m3m.sym";
  text.replace(text.find("m3m.sym"), 7, name);
  spill(path, text);
  ui.clear();
  cb.symmat(5, 1, 1) = 0;
  readcryst(0, path.c_str(), status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ui.said(),
            std::vector<std::string>{"Message|Path of 304 characters is too long to be kept (at most 255):\n" + name});
  EXPECT_STREQ(cb.symfile(1).c_str(), "");
  EXPECT_EQ(cb.nsymmat(1), 1);
  EXPECT_EQ(cb.symmat(5, 1, 1), 1.0);
  cb.cartmode = 0;
}

// The class line of an epitaxial crystal ("%5d %5.5s %5d") that holds no class refuses
// the file, naming the line, and leaves the data set as it was: an empty one (which
// handed the word reader a buffer of one byte) and one of words. A line with the class
// alone, or without the point-group symbol, is read.
TEST_F(DataInput, EpitaxyRecordWithoutItsClassIsRefused)
{
  const std::string sample = slurp(std::string(VORIX_SOURCE_DIR) + "/data/samples/rutile-on-hematite.vxm");
  const std::string classline = "   20 4/mmm     0\n";
  const std::size_t at = sample.find(classline);
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(std::count(sample.begin(), sample.begin() + static_cast<long>(at), '\n'), 30);  // line 31
  struct Case {
    const char* line;
    const char* said;  // "" when read
    int cls = 0, rhomb = 0;
    const char* pgsym = "";
  } cases[] = {
      {"", "Error - line 31 is not the class line of an epitaxial crystal: %s"},
      {"  four/mmm", "Error - line 31 is not the class line of an epitaxial crystal: %s"},
      {"20x 4/mmm 0", "Error - line 31 is not the class line of an epitaxial crystal: %s"},
      {"   20", "", 20, 0, ""},
      {"   20     1", "", 20, 1, ""},
      {"   20 4/mmm     0", "", 20, 0, "4/mmm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string text = sample;
    text.replace(at, classline.size() - 1, c.line);
    spill(path, text);
    cb.xtlclass(2) = -7;
    const std::string before = test::image();
    ui.clear();
    int status = -1;
    readcryst(0, path.c_str(), status);
    if (c.said[0]) {
      EXPECT_EQ(status, 1);
      EXPECT_EQ(ui.said(), std::vector<std::string>{"Message|" + strformat(c.said, path.c_str())});
      EXPECT_TRUE(test::image() == before);
      continue;
    }
    ASSERT_EQ(status, 0);
    EXPECT_EQ(ui.said(), std::vector<std::string>{});
    EXPECT_EQ(cb.nxtl, 4);
    EXPECT_EQ(cb.xtlclass(2), c.cls);
    EXPECT_EQ(cb.rhombax(2), c.rhomb);
    EXPECT_STREQ(cb.xtlpgsym(2).c_str(), c.pgsym);
    EXPECT_DOUBLE_EQ(cb.cella(2), 4.5937);
  }
}

// A damaged line of a twin law, a composition plane, the twin parents or an epitaxial
// crystal refuses the file, naming the line, and leaves the data set as it was: read
// free-form, an index too large for an int came back as another number (99999999999 as
// 1215752191, 4294967297 as 1), a line cut short or broken by a NUL byte gave zeros,
// and a host line without its vector gave the guest's face from the next line. Each
// sample reads as it is.
TEST_F(DataInput, DamagedTwinPlaneAndEpitaxyLinesAreRefusedNamingTheirLine)
{
  const std::string samples = std::string(VORIX_SOURCE_DIR) + "/data/";
  const std::string twin = slurp(samples + "samples/spinel-twin.vxm");
  const std::string epitaxy = slurp(samples + "samples/rutile-on-hematite.vxm");
  // A Cartesian contact twin: a half turn about z on the plane of normal x, and a
  // rhombic section that keeps its normal.
  std::string cart = slurp(samples + "cartesian/quasicrystal-dodecahedron.vxm");
  cart.insert(cart.find("-311"),
              "-888     1     1     1     0 180.000000     0 !Rotation_twin\n"
              "      0.000000000      0.000000000      1.000000000\n"
              "-444     0     0     0     0   0.000000     0 !Composition_plane\n"
              "  1.00000  0.00000  0.00000\n"
              "-555     0     0     0     1   0.000000     0 !Rhombic_section\n"
              "      0.707106781      0.707106781      0.000000000\n"
              "-778     0     0     0     0  99.900000     0 !Twin_parents\n");
  std::string section = twin;
  section.insert(section.find("-778"), "-555     1     1     0     1   0.000000     0 !Rhombic_section\n");
  // A line with a NUL byte in place of character at.
  auto nul = [](std::string line, std::size_t at) {
    line[at] = '\0';
    return line;
  };
  struct Case {
    const std::string* base;
    bool cartesian;
    const char* line;  // the line as the sample has it
    std::string damaged;
    const char* what;  // "" when the line reads
  } cases[] = {
      {&twin, false, "-777     1     1     1     0 180.000000     0 !Reflection_twin",
       "-777     1 99999999999     1     0 180.000000     0 !Reflection_twin", "a twin law"},
      {&twin, false, "-777     1     1     1     0 180.000000     0 !Reflection_twin", "-777     1     1",
       "a twin law"},
      {&twin, false, "-777     1     1     1     0 180.000000     0 !Reflection_twin",
       nul("-777     1     1     1     0 180.000000     0 !Reflection_twin", 12), "a twin law"},
      {&twin, false, "-777     1     1     1     0 180.000000     0 !Reflection_twin",
       "-777     1     1     1     0 180.000000", "a twin law"},
      {&twin, false, "-444     1     1     1     0   0.000000     0 !Composition_plane",
       "-444     1 4294967297     1     0   0.000000     0 !Composition_plane", "a composition plane"},
      {&twin, false, "-444     1     1     1     0   0.000000     0 !Composition_plane", "-444     1     1     1",
       "a composition plane"},
      {&twin, false, "-778     0     0     0     0  99.900000     0 !Twin_parents",
       "-778     0     0     0     0  99.900000 99999999999 !Twin_parents", "the twin parents"},
      {&section, false, "-555     1     1     0     1   0.000000     0 !Rhombic_section",
       nul("-555     1     1     0     1   0.000000     0 !Rhombic_section", 39), "a composition plane"},
      {&cart, true, "      0.000000000      0.000000000      1.000000000", "      0.000000000      0.000000000",
       "the vector of a twin law"},
      {&cart, true, "      0.000000000      0.000000000      1.000000000",
       nul("      0.000000000      0.000000000      1.000000000", 25), "the vector of a twin law"},
      {&cart, true, "  1.00000  0.00000  0.00000", "  1.00000  0.00000  0.00000  1.00000",
       "the normal of a composition plane"},
      {&cart, true, "      0.707106781      0.707106781      0.000000000", "-555", "the normal of a composition plane"},
      {&epitaxy, false, " Face        0     0     1 Vector      1     0     0 (host)",
       " Face        0     0     1 (host)", "the host line of an epitaxial crystal"},
      {&epitaxy, false, " Face        1     0     0 Vector      0     0     1 (guest)",
       " Face        1     0     0 Vector      0     0 99999999999 (guest)", "the guest line of an epitaxial crystal"},
      {&epitaxy, false, " Face        1     0     0 Vector      0     0     1 (guest)",
       " Face        1     0     0 Vector      0     0     1 (guest) 7", "the guest line of an epitaxial crystal"},
      {&epitaxy, false, "-666     1     0  1000     1   0.060000     0 !Epitaxy", "-666     1     0  1000",
       "the first line of an epitaxial crystal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damaged);
    std::string text = *c.base;
    const std::size_t at = text.find(std::string(c.line) + "\n");
    ASSERT_NE(at, std::string::npos) << c.line;
    const long line = std::count(text.begin(), text.begin() + static_cast<long>(at), '\n') + 1;
    // The sample as it is reads.
    spill(path, text);
    cb.cartmode = c.cartesian;
    ui.clear();
    int status = -1;
    readcryst(0, path.c_str(), status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(ui.said(), std::vector<std::string>{});

    text.replace(at, std::strlen(c.line), c.damaged);
    spill(path, text);
    const std::string before = test::image();
    ui.clear();
    status = -1;
    readcryst(0, path.c_str(), status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(ui.said(), std::vector<std::string>{
                             strformat("Message|Error - line %ld is not %s: %s", line, c.what, path.c_str())});
    EXPECT_TRUE(test::image() == before);
  }
  cb.cartmode = 0;
}

// The lines of twins and epitaxy as the program writes them, and as older files and
// hands give them, still read: a section of an older file without its plane, large
// indices within an int, a host line without its closing word, the words other than
// the writer's, numbers with a plus sign.
TEST_F(DataInput, TwinAndEpitaxyLinesReadWithinTheirFields)
{
  const std::string samples = std::string(VORIX_SOURCE_DIR) + "/data/samples/";
  std::string text = slurp(samples + "spinel-twin.vxm");
  const std::string law = "-777     1     1     1";
  text.replace(text.find(law), law.size(), "-777 2000000000 +1 -2147483648");
  spill(path, text);
  int status = -1;
  readcryst(0, path.c_str(), status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ui.said(), std::vector<std::string>{});
  ASSERT_EQ(cb.ntwin, 1);
  EXPECT_EQ(cb.twinhkl(1, 1), 2000000000);
  EXPECT_EQ(cb.twinhkl(2, 1), 1);
  EXPECT_EQ(cb.twinhkl(3, 1), INT_MIN);

  text = slurp(samples + "rutile-on-hematite.vxm");
  const std::string host = " Face        0     0     1 Vector      1     0     0 (host)";
  text.replace(text.find(host), host.size(), "\tface 0 0 -1 along 1 +2 0");
  spill(path, text);
  readcryst(0, path.c_str(), status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(ui.said(), std::vector<std::string>{});
  ASSERT_EQ(cb.nxtl, 4);
  const int want[2][2][3] = {{{0, 0, -1}, {1, 2, 0}}, {{1, 0, 0}, {0, 0, 1}}};  // host, guest: face, vector
  for (int side = 1; side <= 2; side++)
    for (int item = 1; item <= 2; item++)
      for (int c = 1; c <= 3; c++) EXPECT_EQ(cb.epirel(c, item, side, 2), want[side - 1][item - 1][c - 1]);
  EXPECT_DOUBLE_EQ(cb.cella(2), 4.5937);
}

// Damaged and hostile versions of a full data set: every read ends with a status and
// clamped counts; an overrun of a table would abort the test.
TEST_F(DataInput, DamagedFilesNeverOverrun)
{
  std::vector<std::string> bases;
  // A full standard set with twins, and one with epitaxial crystals, Cartesian.
  standard(path, 4);
  cb.nfill = 2;
  cb.nstri = 2;
  cb.sectype = 1;
  cb.zonegrowth = 2;
  for (int k = 1; k <= 4; k++) cb.nintv(k) = 2;
  cb.twinon = 1;
  cb.ntwin = 7;
  int status = -1;
  writecryst(path.c_str(), status);
  bases.push_back(slurp(path));

  std::vector<std::pair<std::string, std::string>> edits = {
      {"-312     2", "-312 99999"}, {"-312     2", "-312    -5"}, {"-326     2", "-326 2000000000"},
      {"-329     0     0", "-329     0     0"}, {"   1     1\n", "   1   500\n"}, {"-777", "-777"},
      {"   5.0000000", "         nan"}, {"   5.0000000", "      1e999"}, {"2\n", "100000\n"}, {"2\n", "-3\n"},
  };
  std::vector<std::string> inputs;
  for (const std::string& b : bases) {
    for (std::size_t cut = 0; cut < b.size(); cut += 37) inputs.push_back(b.substr(0, cut));
    for (const auto& e : edits) {
      std::string s = b;
      std::size_t at = s.find(e.first);
      if (at != std::string::npos) s.replace(at, e.first.size(), e.second);
      inputs.push_back(s);
    }
    std::mt19937 rng(5);
    for (int k = 0; k < 200; k++) {
      std::string s = b;
      for (int j = 0; j < 8; j++) s[rng() % s.size()] = "0123456789-. \n*#x9"[rng() % 18];
      inputs.push_back(s);
    }
    // 25 epitaxy records, 30 twin laws, an overlong word and huge counts.
    std::string epi;
    for (int k = 0; k < 25; k++)
      epi += "-666     1     0  1000     1   1.000000     0 !Epitaxy\nGuest\n Face 1 0 0 Vector 0 0 1 (host)\n"
             " Face 1 0 0 Vector 0 0 1 (guest)\n   32 m3m 0\n 5 5 5\n 90 90 90\n 1 0 0 1.0\n 99 99 99 1.0\n 0 0 0\n";
    std::string twins;
    for (int k = 0; k < 30; k++) twins += "-888     1     1     0     0  60.000000     0 !Rotation_twin\n";
    std::string s = b;
    std::size_t at = s.find("-311");
    s.insert(at, epi + twins + "-778 1 1 1 1 99.9 1\n" + std::string(5000, 'w') + "\n-330 99999 0 0 0 0.0 0\n");
    inputs.push_back(s);
  }

  for (const std::string& in : inputs) {
    spill(path, in);
    ui.clear();
    for (int k = 0; k < 4; k++) ui.answers.push_back(ui::Answer::Ok);
    status = -1;
    readcryst(0, path.c_str(), status);
    ASSERT_TRUE(status == 0 || status == 1);
    ASSERT_LE(cb.nform, cb.maxform);
    ASSERT_LE(cb.nxtl, cb.maxxtl);
    ASSERT_LE(cb.ntwin, cb.maxcp);
    ASSERT_LE(cb.ncp, cb.maxcp);
    ASSERT_LE(cb.nfill, cb.maxfill);
    ASSERT_LE(cb.nstri, kMaxStri);
    ASSERT_LE(cb.nsymop, kMaxSymOp);
    ASSERT_GE(cb.nform, 0);
    ASSERT_GE(cb.nfill, 0);
    for (int f = 1; f <= cb.nform; f++) ASSERT_TRUE(std::isfinite(cb.formdist(f)));
    for (int f = 1; f <= cb.nform; f++) ASSERT_LE(cb.nintv(f), cb.maxgrow);
    if (status == 1) {
      ASSERT_GE(ui.count("message") + ui.count("question"), 1);
    }
    cb.cartmode = 0;
  }
}

}  // namespace
}  // namespace vx
