// Printing through a private print server: a finished PostScript file and a Direct
// PostScript job land in the queue's output file and Ghostscript reads them; a
// printer that does not take PostScript gets nothing and the user is told; the
// printer's resolutions are those the server lists.
#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "core/modes.h"
#include "core/state_block.h"
#include "draw/psprims.h"
#include "output/cupsprint.h"
#include "output/printpage.h"
#include "support/fixture.h"
#include "support/privatecups.h"

namespace vx::test {

namespace {

namespace fs = std::filesystem;

// A small page that names itself, so the test finds it in what the queue wrote.
const char* kEps =
    "%!PS-Adobe-3.0 EPSF-3.0\n"
    "%%BoundingBox: 0 0 200 100\n"
    "%%EndComments\n"
    "/Helvetica findfont 24 scalefont setfont\n"
    "20 40 moveto (VORIXPRINTTEST) show\n"
    "newpath 10 10 moveto 190 10 lineto 190 90 lineto 10 90 lineto closepath stroke\n"
    "showpage\n"
    "%%EOF\n";

class Cups : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    setprintdestination("");
    tmp = tempDir("cupsjobs");
    const char* old = std::getenv("TMPDIR");
    oldtmp = old ? old : "";
    hadtmp = old != nullptr;
    setenv("TMPDIR", tmp.c_str(), 1);
  }
  void TearDown() override
  {
    if (hadtmp)
      setenv("TMPDIR", oldtmp.c_str(), 1);
    else
      unsetenv("TMPDIR");
    setprintdestination("");
    ModelTest::TearDown();
  }
  std::string writeeps()
  {
    std::string path = tmp + "/page.eps";
    std::ofstream(path) << kEps;
    return path;
  }
  bool tmpempty() const { return fs::is_empty(tmp); }
  std::string tmp, oldtmp;
  bool hadtmp = false;
};

// Direct PostScript lines through the stream's printer output (outmode 6).
void sendlines(std::initializer_list<const char*> lines)
{
  const int outmode = sb.outmode;
  sb.outmode = kOutPsPrinter;
  for (const char* l : lines) {
    sb.pslinebuf.set(l);
    psput();
  }
  sb.outmode = outmode;
}

}  // namespace

TEST_F(Cups, FinishedFileReachesThePrinter)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Q", PrivateCups::kPostScript, true));
  EXPECT_EQ(printfiledirect(writeeps().c_str(), "application/postscript"), 0);
  std::string out = cups.waitoutput("Q");
  ASSERT_FALSE(out.empty());
  EXPECT_NE(out.find("VORIXPRINTTEST"), std::string::npos);
  std::string gs;
  EXPECT_TRUE(gsreads(out, &gs)) << gs;
  EXPECT_EQ(ui.count("message"), 0);
}

TEST_F(Cups, ChosenPrinterGetsTheJob)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Q", PrivateCups::kPostScript, true));
  ASSERT_TRUE(cups.addqueue("Other", PrivateCups::kPostScript, false));
  setprintdestination("Other");
  EXPECT_EQ(printfiledirect(writeeps().c_str(), "application/postscript"), 0);
  EXPECT_NE(cups.waitoutput("Other").find("VORIXPRINTTEST"), std::string::npos);
  EXPECT_FALSE(fs::exists(cups.output("Q")) && fs::file_size(cups.output("Q")) > 0);
}

TEST_F(Cups, PrinterThatTakesNoPostScriptPrintsNothingAndSaysSo)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Text", textonlyppd(), true));
  const std::string formats = ippattribute(cups, "Text", "document-format-supported");
  ASSERT_NE(formats.find("text/plain"), std::string::npos) << formats;
  ASSERT_EQ(formats.find("application/postscript"), std::string::npos) << formats;
  testing::internal::CaptureStdout();
  int rc = printfiledirect(writeeps().c_str(), "application/postscript");
  std::string said = testing::internal::GetCapturedStdout();
  EXPECT_NE(rc, 0);
  EXPECT_EQ(said, "Mime type application/postscript isn't supported by the printer\n");
  auto m = ui.of("message");
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].title, "Error");
  EXPECT_NE(m[0].text.find("does not accept application/postscript"), std::string::npos) << m[0].text;
  // The refusal comes before any job is sent: the server knows of none, and nothing was written.
  std::string jobs;
  EXPECT_TRUE(cups.alljobs(jobs)) << jobs;
  EXPECT_EQ(jobs, "");
  EXPECT_FALSE(fs::exists(cups.output("Text")) && fs::file_size(cups.output("Text")) > 0);
}

TEST_F(Cups, NoSuchPrinterIsAClearMessage)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Q", PrivateCups::kPostScript, true));
  setprintdestination("Missing");
  Resolutions res{{1, 1}};
  EXPECT_FALSE(printerresolutions(res));
  EXPECT_TRUE(res.empty());
  EXPECT_NE(printfiledirect(writeeps().c_str(), "application/postscript"), 0);
  auto m = ui.of("message");
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].text, "Printing - no printer is available (Missing)");
}

// A server whose printers have no default: the first one is named, lists its
// resolutions, and prints a finished file and a Direct PostScript job.
TEST_F(Cups, WithoutADefaultTheFirstPrinterAnswers)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Q", PrivateCups::kPostScript, false));
  EXPECT_EQ(printername(), "Q");
  Resolutions res;
  EXPECT_TRUE(printerresolutions(res));
  EXPECT_FALSE(res.empty());

  EXPECT_EQ(printfiledirect(writeeps().c_str(), "application/postscript"), 0);
  std::string out = cups.waitoutput("Q");
  EXPECT_NE(out.find("VORIXPRINTTEST"), std::string::npos) << out;
  EXPECT_EQ(ui.count("message"), 0) << testing::PrintToString(ui.said());

  ASSERT_TRUE(psjobbegin());
  sendlines({"%!PS-Adobe-3.0", "72 72 moveto (VORIXDIRECTJOB) show", "showpage"});
  psjobend(true);
  EXPECT_NE(cups.waitoutput("Q").find("VORIXDIRECTJOB"), std::string::npos);
  EXPECT_EQ(ui.count("message"), 0) << testing::PrintToString(ui.said());
}

// A Direct PostScript job written to a PDF file goes through Ghostscript: a PDF of
// its page under the name given (a % in it too), no temporary file left; a job that
// Ghostscript cannot read is told and writes nothing.
TEST_F(Cups, DirectPostScriptToAPdfFileIsConverted)
{
  const std::string dir = tempDir("cupspdf");
  struct Row {
    const char* what;
    const char* drawing;
    bool converted;
  } rows[] = {{"a page", "72 72 moveto (VORIXPRINTTEST) show", true},
              {"a broken page", "72 72 moveto vorixundefined", false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string path = dir + "/page 100%.pdf";
    fs::remove(path);
    ASSERT_TRUE(psjobbegin());
    setpsjobfile(path, PsFileFormat::Pdf);
    sendlines({"%!PS-Adobe-3.0", "/Helvetica findfont 24 scalefont setfont", r.drawing, "showpage"});
    psjobend(true);
    setpsjobfile("");
    EXPECT_TRUE(tmpempty());
    if (r.converted) {
      std::ifstream in(path, std::ios::binary);
      const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u) << pdf.substr(0, 16);
      std::string gs;
      EXPECT_TRUE(gsreads(pdf, &gs)) << gs;  // Ghostscript reads a PDF as well
      EXPECT_EQ(ui.count("message"), 0);
    } else {
      EXPECT_FALSE(fs::exists(path));
      auto m = ui.of("message");
      ASSERT_EQ(m.size(), 1u);
      EXPECT_EQ(m[0].text, "Printing - the file " + path +
                               " could not be written as PDF: Ghostscript (gs) could not convert the PostScript");
    }
  }
}

TEST_F(Cups, ResolutionsAreThoseTheServerLists)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Q", PrivateCups::kPostScript, true));
  Resolutions res;
  ASSERT_TRUE(printerresolutions(res));
  // The oracle: the server's own answer, read by ipptool:
  // "printer-resolution-supported (resolution) = 300dpi" or "... = 300x600dpi,600dpi".
  const std::string r = ippattribute(cups, "Q", "printer-resolution-supported");
  std::set<std::pair<int, int>> listed;
  std::size_t eq = r.find('=');
  for (std::size_t at = r.find("dpi", eq); eq != std::string::npos && at != std::string::npos;
       at = r.find("dpi", at + 3)) {
    std::size_t start = r.find_last_of(" ,=", at);
    int x = 0, y = 0;
    std::string word = r.substr(start + 1, at - start - 1);
    if (std::sscanf(word.c_str(), "%dx%d", &x, &y) == 2)
      listed.insert({x, y});
    else if (std::sscanf(word.c_str(), "%d", &x) == 1)
      listed.insert({x, x});
  }
  ASSERT_FALSE(listed.empty()) << r;
  std::set<std::pair<int, int>> got;
  for (auto [x, y] : res) got.insert({static_cast<int>(x), static_cast<int>(y)});
  EXPECT_EQ(got, listed);
}

TEST_F(Cups, DirectPostScriptJobLandsAndLeavesNoTemporaryFile)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Q", PrivateCups::kPostScript, true));
  ASSERT_TRUE(psjobbegin());
  EXPECT_FALSE(tmpempty());  // the job's file is in TMPDIR while it is written
  sendlines({"%!PS-Adobe-3.0", "/Helvetica findfont 24 scalefont setfont", "72 72 moveto (VORIXPRINTTEST) show",
             "showpage"});
  psjobend(true);
  EXPECT_TRUE(tmpempty());
  std::string out = cups.waitoutput("Q");
  ASSERT_NE(out.find("VORIXPRINTTEST"), std::string::npos) << out;
  std::string gs;
  EXPECT_TRUE(gsreads(out, &gs)) << gs;
  EXPECT_EQ(ui.count("message"), 0);
}

TEST_F(Cups, DirectPostScriptToATextPrinterLeavesNothing)
{
  PrivateCups cups;
  ASSERT_TRUE(cups.ok()) << cups.error;
  ASSERT_TRUE(cups.addqueue("Text", textonlyppd(), true));
  ASSERT_TRUE(psjobbegin());
  sendlines({"%!PS-Adobe-3.0", "showpage"});
  testing::internal::CaptureStdout();
  psjobend(true);
  std::string said = testing::internal::GetCapturedStdout();
  EXPECT_EQ(said, "Mime type application/postscript isn't supported by the printer\n");
  EXPECT_TRUE(tmpempty());
  EXPECT_EQ(ui.count("message"), 1);
}

TEST_F(Cups, JobDroppedWhenThePageWasNotFinished)
{
  // No server at all is needed: an aborted page is not sent, and its file goes.
  ASSERT_TRUE(psjobbegin());
  sendlines({"%!PS-Adobe-3.0"});
  psjobend(false);
  EXPECT_TRUE(tmpempty());
  EXPECT_EQ(ui.count("message"), 0);
}

TEST_F(Cups, NoTemporaryFolderIsAMessageAndNoJob)
{
  setenv("TMPDIR", (tmp + "/missing").c_str(), 1);
  EXPECT_FALSE(psjobbegin());
  auto m = ui.of("message");
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].text, "Printing - cannot create a temporary file for the PostScript job");
  psjobend(true);  // nothing open: nothing sent, no second message
  EXPECT_EQ(ui.count("message"), 1);
}

}  // namespace vx::test
