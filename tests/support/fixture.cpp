/*
 * Puts the process, the global model and the clock into a known state for a test. useTempHome
 * moves HOME first; tempDir then makes its folders below it, emptying one of the same name.
 * ModelTest saves the installed backend and clock in SetUp and puts them back in TearDown. The
 * model helpers write straight into cb and sb, so they are called after SetUp, which clears the
 * model.
 */
#include "support/fixture.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/constants.h"
#include "core/crystal_block.h"
#include "core/lengthunit.h"
#include "core/modes.h"
#include "core/state_block.h"
#include "core/timedate.h"

namespace vx::test {

namespace fs = std::filesystem;

void useTempHome()
{
  std::string tmpl = (fs::temp_directory_path() / "vorix-test-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) {
    std::perror("mkdtemp");
    std::exit(2);
  }
  setenv("HOME", tmpl.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (tmpl + "/.config").c_str(), 1);
}

std::string tempDir(const std::string& name)
{
  const char* home = std::getenv("HOME");
  fs::path p = fs::path(home ? home : "/tmp") / name;
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string();
}

void ModelTest::SetUp()
{
  clearmodel();
  before_ = &ui::backend();
  clockbefore_ = fixedclock;
  ui::install(&ui);
}

void ModelTest::TearDown()
{
  ui::install(before_);
  fixedclock = clockbefore_;
}

void unitcrystal(int code, bool rhomb)
{
  cb.xtlclass(1) = code;
  cb.rhombax(1) = rhomb ? 1 : 0;
  int cls = code > 100 ? code - 100 : code;
  // Codes above 100 count as the class 100 lower: 111 is class 11, on hexagonal axes unless rhomb
  // is set.
  bool hex = cls >= 9 && cls <= 13 ? !rhomb : (cls >= 21 && cls <= 27);
  cb.cella(1) = cb.cellb(1) = cb.cellc(1) = 1.0;
  cb.cellal(1) = cb.cellbe(1) = cb.cellga(1) = 90.0;
  if (hex) cb.cellga(1) = 120.0;
  if (rhomb) cb.cellal(1) = cb.cellbe(1) = cb.cellga(1) = 70.0;
  cb.ixtl = 1;
}

void CartModelTest::SetUp()
{
  ModelTest::SetUp();
  cb.cartmode = 1;
  cb.ixtl = 1;
  cb.nxtl = 1;
  cb.xtlsys(1) = 8;
  // First above last is an empty range: crystal 1 has no forms.
  cb.formfirst(1) = 1;
  cb.formlast(1) = 0;
}

void lengthunits(int metric)
{
  sb.cmperin = 2.54;
  sb.unitname[0] = "in.";
  sb.unitname[1] = "cm.";
  setlengthunit(metric);
}

void screen()
{
  sb.devcode = kDevScreen;
  sb.outmode = kOutScreen;
  sb.xcen = 400;
  sb.ycen = 300;
  sb.scrscale = 100;
  cb.aspect = 1;
}

std::tm clockat(int year, int month, int day, int hour, int minute, int second)
{
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

void fixclock(const std::tm& t)
{
  fixedclock = [t] { return t; };
}

// Counts {2, 0, 3} give forms 1 to 2, the empty range 3 to 2, then 3 to 5, and nform 5.
void crystalforms(const std::vector<int>& counts, const std::function<void(int f)>& form)
{
  int f = 0;
  for (size_t x = 1; x <= counts.size(); x++) {
    cb.formfirst(x) = f + 1;
    for (int i = 0; i < counts[x - 1]; i++) form(++f);
    cb.formlast(x) = f;
  }
  cb.nform = f;
  cb.nxtl = static_cast<int>(counts.size());
}

}  // namespace vx::test
