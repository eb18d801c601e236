// An independent reader of version 2 PICT pictures for the tests: walks the opcode
// stream by the lengths the picture format gives each opcode, so a writer that puts
// a wrong length, an unknown opcode or a misaligned opcode into a picture is caught.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vx::test {

struct PictOp {
  int code = 0;
  size_t offset = 0;               // of the opcode word, from the picture's start
  std::vector<std::uint8_t> data;  // the opcode's data (without the alignment byte)
};

struct PictWalk {
  bool ok = false;
  std::string error;  // what was wrong, and where
  int size = 0;       // the picture size word
  int top = 0, left = 0, bottom = 0, right = 0;  // frame
  int headerversion = 0;                          // -2 for the extended header
  double hres = 0, vres = 0;                       // dots per inch of the extended header
  std::vector<PictOp> ops;                          // in order, the header opcode and OpEndPic included
  std::vector<int> codes() const;
};

// Walks a picture (without the 512-byte file header).
PictWalk walkpict(const std::vector<std::uint8_t>& pict);

// Big-endian reads from an opcode's data.
int be16(const std::vector<std::uint8_t>& d, size_t at);  // signed
std::uint32_t be32(const std::vector<std::uint8_t>& d, size_t at);

// The bytes of a file ("" when it cannot be read).
std::vector<std::uint8_t> readbytes(const std::string& path);

// ImageMagick's reading of the PICT file at path: its size in w and h, and its RGB
// pixels, 3 bytes a pixel (written beside it as path.rgb); a failure when ImageMagick
// cannot read it.
std::vector<std::uint8_t> magickrgb(const std::string& path, int& w, int& h);

}  // namespace vx::test
