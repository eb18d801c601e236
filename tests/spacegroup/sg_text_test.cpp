// Operator text: ParseSymXYZ against gemmi's reader, the refusals of the reader, and
// the writers FormatFraction and RTMx2XYZ.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "devsupport/oracle.h"
#include "sg_oracle.h"
#include "spacegroup/sg_lib.h"

namespace vx::test {
namespace {

struct Parsed {
  int result;
  int r[9];
  int t[3];
};

TEST(SgText, ParseCases)
{
  // Expected values worked by hand from the operator's meaning (translations in twelfths).
  struct Case {
    const char* text;
    Parsed want;
  } cases[] = {
      {"x,y,z", {0, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}}},
      {"-x+1/2, y, -z", {0, {-1, 0, 0, 0, 1, 0, 0, 0, -1}, {6, 0, 0}}},
      {"1/2-x,1/2+y,z", {0, {-1, 0, 0, 0, 1, 0, 0, 0, 1}, {6, 6, 0}}},
      {"x-1/4,y,z", {0, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {9, 0, 0}}},
      {"-x+0.333,y,z", {0, {-1, 0, 0, 0, 1, 0, 0, 0, 1}, {4, 0, 0}}},
      {"x,x,z", {0, {1, 0, 0, 1, 0, 0, 0, 0, 1}, {0, 0, 0}}},
      {"X, Y, Z", {0, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}}},
      {"x_,y,z", {0, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}}},
      {"a x,y,z", {0, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}}},
      {"x+0/0,y,z", {0, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}}},
      {"x+1/-2,y;z+.5", {0, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {6, 0, 6}}},
      {"-x+0.3,y,z", {-1, {}, {}}},
      {"x,y,z,", {-1, {}, {}}},
      {"x,y", {-1, {}, {}}},
      {"x+x,y,z", {-1, {}, {}}},
      {"2x,y,z", {-1, {}, {}}},
      {"x2,y,z", {-1, {}, {}}},
      {"x+1 2,y,z", {-1, {}, {}}},
      {"x+1/0,y,z", {-1, {}, {}}},
      {"x+1/- 2,y,z", {-1, {}, {}}},
      {"x+,y,z", {-1, {}, {}}},
      {"x+1/,y,z", {-1, {}, {}}},
      {",y,z", {-1, {}, {}}},
      {"", {-1, {}, {}}},
      // Translations of a million cell edges at most; beyond, and inf or NaN from
      // very long digit strings, the text is no operator.
      {"x+1000000,y,z-1000000", {0, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}}},
      {"x+99999999999999999999,y,z", {-1, {}, {}}},
      {"x,-y-99999999999999999999/3,z", {-1, {}, {}}},
      {"x+1000001,y,z", {-1, {}, {}}},
      {"x+600000+600000,y,z", {-1, {}, {}}},
      {nullptr, {-1, {}, {}}},  // 400 digits: inf
      {nullptr, {-1, {}, {}}},  // 400 digits over 400 digits: NaN
  };
  const std::string digits(400, '9');
  const std::string huge = "x+" + digits + ",y,z", nan = "x+" + digits + "/" + digits + ",y,z";
  cases[sizeof cases / sizeof cases[0] - 2].text = huge.c_str();
  cases[sizeof cases / sizeof cases[0] - 1].text = nan.c_str();
  for (const Case& c : cases) {
    SeitzMx s;
    int r = ParseSymXYZ(c.text, s, STBF);
    EXPECT_EQ(r, c.want.result) << "'" << c.text << "'";
    if (r != 0 || c.want.result != 0) continue;
    for (int i = 0; i < 9; i++) EXPECT_EQ(s.R[i], c.want.r[i]) << "'" << c.text << "' R" << i;
    for (int i = 0; i < 3; i++) EXPECT_EQ(s.T[i], c.want.t[i]) << "'" << c.text << "' T" << i;
  }
}

// An operator the reader refuses for a reason it can name: a translation that is no
// whole number of twelfths, a coefficient of x, y or z other than 1 and -1; other
// refusals name none.
TEST(SgText, ParseNamesItsReason)
{
  const struct {
    const char* text;
    const char* why;
  } cases[] = {
      {"x,-y+z+7/24,-y+1/3", "the translation 7/24 is not a multiple of 1/12"},
      {"x,y,-z-0.2917", "the translation -0.2917 is not a multiple of 1/12"},
      {"x+1/8+1/8+1/24,y,z", "the translation 7/24 is not a multiple of 1/12"},
      {"-x+y+11/12,-2*x+2*y+z+1/3,2*x-y-z+1/4", "the coefficient -2 of x is not 1 or -1"},
      {"x,y,2 z", "the coefficient 2 of z is not 1 or -1"},
      {"x,1/2*y,z", "the coefficient 1/2 of y is not 1 or -1"},
      {"x,y", ""},
      {"x,y,z,y", ""},
      {"x+x,y,z", ""},
  };
  for (const auto& c : cases) {
    SeitzMx s;
    std::string why = "unset";
    EXPECT_EQ(ParseSymXYZ(c.text, s, STBF, &why), -1) << c.text;
    EXPECT_EQ(why, c.why) << c.text;
  }
  SeitzMx s;
  std::string why = "unset";
  EXPECT_EQ(ParseSymXYZ("x,-y+z+1/4,-y+1/3", s, STBF, &why), 0);
  EXPECT_EQ(why, "");
}

// gemmi writes the operators of many space groups in its own spelling and in the
// spellings files use; ParseSymXYZ must read each as gemmi reads it.
TEST(SgText, ParseAgreesWithGemmi)
{
  const char* program = R"PY(
import gemmi
texts = set()
for sg in gemmi.spacegroup_table():
    for op in sg.operations():
        texts.add(op.triplet())
extra = ['1/2-x,1/2+y,z', '-y+x,x,z+5/6', 'X,Y,Z+1/2', ' -x , -y , z ', 'y-x,-x,-z+1/6',
         '+x,+y,+z', 'z,x,y', '-z+3/4,-y+1/4,x+1/2', 'x-1/4,y+3/4,-z-1/2']
for t in sorted(texts) + extra:
    op = gemmi.Op(t)
    rot = [v // 24 for row in op.rot for v in row]
    tran = [(v // 2) % 12 for v in op.tran]
    print(t + '|' + ' '.join(map(str, rot + tran)))
)PY";
  dev::Run r = dev::runpython(program);
  ASSERT_TRUE(r.ok) << "gemmi oracle failed";
  std::istringstream in(r.out);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    size_t bar = line.find('|');
    ASSERT_NE(bar, std::string::npos) << line;
    std::string text = line.substr(0, bar);
    std::istringstream nums(line.substr(bar + 1));
    SeitzMx s;
    ASSERT_EQ(ParseSymXYZ(text.c_str(), s, STBF), 0) << text;
    for (int i = 0; i < 9; i++) {
      int v;
      nums >> v;
      EXPECT_EQ(s.R[i], v) << text;
    }
    for (int i = 0; i < 3; i++) {
      int v;
      nums >> v;
      EXPECT_EQ(s.T[i], v) << text;
    }
    n++;
  }
  EXPECT_GT(n, 300);
}

TEST(SgText, FormatFraction)
{
  struct Case {
    int num, den, decimal;
    const char* text;
  } cases[] = {
      {4, 12, 0, "1/3"}, {-6, 12, 0, "-1/2"}, {12, 12, 0, "1"}, {0, 12, 0, "0"}, {6, -12, 0, "-1/2"},
      {9, 12, 0, "3/4"}, {6, 12, 1, ".5"}, {-6, 12, 1, "-.5"}, {4, 12, 1, ".333333"}, {12, 12, 1, "1"},
  };
  for (const Case& c : cases) {
    char buf[40];
    const char* t = FormatFraction(c.num, c.den, c.decimal, buf, sizeof buf);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t, c.text) << c.num << "/" << c.den;
  }
  ClearSgError();
  char small[4];
  EXPECT_EQ(FormatFraction(-6, 12, 0, small, sizeof small), nullptr);
  EXPECT_STREQ(SgErrorText(), "Internal Error: FormatFraction(): Buffer too small");
  ClearSgError();
  EXPECT_STREQ(FormatFraction(1, 2, 0, nullptr, 0), "1/2");
}

TEST(SgText, WriteOperators)
{
  SeitzMx s = {{-1, 0, 0, 0, 1, 0, 0, 0, -1}, {6, 0, 0}};
  char buf[80];
  EXPECT_STREQ(RTMx2XYZ(s, 1, STBF, 0, 1, 0, nullptr, buf, sizeof buf), "1/2-X,Y,-Z");
  EXPECT_STREQ(RTMx2XYZ(s, 1, STBF, 0, 0, 1, nullptr, buf, sizeof buf), "-x+1/2,y,-z");
  SeitzMx h = {{1, -1, 0, 1, 0, 0, 0, 0, 1}, {0, 0, 10}};
  EXPECT_STREQ(RTMx2XYZ(h, 1, STBF, 0, 0, 1, ", ", buf, sizeof buf), "x-y, x, z+5/6");
  EXPECT_STREQ(RTMx2XYZ(h, 1, STBF, 1, 0, 1, ",", buf, sizeof buf), "x-y,x,z+.833333");
  SeitzMx two = {{2, 0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0}};
  EXPECT_STREQ(RTMx2XYZ(two, 1, STBF, 0, 0, 1, ",", buf, sizeof buf), "2*x,,z");
  ClearSgError();
  char small[8];
  EXPECT_EQ(RTMx2XYZ(s, 1, STBF, 0, 0, 1, nullptr, small, sizeof small), nullptr);
  EXPECT_STREQ(SgErrorText(), "Internal Error: RTMx2XYZ(): BufferXYZ too small");
  ClearSgError();
  // Written texts read back to the same operation.
  SeitzMx back;
  ASSERT_EQ(ParseSymXYZ(RTMx2XYZ(h, 1, STBF, 0, 1, 0, nullptr, nullptr, 0), back, STBF), 0);
  EXPECT_EQ(opkey(back), opkey(h));
}

}  // namespace
}  // namespace vx::test
