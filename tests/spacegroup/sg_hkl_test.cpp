// Systematic absences against gemmi's reflection conditions.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "devsupport/oracle.h"
#include "sg_oracle.h"
#include "spacegroup/spacegroup.h"

namespace vx::test {
namespace {

TEST(SgHkl, P21cCases)
{
  SgGroup g;
  ClearSgError();
  ASSERT_EQ(SgFromSymbol(g, "-P 2ybc", 1, 0), 0);
  EXPECT_GT(HklAbsent(g.rec, 0, 1, 0, nullptr), 0);
  EXPECT_EQ(HklAbsent(g.rec, 0, 2, 0, nullptr), 0);
  EXPECT_LT(HklAbsent(g.rec, 1, 0, 1, nullptr), 0);  // c glide through the implied inversion
  int restriction = 7;
  EXPECT_EQ(HklAbsent(g.rec, 1, 1, 1, &restriction), 0);
  EXPECT_EQ(restriction, 0);
  ASSERT_EQ(SgFromSymbol(g, " P 2yb", 1, 0), 0);
  EXPECT_EQ(HklAbsent(g.rec, 1, 0, 1, &restriction), 0);
  EXPECT_EQ(restriction, 0);  // acentric: (h0l) is mapped onto its opposite with phase 0
  EXPECT_EQ(HklAbsent(g.rec, 1, 2, 3, &restriction), 0);
  EXPECT_EQ(restriction, -1);
  EXPECT_STREQ(SgErrorText(), "");
}

// Groups covering every centring (P, A, B, C, F, I, R obverse and rhombohedral axes)
// and every kind of glide and screw (a, b, c, n, d, e-type double glides, 2_1, 3_1,
// 3_2, 4_1, 4_2, 4_3, 6_1 .. 6_5), in standard and non-standard settings.
const char* const groups[] = {
    "P 1 21/c 1", "P 1 1 21/b", "C 1 2/c 1", "A 1 2/n 1", "I 1 2/a 1", "P 21 21 21", "P b c a",
    "P n m a", "P b n m", "C m c a", "A b m a", "B b e b", "F d d d :1", "F d d d :2", "I b a m",
    "I m m a", "P 41 21 2", "P 43 21 2", "P 42/n b c :1", "I 41/a :2", "I 41/a m d :2", "I -4 2 d",
    "P 31 2 1", "P 32 1 2", "R 3 c :H", "R -3 c :R", "P 61 2 2", "P 65", "P 63/m m c", "P 62 2 2",
    "P 64 2 2", "P a -3", "F d -3 m :1", "I a -3 d", "P 42 3 2", "F 41 3 2", "P n -3 n :2",
    "A e a 2", "P 4/n c c :2",
};

TEST(SgHkl, AgreesWithGemmi)
{
  std::string program = "import gemmi\nfor name in [";
  for (const char* n : groups) program += std::string("'") + n + "',";
  program += R"PY(]:
    sg = gemmi.SpaceGroup(name)
    ops = sg.operations()
    bits = ''.join('1' if ops.is_systematically_absent([h, k, l]) else '0'
                   for h in range(-6, 7) for k in range(-6, 7) for l in range(-6, 7))
    print(sg.hall.strip() + '|' + bits)
)PY";
  dev::Run r = dev::runpython(program);
  ASSERT_TRUE(r.ok) << "gemmi oracle failed";
  std::istringstream in(r.out);
  std::string line;
  int ngroups = 0;
  while (std::getline(in, line)) {
    size_t bar = line.find('|');
    ASSERT_NE(bar, std::string::npos);
    std::string hall = line.substr(0, bar);
    std::string bits = line.substr(bar + 1);
    SgGroup g;
    ClearSgError();
    ASSERT_EQ(SgFromSymbol(g, hall.c_str(), 1, 0), 0) << hall << ": " << SgErrorText();
    int i = 0, wrong = 0;
    for (int h = -6; h <= 6; h++)
      for (int k = -6; k <= 6; k++)
        for (int l = -6; l <= 6; l++, i++) {
          if (h == 0 && k == 0 && l == 0) continue;
          bool absent = HklAbsent(g.rec, h, k, l, nullptr) != 0;
          if (absent != (bits[i] == '1') && wrong++ < 3)
            ADD_FAILURE() << hall << " (" << h << " " << k << " " << l << "): ours " << absent;
        }
    EXPECT_STREQ(SgErrorText(), "") << hall;
    ngroups++;
  }
  EXPECT_EQ(ngroups, static_cast<int>(std::size(groups)));
}

}  // namespace
}  // namespace vx::test
