/*
 * Records drawing calls as the opcodes of a version 2 QuickDraw picture instead of painting
 * pixels. The setters for clip, pen, colours and text note the wanted state in want_; a drawing
 * call then runs a sync step that compares it with have_, the state already written to the
 * picture, and writes opcodes for the differences. Coordinates go through topict, which subtracts
 * the origin, on their way into the byte buffer out_. Text is measured by a RasterPort on a small
 * raster, because later text positions depend on widths. After close, drawing calls add nothing.
 */
#include "platform/qd_pictport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "platform/qd_polyloops.h"
#include "platform/qd_raster.h"
#include "platform/qd_rasterport.h"

namespace vx::qd {

namespace {

// Opcodes of a version 2 picture (Inside Macintosh: Imaging With QuickDraw, A-22).
enum : int {
  opClip = 0x0001,
  opTxFont = 0x0003,
  opTxFace = 0x0004,
  opPnSize = 0x0007,
  opPnMode = 0x0008,
  opPnPat = 0x0009,
  opFillPat = 0x000A,
  opTxSize = 0x000D,
  opVersion = 0x0011,
  opRGBFgCol = 0x001A,
  opRGBBkCol = 0x001B,
  opDefHilite = 0x001E,
  opLine = 0x0020,
  opLongText = 0x0028,
  opFontName = 0x002C,
  opPaintRect = 0x0031,
  opEraseRect = 0x0032,
  opFrameOval = 0x0050,
  opPaintPoly = 0x0071,
  opFillPoly = 0x0074,
  opPackBitsRect = 0x0098,
  opDirectBitsRect = 0x009A,
  opEndPic = 0x00FF,
  opHeader = 0x0C00,
};

constexpr int kVersion2 = 0x02FF;     // the version opcode's argument of a version 2 picture
constexpr int kExtendedHeader = -2;   // header version of pictures opened with OpenCPicture
constexpr int kPixMapFlag = 0x8000;   // rowBytes of a PixMap, not a BitMap
constexpr int kPackedRowMin = 8;      // rows shorter than this are stored unpacked
constexpr int kByteCountMax = 250;    // rows up to this long carry a one-byte count
constexpr int kRGBDirect = 16;        // pixelType of direct pixels
constexpr int kMaxText = 255;         // characters of one LongText
constexpr std::uint32_t kFixed72 = 72u << 16;

// Picture coordinates have 16 bits. Clamping turns 40000 into 32767, where plain truncation would
// give -25536 and throw the point to the other side.
short clamp16(int v) { return static_cast<short>(std::clamp(v, -32768, 32767)); }

// 16.16 fixed point of a resolution, held to what the format can carry.
std::uint32_t fixedof(double dpi)
{
  // Written as a negated test so that a NaN also falls back to 72, along with zero and negative
  // values.
  if (!(dpi > 0)) dpi = 72;
  dpi = std::min(dpi, 32767.0);
  // The upper 16 bits are the whole part: 72 becomes 72 * 65536 = 0x00480000.
  return static_cast<std::uint32_t>(std::lround(dpi * 65536.0));
}

// Classic Macintosh font numbers of the fonts the program names.
const struct {
  const char* name;
  int id;
} kFontIds[] = {
    {"Chicago", 0}, {"Geneva", 3}, {"Monaco", 4}, {"Times", 20}, {"Helvetica", 21}, {"Courier", 22}, {"Symbol", 23},
};

// Compares without regard to case. The casts matter because tolower is undefined for negative char
// values.
bool samename(const std::string& a, const char* b)
{
  if (a.size() != std::strlen(b)) return false;
  for (size_t k = 0; k < a.size(); k++)
    if (std::tolower(static_cast<unsigned char>(a[k])) != std::tolower(static_cast<unsigned char>(b[k]))) return false;
  return true;
}

// Text bytes of a picture are Mac Roman: plain ASCII passes, anything else becomes "?".
std::string macroman(const char* text)
{
  std::string s;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; p++) {
    // Skipping these bytes gives one "?" for a two-byte character such as C3 A9, not two.
    if (*p >= 0x80 && (*p & 0xC0) == 0x80) continue;  // continuation bytes of one UTF-8 character
    // Control characters, tabs and line ends included, become "?" as well.
    s.push_back(*p < 0x80 && *p >= 0x20 ? static_cast<char>(*p) : '?');
  }
  return s;
}

// Rectangles that do not overlap give a result with right below left or bottom below top, so the
// caller has to test the size before using it.
Rect intersect(const Rect& a, const Rect& b)
{
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// Length of the run of equal units starting at i, at most limit.
int runlength(const std::uint8_t* data, int n, int unit, int i, int limit)
{
  // n, i and the result count units, not bytes; only the memory offsets are multiplied by unit.
  int r = 1;
  while (i + r < n && r < limit && std::memcmp(data + i * unit, data + (i + r) * unit, unit) == 0) r++;
  return r;
}

}  // namespace

// Appends n units of unit bytes each to out as PackBits runs, without clearing out. With unit 1,
// the bytes 5 5 5 5 7 8 become FD 05 01 07 08: a repeat of four (1 - 4 = -3 = 0xFD), then a
// literal of two (2 - 1 = 1).
void packbits(const std::uint8_t* data, int n, int unit, std::vector<std::uint8_t>& out)
{
  // At 128 the count bytes end at -127 for repeats and 127 for literals, so -128, which PackBits
  // does not use for a run, is never written.
  constexpr int kMaxRun = 128;
  int i = 0;
  while (i < n) {
    const int r = runlength(data, n, unit, i, kMaxRun);
    // Two equal units stay in a literal run, since a separate repeat would save nothing there and
    // split the literal.
    if (r >= 3) {  // a repeat run: 1 - count as a signed byte, then the unit
      out.push_back(static_cast<std::uint8_t>(1 - r));
      out.insert(out.end(), data + i * unit, data + (i + 1) * unit);
      i += r;
      continue;
    }
    // Unit i is already known not to start a run of three, so it is taken untested; that also
    // guarantees progress in each round.
    int j = i;  // a literal run up to where three equal units begin
    while (j < n && j - i < kMaxRun && (j == i || runlength(data, n, unit, j, 3) < 3)) j++;
    out.push_back(static_cast<std::uint8_t>(j - i - 1));
    out.insert(out.end(), data + i * unit, data + j * unit);
    i = j;
  }
}

// Writes the fixed head of the picture: size word, frame, version, extended header with the
// resolution twice (horizontal and vertical), and a first clip equal to the frame.
PictPort::PictPort(const Rect& frame, double dpi) : frame_(frame)
{
  measureraster_ = std::make_unique<Raster>();
  // Nothing is drawn on this raster; it exists so that measure_ has a port to hold the font
  // settings.
  measureraster_->create(8, 8, 32);
  measure_ = std::make_unique<RasterPort>(*measureraster_);
  word(0);  // picture size, set by close
  rect(frame_);
  op(opVersion);
  word(kVersion2);
  op(opHeader);
  word(kExtendedHeader);
  word(0);
  lword(fixedof(dpi));
  lword(fixedof(dpi));
  rect(frame_);
  lword(0);
  op(opDefHilite);
  op(opClip);
  // A rectangular region is its own size word plus four coordinates: 2 + 8 = 10 bytes.
  word(10);
  rect(frame_);
  // The clip above is already in the stream, so syncclip must not write the same one again.
  have_.clip = frame_;
}

PictPort::~PictPort() = default;

// Ends the picture on the first call and returns a copy of the bytes; later calls return the same
// bytes again.
std::vector<std::uint8_t> PictPort::close()
{
  if (!closed_) {
    pad();
    op(opEndPic);
    // Patched in last, when the end opcode is counted too. A picture of 70000 bytes (0x11170)
    // stores 0x1170.
    out_[0] = static_cast<std::uint8_t>((out_.size() >> 8) & 0xFF);  // the size's low 16 bits
    out_[1] = static_cast<std::uint8_t>(out_.size() & 0xFF);
    closed_ = true;
  }
  return out_;
}

// --- byte writers -------------------------------------------------------------------------

void PictPort::byte(int v) { out_.push_back(static_cast<std::uint8_t>(v & 0xFF)); }
// High byte first. Negative values come out in two's complement: -2 is written as FF FE.
void PictPort::word(int v)
{
  byte(v >> 8);
  byte(v);
}
void PictPort::lword(std::uint32_t v)
{
  word(static_cast<int>(v >> 16));
  word(static_cast<int>(v & 0xFFFF));
}
void PictPort::op(int code) { word(code); }
// Version 2 opcodes start at even offsets. Because out_ begins with the picture's first byte, its
// size gives the parity.
void PictPort::pad()
{
  if (out_.size() % 2) byte(0);
}
// Takes h before v, but the picture stores the vertical coordinate first.
void PictPort::point(int h, int v)
{
  word(clamp16(v));
  word(clamp16(h));
}
void PictPort::rect(const Rect& r)
{
  word(clamp16(r.top));
  word(clamp16(r.left));
  word(clamp16(r.bottom));
  word(clamp16(r.right));
}

// With the origin at (10, 20), the local point (15, 25) becomes (5, 5) in the picture.
Point PictPort::topict(int h, int v) const { return {h - origin_.h, v - origin_.v}; }
Rect PictPort::topict(const Rect& r) const
{
  return {r.left - origin_.h, r.top - origin_.v, r.right - origin_.h, r.bottom - origin_.v};
}

// --- state --------------------------------------------------------------------------------------

// The clip stays put in local coordinates, so a new origin moves it in the picture.
void PictPort::setorigin(int h, int v) { origin_ = {h, v}; }
// Kept in local coordinates; conversion waits for syncclip, so the origin in force at the next
// drawing call decides where it lands.
void PictPort::cliprect(const Rect& r)
{
  want_.clip = r;
  clipset_ = true;
}
void PictPort::pensize(int width, int height) { want_.pensize = {std::max(width, 0), std::max(height, 0)}; }
void PictPort::penmode(PenMode mode) { want_.mode = mode; }
void PictPort::penpat(const Pattern& pat) { want_.pat = pat; }
void PictPort::rgbforecolor(RGBColor c) { want_.fore = fore_ = c; }
void PictPort::rgbbackcolor(RGBColor c) { want_.back = c; }

// Until a clip is set the picture keeps the frame it was opened with as its clip.
void PictPort::syncclip()
{
  if (!clipset_) return;
  // Converted before the comparison, so a changed origin alone is enough to write a new clip.
  const Rect clip = topict(want_.clip);
  if (clip == have_.clip) return;
  op(opClip);
  word(10);
  rect(clip);
  have_.clip = clip;
}

void PictPort::synccolors()
{
  if (!(want_.fore == have_.fore)) {
    op(opRGBFgCol);
    word(want_.fore.red);
    word(want_.fore.green);
    word(want_.fore.blue);
    have_.fore = want_.fore;
  }
  if (!(want_.back == have_.back)) {
    op(opRGBBkCol);
    word(want_.back.red);
    word(want_.back.green);
    word(want_.back.blue);
    have_.back = want_.back;
  }
}

// Brings the picture up to date for operations drawn with the pen. Each have_ field is set
// together with its opcode; setting one without the other would make later calls skip or repeat a
// change.
void PictPort::syncpen()
{
  syncclip();
  if (!(want_.pensize == have_.pensize)) {
    op(opPnSize);
    point(want_.pensize.h, want_.pensize.v);
    have_.pensize = want_.pensize;
  }
  if (want_.mode != have_.mode) {
    op(opPnMode);
    word(static_cast<int>(want_.mode));
    have_.mode = want_.mode;
  }
  if (!(want_.pat == have_.pat)) {
    op(opPnPat);
    for (std::uint8_t b : want_.pat.bits) byte(b);
    have_.pat = want_.pat;
  }
  synccolors();
}

// --- lines and shapes -------------------------------------------------------------------------------

void PictPort::moveto(int h, int v) { pen_ = {h, v}; }

// Writes both end points, so the picture never depends on a pen position in the reader and moveto
// needs no opcode. After close the pen does not move either.
void PictPort::lineto(int h, int v)
{
  if (closed_) return;
  syncpen();
  const Point a = topict(pen_.h, pen_.v);
  const Point b = topict(h, v);
  op(opLine);
  point(a.h, a.v);
  point(b.h, b.v);
  pen_ = {h, v};
}

void PictPort::frameoval(const Rect& r)
{
  if (closed_) return;
  syncpen();
  op(opFrameOval);
  rect(topict(r));
}

void PictPort::paintrect(const Rect& r)
{
  if (closed_) return;
  syncpen();
  op(opPaintRect);
  rect(topict(r));
}

void PictPort::eraserect(const Rect& r)
{
  if (closed_) return;
  // Erasing does not use the pen, so pending changes of pen size, mode and pattern wait for a call
  // that does.
  syncclip();
  synccolors();
  op(opEraseRect);
  rect(topict(r));
}

// Writes one polygon under the given opcode. The caller has already synced the state and made sure
// there is at least one point.
void PictPort::polygon(int code, const Point* pts, int n)
{
  // A polygon's size word counts itself, the bounding box and the points.
  constexpr int kMaxPoints = (32767 - 10) / 4;
  // The limit is 32757 / 4 = 8189 points, giving a size word of 10 + 4 * 8189 = 32766, still
  // positive in 16 bits. Points beyond it are dropped.
  n = std::min(n, kMaxPoints);
  // Starts inside out, so the first point sets all four sides.
  Rect box = {32767, 32767, -32768, -32768};
  for (int k = 0; k < n; k++) {
    const Point p = topict(pts[k].h, pts[k].v);
    box = {std::min(box.left, p.h), std::min(box.top, p.v), std::max(box.right, p.h), std::max(box.bottom, p.v)};
  }
  op(code);
  // A triangle gives 10 + 4 * 3 = 22.
  word(10 + 4 * n);
  rect(box);
  for (int k = 0; k < n; k++) {
    const Point p = topict(pts[k].h, pts[k].v);
    point(p.h, p.v);
  }
}

void PictPort::paintpoly(const Point* pts, int n)
{
  if (closed_ || pts == nullptr || n < 1) return;
  syncpen();
  polygon(opPaintPoly, pts, n);
}

void PictPort::fillpoly(const Point* pts, int n, const Pattern& pat)
{
  if (closed_ || pts == nullptr || n < 1) return;
  syncclip();
  synccolors();
  // The fill pattern has an opcode of its own and is written on each call, which leaves the pen
  // pattern recorded in have_ valid.
  op(opFillPat);
  for (std::uint8_t b : pat.bits) byte(b);
  polygon(opFillPoly, pts, n);
}

void PictPort::paintpolys(const Point* pts, const int* counts, int nloops)
{
  if (closed_ || pts == nullptr || counts == nullptr || nloops < 1) return;
  const std::vector<std::vector<Point>> outlines = outlinesof(pts, counts, nloops);
  // Leaves before the sync step, so a shape without outlines adds no state opcodes either.
  if (outlines.empty()) return;
  syncpen();
  for (const std::vector<Point>& o : outlines) polygon(opPaintPoly, o.data(), static_cast<int>(o.size()));
}

void PictPort::fillpolys(const Point* pts, const int* counts, int nloops, const Pattern& pat)
{
  if (closed_ || pts == nullptr || counts == nullptr || nloops < 1) return;
  const std::vector<std::vector<Point>> outlines = outlinesof(pts, counts, nloops);
  if (outlines.empty()) return;
  syncclip();
  synccolors();
  // Written once for the whole group, since the pattern stays in force for the polygons that
  // follow.
  op(opFillPat);
  for (std::uint8_t b : pat.bits) byte(b);
  for (const std::vector<Point>& o : outlines) polygon(opFillPoly, o.data(), static_cast<int>(o.size()));
}

// --- text ------------------------------------------------------------------------------------------------

int PictPort::fontid(const std::string& name)
{
  // The classic fonts keep their fixed numbers, and their names match in either case.
  for (const auto& f : kFontIds)
    if (samename(name, f.name)) return f.id;
  constexpr int kFirstOwnId = 1024;
  // Other fonts are numbered from 1024 in order of first use, so the third gets 1026. The position
  // is the number, so entries must never be removed or reordered.
  for (size_t k = 0; k < extrafonts_.size(); k++)
    if (extrafonts_[k] == name) return kFirstOwnId + static_cast<int>(k);
  extrafonts_.push_back(name);
  return kFirstOwnId + static_cast<int>(extrafonts_.size()) - 1;
}

// The measuring port hears of a font at once, while the picture waits for synctext; stringwidth is
// therefore right before anything is drawn.
void PictPort::textfont(const char* name)
{
  want_.font = name ? name : "";
  measure_->textfont(name);
}
void PictPort::textsize(int points)
{
  want_.size = points;
  measure_->textsize(points);
}
void PictPort::textface(int face)
{
  want_.face = face;
  measure_->textface(face);
}

void PictPort::synctext()
{
  syncclip();
  synccolors();
  // fontset_ forces the font out before the first text, even when the wanted name equals the
  // initial one in have_.
  if (!fontset_ || want_.font != have_.font) {
    const int id = fontid(want_.font);
    const std::string name = macroman(want_.font.c_str()).substr(0, kMaxText);
    op(opFontName);
    // For "Monaco" this is 2 + 1 + 6 = 9. The name was cut to 255 bytes above because its length
    // has to fit one byte.
    word(3 + static_cast<int>(name.size()));  // the id, the name's length byte, the name
    word(id);
    byte(static_cast<int>(name.size()));
    for (char c : name) byte(c);
    pad();
    op(opTxFont);
    word(id);
    have_.font = want_.font;
    fontset_ = true;
  }
  if (want_.size != have_.size) {
    op(opTxSize);
    word(want_.size);
    have_.size = want_.size;
  }
  if (want_.face != have_.face) {
    op(opTxFace);
    byte(want_.face);
    // The face is a single byte, so a filler byte brings the next opcode back to an even offset.
    pad();
    have_.face = want_.face;
  }
}

void PictPort::drawstring(const char* text)
{
  if (closed_ || text == nullptr) return;
  const std::string s = macroman(text);
  if (s.empty()) return;
  synctext();
  int h = pen_.h;
  // One opcode carries at most 255 characters, so 600 characters go out as 255, 255 and 90.
  for (size_t at = 0; at < s.size(); at += kMaxText) {
    const std::string piece = s.substr(at, kMaxText);
    const Point p = topict(h, pen_.v);
    op(opLongText);
    point(p.h, p.v);
    byte(static_cast<int>(piece.size()));
    for (char c : piece) byte(c);
    pad();
    // Each piece starts where the measured width of the one before it ends, and the pen is finally
    // left after the last.
    h += measure_->stringwidth(piece.c_str());
  }
  pen_.h = h;
}

// Converts the text as drawstring does, so the width belongs to the characters that are really
// written.
int PictPort::stringwidth(const char* text) { return text ? measure_->stringwidth(macroman(text).c_str()) : 0; }
FontInfo PictPort::getfontinfo() { return measure_->getfontinfo(); }

// --- pixels ------------------------------------------------------------------------------------------------

void PictPort::copybits(const Raster& source, const Rect& src0, const Rect& dst0)
{
  if (closed_ || source.empty()) return;
  const Rect src = intersect(src0, {0, 0, source.width(), source.height()});
  const int w = src.right - src.left;
  const int h = src.bottom - src.top;
  if (w <= 0 || h <= 0) return;
  // Example of the cut below: src0 from -10 to 90 loses its first 10 columns, so a dst0 from 100
  // to 200 becomes 110 to 200 and the pixels keep their places.
  Rect dst = dst0;
  if (!(src == src0) && dst0.right - dst0.left == src0.right - src0.left &&
      dst0.bottom - dst0.top == src0.bottom - src0.top)  // same size: cut dst as src was cut
    dst = {dst0.left + src.left - src0.left, dst0.top + src.top - src0.top, dst0.left + src.right - src0.left,
           dst0.top + src.bottom - src0.top};
  syncclip();
  // Source copy takes the pixels' own colours only with a black foreground and a
  // white background; the drawing's colours are written again before the next use.
  const State keep = want_;
  want_.fore = {0, 0, 0};
  want_.back = {65535, 65535, 65535};
  synccolors();
  want_ = keep;

  const int depth = source.depth();
  const bool direct = depth == 16 || depth == 32;
  // Rows of 1 and 8 bits are rounded up to an even number of bytes: 17 pixels of 1 bit take 4
  // bytes, 5 pixels of 8 bits take 6.
  int rowbytes = 0;
  if (depth == 1)
    rowbytes = (w + 15) / 16 * 2;
  else if (depth == 8)
    rowbytes = (w + 1) / 2 * 2;
  else
    rowbytes = w * depth / 8;
  // Shorter rows are written raw, without a byte count in front, and the packType of direct pixels
  // below has to agree.
  const bool packed = rowbytes >= kPackedRowMin;

  op(direct ? opDirectBitsRect : opPackBitsRect);
  if (direct) lword(0x000000FF);  // baseAddr of direct pixels in a picture
  word(rowbytes | kPixMapFlag);
  // The bounds are the cut source rectangle, so the rows below hold just its w pixels and srcRect
  // can repeat the same numbers.
  rect(src);                       // bounds
  word(0);                         // pmVersion
  word(!direct ? 0 : !packed ? 1 : depth == 16 ? 3 : 4);  // packType: by pixels (16) or component planes (32)
  lword(0);                        // packSize
  lword(kFixed72);
  lword(kFixed72);
  word(direct ? kRGBDirect : 0);   // pixelType
  word(depth);                     // pixelSize
  word(direct ? 3 : 1);            // cmpCount
  word(depth == 16 ? 5 : direct ? 8 : depth);  // cmpSize
  lword(0);                        // planeBytes
  lword(0);                        // pmTable
  lword(0);                        // pmReserved
  if (!direct) {
    // A 1-bit raster gets a table made here, 0 white and 1 black. An 8-bit raster is read at
    // indexes 0 to 255, so its own table must have 256 entries.
    const int n = depth == 1 ? 2 : 256;
    lword(0);  // ctSeed
    word(0);   // ctFlags
    word(n - 1);
    for (int k = 0; k < n; k++) {
      const RGBColor c = depth == 1 ? (k ? RGBColor{0, 0, 0} : RGBColor{65535, 65535, 65535})
                                    : source.ctable()[static_cast<size_t>(k)];
      word(k);
      word(c.red);
      word(c.green);
      word(c.blue);
    }
  }
  rect(src);
  rect(topict(dst));
  word(0);  // srcCopy

  std::vector<std::uint8_t> row(static_cast<size_t>(rowbytes));
  std::vector<std::uint8_t> packedrow;
  for (int y = src.top; y < src.bottom; y++) {
    // Needed for each row: 1-bit pixels are only ORed in, and filler bytes are never assigned.
    std::fill(row.begin(), row.end(), 0);
    const std::uint8_t* p = source.row(y);
    for (int x = 0; x < w; x++) {
      const int sx = src.left + x;
      switch (depth) {
      case 1:
        // Moves each bit to its new place in the row: with src.left = 3, bit 4 of the first source
        // byte becomes the top bit of the first output byte.
        if ((p[sx / 8] >> (7 - sx % 8)) & 1) row[static_cast<size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        break;
      case 8: row[static_cast<size_t>(x)] = p[sx]; break;
      case 16: {
        std::uint16_t v;
        std::memcpy(&v, p + 2 * sx, 2);
        // Splits the native word into high byte first, whatever the machine's order, and clears
        // the unused top bit.
        row[static_cast<size_t>(2 * x)] = static_cast<std::uint8_t>((v >> 8) & 0x7F);
        row[static_cast<size_t>(2 * x + 1)] = static_cast<std::uint8_t>(v & 0xFF);
        break;
      }
      default: {
        std::uint32_t v;
        std::memcpy(&v, p + 4 * sx, 4);
        // With w = 10 the reds fill bytes 0 to 9, the greens 10 to 19 and the blues 20 to 29; the
        // last 10 of the 40 bytes stay out of the packing.
        if (packed) {  // planes: all reds, all greens, all blues
          row[static_cast<size_t>(x)] = static_cast<std::uint8_t>(v >> 16);
          row[static_cast<size_t>(w + x)] = static_cast<std::uint8_t>(v >> 8);
          row[static_cast<size_t>(2 * w + x)] = static_cast<std::uint8_t>(v);
        } else {  // unpacked: x, red, green, blue
          row[static_cast<size_t>(4 * x + 1)] = static_cast<std::uint8_t>(v >> 16);
          row[static_cast<size_t>(4 * x + 2)] = static_cast<std::uint8_t>(v >> 8);
          row[static_cast<size_t>(4 * x + 3)] = static_cast<std::uint8_t>(v);
        }
        break;
      }
      }
    }
    if (!packed) {
      out_.insert(out_.end(), row.begin(), row.end());
      continue;
    }
    packedrow.clear();
    // 16-bit rows are packed in units of whole pixels, so a run repeats a colour and not a single
    // byte.
    if (depth == 16)
      packbits(row.data(), w, 2, packedrow);
    else if (depth == 32)
      packbits(row.data(), 3 * w, 1, packedrow);
    else
      packbits(row.data(), rowbytes, 1, packedrow);
    // The width of the count follows from the unpacked rowbytes, which a reader knows in advance,
    // and not from the packed length.
    if (rowbytes > kByteCountMax)
      word(static_cast<int>(packedrow.size()));
    else
      byte(static_cast<int>(packedrow.size()));
    out_.insert(out_.end(), packedrow.begin(), packedrow.end());
  }
  // Packed rows may have odd lengths and follow each other without gaps; only the end of the
  // opcode's data is evened out.
  pad();
}

}  // namespace vx::qd
