// Fixed-column records: formats parsed into descriptors, fields read from records of a
// file or of a text, conversion lists, and hostile records.
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/scanfields.h"
#include "devsupport/textfile.h"
#include "entries.h"
#include "import/imprecord.h"
#include "support/fixture.h"

namespace vx {
namespace {

// The flat descriptor list as text: "A4 8X F8.2 ?5".
std::string descriptors()
{
  const RecState& s = recstate();
  std::string out;
  for (int i = 0; i < s.fmtcount[0]; i++) {
    const FieldDescriptor& d = s.fmtfields[0][i];
    if (!out.empty()) out += ' ';
    if (d.kind == kFieldSkip) {
      out += std::to_string(d.width) + "X";
      continue;
    }
    out += "?XAIFE"[d.kind + 1];
    out += std::to_string(d.width);
    if (d.kind >= kFieldReal) out += "." + std::to_string(d.decimals);
  }
  return out;
}

std::string repeat(const std::string& s, int n, const char* sep = " ")
{
  std::string out;
  for (int i = 0; i < n; i++) out += (i ? sep : "") + s;
  return out;
}

class RecordReader : public test::ModelTest {
protected:
  void TearDown() override
  {
    CloseRecordFile(4);
    test::ModelTest::TearDown();
  }
  // A file of the given bytes, opened as the record file.
  void open(const std::string& bytes)
  {
    path_ = test::tempDir("imprecord") + "/records.txt";
    std::ofstream(path_, std::ios::binary) << bytes;
    ASSERT_EQ(OpenRecordFile(4, path_.c_str()), 1);
  }
  std::string path_;
};

// ----- formats ----------------------------------------------------------------------

TEST_F(RecordReader, FormatsGiveTheirDescriptors)
{
  struct Case {
    const char* format;
    std::string want;
    int column;  // after the leading skips
    int field;
  };
  const Case cases[] = {
      {"(2A4,8X,5F8.0)", "A4 A4 8X " + repeat("F8.0", 5), 0, 0},
      {"(16X,5F8.0)", "16X " + repeat("F8.0", 5), 16, 1},
      {"(16(a2,i3))", repeat("A2 I3", 16), 0, 0},
      {"(5(3i1,i2,3i1,i2,3i1,i2),5x)", repeat(repeat("I1 I1 I1 I2", 3), 5) + " 5X", 0, 0},
      {"(i1,f14.9,3f3.0,2(f15.9,3f3.0))", "I1 F14.9 F3.0 F3.0 F3.0 " + repeat("F15.9 F3.0 F3.0 F3.0", 2), 0, 0},
      {"(G12.6, E10.3)", "F12.6 E10.3", 0, 0},
      {" ( 2 a 4 , 1 x , f 8 . 3 ) ", "A4 A4 1X F8.3", 0, 0},
      {"(A,X,2X,I2)", "A1 1X 2X I2", 0, 0},                // A without a width is A1; X alone is 1X
      {"(X,3X,I2)", "1X 3X I2", 4, 2},                    // all leading skips passed over
      {"(I,F,E,G8.2)", "F8.2", 0, 0},                     // numbers without a width add nothing
      {"(I)", "", 0, 0},
      {"(3A2,,)", "A2 A2 A2", 0, 0},                      // an item without a letter adds nothing
      {"(2(A1,I2),,X)", "A1 I2 A1 I2 1X", 0, 0},
      {"(a6/3x/i2)", "A6 3X I2", 0, 0},                   // "/" only separates items
      {"(A4)I2 and the rest", "A4", 0, 0},                // the text after the last ")" is not read
      {"A4,(I2)", "I2", 0, 0},                            // items outside the parentheses add nothing
      {"(A4,I2", "A4", 0, 0},                             // an item not closed adds nothing
      {"(Iwide3)", "I3", 0, 0},                           // letters after the item's own are ignored
      {"", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const int n = ParseRecordFormat(c.format);
    EXPECT_EQ(descriptors(), c.want);
    EXPECT_EQ(n, recstate().fmtcount[0]);
    EXPECT_EQ(RecordStatus(), 0);
    EXPECT_EQ(recstate().reccolumn, c.column);
    EXPECT_EQ(recstate().recfield, c.field);
  }
  EXPECT_EQ(ui.count("message"), 0);
}

// Formats beyond the tables: the lists stop at 128 descriptors, parentheses beyond the
// fourth level are passed over, counts and widths stop growing; nothing is written
// outside the descriptor tables.
TEST_F(RecordReader, FormatsBeyondTheTablesStayInside)
{
  struct Case {
    std::string format;
    int count;
    std::string first;
  };
  const Case cases[] = {
      {"(100(100A1))", kRecFields, "A1"},
      {"(999999999999A1)", kRecFields, "A1"},
      {"(" + repeat("I2", 300, ",") + ")", kRecFields, "I2"},
      {"(2(3(4(5(A1)))))", 24, "A1"},              // the fifth level's parentheses passed over
      {"((((((((((I1))))))))))", 1, "I1"},
      {"(F99999999999.99999999999)", 1, "F9999.9999"},
      {"(99999999X,I2)", 2, "9999X"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(ParseRecordFormat(c.format.c_str(), static_cast<int>(c.format.size())), c.count);
    EXPECT_EQ(descriptors().substr(0, c.first.size()), c.first);
  }
  // Reading every field of a full list walks inside it and stops at the record's end.
  const std::string record(kRecLength - 1, 'r');
  ReadFormattedString(record.c_str(), kRecLength - 1, "(100(100A1))");
  char t[8];
  for (int i = 0; i < kRecFields + 5; i++) ReadTextField(t);
  EXPECT_STREQ(t, "r");
  EXPECT_EQ(recstate().recfield, kRecLength - 1);
  EXPECT_EQ(recstate().reccolumn, kRecLength - 1);
  EXPECT_EQ(RecordStatus(), 0);
}

TEST_F(RecordReader, UnknownLetterIsReportedOnceWithTheFormat)
{
  EXPECT_EQ(ParseRecordFormat("(A4,Q5,2#,I2)"), 3);
  EXPECT_EQ(RecordStatus(), 4);
  EXPECT_EQ(descriptors(), "A4 ?5 I2");  // an unknown item without a width adds nothing
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Message");
  EXPECT_EQ(ui.of("message")[0].text, "Unknown format character in string: \n(A4,Q5,2#,I2)");
}

TEST_F(RecordReader, UnknownLetterDescriptorsReadAsWrongKind)
{
  ReadFormattedString("abcd12345 7", 11, "(A4,Q5,I2)");
  EXPECT_EQ(RecordStatus(), 4);
  char t[8];
  ReadTextField(t);
  EXPECT_STREQ(t, "abcd");
  EXPECT_EQ(ReadIntField(), 0);  // the ?5 field
  EXPECT_EQ(RecordStatus(), 2);
  EXPECT_EQ(ReadIntField(), 7);  // and the column passed over it
}

// ----- numeric fields ----------------------------------------------------------------

TEST_F(RecordReader, IntegerFields)
{
  struct Case {
    const char* text;
    const char* format;
    int want;
    int status;
  };
  const Case cases[] = {
      {"  7", "(I3)", 7, 0},
      {" 7 ", "(I3)", 70, 0},  // a blank after the first digit is a 0
      {"1 2", "(I3)", 102, 0},
      {"-12", "(I3)", -12, 0},
      {" +5", "(I3)", 5, 0},
      {"- 5", "(I3)", -5, 0},
      {"   ", "(I3)", 0, 0},  // a blank field is 0
      {"12", "(I6)", 12, 0},  // the record ends within the field
      {"12x4", "(I4)", 12, 0},
      {"ab ", "(I3)", 0, 5},
      {"*****", "(I5)", 0, 5},
      {"2147483647", "(I10)", INT_MAX, 0},
      {"-2147483648", "(I11)", INT_MIN, 0},
      {"2147483648", "(I10)", 0, 5},
      {"99999999999999999999999999", "(I26)", 0, 5},
      {"1       ", "(I8)", 10000000, 0},
      {"1        ", "(I9)", 100000000, 0},
      {"1         ", "(I10)", 1000000000, 0},
      {"3         ", "(I10)", 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " on \"" + c.text + "\"");
    ReadFormattedString(c.text, static_cast<int>(std::strlen(c.text)), c.format);
    EXPECT_EQ(ReadIntField(), c.want);
    EXPECT_EQ(RecordStatus(), c.status);
  }
}

TEST_F(RecordReader, RealFields)
{
  struct Case {
    const char* text;
    const char* format;
    double want;
    int status;
  };
  const Case cases[] = {
      {"    1234", "(F8.2)", 12.34, 0},
      {"   -1234", "(F8.2)", -12.34, 0},
      {"   12.5 ", "(F8.2)", 12.5, 0},  // a point in the text wins over the decimals
      {"     123", "(F8.0)", 123, 0},
      {" 1234", "(F5.2)", 12.34, 0},
      {"-1234", "(F5.2)", -12.34, 0},
      {" -001234", "(F8.4)", -0.1234, 0},  // the sign of the integer part applies to the whole
      {"    12 4", "(F8.2)", 12.0, 0},     // a blank within the fraction ends it
      {"   1 234", "(F8.2)", 102.34, 0},   // within the integer part it is a 0
      {"       ", "(F7.3)", 0.0, 0},
      {"1234", "(F8.3)", 1234.0, 0},       // the record ends within the integer part
      {"  1.5E3 ", "(F8.0)", 1500.0, 0},
      {"  1.2345E+02", "(E12.4)", 123.45, 0},
      {"   -2.50", "(G8.2)", -2.5, 0},
      {"abcdefgh", "(F8.2)", 0.0, 5},
      {"    .   ", "(F8.2)", 0.0, 5},
      {" 1.0E999", "(F8.0)", 0.0, 5},      // out of range
      {"   nan. ", "(F8.0)", 0.0, 5},
      {"   inf. ", "(F8.0)", 0.0, 5},
      {"12", "(F2.3)", 0.0, 5},            // no integer part left
      {"12", "(F2.2)", 0.0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " on \"" + c.text + "\"");
    ReadFormattedString(c.text, static_cast<int>(std::strlen(c.text)), c.format);
    EXPECT_DOUBLE_EQ(ReadRealField(), c.want);
    EXPECT_EQ(RecordStatus(), c.status);
  }
  // Without an integer part the column does not move.
  ReadFormattedString("12", 2, "(F2.3)");
  ReadRealField();
  EXPECT_EQ(recstate().reccolumn, 0);
  EXPECT_EQ(recstate().recfield, 0);
}

// ----- fields and positions ------------------------------------------------------------

TEST_F(RecordReader, SkipsArePassedAfterEachField)
{
  const std::string card = "Na1 Na  xxxxxxxx  0.2500  0.5000  0.7500  1.2000  1.0000";
  ReadFormattedString(card.c_str(), 80, "(2A4,8X,5F8.0)");
  char name[8], type[8];
  ReadTextField(name);
  ReadTextField(type);
  EXPECT_STREQ(name, "Na1 ");
  EXPECT_STREQ(type, "Na  ");
  EXPECT_EQ(recstate().reccolumn, 16);
  const double want[] = {0.25, 0.5, 0.75, 1.2, 1.0};
  for (double w : want) EXPECT_DOUBLE_EQ(ReadRealField(), w);
  EXPECT_EQ(RecordStatus(), 0);
}

TEST_F(RecordReader, FieldOfAnotherKind)
{
  ReadFormattedString("  1 1.50abcd  9", 15, "(I3,F5.2,A4,I3)");
  char t[8] = "keep";
  ReadTextField(t);  // an I field: nothing changes
  EXPECT_EQ(RecordStatus(), 2);
  EXPECT_STREQ(t, "keep");
  EXPECT_EQ(recstate().reccolumn, 0);
  EXPECT_EQ(recstate().recfield, 0);
  EXPECT_DOUBLE_EQ(ReadRealField(), 0.0);  // an I field: 0, passed over
  EXPECT_EQ(recstate().reccolumn, 3);
  EXPECT_DOUBLE_EQ(ReadRealField(), 1.5);
  EXPECT_EQ(ReadIntField(), 0);  // an A field: 0, passed over
  EXPECT_EQ(RecordStatus(), 2);
  EXPECT_EQ(ReadIntField(), 9);
}

// Fields requested past the last descriptor: status 5, nothing read, nothing written,
// nothing moved.
TEST_F(RecordReader, FieldsPastTheLastDescriptor)
{
  ReadFormattedString("12 34 abc", 9, "(I2)");
  EXPECT_EQ(ReadIntField(), 12);
  EXPECT_EQ(RecordStatus(), 0);
  EXPECT_EQ(ReadIntField(), 0);
  EXPECT_EQ(RecordStatus(), 5);
  EXPECT_DOUBLE_EQ(ReadRealField(), 0.0);
  char t[8] = "keep";
  ReadTextField(t);
  EXPECT_STREQ(t, "keep");
  EXPECT_EQ(RecordStatus(), 5);
  EXPECT_EQ(recstate().reccolumn, 2);
  EXPECT_EQ(recstate().recfield, 1);
}

TEST_F(RecordReader, FieldsAtTheEndOfTheRecord)
{
  ReadFormattedString("ab", 2, "(A2,A4,I3,F5.1)");
  char t[8];
  ReadTextField(t);
  std::strcpy(t, "keep");
  ReadTextField(t);  // the column lies beyond the record: nothing happens
  EXPECT_STREQ(t, "keep");
  EXPECT_EQ(ReadIntField(), 0);
  EXPECT_DOUBLE_EQ(ReadRealField(), 0.0);
  EXPECT_EQ(RecordStatus(), 0);
  EXPECT_EQ(recstate().reccolumn, 2);
  EXPECT_EQ(recstate().recfield, 1);
}

// A text wider than its buffer is cut to the buffer; the column passes over the whole
// field, so the fields after it are read from their own columns.
TEST_F(RecordReader, TextsAreCutToTheirBuffer)
{
  const std::string card = std::string(40, 'n') + "123";
  ReadFormattedString(card.c_str(), 43, "(A40,I3)");
  char name[32];
  std::memset(name, 'z', sizeof name);
  ReadTextField(name);
  EXPECT_EQ(std::string(name), std::string(31, 'n'));
  EXPECT_EQ(ReadIntField(), 123);

  Str<8> s;
  ReadFormattedString(card.c_str(), 43, "(A40,I3)");
  ReadTextField(s);
  EXPECT_STREQ(s.c_str(), "nnnnnnn");
  char none[1] = {'q'};
  ReadFormattedString("abc", 3, "(A3)");
  ReadTextField(none);
  EXPECT_EQ(none[0], 0);
}

TEST_F(RecordReader, FormattedStrings)
{
  // At most 127 characters, fewer when the text ends first.
  const std::string longtext(300, '7');
  EXPECT_EQ(ReadFormattedString(longtext.c_str(), 300, "(A1)"), 1);
  EXPECT_EQ(recstate().reclength, kRecLength - 1);
  EXPECT_EQ(ReadFormattedString("abc", 80, "(A80)"), 1);
  EXPECT_EQ(recstate().reclength, 3);
  EXPECT_EQ(ReadFormattedString("abc", -4, "(A80)"), 1);
  EXPECT_EQ(recstate().reclength, 0);
  EXPECT_EQ(ReadFormattedString("abc", 3, "(I)"), 0);
  EXPECT_EQ(RecordStatus(), 5);
  EXPECT_EQ(ReadFormattedString(nullptr, 3, nullptr), 0);
  EXPECT_EQ(RecordStatus(), 5);
}

// ----- records of a file --------------------------------------------------------------

TEST_F(RecordReader, RecordsOfAFile)
{
  open("Title of twenty char\r\n  42   7\n\n" + std::string(300, 'x') + "\nlast  5");
  char title[100];
  EXPECT_EQ(ReadFormattedRecord(4, "(A80)", "%s", title), 1);
  EXPECT_STREQ(title, "Title of twenty char\n");  // the line end is part of the record
  EXPECT_EQ(recstate().reclength, 21);
  int a = -1, b = -1;
  EXPECT_EQ(ReadFormattedRecord(4, "(2I4)", "%d %d", &a, &b), 2);
  EXPECT_EQ(a, 42);
  EXPECT_EQ(b, 7);
  EXPECT_EQ(ReadFormattedRecord(4, "(I4)", "%d", &a), 1);  // an empty line is 0
  EXPECT_EQ(a, 0);
  EXPECT_EQ(RecordStatus(), 0);
  // A long line is cut at 127 characters and the rest of it dropped.
  EXPECT_EQ(ReadFormattedRecord(4, "(A4)", ""), 1);
  EXPECT_EQ(recstate().reclength, kRecLength - 1);
  EXPECT_EQ(std::string(recstate().recbuffer), std::string(kRecLength - 1, 'x'));
  char word[8];
  EXPECT_EQ(ReadFormattedRecord(4, "(A4,I3)", "%s %d", word, &a), 2);  // no line end at the end of the file
  EXPECT_STREQ(word, "last");
  EXPECT_EQ(a, 5);
  EXPECT_EQ(ReadFormattedRecord(4, "(A4)", "%s", word), 0);
  EXPECT_EQ(RecordStatus(), 1);
  EXPECT_EQ(recstate().reclength, 0);
  // From the start again.
  RewindRecordFile(4);
  EXPECT_EQ(ReadFormattedRecord(4, "(A5)", "%s", word), 1);
  EXPECT_STREQ(word, "Title");
  EXPECT_EQ(RecordStatus(), 0);
}

TEST_F(RecordReader, RecordWithoutDescriptors)
{
  open("  12\n");
  int a = -1;
  EXPECT_EQ(ReadFormattedRecord(4, "(I)", "%d", &a), 0);
  EXPECT_EQ(RecordStatus(), 5);
  EXPECT_EQ(a, -1);
}

TEST_F(RecordReader, OpeningAndClosing)
{
  EXPECT_FALSE(OpenImportUnit(4, "/nonexistent/dir/structure.dat"));
  EXPECT_EQ(RecordStatus(), -1);
  EXPECT_EQ(RecordFile(), nullptr);
  ASSERT_EQ(ui.count("message"), 1);
  EXPECT_EQ(ui.of("message")[0].title, "Error");
  EXPECT_EQ(ui.of("message")[0].text, "File open failed");
  int a = -1;
  EXPECT_EQ(ReadFormattedRecord(4, "(I4)", "%d", &a), 0);  // no file: as at its end
  EXPECT_EQ(RecordStatus(), 1);

  open("   3\n");
  EXPECT_EQ(RecordStatus(), 0);
  EXPECT_NE(RecordFile(), nullptr);
  EXPECT_TRUE(OpenImportUnit(4, path_.c_str()));  // the file still open is closed first
  EXPECT_EQ(ReadFormattedRecord(4, "(I4)", "%d", &a), 1);
  EXPECT_EQ(a, 3);
  CloseRecordFile(4);
  EXPECT_EQ(RecordFile(), nullptr);
  CloseRecordFile(4);
  RewindRecordFile(4);
}

// Hostile files: every record stays inside the buffer, every field inside its record,
// and the file is read to its end.
TEST_F(RecordReader, HostileRecords)
{
  std::string bytes = std::string(1 << 20, '9') + "\n  42\n";
  bytes += std::string("\x01\xff\x80 7\0 99\n", 10);
  bytes += "12";  // a truncated record
  open(bytes);
  int a = -1, b = -1;
  double x[6];
  char t[16];
  EXPECT_EQ(ReadFormattedRecord(4, "(I4,126I1)", "%d", &a), 1);
  EXPECT_EQ(a, 9999);
  EXPECT_EQ(ReadFormattedRecord(4, "(I4)", "%d", &a), 1);  // the line after the long one
  EXPECT_EQ(a, 42);
  EXPECT_EQ(ReadFormattedRecord(4, "(A3,I2,I3)", "%s %d %d", t, &a, &b), 3);
  EXPECT_STREQ(t, "\x01\xff\x80");
  EXPECT_EQ(a, 7);                          // the record ends at the NUL
  EXPECT_EQ(recstate().reclength, 6);
  EXPECT_EQ(ReadFormattedRecord(4, "(6F8.3)", "%Af", 6, x), 1);
  EXPECT_DOUBLE_EQ(x[0], 12.0);
  EXPECT_EQ(ReadFormattedRecord(4, "(A4)", "%s", t), 0);
  EXPECT_EQ(RecordStatus(), 1);

  // Binary bytes through every kind of field.
  std::string junk;
  for (int i = 0; i < 127; i++) junk += static_cast<char>((i * 37 + 11) % 256);
  ReadFormattedString(junk.c_str(), 127, "(A7,I9,F11.3,E13.5,X,G9.2,3(A2,I4,F6.1))");
  for (int i = 0; i < 20; i++) {
    ReadTextField(t);
    ReadIntField();
    ReadRealField();
  }
  EXPECT_LE(recstate().recfield, recstate().fmtcount[0]);
}

// ----- conversion lists ------------------------------------------------------------

TEST_F(RecordReader, ConversionLists)
{
  const std::string card = "Na1 Na          0.2500  0.5000  0.7500  1.2000  1.0000";
  char name[8], type[8];
  double v[5] = {};
  ReadFormattedString(card.c_str(), 80, "(2A4,8X,5F8.0)");
  EXPECT_EQ(ReadRecordFields(4, "%s %s %Af", name, type, 5, v), 3);
  EXPECT_STREQ(name, "Na1 ");
  EXPECT_DOUBLE_EQ(v[0], 0.25);
  EXPECT_DOUBLE_EQ(v[4], 1.0);

  // Every stored type.
  ReadFormattedString(" 65 66  7 -8  9 10 1.5 2.5", 26, "(2I3,I3,I3,2I3,F4.1,F4.1)");
  char c[2];
  short h = 0;
  std::int64_t big = 0;
  int ints[2] = {};
  long double ld = 0;
  double d = 0;
  EXPECT_EQ(ReadFieldList("%Ac %hd %Ld %Ad %Lf %lf", 2, c, &h, &big, 2, ints, &ld, &d), 6);
  EXPECT_EQ(c[0], 'A');
  EXPECT_EQ(c[1], 'B');
  EXPECT_EQ(h, 7);
  EXPECT_EQ(big, -8);
  EXPECT_EQ(ints[0], 9);
  EXPECT_EQ(ints[1], 10);
  EXPECT_EQ(ld, 1.5L);
  EXPECT_DOUBLE_EQ(d, 2.5);

  // More fields than the array holds: the rest are read and dropped, and the fields
  // after them come from their own columns.
  ReadFormattedString("abcd 1 2 3 4 5 66", 17, "(A4,5I2,I3)");
  int three[3] = {};
  int last = 0;
  EXPECT_EQ(ReadFieldList("%s %Ad %d", type, 5, three, &last), 3);
  EXPECT_EQ(three[2], 3);
  EXPECT_EQ(last, 66);

  // A type letter of no conversion counts and takes no destination; the end of the
  // list after "%" or a size letter ends it; text between conversions is skipped.
  ReadFormattedString(" 1 2", 4, "(2I2)");
  int a = 0, b = 0;
  EXPECT_EQ(ReadFieldList("x=%d, %q y=%d %l", &a, &b), 3);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(ReadFieldList("%"), 0);
  EXPECT_EQ(ReadFieldList(nullptr), 0);
  EXPECT_EQ(ReadRecordFields(4, ""), 0);
}

TEST_F(RecordReader, ConversionsThatDoNotFitTheirDestination)
{
  ReadFormattedString(" 1 2", 4, "(2I2)");
  double d = 0;
  int i = 0;
  struct Case {
    const char* what;
    std::function<int()> call;
    int count;
  };
  const Case cases[] = {
      {"%d into double", [&] { return ReadFieldList("%d", &d); }, 0},
      {"no destination", [&] { return ReadFieldList("%d %d", &i); }, 1},
      {"%Ad without a count", [&] { return ReadFieldList("%Ad", &i); }, 0},
      {"%hd into int", [&] { return ReadFieldList("%hd", &i); }, 0},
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

// The fuzz entry on its seeds and on hostile files: each runs to its end, reads every
// record and leaves no file open.
TEST(RecordFuzzEntry, SeedsAndHostileFilesRunThrough)
{
  std::vector<std::string> inputs;
  for (const auto& e : std::filesystem::directory_iterator(std::string(VORIX_SOURCE_DIR) + "/fuzz/seeds/record"))
    inputs.push_back(dev::slurp(e.path().string()));
  ASSERT_FALSE(inputs.empty());
  inputs.push_back("(A4,I9,F5.1)\n" + std::string(1 << 20, '5') + "\n 12\n");
  inputs.push_back(std::string("(((((((A200,I0,F1.9)))))))\n\xff\x00\x01\r\r\n\x7f 1.\x00", 25 + 9));
  inputs.push_back("(Q,%,9(\n1\n");
  inputs.push_back("");
  for (const std::string& in : inputs) {
    fuzz::record(reinterpret_cast<const std::uint8_t*>(in.data()), in.size());
    EXPECT_EQ(RecordFile(), nullptr);
    EXPECT_LE(recstate().reclength, kRecLength - 1);
  }
}

// The one column reader of fixed-column lines.
TEST(ColField, StaysInsideTheLine)
{
  const char* line = "abcdef";
  struct Case {
    int len, col, width;
    const char* want;
  };
  const Case cases[] = {
      {6, 0, 3, "abc"}, {6, 4, 5, "ef"}, {6, 6, 1, ""}, {6, 9, 1, ""}, {6, -1, 3, ""},
      {6, 2, 0, ""},    {3, 1, 9, "bc"}, {0, 0, 4, ""}, {6, 5, INT_MAX, "f"},
  };
  for (const Case& c : cases) EXPECT_EQ(colfield(line, c.len, c.col, c.width), c.want) << c.col << "," << c.width;
  EXPECT_EQ(colfield(nullptr, 6, 0, 3), "");
}

}  // namespace
}  // namespace vx
