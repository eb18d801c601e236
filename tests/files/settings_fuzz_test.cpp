// Damaged settings records: every line of DERODA and DEFAULTS, in the text files and
// in the configuration, cut off or replaced by garbage. The readers must end without
// writing past a table (the tables abort on a bad index in checked builds, and the
// sanitizer build runs this too), keep the values no record may change, and leave
// every count inside its capacity.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "files/defaults.h"
#include "files/deroda.h"
#include "files/settings_support.h"
#include "files/startup.h"

namespace vx {
namespace {

const std::vector<std::string> kGarbage = {
    "",
    "x y z",
    "1e999 nan inf -1e999",
    "-2147483648 2147483647 99999999999999999999",
    std::string(300, 'W'),
    "-5 -5 -5 -5 -5 -5 -5 -5 -5 -5 -5 -5",
};

class SettingsFuzz : public test::ModelTest {
protected:
  // What no record may change, and the bounds every reader must keep.
  void expectSane(const std::string& what)
  {
    SCOPED_TRACE(what);
    EXPECT_EQ(cb.nxtl, 1);
    EXPECT_EQ(cb.maxface, 700);
    EXPECT_EQ(sb.eps, 5e-7);
    EXPECT_GE(sb.nkeyword, 0);
    EXPECT_LE(sb.nkeyword, 100);
    EXPECT_GT(sb.devresx, 0.0);
    EXPECT_GT(sb.devresy, 0.0);
    EXPECT_GT(sb.circdeg, 0.0);
    EXPECT_GT(sb.plunits, 0.0);
  }

  // Built-in settings again, keeping the test's folder and configuration.
  void fresh()
  {
    const std::string startdir = sb.startdir.c_str();
    wxFileConfig* config = sb.config;
    clearmodel();
    initdefaults();
    sb.startdir = startdir.c_str();
    sb.workdir = startdir.c_str();
    sb.config = config;
    cb.nxtl = 1;
    ui.clear();
  }
};

// Text files: each line cut off (the file ends there) and replaced by each garbage text.
TEST_F(SettingsFuzz, DamagedTextFiles)
{
  test::SettingsDir d("settings-fuzz-text");
  fresh();
  writederoda();
  writedefaults();
  const std::vector<std::string> deroda = test::lines(test::slurp(d.path("DERODA")));
  const std::vector<std::string> defs = test::lines(test::slurp(d.path("DEFAULTS")));
  ASSERT_GT(deroda.size(), 100u);
  ASSERT_GT(defs.size(), 20u);

  struct File {
    const char* name;
    const std::vector<std::string>* lines;
    void (*read)();
  };
  const File files[] = {{"DERODA", &deroda, readderoda}, {"DEFAULTS", &defs, readdefaults}};
  for (const File& f : files) {
    for (std::size_t k = 0; k < f.lines->size(); k++) {
      std::vector<std::string> variants;
      std::string cut;
      for (std::size_t i = 0; i < k; i++) cut += (*f.lines)[i] + "\n";
      variants.push_back(cut);
      for (const std::string& g : kGarbage) {
        std::string text;
        for (std::size_t i = 0; i < f.lines->size(); i++) text += (i == k ? g : (*f.lines)[i]) + "\n";
        variants.push_back(text);
      }
      for (std::size_t v = 0; v < variants.size(); v++) {
        fresh();
        test::spill(d.path(f.name), variants[v]);
        f.read();
        expectSane(std::string(f.name) + " line " + std::to_string(k + 1) + " variant " + std::to_string(v));
      }
    }
  }
}

// Configuration: each key's value replaced by each garbage text, or removed.
TEST_F(SettingsFuzz, DamagedConfigurationValues)
{
  test::SettingsDir d("settings-fuzz-config");
  fresh();
  cfgwritescr();
  cfgwritedef();
  for (const char* group : {"deroda", "defaults"}) {
    const auto entries = d.entries(group);
    ASSERT_FALSE(entries.empty()) << group;
    for (const auto& [key, value] : entries) {
      const std::string path = std::string("/") + group + "/" + key;
      std::vector<std::string> variants = kGarbage;
      variants.push_back("<removed>");
      for (const std::string& g : variants) {
        if (g == "<removed>")
          d.cfg->DeleteEntry(wxString::FromUTF8(path));
        else
          d.cfg->Write(wxString::FromUTF8(path), wxString::FromUTF8(g));
        fresh();
        if (std::string(group) == "deroda")
          cfgreadscr();
        else
          cfgreaddef();
        expectSane(path + " = \"" + g.substr(0, 20) + "\"");
      }
      d.cfg->Write(wxString::FromUTF8(path), wxString::FromUTF8(value));  // restore
    }
  }
}

}  // namespace
}  // namespace vx
