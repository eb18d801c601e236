// The files a test finds in a folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vx::test {

// The names of the files in a folder (a temporary file left behind shows here).
inline std::vector<std::string> listing(const std::string& dir)
{
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  return names;
}

}  // namespace vx::test
