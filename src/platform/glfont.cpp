// Label glyphs for OpenGL: Cairo draws each character into an 8-bit mask without
// antialiasing; the mask becomes a 1-bit glBitmap (rows bottom first, high bit
// leftmost, byte-aligned rows) in a display list. Drawn glyphs are kept per font, so a
// frame that makes its lists again only compiles them.
#include "platform/glfont.h"

#include <cairo.h>
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/fontmap.h"

namespace vx::gl {

namespace {

constexpr int kChars = 128;
constexpr int kMinPixels = 1;
constexpr int kMaxPixels = 400;

struct Glyph {
  int width = 0, height = 0;   // bitmap size (pixels)
  float xorig = 0, yorig = 0;  // origin of the glyph from the bitmap's lower left
  float advance = 0;           // raster position move after the glyph
  std::vector<std::uint8_t> bits;  // rows bottom first, (width + 7) / 8 bytes each
};

struct Font {
  int pixels = 0;
  int ascent = 0, descent = 0, leading = 0;
  Glyph glyphs[kChars];
};

using FontKey = std::tuple<std::string, int, bool>;

// Glyphs drawn so far, per family, size and slant.
std::map<FontKey, std::unique_ptr<Font>>& drawn()
{
  static std::map<FontKey, std::unique_ptr<Font>> fonts;
  return fonts;
}

// Fonts whose lists are alive, by list base.
std::map<int, const Font*>& made()
{
  static std::map<int, const Font*> lists;
  return lists;
}

int currentbase = 0;

void setfont(cairo_t* cr, const char* family, int pixels, bool italic)
{
  cairo_select_font_face(cr, family, italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, pixels);
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_NONE);
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_FULL);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_ON);
  cairo_set_font_options(cr, fo);
  cairo_font_options_destroy(fo);
}

// One character's mask: drawn at an origin one pixel inside a surface that holds its
// ink box, then packed into bits.
void drawglyph(cairo_scaled_font_t* font, int c, Glyph& g)
{
  const char text[2] = {static_cast<char>(c), 0};
  cairo_text_extents_t e;
  cairo_scaled_font_text_extents(font, text, &e);
  g.advance = static_cast<float>(std::lround(e.x_advance));
  if (!(e.width > 0 && e.height > 0)) return;  // a blank: advance only

  const int x0 = static_cast<int>(std::floor(e.x_bearing));
  const int y0 = static_cast<int>(std::floor(e.y_bearing));
  const int x1 = static_cast<int>(std::ceil(e.x_bearing + e.width));
  const int y1 = static_cast<int>(std::ceil(e.y_bearing + e.height));
  const int w = x1 - x0 + 2, h = y1 - y0 + 2;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* cr = cairo_create(s);
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return;
  }
  cairo_set_scaled_font(cr, font);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  const int ox = 1 - x0, oy = 1 - y0;  // the glyph origin in the surface (y down)
  cairo_move_to(cr, ox, oy);
  cairo_show_text(cr, text);
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);

  const int rowbytes = (w + 7) / 8;
  g.width = w;
  g.height = h;
  g.xorig = static_cast<float>(ox);
  g.yorig = static_cast<float>(h - oy);
  g.bits.assign(static_cast<std::size_t>(rowbytes) * h, 0);
  for (int y = 0; y < h; y++) {
    const unsigned char* src = data + static_cast<std::size_t>(y) * stride;
    std::uint8_t* dst = g.bits.data() + static_cast<std::size_t>(h - 1 - y) * rowbytes;
    for (int x = 0; x < w; x++)
      if (src[x] >= 128) dst[x >> 3] |= static_cast<std::uint8_t>(0x80 >> (x & 7));
  }
  cairo_destroy(cr);
  cairo_surface_destroy(s);
}

const Font* drawfont(const char* family, int pixels, bool italic)
{
  FontKey key{family, pixels, italic};
  auto& fonts = drawn();
  auto it = fonts.find(key);
  if (it != fonts.end()) return it->second.get();

  cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(probe);
  setfont(cr, family, pixels, italic);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
  std::unique_ptr<Font> f;
  if (cairo_status(cr) == CAIRO_STATUS_SUCCESS && cairo_scaled_font_status(font) == CAIRO_STATUS_SUCCESS) {
    f = std::make_unique<Font>();
    f->pixels = pixels;
    f->ascent = static_cast<int>(std::ceil(fe.ascent));
    f->descent = static_cast<int>(std::ceil(fe.descent));
    f->leading = std::max(0, static_cast<int>(std::lround(fe.height)) - f->ascent - f->descent);
    for (int c = 32; c < 127; c++) drawglyph(font, c, f->glyphs[c]);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(probe);
  if (!f) return nullptr;
  return (fonts[key] = std::move(f)).get();
}

}  // namespace

bool glfontmake(int base, const char* family, int pixels, bool italic)
{
  pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
  const Font* f = drawfont(family && *family ? family : qd::mapfont(nullptr), pixels, italic);
  if (!f) return false;
  glfontfree(base);
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  for (int c = 0; c < kChars; c++) {
    const Glyph& g = f->glyphs[c];
    glNewList(static_cast<GLuint>(base + c), GL_COMPILE);
    if (g.width > 0) {
      glBitmap(g.width, g.height, g.xorig, g.yorig, g.advance, 0, g.bits.data());
    } else if (g.advance != 0) {
      // A blank: one clear bit, as an empty bitmap cannot be compiled into a list.
      static const GLubyte clear = 0;
      glBitmap(1, 1, 0, 0, g.advance, 0, &clear);
    }
    glEndList();
  }
  glPopClientAttrib();
  made()[base] = f;
  return true;
}

void glfontfree(int base)
{
  auto& lists = made();
  auto it = lists.find(base);
  if (it == lists.end()) return;
  glDeleteLists(static_cast<GLuint>(base), kChars);
  lists.erase(it);
}

void glfontbase(int base)
{
  glListBase(static_cast<GLuint>(base));
  currentbase = base;
}

bool glfonthas(int base) { return made().count(base) != 0; }

int glfontpixels(int base)
{
  auto it = made().find(base);
  return it == made().end() ? 0 : it->second->pixels;
}

}  // namespace vx::gl

namespace vx {

void qdtextsize(const char* text, int& width, int& height)
{
  width = height = 0;
  auto it = gl::made().find(gl::currentbase);
  if (it == gl::made().end()) return;
  const auto* f = it->second;
  height = f->ascent + f->descent + f->leading;
  if (text == nullptr) return;
  double w = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; p++)
    if (*p < gl::kChars) w += f->glyphs[*p].advance;
  width = static_cast<int>(w);
}

}  // namespace vx
