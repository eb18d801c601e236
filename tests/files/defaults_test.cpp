#include "files/defaults.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/log.h>

#include "core/crystal_block.h"
#include "core/freshstart.h"
#include "core/state_block.h"
#include "files/settings_support.h"
#include "files/startup.h"
#include "spacegroup/spacegroup.h"

namespace vx {
namespace {

using test::lines;
using test::slurp;
using test::spill;

class DefaultsTest : public test::ModelTest {};

TEST_F(DefaultsTest, OneCrystalGivesTheKnownLinesAndKeys)
{
  test::SettingsDir d("defaults-one");
  initsettings();
  cb.nxtl = 1;
  writedefaults();
  EXPECT_EQ(slurp(d.path("DEFAULTS")), slurp(std::string(VORIX_SOURCE_DIR) + "/data/DEFAULTS"));
  cb.xtlcolor(1) = 0xABCDEF;
  cb.labfontname = "  ";
  writedefaults();
  ASSERT_TRUE(cfgwritedef());
  std::vector<std::string> l = lines(slurp(d.path("DEFAULTS")));
  ASSERT_EQ(l.size(), 27u);
  EXPECT_EQ(l[10], "0.904534 -0.301511 0.301511      0     0     0     0    12     1");
  EXPECT_EQ(l[13], "*");
  EXPECT_EQ(l[24], "ABCDEF");
  EXPECT_EQ(d.entries("defaults").size(), 31u);
  EXPECT_EQ(d.cfg->Read("defaults/line15", "x").utf8_string(), "  ");
}

TEST_F(DefaultsTest, ReadersNeverChangeTheCrystalCount)
{
  test::SettingsDir d("defaults-count");
  initsettings();
  ui.clear();  // the first start reports the missing DEFAULTS file
  cb.nxtl = 1;
  writedefaults();
  cfgwritedef();
  cb.nxtl = 3;
  cb.markzint = 99;
  readdefaults();
  EXPECT_EQ(cb.nxtl, 3);
  EXPECT_EQ(cb.markzint, 10);
  cb.markzint = 99;
  ASSERT_TRUE(cfgreaddef());
  EXPECT_EQ(cb.nxtl, 3);
  EXPECT_EQ(cb.markzint, 10);
  EXPECT_EQ(ui.count("message"), 0);
}

TEST_F(DefaultsTest, CutFileIsReportedAndRewrittenWhole)
{
  test::SettingsDir d("defaults-cut");
  initsettings();
  cb.nxtl = 1;
  writedefaults();
  std::vector<std::string> l = lines(slurp(d.path("DEFAULTS")));
  std::string cut;
  for (int i = 0; i < 19; i++) cut += l[static_cast<std::size_t>(i)] + "\n";  // lines 01..20 (11 and 12 share one)
  spill(d.path("DEFAULTS"), cut);
  ui.clear();
  readdefaults();
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, "Error reading DEFAULTS file");
  EXPECT_EQ(lines(slurp(d.path("DEFAULTS"))).size(), 27u);
}

TEST_F(DefaultsTest, OversizedColourCountStaysInsideTheTable)
{
  test::SettingsDir d("defaults-big");
  initsettings();
  cb.nxtl = 1;
  writedefaults();
  std::vector<std::string> l = lines(slurp(d.path("DEFAULTS")));
  l[19] = "1 1 25";  // line 21: 25 crystals
  std::string text;
  for (const auto& s : l) text += s + "\n";
  spill(d.path("DEFAULTS"), text);
  ui.clear();
  readdefaults();  // one colour line where 25 are promised: reported, no write past the table
  EXPECT_GE(ui.count("message"), 2);
  EXPECT_EQ(cb.nxtl, 1);
}

// Defaults saved from a crystal of space group I a -3 d hold its group (both copies keep
// their layout), but every road that reads them leaves the current crystal's symmetry
// as it was, while the display settings around it are read.
TEST_F(DefaultsTest, ReadingNeverChangesTheCrystalsSpaceGroup)
{
  test::SettingsDir d("defaults-group");
  initsettings();
  const struct {
    const char* name;
    std::function<void()> read;
    bool startup;  // the model as a start finds it
  } roads[] = {
      {"the text file (Read archive)", [] { readdefaults(); }, false},
      {"the configuration (Read Defaults, New)", [] { ASSERT_TRUE(cfgreaddef()); }, false},
      {"the stored copy, from the configuration", [] { readstoreddefaults(); }, false},
      {"the stored copy, from the text file",
       [&] {
         d.cfg->DeleteGroup("defaults");
         readstoreddefaults();
       },
       false},
      {"start-up", [] { initsettings(); }, true},
  };
  // The symmetry of crystal 1 and the space group, as the dialogs show them.
  const auto symmetry = [] {
    return std::make_tuple(cb.xtlclass(1), cb.sgnum, cb.sgentry, std::string(cb.sgnumstr.c_str()),
                           std::string(cb.sghm.c_str()), std::string(cb.sghall.c_str()));
  };
  for (const auto& r : roads) {
    SCOPED_TRACE(r.name);
    // Saved with a garnet.
    test::unitcrystal(32);
    cb.xtlclass(1) = 0;
    ASSERT_EQ(setspgrp("230", 2, 0, 1), 0);
    ASSERT_EQ(cb.sgnum, 230);
    cb.nxtl = 1;
    cb.glradius = 0.125;
    writedefaults();
    ASSERT_TRUE(cfgwritedef());
    const std::vector<std::string> l = lines(slurp(d.path("DEFAULTS")));
    ASSERT_EQ(l.size(), 27u);
    EXPECT_EQ(l[16].substr(0, 4), "230 ");
    EXPECT_EQ(l[17].substr(0, 4), "230 ");
    EXPECT_NE(l[17].find(" -I_4bd_2c_3 "), std::string::npos) << l[17];
    EXPECT_EQ(d.cfg->Read("defaults/line19", "").utf8_string(), l[17]);

    // Read over a crystal without a space group.
    test::unitcrystal(10);
    resetspacegroup();
    cb.sgentry = 2;
    if (r.startup) initdefaults();
    const auto before = symmetry();
    cb.glradius = 0.5;
    ui.clear();
    r.read();
    EXPECT_EQ(cb.glradius, 0.125);  // the settings were read
    EXPECT_EQ(cb.sgnum, 0);
    EXPECT_TRUE(symmetry() == before);
    EXPECT_EQ(ui.count("message"), 0);
  }
}

// The section is in the configuration's file as soon as it is written, not only when the
// program ends: another reader of the file (the next run after a crash) finds every
// line, the font name as saved. A file that cannot be written is reported, and the
// caller is told (Save Defaults then writes the DEFAULTS file instead).
TEST_F(DefaultsTest, WrittenSectionIsInTheFileAtOnce)
{
  test::SettingsDir d("defaults-disk");
  initsettings();
  cb.nxtl = 1;
  cb.labfontname = "Saved Serif";
  ui.clear();
  ASSERT_TRUE(cfgwritedef());
  EXPECT_EQ(ui.count("message"), 0);
  wxFileConfig next(wxEmptyString, wxEmptyString, wxString(d.path("vorix.cfg")), wxEmptyString,
                    wxCONFIG_USE_LOCAL_FILE);
  EXPECT_EQ(next.Read("defaults/line15", "x").utf8_string(), "Saved Serif");
  const auto written = d.entries("defaults");
  ASSERT_EQ(written.size(), 31u);
  for (const auto& [key, value] : written)
    EXPECT_EQ(next.Read("defaults/" + wxString::FromUTF8(key), "(none)").utf8_string(), value) << key;

  {
    wxLogNull quiet;  // the toolkit's own word on the file
    wxFileConfig nowhere(wxEmptyString, wxEmptyString, wxString(d.path("missing/vorix.cfg")), wxEmptyString,
                         wxCONFIG_USE_LOCAL_FILE);
    sb.config = &nowhere;
    EXPECT_FALSE(cfgwritedef());
    sb.config = d.cfg.get();
  }
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].text, "Error writing DEFAULTS section of Config file");
}

// A font name longer than its field (63 bytes) is cut before a UTF-8 character it
// would split, in the text file and in the configuration, and written back so: 62
// letters and an e acute (64 bytes) keep the 62 letters.
TEST_F(DefaultsTest, FontNameIsCutBeforeACharacterItWouldSplit)
{
  test::SettingsDir d("defaults-font");
  initsettings();
  cb.nxtl = 1;
  cb.labfontname = "Courier";
  writedefaults();
  std::vector<std::string> l = lines(slurp(d.path("DEFAULTS")));
  ASSERT_EQ(l.size(), 27u);
  ASSERT_EQ(l[13], "Courier");  // line 15, the label font
  const std::string letters(62, 'F');
  l[13] = letters + "\xC3\xA9";
  std::string text;
  for (const std::string& line : l) text += line + "\n";
  spill(d.path("DEFAULTS"), text);
  readdefaults();
  EXPECT_EQ(std::string(cb.labfontname.c_str()), letters);
  writedefaults();
  EXPECT_EQ(lines(slurp(d.path("DEFAULTS")))[13], letters);

  d.cfg->Write("defaults/beginningdefaults", "present");
  cfgwritedef();
  d.cfg->Write("defaults/line15", wxString::FromUTF8((letters + "\xC3\xA9").c_str()));
  cb.labfontname = "Courier";
  ASSERT_TRUE(cfgreaddef());
  EXPECT_EQ(std::string(cb.labfontname.c_str()), letters);
  ASSERT_TRUE(cfgwritedef());
  EXPECT_EQ(d.cfg->Read("defaults/line15", "x").utf8_string(), letters);
}

}  // namespace
}  // namespace vx
