// The dialog base class without a window: the help page a title key names, and the
// help book has a page for every key and Help command the program has.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <vector>

#include "dialogs/base/validialog_data.h"

namespace vx::test {

TEST(HelpPage, TitleKeyNamesThePage)
{
  struct Row { const char* key; const char* page; };
  const Row rows[] = {
      {"STR_COLORS", "hidd_colors.htm"},
      {"STR_DISPLAY_CURSOR", "hidd_display_cursor.htm"},
      {"STR_SAVECHANGES", "hidd_savechanges.htm"},
      {"ASTR_X", "ahidd_x.htm"},             // the first STR_, wherever it stands
      {"IMPLIST", "implist.htm"},            // no STR_: the key itself
      {"STR_A_STR_B", "hidd_a_str_b.htm"},   // only the first is replaced
      {"", ".htm"},
  };
  for (const Row& r : rows) EXPECT_EQ(helppagename(r.key), r.page) << r.key;
}

namespace {

namespace fs = std::filesystem;

const fs::path kHtml = fs::path(VORIX_SOURCE_DIR) / "data" / "html";

std::vector<std::string> lines(const fs::path& p)
{
  std::ifstream in(p);
  std::vector<std::string> v;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    v.push_back(line);
  }
  return v;
}

bool contains(const std::vector<std::string>& text, const std::string& what)
{
  for (const std::string& line : text)
    if (line.find(what) != std::string::npos) return true;
  return false;
}

// The [FILES] section of the help project: the pages the viewer's book holds.
std::set<std::string> bookfiles()
{
  std::set<std::string> files;
  bool infiles = false;
  for (const std::string& line : lines(kHtml / "wxVorix.hhp")) {
    if (!line.empty() && line[0] == '[') infiles = line == "[FILES]";
    else if (infiles && !line.empty()) files.insert(line);
  }
  return files;
}

// Pages the sources open by name (ShowHelpTopic("...")) and title keys they give
// dialogs (Create(..., "STR_...") and RunDialog(..., "STR_...")).
std::set<std::string> pagesinsources()
{
  const std::regex topic(R"re(ShowHelpTopic\("([^"]+)"\))re");
  const std::regex key(R"re((Create|RunDialog|runone<\w+>)\(.*"([A-Z_]*STR_[A-Z0-9_]+)")re");
  std::set<std::string> pages;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(VORIX_SOURCE_DIR) / "src")) {
    if (e.path().extension() != ".cpp") continue;
    for (const std::string& line : lines(e.path())) {
      std::smatch m;
      if (std::regex_search(line, m, topic)) pages.insert(m[1]);
      if (std::regex_search(line, m, key)) pages.insert(helppagename(m[2]));
    }
  }
  return pages;
}

}  // namespace

TEST(HelpPages, TheBookHasEveryPageTheProgramOpens)
{
  std::set<std::string> book = bookfiles();
  ASSERT_GE(book.size(), 4u);
  for (const std::string& page : helppages()) {
    EXPECT_EQ(book.count(page), 1u) << page << " is not in wxVorix.hhp";
    ASSERT_TRUE(fs::exists(kHtml / page)) << page;
    std::vector<std::string> text = lines(kHtml / page);
    EXPECT_TRUE(contains(text, "<TITLE>")) << page;
    EXPECT_TRUE(contains(text, "<H2>")) << page;
  }
}

TEST(HelpPages, EveryPageTheSourcesNameIsListed)
{
  std::set<std::string> named = pagesinsources();
  // The scan finds the commands' and the dialogs' pages.
  for (const char* page : {"index.htm", "main_index.htm", "hidd_dlgbar2.htm", "hidd_colors.htm",
                           "hidd_settingsfiles.htm"})
    EXPECT_EQ(named.count(page), 1u) << page;
  for (const std::string& page : named) EXPECT_TRUE(ishelppage(page)) << page << " is missing from helppages()";
}

}  // namespace vx::test
