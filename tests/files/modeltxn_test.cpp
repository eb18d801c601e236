// The model transaction: commit keeps what a reader changed, anything else puts the
// crystal and the settings back; a data-file read that fails anywhere in the file (a
// file cut short) leaves every table of both blocks exactly as it was, byte for byte.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "devsupport/textfile.h"
#include "files/datafile.h"
#include "files/modeltxn.h"
#include "support/fixture.h"
#include "support/model.h"
#include "support/samples.h"

namespace vx {
namespace {

const std::string kSamples = std::string(VORIX_SOURCE_DIR) + "/data/samples/";

using test::image;

// Byte offset of the first difference, or -1.
long firstdiff(const std::string& a, const std::string& b)
{
  for (std::size_t i = 0; i < a.size() && i < b.size(); i++)
    if (a[i] != b[i]) return static_cast<long>(i);
  return a.size() == b.size() ? -1 : static_cast<long>(std::min(a.size(), b.size()));
}

// The reader's message for a file of this text cut short: it names the file and the
// line the file ends after (a last line without its line end counts too).
std::string endmessage(const std::string& text, const std::string& path)
{
  const long n = std::count(text.begin(), text.end(), '\n') + (!text.empty() && text.back() != '\n');
  if (n == 0) return "Error - unexpected end of file: " + path + " is empty";
  return "Error - unexpected end of file after line " + std::to_string(n) + ": " + path;
}

class ModelTxnTest : public test::ModelTest {
protected:
  // A calculated twin, so that the engine's tables are filled as well as the entered ones.
  void calculated(const char* sample)
  {
    ASSERT_TRUE(test::loadsample(sample));
    ASSERT_GT(cb.ncorn, 0);
    ui.clear();
  }
};

TEST_F(ModelTxnTest, CommitKeepsRollbackAndScopeEndPutBack)
{
  struct Case {
    const char* what;
    void (*end)(ModelTxn&);
    bool kept;
  } cases[] = {
      {"commit", [](ModelTxn& t) { t.commit(); }, true},
      {"rollback", [](ModelTxn& t) { t.rollback(); }, false},
      {"end of scope", [](ModelTxn&) {}, false},
      {"commit, then rollback", [](ModelTxn& t) { t.commit(); t.rollback(); }, true},
      {"rollback, then commit", [](ModelTxn& t) { t.rollback(); t.commit(); }, false},
  };
  calculated("quartz.vxm");
  for (const Case& k : cases) {
    const std::string before = image();
    {
      ModelTxn txn;
      cb.nform = 0;
      cb.cella(1) = 99.5;
      cb.xtltitle(1) = "changed";
      sb.keptmat[4] = -1.0;
      k.end(txn);
    }
    if (k.kept) {
      EXPECT_EQ(cb.nform, 0) << k.what;
      EXPECT_EQ(cb.cella(1), 99.5) << k.what;
      EXPECT_STREQ(cb.xtltitle(1).c_str(), "changed") << k.what;
      EXPECT_EQ(sb.keptmat[4], -1.0) << k.what;
      calculated("quartz.vxm");
    } else {
      EXPECT_EQ(firstdiff(image(), before), -1) << k.what;
    }
  }
}

// Every file cut after a line of its records (and in the middle of that line) ends
// before the closing record: the read fails with the end-of-file message and the model,
// calculated from another sample, is as it was.
TEST_F(ModelTxnTest, FailedReadInTheRecordsLeavesEveryTableAsItWas)
{
  for (const char* sample : {"rutile-on-hematite.vxm", "staurolite-cross.vxm"}) {
    const std::vector<std::string> v = dev::lines(dev::slurp(kSamples + sample));
    std::size_t first = 0, done = 0;
    for (std::size_t i = 0; i < v.size(); i++) {
      if (v[i].rfind("-111", 0) == 0 && !first) first = i;
      if (v[i].rfind("-998", 0) == 0) done = i;
    }
    ASSERT_GT(first, 0u) << sample;
    ASSERT_GT(done, first) << sample;
    const std::string path = test::tempDir("modeltxn") + "/cut.vxm";
    int cuts = 0;
    calculated("garnet.vxm");
    const std::string before = image();
    for (std::size_t k = first; k < done; k++) {
      std::string head;
      for (std::size_t i = 0; i < k; i++) head += v[i] + "\n";
      for (const std::string& text : {head, head + v[k].substr(0, v[k].size() / 2)}) {
        ui.clear();
        ASSERT_TRUE(dev::spill(path, text));
        int status = -1;
        readcryst(0, path.c_str(), status);
        EXPECT_EQ(status, 1) << sample << " cut at line " << k + 1;
        // A body cut short may have its own message first (the font-name line).
        ASSERT_GE(ui.count("message"), 1) << sample << " cut at line " << k + 1;
        EXPECT_EQ(ui.of("message").back().text, endmessage(text, path));
        ASSERT_EQ(firstdiff(image(), before), -1) << sample << " cut at line " << k + 1;
        cuts++;
      }
    }
    EXPECT_GT(cuts, 20) << sample;
  }
}

// A file cut at any line end, from the empty file to the last line of its closing tail,
// is refused with the end-of-file message (naming the file and its last line), whether it is opened or added as a
// crystal, and the model is as it was; the whole file is read. The files: a host with
// guests, two twins, and old files with the -999 and the -998 tail.
TEST_F(ModelTxnTest, FileCutAtAnyLineIsRefusedOpenedOrAdded)
{
  const std::string data = std::string(VORIX_TEST_DATA) + "/";
  for (const std::string& file : {kSamples + "rutile-on-hematite.vxm", kSamples + "fluorite-twin.vxm",
                                  kSamples + "staurolite-cross.vxm", data + "old-999.vxm", data + "old-5.49.vxm"}) {
    const std::vector<std::string> v = dev::lines(dev::slurp(file));
    ASSERT_GT(v.size(), 20u) << file;
    const std::string path = test::tempDir("modeltxn") + "/cut.vxm";
    for (int append : {0, 1}) {
      calculated("garnet.vxm");
      const std::string before = image();
      std::string head;
      for (std::size_t k = 0; k < v.size(); head += v[k++] + "\n") {
        ui.clear();
        ASSERT_TRUE(dev::spill(path, head));
        int status = -1;
        readcryst(append, path.c_str(), status);
        const std::string where = file + " cut after line " + std::to_string(k) + (append ? ", added" : ", opened");
        EXPECT_EQ(status, 1) << where;
        ASSERT_EQ(ui.count("message"), 1) << where;
        EXPECT_EQ(ui.of("message")[0].text, endmessage(head, path)) << where;
        ASSERT_EQ(firstdiff(image(), before), -1) << where;
      }
      ASSERT_TRUE(dev::spill(path, head));
      ui.clear();
      int status = -1;
      readcryst(append, path.c_str(), status);
      EXPECT_EQ(status, 0) << file;
      EXPECT_EQ(ui.count("message"), 0) << file;
      EXPECT_NE(firstdiff(image(), before), -1) << file;
    }
  }
}

// Adding a crystal fails before anything is read (no header, a declined mode switch):
// the data set is as it was.
TEST_F(ModelTxnTest, FailedAppendLeavesEveryTableAsItWas)
{
  const std::vector<std::string> v = dev::lines(dev::slurp(kSamples + "quartz.vxm"));
  ASSERT_GT(v.size(), 2u);
  std::string cart = v[1];
  ASSERT_GE(cart.size(), 35u);
  cart.replace(34, 1, "1");  // the Cartesian flag, columns 30-35
  struct Case {
    const char* what;
    std::string text;
    const char* message;  // "" when the question is the only box; a message naming the file ends with ": "
  } cases[] = {
      {"title only", v[0] + "\n", "Error - unexpected end of file after line 1: "},
      {"declined mode switch", v[0] + "\n" + cart + "\n" + v[2] + "\n", ""},
  };
  const std::string path = test::tempDir("modeltxn") + "/append.vxm";
  calculated("garnet.vxm");
  const std::string before = image();
  for (const Case& c : cases) {
    ui.clear();
    ui.answers.push_back(ui::Answer::Cancel);
    ASSERT_TRUE(dev::spill(path, c.text));
    int status = -1;
    readcryst(1, path.c_str(), status);
    EXPECT_EQ(status, 1) << c.what;
    if (*c.message) {
      ASSERT_EQ(ui.count("message"), 1) << c.what;
      const std::string message = c.message;
      EXPECT_EQ(ui.of("message")[0].text, message.back() == ' ' ? message + path : message) << c.what;
    } else {
      EXPECT_EQ(ui.count("message"), 0) << c.what;
      EXPECT_EQ(ui.count("question"), 1) << c.what;
    }
    EXPECT_EQ(firstdiff(image(), before), -1) << c.what;
  }
}

}  // namespace
}  // namespace vx
