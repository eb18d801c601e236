// Operators a file spells with a coefficient after its variable ("z*-1"): the group
// they give through the import of each format that lists operators as text and
// through the developer tool, checked against gemmi's group of the same operators.
#include <string>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "import/imp_cif.h"
#include "import/imp_shelx.h"
#include "support/importtest.h"

namespace vx {
namespace {

struct Format {
  int type;
  ImportReader reader;
  const char* name;     // the name the import reads the file under
  const char* fixture;  // in tests/data/import
  const char* tool;     // vximport's name of the format
};

class SpeltOperators : public test::ImportTest, public ::testing::WithParamInterface<Format> {
protected:
  SpeltOperators() : ImportTest(GetParam().type, GetParam().reader, GetParam().name) {}
};

// "number hall" of the imported crystal's group, with a newline, as gemminame gives it.
std::string importedgroup()
{
  std::string hall(cb.sghall.c_str());
  hall.erase(0, hall.find_first_not_of(' '));
  return std::to_string(cb.sgnum) + " " + hall + "\n";
}

// The fixtures' operators are those of P b c a (No. 61), x+1/2,y,-z+1/2 written
// x+1/2,y,z*-1+1/2; read with the sign after '*' as a translation, that operator is
// x+1/2,y,z+1/2, a centring, and the group became C m c e (No. 64) without a word.
TEST_P(SpeltOperators, CoefficientAfterItsVariable)
{
  const Format& f = GetParam();
  const std::string pbca = test::gemminame("P b c a");
  ASSERT_EQ(pbca, "61 -P 2ac 2ab\n");
  EXPECT_EQ(import(test::importtext(f.fixture)), test::Said{});
  ASSERT_TRUE(ok);
  EXPECT_EQ(importedgroup(), pbca);
  const test::ImportRun r = test::vximport(f.tool, test::importdata(f.fixture));
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(test::groupof(r.out), pbca);
}

INSTANTIATE_TEST_SUITE_P(Import, SpeltOperators,
                         ::testing::Values(Format{3, readcif, "file.cif", "pbca-star-sign.cif", "cif"},
                                           Format{2, readshelx, "main.ins", "pbca-star-sign.ins", "shelx"}),
                         [](const ::testing::TestParamInfo<Format>& info) { return std::string(info.param.tool); });

}  // namespace
}  // namespace vx
