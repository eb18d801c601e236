#include "support/gsseams.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "devsupport/oracle.h"
#include "devsupport/textfile.h"

namespace vx::test {

namespace {

// Pixels: a fill drawn by the two rules differs by a pixel at its border, and the lines
// over the borders are drawn a pixel wider on each side by the first, so that a colour at
// a border can lie across a line (two pixels at 600 dots per inch) from where the second
// rule paints it.
constexpr int kNear = 4;
// Pixels of a seam: it runs from one piece of a shape to the next as a line. A sliver of
// a shape narrower than a pixel, which the second rule may leave out, leaves a pixel or
// two.
constexpr int kLine = 5;

struct Picture {
  int w = 0, h = 0;
  std::vector<std::uint32_t> rgb;
  std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * w + x]; }
};

// A binary PPM (P6, 8 bits a component); empty when the file is not one.
Picture readppm(const std::string& path)
{
  const std::string data = dev::slurp(path);
  std::istringstream head(data);
  auto comments = [&] {
    while (head >> std::ws && head.peek() == '#') head.ignore(static_cast<std::streamsize>(data.size()), '\n');
  };
  std::string magic;
  int maxval = 0;
  Picture p;
  head >> magic;
  comments();
  head >> p.w;
  comments();
  head >> p.h;
  comments();
  head >> maxval;
  if (!head || magic != "P6" || p.w <= 0 || p.h <= 0 || maxval != 255) return {};
  const std::size_t start = static_cast<std::size_t>(head.tellg()) + 1;
  const std::size_t n = static_cast<std::size_t>(p.w) * p.h;
  if (data.size() < start + 3 * n) return {};
  p.rgb.resize(n);
  const auto* b = reinterpret_cast<const unsigned char*>(data.data() + start);
  for (std::size_t i = 0; i < n; i++) p.rgb[i] = (b[3 * i] << 16) | (b[3 * i + 1] << 8) | b[3 * i + 2];
  return p;
}

bool iseps(const std::string& file) { return dev::slurp(file).rfind("%!PS-Adobe-3.0 EPSF", 0) == 0; }

// Whether colour c lies within kNear pixels of (x, y) in q.
bool near(const Picture& q, int x, int y, std::uint32_t c)
{
  for (int v = std::max(0, y - kNear); v <= std::min(q.h - 1, y + kNear); v++)
    for (int u = std::max(0, x - kNear); u <= std::min(q.w - 1, x + kNear); u++)
      if (q.at(u, v) == c) return true;
  return false;
}

}  // namespace

GsSeams gsseams(const std::string& file, int dpi, const std::string& name)
{
  GsSeams s;
  const std::string crop = iseps(file) ? " -dEPSCrop" : " -dFirstPage=1 -dLastPage=1";
  const std::string gs = "timeout 120 gs -q -dSAFER -dBATCH -dNOPAUSE" + crop + " -r" + std::to_string(dpi);
  const std::string touched = file + ".touched.ppm", centres = file + ".centres.ppm";
  const dev::Run a = dev::runcommand(gs + " -sDEVICE=ppmraw -sOutputFile='" + touched + "' '" + file + "' 2>&1");
  const dev::Run b = dev::runcommand(gs + " -sDEVICE=ppmraw -sOutputFile='" + centres +
                                     "' -c '0 0 .setfilladjust2' -f '" + file + "' 2>&1");
  const Picture p = readppm(touched), q = readppm(centres);
  std::filesystem::remove(touched);
  std::filesystem::remove(centres);
  if (!a.ok || !b.ok) {
    s.error = "ghostscript: " + a.out + b.out;
    return s;
  }
  if (p.rgb.empty() || p.w != q.w || p.h != q.h) {
    s.error = "ghostscript's pictures are unreadable or of different sizes";
    return s;
  }
  s.ok = true;
  s.w = p.w;
  s.h = p.h;
  const std::size_t n = p.rgb.size();
  s.colours = static_cast<int>(std::set<std::uint32_t>(p.rgb.begin(), p.rgb.end()).size());
  // 1: a pixel of a colour the second picture has nowhere near; 2: counted in a group.
  std::vector<char> mark(n, 0);
  for (int y = 0; y < p.h; y++)
    for (int x = 0; x < p.w; x++) {
      const std::uint32_t c = p.at(x, y);
      if (q.at(x, y) != c && !near(q, x, y, c)) mark[static_cast<std::size_t>(y) * p.w + x] = 1;
    }
  // Groups of such pixels that touch (8 neighbours): a group of a line's size is a seam.
  for (int y = 0; y < p.h; y++)
    for (int x = 0; x < p.w; x++) {
      if (mark[static_cast<std::size_t>(y) * p.w + x] != 1) continue;
      mark[static_cast<std::size_t>(y) * p.w + x] = 2;
      std::vector<std::pair<int, int>> todo{{x, y}};
      int size = 0;
      while (!todo.empty()) {
        const auto [u, v] = todo.back();
        todo.pop_back();
        size++;
        for (int dv = -1; dv <= 1; dv++)
          for (int du = -1; du <= 1; du++) {
            const int i = u + du, j = v + dv;
            if (i < 0 || j < 0 || i >= p.w || j >= p.h || mark[static_cast<std::size_t>(j) * p.w + i] != 1) continue;
            mark[static_cast<std::size_t>(j) * p.w + i] = 2;
            todo.push_back({i, j});
          }
      }
      if (size < kLine) continue;
      if (s.seams == 0) {
        s.x = x;
        s.y = y;
      }
      s.seams += size;
    }
  if (const char* shots = std::getenv("VORIX_SHOTS")) {
    std::filesystem::create_directories(shots);
    dev::runcommand(gs + " -sDEVICE=png16m -sOutputFile='" + std::string(shots) + "/" + name + ".png' '" + file +
                    "' 2>&1");
  }
  return s;
}

}  // namespace vx::test
