// The set-up shared by the tests of the 3D file writers: a sample crystal read and
// calculated as the drawing tool does, a fixed clock, a fresh folder for the files.
#pragma once

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/engine.h"
#include "core/state_block.h"
#include "core/timedate.h"
#include "devsupport/textfile.h"
#include "files/datafile.h"
#include "files/startup.h"
#include "support/fixture.h"
#include "support/samples.h"

namespace vx::test {

class Export3dTest : public ModelTest {
protected:
  void SetUp() override
  {
    ModelTest::SetUp();
    dir = tempDir("export3d");
    fixclock(clockat(2026, 12, 3, 9, 5, 7));
  }

  // Reads and calculates data/samples/NAME; false (with the reason) when that fails.
  ::testing::AssertionResult load(const std::string& name)
  {
    clearmodel();
    initdefaults();
    sb.version = "VORIX V7.4.0 ";
    sb.verdate = "(02/01/2016)";
    ::testing::AssertionResult loaded = loadsample(name);
    if (!loaded) return loaded;
    ui.clear();
    return ::testing::AssertionSuccess();
  }

  static std::string sample(const std::string& name) { return std::string(VORIX_SOURCE_DIR) + "/data/samples/" + name; }

  static std::vector<std::string> samples()
  {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(std::string(VORIX_SOURCE_DIR) + "/data/samples"))
      if (e.path().extension() == ".vxm") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // The texts of the messages shown, in order.
  std::vector<std::string> messages() const
  {
    std::vector<std::string> texts;
    for (const auto& e : ui.of("message")) texts.push_back(e.title + ": " + e.text);
    return texts;
  }

  // Files in the test folder.
  std::vector<std::string> entries() const
  {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string dir;
};

}  // namespace vx::test
