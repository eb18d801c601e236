// An SWF (Flash) movie of full-frame bitmaps, built in memory: the uncompressed file
// ("FWS", version 5) with the frame size in twips (20 a pixel) and the rate in 8.8
// fixed point; each frame a DefineBitsLossless bitmap (zlib), a DefineShape3
// rectangle of the frame filled with the bitmap (clipped, scaled 20), a PlaceObject2
// of that shape at a depth of its own and a ShowFrame; the End tag last.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vx {

// SWF tag codes written here.
inline constexpr int kSwfEnd = 0;
inline constexpr int kSwfShowFrame = 1;
inline constexpr int kSwfDefineBitsLossless = 20;
inline constexpr int kSwfPlaceObject2 = 26;
inline constexpr int kSwfDefineShape3 = 32;

// One frame's pixels, top row first. Direct: rgb holds width x height 0x00RRGGBB
// values (bitmap format 5). Colour-mapped: index holds width x height entries of
// table (at most 256 colours 0x00RRGGBB; bitmap format 3).
struct SwfFrame {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;
  std::vector<std::uint8_t> index;
  std::vector<std::uint32_t> table;
  bool mapped() const { return !table.empty(); }
};

class SwfWriter {
public:
  // A movie of width x height pixels (1 to 65535) at fps frames a second (1 to 255).
  SwfWriter(int width, int height, int fps);

  // Adds a frame of the movie's size; false (nothing added) for a frame of another
  // size, a table of more than 256 colours, an index beyond the table, or when zlib
  // fails. error() then says why.
  bool addframe(const SwfFrame& frame);
  int frames() const { return frames_; }

  // The whole file as it stands: header, the frames so far, End.
  std::vector<std::uint8_t> bytes() const;

  const std::string& error() const { return error_; }

private:
  void tag(int code, const std::vector<std::uint8_t>& body);
  // The tags of one frame, in their order. DefineBitsLossless of the frame's pixels as
  // character id; false (nothing added, error() says why) when they cannot be had.
  bool definebits(const SwfFrame& f, unsigned id);
  // DefineShape3 id: the movie's rectangle filled with character bitmap.
  void defineshape(unsigned id, unsigned bitmap);
  // PlaceObject2 of character id at depth.
  void placeobject(unsigned id, unsigned depth);
  void showframe();
  int width_, height_, fps_;
  int frames_ = 0;
  std::vector<std::uint8_t> tags_;
  std::string error_;
};

}  // namespace vx
