// Operator text: ParseSymXYZ against gemmi's reader, the refusals of the reader, and
// the writers FormatFraction and RTMx2XYZ.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/cstrings.h"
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
      {"a x,y,z", {-1, {}, {}}},
      {"x+0/0,y,z", {-1, {}, {}}},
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

// Every operator the reader refuses is refused for a reason it names: a translation
// that is no whole number of twelfths, a coefficient of x, y or z other than 1 and -1,
// a count of parts other than three, a variable twice in a part.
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
      {"x,y", "it has 2 parts, not 3"},
      {"x,y,z,y", "it has 4 parts, not 3"},
      {"x+x,y,z", "x stands twice in its first part"},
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

// gemmi's reading of operator texts, one line per text: "refused", or its triplet, '|'
// and the rotation rows and translation in 24ths. The texts travel as hex.
std::vector<std::string> gemmireads(const std::vector<std::string>& texts)
{
  static const char* const kProgram = R"PY(
import sys, gemmi
for a in sys.argv[1:]:
    try:
        op = gemmi.Op(bytes.fromhex(a[1:]).decode('latin-1'))
    except Exception:
        print('refused')
        continue
    print(op.triplet() + '|' + ' '.join(map(str, [v for row in op.rot for v in row] + list(op.tran))))
)PY";
  std::string args;
  for (const std::string& t : texts) {
    args += " h";
    for (unsigned char c : t) args += strformat("%02x", c);
  }
  const dev::Run r = dev::runpython(kProgram, args);
  EXPECT_TRUE(r.ok) << "gemmi oracle failed: " << r.out;
  std::vector<std::string> out;
  std::istringstream in(r.out);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  EXPECT_EQ(out.size(), texts.size());
  out.resize(texts.size());
  return out;
}

// An operation as gemmi's reading gives it ("TRIPLET|numbers"), translations in
// twelfths; false when gemmi refused the text, or a coefficient is not whole or a
// translation no whole number of twelfths.
bool gemmiop(const std::string& line, OpKey& k)
{
  const std::size_t bar = line.find('|');
  if (bar == std::string::npos) return false;
  const std::vector<double> v = dev::numbers(line.substr(bar + 1));
  if (v.size() != 12) return false;
  for (int i = 0; i < 9; i++) {
    const int e = static_cast<int>(v[i]);
    if (e % 24 != 0) return false;
    k[i] = e / 24;
  }
  for (int i = 0; i < 3; i++) {
    const int t = static_cast<int>(v[9 + i]);
    if (t % 2 != 0) return false;
    k[9 + i] = ModPos(t / 2, STBF);
  }
  return true;
}

// The grammar of an operator: three parts; a part a sum of terms; a term a signed
// product of numbers (integers, decimals, fractions) and at most one of x, y, z, with
// '*' or a number right before its variable. Each spelling the reader takes is read as
// gemmi reads its plain form; where gemmi takes the spelling itself it reads it the
// same, where it does not (coefficients after their variable, a sign after '*',
// decimals, ':' and ';', a signed denominator) it refuses it. Each refusal names its
// reason; gemmi refuses the text too, or reads it as no operation of a crystal
// (a coefficient other than 1 and -1, a row without x, y, z, a translation of 1/24),
// or it is a spelling no file's operator has, which gemmi takes for its other uses of
// the notation: a variable with the coefficient 0 ("0*x+y") or more than once in a
// row, its coefficients summed ("-z+z-z"), and a, b, c (or h, k, l) for x, y, z.
TEST(SgText, OperatorGrammar)
{
  const struct Spelling {
    const char* text;
    const char* plain;  // the same operation as gemmi reads it
    bool gemmitakes;    // gemmi reads the spelling itself
  } spellings[] = {
      {"x+1/2,y,z*-1+1/2", "x+1/2,y,-z+1/2", false},
      {"z*-1,y,x", "-z,y,x", false},
      {"-1*z,y,x", "-z,y,x", true},
      {"+1*x,y,z", "x,y,z", true},
      {"x,y*1,z", "x,y,z", false},
      {"x,y*1+1/2,z", "x,y+1/2,z", false},
      {"x*1.0,y,z", "x,y,z", false},
      {"1.0e0*x,y,z", "x,y,z", false},
      {"0.99999999999*x,y,z*1.00000000001", "x,y,z", false},
      {"x,y,1/2+-1*z", "x,y,-z+1/2", false},
      {"x,y,-z+1/2*1", "x,y,-z+1/2", false},
      {"-x*-1,-y,z", "x,-y,z", false},
      {"x,1*-y,z", "x,-y,z", false},
      {"-1*-x,y,z", "x,y,z", false},
      {"-1.0*x,y+1/2,-1*z+1/2", "-x,y+1/2,-z+1/2", false},
      {"x,-y+1/2,1.0z+1/2", "x,-y+1/2,z+1/2", false},
      {"2/2*x,-3/3*y,-z", "x,-y,-z", true},
      {"-x+1/2, y, -z", "-x+1/2,y,-z", true},
      {"1/2-x,1/2+y,z", "-x+1/2,y+1/2,z", true},
      {"1/2 + x,y,z", "x+1/2,y,z", true},
      {"x - 1/2,y,z", "x-1/2,y,z", true},
      {"x-y,x,z+5/6", "x-y,x,z+5/6", true},
      {"X, Y, Z", "x,y,z", true},
      {" x_ , y , z ", "x,y,z", true},
      {"x\t,y,z\r\n", "x,y,z", false},
      {"x+1/+2,y,z", "x+1/2,y,z", true},
      {"x+1/-2,y;z+.5", "x-1/2,y,z+1/2", false},
      {"x,y,z+1:2", "x,y,z+1/2", false},
      {"-x+0.333,y,z", "-x+1/3,y,z", false},
      {"x,y,z+2e-1+0.3", "x,y,z+1/2", false},
      {"x+1000000,y,z-1000000", "x,y,z", true},
  };
  const struct Refusal {
    const char* text;
    const char* why;
    const char* gemmi;  // gemmi's triplet of the text, or "refused"
  } refusals[] = {
      {"x,y,z*2", "the coefficient 2 of z is not 1 or -1", "refused"},
      {"x,y,2*-z", "the coefficient -2 of z is not 1 or -1", "refused"},
      {"-2*x,y,z", "the coefficient -2 of x is not 1 or -1", "-2*x,y,z"},
      {"x,1/2*y,z", "the coefficient 1/2 of y is not 1 or -1", "x,y/2,z"},
      {"x*0.5,y,z", "the coefficient 1/2 of x is not 1 or -1", "refused"},
      {"x*0.99,y,z", "the coefficient 99/100 of x is not 1 or -1", "refused"},
      {"x*-0.9999,y,z", "the coefficient -0.9999 of x is not 1 or -1", "refused"},
      {"x,y,2 z", "the coefficient 2 of z is not 1 or -1", "refused"},
      {"x,y,0*z", "the coefficient 0 of z is not 1 or -1", "x,y,"},
      {"0*x+y,z,-x", "the coefficient 0 of x is not 1 or -1", "y,z,-x"},
      {"x+x,y,z", "x stands twice in its first part", "2*x,y,z"},
      {"x-x+y,y,z", "x stands twice in its first part", "y,y,z"},
      {"-z+z-z,y,x", "z stands twice in its first part", "-z,y,x"},
      {"1/2,y,z", "its first part has no x, y or z", "1/2,y,z"},
      {"x,y,z+7/24", "the translation 7/24 is not a multiple of 1/12", "x,y,z+7/24"},
      {"-x+0.3,y,z", "the translation 3/10 is not a multiple of 1/12", "refused"},
      {"x+1000001,y,z", "the translation 1000001 is too large", "x+1000001,y,z"},
      {"x+600000+600000,y,z", "the translation 1200000 is too large", "x+1200000,y,z"},
      {"x+1e20,y,z", "the translation 1e+20 is too large", "refused"},
      {"x+1/0,y,z", "division by 0 in its first part", "refused"},
      {"x+0/0,y,z", "division by 0 in its first part", "refused"},
      {"", "it is empty", "refused"},
      {"x,y", "it has 2 parts, not 3", "refused"},
      {"x,y,z,", "it has 4 parts, not 3", "refused"},
      {",y,z", "its first part is empty", "refused"},
      {"x, ,z", "its second part is empty", "refused"},
      {"x2,y,z", "unexpected '2' in its first part", "refused"},
      {"x+1 2,y,z", "unexpected '2' in its first part", "refused"},
      {"a x,y,z", "unexpected 'a' in its first part", "refused"},
      {"-b,a,c+1/2", "unexpected 'b' in its first part", "-y,x,z+1/2"},
      {"(x,y,z)", "unexpected '(' in its first part", "refused"},
      {"x*y,y,z", "unexpected 'y' in its first part", "refused"},
      {"x/2,y,z", "unexpected '/' in its first part", "x/2,y,z"},
      {"x,y,*z", "unexpected '*' in its third part", "refused"},
      {"x,y,+-z", "unexpected '-' in its third part", "refused"},
      {"x,y,--z", "unexpected '-' in its third part", "refused"},
      {"x+1/- 2,y,z", "unexpected ' ' in its first part", "refused"},
      {"x,y,z\xc3\x97"
       "2",
       "unexpected byte 0xC3 in its third part", "refused"},
      {"x+,y,z", "its first part ends after '+'", "refused"},
      {"x+1/,y,z", "its first part ends after '/'", "refused"},
      {"x,y,z*", "its third part ends after '*'", "refused"},
  };
  std::vector<std::string> texts;
  for (const Spelling& s : spellings) {
    texts.push_back(s.text);
    texts.push_back(s.plain);
  }
  for (const Refusal& r : refusals) texts.push_back(r.text);
  const std::vector<std::string> gemmi = gemmireads(texts);
  std::size_t g = 0;
  for (const Spelling& s : spellings) {
    SCOPED_TRACE(s.text);
    const std::string& spelt = gemmi[g++];
    const std::string& plain = gemmi[g++];
    OpKey want{};
    SeitzMx m;
    std::string why = "unset";
    EXPECT_TRUE(gemmiop(plain, want)) << s.plain << ": " << plain;
    EXPECT_EQ(ParseSymXYZ(s.text, m, STBF, &why), 0) << why;
    EXPECT_EQ(why, "");
    EXPECT_EQ(opkey(m), want);
    OpKey taken{};
    if (s.gemmitakes) {
      EXPECT_TRUE(gemmiop(spelt, taken)) << spelt;
      EXPECT_EQ(taken, want);
    } else {
      EXPECT_EQ(spelt, "refused");
    }
  }
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.text);
    SeitzMx m;
    std::string why;
    EXPECT_EQ(ParseSymXYZ(r.text, m, STBF, &why), -1);
    EXPECT_EQ(why, r.why);
    const std::string& read = gemmi[g++];
    EXPECT_EQ(read.substr(0, read.find('|')), r.gemmi);
  }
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
