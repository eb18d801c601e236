// A line longer than a reader takes is never read cut or in pieces: each reader of
// lines refuses the file with the one message naming the line, and the model stays as
// it was. One table over the readers, each fixture with one of its lines padded with
// blanks to the reader's length and one past it.
#include <string>

#include <gtest/gtest.h>

#include "support/importtest.h"
#include "support/model.h"

namespace vx {
namespace {

using test::Said;

class LongLines : public test::ImportTest {
protected:
  LongLines() : ImportTest(0, nullptr, "file.txt") {}
};

// The text with its line number `line` (from 1) made `length` characters long.
std::string lengthened(const std::string& text, int line, std::size_t length)
{
  std::size_t at = 0;
  for (int k = 1; k < line; k++) at = text.find('\n', at) + 1;
  const std::size_t end = text.find('\n', at);
  const std::size_t now = end - at;
  EXPECT_LT(now, length);
  return text.substr(0, end) + std::string(length - now, ' ') + text.substr(end);
}

TEST_F(LongLines, EveryReaderOfLinesRefusesALineLongerThanItTakes)
{
  struct Case {
    const char* reader;
    int type;
    const char* fixture;
    int line;          // the line made longer
    std::size_t most;  // the longest line the reader takes
  } cases[] = {
      {"INP", 0, "rutile.inp", 2, 127},
      {"SHELX", 2, "quartz.ins", 2, 127},
      {"CIF", 3, "quartz-current-names.cif", 3, 2048},
      {"XTLVIEW", 10, "xtlview-two-sets.xtl", 4, 126},
      {"RIETAN", 11, "rutile.xyz", 2, 253},
      {"FULLPROF", 14, "corundum.pcr", 4, 127},
      {"KELBO version 1", 16, "kelbo-v1.str", 2, 127},
      {"KELBO version 2", 16, "kelbo-v2.str", 3, 254},
      {"TREMLOX", 18, "tremlox-monoclinic.tlx", 3, 255},
      {"Pellor KELBO", 20, "pellor-quartz.inp", 2, 126},
      {"WIEN2K", 21, "rutile.struct", 2, 127},
      {"IZA", 22, "sodalite.iza", 3, 126},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reader);
    type = c.type;
    const std::string fixture = test::importtext(c.fixture);
    // The line at the most the reader takes is read; one more character refuses the file.
    EXPECT_EQ(import(lengthened(fixture, c.line, c.most)), import(fixture));
    EXPECT_TRUE(ok);
    refused(lengthened(fixture, c.line, c.most + 1), {"Error|Line " + std::to_string(c.line) + " is longer than " +
                                                      std::to_string(c.most) + " bytes - the file is not read"});
  }
}

}  // namespace
}  // namespace vx
