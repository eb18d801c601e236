// "Symmetry - Cartesian Matrices" without a window: its two lines, and reading a file
// so that the crystal's symmetry-file name always names the matrices it has.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/symfile.h"
#include "dialogs/crystal/symct_data.h"
#include "support/fixture.h"

namespace vx::test {
namespace {

namespace fs = std::filesystem;

const std::string kSymDir = std::string(VORIX_SOURCE_DIR) + "/data/symmetry";

class SymctData : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    cb.cartmode = 1;
    cb.ixtl = cb.nxtl = 1;
    for (int x = 1; x <= 6; x++) cb.xtlsys(x) = 8;
    dir = tempDir("symct");
    cubic = dir + "/cubic.sym";
    fs::copy_file(kSymDir + "/m-3m.sym", cubic, fs::copy_options::overwrite_existing);
  }
  std::string write(const std::string& name, const std::string& text)
  {
    std::ofstream(dir + "/" + name, std::ios::binary) << text;
    return dir + "/" + name;
  }
  std::string dir, cubic;
};

TEST_F(SymctData, LinesShowTheCrystalAndWhatWasRead)
{
  EXPECT_EQ(symctcrystal(1), "Main crystal");
  EXPECT_EQ(symctcrystal(3), "Epitaxial crystal number 3");
  struct Row {
    const char* file;
    int xtl;
    const char* info;
  } rows[] = {
      {"m-3m.sym", 1, "Symbol: m-3m - centric  - matrices: 24"},
      {"532.sym", 2, "Symbol: 532 - acentric  - matrices: 60"},
      {"1.sym", 5, "Symbol: 1 - acentric  - matrices: 1"},
  };
  for (const Row& r : rows) {
    ASSERT_TRUE(symctread(kSymDir + "/" + r.file, r.xtl).texts.empty()) << r.file;
    EXPECT_EQ(symctinfo(r.xtl), r.info);
  }
  // Crystals above 5 have no matrix table.
  cb.xtlpgsym(6) = "m-3";
  cb.acentric(6) = 0;
  EXPECT_EQ(symctinfo(6), "Symbol: m-3 - centric  - matrices: 0");
  // A class symbol stored with "B" for its bar (a crystal switched from the standard
  // mode) is shown with a minus sign.
  cb.xtlpgsym(6) = "B43m";
  EXPECT_EQ(symctinfo(6), "Symbol: -43m - centric  - matrices: 0");
  EXPECT_EQ(ui.events.size(), 0u);
}

TEST_F(SymctData, TheNameChangesOnlyWithTheMatrices)
{
  ASSERT_TRUE(symctread(cubic, 1).texts.empty());
  EXPECT_EQ(cb.symfile(1), cubic.c_str());
  ASSERT_EQ(cb.nsymmat(1), 24);

  std::string longpath = dir + "/" + std::string(300, 'x') + ".sym";
  // Each refusal carries the title of the box it is shown in; nothing is shown here.
  struct Row {
    std::string path;
    std::string message;
    const char* title;
  } rows[] = {
      {"", "No file selected - enter File name or hit Browse", "Error"},
      {dir + "/missing.sym", "File open failed: " + dir + "/missing.sym: No such file or directory", "Error"},
      {dir, "File read failed: " + dir, "Error"},  // a folder opens, and holds no lines
      {write("short.sym", "mmm  0  4\none\n1 0 0\n0 1 0\n0 0 1\ntwo\n1 0 0\n"),
       "File read failed: " + dir + "/short.sym", "Error"},
      {longpath,
       "Path of " + std::to_string(longpath.size()) + " characters is too long to be kept (at most 255):\n" + longpath,
       "Error"},
  };
  for (const Row& r : rows) {
    ui.clear();
    const Refusal why = symctread(r.path, 1);
    EXPECT_EQ(why.texts, std::vector<std::string>{r.message}) << r.path;
    EXPECT_EQ(why.title, r.title) << r.path;
    EXPECT_EQ(ui.events.size(), 0u) << r.path;
    EXPECT_EQ(cb.symfile(1), cubic.c_str());
    EXPECT_EQ(cb.nsymmat(1), 24);
    EXPECT_STREQ(cb.xtlpgsym(1).c_str(), "m-3m");
  }
}

TEST_F(SymctData, OkReadsUnlessTheFieldNamesTheFileJustRead)
{
  ASSERT_TRUE(symctread(cubic, 1).texts.empty());
  // The file goes bad after it was read: OK after that read does not read it again.
  write("cubic.sym", "garbage\n");
  EXPECT_TRUE(symctconfirm(cubic, true, 1).texts.empty());
  // Without a read in the dialog OK reads the file, and refuses the bad one.
  EXPECT_EQ(symctconfirm(cubic, false, 1).texts, std::vector<std::string>{"File read failed: " + cubic});
  EXPECT_EQ(cb.nsymmat(1), 24);

  // A name typed after the read is read: refused while it cannot be, kept once it is.
  std::string other = dir + "/other.sym";
  EXPECT_EQ(symctconfirm(other, true, 1).texts,
            std::vector<std::string>{"File open failed: " + other + ": No such file or directory"});
  EXPECT_EQ(cb.symfile(1), cubic.c_str());
  fs::copy_file(kSymDir + "/mmm.sym", other);
  EXPECT_TRUE(symctconfirm(other, true, 1).texts.empty());
  EXPECT_EQ(cb.symfile(1), other.c_str());
  EXPECT_EQ(cb.nsymmat(1), 4);

  // "None", the name of a removed symmetry, reads nothing.
  ui.clear();
  cb.symfile(1) = "None";
  EXPECT_TRUE(symctconfirm("None", false, 1).texts.empty());
  EXPECT_EQ(ui.events.size(), 0u);
}

}  // namespace
}  // namespace vx::test
