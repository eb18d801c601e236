// Off-screen pixel maps.
#include "platform/qd_raster.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

namespace vx::qd {

std::function<bool(std::size_t bytes)> Raster::allocfail;

namespace {

// Device coordinates are 16-bit, so no raster is wider or taller than this.
constexpr int maxside = 32767;

std::uint8_t white8(int depth) { return depth == 1 || depth == 8 ? 0x00 : 0xFF; }

int distance2(RGBColor a, RGBColor b)
{
  const int dr = comp8(a.red) - comp8(b.red);
  const int dg = comp8(a.green) - comp8(b.green);
  const int db = comp8(a.blue) - comp8(b.blue);
  return dr * dr + dg * dg + db * db;
}

// The slots of the colour -> index cache (a power of two), the bit that marks a filled
// slot and the shift of the index stored above the colour.
constexpr std::size_t kNearestSlots = 4096;
constexpr std::uint64_t kNearestKnown = 1u << 24;
constexpr std::uint64_t kNearestKey = (kNearestKnown << 1) - 1;  // the colour and the mark
constexpr int kIndexShift = 25;

std::uint32_t rgb24(RGBColor c)
{
  return (static_cast<std::uint32_t>(comp8(c.red)) << 16) | (comp8(c.green) << 8) | comp8(c.blue);
}

std::uint16_t up5(int v) { return static_cast<std::uint16_t>(((v << 3) | (v >> 2)) * 257); }

}  // namespace

bool Raster::create(int width, int height, int depth)
{
  // The pixels' memory is kept for the new picture when it is large enough: a window
  // that redraws at every step of a rotation then draws into the same memory.
  ctable_.clear();
  nearest_.clear();
  width_ = height_ = depth_ = rowbytes_ = 0;
  if (width < 1 || height < 1 || width > maxside || height > maxside ||
      (depth != 1 && depth != 8 && depth != 16 && depth != 32)) {
    release();
    return false;
  }
  const int rb = ((width * depth + 31) / 32) * 4;
  const std::size_t bytes = static_cast<std::size_t>(rb) * height;
  if (allocfail && allocfail(bytes)) {
    release();
    return false;
  }
  // Memory of more than twice the size goes back rather than stay unused.
  if (data_.capacity() / 2 > bytes) release();
  try {
    data_.assign(bytes, white8(depth));
  } catch (const std::bad_alloc&) {
    release();
    return false;
  }
  width_ = width;
  height_ = height;
  depth_ = depth;
  rowbytes_ = rb;
  if (depth == 8) {
    ctable_.resize(256);
    for (int i = 0; i <= 255; i++) {
      const auto g = static_cast<std::uint16_t>((255 - i) * 257);
      ctable_[i] = {g, g, g};
    }
  }
  return true;
}

void Raster::release()
{
  std::vector<std::uint8_t>().swap(data_);
  ctable_.clear();
  nearest_.clear();
  width_ = height_ = depth_ = rowbytes_ = 0;
}

std::uint32_t Raster::rgb(int x, int y) const
{
  const RGBColor c = getpixel(x, y);
  return (static_cast<std::uint32_t>(comp8(c.red)) << 16) | (comp8(c.green) << 8) | comp8(c.blue);
}

RGBColor Raster::getpixel(int x, int y) const
{
  const std::uint8_t* p = row(y);
  switch (depth_) {
  case 1:
    return (p[x / 8] >> (7 - x % 8)) & 1 ? RGBColor{0, 0, 0} : RGBColor{65535, 65535, 65535};
  case 8:
    return ctable_[p[x]];
  case 16: {
    std::uint16_t v;
    std::memcpy(&v, p + 2 * x, 2);
    return {up5((v >> 10) & 31), up5((v >> 5) & 31), up5(v & 31)};
  }
  default: {
    std::uint32_t v;
    std::memcpy(&v, p + 4 * x, 4);
    return {static_cast<std::uint16_t>(((v >> 16) & 255) * 257),
            static_cast<std::uint16_t>(((v >> 8) & 255) * 257),
            static_cast<std::uint16_t>((v & 255) * 257)};
  }
  }
}

// The first table entry nearest to c (8-bit components, squared distance), searched
// once for each colour of the picture.
std::uint8_t Raster::nearestindex(RGBColor c)
{
  const std::uint64_t key = rgb24(c) | kNearestKnown;
  if (nearest_.empty()) nearest_.assign(kNearestSlots, 0);
  // Fibonacci hashing of the colour onto the slots.
  std::uint64_t& slot = nearest_[(static_cast<std::uint32_t>(key) * 2654435761u >> 20) & (kNearestSlots - 1)];
  if ((slot & kNearestKey) == key) return static_cast<std::uint8_t>(slot >> kIndexShift);
  int best = 0;
  const int n = std::min(static_cast<int>(ctable_.size()), 256);
  for (int i = 1; i < n; i++)
    if (distance2(ctable_[i], c) < distance2(ctable_[best], c)) best = i;
  slot = key | static_cast<std::uint64_t>(best) << kIndexShift;
  return static_cast<std::uint8_t>(best);
}

void Raster::setrow(int x, int y, const std::uint8_t* src, int n)
{
  auto colour = [](std::uint32_t v) {
    return RGBColor{static_cast<std::uint16_t>(((v >> 16) & 255) * 257),
                    static_cast<std::uint16_t>(((v >> 8) & 255) * 257), static_cast<std::uint16_t>((v & 255) * 257)};
  };
  if (depth_ != 8) {
    for (int i = 0; i < n; i++) {
      std::uint32_t v;
      std::memcpy(&v, src + 4 * i, 4);
      setpixel(x + i, y, colour(v));
    }
    return;
  }
  // A run of one colour takes the index of its first pixel.
  std::uint8_t* p = row(y) + x;
  std::uint32_t last = 0;
  std::uint8_t index = 0;
  for (int i = 0; i < n; i++) {
    std::uint32_t v;
    std::memcpy(&v, src + 4 * i, 4);
    v &= 0xFFFFFF;
    if (i == 0 || v != last) {
      last = v;
      index = nearestindex(colour(v));
    }
    p[i] = index;
  }
}

void Raster::setpixel(int x, int y, RGBColor c)
{
  std::uint8_t* p = row(y);
  switch (depth_) {
  case 1: {
    // Black when darker than middle grey (luminance weights of ITU-R BT.601).
    const int lum = (299 * comp8(c.red) + 587 * comp8(c.green) + 114 * comp8(c.blue)) / 1000;
    const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
    if (lum < 128)
      p[x / 8] |= bit;
    else
      p[x / 8] &= static_cast<std::uint8_t>(~bit);
    break;
  }
  case 8: p[x] = nearestindex(c); break;
  case 16: {
    const auto v = static_cast<std::uint16_t>(((c.red >> 11) << 10) | ((c.green >> 11) << 5) | (c.blue >> 11));
    std::memcpy(p + 2 * x, &v, 2);
    break;
  }
  default: {
    const std::uint32_t v = (static_cast<std::uint32_t>(comp8(c.red)) << 16) | (comp8(c.green) << 8) | comp8(c.blue);
    std::memcpy(p + 4 * x, &v, 4);
  }
  }
}

}  // namespace vx::qd
