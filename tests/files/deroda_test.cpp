#include "files/deroda.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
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

// What the record holds beside its keywords, as text, field by field.
std::vector<std::string> recordfields()
{
  std::vector<std::string> f = {sb.workdir.c_str(), sb.lastdir.c_str(), sb.txtfont.face.c_str(), cb.labfontname.c_str(),
                                cb.xtltitle(0).c_str()};
  for (const auto& e : sb.impext) f.push_back(e.c_str());
  for (int* w : {sb.initwin, sb.grxwin, sb.outwin, sb.secwin, sb.txtwin})
    for (int k = 0; k < 5; k++) f.push_back(std::to_string(w[k]));
  for (double v : {sb.movsize[0], sb.movstep, cb.cursorfac, sb.stangpref, sb.margins[3]})
    f.push_back(std::to_string(v));
  for (int v : {sb.impchoice, sb.movfps, sb.nosave, sb.autocalc, sb.txtfont.size, sb.txtfont.par[3]})
    f.push_back(std::to_string(v));
  return f;
}

// Keyword k as the record holds it, without the blanks that pad it.
std::string keyword(int k)
{
  std::string w = sb.keywords(k).c_str();
  while (!w.empty() && w.back() == ' ') w.pop_back();
  return w;
}

std::vector<std::string> recordkeys()
{
  std::vector<std::string> k;
  for (int i = 1; i <= sb.nkeyword; i++) k.emplace_back(sb.keywords(i).c_str());
  return k;
}

// Damaged text files, each read, written back and read again as at the next start: the
// second read gives what the first gave and the file written again is the same, so no
// keyword slot the damage left empty comes back as a blank that shifts what follows.
// The records after the keyword rows (windows, folders, the text font, the import
// extensions, the cursor factor) keep what the undamaged file gives; the keywords are
// those the file holds, in order. A font name cut by its field ends before a UTF-8
// character it would split.
TEST_F(DerodaTest, DamagedFilesReadBackAsTheyWereRead)
{
  test::SettingsDir d("deroda-damaged-readback");
  defaults(d);
  distinct();
  sb.nkeyword = 12;
  const char* keys[] = {"ZERR", "SFAC", "DISP", "UNIT", "L.S.", "ACTA", "OMIT", "ANIS", "WGHT", "DFIX", "REM", "$H"};
  for (int k = 1; k <= 12; k++) sb.keywords(k) = keys[k - 1];
  cb.labfontname = "Helvetica";
  writederoda();
  const std::vector<std::string> good = lines(slurp(d.path("DERODA")));
  ASSERT_EQ(good.size(), 150u - 7 + 2);
  const std::size_t count = 32 + 96 - 1;  // line 34, the number of keywords
  ASSERT_EQ(good[count], " 12");
  ASSERT_EQ(good[count + 1], " ZERR SFAC DISP UNIT L.S. ACTA OMIT ANIS WGHT DFIX");
  ASSERT_EQ(good[count + 2], " REM $H");
  ASSERT_EQ(good[18], "Helvetica");          // line 19, the label font
  const std::size_t face = good.size() - 4;  // line 48, the text font
  ASSERT_EQ(good[face], "Menlo");
  nextstart(ui);
  readderoda();
  const std::vector<std::string> fields = recordfields();
  ASSERT_EQ(recordkeys(), (std::vector<std::string>{"ZERR", "SFAC", "DISP", "UNIT", "L.S.", "ACTA", "OMIT", "ANIS",
                                                    "WGHT", "DFIX", "REM ", "$H  "}));

  // 62 letters and an e acute: 64 bytes, of which the fields keep 63.
  const std::string longface = std::string(62, 'F') + "\xC3\xA9";
  const std::vector<std::string> all = recordkeys();
  auto without = [&](std::initializer_list<std::size_t> gone) {
    std::vector<std::string> k;
    for (std::size_t i = 0; i < all.size(); i++)
      if (std::find(gone.begin(), gone.end(), i) == gone.end()) k.push_back(all[i]);
    return k;
  };
  const struct Row {
    const char* what;
    std::function<void(std::vector<std::string>&)> damage;
    std::vector<std::string> keys;
    std::string faces;  // both font names, when the damage changes them
  } rows[] = {
      {"a count above the keywords held", [&](auto& l) { l[count] = " 15"; }, all, ""},
      {"the second keyword row gone", [&](auto& l) { l.erase(l.begin() + static_cast<long>(count) + 2); },
       without({10, 11}), ""},
      {"every keyword row gone",
       [&](auto& l) { l.erase(l.begin() + static_cast<long>(count) + 1, l.begin() + static_cast<long>(count) + 3); },
       {},
       ""},
      {"a keyword that begins with NUL",
       [&](auto& l) { l[count + 1] = std::string(" \0ERR", 5) + l[count + 1].substr(5); }, without({0}), ""},
      {"a keyword with a control byte",
       [&](auto& l) {
         l[count + 1].replace(6, 4,
                              "S\x01"
                              "AC");
       },
       without({1}), ""},
      {"a count below the keywords held", [&](auto& l) { l[count] = " 11"; }, without({11}), ""},
      {"font names cut inside a character",
       [&](auto& l) {
         l[18] = longface;
         l[face] = longface;
       },
       all, std::string(62, 'F')},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    std::vector<std::string> damaged = good;
    r.damage(damaged);
    spilllines(d.path("DERODA"), damaged);
    nextstart(ui);
    readderoda();
    EXPECT_EQ(recordkeys(), r.keys);
    std::vector<std::string> expected = fields;
    if (!r.faces.empty()) expected[2] = expected[3] = r.faces;
    EXPECT_EQ(recordfields(), expected);
    writederoda();
    const std::string written = slurp(d.path("DERODA"));
    nextstart(ui);
    readderoda();
    EXPECT_EQ(recordkeys(), r.keys);
    EXPECT_EQ(recordfields(), expected);
    writederoda();
    EXPECT_EQ(slurp(d.path("DERODA")), written);
  }
}

// Keyword rows that disagree with their count or hold keywords that read as numbers:
// the records after the rows (the window places, the file-dialog folder, the text
// font, the import extensions, the movie and the cursor factor) come back at the next
// start as the file holds them, and the configuration the exit writes keeps them.
// Before, each of these damages moved the reading off its lines and every later record
// fell back to its start-up value, which the exit then stored.
TEST_F(DerodaTest, RecordsAfterDamagedKeywordRowsAreReadAsTheFileHoldsThem)
{
  test::SettingsDir d("deroda-keyrows");
  defaults(d);
  ASSERT_EQ(sb.nkeyword, 67);
  // The keywords without the blanks that pad them, as the file and the configuration
  // give them.
  auto keys = [] {
    std::vector<std::string> k;
    for (int i = 1; i <= sb.nkeyword; i++) k.push_back(keyword(i));
    return k;
  };
  const std::vector<std::string> all = keys();
  const std::string folder = d.path("last folder");
  struct Win {
    int* w;
    int v[5];
  } wins[] = {{sb.initwin, {21, 22, 523, 424, 1}},
              {sb.grxwin, {31, 32, 633, 434, 0}},
              {sb.outwin, {41, 42, 743, 444, 1}},
              {sb.secwin, {51, 52, 853, 454, 0}},
              {sb.txtwin, {61, 62, 963, 464, 1}}};
  for (const Win& w : wins) std::copy(w.v, w.v + 5, w.w);
  sb.lastdir = folder.c_str();
  sb.paperid = 2;
  const double margins[4] = {0.25, 0.5, 0.75, 1.0};
  std::copy(margins, margins + 4, sb.margins);
  sb.impchoice = 7;
  sb.movsize[0] = 3;
  sb.movsize[1] = 4;
  sb.movstep = 5;
  sb.movtotal = 360;
  sb.movaxis = 1;
  sb.movfps = 25;
  sb.movdpu = 72;
  sb.movpix = 2;
  sb.nosave = 1;
  sb.autocalc = 0;
  sb.txtfont.size = 11;
  const int pars[4] = {40, 1, 2, 3};
  std::copy(pars, pars + 4, sb.txtfont.par);
  sb.txtfont.face = "Menlo";
  sb.impext[19] = ".abc";
  sb.impext[20] = ".xyz";
  sb.impext[21] = ".qq";
  cb.cursorfac = 1.25;
  writederoda();
  const std::vector<std::string> good = lines(slurp(d.path("DERODA")));
  const std::size_t count = 32 + 96 - 1;  // line 34, the number of keywords
  ASSERT_EQ(good[count], " 67");
  const std::size_t win = count + 8;  // line 36, after seven keyword rows
  ASSERT_EQ(good[win - 1], " DEFS FACE EMPI HOPE DMAT SKIP $H");
  ASSERT_EQ(std::vector<std::string>(good.begin() + static_cast<long>(win), good.end()),
            (std::vector<std::string>{" 21 22 523 424 1", " 31 32 633 434 0", " 41 42 743 444 1", " 51 52 853 454 0",
                                      folder, " 2 0.250000 0.500000 0.750000 1.000000", " 61 62 963 464 1", " 7",
                                      " 3.000000 4.000000 5.000000 360.000000 1 25 72 2 ", "1 0", " 11 40 1 2 3",
                                      "Menlo", " .abc .xyz .qq", " 1.250000", " 3.000000"}));

  // What the record after the keyword rows gives, field by field.
  auto expect = [&](const char* when) {
    SCOPED_TRACE(when);
    for (const Win& w : wins) EXPECT_EQ(std::vector<int>(w.w, w.w + 5), std::vector<int>(w.v, w.v + 5));
    EXPECT_STREQ(sb.lastdir.c_str(), folder.c_str());
    EXPECT_EQ(sb.paperid, 2);
    EXPECT_EQ(std::vector<double>(sb.margins, sb.margins + 4), std::vector<double>(margins, margins + 4));
    EXPECT_EQ(sb.impchoice, 7);
    EXPECT_EQ((std::vector<double>{sb.movsize[0], sb.movsize[1], sb.movstep, sb.movtotal}),
              (std::vector<double>{3, 4, 5, 360}));
    EXPECT_EQ((std::vector<int>{sb.movaxis, sb.movfps, sb.movdpu, sb.movpix}), (std::vector<int>{1, 25, 72, 2}));
    EXPECT_EQ(sb.nosave, 1);
    EXPECT_EQ(sb.autocalc, 0);
    EXPECT_EQ(sb.txtfont.size, 11);
    EXPECT_EQ(std::vector<int>(sb.txtfont.par, sb.txtfont.par + 4), std::vector<int>(pars, pars + 4));
    EXPECT_STREQ(sb.txtfont.face.c_str(), "Menlo");
    EXPECT_STREQ(sb.impext[19].c_str(), ".abc");
    EXPECT_STREQ(sb.impext[20].c_str(), ".xyz");
    EXPECT_STREQ(sb.impext[21].c_str(), ".qq");
    EXPECT_EQ(cb.cursorfac, 1.25);
  };
  auto first = [&](std::size_t n) { return std::vector<std::string>(all.begin(), all.begin() + static_cast<long>(n)); };
  auto without = [&](std::initializer_list<std::size_t> gone) {
    std::vector<std::string> k;
    for (std::size_t i = 0; i < all.size(); i++)
      if (std::find(gone.begin(), gone.end(), i) == gone.end()) k.push_back(all[i]);
    return k;
  };
  auto insertrow = [&](std::vector<std::string>& l, const std::string& row) {
    l.insert(l.begin() + static_cast<long>(win), row);
  };
  const struct Row {
    const char* what;
    std::function<void(std::vector<std::string>&)> damage;
    std::vector<std::string> keys;
  } rows[] = {
      {"an eighth row of ten words, the count left at 67",
       [&](auto& l) { insertrow(l, " AAAA BBBB CCCC DDDD EEEE FFFF GGGG HHHH IIII JJJJ"); }, all},
      {"a count that ends inside the second row", [&](auto& l) { l[count] = " 15"; }, first(15)},
      {"a count that ends inside the last row, with a row after it",
       [&](auto& l) {
         l[count] = " 65";
         insertrow(l, " KKKK");
       },
       first(65)},
      {"keywords that read as numbers",
       [&](auto& l) { l[count + 1] = " 1234 .5AB DISP UNIT L.S. ACTA OMIT ANIS WGHT -7"; }, without({0, 1, 9})},
      {"a row of five numbers among the rows the count calls for",
       [&](auto& l) {
         l[count] = " 72";
         insertrow(l, " 1 2 3 4 5");
       },
       all},
      {"a row of numbers added past the count", [&](auto& l) { insertrow(l, " 1234 5678"); }, all},
      {"rows with a count of 0", [&](auto& l) { l[count] = " 0"; }, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    std::vector<std::string> damaged = good;
    r.damage(damaged);
    spilllines(d.path("DERODA"), damaged);
    d.cfg->DeleteGroup("deroda");
    nextstart(ui);  // no configuration copy: the text file is read
    EXPECT_EQ(keys(), r.keys);
    expect("read from the file");
    cfgwritescr();  // the exit
    nextstart(ui);
    expect("read from the configuration the exit wrote");
    EXPECT_EQ(keys(), r.keys);
  }
}

// The grid's half extent is held in line 04 with six decimals and again in line 31
// with five. A configuration without line 31 read, written at exit and read again gives
// what it gave the first time, and what the second exit writes is what the first wrote:
// before, the second read took the five decimals of the line 31 the first exit wrote
// and the next line 04 differed. A line 31 that says otherwise still counts.
TEST_F(DerodaTest, GridExtentReadsBackAsWrittenWithOrWithoutLine31)
{
  test::SettingsDir d("deroda-grid");
  defaults(d);
  cfgwritescr();
  d.cfg->Write("deroda/line04", "4 4 4 4 0 0 1200.0000004 1500.551615");
  d.cfg->DeleteEntry("deroda/line31");
  nextstart(ui);
  EXPECT_EQ(sb.gridcen[0], 1200.0);
  EXPECT_EQ(sb.gridcen[1], 1500.551615);
  cfgwritescr();
  const auto written = d.entries("deroda");
  wxString v;
  ASSERT_TRUE(d.cfg->Read("deroda/line31", &v));
  EXPECT_EQ(v.utf8_string(), "1200.00000 1500.55162 ");
  nextstart(ui);
  EXPECT_EQ(sb.gridcen[0], 1200.0);
  EXPECT_EQ(sb.gridcen[1], 1500.551615);
  cfgwritescr();
  EXPECT_EQ(d.entries("deroda"), written);

  d.cfg->Write("deroda/line31", "1300.5 1500.55162");
  nextstart(ui);
  EXPECT_EQ(sb.gridcen[0], 1300.5);
  EXPECT_EQ(sb.gridcen[1], 1500.551615);
}

// The configuration copy, damaged: a count above the keywords its rows hold, a row
// gone and a keyword with a control byte leave no empty slot and shift nothing: the
// keywords are those the rows hold, in order, and what is written back reads back the
// same.
TEST_F(DerodaTest, DamagedConfigurationKeywordsReadBackAsRead)
{
  test::SettingsDir d("deroda-damaged-cfg");
  defaults(d);
  ASSERT_EQ(sb.nkeyword, 67);
  std::vector<std::string> expected;
  for (int k = 1; k <= 67; k++)
    if ((k < 11 || k > 20) && keyword(k) != "MORE") expected.push_back(keyword(k));
  ASSERT_EQ(expected.size(), 56u);
  cfgwritescr();
  d.cfg->Write("deroda/line34", " 70");
  d.cfg->DeleteEntry("deroda/line35_2");
  wxString row3;
  ASSERT_TRUE(d.cfg->Read("deroda/line35_3", &row3));
  ASSERT_EQ(row3.utf8_string(), " REM MORE TIME EADP RESI MOVE AFIX LIST SIZE TEMP");
  row3.Replace("MORE", "M\x01RE");
  d.cfg->Write("deroda/line35_3", row3);

  nextstart(ui);
  ASSERT_TRUE(cfgreadscr());
  EXPECT_EQ(recordkeys(), expected);
  cfgwritescr();
  const auto written = d.entries("deroda");
  nextstart(ui);
  ASSERT_TRUE(cfgreadscr());
  EXPECT_EQ(recordkeys(), expected);
  cfgwritescr();
  EXPECT_EQ(d.entries("deroda"), written);
}

TEST_F(DerodaTest, DamagedTextFilesAreBounded)
{
  test::SettingsDir d("deroda-damaged");
  defaults(d);
  writederoda();
  std::vector<std::string> l = lines(slurp(d.path("DERODA")));
  // Line 34 (the keyword count) claims far more keywords than the table holds: the
  // count is bounded with the limit's message, and the keywords are the 67 the rows
  // hold, the windows' line after them read as written.
  std::string text;
  for (std::size_t i = 0; i < l.size(); i++) text += (i == 32 + 96 - 1 ? std::string(" 100000") : l[i]) + "\n";
  spill(d.path("DERODA"), text);
  sb.initwin[2] = 1;
  readderoda();
  EXPECT_EQ(sb.nkeyword, 67);
  EXPECT_EQ(sb.initwin[2], 500);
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
