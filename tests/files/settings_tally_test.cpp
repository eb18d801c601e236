// The tallies of a configuration read: more than ten missing values, or more than ten
// lines that do not convert, in the DERODA or DEFAULTS section give one log line each.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/state_block.h"
#include "files/defaults.h"
#include "files/deroda.h"
#include "files/settings_support.h"
#include "files/settingsio.h"
#include "files/startup.h"

namespace vx {
namespace {

class SettingsTally : public test::ModelTest {};

struct Record {
  const char* name;
  const char* group;
  bool (*write)();
  bool (*read)();
  std::vector<int> numeric;  // lines of numbers only
};

bool writederodacfg()
{
  cfgwritescr();
  return true;
}

const Record kRecords[] = {
    {"DERODA", "deroda", writederodacfg, cfgreadscr, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13}},
    {"DEFAULTS", "defaults", cfgwritedef, cfgreaddef, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
};

// The first n numeric lines of the section: removed (missing) or replaced by a word
// (unconverted).
void damage(test::SettingsDir& d, const Record& r, int n, bool remove)
{
  for (int i = 0; i < n; i++) {
    wxString key = wxString::Format("/%s/line%02d", r.group, r.numeric[static_cast<std::size_t>(i)]);
    if (remove)
      d.cfg->DeleteEntry(key);
    else
      d.cfg->Write(key, "x");
  }
}

TEST_F(SettingsTally, MoreThanTenErrorsGiveOneLogLinePerKind)
{
  struct Case {
    int n;
    bool remove;
    const char* log;  // after the count and before the record name; "" for none
  } cases[] = {
      {10, true, ""},
      {11, true, " errors in reading "},
      {10, false, ""},
      {11, false, " errors in converting lines in "},
  };
  for (const Record& r : kRecords)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(r.name) + " " + std::to_string(c.n) + (c.remove ? " missing" : " unconverted"));
      test::SettingsDir d(std::string("tally-") + r.group);
      initsettings();
      ASSERT_TRUE(r.write());
      ASSERT_LE(static_cast<std::size_t>(c.n), r.numeric.size());
      damage(d, r, c.n, c.remove);
      ui.clear();
      ASSERT_TRUE(r.read());
      if (!*c.log) {
        EXPECT_EQ(ui.count("log"), 0);
        continue;
      }
      ASSERT_EQ(ui.count("log"), 1);
      EXPECT_EQ(ui.of("log")[0].text,
                std::to_string(c.n) + c.log + r.name + " part of Config file - may be invalid");
    }
}

TEST(CfgTally, LogsEachTallyAboveTheLimit)
{
  test::Recorder rec;
  ui::install(&rec);
  cfgtally("DERODA", kTallyLimit, kTallyLimit);
  EXPECT_EQ(rec.count("log"), 0);
  cfgtally("DEFAULTS", kTallyLimit + 1, kTallyLimit + 5);
  ui::install(nullptr);
  ASSERT_EQ(rec.count("log"), 2);
  EXPECT_EQ(rec.of("log")[0].text, "11 errors in reading DEFAULTS part of Config file - may be invalid");
  EXPECT_EQ(rec.of("log")[1].text, "15 errors in converting lines in DEFAULTS part of Config file - may be invalid");
}

}  // namespace
}  // namespace vx
