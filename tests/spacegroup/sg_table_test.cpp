// The table of the 530 settings: generated from the data files, and every row read,
// looked up, completed and compared with spglib's operations of that setting.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <spglib.h>

#include "devsupport/textfile.h"
#include "sg_oracle.h"
#include "spacegroup/spacegroup.h"
#include "support/fixture.h"

namespace vx::test {
namespace {

using dev::slurp;

TEST(SgTable, GeneratedFileMatchesItsScript)
{
  std::string out = tempDir("sg-gen") + "/sg_table.cpp";
  std::string cmd = std::string("/usr/bin/python3 ") + VORIX_SOURCE_DIR + "/tools/gen_sgtables.py " + out;
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::string committed = slurp(std::string(VORIX_SOURCE_DIR) + "/src/spacegroup/sg_table.cpp");
  ASSERT_FALSE(committed.empty());
  EXPECT_EQ(slurp(out), committed) << "src/spacegroup/sg_table.cpp is out of date: run tools/gen_sgtables.py";
}

TEST(SgTable, RowsAreThePublishedList)
{
  // Spot rows of the published table (International Tables Vol. B, Table A1.4.2.7).
  struct Row {
    int index;
    const char* hall;
    int number;
    const char* ext;
    const char* labels;
  } rows[] = {
      {0, " P 1", 1, "", "P_1"},
      {2, " P 2y", 3, "b", "P_2 = P_1_2_1"},
      {529, "-I 4bd 2c 3", 230, "", "I_a_-3_d"},
  };
  for (const Row& r : rows) {
    const SgNameRow& t = TabSgName[r.index];
    EXPECT_STREQ(t.HallSymbol, r.hall);
    EXPECT_EQ(t.SgNumber, r.number);
    EXPECT_STREQ(t.Extension, r.ext);
    EXPECT_STREQ(t.SgLabels, r.labels);
  }
  EXPECT_STREQ(TabSchoenfliesSymbols[14], "C2h^5");
  EXPECT_STREQ(TabSchoenfliesSymbols[230], "Oh^10");
}

// First label alternative and the row's extension: "P_21/c:b1".
std::string hmsymbol(const SgNameRow& row)
{
  std::string l = row.SgLabels;
  size_t eq = l.find(" =");
  if (eq != std::string::npos) l.resize(eq);
  if (row.Extension[0]) l += std::string(":") + row.Extension;
  return l;
}

// Every row from its Hall symbol (kind 1) and from its label and extension (kind 0)
// gives that row, its Hall symbol back, and spglib's operations.
TEST(SgTable, EveryRowCompletesToSpglibOperations)
{
  for (int i = 0; i < kSgTableRows; i++) {
    const SgNameRow& row = TabSgName[i];
    std::vector<OpKey> expected = spglibops(row.SgNumber, row.Extension);
    ASSERT_FALSE(expected.empty()) << "spglib has no setting " << row.SgNumber << ":" << row.Extension;
    for (int kind : {1, 0}) {
      std::string symbol = kind == 1 ? row.HallSymbol : hmsymbol(row);
      SCOPED_TRACE("row " + std::to_string(i) + " symbol '" + symbol + "'");
      SgGroup g;
      ClearSgError();
      ASSERT_EQ(SgFromSymbol(g, symbol.c_str(), kind, 0), 0) << SgErrorText();
      EXPECT_STREQ(SgErrorText(), "");
      // Three settings of 68 repeat the Hall symbol of an earlier row: read as a Hall
      // symbol they find that first row.
      const SgNameRow* want = &row;
      if (kind == 1)
        for (int j = 0; j < i; j++)
          if (std::string(TabSgName[j].HallSymbol) == row.HallSymbol) {
            want = &TabSgName[j];
            break;
          }
      ASSERT_EQ(g.rec.TableRow, want) << (g.rec.TableRow ? g.rec.TableRow->HallSymbol : "none");
      EXPECT_EQ(g.rec.TableRow->SgNumber, row.SgNumber);
      EXPECT_STREQ(g.rec.HallSymbol, row.HallSymbol);
      EXPECT_EQ(ourops(g.rec), expected);
      EXPECT_EQ(g.rec.LatticeOrder, static_cast<int>(expected.size()));
    }
  }
}

TEST(SgTable, LookupCases)
{
  struct Case {
    const char* symbol;
    char convention;
    const char* hall;  // nullptr: nothing found
  } cases[] = {
      {"P 21/c", 'A', "-P 2ybc"},
      {"P21/c", 'A', "-P 2ybc"},
      {"p_21/c", 'A', "-P 2ybc"},
      {"P2_1/c", 'A', "-P 2ybc"},
      {"P 1 21/c 1", 'A', "-P 2ybc"},
      {"P21/c", 'I', "-P 2ybc"},
      {"14", 'I', "-P 2bc"},
      {"14", 'A', "-P 2ybc"},
      {"P21", 'A', " P 2yb"},
      {"P21", 'I', " P 2c"},
      {"P21b", 'A', " P 2yb"},
      {"B2", 'A', " B 2"},
      {"P_b", 'A', " P -2b"},
      {"Pnnn", 'A', "-P 2ab 2bc"},
      {"Pnnn:1", 'A', " P 2 2 -1n"},
      {"PnnnS", 'A', " P 2 2 -1n"},
      {"PnnnZ", 'A', "-P 2ab 2bc"},
      {"R-3m", 'A', "-R 3 2\""},
      {"R-3m", 'I', "-P 3* 2"},
      {"R-3m:R", 'A', "-P 3* 2"},
      {"R-3mR", 'I', "-P 3* 2"},
      {"R3:H", 'I', " R 3"},
      {"Fm3m", 'A', "-F 4 2 3"},
      {"Ia3d", 'A', "-I 4bd 2c 3"},
      {"Fm-3m", 'A', "-F 4 2 3"},
      {"FmB3m", 'A', "-F 4 2 3"},
      {"P4-m2", 'A', " P -4 -2"},
      {"P4bm2", 'A', " P -4 -2"},
      {"PB4m2", 'A', " P -4 -2"},
      {"Pnma", 'A', "-P 2ac 2n"},
      {"Pbnm", 'A', "-P 2c 2ab"},
      {"Pnma:cab", 'A', nullptr},
      {"C2h^5", 'A', "-P 2ybc"},
      {"c2h-5", 'A', "-P 2ybc"},
      {"C2H.5", 'A', "-P 2ybc"},
      {"Oh^10", 'A', "-I 4bd 2c 3"},
      {"oh^10", 'A', "-I 4bd 2c 3"},
      {"C2h5", 'A', nullptr},
      {"Cmce", 'A', "-C 2bc 2"},
      {"231", 'A', nullptr},
      {"0", 'A', nullptr},
      {"14x", 'A', nullptr},
      {"P21/c", 'X', nullptr},
      {"", 'A', nullptr},
      {"P2222222222222222222/c", 'A', nullptr},  // main part of 21 characters
      {"Pnnn:1cabab", 'A', nullptr},             // extension of 6 characters
      {"Pnnn:1H", 'A', nullptr},                 // origin choice and basis together
  };
  for (const Case& c : cases) {
    ClearSgError();
    const SgNameRow* row = LookupSgTable(c.symbol, c.convention);
    if (!c.hall)
      EXPECT_EQ(row, nullptr) << c.symbol << " found " << row->HallSymbol;
    else if (!row)
      ADD_FAILURE() << c.symbol << " (" << c.convention << ") found nothing";
    else
      EXPECT_STREQ(row->HallSymbol, c.hall) << c.symbol << " (" << c.convention << ")";
    EXPECT_STREQ(SgErrorText(), "") << c.symbol;
  }
  char out[32];
  MakeAxisCode('a', "P21", out, sizeof out);
  EXPECT_STREQ(out, "P2111");
  MakeAxisCode('C', "P21", out, sizeof out);
  EXPECT_STREQ(out, "P1121");
  MakeAxisCode('b', "C2/c", out, sizeof out);
  EXPECT_STREQ(out, "C12/c1");
}

// spglib's symbol of a setting, written as the short symbols are: its full symbol
// without the rotations ("C 2/m 2/c 2_1/e" gives "C m c e").
std::string spglibshort(int hall)
{
  const SpglibSpacegroupType t = spg_get_spacegroup_type(hall);
  std::istringstream in(t.international_full);
  std::string out, part;
  while (in >> part) out += (out.empty() ? "" : " ") + part.substr(part.rfind('/') + 1);
  return out;
}

// The symbols with "e" of the types 39, 41, 64, 67 and 68 (International Tables since
// 2002) name the same groups as the older ones the table holds. spglib's symbol of
// each setting, with blanks or without, finds that setting's row with the row's
// extension, and without one the row that the older symbol of its first setting
// finds ("C m m e" is the group of "C m m a" and of "C m m b").
TEST(SgTable, SymbolsWithE)
{
  std::set<int> numbers;
  int rows = 0;
  for (int i = 0; i < kSgTableRows; i++) {
    const SgNameRow& row = TabSgName[i];
    ASSERT_EQ(spg_get_spacegroup_type(i + 1).number, row.SgNumber) << i;
    const std::string spaced = spglibshort(i + 1);
    if (spaced.find('e') == std::string::npos) continue;
    numbers.insert(row.SgNumber);
    rows++;
    int first = 0;
    while (spglibshort(first + 1) != spaced) first++;
    const SgNameRow* older = LookupSgTable(TabSgName[first].SgLabels, 'A');
    ASSERT_NE(older, nullptr) << TabSgName[first].SgLabels;
    std::string squeezed = spaced;
    squeezed.erase(std::remove(squeezed.begin(), squeezed.end(), ' '), squeezed.end());
    for (const std::string& symbol : {spaced, squeezed}) {
      ClearSgError();
      EXPECT_EQ(LookupSgTable(symbol.c_str(), 'A'), older) << symbol << " (row " << i << ")";
      if (row.Extension[0]) {
        const std::string withext = symbol + ":" + row.Extension;
        EXPECT_EQ(LookupSgTable(withext.c_str(), 'A'), &row) << withext;
      }
      EXPECT_STREQ(SgErrorText(), "") << symbol;
    }
  }
  EXPECT_EQ(numbers, (std::set<int>{39, 41, 64, 67, 68}));
  EXPECT_EQ(rows, 36);  // six settings each, two origins of each of 68's
}

TEST(SgTable, Extensions)
{
  struct Case {
    const char* text;
    int result;
    char origin, cell, basis;
    const char* axis;
  } cases[] = {
      {"1", 0, '1', '1', ' ', nullptr}, {"b1", 0, '1', '1', ' ', "b"},
      {"-b1", 0, '1', '1', ' ', "-b"},  {"1cab", 0, '1', '1', ' ', "cab"},
      {"ba-c", 0, ' ', ' ', ' ', "ba-c"}, {"H", 0, ' ', ' ', 'H', nullptr},
      {"R", 0, ' ', ' ', 'R', nullptr}, {"c3", 0, ' ', '3', ' ', "c"},
      {"bac", 0, ' ', ' ', ' ', "ba-c"}, {"bc", 0, ' ', ' ', ' ', "-c"},
      {"x", -1, ' ', ' ', ' ', nullptr}, {"12", -1, '1', '1', ' ', nullptr},
  };
  for (const Case& c : cases) {
    SgExtension e;
    EXPECT_EQ(ParseSgExtension(c.text, e), c.result) << c.text;
    if (c.result != 0) continue;
    EXPECT_EQ(e.Origin, c.origin) << c.text;
    EXPECT_EQ(e.Cell, c.cell) << c.text;
    EXPECT_EQ(e.Basis, c.basis) << c.text;
    if (c.axis)
      EXPECT_STREQ(e.AxisCode, c.axis) << c.text;
    else
      EXPECT_EQ(e.AxisCode, nullptr) << c.text;
  }
}

}  // namespace
}  // namespace vx::test
