/*
 * Checks a picture by working out, opcode by opcode, how many bytes of data follow, and stops at
 * the first thing out of place. The walk asks for each length in turn; most come from a fixed size
 * or a length word, but a pixel copy stores no total, so its rows are stepped over one by one. A
 * length of -1 means failure, with the reason in a shared error text to which the walk adds the
 * offset. The ImageMagick reader at the end takes no part in the walk and gives a second, separate
 * reading of a picture file.
 */
#include "support/pictwalk.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "devsupport/oracle.h"

namespace vx::test {

namespace {

// A big-endian cursor over bytes it holds by reference, so the vector must outlive it. The reads
// check no bounds: callers ask has() for the whole stretch first.
class Reader {
public:
  explicit Reader(const std::vector<std::uint8_t>& d) : d_(d) {}
  bool has(size_t n) const { return at + n <= d_.size(); }
  int u8() { return d_[at++]; }
  int u16()
  {
    int v = (d_[at] << 8) | d_[at + 1];
    at += 2;
    return v;
  }
  int s16()
  {
    int v = u16();
    // Two's complement by hand: 0xFFFE reads as 65534 and becomes -2.
    return v >= 0x8000 ? v - 0x10000 : v;
  }
  std::uint32_t u32()
  {
    // The halves are read in separate statements because C++ does not fix the order of two calls
    // within one such expression, and each call moves the cursor.
    std::uint32_t v = static_cast<std::uint32_t>(u16()) << 16;
    return v | static_cast<std::uint32_t>(u16());
  }
  size_t at = 0;

private:
  const std::vector<std::uint8_t>& d_;
};

// Unpacks one PackBits row of units of unit bytes; the unpacked byte count, or -1
// when the row is malformed.
long unpackedsize(const std::uint8_t* p, size_t n, int unit)
{
  long total = 0;
  size_t k = 0;
  while (k < n) {
    // The count byte is signed: 0 to 127 means c + 1 literal units, -127 to -1 one unit repeated 1
    // - c times, and -128 nothing. With one-byte units, 02 a b c FE d unpacks to 3 + 3 = 6 bytes.
    const int c = static_cast<std::int8_t>(p[k++]);
    if (c >= 0) {
      const size_t len = static_cast<size_t>(c + 1) * unit;
      if (k + len > n) return -1;
      k += len;
      total += static_cast<long>(len);
    } else if (c != -128) {
      if (k + unit > n) return -1;
      k += unit;
      total += static_cast<long>(1 - c) * unit;
    }
  }
  return total;
}

// Length of the data of a pixel-copy opcode starting at r.at; -1 with err set when bad.
long pixelsize(const std::vector<std::uint8_t>& d, size_t start, int code, std::string& err)
{
  Reader r(d);
  r.at = start;
  if (code == 0x9A) {
    // Returning -1 with err left empty stands for data cut short; walkpict supplies that text.
    if (!r.has(4)) return -1;
    r.u32();  // baseAddr
  }
  if (!r.has(10)) return -1;
  const int rowbytes = r.u16();
  // The top bit of rowBytes marks a PixMap, whose extra fields follow the bounds; the lower 15
  // bits are the row length.
  const bool pixmap = (rowbytes & 0x8000) != 0;
  const int rb = rowbytes & 0x7FFF;
  const int top = r.s16(), left = r.s16(), bottom = r.s16(), right = r.s16();
  int packtype = 0, pixelsize = 1, cmpcount = 1;
  if (pixmap) {
    // The fields read below add up to these 36 bytes.
    if (!r.has(36)) return -1;
    r.u16();  // pmVersion
    packtype = r.u16();
    r.u32();
    r.u32();
    r.u32();
    r.u16();  // pixelType
    pixelsize = r.u16();
    cmpcount = r.u16();
    r.u16();
    r.u32();
    r.u32();
    r.u32();
  }
  if (code == 0x98 && pixmap) {
    if (!r.has(8)) return -1;
    r.u32();
    r.u16();
    // The colour table stores its last index, not its count: 255 means 256 entries, 2048 bytes.
    const int n = r.u16() + 1;
    if (!r.has(static_cast<size_t>(n) * 8)) return -1;
    r.at += static_cast<size_t>(n) * 8;
  } else if (code == 0x9A && !pixmap) {
    err = "direct pixels without a PixMap";
    return -1;
  }
  if (!r.has(18)) return -1;
  r.at += 18;  // source, destination, mode
  const int w = right - left, h = bottom - top;
  if (w <= 0 || h <= 0) {
    err = "empty bounds";
    return -1;
  }
  // Rounded up to whole bytes: 10 pixels of one bit need 2.
  const int minrb = (w * pixelsize + 7) / 8;
  if (rb < minrb || rb % 2) {
    err = "rowBytes " + std::to_string(rb) + " for " + std::to_string(w) + " pixels";
    return -1;
  }
  // The bytes a row unpacks to: 16-bit pixels pack by pixels, 32-bit ones by
  // component planes (cmpCount planes of w bytes).
  const int unit = packtype == 3 ? 2 : 1;
  // For 100 pixels of 32 bits with 3 components this is 300 bytes, although rowBytes is at least
  // 400.
  const long want = packtype == 4 ? static_cast<long>(cmpcount) * w : rb;
  for (int y = 0; y < h; y++) {
    // Rows this short, or of pack type 1, are stored as they are, without a byte count in front.
    if (rb < 8 || packtype == 1) {
      if (!r.has(static_cast<size_t>(rb))) return -1;
      r.at += static_cast<size_t>(rb);
      continue;
    }
    size_t count;
    // The count in front of a packed row takes two bytes once rowBytes exceeds 250, otherwise one.
    if (rb > 250) {
      if (!r.has(2)) return -1;
      count = static_cast<size_t>(r.u16());
    } else {
      if (!r.has(1)) return -1;
      count = static_cast<size_t>(r.u8());
    }
    if (!r.has(count)) return -1;
    const long got = unpackedsize(d.data() + r.at, count, unit);
    // Except for component planes, a row may leave out its padding as long as it covers every
    // pixel: 65 one-bit pixels in rows of 10 bytes may unpack to 9 or 10.
    if (got != want && !(packtype != 4 && got >= minrb && got <= rb)) {
      err = "row " + std::to_string(y) + " unpacks to " + std::to_string(got) + " bytes, not " + std::to_string(want);
      return -1;
    }
    r.at += count;
  }
  return static_cast<long>(r.at - start);
}

// Length of an opcode's data at start; -1 when unknown or cut short.
long oplength(const std::vector<std::uint8_t>& d, size_t start, int code, std::string& err)
{
  Reader r(d);
  r.at = start;
  auto word = [&]() -> long { return r.has(2) ? r.u16() : -1; };
  switch (code) {
  case 0x0000: case 0x001E: case 0x00FF: return 0;   // NOP, DefHilite, OpEndPic
  case 0x0004: return 1;                              // TxFace
  case 0x0003: case 0x0008: case 0x000D: case 0x0011: return 2;
  case 0x0007: return 4;                              // PnSize
  case 0x001A: case 0x001B: return 6;                 // RGBFgCol, RGBBkCol
  case 0x0009: case 0x000A: return 8;                 // PnPat, FillPat
  case 0x0020: return 8;                              // Line
  case 0x0030: case 0x0031: case 0x0032: case 0x0033: case 0x0034: return 8;  // rectangles
  case 0x0050: case 0x0051: case 0x0052: case 0x0053: case 0x0054: return 8;  // ovals
  case 0x0C00: return 24;                                                     // HeaderOp
  case 0x0001: case 0x0070: case 0x0071: case 0x0072: case 0x0073: case 0x0074:  // region, polygons
    // This length word counts itself, so it is already the whole length.
    return word();
  case 0x0028: {  // LongText: point, count, text
    if (!r.has(5)) return -1;
    r.at += 4;
    // Four bytes of point, one of count, then the text: 3 letters give 8.
    return 5 + r.u8();
  }
  case 0x002C: {  // fontName: data length, then that many bytes
    const long n = word();
    // Unlike a region's, this length word leaves itself out, hence the 2.
    return n < 0 ? -1 : 2 + n;
  }
  case 0x0098: case 0x009A: return pixelsize(d, start, code, err);
  // Without a known length the next opcode cannot be found, so the walk has to end here.
  default:
    char text[64];
    std::snprintf(text, sizeof text, "unknown opcode 0x%04X", code);
    err = text;
    return -1;
  }
}

}  // namespace

std::vector<int> PictWalk::codes() const
{
  std::vector<int> c;
  for (const PictOp& op : ops) c.push_back(op.code);
  return c;
}

// Unlike Reader, this checks bounds: an offset past the data throws std::out_of_range.
int be16(const std::vector<std::uint8_t>& d, size_t at)
{
  int v = (d.at(at) << 8) | d.at(at + 1);
  return v >= 0x8000 ? v - 0x10000 : v;
}

std::uint32_t be32(const std::vector<std::uint8_t>& d, size_t at)
{
  return (static_cast<std::uint32_t>(d.at(at)) << 24) | (static_cast<std::uint32_t>(d.at(at + 1)) << 16) |
         (static_cast<std::uint32_t>(d.at(at + 2)) << 8) | d.at(at + 3);
}

PictWalk walkpict(const std::vector<std::uint8_t>& pict)
{
  PictWalk w;
  Reader r(pict);
  // Size word, four frame words, and the version opcode with its argument: 14 bytes.
  if (!r.has(14)) {
    w.error = "too short for a picture";
    return w;
  }
  w.size = r.u16();
  w.top = r.s16();
  w.left = r.s16();
  w.bottom = r.s16();
  w.right = r.s16();
  // The || fixes the order of the two reads. The version opcode is consumed here and so does not
  // appear in ops.
  if (r.u16() != 0x0011 || r.u16() != 0x02FF) {
    w.error = "no version 2 opcode after the frame";
    return w;
  }
  for (;;) {
    if (r.at % 2) {
      w.error = "opcode at an odd offset " + std::to_string(r.at);
      return w;
    }
    if (!r.has(2)) {
      w.error = "picture ends without OpEndPic";
      return w;
    }
    PictOp op;
    op.offset = r.at;
    op.code = r.u16();
    const long len = oplength(pict, r.at, op.code, w.error);
    // The sign is tested first, since -1 cast to size_t would be a huge length.
    if (len < 0 || !r.has(static_cast<size_t>(len))) {
      if (w.error.empty()) w.error = "opcode data cut short";
      w.error += " at offset " + std::to_string(op.offset);
      return w;
    }
    op.data.assign(pict.begin() + static_cast<long>(r.at), pict.begin() + static_cast<long>(r.at) + len);
    r.at += static_cast<size_t>(len);
    // Opcodes start at even offsets: 9 bytes of data are followed by one filler byte, which
    // op.data leaves out.
    if (r.at % 2) r.at++;
    if (op.code == 0x0C00) {
      w.headerversion = be16(op.data, 0);
      // Resolutions are 16.16 fixed point: 0x00480000 gives 72.
      w.hres = be32(op.data, 4) / 65536.0;
      w.vres = be32(op.data, 8) / 65536.0;
    }
    w.ops.push_back(std::move(op));
    // op has been moved from, so the code is read from the stored copy.
    if (w.ops.back().code == 0x00FF) break;
  }
  if (r.at != pict.size()) {
    w.error = std::to_string(pict.size() - r.at) + " bytes after OpEndPic";
    return w;
  }
  // The size word holds only the low 16 bits of the length: 70000 bytes are recorded as 4464.
  if ((pict.size() & 0xFFFF) != static_cast<size_t>(w.size)) {
    w.error = "size word " + std::to_string(w.size) + " for " + std::to_string(pict.size()) + " bytes";
    return w;
  }
  // Set last, so a failed walk keeps the opcodes read so far but stays not ok.
  w.ok = true;
  return w;
}

std::vector<std::uint8_t> readbytes(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> magickrgb(const std::string& path, int& w, int& h)
{
  const auto id = dev::runcommand("/usr/bin/identify -format '%w %h' 'pict:" + path + "'");
  EXPECT_TRUE(id.ok) << "ImageMagick identify failed on " << path;
  const auto nums = dev::numbers(id.out);
  // On this return w and h keep the caller's values.
  if (nums.size() != 2) return {};
  w = static_cast<int>(nums[0]);
  h = static_cast<int>(nums[1]);
  const std::string rgb = path + ".rgb";
  // The pict: prefix sets the input format whatever the file's name, and rgb: writes bare samples
  // without a header.
  const auto run = dev::runcommand("/usr/bin/convert 'pict:" + path + "' -depth 8 'rgb:" + rgb + "'");
  EXPECT_TRUE(run.ok) << "ImageMagick convert failed on " << path;
  return readbytes(rgb);
}

}  // namespace vx::test
