// Common set-up of the test programs.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "support/recorder.h"

namespace vx::test {

// Points HOME at a fresh temporary folder, so no test reads or writes the user's
// configuration. Called once by each test program's main.
void useTempHome();

// A fresh temporary folder below the test HOME.
std::string tempDir(const std::string& name);

// Clears CrystalBlock and StateBlock, sets the constants and installs a fresh
// recorder as the user seam; restores the console seam afterwards.
class ModelTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  Recorder ui;
};

}  // namespace vx::test
