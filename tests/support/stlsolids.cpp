/*
 * Counts directed triangle sides per solid in one pass over the text, then looks up each side's
 * reverse.
 */
#include "support/stlsolids.h"

#include <fstream>
#include <map>
#include <utility>
#include <vector>

namespace vx::test {

int opensolids(const std::string& path, int& solids)
{
  // A file that cannot be opened yields no lines: solids and the result are both 0.
  std::ifstream in(path);
  std::string line;
  std::vector<std::map<std::pair<std::string, std::string>, int>> sides;
  std::vector<std::string> tri;
  while (std::getline(in, line)) {
    const auto v = line.find("vertex");
    // Must come before the next test, as "endsolid" also contains "solid".
    if (line.find("endsolid") != std::string::npos) continue;
    if (line.find("solid") != std::string::npos) sides.emplace_back();
    if (v == std::string::npos || sides.empty()) continue;
    // Vertices are compared as text, so 1.0 and 1.00 are different points.
    tri.push_back(line.substr(v + 6));
    if (tri.size() < 3) continue;
    for (int i = 0; i < 3; i++) sides.back()[{tri[i], tri[(i + 1) % 3]}]++;
    tri.clear();
  }
  solids = static_cast<int>(sides.size());
  int open = 0;
  for (const auto& s : sides) {
    bool closed = !s.empty();
    for (const auto& [side, n] : s) {
      const auto back = s.find({side.second, side.first});
      closed = closed && n == 1 && back != s.end() && back->second == 1;
    }
    open += !closed;
  }
  return open;
}

}  // namespace vx::test
