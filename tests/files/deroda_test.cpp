#include "files/deroda.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/state_block.h"
#include "dialogs/output/prefer_data.h"
#include "files/defaults.h"
#include "files/settings_support.h"
#include "files/settingsio.h"
#include "files/startup.h"
#include "import/import.h"

namespace vx {
namespace {

using test::lines;
using test::slurp;
using test::spill;

class DerodaTest : public test::ModelTest {};

// Built-in defaults through initsettings, with no record anywhere, after the import
// tables as at program start.
void defaults(test::SettingsDir& d)
{
  (void)d;
  initimport();
  initsettings();
}

// The lines as a text file at path, each ended by LF.
void spilllines(const std::string& path, const std::vector<std::string>& l)
{
  std::string text;
  for (const std::string& line : l) text += line + "\n";
  spill(path, text);
}

// The next start of the program: every setting back at its start-up value, then the
// records.
void nextstart(test::Recorder& ui)
{
  ui.clear();
  initimport();
  initsettings();
}

TEST_F(DerodaTest, BuiltInDefaultsGiveTheKnownLinesAndKeys)
{
  test::SettingsDir d("deroda-defaults");
  defaults(d);
  writederoda();
  cfgwritescr();
  std::vector<std::string> l = lines(slurp(d.path("DERODA")));
  ASSERT_EQ(l.size(), 150u);
  EXPECT_EQ(l[0], "1 0 1 1 0 0 2 1 1 4000 ");
  // Line 24 starts after 23 one-line records; its third row is pattern 2.
  EXPECT_EQ(l[23 + 2], " 128   0   0   0   8   0   0   0");
  // Line 36: after lines 01..34 less 24 and 25 (32 lines), 96 pattern and palette
  // rows and seven keyword rows.
  EXPECT_EQ(l[32 + 96 + 7], " 30 30 500 400 0");
  EXPECT_EQ(l[32 + 96], " ZERR SFAC DISP UNIT L.S. ACTA OMIT ANIS WGHT DFIX");
  EXPECT_EQ(l[32 + 96 + 6], " DEFS FACE EMPI HOPE DMAT SKIP $H");
  auto e = d.entries("deroda");
  EXPECT_EQ(e.size(), 151u);
  EXPECT_EQ(e.front().first, "beginningderoda");
  wxString v;
  ASSERT_TRUE(d.cfg->Read("deroda/line35_7", &v));
  EXPECT_EQ(v.utf8_string(), " DEFS FACE EMPI HOPE DMAT SKIP $H");
  ASSERT_TRUE(d.cfg->Read("deroda/line01", &v));
  EXPECT_EQ(v.utf8_string(), "1 0 1 1 0 0 2 1 1 4000");
  ASSERT_TRUE(d.cfg->Read("deroda/line46", &v));
  EXPECT_EQ(v.Freq(' '), 5);
  // The factor of the resize cursor and the stereo angle of Preferences, last in both
  // copies.
  EXPECT_EQ(l[l.size() - 2], " 1.020000");
  ASSERT_TRUE(d.cfg->Read("deroda/line50", &v));
  EXPECT_EQ(v.utf8_string(), " 1.020000");
  EXPECT_EQ(l.back(), " 3.000000");
  ASSERT_TRUE(d.cfg->Read("deroda/line51", &v));
  EXPECT_EQ(v.utf8_string(), " 3.000000");
}

TEST_F(DerodaTest, ShippedFileIsTheWriterOutput)
{
  test::SettingsDir d("deroda-shipped");
  defaults(d);
  // The shipped file names no directory: the program fills them in at its first exit.
  sb.workdir = "";
  sb.lastdir = "";
  writederoda();
  EXPECT_EQ(slurp(d.path("DERODA")), slurp(std::string(VORIX_SOURCE_DIR) + "/data/DERODA"));
}

// A record with distinctive values in many lines survives both copies byte for byte.
void distinct()
{
  sb.devresx = 600;
  sb.devresy = 1200;
  sb.plname = "";
  sb.hpterm = "";
  sb.colgrid = 0xFF;
  sb.grxwin[4] = 7;
  sb.nkeyword = 3;
  sb.keywords(1) = "AB";
  sb.keywords(2) = "REM";
  sb.keywords(3) = "$H";
  sb.workdir = "/tmp/a dir";
  sb.lastdir = "/tmp/other";
  sb.txtfont.face = "Menlo";
  sb.txtfont.size = 11;
  sb.txtfont.par[0] = 70;
  sb.impext[20] = "xyz";
  cb.palette[1][15][2] = 77;
  sb.patstore[63][7] = 0x5A;
  cb.xtltitle(0) = "Title zero";
  sb.movfps = 25;
  sb.lstfsize = 13;
  sb.hwgl = 1;
}

TEST_F(DerodaTest, TextAndConfigurationRoundTripsAreByteIdentical)
{
  test::SettingsDir d("deroda-roundtrip");
  defaults(d);
  distinct();
  writederoda();
  cfgwritescr();
  std::string w1 = slurp(d.path("DERODA"));
  auto c1 = d.entries("deroda");
  // Overwrite what the records hold, then read each copy back and write it again.
  sb.devresx = 1;
  sb.nkeyword = 50;
  sb.workdir = "x";
  sb.txtfont.face = "y";
  readderoda();
  EXPECT_EQ(sb.devresy, 1200);
  EXPECT_EQ(sb.devaspect, 2.0);
  EXPECT_EQ(sb.grxwin[4], 1);
  EXPECT_STREQ(sb.plname.c_str(), "");
  EXPECT_STREQ(sb.keywords(2).c_str(), "REM ");  // held four wide from the text file
  EXPECT_STREQ(sb.lastdir.c_str(), "/tmp/other");
  writederoda();
  EXPECT_EQ(slurp(d.path("DERODA")), w1);

  sb.nkeyword = 50;
  sb.workdir = "x";
  cb.palette[1][15][2] = 0;
  sb.lstfsize = 1;
  ASSERT_TRUE(cfgreadscr());
  EXPECT_STREQ(sb.keywords(3).c_str(), "$H");  // no environment expansion
  EXPECT_STREQ(sb.workdir.c_str(), "/tmp/a dir");
  EXPECT_EQ(cb.palette[1][15][2], 77);
  EXPECT_EQ(sb.lstfsize, 13);
  EXPECT_EQ(cb.patbits[63][7], 0x5A);
  cfgwritescr();
  EXPECT_EQ(d.entries("deroda"), c1);
}

// The import extensions: the shipped file holds the table's; a stored extension is
// read as written, and an empty one ("*") keeps the table's.
TEST_F(DerodaTest, ImportExtensions)
{
  test::SettingsDir d("deroda-ext");
  defaults(d);
  writederoda();
  std::vector<std::string> l = lines(slurp(d.path("DERODA")));
  ASSERT_EQ(l.size(), 150u);
  EXPECT_EQ(l[32 + 96 - 2], " .inp .fdt .ins .cif .dbw .lhp .ret .cry .ret .ort .xtl .xyz .exp .amc .pcr .pdb .str .mot .tlx");
  EXPECT_EQ(l[l.size() - 3], " .fnd .inp .stw");  // line 49, before the cursor factor

  l[32 + 96 - 2] = " .xyz * .res" + std::string(16 * 2, ' ');
  for (int k = 0; k < 16; k++) l[32 + 96 - 2] += " *";
  l[l.size() - 3] = " * .pel *";
  spilllines(d.path("DERODA"), l);
  initimport();
  readderoda();
  const char* want[22] = {".xyz", ".fdt", ".res", ".cif", ".dbw", ".lhp", ".ret", ".cry", ".ret", ".ort", ".xtl",
                          ".xyz", ".exp", ".amc", ".pcr", ".pdb", ".str", ".mot", ".tlx", ".fnd", ".pel", ".stw"};
  for (int k = 0; k < 22; k++) EXPECT_STREQ(sb.impext[static_cast<std::size_t>(k)].c_str(), want[k]) << k;
}

// The factor of the resize cursor set in Preferences comes back at the next start from
// either copy of the record; a copy written before the record kept it reads as before,
// with the factor at its start-up value and every other line as it was.
TEST_F(DerodaTest, CursorFactorComesBackAtTheNextStart)
{
  struct Case {
    const char* what;
    bool config;      // the copy read at the start: the configuration, else the text file
    bool old;         // that copy written before the record kept the factor
    double expected;  // the factor after the start
  } cases[] = {
      {"configuration", true, false, 1.1},
      {"text file", false, false, 1.1},
      {"configuration without the factor", true, true, 1.02},
      {"text file without the factor", false, true, 1.02},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::SettingsDir d(std::string("deroda-cursorfac-") + (c.config ? "cfg" : "txt") + (c.old ? "-old" : ""));
    defaults(d);
    cb.cursorfac = 1.1;
    sb.impext[21] = ".zzz";  // on line 49, the line before the factor
    sb.nosave = 1;           // on line 46
    writederoda();
    cfgwritescr();
    if (c.config) {
      if (c.old) {
        ASSERT_TRUE(d.cfg->DeleteEntry("/deroda/line50"));
        ASSERT_TRUE(d.cfg->DeleteEntry("/deroda/line51"));
      }
      std::remove(d.path("DERODA").c_str());
    } else {
      ASSERT_TRUE(d.cfg->DeleteGroup("/deroda"));
      if (c.old) {
        std::vector<std::string> l = lines(slurp(d.path("DERODA")));
        ASSERT_EQ(l.size(), 150u);
        ASSERT_EQ(l[148], " 1.100000");
        l.resize(148);  // without the factor and the stereo angle after it
        spilllines(d.path("DERODA"), l);
      }
    }
    nextstart(ui);
    EXPECT_EQ(cb.cursorfac, c.expected);
    EXPECT_STREQ(sb.impext[21].c_str(), ".zzz");
    EXPECT_EQ(sb.nosave, 1);
    EXPECT_EQ(ui.count("log"), 0);
    EXPECT_EQ(ui.count("message"), 0);
  }
}

// The stereo angle typed into Preferences comes back at the next start from either
// copy of the record, over the angle of the display defaults and over the angle a data
// set had at the exit. A copy written before the record kept it, or one whose angle
// lies outside the Preferences' -90 .. 90, leaves the display defaults' angle.
TEST_F(DerodaTest, StereoAngleOfPreferencesComesBackAtTheNextStart)
{
  struct Case {
    const char* what;
    bool config;         // the copy read at the start: the configuration, else the text file
    const char* line51;  // the record's line 51 as stored: nullptr as written, "" none
    double expected;     // the angle after the start
  } cases[] = {
      {"configuration", true, nullptr, 4.0},
      {"text file", false, nullptr, 4.0},
      {"configuration without the angle", true, "", 5.0},
      {"text file without the angle", false, "", 5.0},
      {"configuration with an angle out of range", true, " 500.000000", 5.0},
      {"text file with a negative angle", false, " -7.500000", -7.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::SettingsDir d(std::string("deroda-stangle-") + (c.config ? "cfg" : "txt") + std::to_string(&c - cases));
    defaults(d);
    EXPECT_EQ(sb.stangle, 3.0);
    PreferFields f = prefer_copyin();
    f.stangle = 4.0;
    prefer_ok(f);
    EXPECT_EQ(sb.stangle, 4.0);
    // The display defaults saved with another angle, and a data set's angle at the exit.
    sb.stangle = 5.0;
    ASSERT_TRUE(cfgwritedef());
    writedefaults();
    sb.stangle = 6.0;
    sb.nosave = 1;  // on line 46
    writederoda();
    cfgwritescr();
    if (c.config) {
      std::remove(d.path("DERODA").c_str());
      if (c.line51 && !*c.line51) {
        ASSERT_TRUE(d.cfg->DeleteEntry("/deroda/line51"));
      } else if (c.line51) {
        ASSERT_TRUE(d.cfg->Write("/deroda/line51", wxString(c.line51)));
      }
    } else {
      ASSERT_TRUE(d.cfg->DeleteGroup("/deroda"));
      std::vector<std::string> l = lines(slurp(d.path("DERODA")));
      ASSERT_EQ(l.size(), 150u);
      EXPECT_EQ(l.back(), " 4.000000");
      if (c.line51) {
        l.pop_back();
        if (*c.line51) l.push_back(c.line51);
      }
      spilllines(d.path("DERODA"), l);
    }
    nextstart(ui);
    EXPECT_EQ(sb.stangle, c.expected);
    EXPECT_EQ(prefer_copyin().stangle, c.expected);
    EXPECT_EQ(sb.nosave, 1);
    EXPECT_EQ(ui.count("log"), 0);
    EXPECT_EQ(ui.count("message"), 0);
  }
}

TEST_F(DerodaTest, WriterWaitsForAReadAndReadersAlwaysFillThePatternTable)
{
  test::SettingsDir d("deroda-wait");
  sb.derodaok = 0;
  writederoda();
  EXPECT_FALSE(std::ifstream(d.path("DERODA")).good());
  EXPECT_EQ(ui.count("message"), 0);
  // No file: defaults loaded, the drawing table filled too (black edges draw black).
  sb.stangle = 0;
  sb.stangbar = 1.5;
  readderoda();
  EXPECT_EQ(sb.derodaok, 1);
  EXPECT_EQ(sb.stangle, 1.5);
  EXPECT_EQ(cb.patbits[31][0], 0xFF);
  EXPECT_EQ(sb.patstore[2][0], 0x80);
  EXPECT_EQ(sb.devresx, 300.0);  // zero resolutions get their working values here too
  EXPECT_FALSE(cfgreadscr());
}

// A folder longer than its record is not kept cut, which would name another folder:
// the working folder of 300 characters is refused with the message naming it and the
// field keeps what it held, in the text file and in the configuration alike; the lines
// after it are read as written.
TEST_F(DerodaTest, OverlongFoldersAreRefusedNotCut)
{
  test::SettingsDir d("deroda-longdir");
  defaults(d);
  distinct();
  writederoda();
  cfgwritescr();
  const std::string folder = "/" + std::string(299, 'f');
  const std::string said = "Message|Path of 300 characters is too long to be kept (at most 255):\n" + folder;
  std::string text = slurp(d.path("DERODA"));
  const std::size_t at = text.find("\n /tmp/a dir\n");
  ASSERT_NE(at, std::string::npos);
  text.replace(at + 2, std::string("/tmp/a dir").size(), folder);
  spill(d.path("DERODA"), text);
  sb.workdir = "kept";
  sb.txtfont.face = "y";
  ui.clear();
  readderoda();
  EXPECT_EQ(ui.said(), std::vector<std::string>{said});
  EXPECT_STREQ(sb.workdir.c_str(), "kept");
  EXPECT_STREQ(sb.lastdir.c_str(), "/tmp/other");
  EXPECT_STREQ(sb.txtfont.face.c_str(), "Menlo");

  ASSERT_TRUE(cfgput("deroda/line30", folder));
  sb.workdir = "kept";
  ui.clear();
  ASSERT_TRUE(cfgreadscr());
  EXPECT_EQ(ui.said(), std::vector<std::string>{said});
  EXPECT_STREQ(sb.workdir.c_str(), "kept");
}

TEST_F(DerodaTest, DamagedTextFilesAreBounded)
{
  test::SettingsDir d("deroda-damaged");
  defaults(d);
  writederoda();
  std::vector<std::string> l = lines(slurp(d.path("DERODA")));
  // Line 34 (the keyword count) claims far more keywords than the table holds.
  std::string text;
  for (std::size_t i = 0; i < l.size(); i++) text += (i == 32 + 96 - 1 ? std::string(" 100000") : l[i]) + "\n";
  spill(d.path("DERODA"), text);
  readderoda();
  EXPECT_EQ(sb.nkeyword, 100);
  ASSERT_GE(ui.count("message"), 1);
  EXPECT_NE(ui.of("message").back().text.find("SHELX keywords"), std::string::npos);

  // Garbled numbers and huge words: no crash, fields bounded.
  spill(d.path("DERODA"), "1 2 x\n1e999 nan\n" + std::string(5000, 'W') + "\n");
  sb.devresx = 0;
  readderoda();
  EXPECT_EQ(sb.pslandscape, 1);
  EXPECT_EQ(sb.psdest, 2);
  EXPECT_EQ(sb.devresx, 300.0);
}

}  // namespace
}  // namespace vx
