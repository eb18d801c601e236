// The AM MINERAL reader: data sets and their names, the start clamped at the top of
// the file, the cell line and its symbol, the origin-offset line, columns and atom
// lines, bounded words, tables and data sets, the failures, truncated files, and the
// developer tool on the fixture with gemmi as the oracle of the group.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "import/imp_ammin.h"
#include "import/impback.h"
#include "import/import.h"
#include "support/importtest.h"

namespace vx {
namespace {

using test::image;
using test::Said;

const std::string kNoHeader = "Error|Error reading atom format line";
const std::string kNoOffset = "Error|Error reading origin offset line";
const std::string kNoData = "Error|Error at data location";

class AmminTest : public test::ImportTest {
protected:
  AmminTest() : ImportTest(13, readammin, "in.amc") {}
};

const std::string kCell = "   4.9160   4.9160   5.4054   90.000   90.000  120.000   ";
const std::string kAtoms = "atom  x  y  z  Uiso\nSi 0.4697 0 0 0.0066\nO 0.4135 0.2669 0.1191 0.013\n";

// The cell line and its symbol; the offset line after a "*" symbol.
TEST_F(AmminTest, CellLineAndSymbol)
{
  struct Case {
    std::string text;
    int sgnum;
    double a;
    int atoms;
  } cases[] = {
      {"Quartz\n" + kCell + "P3_221\n" + kAtoms, 154, 4.916, 2},
      {"Quartz\n" + kCell + "*P3_221\n0.1 0 0\n" + kAtoms, 154, 4.916, 2},
      {"Rutile\n 4.5937 4.5937 2.9587 90 90 90 P4_2/mnm\n" + kAtoms, 136, 4.5937, 2},
      // A cell number longer than a word is cut to its first 31 characters; the
      // symbol is still the seventh word.
      {"Quartz\n 4.91600000000000000000000000000000000001 4.916 5.4054 90 90 120 P3_221\n" + kAtoms, 154, 4.916, 2},
      // No column header the first pass knows: the file is read from its top; a line
      // beginning with a number is given up and the cell line found after it.
      {"Quartz\n65 (1980) 920-930\n" + kCell + "P3_221\natoms x y z\nSi 0.4697 0 0\n", 154, 4.916, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(import(c.text), Said{}) << c.text;
    ASSERT_TRUE(ok) << c.text;
    EXPECT_EQ(cb.sgnum, c.sgnum) << c.text;
    EXPECT_DOUBLE_EQ(cb.cella(cb.ixtl), c.a) << c.text;
    EXPECT_EQ(atomcount(), c.atoms) << c.text;
    EXPECT_EQ(asked, 0) << c.text;
  }
  EXPECT_STREQ(cb.xtltitle(cb.ixtl).c_str(), "Quartz");
}

// Atom lines end at the end of the file, an empty or blank line, or a "<" line; a
// header with more columns than the map holds warns once and the atoms are read.
TEST_F(AmminTest, AtomLines)
{
  const std::string head = "Quartz\n" + kCell + "P3_221\n";
  std::string wide = "atom";
  for (int k = 0; k < 30; k++) wide += " x";
  struct Case {
    std::string atoms;
    int count;
    Said said;
  } cases[] = {
      {"atom x y z Uiso U(2,3)\nSi 0.1 0.2 0.3 0.01 0.001\nO 0.1 0.2\n", 2, {}},
      {"atom x y z occ\nSi 0.1 0.2 0.3\n\nO 0.1 0.2 0.3\n", 1, {}},
      {"atom x y z occ\nSi 0.1 0.2 0.3\n   \t \nO 0.1 0.2 0.3\n", 1, {}},
      {"atom x y z occ\nSi 0.1 0.2 0.3\n  </pre>\nO 0.1 0.2 0.3\n", 1, {}},
      {"atom x y z occ\n", 0, {}},
      {wide + "\nSi 0.1 0.2 0.3\nO 0.1\n", 2, {"Warning|Limit reached for atom columns: 20"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(import(head + c.atoms), c.said) << c.atoms;
    EXPECT_TRUE(ok) << c.atoms;
    EXPECT_EQ(atomcount(), c.count) << c.atoms;
  }
}

// The data sets and their names; the choice from two on; a start three lines above a
// header near the top of the file is taken from the first line.
TEST_F(AmminTest, DataSets)
{
  const std::string quartz = "Quartz\n" + kCell + "P3_221\n" + kAtoms;
  const std::string pressure = "Quartz at 2 GPa\nP = 2 GPa\n 4.8258 4.8258 5.3467 90 90 120 P3_221\n" + kAtoms;
  struct Case {
    std::string text;
    int choice;
    std::vector<std::string> names;
    int asked;
    const char* title;
    double a;
  } cases[] = {
      {quartz + "\n" + quartz, 2, {"Quartz", "Quartz"}, 1, "Quartz", 4.916},
      {quartz + pressure, 2, {"Quartz", "P = 2 GPa"}, 1, "P = 2 GPa", 4.8258},
      {quartz + pressure, 1, {"Quartz", "P = 2 GPa"}, 1, "Quartz", 4.916},
      {"A name longer than thirty-one characters\n" + kCell + "P3_221\n" + kAtoms,
       1, {"A name longer than thirty-one c"}, 0, "A name longer than thirty-one characters", 4.916},
  };
  for (const Case& c : cases) {
    choice = c.choice;
    EXPECT_EQ(import(c.text), Said{}) << c.text;
    ASSERT_TRUE(ok) << c.text;
    EXPECT_EQ(asked, c.asked) << c.text;
    ASSERT_EQ(sb.nimpset, static_cast<int>(c.names.size())) << c.text;
    for (std::size_t k = 0; k < c.names.size(); k++) EXPECT_STREQ(datasetname(static_cast<int>(k) + 1), c.names[k].c_str());
    EXPECT_STREQ(cb.xtltitle(cb.ixtl).c_str(), c.title) << c.text;
    EXPECT_DOUBLE_EQ(cb.cella(cb.ixtl), c.a) << c.text;
  }

  // Headers on the first and second line: the set starts at the first line.
  struct Top {
    std::string text;
    const char* name;
  } tops[] = {
      {"atom x y z\nSi 0 0 0\n", "atom x y z"},
      {"Only a title\natom x y z\nSi 0 0 0\n", "Only a title"},
      {kCell + "P3_221\natom x y z\nSi 0 0 0\n", "   4.9160   4.9160   5.4054   9"},
  };
  // Each followed by a second set that reads, so that the names are kept.
  choice = 2;
  for (const Top& t : tops) {
    EXPECT_EQ(import(t.text + quartz), Said{}) << t.text;
    ASSERT_TRUE(ok) << t.text;
    EXPECT_STREQ(datasetname(1), t.name) << t.text;
    EXPECT_STREQ(datasetname(2), "Quartz") << t.text;
    EXPECT_STREQ(cb.xtltitle(cb.ixtl).c_str(), "Quartz") << t.text;
  }

  // Cancel, and a set the file does not have.
  choice = 0;
  EXPECT_EQ(import(quartz + pressure), Said{});
  EXPECT_FALSE(ok);
  EXPECT_EQ(image(), before);
  choice = 5;
  EXPECT_EQ(import(quartz + pressure), Said{"Error|The file has no data set 5"});
  EXPECT_FALSE(ok);
  EXPECT_EQ(image(), before);
}

// 120 data sets: one message, 99 listed, the 99th readable.
TEST_F(AmminTest, TooManyDataSets)
{
  std::string text;
  for (int k = 1; k <= 120; k++) text += "Set " + std::to_string(k) + "\n" + kCell + "P3_221\n" + kAtoms;
  choice = 99;
  EXPECT_EQ(import(text), Said{"Message|More than 100 data sets: remainder ignored"});
  ASSERT_TRUE(ok);
  EXPECT_EQ(sb.nimpset, 99);
  EXPECT_STREQ(cb.xtltitle(cb.ixtl).c_str(), "Set 99");
}

// The failures end the import with one message; nothing changes.
TEST_F(AmminTest, Failures)
{
  struct Case {
    std::string text;
    Said said;
  } cases[] = {
      {"", {kNoData}},
      {"Quartz\nno cell here\n", {test::atline(kNoHeader, 2)}},
      {"Quartz\n" + kCell + "*P3_221\n", {test::atline(kNoOffset, 2)}},
      {"Quartz\n" + kCell + "*P3_221\nnot numbers\natom x y z\n", {test::atline(kNoOffset, 3)}},
      {"Quartz\n" + kCell + "P3_221\nATOM x y z\nSi 0 0 0\n", {test::atline(kNoHeader, 4)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(import(c.text), c.said) << c.text;
    EXPECT_FALSE(ok) << c.text;
    EXPECT_EQ(image(), before) << c.text;
  }
}

// Every prefix of the fixture imports or fails with one message, the crystal then
// unchanged.
TEST_F(AmminTest, TruncatedFiles)
{
  std::ifstream in(std::string(VORIX_TEST_DATA) + "/import/ammin-quartz.amc", std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(whole.empty());
  choice = 2;
  for (std::size_t n = 0; n < whole.size(); n += 6) {
    const Said said = import(whole.substr(0, n));
    if (!ok) {
      EXPECT_EQ(said.size(), 1u) << n;
      EXPECT_EQ(image(), before) << n;
    }
  }
}

// The developer tool on the fixture, both data sets; the group of the symbol by gemmi.
TEST(VxImportAmmin, Fixture)
{
  const std::string file = std::string(VORIX_TEST_DATA) + "/import/ammin-quartz.amc";
  const std::string g = test::gemminame("P3221");
  ASSERT_EQ(g.find("gemmi failed"), std::string::npos) << g;
  struct Case {
    const char* args;
    const char* out;
  } cases[] = {
      {" --dataset 1",
       "status 0\ntitle Quartz\ncell 4.916 4.916 5.4054 90 90 120\nspacegroup 154 - P 32 2\"\natoms 2\nforms 2\n"},
      {" --dataset 2",
       "status 0\ntitle P = 2.07 GPa\ncell 4.8258 4.8258 5.3467 90 90 120\nspacegroup 154 - P 32 2\"\natoms 2\n"
       "forms 2\n"},
  };
  for (const Case& c : cases) {
    const test::ImportRun r = test::vximport(15, file, c.args);
    EXPECT_EQ(r.code, 0) << c.args;
    EXPECT_EQ(r.out, c.out) << c.args;
    EXPECT_EQ(test::groupof(r.out), g) << c.args;
  }
  EXPECT_EQ(test::vximport(15, file, " --dataset 2").err, "");
}

}  // namespace
}  // namespace vx
