// The import options without a window: what the dialog opens with, which formats show
// the symmetry source, and what OK stores (the extension slot above all).
#include <string>

#include <gtest/gtest.h>

#include "core/state_block.h"
#include "dialogs/import/impgen_data.h"
#include "import/import.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class ImportOptions : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    initimport();
    sb.imptype = 3;  // CIF
  }
};

}  // namespace

TEST_F(ImportOptions, CopyInFromTheRunningType)
{
  sb.impext[3] = ".cif";
  sb.impdefaults = 7;
  sb.impsym = 1;
  ImpGen g = impgenin();
  EXPECT_EQ(g.ext, ".cif");
  EXPECT_TRUE(g.defaults);
  EXPECT_EQ(g.sym, 1);
  sb.impdefaults = 0;
  EXPECT_FALSE(impgenin().defaults);
  EXPECT_EQ(impgencaption(), "Import " + std::string(sb.impname[3].c_str()) + " file");
}

TEST_F(ImportOptions, SymmetrySourceHiddenForFormatsThatFixIt)
{
  for (int t = 0; t < 26; t++) {
    bool hidden = t == 2 || (t >= 4 && t <= 5) || (t >= 7 && t <= 13);
    EXPECT_EQ(impgenshowsym(t), !hidden) << t;
  }
}

TEST_F(ImportOptions, ExtensionSlotKeepsTheDotAndThreeCharacters)
{
  struct Row {
    const char* typed;
    const char* slot;
  } rows[] = {{"pcr", ".pcr"}, {".xyz", ".xyz"}, {"cif", ".cif"}, {"abcd", ".abc"},
              {".abcdef", ".abc"}, {"x", ".x"}, {".", "."}, {"", "."}};
  for (const Row& r : rows) {
    EXPECT_EQ(impextslot(r.typed), r.slot) << r.typed;
    impgenapply({r.typed, false, 0});
    EXPECT_STREQ(sb.impext[3].c_str(), r.slot) << r.typed;
  }
}

TEST_F(ImportOptions, CopyBackStoresEveryOptionInItsSetting)
{
  sb.imptype = 2;  // SHELX: the box is hidden, its value is stored all the same
  sb.impext[3] = ".cif";
  impgenapply({"res", true, 1});
  EXPECT_STREQ(sb.impext[2].c_str(), ".res");
  EXPECT_STREQ(sb.impext[3].c_str(), ".cif");
  EXPECT_EQ(sb.impdefaults, 1);
  EXPECT_EQ(sb.impsym, 1);
  impgenapply({".ins", false, 0});
  EXPECT_EQ(sb.impdefaults, 0);
  EXPECT_EQ(sb.impsym, 0);
}

}  // namespace vx::test
