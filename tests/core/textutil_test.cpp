// Line reader, field parsers, string and path helpers, quoting file text, time, fonts,
// directories.
#include "core/textutil.h"
#include "core/cstrings.h"
#include "core/fonts.h"
#include "core/paths.h"
#include "core/pathtext.h"
#include "core/scanfields.h"
#include "core/timedate.h"
#include "core/utf8cut.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/state_block.h"
#include "support/commalocale.h"
#include "support/fixture.h"

namespace vx::test {
namespace {

// A temporary file holding exactly the given bytes, open for reading.
struct TextFile {
  std::FILE* f;
  explicit TextFile(const std::string& bytes) : f(std::tmpfile())
  {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::rewind(f);
  }
  ~TextFile() { std::fclose(f); }
};

// ----- readline -----------------------------------------------------------------

TEST(Readline, LineEndsAndSizeLimits)
{
  struct Case {
    std::string in;
    int size;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"ab\r\ncd\n\rEF", 128, {"ab\n", "cd\n", "EF\n"}},  // CR LF, LF CR, no final end
      {"a\r\rb", 128, {"a\n", "\n", "b\n"}},              // CR CR: an empty line between
      {"a\n\nb\n", 128, {"a\n", "\n", "b\n"}},
      {"\n", 128, {"\n"}},
      {"", 128, {}},
      // A longer line: its first size - 1 characters without "\n", never a second piece.
      {"abcdefgh\nxy\n", 5, {"abcd", "xy\n"}},
      {"abcdefgh\rxy\r", 5, {"abcd", "xy\n"}},
      {"abcd\nxy\n", 5, {"abcd", "xy\n"}},  // size - 1 characters: no "\n"
      {"abcd\r\nxy", 5, {"abcd", "xy\n"}},  // and the CR LF is one line end
      {"abc\n", 5, {"abc\n"}},
      {"abcd", 5, {"abcd"}},
      {"abcde", 5, {"abcd"}},
      {"ab\ncd", 1, {"", ""}},  // one byte: the lines are read, nothing of them kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "input \"" << c.in << "\" size " << c.size);
    TextFile file(c.in);
    constexpr int guard = 16;
    std::vector<char> buf(static_cast<size_t>(c.size + guard), 'Z');
    std::vector<std::string> got;
    while (char* r = readline(buf.data(), c.size, file.f)) {
      ASSERT_EQ(r, buf.data());
      got.emplace_back(buf.data());
      ASSERT_LE(got.size(), 10u);
    }
    EXPECT_EQ(got, c.lines);
    for (int k = c.size; k < c.size + guard; k++) ASSERT_EQ(buf[static_cast<size_t>(k)], 'Z') << k;
  }
}

TEST(Readline, BadArgumentsReadNothing)
{
  TextFile file("abc\n");
  char buf[8];
  EXPECT_EQ(readline(buf, 0, file.f), nullptr);
  EXPECT_EQ(readline(nullptr, 8, file.f), nullptr);
  EXPECT_EQ(readline(buf, 8, nullptr), nullptr);
  ASSERT_NE(readline(buf, 8, file.f), nullptr);
  EXPECT_STREQ(buf, "abc\n");
}

// ----- readtextline, textlinenumber --------------------------------------------------

// Whole lines of any length and any line end, each followed by the number of the line
// the reader stands in; a line longer than the most asked for is read to its end.
TEST(Readtextline, WholeLinesOfEveryLineEnd)
{
  struct Case {
    std::string in;
    std::size_t most;
    std::vector<std::string> lines;  // each "text|status|line number"
  };
  const std::string longline(5000, 'x');
  const Case cases[] = {
      {"ab\ncd\n", kWholeLine, {"ab|L|1", "cd|L|2"}},
      {"ab\rcd\r", kWholeLine, {"ab|L|1", "cd|L|2"}},
      {"ab\r\ncd\r\n", kWholeLine, {"ab|L|1", "cd|L|2"}},
      {"ab\n\rcd", kWholeLine, {"ab|L|1", "cd|L|2"}},  // LF CR is one line end too
      {"a\r\rb\n\n", kWholeLine, {"a|L|1", "|L|2", "b|L|3", "|L|4"}},
      {"", kWholeLine, {}},
      {longline + "\r" + "z", kWholeLine, {longline + "|L|1", "z|L|2"}},
      {"abcdef\r\nxy\rz", 3, {"abc|+|1", "xy|L|2", "z|L|3"}},  // cut, never a second piece
      {"abc\nabcd\n", 3, {"abc|L|1", "abc|+|2"}},
      {std::string("a\0b\nc", 5), kWholeLine, {std::string("a\0b|L|1", 7), "c|L|2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "input \"" << c.in.substr(0, 40) << "\" most " << c.most);
    TextFile file(c.in);
    EXPECT_EQ(textlinenumber(file.f), 0);
    std::vector<std::string> got;
    std::string line = "left over";
    for (TextLine r; (r = readtextline(file.f, line, c.most)) != TextLine::End;) {
      got.push_back(line + (r == TextLine::Long ? "|+|" : "|L|") + std::to_string(textlinenumber(file.f)));
      ASSERT_LE(got.size(), 10u);
    }
    EXPECT_TRUE(line.empty());
    EXPECT_EQ(got, c.lines);
  }
  std::string none = "x";
  EXPECT_EQ(readtextline(nullptr, none), TextLine::End);
  EXPECT_TRUE(none.empty());
}

TEST(Readtextline, OneSpellingOfTheLongLineRefusal)
{
  EXPECT_EQ(longlinetext(12, 127), "Line 12 is longer than 127 bytes - the file is not read");
  EXPECT_EQ(longlinetext(3, 255, " of \"a.inc\""),
            "Line 3 of \"a.inc\" is longer than 255 bytes - the file is not read");
}

// ----- utf8cut, and the fixed texts that cut with it ------------------------------

// A cut never splits a UTF-8 character: "é" is C3 A9, "€" E2 82 AC, "𝄞" F0 9D 84 9E.
TEST(Utf8cut, CutsBetweenCharacters)
{
  struct Case {
    std::string text;
    std::size_t most, keep;
  } cases[] = {
      {"abcdef", 4, 4},
      {"abc", 8, 3},
      {"ab\xC3\xA9", 3, 2},  // inside é
      {"ab\xC3\xA9", 4, 4},
      {"a\xE2\x82\xAC", 2, 1},      // inside €, after its lead byte
      {"a\xE2\x82\xAC", 3, 1},      // inside €, before its last byte
      {"\xF0\x9D\x84\x9E!", 3, 0},  // inside 𝄞, three bytes after its lead
      {"\xF0\x9D\x84\x9E!", 4, 4},
      {"ab\x80\x80\x80\x80\x80", 5, 5},  // no lead byte within three: no UTF-8, cut as asked
      {"a\xA9"
       "b",
       1, 1},  // a stray continuation byte after the cut
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text) + " most " + std::to_string(c.most));
    EXPECT_EQ(utf8cut(c.text.data(), c.text.size(), c.most), c.keep);
    Str<5> s;
    s = c.text.c_str();
    EXPECT_EQ(std::string(s.c_str()), c.text.substr(0, utf8cut(c.text.data(), c.text.size(), 4)));
    char buf[5];
    copytext(buf, c.text);
    EXPECT_EQ(std::string(buf), s.c_str());
  }
}

// A text a message names: whole up to 512 bytes, a longer one by its first 80 (cut
// between characters) and "...", namedtext adding its length; a path refused for its
// length by its start (a megabyte of name named whole before).
TEST(Namedtext, LongTextsByTheirStartAndLength)
{
  const std::string fits(512, 'p');
  EXPECT_EQ(textstart(fits), fits);
  EXPECT_EQ(namedtext(fits), fits);
  const std::string megabyte(1 << 20, 'q');
  EXPECT_EQ(textstart(megabyte), std::string(80, 'q') + "...");
  EXPECT_EQ(namedtext(megabyte), std::string(80, 'q') + "... (1048576 characters)");
  // The length counts characters, not bytes (300 two-byte characters were named as 600
  // characters): each text below is built of that many characters of that many bytes.
  std::string accents, euros, faces, stray, notutf8;
  for (int k = 0; k < 300; k++) accents += "\xC3\xA9";        // e acute, 2 bytes
  for (int k = 0; k < 200; k++) euros += "\xE2\x82\xAC";      // euro sign, 3 bytes
  for (int k = 0; k < 150; k++) faces += "\xF0\x9F\x98\x80";  // 4 bytes
  for (int k = 0; k < 600; k++) stray += "\x80";              // continuation bytes without a lead: one each
  for (int k = 0; k < 600; k++) notutf8 += "\xFF";            // no UTF-8 at all: one each
  EXPECT_EQ(namedtext(accents), accents.substr(0, 80) + "... (300 characters)");
  EXPECT_EQ(namedtext("a" + accents), "a" + accents.substr(0, 78) + "... (301 characters)");
  EXPECT_EQ(namedtext(euros), euros.substr(0, 78) + "... (200 characters)");
  EXPECT_EQ(namedtext(faces), faces.substr(0, 80) + "... (150 characters)");
  EXPECT_EQ(namedtext(stray), stray.substr(0, 80) + "... (600 characters)");
  EXPECT_EQ(namedtext(notutf8), notutf8.substr(0, 80) + "... (600 characters)");
  // A lead byte cut off from its continuation is a character of its own.
  EXPECT_EQ(namedtext(accents + "\xC3"), accents.substr(0, 80) + "... (301 characters)");
  EXPECT_EQ(namedtext(accents + "\xE2\x82"), accents.substr(0, 80) + "... (301 characters)");
  EXPECT_EQ(pathrefusaltext("/" + megabyte, 256),
            "Path of 1048577 characters is too long to be kept (at most 255):\n/" + std::string(79, 'q') + "...");
  EXPECT_EQ(pathrefusaltext("/" + fits.substr(1), 256),
            "Path of 512 characters is too long to be kept (at most 255):\n/" + fits.substr(1));
}

// ----- scanfields -----------------------------------------------------------------

TEST(Scanfields, NumbersAndFixedColumns)
{
  int i = 0, j = 0, k = 0;
  double d = 0;
  EXPECT_EQ(scanfields("12 3.5", "%d %f", &i, &d), 2);
  EXPECT_EQ(i, 12);
  EXPECT_EQ(d, 3.5);
  // the plain %f is a full double
  EXPECT_EQ(scanfields("0.1000000000000000055511", "%f", &d), 1);
  EXPECT_EQ(d, 0.1);

  i = j = -1;
  EXPECT_EQ(scanfields("7", "%d%d", &i, &j), 1);
  EXPECT_EQ(i, 7);
  EXPECT_EQ(j, -1);

  EXPECT_EQ(scanfields("   12  345", "%5d%5d", &i, &j), 2);
  EXPECT_EQ(i, 12);
  EXPECT_EQ(j, 345);
  EXPECT_EQ(scanfields("1234567", "%2d%3d%6d", &i, &j, &k), 3);
  EXPECT_EQ(i, 12);
  EXPECT_EQ(j, 345);
  EXPECT_EQ(k, 67);

  // tab, CR and LF separate conversions like blanks
  EXPECT_EQ(scanfields("1 2 3", "%d\t%d\r\n%d", &i, &j, &k), 3);
  EXPECT_EQ(k, 3);
  EXPECT_EQ(scanfields("ff", "%x", &i), 1);
  EXPECT_EQ(i, 255);
  long big = 0;
  EXPECT_EQ(scanfields("123456789012", "%ld", &big), 1);
  EXPECT_EQ(big, 123456789012L);
}

TEST(Scanfields, FloatConversionsReadAtTheDestinationsPrecision)
{
  float a = 0, b = 0;
  EXPECT_EQ(scanfields("1.25 2.5e3", "%5f%e", &a, &b), 2);
  EXPECT_EQ(a, 1.25f);
  EXPECT_EQ(b, 2500.0f);
  double x = 0, y = 0;
  EXPECT_EQ(scanfields("3.14159265358979 -1e-300", "%17f%g", &x, &y), 2);
  EXPECT_EQ(x, 3.14159265358979);
  EXPECT_EQ(y, -1e-300);
  float f = 0;
  EXPECT_EQ(scanfields("0.1", "%f", &f), 1);
  EXPECT_EQ(f, 0.1f);
}

// A real is read as the C library's scan reads it in the C locale, whatever locale the
// program runs in: a number that runs into a letter (a unit, an element symbol, an
// exponent without digits) keeps its value; the comma of a decimal-comma locale ends
// the number. From the text and from a file alike.
TEST(Scanfields, RealsReadAsTheCLibraryReadsThemInTheCLocale)
{
  struct Case {
    const char* text;
    int count;
    double value;
    const char* rest;  // what %s reads after it
  } cases[] = {
      {"1.5ergs", 2, 1.5, "rgs"}, {"5.0E+ x", 2, 5.0, "x"},       {"1e", 1, 1.0, ""},         {"2.5Er", 2, 2.5, "r"},
      {"1,5", 2, 1.0, ",5"},      {"-0.25e1(3)", 2, -2.5, "(3)"}, {"INFO", 2, HUGE_VAL, "O"}, {"7.25", 1, 7.25, ""},
  };
  const auto check = [&](const char* where) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.text) + where);
      double d = -42;
      char rest[16] = "";
      EXPECT_EQ(scanfields(c.text, "%lf%15s", &d, rest), c.count);
      EXPECT_EQ(d, c.value);
      EXPECT_STREQ(rest, c.rest);
      d = -42;
      rest[0] = 0;
      TextFile file(c.text);
      EXPECT_EQ(fscanfields(file.f, "%lf%15s", &d, rest), c.count);
      EXPECT_EQ(d, c.value);
      EXPECT_STREQ(rest, c.rest);
    }
    double d = -42;
    EXPECT_EQ(scanfields("x1", "%lf", &d), 0);
    EXPECT_EQ(d, -42);
  };
  check("");
  const test::InCommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << comma.why();
  ASSERT_EQ(std::strtod("1,5", nullptr), 1.5);  // the locale reads the comma
  check(" (comma locale)");
}

// Scopes of the C locale that end out of order (a file kept open while a reader's scope
// ends, or the file closed inside it) keep numbers with the decimal point until the
// last of them ends; then the locale the program runs in writes its own again.
TEST(CLocaleScope, OverlappingScopesHoldUntilTheLastEnds)
{
  const test::InCommaLocale comma;
  if (!comma.active()) GTEST_SKIP() << comma.why();
  const auto written = [] { return strformat("%.2f", 1.5); };
  ASSERT_EQ(written(), "1,50");
  auto first = std::make_unique<CLocaleScope>();
  EXPECT_EQ(written(), "1.50");
  auto second = std::make_unique<CLocaleScope>();
  first.reset();  // the one begun first ends first
  EXPECT_EQ(written(), "1.50");
  {
    const CLocaleScope nested;
    EXPECT_EQ(written(), "1.50");
  }
  EXPECT_EQ(written(), "1.50");
  second.reset();
  EXPECT_EQ(written(), "1,50");
}

TEST(Scanfields, TextIsBoundedByItsBuffer)
{
  char w[4] = "";
  char w2[16] = "";
  EXPECT_EQ(scanfields("abcdefg", "%s%s", w, w2), 2);
  EXPECT_STREQ(w, "abc");
  EXPECT_STREQ(w2, "defg");

  char c[4] = {};
  int n = -1;
  EXPECT_EQ(scanfields("abc", "%3c%n", c, &n), 1);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(std::string(c, 3), "abc");

  char one = 0;
  EXPECT_EQ(scanfields("  xyz", "%c", CharBuf{&one, 1}), 1);
  EXPECT_EQ(one, ' ');  // %c takes the blank

  Str<8> s;
  s = "";
  char rest[32] = "";
  EXPECT_EQ(scanfields("P212121abc def", "%s %s", s, rest), 2);
  EXPECT_STREQ(s.c_str(), "P212121");
  EXPECT_STREQ(rest, "abc");

  char set[4] = "";
  EXPECT_EQ(scanfields("abcdef", "%[a-z]", set), 1);
  EXPECT_STREQ(set, "abc");
}

TEST(Scanfields, CountingRules)
{
  int i = 0, j = 0, k = -1, n = -1;
  // %n is no field and gives the characters consumed so far
  EXPECT_EQ(scanfields("12 34", "%d%n%d", &i, &n, &j), 2);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(j, 34);
  // the first failure ends the scan
  EXPECT_EQ(scanfields("1 x 3", "%d %d %d", &i, &j, &k), 1);
  EXPECT_EQ(k, -1);
  EXPECT_EQ(scanfields("", "%d", &i), 0);
  EXPECT_EQ(scanfields("   \n", "%d", &i), 0);
  EXPECT_EQ(scanfields(nullptr, "%d", &i), 0);
  // literal text after a letter must follow in the text
  EXPECT_EQ(scanfields("1,2", "%d,%d", &i, &j), 2);
  EXPECT_EQ(j, 2);
  j = -1;
  EXPECT_EQ(scanfields("5 6", "%d,%d", &i, &j), 1);
  EXPECT_EQ(i, 5);
  EXPECT_EQ(j, -1);
}

// A conversion that does not fit its destination stops the scan (and asserts in a
// debug build) instead of writing past it.
TEST(ScanfieldsDeathTest, MismatchedDestinationsAreRefused)
{
  int i = 0;
  double d = 0;
  float f = 0;
  long big = 0;
  char b4[4];
  struct Case {
    const char* what;
    std::function<int()> call;
    int count;  // returned by a release build
  };
  const Case cases[] = {
      {"%d into double", [&] { return scanfields("1 2", "%d %d", &i, &d); }, 1},
      {"%f into int", [&] { return scanfields("1.5", "%f", &i); }, 0},
      {"%d into long", [&] { return scanfields("1", "%d", &big); }, 0},
      {"%5s into 4 bytes", [&] { return scanfields("abcdef", "%5s", b4); }, 0},
      {"%5c into 4 bytes", [&] { return scanfields("abcdef", "%5c", b4); }, 0},
      {"%s into int", [&] { return scanfields("abc", "%s", &i); }, 0},
      {"%hd", [&] { return scanfields("1", "%hd", &i); }, 0},
      {"%*d", [&] { return scanfields("1", "%*d", &i); }, 0},
      {"no letter", [&] { return scanfields("1", "%5", &i); }, 0},
      {"no destination", [&] { return scanfields("1 2", "%d %d", &i); }, 1},
      {"fscanfields %d into float", [&] {
         TextFile file("1 2");
         return fscanfields(file.f, "%d %d", &i, &f);
       }, 1},
  };
  for (const Case& c : cases) {
    int got = -9;
    EXPECT_DEBUG_DEATH(got = c.call(), "conversion") << c.what;
#ifdef NDEBUG
    EXPECT_EQ(got, c.count) << c.what;
#endif
    (void)got;
  }
}

// ----- fscanfields ----------------------------------------------------------------

TEST(Fscanfields, FieldsFromTheFile)
{
  int i = 0, j = 0, k = -1;
  double d = 0;
  char w[8] = "";
  {
    TextFile file("");
    EXPECT_EQ(fscanfields(file.f, "%d", &i), -1);
  }
  {
    TextFile file("x");
    EXPECT_EQ(fscanfields(file.f, "%d %d", &i, &j), -1);
  }
  {
    TextFile file("1 x 3");
    EXPECT_EQ(fscanfields(file.f, "%d %d %d", &i, &j, &k), 1);
    EXPECT_EQ(k, -1);
  }
  {
    TextFile file("12 3.5 word\n");
    EXPECT_EQ(fscanfields(file.f, "%d %f %s", &i, &d, w), 3);
    EXPECT_EQ(i, 12);
    EXPECT_EQ(d, 3.5);
    EXPECT_STREQ(w, "word");
  }
  {
    TextFile file("4,5\n6\n  7");
    EXPECT_EQ(fscanfields(file.f, "%d,%d", &i, &j), 2);
    EXPECT_EQ(j, 5);
    // line ends are blanks to the library's scan; the file goes on where it stopped
    EXPECT_EQ(fscanfields(file.f, "%d%d", &i, &j), 2);
    EXPECT_EQ(i, 6);
    EXPECT_EQ(j, 7);
    EXPECT_EQ(fscanfields(file.f, "%d", &i), -1);
  }
  {
    TextFile file("123456");
    EXPECT_EQ(fscanfields(file.f, "%3d%3d", &i, &j), 2);
    EXPECT_EQ(i, 123);
    EXPECT_EQ(j, 456);
  }
  {
    TextFile file("abcdefgh");
    char s4[4] = "", s8[8] = "";
    EXPECT_EQ(fscanfields(file.f, "%s%s", s4, s8), 2);
    EXPECT_STREQ(s4, "abc");
    EXPECT_STREQ(s8, "defgh");
  }
  {
    TextFile file("  12 34");
    int n = -1;
    EXPECT_EQ(fscanfields(file.f, "%d%n %d", &i, &n, &j), 2);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(j, 34);
  }
}

// ----- strings --------------------------------------------------------------------

TEST(Trimblanks, FlagsAndLimit)
{
  struct Case {
    const char* in;
    int leading, trailing, all, max;
    const char* out;
  };
  const Case cases[] = {
      {"  a b  ", 1, 1, 0, 0, "a b"},
      {"  a b  ", 0, 0, 1, 0, "ab"},
      {"  a b  ", 1, 0, 0, 0, "a b  "},
      {"  a b  ", 0, 1, 0, 0, "  a b"},
      {"\t\r\n a \v\f\n", 1, 1, 0, 0, "a"},
      {"   ", 1, 1, 0, 0, ""},
      {"", 1, 1, 1, 0, ""},
      {"ab  ", 0, 1, 0, 3, "ab  "},  // no end within the limit: left alone
      {"ab  ", 0, 1, 0, 5, "ab"},
      // a text exactly as long as the limit loses its leading blanks cleanly
      {"  ABCDEFGHIJKLMN", 1, 0, 0, 16, "ABCDEFGHIJKLMN"},
      // only the first max characters are examined
      {"a b c d", 0, 0, 1, 3, "ab"},
  };
  for (const Case& c : cases) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "%s", c.in);
    trimblanks(buf, c.leading, c.trailing, c.all, c.max);
    EXPECT_STREQ(buf, c.out) << "\"" << c.in << "\" " << c.leading << c.trailing << c.all << " max " << c.max;
  }
  // max 0 means 64 characters
  std::string longer = std::string(66, 'x') + "  ";
  std::string within = std::string(60, 'x') + "  ";
  char buf[80];
  std::snprintf(buf, sizeof buf, "%s", longer.c_str());
  trimblanks(buf, 0, 1, 0, 0);
  EXPECT_EQ(std::string(buf), longer);
  std::snprintf(buf, sizeof buf, "%s", within.c_str());
  trimblanks(buf, 0, 1, 0, 0);
  EXPECT_EQ(std::string(buf), std::string(60, 'x'));
}

TEST(Stricmp, CaseInsensitiveComparisons)
{
  struct Case {
    const char* a;
    const char* b;
    int n;     // for strnicmp
    int sign;  // of stricmp
    int nsign;  // of strnicmp
  };
  const Case cases[] = {
      {"Abc", "aBC", 3, 0, 0},
      {"abc", "abd", 2, -1, 0},
      {"B", "a", 1, 1, 1},
      {"A", "[", 1, 1, 1},  // lower-cased first: 'a' > '['
      {"ab", "abc", 5, -1, -1},
      {"data_x", "DATA_y", 5, -1, 0},
      {"", "", 4, 0, 0},
      {"x", "y", 0, -1, 0},
  };
  auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (const Case& c : cases) {
    EXPECT_EQ(sign(stricmp(c.a, c.b)), c.sign) << c.a << " " << c.b;
    EXPECT_EQ(sign(strnicmp(c.a, c.b, c.n)), c.nsign) << c.a << " " << c.b << " " << c.n;
  }
  // texts longer than 255 characters compare to their end
  const std::string a = std::string(300, 'q') + "A";
  const std::string b = std::string(300, 'Q') + "b";
  EXPECT_LT(stricmp(a.c_str(), b.c_str()), 0);
  EXPECT_EQ(stricmp(a.c_str(), (std::string(300, 'Q') + "a").c_str()), 0);
}

// A number that shows as zero is written without a sign; any other keeps its own, and
// a text that is no number ("nan", "inf") stays as the C library writes it.
TEST(Unsignedzero, ANumberShownAsZeroHasNoSign)
{
  const struct {
    const char* fmt;
    double v;
    const char* text;
  } cases[] = {
      {"%4.1f", -0.04, " 0.0"},         {"%4.1f", -0.0, " 0.0"},   {"%7.4f", -0.00004, " 0.0000"},
      {"%.1f", -0.04, "0.0"},           {"%4.1f", -0.06, "-0.1"},  {"%4.1f", 0.04, " 0.0"},
      {"%g", -1e-300, "-1e-300"},       {"%4.1f", -10.0, "-10.0"}, {"%5.1f", -HUGE_VAL, " -inf"},
      {"%4.1f", -std::nan(""), "-nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(unsignedzero(c.fmt, c.v), c.text) << c.fmt << " " << c.v;
}

TEST(Newext, ReplacesOrAppendsTheExtensionOfTheFileName)
{
  struct Case {
    const char* path;
    const char* out;
    const char* pathafter;
  };
  const Case cases[] = {
      {"x.cif", "x.vxm", "x.cif"},
      {"C:dir.x:file", "C:dir.x:file.vxm", "C:dir.x:file.vxm"},
      {"/home/u/a.b/file", "/home/u/a.b/file.vxm", "/home/u/a.b/file.vxm"},
      {"/home/u/a.b/f.res", "/home/u/a.b/f.vxm", "/home/u/a.b/f.res"},
      {"dir\\x.y\\file", "dir\\x.y\\file.vxm", "dir\\x.y\\file.vxm"},
      {"  x.cif \n", "x.vxm", "  x.cif \n"},
      {"a.b.c", "a.b.vxm", "a.b.c"},
      {".cif", ".cif.vxm", ".cif.vxm"},
      {"/home/u/.hidden", "/home/u/.hidden.vxm", "/home/u/.hidden.vxm"},
      {"", ".vxm", ".vxm"},
  };
  for (const Case& c : cases) {
    char out[256];
    char path[256];
    std::snprintf(path, sizeof path, "%s", c.path);
    EXPECT_EQ(newext(out, sizeof out, path, sizeof path, ".vxm"), 1) << c.path;
    EXPECT_STREQ(out, c.out) << c.path;
    EXPECT_STREQ(path, c.pathafter) << c.path;
  }
}

TEST(Newext, NeverWritesPastEitherBuffer)
{
  char path[8] = "abc.cif";
  char out[8 + 4];
  std::memset(out, 'Z', sizeof out);
  EXPECT_EQ(newext(out, 7, path, sizeof path, ".vxm"), 0);  // "abc.vxm" needs 8 bytes
  EXPECT_STREQ(out, "");
  for (size_t k = 7; k < sizeof out; k++) EXPECT_EQ(out[k], 'Z') << k;
  EXPECT_EQ(newext(out, 8, path, sizeof path, ".vxm"), 1);
  EXPECT_STREQ(out, "abc.vxm");

  // the appended name does not fit back into the path: the path stays as it was
  char shortpath[6] = "abcde";
  char out2[32];
  EXPECT_EQ(newext(out2, sizeof out2, shortpath, sizeof shortpath, ".vxm"), 1);
  EXPECT_STREQ(out2, "abcde.vxm");
  EXPECT_STREQ(shortpath, "abcde");

  Str<16> o, p;
  p = "struct.res";
  EXPECT_EQ(newext(o, p, ".vxm"), 1);
  EXPECT_STREQ(o.c_str(), "struct.vxm");
}

class Paths : public ModelTest {};

TEST_F(Paths, StartpathJoinsTheStartDirectory)
{
  sb.startdir = "/tmp/start";
  char out[64];
  EXPECT_EQ(startpath(out, sizeof out, "RESULTS.VXO"), 1);
  EXPECT_STREQ(out, "/tmp/start/RESULTS.VXO");
  EXPECT_EQ(startpath(out, 22, "RESULTS.VXO"), 0);  // needs 23 bytes
  EXPECT_STREQ(out, "");
  Str<256> s;
  EXPECT_EQ(startpath(s, "SECTOUT.VXO"), 1);
  EXPECT_STREQ(s.c_str(), "/tmp/start/SECTOUT.VXO");
}

TEST_F(Paths, CddataAndCdstartChangeTheCurrentDirectory)
{
  const auto here = std::filesystem::current_path();
  const std::string a = tempDir("cd-start"), b = tempDir("cd-work");
  sb.startdir = a.c_str();
  sb.workdir = b.c_str();
  EXPECT_EQ(cddata(), 0);
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(b));
  EXPECT_EQ(cdstart(), 0);
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(a));
  sb.workdir = (a + "/missing").c_str();
  EXPECT_NE(cddata(), 0);
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(a));
  std::filesystem::current_path(here);
}

// ----- printabletext ---------------------------------------------------------------

TEST(Printabletext, EscapesWhatIsNotPrintableAsciiAndCutsWholeEscapes)
{
  using namespace std::string_literals;
  const struct {
    std::string text;
    std::size_t max;
    const char* want;
  } cases[] = {
      {"C1 1.5x", 20, "C1 1.5x"},
      {"", 20, ""},
      {"\x01", 20, "\\x01"},  // a backslash of the file stays apart from an escape
      {"\x80\x1b[2J\xff"s, 20, "\\x80\\x1b[2J\\xff"},
      {"\0a\tb\r\x7f"s, 20, "\\x00a\\x09b\\x0d\\x7f"},
      {"\xc3\x85ngstr\xc3\xb6m", 40, "\\xc3\\x85ngstr\\xc3\\xb6m"},  // UTF-8 too: ASCII only
      {std::string(20, 'a'), 20, "aaaaaaaaaaaaaaaaaaaa"},
      {std::string(21, 'a'), 20, "aaaaaaaaaaaaaaaaaaaa..."},
      {"abc\x01", 6, "abc..."},  // the escape does not fit: cut before it, not in it
      {"abc\x01", 7, "abc\\x01"},
  };
  for (const auto& c : cases) {
    const std::string got = printabletext(c.text, c.max);
    EXPECT_EQ(got, c.want) << c.want;
    EXPECT_TRUE(std::all_of(got.begin(), got.end(), [](char ch) { return ch >= 0x20 && ch < 0x7f; })) << got;
  }
  // Every byte value: printable ASCII in, printable ASCII out, the default bound kept.
  std::string all;
  for (int b = 0; b < 256; b++) all += static_cast<char>(b);
  for (std::size_t at = 0; at < all.size(); at += 7) {
    const std::string got = printabletext(std::string_view(all).substr(at, 9));
    EXPECT_LE(got.size(), kQuoteMax + 3);
    EXPECT_FALSE(got.empty());
    EXPECT_TRUE(std::all_of(got.begin(), got.end(), [](char ch) { return ch >= 0x20 && ch < 0x7f; })) << at;
  }
}

// ----- time and fonts -------------------------------------------------------------

TEST(Timedate, ZeroPaddedTimeBlankPaddedDate)
{
  struct Case {
    int hour, min, sec, mday, mon, year;  // mon 1..12, full year
    const char* tim;
    const char* dat;
  };
  const Case cases[] = {
      {9, 5, 3, 2, 3, 2016, "09:05:03", " 3/ 2/16"},
      {23, 59, 59, 31, 12, 1999, "23:59:59", "12/31/99"},
      {0, 0, 0, 1, 1, 2000, "00:00:00", " 1/ 1/ 0"},
  };
  for (const Case& c : cases) {
    std::tm t{};
    t.tm_hour = c.hour;
    t.tm_min = c.min;
    t.tm_sec = c.sec;
    t.tm_mday = c.mday;
    t.tm_mon = c.mon - 1;
    t.tm_year = c.year - 1900;
    char tim[9], dat[9];
    timedate(tim, 9, dat, 9, t);
    EXPECT_STREQ(tim, c.tim);
    EXPECT_STREQ(dat, c.dat);
  }
}

TEST(Timedate, UsesTheLocalClock)
{
  // fields of the local time, as numbers
  auto local = [](std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return std::vector<int>{tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_mon + 1, tm.tm_mday, tm.tm_year % 100};
  };
  const std::time_t before = std::time(nullptr);
  char tim[9], dat[9];
  timedate(tim, dat);
  const std::time_t after = std::time(nullptr);
  ASSERT_EQ(std::strlen(tim), 8u);
  ASSERT_EQ(std::strlen(dat), 8u);
  std::vector<int> got(6, -1);
  ASSERT_EQ(std::sscanf(tim, "%d:%d:%d", &got[0], &got[1], &got[2]), 3) << tim;
  ASSERT_EQ(std::sscanf(dat, "%d/%d/%d", &got[3], &got[4], &got[5]), 3) << dat;
  EXPECT_TRUE(got == local(before) || got == local(after)) << tim << " " << dat;
}

TEST(Deffont, SizeAndFace)
{
  struct Case {
    int size;
    const char* face;
    int monaco;
    int wantsize;
    const char* wantface;
  };
  const Case cases[] = {
      {-10, "", 1, 10, "Monaco"},
      {3, "", 0, 6, "Times"},
      {-3, "Geneva", 0, 6, "Geneva"},
      {0, "Courier", 1, 6, "Courier"},
      {12, "Times", 1, 12, "Times"},
      {INT_MIN, "", 0, INT_MAX, "Times"},
  };
  for (const Case& c : cases) {
    FontRec f;
    f.size = c.size;
    f.face = c.face;
    deffont(f, c.monaco);
    EXPECT_EQ(f.size, c.wantsize) << c.size;
    EXPECT_STREQ(f.face.c_str(), c.wantface) << c.size;
  }
  // Sizes kept as they were stored, read as points.
  for (auto [stored, points] : {std::pair{12, 12}, {-12, 12}, {0, 0}, {INT_MIN, INT_MAX}})
    EXPECT_EQ(fontpoints(stored), points) << stored;
  Str<256> face;
  face = "";
  deffontname(face, 1);
  EXPECT_STREQ(face.c_str(), "Monaco");
}

}  // namespace
}  // namespace vx::test
