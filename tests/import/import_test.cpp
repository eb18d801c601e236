// The import driver: dispatch by type, the model put back after Cancel or a failed
// read, the import file dialog and path, comment lines, the start-up values, and the
// developer tool's frame.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/freshstart.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "import/impback.h"
#include "import/import.h"
#include "support/fixture.h"
#include "support/importtest.h"

namespace vx {
namespace {

using test::image;

// What the test readers saw of the file dialog.
struct Dialog {
  std::string title, ext, desc;
  int calls = 0;
};

class ImportDriverTest : public test::ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    initimport();
    setimportlabels();
    resetnewmodel();
    // A crystal worth keeping.
    cb.cella(1) = 4.2;
    cb.xtltitle(1) = "kept";
    cb.nform = 1;
    cb.formlast(1) = 1;
    cb.formhkl(1, 1) = 1;
    cb.formdist(1) = 1.0;
    path = test::tempDir("import") + "/file.cif";
    std::ofstream(path) << "data_x\n";
    installseams(true, true);
  }
  void TearDown() override
  {
    for (int t = 0; t <= 26; t++)
      if (t != 15 && t != 17 && t != 23 && t != 26) setimportreader(t, nullptr);
    setimportseams({});
    ModelTest::TearDown();
  }
  void installseams(bool options, bool file)
  {
    ImportSeams s;
    s.options = [options] { return options; };
    s.selectfile = [this, file](const std::string& t, const std::string& e, const std::string& d, std::string& p) {
      dialog.title = t;
      dialog.ext = e;
      dialog.desc = d;
      dialog.calls++;
      p = path;
      return file;
    };
    s.chooseset = [] { return 2; };
    setimportseams(s);
  }
  std::string path;
  Dialog dialog;
};

// A reader as the format readers are built: type, options, file, data set, header.
bool testreader(const char*)
{
  SetImportType(3);
  begindataset(0);  // the model changes before the options and the file
  if (!ShowCimpgen()) return false;
  if (!OpenImportFile(true)) return false;
  adddataset("one", 1);
  adddataset("two", 2);
  ImportHeader h{};
  std::snprintf(h.hmsymbol, sizeof h.hmsymbol, "P m -3 m");
  h.cell[0] = h.cell[1] = h.cell[2] = 5.0;
  h.cell[3] = h.cell[4] = h.cell[5] = 90.0;
  h.havecell = true;
  std::snprintf(h.title, sizeof h.title, "set %d", ChooseDataSet());
  importfinish(false, h);
  return true;
}

bool failingreader(const char*)
{
  SetImportType(3);
  begindataset(0);
  if (!OpenImportFile(true)) return false;
  cb.cella(1) = 99.0;
  return false;  // a read that failed halfway
}

TEST_F(ImportDriverTest, TypesWithoutReaderChangeNothing)
{
  const std::string before = image();
  for (int t : {24, 25, 27, -1, 100, 15, 17, 23, 26}) {
    EXPECT_FALSE(readimport(t)) << t;
    EXPECT_EQ(ui.count("message"), 0) << t;
  }
  EXPECT_EQ(image(), before);
  EXPECT_EQ(dialog.calls, 0);
}

TEST_F(ImportDriverTest, ReaderRunsThroughTheTable)
{
  setimportreader(3, testreader);
  ASSERT_TRUE(readimport(3));
  EXPECT_STREQ(cb.xtltitle(1).c_str(), "set 2");
  EXPECT_EQ(cb.sgnum, 221);
  EXPECT_DOUBLE_EQ(cb.cella(1), 5.0);
  EXPECT_STREQ(sb.imppath.c_str(), path.c_str());
  EXPECT_EQ(sb.nimpset, 2);
  EXPECT_EQ(impfile, nullptr);  // closed by the driver when the reader left it open
  EXPECT_EQ(dialog.title, "Import CIF File");
  EXPECT_EQ(dialog.ext, "cif");
  EXPECT_EQ(dialog.desc, "CIF files");
}

// Cancel in the options or in the file dialog, a file that does not open and a read
// that fails all leave the crystal and the settings as they were.
TEST_F(ImportDriverTest, CancelOrFailureKeepsTheModel)
{
  setimportreader(3, testreader);
  setimportreader(4, failingreader);
  // What stands at the chosen path: the file, nothing, a FIFO (whose open would wait
  // for a writer forever) or a folder.
  enum class At { file, nothing, fifo, folder };
  struct Case {
    const char* what;
    int type;
    bool options, file;
    At at;
  } cases[] = {
      {"options cancelled", 3, false, true, At::file},
      {"file dialog cancelled", 3, true, false, At::file},
      {"file missing", 3, true, true, At::nothing},
      {"a FIFO", 3, true, true, At::fifo},
      {"a folder", 3, true, true, At::folder},
      {"read failed", 4, true, true, At::file},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    installseams(c.options, c.file);
    if (c.at != At::file) std::remove(path.c_str());
    if (c.at == At::fifo) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    }
    if (c.at == At::folder) {
      ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    }
    const std::string before = image();
    ui.clear();
    EXPECT_FALSE(readimport(c.type));
    EXPECT_EQ(image(), before);
    EXPECT_DOUBLE_EQ(cb.cella(1), 4.2);
    EXPECT_EQ(impfile, nullptr);
    if (c.at != At::file) {
      ASSERT_EQ(ui.count("message"), 1);
      EXPECT_EQ(ui.of("message")[0].text, "File open failed");
      std::remove(path.c_str());
      std::ofstream(path) << "data_x\n";
    }
  }
}

TEST_F(ImportDriverTest, ImportPathKeptWholeOrRefused)
{
  sb.imptype = 3;
  sb.imppath = "/before";
  // 223 characters fit the path record; 224 do not.
  path = "/" + std::string(222, 'p');
  EXPECT_TRUE(OpenImportFile(false));
  EXPECT_EQ(std::string(sb.imppath.c_str()), path);
  sb.imppath = "/before";
  path = "/" + std::string(223, 'p');
  EXPECT_FALSE(OpenImportFile(false));
  EXPECT_STREQ(sb.imppath.c_str(), "/before");
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_NE(ui.of("message")[0].text.find(path), std::string::npos);
}

TEST_F(ImportDriverTest, FileDialogNamesTheType)
{
  struct Case {
    int type;
    const char* title;
    const char* ext;
    const char* desc;
  } cases[] = {
      {18, "Import TREMLOX (.TLX) File", "tlx", "TREMLOX (.TLX) files"},
      {20, "Import Pellor KELBO File", "inp", "Pellor KELBO files"},
      {0, "Import FreeForm (.INP) File", "inp", "FreeForm (.INP) files"},
      {19, "Import ICSD-FINDIT File", "fnd", "ICSD-FINDIT files"},
      // SHELX results files and WIEN2k structure files are offered with the type's own.
      {2, "Import SHELX-93 File", "ins;res", "SHELX-93 files"},
      {21, "Import WIEN2K File", "stw;struct", "WIEN2K files"},
  };
  for (const Case& c : cases) {
    SetImportType(c.type);
    EXPECT_TRUE(OpenImportFile(false));
    EXPECT_EQ(dialog.title, c.title);
    EXPECT_EQ(dialog.ext, c.ext);
    EXPECT_EQ(dialog.desc, c.desc);
  }
}

TEST_F(ImportDriverTest, SkipCommentStopsAtTheFirstLineWithText)
{
  {
    std::ofstream f(path, std::ios::binary);
    f << "! comment\n\n" << std::string(140, ' ') << "\n   A line\nnext\n";
  }
  impfile = std::fopen(path.c_str(), "r");
  ASSERT_NE(impfile, nullptr);
  char buf[128];
  ASSERT_EQ(skipcomment(buf), LineRead::Line);
  EXPECT_STREQ(buf, "   A line\n");
  ASSERT_EQ(skipcomment(buf), LineRead::Line);
  EXPECT_STREQ(buf, "next\n");
  EXPECT_EQ(skipcomment(buf), LineRead::End);
  std::fclose(impfile);
  impfile = nullptr;

  { std::ofstream(path, std::ios::binary) << "  \t\n"; }
  impfile = std::fopen(path.c_str(), "r");
  EXPECT_EQ(skipcomment(buf), LineRead::Line);  // a tab is text
  std::fclose(impfile);
  impfile = nullptr;
}

// A line of text is read whole or refused, never handed back in pieces: 127 characters
// come back whole; a longer line refuses the file with a message naming it (its number
// counted by hand below), whether its text stands before or after the 127th character,
// while a comment or a blank line of any length is passed over.
TEST_F(ImportDriverTest, SkipCommentRefusesALineLongerThanItsBuffer)
{
  const std::string fits = "1 2 3" + std::string(122, ' ');  // 127 characters
  const std::string tail = std::string(127, ' ') + "9 9";    // text after the 127th character
  const struct Case {
    std::string text;
    std::vector<std::string> lines;  // the lines handed back, as the buffer holds them
    int refusedline;                 // 0: the file is read to its end
  } cases[] = {
      {"!" + std::string(300, 'c') + "\n" + std::string(300, ' ') + "\n" + fits + "\nend\n", {fits, "end\n"}, 0},
      {"title\r\n" + fits + "4\r\nnext\r\n", {"title\n"}, 2},
      {"a\n!\n\n" + tail + "\n1 2 3\n", {"a\n"}, 4},
      {"a\rb\n\r" + std::string(200, 'x'), {"a\n", "b\n"}, 3},
  };
  for (const Case& c : cases) {
    {
      std::ofstream(path, std::ios::binary) << c.text;
    }
    impfile = std::fopen(path.c_str(), "rb");
    ASSERT_NE(impfile, nullptr);
    ui.clear();
    char buf[128];
    std::vector<std::string> lines;
    LineRead r;
    while ((r = skipcomment(buf)) == LineRead::Line) lines.push_back(buf);
    std::fclose(impfile);
    impfile = nullptr;
    EXPECT_EQ(lines, c.lines) << c.text;
    EXPECT_EQ(r, c.refusedline ? LineRead::TooLong : LineRead::End) << c.text;
    EXPECT_EQ(ui.said(), c.refusedline ? std::vector<std::string>{"Error|Line " + std::to_string(c.refusedline) +
                                                                  " is longer than 127 bytes - the file is not read"}
                                       : std::vector<std::string>{})
        << c.text;
  }
}

TEST_F(ImportDriverTest, Invert3)
{
  double m[3][3] = {{2, 0, 0}, {0, 4, 0}, {1, 0, 1}};
  invert3(m);
  const double want[3][3] = {{0.5, 0, 0}, {0, 0.25, 0}, {-0.5, 0, 1}};
  for (int r = 0; r < 3; r++)
    for (int c = 0; c < 3; c++) EXPECT_NEAR(m[r][c], want[r][c], 1e-15) << r << c;
}

TEST_F(ImportDriverTest, StartUpTablesAndValues)
{
  EXPECT_STREQ(sb.impname[0].c_str(), "FreeForm (.INP)");
  EXPECT_STREQ(sb.impname[18].c_str(), "TREMLOX (.TLX)");
  EXPECT_STREQ(sb.impname[25].c_str(), "ADF .ADF");
  EXPECT_STREQ(sb.impext[8].c_str(), ".ret");
  EXPECT_STREQ(sb.impext[21].c_str(), ".stw");
  // The tolerances and constants are the program's: initimport leaves them alone.
  EXPECT_DOUBLE_EQ(sb.eps, 5e-7);
  EXPECT_DOUBLE_EQ(sb.eps2, 2e-5);
  EXPECT_DOUBLE_EQ(sb.pi, 3.1415927);
  EXPECT_EQ(sb.txtfont.size, -10);
  EXPECT_STREQ(sb.txtfont.face.c_str(), "Monaco");
  EXPECT_EQ(sb.txtfont.par[0], 40);
  ASSERT_EQ(sb.nimplabel, 21);
  const std::vector<int> map = {0, 1, 2, 3, 4, 5, 6, 7, 8, 19, 9, 10, 11, 12, 13, 14, 16, 18, 21, 20, 22};
  for (int k = 0; k < 21; k++) EXPECT_EQ(importtypeoflabel(k), map[static_cast<std::size_t>(k)]) << k;
  EXPECT_EQ(importtypeoflabel(21), -1);
  EXPECT_EQ(importtypeoflabel(-1), -1);
  EXPECT_STREQ(sb.implabel[9].c_str(), "ICSD - FINDIT");
  EXPECT_STREQ(sb.implabel[17].c_str(), "TREMLO .TLX");
}

// The tolerances and constants of the model, as one record.
struct Constants {
  double tolzero, eps, eps2, tolsect, sqrt2, degrad, rsqrt3, pi, twopi, halfpi, root3h;
  bool operator==(const Constants&) const = default;
};
Constants constants()
{
  return {sb.tolzero, sb.eps, sb.eps2, sb.tolsect, sb.sqrt2, sb.degrad, sb.rsqrt3, sb.pi, sb.twopi, sb.halfpi,
          cb.root3h};
}
// What the program computes with: its start-up writes them with initconstants after
// initimport (src/app/app.cpp, files/startup.cpp).
Constants programconstants()
{
  const Constants kept = constants();
  initconstants();
  const Constants program = constants();
  sb.tolzero = kept.tolzero, sb.eps = kept.eps, sb.eps2 = kept.eps2, sb.tolsect = kept.tolsect;
  sb.sqrt2 = kept.sqrt2, sb.degrad = kept.degrad, sb.rsqrt3 = kept.rsqrt3, sb.pi = kept.pi;
  sb.twopi = kept.twopi, sb.halfpi = kept.halfpi, cb.root3h = kept.root3h;
  return program;
}

// The import tables written over another start-up's constants leave them as they were,
// in whichever order the start-ups run (the fuzz targets run initimport last).
TEST(ImportStartUp, InitImportKeepsTheConstants)
{
  clearmodel();
  sb.eps = 0.125;  // a value no start-up writes
  initimport();
  setimportlabels();
  EXPECT_EQ(sb.eps, 0.125);
  clearmodel();
  initimport();
  EXPECT_TRUE(constants() == programconstants());
}

// The reader tests start as the tool and the program do and compute with the
// program's constants.
class ImportFixtureStartUp : public test::ImportTest {
protected:
  ImportFixtureStartUp() : ImportTest(3, nullptr, "x.cif") {}
};
TEST_F(ImportFixtureStartUp, ConstantsAreThePrograms)
{
  EXPECT_TRUE(constants() == programconstants());
  EXPECT_EQ(sb.eps, 5e-7);
  EXPECT_EQ(sb.eps2, 2e-5);
}

// The developer tool: its arguments, its status record and its exit codes.
TEST(VxImportTool, Frame)
{
  const std::string tool = std::string(VORIX_TOOLS_DIR) + "/vximport";
  const std::string file = test::tempDir("vximport") + "/x.cif";
  std::ofstream(file) << "data_x\n";
  struct Case {
    std::string args;
    int code;
    std::string out;
  } cases[] = {
      {"", 2, ""},
      {"4", 2, ""},
      {"0 " + file, 2, ""},
      {"22 " + file, 2, ""},
      {"x " + file, 2, ""},
      {"4 " + file + " --impsym 2", 2, ""},
      {"4 " + file + " --dataset 0", 2, ""},
      {"4 " + file + " --bogus", 2, ""},
      {"2 " + file + " --impsym 1 --dataset 3", 1, "status 1\n"},
  };
  for (const Case& c : cases) {
    dev::Run r = dev::runcommand(tool + " " + c.args + " 2>/dev/null");
    EXPECT_EQ(r.code, c.code) << c.args;
    EXPECT_EQ(r.out, c.out) << c.args;
  }
}

// Every entry of the import choice reads a file of its format: the space-group number
// of the mineral each fixture describes is known from the literature. The format given
// by its name (in any case) prints exactly what its number prints.
TEST(VxImportTool, EveryEntryImports)
{
  const std::string data = std::string(VORIX_TEST_DATA) + "/import/";
  // clang-format off
  struct Case {
    int position;
    const char* name;
    const char* file;
    int group;
  } cases[] = {
      {1, "inp", "rutile.inp", 136},           {2, "fdat", "two-entries.fdt", 14},
      {3, "SHELX", "quartz.ins", 154},         {4, "cif", "cod-1011031-sic.cif", 216},
      {5, "dbws", "titania.dbw", 136},         {6, "lhpm", "corundum.lhp", 167},
      {7, "icsd-retrieve", "icsd-layout1.ret", 225}, {8, "icsd-cansnd", "icsd-layout2.cry", 225},
      {9, "ICSD-Original", "icsd-layout3.ret", 227}, {10, "icsd-findit", "icsd-layout5.fnd", 186},
      {11, "ortep", "quartz.ort", 154},        {12, "xtlview", "xtlview-two-sets.xtl", 15},
      {13, "rietan", "rutile.xyz", 136},       {14, "gsas", "si3n4-two-phases.exp", 159},
      {15, "ammin", "ammin-quartz.amc", 154},  {16, "FullProf", "corundum.pcr", 167},
      {17, "kelbo", "kelbo-v2.str", 154},      {18, "tremlox", "tremlox-monoclinic.tlx", 14},
      {19, "wien2k", "rutile.struct", 136},    {20, "pellor", "pellor-quartz.inp", 154},
      {21, "iza", "sodalite.iza", 229},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const test::ImportRun r = test::vximport(c.position, data + c.file);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out.rfind("status 0\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nspacegroup " + std::to_string(c.group) + " "), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("\nforms 0\n"), std::string::npos) << r.out;
    const test::ImportRun named = test::vximport(c.name, data + c.file);
    EXPECT_EQ(named.code, r.code) << c.name;
    EXPECT_EQ(named.out, r.out) << c.name;
    EXPECT_EQ(named.err, r.err) << c.name;
  }
  // By name with the options, and a file that is refused: the same bytes as by number.
  for (const char* format : {"16", "fullprof"}) {
    const test::ImportRun r = test::vximport(format, data + "nine-phases.pcr", " --dataset 2 --impsym 1");
    EXPECT_EQ(r.code, 0) << format;
    EXPECT_EQ(r.out, test::vximport(16, data + "nine-phases.pcr", " --dataset 2 --impsym 1").out) << format;
  }
  EXPECT_EQ(test::vximport("CIF", data + "quartz.ins").out, test::vximport(4, data + "quartz.ins").out);
  EXPECT_EQ(test::vximport("CIF", data + "quartz.ins").err, test::vximport(4, data + "quartz.ins").err);

  // A name that is not in the list: what is allowed, and nothing imported.
  const std::string allowed =
      "FORMAT is a number from 1 to 21 or one of inp, fdat, shelx, cif, dbws, lhpm, icsd-retrieve, icsd-cansnd, "
      "icsd-original, icsd-findit, ortep, xtlview, rietan, gsas, ammin, fullprof, kelbo, tremlox, wien2k, pellor, "
      "iza\n";
  for (const char* bad : {"pcr", "ciff", "icsd"}) {
    const test::ImportRun r = test::vximport(bad, data + "corundum.pcr");
    EXPECT_EQ(r.code, 2) << bad;
    EXPECT_EQ(r.out, "") << bad;
    EXPECT_EQ(r.err, "vximport: unknown format \"" + std::string(bad) + "\": " + allowed) << bad;
  }
}

}  // namespace
}  // namespace vx
