#include "output/swfwriter.h"

#include <zlib.h>

#include <cstddef>
#include <initializer_list>
#include <string>

namespace vx {

namespace {

constexpr int kTwips = 20;          // SWF lengths are in twentieths of a pixel
constexpr int kSwfVersion = 5;
constexpr int kFillClippedBitmap = 0x41;
constexpr int kPlaceHasCharacter = 0x02;
constexpr int kLongTagFrom = 63;    // a body of 63 bytes or more takes the long header
constexpr std::int32_t kLongestEdge = 65535;  // twips an edge record of 17 bits holds

void put16(std::vector<std::uint8_t>& b, unsigned v)
{
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& b, std::uint32_t v)
{
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}

// Bit fields, most significant bit first, as SWF packs RECT, MATRIX and shape records.
class Bits {
public:
  explicit Bits(std::vector<std::uint8_t>& out) : out_(out) {}
  ~Bits() { align(); }
  void put(std::uint32_t value, int n)
  {
    for (int i = n - 1; i >= 0; i--) {
      acc_ = static_cast<std::uint8_t>(acc_ << 1 | ((value >> i) & 1));
      if (++used_ == 8) flush();
    }
  }
  void putsigned(std::int32_t value, int n) { put(static_cast<std::uint32_t>(value), n); }
  void align()
  {
    if (used_ == 0) return;
    acc_ = static_cast<std::uint8_t>(acc_ << (8 - used_));
    flush();
  }

private:
  void flush()
  {
    out_.push_back(acc_);
    acc_ = 0;
    used_ = 0;
  }
  std::vector<std::uint8_t>& out_;
  std::uint8_t acc_ = 0;
  int used_ = 0;
};

// Bits a signed field needs to hold every value given.
int signedbits(std::initializer_list<std::int32_t> values)
{
  int n = 1;
  for (std::int32_t v : values)
    while (v >= (std::int32_t{1} << (n - 1)) || v < -(std::int32_t{1} << (n - 1))) n++;
  return n;
}

// RECT from (0, 0) to (w, h) twips.
void putrect(std::vector<std::uint8_t>& b, std::int32_t w, std::int32_t h)
{
  const int n = signedbits({w, h});
  Bits bits(b);
  bits.put(static_cast<std::uint32_t>(n), 5);
  bits.putsigned(0, n);
  bits.putsigned(w, n);
  bits.putsigned(0, n);
  bits.putsigned(h, n);
}

// The bitmap data of frame f before compression: the colour table and rows of indices
// padded to four bytes (format 3), or the pixels as (0, red, green, blue) (format 5).
// "" or why the frame has none.
std::string bitmapdata(const SwfFrame& f, std::vector<std::uint8_t>& raw)
{
  const std::size_t count = static_cast<std::size_t>(f.width) * f.height;
  if (f.mapped()) {
    if (f.table.size() > 256) return "more than 256 colours";
    const std::size_t stride = (static_cast<std::size_t>(f.width) + 3) & ~std::size_t{3};
    raw.reserve(3 * f.table.size() + stride * f.height);
    for (std::uint32_t c : f.table) {
      raw.push_back(static_cast<std::uint8_t>(c >> 16));
      raw.push_back(static_cast<std::uint8_t>(c >> 8));
      raw.push_back(static_cast<std::uint8_t>(c));
    }
    for (int y = 0; y < f.height; y++) {
      const std::uint8_t* row = f.index.data() + static_cast<std::size_t>(y) * f.width;
      for (int x = 0; x < f.width; x++) {
        if (row[x] >= f.table.size()) return "colour index beyond the table";
        raw.push_back(row[x]);
      }
      raw.resize(raw.size() + stride - f.width, 0);
    }
  } else {
    raw.reserve(4 * count);
    for (std::uint32_t c : f.rgb) {
      raw.push_back(0);
      raw.push_back(static_cast<std::uint8_t>(c >> 16));
      raw.push_back(static_cast<std::uint8_t>(c >> 8));
      raw.push_back(static_cast<std::uint8_t>(c));
    }
  }
  return "";
}

// FILLSTYLEARRAY of one style: the bitmap, clipped, scaled from pixels to twips.
void putbitmapfill(std::vector<std::uint8_t>& b, unsigned bitmap)
{
  b.push_back(1);
  b.push_back(kFillClippedBitmap);
  put16(b, bitmap);
  const std::int32_t scale = kTwips << 16;  // 16.16 fixed point
  const int n = signedbits({scale});
  Bits bits(b);
  bits.put(1, 1);  // has scale
  bits.put(static_cast<std::uint32_t>(n), 5);
  bits.putsigned(scale, n);
  bits.putsigned(scale, n);
  bits.put(0, 1);  // no rotation
  bits.put(0, 5);  // no translation
}

// SHAPE records of the rectangle (0, 0) to (w, h) twips filled with fill style 1.
void putrectedges(std::vector<std::uint8_t>& b, std::int32_t w, std::int32_t h)
{
  Bits bits(b);
  bits.put(1, 4);  // fill index bits
  bits.put(0, 4);  // line index bits
  // Style change: move to (0, 0), fill style 1 (the right of each edge).
  bits.put(0b000101, 6);
  bits.put(1, 5);
  bits.putsigned(0, 1);
  bits.putsigned(0, 1);
  bits.put(1, 1);
  // The four sides clockwise on the screen, each in runs an edge record can hold
  // (at most 17 bits a delta).
  const struct {
    bool vertical;
    std::int32_t length, sign;
  } sides[] = {{false, w, 1}, {true, h, 1}, {false, w, -1}, {true, h, -1}};
  for (const auto& side : sides) {
    for (std::int32_t left = side.length; left > 0;) {
      const std::int32_t run = left < kLongestEdge ? left : kLongestEdge;
      left -= run;
      const std::int32_t delta = side.sign * run;
      const int n = signedbits({delta});
      bits.put(0b11, 2);  // edge record, straight
      bits.put(static_cast<std::uint32_t>(n - 2), 4);
      bits.put(0, 1);  // not a general line
      bits.put(side.vertical ? 1 : 0, 1);
      bits.putsigned(delta, n);
    }
  }
  bits.put(0, 6);  // end of shape
}

}  // namespace

SwfWriter::SwfWriter(int width, int height, int fps) : width_(width), height_(height), fps_(fps) {}

void SwfWriter::tag(int code, const std::vector<std::uint8_t>& body)
{
  const std::size_t n = body.size();
  if (n < kLongTagFrom) {
    put16(tags_, static_cast<unsigned>(code << 6 | static_cast<int>(n)));
  } else {
    put16(tags_, static_cast<unsigned>(code << 6 | 0x3F));
    put32(tags_, static_cast<std::uint32_t>(n));
  }
  tags_.insert(tags_.end(), body.begin(), body.end());
}

bool SwfWriter::definebits(const SwfFrame& f, unsigned id)
{
  std::vector<std::uint8_t> raw;
  if (std::string why = bitmapdata(f, raw); !why.empty()) {
    error_ = why;
    return false;
  }
  uLongf packed = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> zdata(packed);
  if (compress2(zdata.data(), &packed, raw.data(), static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
    error_ = "zlib could not compress the frame";
    return false;
  }
  zdata.resize(packed);

  std::vector<std::uint8_t> b;
  put16(b, id);
  b.push_back(f.mapped() ? 3 : 5);
  put16(b, static_cast<unsigned>(width_));
  put16(b, static_cast<unsigned>(height_));
  if (f.mapped()) b.push_back(static_cast<std::uint8_t>(f.table.size() - 1));
  b.insert(b.end(), zdata.begin(), zdata.end());
  tag(kSwfDefineBitsLossless, b);
  return true;
}

void SwfWriter::defineshape(unsigned id, unsigned bitmap)
{
  const std::int32_t w = width_ * kTwips, h = height_ * kTwips;
  std::vector<std::uint8_t> b;
  put16(b, id);
  putrect(b, w, h);
  putbitmapfill(b, bitmap);
  b.push_back(0);  // no line styles
  putrectedges(b, w, h);
  tag(kSwfDefineShape3, b);
}

void SwfWriter::placeobject(unsigned id, unsigned depth)
{
  std::vector<std::uint8_t> b;
  b.push_back(kPlaceHasCharacter);
  put16(b, depth);
  put16(b, id);
  tag(kSwfPlaceObject2, b);
}

void SwfWriter::showframe() { tag(kSwfShowFrame, {}); }

bool SwfWriter::addframe(const SwfFrame& f)
{
  const std::size_t count = static_cast<std::size_t>(width_) * height_;
  if (f.width != width_ || f.height != height_ || (f.mapped() ? f.index.size() : f.rgb.size()) != count) {
    error_ = "frame size differs from the movie's";
    return false;
  }
  const unsigned bitmap = static_cast<unsigned>(2 * frames_ + 1);
  const unsigned shape = bitmap + 1;
  if (!definebits(f, bitmap)) return false;
  defineshape(shape, bitmap);
  placeobject(shape, static_cast<unsigned>(frames_ + 1));
  showframe();
  frames_++;
  return true;
}

std::vector<std::uint8_t> SwfWriter::bytes() const
{
  std::vector<std::uint8_t> out = {'F', 'W', 'S', kSwfVersion, 0, 0, 0, 0};
  putrect(out, width_ * kTwips, height_ * kTwips);
  put16(out, static_cast<unsigned>(fps_) << 8);
  put16(out, static_cast<unsigned>(frames_));
  out.insert(out.end(), tags_.begin(), tags_.end());
  put16(out, kSwfEnd << 6);
  const std::uint32_t n = static_cast<std::uint32_t>(out.size());
  for (int i = 0; i < 4; i++) out[4 + i] = static_cast<std::uint8_t>(n >> (8 * i));
  return out;
}

}  // namespace vx
