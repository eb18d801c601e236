// The order of the source folders: every quoted include of every file under src/ names
// a folder of its own level or a lower one, so the folders build on each other without
// cycles. The window-free halves of the dialogs (*_data.*) belong to the headless
// library and include no window code.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vx::test {
namespace {

namespace fs = std::filesystem;

// Level of each folder below src/: a file may include its own folder and the folders
// of its level and the levels below.
const std::map<std::string, int> kLevel = {
    {"platform", 1}, {"core", 2},   {"spacegroup", 3}, {"files", 3},   {"import", 4},
    {"draw", 4},     {"view3d", 5}, {"output", 6},     {"dialogs", 7}, {"app", 8},
    {"zmatrix", 5},
};

std::string topfolder(const std::string& path) { return path.substr(0, path.find('/')); }

// Why a file (path below src/) may not include target (the text between the quotes),
// or "" when it may.
std::string refusal(const std::string& file, const std::string& target)
{
  const std::string from = topfolder(file);
  const auto lf = kLevel.find(from);
  if (lf == kLevel.end()) return "src/" + from + " has no place in the order of the folders";
  if (target.find('/') == std::string::npos) return "";  // beside the including file
  const std::string to = topfolder(target);
  const auto lt = kLevel.find(to);
  if (lt == kLevel.end()) return "\"" + to + "\" is not a folder of src/";
  if (lt->second > lf->second)
    return from + " (level " + std::to_string(lf->second) + ") may not include " + to + " (level " +
           std::to_string(lt->second) + ")";
  const bool datahalf = from == "dialogs" && fs::path(file).filename().string().find("_data.") !=
                                                 std::string::npos;
  if (datahalf && to == "dialogs" &&
      fs::path(target).filename().string().find("_data.") == std::string::npos)
    return "a dialog's window-free half may include only the headless folders and other "
           "*_data headers";
  return "";
}

struct Include {
  int line;
  std::string target;
};

std::vector<Include> quotedincludes(const fs::path& path)
{
  static const std::regex inc(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<Include> out;
  std::ifstream in(path);
  std::string text;
  std::smatch m;
  for (int line = 1; std::getline(in, text); line++)
    if (std::regex_search(text, m, inc)) out.push_back({line, m[1].str()});
  return out;
}

TEST(Layers, RuleOnSingleIncludes)
{
  struct Case {
    const char* file;
    const char* target;
    bool allowed;
  };
  const Case cases[] = {
      {"draw/zones.cpp", "draw/plotprims.h", true},               // own folder
      {"draw/zones.cpp", "zones.h", true},                        // beside the file
      {"draw/zones.cpp", "import/impback.h", true},               // same level
      {"files/halldat.cpp", "spacegroup/spacegroup.h", true},     // same level
      {"output/hpgl.cpp", "view3d/scene.h", true},                // one level down
      {"app/app.cpp", "platform/gloff.h", true},                  // the top reaches the bottom
      {"draw/zones.cpp", "output/hpgl.h", false},                 // back include
      {"platform/gloff.cpp", "core/state_block.h", false},        // back include
      {"output/hpgl.cpp", "dialogs/output/frameunits_data.h", false},
      {"view3d/export3d.cpp", "output/outseams.h", false},
      {"dialogs/output/pict.cpp", "app/ids.h", false},
      {"dialogs/output/pict_data.cpp", "dialogs/base/validators_data.h", true},
      {"dialogs/output/pict_data.cpp", "output/pict.h", true},
      {"dialogs/output/pict_data.cpp", "dialogs/output/pict.h", false},  // the window half
      {"dialogs/output/pict_data.h", "dialogs/base/wxutil.h", false},
      {"dialogs/output/pict.cpp", "dialogs/base/wxutil.h", true},
      {"core/model.cpp", "generated/table.h", false},             // not a folder of src/
      {"unlisted/zmat.cpp", "core/matrix.h", false},              // a folder without a level
      {"zmatrix/zmtfile.cpp", "import/impfields.h", true},        // one level down
      {"zmatrix/zmtfile.cpp", "dialogs/base/filedlg_data.h", false},  // back include
  };
  for (const Case& c : cases)
    EXPECT_EQ(refusal(c.file, c.target).empty(), c.allowed) << c.file << " -> " << c.target;
}

TEST(Layers, EveryIncludeUnderSrcKeepsTheOrder)
{
  const fs::path src = fs::path(VORIX_SOURCE_DIR) / "src";
  ASSERT_TRUE(fs::is_directory(src)) << src;
  std::map<std::string, int> files;  // read per folder
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string rel = e.path().lexically_relative(src).generic_string();
    files[topfolder(rel)]++;
    for (const Include& i : quotedincludes(e.path())) {
      const std::string why = refusal(rel, i.target);
      if (!why.empty())
        ADD_FAILURE() << "src/" << rel << ":" << i.line << ": #include \"" << i.target << "\": " << why;
    }
  }
  for (const auto& l : kLevel) EXPECT_GT(files[l.first], 0) << "no file read in src/" << l.first;
}

}  // namespace
}  // namespace vx::test
