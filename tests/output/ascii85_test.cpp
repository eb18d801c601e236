// The encoders of the bitmap EPS data: ASCII85 groups, their line control and the end
// of the stream, and the PackBits runs of a row.
#include "output/ascii85.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "support/fixture.h"

namespace vx::test {

namespace {

class Ascii85Test : public ModelTest {
protected:
  void TearDown() override
  {
    if (sb.psfile) std::fclose(sb.psfile);
    sb.psfile = nullptr;
    ModelTest::TearDown();
  }
  // What the encoder writes while body runs, from a fresh start.
  std::string written(const std::function<void()>& body)
  {
    if (sb.psfile) std::fclose(sb.psfile);
    sb.psfile = std::tmpfile();
    EXPECT_NE(sb.psfile, nullptr);
    a85init();
    body();
    std::fflush(sb.psfile);
    std::rewind(sb.psfile);
    std::string out;
    for (int c; (c = std::fgetc(sb.psfile)) != EOF;) out += static_cast<char>(c);
    std::fclose(sb.psfile);
    sb.psfile = nullptr;
    return out;
  }
};

// Four bytes whose ASCII85 digits (most significant first) are d.
std::vector<int> bytesofdigits(const int d[5])
{
  std::uint32_t v = 0;
  for (int k = 0; k < 5; k++) v = v * 85 + static_cast<std::uint32_t>(d[k]);
  return {static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255),
          static_cast<int>(v & 255)};
}

}  // namespace

TEST_F(Ascii85Test, GroupsAndRunsOfTheEdgeCases)
{
  // ASCII85 rows: bytes through a85byte, then a85end without the marker; the text is
  // the encoding by hand (33 + the base-85 digits, "z" for a zero group, count + 1
  // characters of a padded partial group). PackBits rows: the row through packbits;
  // its control and data bytes are given, and the stream must equal those bytes sent
  // through the same encoder.
  struct Row {
    const char* what;
    bool pack;
    std::vector<int> in;
    std::vector<int> codes;  // PackBits rows: the expected control and data bytes
    std::string text;        // ASCII85 rows: the expected characters
  };
  std::vector<int> same200(200, 9), distinct300;
  for (int i = 0; i < 300; i++) distinct300.push_back(i % 256);
  std::vector<int> lit300 = {126};
  for (int i = 0; i < 127; i++) lit300.push_back(i);
  lit300.push_back(126);
  for (int i = 127; i < 254; i++) lit300.push_back(i);
  lit300.push_back(42);  // 46 left: a literal of 43, the last three on their own
  for (int i = 254; i < 297; i++) lit300.push_back(i % 256);
  lit300.push_back(2);
  for (int i = 297; i < 300; i++) lit300.push_back(i % 256);
  const Row rows[] = {
      {"four zero bytes", false, {0, 0, 0, 0}, {}, "z\n"},
      {"a single final zero byte", false, {0}, {}, "!!\n"},
      {"0 0 0 1", false, {0, 0, 0, 1}, {}, "!!!!\"\n"},
      {"255 255 255 255", false, {255, 255, 255, 255}, {}, "s8W-!\n"},  // 2^32 - 1 in base 85
      {"a zero group then two bytes", false, {0, 0, 0, 0, 0, 1}, {}, "z!!*\n"},
      {"200 equal bytes", true, same200, {130, 9, 184, 9}, ""},
      {"5 5 5", true, {5, 5, 5}, {254, 5}, ""},
      {"1 .. 7", true, {1, 2, 3, 4, 5, 6, 7}, {3, 1, 2, 3, 4, 2, 5, 6, 7}, ""},
      {"pairs stay in literals", true, {1, 1, 2, 2, 3, 3, 4}, {3, 1, 1, 2, 2, 2, 3, 3, 4}, ""},
      {"a literal stops before a run", true, {1, 2, 5, 5, 5, 5}, {1, 1, 2, 253, 5}, ""},
      {"one byte", true, {7}, {0, 7}, ""},
      {"two bytes", true, {7, 7}, {1, 7, 7}, ""},
      {"literals of at most 127 bytes", true, distinct300, lit300, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    std::string got = written([&] {
      if (r.pack) {
        std::vector<unsigned char> row(r.in.begin(), r.in.end());
        EXPECT_EQ(packbits(static_cast<int>(row.size()), row.data()), 1);
      } else {
        for (int b : r.in) a85byte(b);
      }
      a85end(0);
    });
    if (!r.pack) {
      EXPECT_EQ(got, r.text);
      continue;
    }
    std::string want = written([&] {
      for (int b : r.codes) a85byte(b);
      a85end(0);
    });
    EXPECT_EQ(got, want);
  }
}

TEST_F(Ascii85Test, LinesHoldSeventyTwoThenSeventyThreeCharactersAndNeverStartWithPercent)
{
  // Fourteen groups "!!!!\"" fill 70 characters; the next group's digits 1 1 4 1 1 put
  // a "%" (33 + 4) at the 73rd place, where the line would break: it stays on the
  // first line and the break comes before the character after it.
  const int small[5] = {0, 0, 0, 0, 1};
  const int percent[5] = {1, 1, 4, 1, 1};
  std::string got = written([&] {
    for (int g = 0; g < 14; g++)
      for (int b : bytesofdigits(small)) a85byte(b);
    for (int b : bytesofdigits(percent)) a85byte(b);
    a85end(1);
  });
  std::string first;
  for (int g = 0; g < 14; g++) first += "!!!!\"";
  EXPECT_EQ(got, first + "\"\"%\n\"\"~>\n");

  // Without a "%", a long stream breaks after 72, then every 73 characters.
  std::string plain = written([&] {
    for (int g = 0; g < 40; g++)
      for (int b : bytesofdigits(small)) a85byte(b);
    a85end(0);
  });
  std::vector<std::size_t> lengths;
  std::size_t start = 0;
  for (std::size_t nl; (nl = plain.find('\n', start)) != std::string::npos; start = nl + 1)
    lengths.push_back(nl - start);
  EXPECT_EQ(lengths, (std::vector<std::size_t>{72, 73, 55}));
}

TEST_F(Ascii85Test, PythonDecodesTheStreamToTheSameBytes)
{
  // Random bytes with runs of zeros (for "z") and a partial last group.
  std::mt19937 gen(7);
  std::vector<int> bytes;
  for (int i = 0; i < 2003; i++) bytes.push_back(i % 97 < 12 ? 0 : static_cast<int>(gen() % 256));
  std::string text = written([&] {
    for (int b : bytes) a85byte(b);
    a85end(1);
  });
  const char* program =
      "import base64, sys\n"
      "data = open(sys.argv[1], 'rb').read().rstrip(b'\\n')\n"
      "print(' '.join(str(b) for b in base64.a85decode(data, adobe=True)))\n";
  std::string path = tempDir("a85") + "/data.a85";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  dev::Run run = dev::runpython(program, path);
  ASSERT_TRUE(run.ok) << run.out;
  std::vector<double> decoded = dev::numbers(run.out);
  ASSERT_EQ(decoded.size(), bytes.size());
  for (std::size_t i = 0; i < bytes.size(); i++) ASSERT_EQ(static_cast<int>(decoded[i]), bytes[i]) << i;
}

}  // namespace vx::test
