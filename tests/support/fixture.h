// Common set-up of the test programs.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/recorder.h"

namespace vx::test {

// Points HOME at a fresh temporary folder, so no test reads or writes the user's
// configuration. Called once by each test program's main.
void useTempHome();

// A fresh temporary folder below the test HOME.
std::string tempDir(const std::string& name);

// Clears CrystalBlock and StateBlock, sets the constants and installs a fresh
// recorder as the user seam; puts back the user seam and the clock that were there
// before afterwards (the GUI test program's boxes, or the console).
class ModelTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  Recorder ui;

private:
  ui::Backend* before_ = nullptr;
  std::function<std::tm()> clockbefore_;
};

// A cleared model in the Cartesian mode with crystal 1 current, on cubic axes (system
// 8) and without forms.
class CartModelTest : public ModelTest {
protected:
  void SetUp() override;
};

// Crystal 1 (current) of point-group class code on a unit cell of its system: 90
// degree angles, gamma 120 on hexagonal axes, all three angles 70 on rhombohedral ones.
void unitcrystal(int code, bool rhomb = false);

// The length units as the program starts them: 2.54 cm to the inch, named "in." and
// "cm.", shown in inches (metric 0, factor 1) or in centimetres (metric 1).
void lengthunits(int metric = 0);

// The screen the drawing tests draw on: the device and output of the screen, the
// centre of an 800 x 600 drawing at (400, 300), 100 pixels to the model unit, square
// pixels.
void screen();

// Local time year-month-day hour:minute:second (month 1..12) as the clock gives it.
std::tm clockat(int year, int month, int day, int hour, int minute, int second);

// Fixes the clock of the reports and files (fixedclock) at t until the test ends.
void fixclock(const std::tm& t);

// Crystals 1, 2, ... with counts[x - 1] forms each, numbered on through the form table
// (formfirst, formlast, nform, nxtl); form(f) fills in the fields of form f.
void crystalforms(const std::vector<int>& counts, const std::function<void(int f)>& form);

}  // namespace vx::test
