// An R symbol that does not choose its setting, on a cell whose axes are rhombohedral
// within the rounding of a file but not within the crystal-system tolerances, in each
// reader's file that names one: the rhombohedral setting and the group's metric, the
// same crystal as the file with ":R" gives. Both roads: the program's Import and the
// developer tool, whose group is checked against gemmi's.
#include <string>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "import/import.h"
#include "support/importtest.h"

namespace vx {
namespace {

using test::Said;

class RSymbolTest : public test::ImportTest {
protected:
  RSymbolTest() : ImportTest(0, nullptr, "file") {}
  // Imports the text as the format at that position of the import choice.
  Said importas(int position, const std::string& text)
  {
    type = importtypeoflabel(position - 1);
    return import(text);
  }
};

TEST_F(RSymbolTest, EveryReaderTakesTheRhombohedralSetting)
{
  // The INP reader's word for its file of three keyword records.
  const std::string noatoms = "Warning|No atom lines found - the file ends in line 3, after its keyword records";
  const struct Case {
    int position;  // in the import choice
    const char* format;
    const char* file;
    const char* symbol;  // as the file writes it
    int number;
    double edge;  // of the group's metric
    Said said;
  } cases[] = {
      {4, "cif", "corundum-rhomb-noR.cif", "R -3 c", 167, 5.128, {}},
      {1, "inp", "rhomb-off.inp", "R -3 m", 166, 5, {noatoms}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string text = test::importtext(c.file);
    // The same file with the setting named.
    std::string named = text;
    named.insert(named.find(c.symbol) + std::string(c.symbol).size(), ":R");
    ASSERT_NE(named, text);

    EXPECT_EQ(importas(c.position, named), c.said);
    ASSERT_TRUE(ok);
    const int x = cb.ixtl;
    const double r[6] = {cb.cella(x), cb.cellb(x), cb.cellc(x), cb.cellal(x), cb.cellbe(x), cb.cellga(x)};
    const std::string rhall = cb.sghall.c_str();

    EXPECT_EQ(importas(c.position, text), c.said);
    ASSERT_TRUE(ok);
    EXPECT_EQ(cb.sgnum, c.number);
    EXPECT_EQ(std::string(cb.sghall.c_str()), rhall);
    EXPECT_NE(rhall.find("3*"), std::string::npos) << rhall;
    EXPECT_EQ(cb.rhombax(x), 1);
    EXPECT_EQ(cb.xtlsys(x), 4);
    const double got[6] = {cb.cella(x), cb.cellb(x), cb.cellc(x), cb.cellal(x), cb.cellbe(x), cb.cellga(x)};
    for (int i = 0; i < 6; i++) EXPECT_EQ(got[i], r[i]) << i;
    EXPECT_NEAR(got[0], c.edge, 1e-9);
    EXPECT_NEAR(got[3], got[4], 1e-9);
    EXPECT_NEAR(got[4], got[5], 1e-9);
    ui.clear();
    calcxtl();
    EXPECT_EQ(sb.iabort, 0);
    EXPECT_EQ(ui.count("message") + ui.count("question"), 0);
    EXPECT_EQ(cb.nface, cb.nrealface);

    // The developer tool: the group gemmi names for the rhombohedral setting, and
    // everything else as for the file with ":R".
    const test::ImportRun run = test::vximport(c.format, test::importdata(c.file));
    write(named);
    const test::ImportRun runr = test::vximport(c.format, path);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(test::groupof(run.out), test::gemminame(std::string(c.symbol) + ":R"));
    EXPECT_EQ(run.out, runr.out);
  }
}

}  // namespace
}  // namespace vx
