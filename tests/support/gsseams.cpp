#include "support/gsseams.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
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
  std::string magic;
  int maxval = 0;
  Picture p;
  head >> magic;
  while (head >> std::ws && head.peek() == '#') head.ignore(data.size(), '\n');
  head >> p.w;
  while (head >> std::ws && head.peek() == '#') head.ignore(data.size(), '\n');
  head >> p.h;
  while (head >> std::ws && head.peek() == '#') head.ignore(data.size(), '\n');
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
  if (!a.ok || !b.ok) {
    s.error = "ghostscript: " + a.out + b.out;
    return s;
  }
  const Picture p = readppm(touched), q = readppm(centres);
  if (p.rgb.empty() || p.w != q.w || p.h != q.h) {
    s.error = "ghostscript's pictures are unreadable or of different sizes";
    return s;
  }
  s.ok = true;
  s.w = p.w;
  s.h = p.h;
  std::set<std::uint32_t> colours;
  for (int y = 0; y < p.h; y++)
    for (int x = 0; x < p.w; x++) {
      const std::uint32_t c = p.at(x, y);
      colours.insert(c);
      bool found = q.at(x, y) == c;
      for (int dy = -kNear; dy <= kNear && !found; dy++)
        for (int dx = -kNear; dx <= kNear && !found; dx++) {
          const int u = x + dx, v = y + dy;
          found = u >= 0 && v >= 0 && u < q.w && v < q.h && q.at(u, v) == c;
        }
      if (found) continue;
      if (s.seams++ == 0) {
        s.x = x;
        s.y = y;
      }
    }
  s.colours = static_cast<int>(colours.size());
  if (const char* shots = std::getenv("VORIX_SHOTS")) {
    std::filesystem::create_directories(shots);
    dev::runcommand(gs + " -sDEVICE=png16m -sOutputFile='" + std::string(shots) + "/" + name + ".png' '" + file +
                    "' 2>&1");
  }
  std::filesystem::remove(touched);
  std::filesystem::remove(centres);
  return s;
}

}  // namespace vx::test
