// A space-group symbol the tables do not hold, in each reader's file: the group comes
// from the Hall symbol, else the number, else the operators, and with none of them the
// file is refused and the crystal kept. Both roads: the program's Import and the
// developer tool.
#include <string>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/state_block.h"
#include "import/import.h"
#include "support/importtest.h"

namespace vx {
namespace {

using test::Said;

class UnknownSymbolTest : public test::ImportTest {
protected:
  UnknownSymbolTest() : ImportTest(0, nullptr, "file") {}
  // Imports the data file as the format at that position of the import choice.
  Said importfile(int position, const std::string& file)
  {
    type = importtypeoflabel(position - 1);
    return import(test::importtext(file));
  }
};

// The INP reader's word for a file that ends after its keyword records, in line 3.
const std::string kHeaderEnd = "Warning|No atom lines found - the file ends in line 3, after its keyword records";
const std::string kTlxOption = "Message|The symmetry option in this file does not appear to be correct for a crystal";

std::string nothing(const std::string& symbol)
{
  return "Space group symbol " + symbol +
         " not in the tables and the file gives no symmetry operators - nothing imported";
}

// Each reader's file with a symbol the tables do not hold. sgnum 0: the file is
// refused with a message naming the symbol; otherwise the group it takes, by
// its Hall symbol (-P 2ybc) or by its number (14, whose Hall symbol is the same).
TEST_F(UnknownSymbolTest, EveryReaderFallsBackOrRefuses)
{
  // clang-format off
  struct Case {
    int position;  // in the import choice
    const char* format;
    const char* file;
    int sgnum;
    Said said;
  } cases[] = {
      {1, "inp", "unknown-symbol.inp", 0, {kHeaderEnd, "Error|" + nothing("P 9 9 9")}},
      {12, "xtlview", "unknown-symbol.xtl", 0, {"Error|" + nothing("P999")}},
      {14, "gsas", "unknown-symbol.exp", 0, {"Error|" + nothing("P 9 9 9")}},
      {17, "kelbo", "unknown-symbol-hall.str", 14, {}},
      {18, "tremlox", "unknown-symbol-hall.tlx", 14, {kTlxOption}},
      {19, "wien2k", "unknown-symbol-number.struct", 14, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // A crystal of the user's own first, which a refused file must leave as it was.
    type = importtypeoflabel(0);
    import(test::importtext("rutile.inp"));
    ASSERT_TRUE(ok);
    ASSERT_EQ(cb.sgnum, 136);
    if (c.sgnum == 0) {
      type = importtypeoflabel(c.position - 1);
      refused(test::importtext(c.file), c.said);
      EXPECT_EQ(cb.sgnum, 136);
    } else {
      EXPECT_EQ(importfile(c.position, c.file), c.said);
      ASSERT_TRUE(ok);
      EXPECT_EQ(cb.sgnum, c.sgnum);
      EXPECT_STREQ(cb.sghall.c_str(), "-P 2ybc");
      EXPECT_STREQ(cb.xtlpgsym(cb.ixtl).c_str(), "2/m");
      EXPECT_EQ(cb.acentric(cb.ixtl), 0);
      EXPECT_GT(cb.formlast(cb.ixtl) - cb.formfirst(cb.ixtl), 0);  // the default forms of 2/m
    }
    // The developer tool: refused with the same message, or the group named.
    const test::ImportRun r = test::vximport(c.format, test::importdata(c.file));
    if (c.sgnum == 0) {
      EXPECT_EQ(r.code, 1);
      EXPECT_EQ(r.out, "status 1\n");
      EXPECT_NE(r.err.find("Error: " + c.said.back().substr(6) + "\n"), std::string::npos) << r.err;
    } else {
      EXPECT_EQ(r.code, 0);
      EXPECT_EQ(test::groupof(r.out), "14 -P 2ybc\n") << r.out;
      EXPECT_EQ(r.out.find("\nforms 0\n"), std::string::npos) << r.out;
    }
  }
}

}  // namespace
}  // namespace vx
