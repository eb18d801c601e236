#include "support/fixture.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/constants.h"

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
  ui::install(&ui);
}

void ModelTest::TearDown() { ui::install(nullptr); }

}  // namespace vx::test
