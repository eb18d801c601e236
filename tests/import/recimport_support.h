// What the tests of the fixed-column readers share: a model fixture that imports a
// text through the driver with the seams answered, the messages it showed, a byte
// image of the model, and the developer tool run on a file.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/state_block.h"
#include "devsupport/oracle.h"
#include "files/startup.h"
#include "import/impback.h"
#include "import/import.h"
#include "support/fixture.h"

namespace vx::test {

using Said = std::vector<std::string>;

inline std::string modelimage()
{
  const StateData& s = sb;
  return std::string(reinterpret_cast<const char*>(&cb), sizeof cb) +
         std::string(reinterpret_cast<const char*>(&s), sizeof s);
}

class RecImportTest : public ModelTest {
protected:
  RecImportTest(int type, ImportReader reader, const char* name) : type_(type), reader_(reader), name_(name) {}
  void SetUp() override
  {
    ModelTest::SetUp();
    initimport();
    setimportlabels();
    initdefaults();
    resetnewmodel();
    setimportreader(type_, reader_);
    path = tempDir(name_) + "/" + name_;
    ImportSeams s;
    s.options = [] { return true; };
    s.selectfile = [this](const std::string&, const std::string&, const std::string&, std::string& p) {
      p = path;
      return true;
    };
    s.chooseset = [this] {
      chooserlist.clear();
      for (int k = 1; k <= sb.nimpset; k++) chooserlist.push_back(datasetname(k));
      return choice;
    };
    setimportseams(s);
  }
  void TearDown() override
  {
    setimportseams({});
    ModelTest::TearDown();
  }
  // Imports the text; the messages and questions come back as "TITLE|TEXT".
  Said import(const std::string& text, std::vector<ui::Answer> answers = {})
  {
    std::ofstream(path, std::ios::binary) << text;
    ui.clear();
    for (ui::Answer a : answers) ui.answers.push_back(a);
    chooserlist.clear();
    ok = readimport(type_);
    Said out;
    for (const UiEvent& e : ui.events)
      if (e.kind == "message" || e.kind == "question") out.push_back(e.title + "|" + e.text);
    return out;
  }
  std::string path;
  bool ok = false;
  int choice = 1;                        // the chooser's answer
  std::vector<std::string> chooserlist;  // the names it was shown

private:
  int type_;
  ImportReader reader_;
  const char* name_;
};

// The developer tool on a file: standard output and, apart, standard error.
struct ToolRun {
  int code;
  std::string out, err;
};
inline ToolRun vximport(const std::string& args)
{
  const std::string tool = std::string(VORIX_TOOLS_DIR) + "/vximport " + args;
  dev::Run o = dev::runcommand(tool + " 2>/dev/null");
  dev::Run e = dev::runcommand(tool + " 2>&1 >/dev/null");
  return {o.code, o.out, e.out};
}

inline std::string importdata(const std::string& file) { return std::string(VORIX_TEST_DATA) + "/import/" + file; }

// gemmi's verdict on operator texts: for each pair "ours|expected" whether the two
// give the same matrix and translation, one "1" or "0" per pair.
inline std::string sameops(const std::vector<std::pair<std::string, std::string>>& pairs)
{
  std::string args;
  for (const auto& [a, b] : pairs) args += " '" + a + "' '" + b + "'";
  dev::Run r = dev::runpython(R"PY(
import sys, gemmi
a = sys.argv[1:]
def op(t):
    return gemmi.Op(t.replace(';', '').replace(' ', '').lower())
print(''.join('1' if op(a[k]) == op(a[k + 1]) else '0' for k in range(0, len(a), 2)))
)PY",
                              args);
  return r.ok ? r.out : "gemmi failed: " + r.out;
}

}  // namespace vx::test
