/*
 * Runs import readers on text a test supplies and gathers what they said and whether the model
 * changed. SetUp installs seams that answer the option, file and data set questions from the
 * fixture's members, so import() can write the text to path and let readimport run unattended;
 * readbody() instead calls a reader directly on the open impfile. The free functions run the
 * vximport tool or Python with gemmi and cut the output into strings to compare.
 */
#include "support/importtest.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/crystal_block.h"
#include "core/freshstart.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "devsupport/textfile.h"
#include "files/startup.h"
#include "import/impback.h"

namespace vx::test {

std::string atline(const std::string& said, int line) { return said + " in line " + std::to_string(line); }

void ImportTest::SetUp()
{
  ModelTest::SetUp();
  initimport();
  setimportlabels();
  initdefaults();
  resetnewmodel();
  if (reader) setimportreader(type, reader);
  // One folder per process: ctest runs the tests of one type side by side.
  dir = tempDir("import" + std::to_string(type) + "-" + std::to_string(getpid()));
  path = dir + "/" + name;
  ImportSeams s;
  s.options = [] { return true; };
  s.selectfile = [this](const std::string&, const std::string&, const std::string&, std::string& p) {
    p = path;
    return true;
  };
  s.chooseset = [this] {
    asked++;
    listed = sets();
    return choice;
  };
  setimportseams(s);
  resetatomcount();
}

void ImportTest::TearDown()
{
  // The seams capture this, so they are taken out before the fixture is destroyed.
  setimportseams({});
  std::filesystem::remove_all(dir);
  ModelTest::TearDown();
}

void ImportTest::write(const std::string& text, const std::string& file) const
{
  // Binary mode keeps the line ends as given, and the temporary stream closes with the statement,
  // so the file is complete before a reader opens it.
  std::ofstream(file.empty() ? path : dir + "/" + file, std::ios::binary) << text;
}

Said ImportTest::said() const { return ui.said(); }

Said ImportTest::readbody(const std::string& text, const std::function<void()>& read,
                          const std::vector<ui::Answer>& answers)
{
  write(text);
  ui.clear();
  for (ui::Answer a : answers) ui.answers.push_back(a);
  impfile = std::fopen(path.c_str(), "r");
  read();
  std::fclose(impfile);
  impfile = nullptr;
  return said();
}

Said ImportTest::import(const std::string& text, const std::vector<ui::Answer>& answers)
{
  write(text);
  ui.clear();
  for (ui::Answer a : answers) ui.answers.push_back(a);
  asked = 0;
  listed.clear();
  resetatomcount();
  // Taken after the resets and right before reading, so that a difference seen in refused() comes
  // from the import.
  before = image();
  ok = readimport(type);
  return said();
}

void ImportTest::refused(const std::string& text, const Said& expected)
{
  SCOPED_TRACE(text);
  EXPECT_EQ(import(text), expected);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(image() == before);
}

std::vector<std::string> ImportTest::sets() const
{
  std::vector<std::string> out;
  for (int k = 1; k <= sb.nimpset; k++) out.push_back(datasetname(k));
  return out;
}

std::string importdata(const std::string& file) { return std::string(VORIX_TEST_DATA) + "/import/" + file; }

std::string importtext(const std::string& file) { return dev::slurp(importdata(file)); }

ImportRun vximport(int type, const std::string& file, const std::string& args)
{
  return vximport(std::to_string(type), file, args);
}

ImportRun vximport(const std::string& format, const std::string& file, const std::string& args)
{
  const std::string folder = tempDir("vximport-" + std::to_string(getpid()));
  const std::string err = folder + "/stderr";
  // args follows the file name directly, so a non-empty one brings its own leading space.
  const dev::Run r =
      dev::runcommand(std::string(VORIX_TOOLS_DIR) + "/vximport " + format + " " + file + args + " 2>" + err);
  const std::string text = dev::slurp(err);
  std::filesystem::remove_all(folder);
  return {r.code, r.out, text};
}

std::string outputline(const std::string& out, const std::string& word)
{
  // The line must begin with word and a space, and the first line of out never matches. The length
  // includes the closing newline: in "a\ncell 5\nb" the match is at 1 and the next newline at 8,
  // giving the 7 characters "cell 5\n".
  const std::size_t p = out.find("\n" + word + " ");
  return p == std::string::npos ? std::string() : out.substr(p + 1, out.find('\n', p + 1) - p);
}

std::string groupof(const std::string& out)
{
  const std::size_t p = out.find("\nspacegroup ");
  if (p == std::string::npos) return {};
  int number = 0;
  char ext[16] = {}, hall[64] = {};
  // The widths leave room for the closing zero. ext is read only to step over it: "spacegroup 15
  // b1 -C 2yc" gives "15 -C 2yc\n", the form gemminame prints.
  std::sscanf(out.c_str() + p + 1, "spacegroup %d %15s %63[^\n]", &number, ext, hall);
  return std::to_string(number) + " " + hall + "\n";
}

std::string gemminame(const std::string& symbol)
{
  return gemmi("import sys, gemmi\nsg = gemmi.find_spacegroup_by_name(sys.argv[1])\n"
               "print(sg.number, sg.hall.strip())\n",
               "'" + symbol + "'");
}

// Returns one digit for each pair in order, then a newline: three pairs with only the middle one
// differing give "101\n".
std::string sameops(const std::vector<std::pair<std::string, std::string>>& pairs)
{
  std::string args;
  for (const auto& [a, b] : pairs) args += " '" + a + "' '" + b + "'";
  return gemmi(R"PY(
import sys, gemmi
a = sys.argv[1:]
def op(t):
    return gemmi.Op(t.replace(';', '').replace(' ', '').lower())
print(''.join('1' if op(a[k]) == op(a[k + 1]) else '0' for k in range(0, len(a), 2)))
)PY",
               args);
}

std::string gemmi(const std::string& program, const std::string& args)
{
  const dev::Run r = dev::runpythonkept(program, args);
  return r.ok ? r.out : "gemmi failed: " + r.out;
}

}  // namespace vx::test
