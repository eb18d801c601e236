// The order of the source folders: every quoted include of every file under src/ names
// its own folder or a lower one, so the folders build on each other without cycles. No
// two folders share a level, so between any two the includes go one way only. The
// sub-folders of src/dialogs keep an order of their own in the same way, the dialog
// kit (base) lowest. The window-free halves of the dialogs (*_data.*) belong to the
// headless library and include no window code. The README's Layout section gives both
// orders too: a folder added or moved here is added or moved there.
#include <algorithm>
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

// The folders below src/, lowest first: a file may include its own folder and the
// folders before it.
const std::vector<std::string> kFolders = {
    "platform", "core", "spacegroup", "files", "import", "draw", "zmatrix", "view3d", "output", "dialogs", "app",
};

// The sub-folders of src/dialogs, lowest first, in the same way.
const std::vector<std::string> kDialogFolders = {
    "base", "output", "view", "zones", "crystal", "import", "zmatrix",
};

// 1-based place of name in order, 0 when it has none.
int level(const std::vector<std::string>& order, const std::string& name)
{
  const auto it = std::find(order.begin(), order.end(), name);
  return it == order.end() ? 0 : static_cast<int>(it - order.begin()) + 1;
}

std::string topfolder(const std::string& path) { return path.substr(0, path.find('/')); }

// The folder below the top one ("crystal" of "dialogs/crystal/angle.h"), "" for a file
// directly in its top folder.
std::string subfolder(const std::string& path)
{
  const std::size_t a = path.find('/');
  const std::size_t b = a == std::string::npos ? a : path.find('/', a + 1);
  return b == std::string::npos ? "" : path.substr(a + 1, b - a - 1);
}

// Why a file in folder `from` may not include one in folder `to` of the same order
// (what names the folders, "src/" or "src/dialogs/"), or "" when it may.
std::string backinclude(const std::vector<std::string>& order, const std::string& where, const std::string& from,
                        const std::string& to)
{
  const int lf = level(order, from), lt = level(order, to);
  if (lf == 0) return "src/" + where + from + " has no place in the order of the folders";
  if (lt == 0) return "\"" + where + to + "\" is not a folder of src/" + where;
  if (lt > lf)
    return where + from + " (level " + std::to_string(lf) + ") may not include " + where + to + " (level " +
           std::to_string(lt) + ")";
  return "";
}

// Why a file (path below src/) may not include target (the text between the quotes),
// or "" when it may.
std::string refusal(const std::string& file, const std::string& target)
{
  const std::string from = topfolder(file);
  if (level(kFolders, from) == 0) return "src/" + from + " has no place in the order of the folders";
  if (target.find('/') == std::string::npos) return "";  // beside the including file
  const std::string to = topfolder(target);
  std::string why = backinclude(kFolders, "", from, to);
  if (!why.empty() || to != "dialogs") return why;
  if (from == "dialogs") {
    why = backinclude(kDialogFolders, "dialogs/", subfolder(file), subfolder(target));
  } else if (level(kDialogFolders, subfolder(target)) == 0) {
    why = "\"dialogs/" + subfolder(target) + "\" is not a folder of src/dialogs/";
  }
  if (!why.empty()) return why;
  const bool datahalf = from == "dialogs" && fs::path(file).filename().string().find("_data.") !=
                                                 std::string::npos;
  if (datahalf && fs::path(target).filename().string().find("_data.") == std::string::npos)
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
      {"draw/zones.cpp", "draw/plotprims.h", true},            // own folder
      {"draw/zones.cpp", "zones.h", true},                     // beside the file
      {"draw/zones.cpp", "import/impback.h", true},            // one level down
      {"files/halldat.cpp", "spacegroup/spacegroup.h", true},  // one level down
      {"view3d/scene.cpp", "zmatrix/zmtfile.h", true},         // one level down
      {"output/hpgl.cpp", "view3d/scene.h", true},             // one level down
      {"app/app.cpp", "platform/gloff.h", true},               // the top reaches the bottom
      {"draw/zones.cpp", "output/hpgl.h", false},              // back include
      {"platform/gloff.cpp", "core/state_block.h", false},     // back include
      {"output/hpgl.cpp", "dialogs/output/framefields_data.h", false},
      {"view3d/objstl.cpp", "output/outseams.h", false},
      {"dialogs/output/pict.cpp", "app/ids.h", false},
      {"dialogs/output/pict_data.cpp", "dialogs/base/validators_data.h", true},
      {"dialogs/output/pict_data.cpp", "output/pict.h", true},
      {"dialogs/output/pict_data.cpp", "dialogs/output/pict.h", false},  // the window half
      {"dialogs/output/pict_data.h", "dialogs/base/wxutil.h", false},
      {"dialogs/output/pict.cpp", "dialogs/base/wxutil.h", true},
      {"core/model.cpp", "generated/table.h", false},                 // not a folder of src/
      {"unlisted/zmat.cpp", "core/matrix.h", false},                  // a folder without a level
      {"zmatrix/zmtfile.cpp", "import/impfields.h", true},            // one level down
      {"zmatrix/zmtfile.cpp", "dialogs/base/filedlg_data.h", false},  // back include
      // Folders next to each other in the order: one way only.
      {"import/imp_cif.cpp", "draw/picture.h", false},
      {"spacegroup/sg_fromops.cpp", "files/halldat.h", false},
      {"zmatrix/zmtfile.cpp", "view3d/scene.h", false},
      // The sub-folders of dialogs.
      {"dialogs/crystal/shading.cpp", "dialogs/view/xtlcols.h", true},  // lower sub-folder
      {"dialogs/crystal/revform.cpp", "dialogs/zones/growthstep.h", true},
      {"dialogs/view/stpairs.cpp", "dialogs/output/outunits.h", true},
      {"dialogs/crystal/angle.cpp", "dialogs/crystal/angle.h", true},    // own sub-folder
      {"dialogs/view/xtlcols.cpp", "dialogs/crystal/shading.h", false},  // back include
      {"dialogs/zones/growthstep.cpp", "dialogs/crystal/revform.h", false},
      {"dialogs/output/outunits.cpp", "dialogs/view/stpairs.h", false},
      {"dialogs/base/validialog.cpp", "dialogs/output/outunits.h", false},  // the kit is lowest
      {"dialogs/import/impgen.cpp", "dialogs/zmatrix/zmatrix.h", false},
      {"dialogs/crystal/shading_data.cpp", "dialogs/view/xtlcols_data.h", true},  // window-free halves
      {"dialogs/view/xtlcols_data.cpp", "dialogs/crystal/shading_data.h", false},
      {"dialogs/crystal/angle.h", "dialogs/extra/angle_data.h", false},  // not a sub-folder
      {"app/dialogcmds.cpp", "dialogs/extra/align.h", false},
      {"dialogs/extra/cpdat.cpp", "dialogs/crystal/cpdat.h", false},  // one without a level
      {"dialogs/dialog.cpp", "dialogs/base/validialog.h", false},     // outside the sub-folders
  };
  for (const Case& c : cases)
    EXPECT_EQ(refusal(c.file, c.target).empty(), c.allowed) << c.file << " -> " << c.target;
}

TEST(Layers, EveryIncludeUnderSrcKeepsTheOrder)
{
  const fs::path src = fs::path(VORIX_SOURCE_DIR) / "src";
  ASSERT_TRUE(fs::is_directory(src)) << src;
  std::map<std::string, int> files, dialogfiles;  // read per folder
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string rel = e.path().lexically_relative(src).generic_string();
    files[topfolder(rel)]++;
    if (topfolder(rel) == "dialogs") dialogfiles[subfolder(rel)]++;
    for (const Include& i : quotedincludes(e.path())) {
      const std::string why = refusal(rel, i.target);
      if (!why.empty())
        ADD_FAILURE() << "src/" << rel << ":" << i.line << ": #include \"" << i.target << "\": " << why;
    }
  }
  for (const std::string& f : kFolders) EXPECT_GT(files[f], 0) << "no file read in src/" << f;
  for (const std::string& f : kDialogFolders) EXPECT_GT(dialogfiles[f], 0) << "no file read in src/dialogs/" << f;
}

}  // namespace
}  // namespace vx::test
