// Reading numbers typed into dialog fields, and the messages that refuse them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "devsupport/oracle.h"
#include "devsupport/textfile.h"
#include "dialogs/base/validators_data.h"

namespace vx::test {

TEST(NumParse, IntegerFieldsTakeDigitsAndOneLeadingMinusOnly)
{
  struct Row { const char* text; bool ok; int value; };
  const Row rows[] = {
      {"-12", true, -12},      {"0", true, 0},           {"007", true, 7},
      {"2147483647", true, 2147483647},
      {"3.0", false, 0},       {"+5", false, 0},         {" 7", false, 0},
      {"7 ", false, 0},        {"-", false, 0},          {"1-2", false, 0},
      {"", false, 0},          {"--1", false, 0},        {"12a", false, 0},
      {"2147483648", false, 0},  // beyond int: refused, not wrapped
      {"-99999999999", false, 0},
  };
  for (const Row& r : rows) {
    int v = 4242;
    EXPECT_EQ(parseint(r.text, v), r.ok) << "'" << r.text << "'";
    EXPECT_EQ(v, r.ok ? r.value : 4242) << "'" << r.text << "'";
  }
}

// A real field holds one number and nothing else but blanks around it: the decimal
// comma, a unit or a second number make the text no number, never its leading part.
TEST(NumParse, RealFieldsReadOnlyAWholeNumberAndRefuseNonFiniteValues)
{
  struct Row { const char* text; bool ok; double value; };
  const Row rows[] = {
      {" 7", true, 7},       {"7 ", true, 7},         {" \t7.25\t ", true, 7.25},
      {"+5", true, 5},       {"-2.5e3", true, -2500}, {"1E+2 ", true, 100},
      {".5", true, 0.5},     {"1e-999", true, 0},     {"5.", true, 5},
      {"12abc", false, 0},   {"5,64", false, 0},      {"1,5", false, 0},
      {"1.5 2.5", false, 0}, {"7 x", false, 0},       {"2e", false, 0},
      {"1e-", false, 0},     {"3..5", false, 0},      {"nan", false, 0},
      {"inf", false, 0},     {"-inf", false, 0},      {"1e999", false, 0},
      {"-1e999", false, 0},  {"", false, 0},          {"abc", false, 0},
      {"+-1", false, 0},     {"   ", false, 0},
  };
  for (const Row& r : rows) {
    double v = 42.5;
    EXPECT_EQ(parsedouble(r.text, v), r.ok) << "'" << r.text << "'";
    EXPECT_EQ(v, r.ok ? r.value : 42.5) << "'" << r.text << "'";
  }
  double v = 42.5;
  EXPECT_FALSE(parsedouble(std::string("4\0"
                                       "5",
                                       3),
                           v));  // a NUL pasted after the 4
  EXPECT_EQ(v, 42.5);
  float f = 1;
  EXPECT_FALSE(parsefloat("1,5", f));
  EXPECT_FALSE(parsefloat("1e39", f));  // beyond float although a finite double
  EXPECT_EQ(f, 1.0f);
  EXPECT_TRUE(parsefloat("2.5", f));
  EXPECT_EQ(f, 2.5f);
}

// Python's own %-formatting is the oracle for "%g".
TEST(NumParse, RealsAreShownWithSixSignificantDigitsAsPythonFormatsThem)
{
  const std::vector<double> values = {1234567, 999999, 1.23456789, 0.0001, 0.00001234, -3, 1e10, 0.1};
  std::string script = "print('\\n'.join('%g' % v for v in [";
  for (double v : values) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g,", v);
    script += buf;
  }
  script += "]))";
  dev::Run r = dev::runpython(script);
  ASSERT_TRUE(r.ok) << "python3 oracle failed";
  std::vector<std::string> expected = dev::lines(r.out);
  ASSERT_EQ(expected.size(), values.size());
  for (std::size_t i = 0; i < values.size(); i++) EXPECT_EQ(fmtreal(values[i]), expected[i]);
  EXPECT_EQ(fmtreal(1234567), "1.23457e+06");
  EXPECT_EQ(fmtint(-12), "-12");
}

TEST(NumParse, RangeMessagesNameTheValueAndTheLimit)
{
  EXPECT_EQ(intrangemsg(256, 0, 255), "Value of 256 is higher than limit of 255");
  EXPECT_EQ(intrangemsg(5, 6, 92), "Value of 5 is lower than limit of 6");
  EXPECT_EQ(intrangemsg(0, 0, 255), "");
  EXPECT_EQ(intrangemsg(255, 0, 255), "");
  EXPECT_EQ(realrangemsg(-0.5, 0, 1), "Value of -0.5 is lower than limit of 0");
  EXPECT_EQ(realrangemsg(1234567, 0, 1000), "Value of 1.23457e+06 is higher than limit of 1000");
  EXPECT_EQ(realrangemsg(1, 0, 1), "");
  EXPECT_EQ(invalidmsg("3.0"), "'3.0' is invalid");
  EXPECT_EQ(invalidmsg(""), "'' is invalid");
  std::string longtext(5000, 'x');
  EXPECT_EQ(invalidmsg(longtext), "'" + longtext + "' is invalid");
}

// A message named after its field: the label without its colon, then the message; a
// field without a label keeps the bare message; what cannot be shown on one line
// (a tab or a line end pasted into a field or a label) becomes a blank.
TEST(NumParse, MessagesNamedAfterTheirField)
{
  const struct {
    std::string label, text, invalid;
  } rows[] = {
      {"Red", "abc", "Red: 'abc' is invalid"},
      {"Central distance:", "1,5", "Central distance: '1,5' is invalid"},
      {"  Rescale (%) : ", "", "Rescale (%): '' is invalid"},
      {"", "abc", "'abc' is invalid"},
      {":", "abc", "'abc' is invalid"},
      {"Color 9, Blue", "1\t2\n", "Color 9, Blue: '1 2 ' is invalid"},
      {"Two\nlines:", "x", "Two lines: 'x' is invalid"},
  };
  for (const auto& r : rows) EXPECT_EQ(invalidmsg(r.label, r.text), r.invalid) << r.label;
  EXPECT_EQ(namedmsg("Red:", intrangemsg(300, 0, 255)), "Red: Value of 300 is higher than limit of 255");
  EXPECT_EQ(namedmsg("", realrangemsg(-0.5, 0, 1)), "Value of -0.5 is lower than limit of 0");
}

// The help book's start page says what the number fields take and what they refuse,
// with examples: the texts it gives as taken read, and those it gives as refused (a
// clause with "refused" after the first ';') do not, for whole numbers and decimals
// alike. Each kind names some it refuses.
TEST(NumParse, TheHelpPageSaysWhatTheFieldsTakeAndRefuse)
{
  const std::string page = dev::slurp(std::string(VORIX_SOURCE_DIR) + "/data/html/index.htm");
  ASSERT_FALSE(page.empty());
  const struct {
    const char* item;  // how the page's item begins
    bool (*reads)(const std::string&);
  } kinds[] = {{"<LI>Whole-number fields",
                [](const std::string& t) {
                  int v = 0;
                  return parseint(t, v);
                }},
               {"<LI>Decimal fields", [](const std::string& t) {
                  double v = 0;
                  return parsedouble(t, v);
                }}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.item);
    const std::size_t from = page.find(k.item);
    ASSERT_NE(from, std::string::npos);
    const std::string item = page.substr(from, page.find("</LI>", from) - from);
    const std::size_t semicolon = item.find(';');
    ASSERT_NE(semicolon, std::string::npos) << item;
    ASSERT_NE(item.find("refused", semicolon), std::string::npos) << item;
    // The examples of each part, as typed between <TT> and </TT>.
    auto examples = [](const std::string& text) {
      std::vector<std::string> out;
      for (std::size_t at = text.find("<TT>"); at != std::string::npos; at = text.find("<TT>", at + 1))
        out.push_back(text.substr(at + 4, text.find("</TT>", at) - at - 4));
      return out;
    };
    const std::vector<std::string> taken = examples(item.substr(0, semicolon));
    const std::vector<std::string> refused = examples(item.substr(semicolon));
    ASSERT_FALSE(taken.empty()) << item;
    ASSERT_FALSE(refused.empty()) << item;
    for (const std::string& t : taken) EXPECT_TRUE(k.reads(t)) << "'" << t << "'";
    for (const std::string& t : refused) EXPECT_FALSE(k.reads(t)) << "'" << t << "'";
  }
}

}  // namespace vx::test
