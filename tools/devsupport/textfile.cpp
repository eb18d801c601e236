/*
 * Files are opened in binary mode, so line ends pass through untranslated.
 */
#include "devsupport/textfile.h"

#include <fstream>
#include <sstream>

namespace vx::dev {

std::string slurp(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool spill(const std::string& path, const std::string& text)
{
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Closing writes out what is still buffered, so a late failure such as a full disk shows in the
  // state tested next.
  out.close();
  return static_cast<bool>(out);
}

std::vector<std::string> lines(const std::string& text)
{
  std::vector<std::string> out;
  std::istringstream ss(text);
  for (std::string l; std::getline(ss, l);) out.push_back(l);
  return out;
}

}  // namespace vx::dev
