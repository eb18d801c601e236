// The reader kit: the number rule every reader reads its numbers by, the text helpers,
// the line an import error names, the opening steps and the step walker.
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/cstrings.h"
#include "core/scanfields.h"
#include "core/state_block.h"
#include "import/impfields.h"
#include "import/import.h"
#include "support/fixture.h"
#include "support/importtest.h"

namespace vx {
namespace {

// One rule for the numbers of every format.
TEST(ImpFields, NumberRule)
{
  struct Case {
    const char* text;
    bool isreal;  // realfield takes it
    double real;
    bool isint;   // intfield takes it
    int whole;
  } cases[] = {
      {"1.25", true, 1.25, false, 0},
      {"-3", true, -3, true, -3},
      {"+7", true, 7, true, 7},
      {"1.234(5)", true, 1.234, false, 0},     // an uncertainty is cut
      {"12(3)", true, 12, true, 12},
      {"-0.5(12)", true, -0.5, false, 0},
      {"  4.5  ", true, 4.5, false, 0},        // blanks at both ends pass
      {"\t8\r\n", true, 8, true, 8},
      {" 2.5(1) ", true, 2.5, false, 0},
      {"1e3", true, 1000, false, 0},
      {"1e-400", true, 0, false, 0},          // an underflow is a tiny number
      {"1e400", false, 0, false, 0},          // an overflow is none
      {"-1e400", false, 0, false, 0},
      {"nan", false, 0, false, 0},
      {"inf", false, 0, false, 0},
      {"-Infinity", false, 0, false, 0},
      {"", false, 0, false, 0},
      {"   ", false, 0, false, 0},
      {"abc", false, 0, false, 0},
      {"1.5abc", false, 0, false, 0},         // a number is the whole field
      {"1.5 2.5", false, 0, false, 0},
      {"1.5(", false, 0, false, 0},
      {"1.5()", false, 0, false, 0},
      {"1.5(x)", false, 0, false, 0},
      {"1.5(3)x", false, 0, false, 0},
      {"(3)", false, 0, false, 0},
      {"1.5 (3)", false, 0, false, 0},
      {"2147483647", true, 2147483647.0, true, 2147483647},
      {"-2147483648", true, -2147483648.0, true, -2147483647 - 1},
      {"2147483648", true, 2147483648.0, false, 0},  // beyond an int
      {"99999999999999999999", true, 1e20, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    double r = -42.0;
    EXPECT_EQ(realfield(c.text, r), c.isreal);
    EXPECT_DOUBLE_EQ(r, c.isreal ? c.real : -42.0);  // nothing stored on failure
    int i = -42;
    EXPECT_EQ(intfield(c.text, i), c.isint);
    EXPECT_EQ(i, c.isint ? c.whole : -42);
  }
}

// A numeric locale with the decimal comma, made for the test (localedef into a folder of
// its own, named by LOCPATH) and set for LC_NUMERIC while it lives; the C locale after.
class CommaLocale {
public:
  CommaLocale()
  {
    const std::string dir = test::tempDir("comma-locale");
    std::ofstream(dir + "/comma.def") << "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3;3\n"
                                         "END LC_NUMERIC\n";
    // localedef warns of the categories the definition leaves out, and says so in its
    // status: whether the locale was made is what setlocale finds.
    const std::string make = "localedef -c -i '" + dir + "/comma.def' -f UTF-8 '" + dir + "/comma' >/dev/null 2>&1";
    [[maybe_unused]] const int status = std::system(make.c_str());
    setenv("LOCPATH", dir.c_str(), 1);
    set_ = std::setlocale(LC_NUMERIC, "comma") != nullptr;
  }
  ~CommaLocale()
  {
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;
  bool set() const { return set_; }

private:
  bool set_ = false;
};

// A file's numbers are written with the decimal point whatever locale the program runs
// in (the toolkit sets the user's): under a locale with the decimal comma the rule reads
// them as in the C locale, as the dialogs' fields are read, and a comma is no point.
TEST(ImpFields, NumbersReadTheSameInAnyLocale)
{
  const CommaLocale comma;
  if (!comma.set()) GTEST_SKIP() << "no locale with the decimal comma could be made (localedef)";
  ASSERT_EQ(std::strtod("1,5", nullptr), 1.5);  // the locale reads the comma
  double r = -42.0;
  EXPECT_TRUE(realfield("1.25", r));
  EXPECT_DOUBLE_EQ(r, 1.25);
  EXPECT_TRUE(realfield(" -3.5e2(4) ", r));
  EXPECT_DOUBLE_EQ(r, -350.0);
  r = -42.0;
  EXPECT_FALSE(realfield("1,25", r));
  EXPECT_DOUBLE_EQ(r, -42.0);
}

// The range is part of the rule: both ends are taken.
TEST(ImpFields, NumberRange)
{
  double r = 0;
  EXPECT_TRUE(realfield("1e15", r, -1e15, 1e15));
  EXPECT_FALSE(realfield("1.0001e15", r, -1e15, 1e15));
  EXPECT_FALSE(realfield("-2", r, 0.0, 1.0));
  int i = 0;
  EXPECT_TRUE(intfield("100000", i, 0, 100000));
  EXPECT_EQ(i, 100000);
  EXPECT_FALSE(intfield("100001", i, 0, 100000));
  EXPECT_FALSE(intfield("-1", i, 0, 100000));
  EXPECT_EQ(i, 100000);
}

TEST(ImpFields, TextHelpers)
{
  EXPECT_TRUE(startsi("loop_ x", "LOOP_"));
  EXPECT_TRUE(startsi("Cell", "cell"));
  EXPECT_FALSE(startsi("Cel", "cell"));
  EXPECT_FALSE(startsi("", "a"));
  EXPECT_TRUE(startsi("abc", ""));
  EXPECT_EQ(trimmed(" \t a b \r\n"), "a b");
  EXPECT_EQ(trimmed("   "), "");
  char small[4];
  copytext(small, "abcdef");
  EXPECT_STREQ(small, "abc");
  copytext(small, sizeof small, "");
  EXPECT_STREQ(small, "");
  copytext(small, std::string_view());  // no data at all, as an empty column field
  EXPECT_STREQ(small, "");
  EXPECT_EQ(linelength("abc\r\n"), 3);
  EXPECT_EQ(linelength("abc\n"), 3);
  EXPECT_EQ(linelength("abc"), 3);
  char line[] = "x y\r\nz";
  cutlineend(line);
  EXPECT_STREQ(line, "x y");
}

// The line an error names: every kind of line end counts one line, a pair of CR and LF
// counts one, and a read that stopped inside a line names that line.
TEST(ImpFields, ImportLine)
{
  struct Case {
    std::string text;
    long pos;  // characters read
    int line;
  } cases[] = {
      {"a\nb\nc\n", 0, 0},       {"a\nb\nc\n", 1, 1},     {"a\nb\nc\n", 2, 1},
      {"a\nb\nc\n", 3, 2},       {"a\nb\nc\n", 6, 3},     {"a\r\nb\r\nc", 3, 1},
      {"a\r\nb\r\nc", 4, 2},     {"a\r\nb\r\nc", 6, 2},   {"a\r\nb\r\nc", 7, 3},
      {"a\rb\rc", 4, 2},         {"a\n\rb", 3, 1},        {"a\n\rb", 4, 2},
      {"\n\n\n", 3, 3},          {"\r\r", 2, 2},          {"a\n\n\rb", 5, 3},
  };
  const std::string path = test::tempDir("impline") + "/f.txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text) + " at " + std::to_string(c.pos));
    {
      std::FILE* f = std::fopen(path.c_str(), "wb");
      std::fwrite(c.text.data(), 1, c.text.size(), f);
      std::fclose(f);
    }
    impfile = std::fopen(path.c_str(), "rb");
    ASSERT_NE(impfile, nullptr);
    for (long k = 0; k < c.pos; k++) std::fgetc(impfile);
    EXPECT_EQ(importline(), c.line);
    // The reader goes on where it stood.
    EXPECT_EQ(std::ftell(impfile), c.pos);
    std::fclose(impfile);
    impfile = nullptr;
  }
  EXPECT_EQ(importline(), 0);  // no file
}

class ImpFieldsImport : public test::ImportTest {
protected:
  ImpFieldsImport() : ImportTest(0, nullptr, "x.inp") {}
};

// The message names the line the reader stands in; before the first line it names none.
TEST_F(ImpFieldsImport, ErrorNamesTheLine)
{
  const test::Said said = readbody("first\r\nsecond\r\nthird\r\n", [] {
    importerror("Before");
    char buf[128];
    readline(buf, sizeof buf, impfile);
    readline(buf, sizeof buf, impfile);
    importerror("Bad value");
    importerror("Odd value", "Warning");
    std::fgetc(impfile);
    importerror("Inside");
  });
  EXPECT_EQ(said, (test::Said{"Error|Before", "Error|Bad value in line 2", "Warning|Odd value in line 2",
                        "Error|Inside in line 3"}));
}

// The opening steps stop at Cancel with the type set and nothing begun.
TEST_F(ImpFieldsImport, BeginImportStopsAtCancel)
{
  write("x\n");
  setimportseams({});
  EXPECT_FALSE(beginimport(13));
  EXPECT_EQ(sb.imptype, 13);
  EXPECT_EQ(impfile, nullptr);
  ImportSeams s;
  s.options = [] { return true; };
  s.selectfile = [this](const std::string&, const std::string&, const std::string&, std::string& p) {
    p = path;
    return true;
  };
  setimportseams(s);
  ASSERT_TRUE(beginimport(3));
  ASSERT_NE(impfile, nullptr);
  std::fclose(impfile);
  impfile = nullptr;
  const ImportHeader h = newheader();
  EXPECT_EQ(h.nocentre, 1);
  EXPECT_FALSE(h.havecell);
}

// A step table with a count read on the way, a group repeated by it, a step that does
// not apply and one that ends the data.
TEST(ImpFields, StepWalker)
{
  struct Step {
    char name;
    int when;   // 0 always, 1 only when the count is even
    int times;  // -1: the count read so far
    int span = 0;
  };
  const Step steps[] = {
      {'n', 0, 1},     // reads the count
      {'g', 0, -1, 2}, // a group of the two after it
      {'a', 0, 1},
      {'b', 1, 2},
      {'c', 0, 1},
      {'e', 0, 1},     // the end of the data
      {'x', 0, 1},
  };
  for (const int count : {0, 2, 3}) {
    SCOPED_TRACE(count);
    int known = 0;
    std::string walked;
    const StepResult r = walksteps(
        std::span<const Step>(steps), [&known](const Step& s) { return s.when == 0 || known % 2 == 0; },
        [&known](const Step& s) { return s.times < 0 ? static_cast<long long>(known) : s.times; },
        [&](const Step& s) {
          walked += s.name;
          if (s.name == 'n') known = count;
          return s.name == 'e' ? StepResult::End : StepResult::Next;
        });
    EXPECT_EQ(r, StepResult::End);
    const std::string group = count % 2 == 0 ? "abb" : "a";
    std::string want = "n";
    for (int k = 0; k < count; k++) want += group;
    EXPECT_EQ(walked, want + "ce");
  }
  // A failed read stops the walk, inside a group too.
  std::string walked;
  const StepResult r = walksteps(
      std::span<const Step>(steps), [](const Step&) { return true; },
      [](const Step& s) { return s.times < 0 ? 3LL : s.times; },
      [&walked](const Step& s) {
        walked += s.name;
        return walked.size() == 4 ? StepResult::Failed : StepResult::Next;
      });
  EXPECT_EQ(r, StepResult::Failed);
  EXPECT_EQ(walked, "nabb");
}

}  // namespace
}  // namespace vx
