/*
 * Reads a PNG through an embedded Python script that prints one tagged line for each fact, and
 * sorts those lines by tag into a PngImage. Samples stay raw in the rows; colour is worked out
 * only when a pixel is asked for, from the image type, the depth and the palette. A script that
 * fails leaves the image empty and not ok, so callers test ok before they read pixels.
 */
#include "support/pngdecode.h"

#include <sstream>

#include "devsupport/oracle.h"

namespace vx::test {

namespace {

// Exit code 2 means a wrong signature, 3 a wrong CRC, which covers a chunk's kind and body but not
// its length. The IDAT bodies are joined before inflating because one zlib stream may run across
// several. Each row is a filter byte and stride bytes, and its filter is undone from the bytes to
// the left, above and above left, taken as 0 outside the image. For 10 one-bit pixels the stride
// is 2 and the step to the left 1 byte.
constexpr const char* kDecoder = R"PY(
import sys, zlib, struct
data = open(sys.argv[1], 'rb').read()
if data[:8] != b'\x89PNG\r\n\x1a\n':
    sys.exit(2)
pos, chunks, idat = 8, [], b''
while pos < len(data):
    n, = struct.unpack('>I', data[pos:pos + 4])
    kind = data[pos + 4:pos + 8].decode('latin-1')
    body = data[pos + 8:pos + 8 + n]
    if zlib.crc32(data[pos + 4:pos + 8 + n]) != struct.unpack('>I', data[pos + 8 + n:pos + 12 + n])[0]:
        sys.exit(3)
    chunks.append((kind, body))
    pos += 12 + n
    if kind == 'IDAT':
        idat += body
print('CHUNKS', ' '.join(k for k, _ in chunks))
for kind, body in chunks:
    if kind == 'PLTE':
        print('PLTE', ' '.join(str(b) for b in body))
    elif kind == 'pHYs':
        print('PHYS %d %d %d' % struct.unpack('>IIB', body))
    elif kind == 'sBIT':
        print('SBIT', ' '.join(str(b) for b in body))
    elif kind == 'tEXt':
        key, text = body.split(b'\0', 1)
        print('TEXT %s=%s' % (key.decode('latin-1'), text.decode('latin-1')))
w, h, depth, ctype, comp, filt, inter = struct.unpack('>IIBBBBB', dict(chunks)['IHDR'])
print('IMAGE', w, h, depth, ctype, inter)
ch = {0: 1, 2: 3, 3: 1, 6: 4}[ctype]
bpp = max(1, depth * ch // 8)
stride = (w * depth * ch + 7) // 8
raw = zlib.decompress(idat)
prev = bytearray(stride)
for y in range(h):
    f = raw[y * (stride + 1)]
    line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - bpp] if i >= bpp else 0
        b = prev[i]
        c = prev[i - bpp] if i >= bpp else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    prev = line
    if depth == 1:
        s = [(line[x >> 3] >> (7 - (x & 7))) & 1 for x in range(w)]
    else:
        s = list(line[:w * ch])
    print('ROW', ' '.join(str(v) for v in s))
)PY";

std::vector<int> ints(std::istringstream& in)
{
  std::vector<int> v;
  // Reads on from where the caller stopped, behind the tag, to the end of the line.
  for (int x; in >> x;) v.push_back(x);
  return v;
}

}  // namespace

std::uint32_t PngImage::rgb(int x, int y) const
{
  // Checked access here and below: a pixel outside the image or an index outside the palette
  // throws std::out_of_range.
  const std::vector<int>& r = rows.at(y);
  int c[3];
  if (type == 2 || type == 6) {
    // Pixel 2 of an RGBA row starts at sample 8; its fourth sample is not read.
    for (int k = 0; k < 3; k++) c[k] = r.at(channels() * x + k);
  } else if (type == 3) {
    // The sample is a palette index, three values an entry: index 5 takes values 15 to 17.
    for (int k = 0; k < 3; k++) c[k] = plte.at(3 * r.at(x) + k);
  } else {
    c[0] = c[1] = c[2] = r.at(x) * (depth == 1 ? 255 : 1);
  }
  return (static_cast<std::uint32_t>(c[0]) << 16) | (c[1] << 8) | c[2];
}

PngImage decodepng(const std::string& path)
{
  PngImage d;
  dev::Run run = dev::runpython(kDecoder, "'" + path + "'");
  if (!run.ok) return d;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream in(line);
    std::string tag;
    in >> tag;
    if (tag == "CHUNKS") {
      for (std::string c; in >> c;) d.chunks.push_back(c);
    } else if (tag == "PLTE") {
      d.plte = ints(in);
    } else if (tag == "PHYS") {
      d.phys = ints(in);
    } else if (tag == "SBIT") {
      d.sbit = ints(in);
    } else if (tag == "TEXT") {
      // Drops the tag and its space by position, since reading by words would break up a text that
      // has spaces.
      d.texts.push_back(line.substr(5));
    } else if (tag == "IMAGE") {
      in >> d.w >> d.h >> d.depth >> d.type >> d.interlace;
    } else if (tag == "ROW") {
      d.rows.push_back(ints(in));
    }
  }
  // w stays 0 when no IMAGE line came, and a row missing at the end makes the count differ from h.
  d.ok = d.w > 0 && static_cast<int>(d.rows.size()) == d.h;
  return d;
}

}  // namespace vx::test
