// PNG files read back without libpng: an independent decoder (Python with zlib) that
// checks the signature and every chunk's CRC, undoes the row filters and gives the
// header values, the chunks in order and the raw samples of every row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vx::test {

struct PngImage {
  bool ok = false;  // read to the last row
  std::vector<std::string> chunks;
  std::vector<int> plte, phys, sbit;
  std::vector<std::string> texts;  // "key=value"
  int w = 0, h = 0, depth = 0, type = -1, interlace = -1;
  std::vector<std::vector<int>> rows;  // raw samples: 1-bit pixels unpacked, RGB(A) as three (four) a pixel

  // Samples a pixel: 3 for RGB, 4 for RGBA, 1 for grey and palette.
  int channels() const { return type == 2 ? 3 : type == 6 ? 4 : 1; }
  // 0xRRGGBB of a pixel: grey 1-bit 0 black, 1 white; palette through PLTE; alpha left out.
  std::uint32_t rgb(int x, int y) const;
};

// The file at path; ok false when it is no PNG, a CRC is wrong or the rows are short.
PngImage decodepng(const std::string& path);

}  // namespace vx::test
