// Label glyphs in OpenGL display lists: the glyphs the 2D drawing port draws, measured
// as the port measures them, controls drawing nothing, lists freed.
#include "platform/glfont.h"

#include <GL/gl.h>

#include <cstring>

#include <gtest/gtest.h>

#include "platform/fontmap.h"
#include "platform/qd_raster.h"
#include "platform/qd_rasterport.h"
#include "view3d/glpixels.h"

namespace vx {
namespace {

using test::GlPicture;
using test::kGlH;
using test::kGlW;

constexpr int kBase = 1000;

// A projection of one unit per pixel, window origin at the lower left.
void pixelframe()
{
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, kGlW, 0, kGlH, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glColor3ub(0, 0, 0);
}

void drawtext(const char* text, int x, int baseline)
{
  glRasterPos2i(x, kGlH - baseline);  // baseline counted from the top, as the port counts it
  glCallLists(static_cast<GLsizei>(std::strlen(text)), GL_UNSIGNED_BYTE, text);
}

TEST(GlFont, ListsDrawTheGlyphsOfTheDrawingPort)
{
  struct Case {
    const char* font;
    int size;
    bool italic;
    const char* text;
  } cases[] = {
      {"Monaco", 20, false, "Hxg8("},
      {"Times", 13, false, "(1-10)"},
      {"Times", 27, true, "a1 Wq"},
      {"Geneva", 9, false, "_ _"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.font) + " " + c.text);
    GlPicture pic;
    ASSERT_TRUE(pic.ok());
    pixelframe();
    // The context's unpack alignment stays at its default of 4: the lists must not
    // depend on it.
    ASSERT_TRUE(gl::glfontmake(kBase, qd::mapfont(c.font), c.size, c.italic));
    gl::glfontbase(kBase);
    drawtext(c.text, 7, 50);
    ASSERT_EQ(pic.finish(), static_cast<GLenum>(GL_NO_ERROR));

    qd::Raster want;
    ASSERT_TRUE(want.create(kGlW, kGlH, 32));
    qd::RasterPort port(want);
    port.textfont(c.font);
    port.textsize(c.size);
    port.textface(c.italic ? qd::faceitalic : 0);
    port.moveto(7, 50);
    port.drawstring(c.text);

    int ink = 0, wrong = 0;
    for (int y = 0; y < kGlH; y++)
      for (int x = 0; x < kGlW; x++) {
        const bool gl = pic.at(x, y) == 0x000000u, qd = want.rgb(x, y) == 0x000000u;
        ink += qd;
        wrong += gl != qd;
      }
    EXPECT_GT(ink, 4) << "the port drew no text";
    EXPECT_EQ(wrong, 0) << "pixels differing from the port's text";
    gl::glfontfree(kBase);
  }
}

TEST(GlFont, TextSizeIsThePortsMeasureOfTheCurrentFont)
{
  GlPicture pic;
  ASSERT_TRUE(pic.ok());
  ASSERT_TRUE(gl::glfontmake(1000, qd::mapfont("Times"), 24, false));
  ASSERT_TRUE(gl::glfontmake(2000, qd::mapfont("Times"), 12, true));
  qd::Raster r;
  ASSERT_TRUE(r.create(8, 8, 32));
  qd::RasterPort port(r);
  port.textfont("Times");
  struct Case {
    int base, size, face;
    const char* text;
  } cases[] = {{1000, 24, 0, "(10,-3,2)"}, {2000, 12, qd::faceitalic, "a3"}, {1000, 24, 0, ""}};
  for (const Case& c : cases) {
    gl::glfontbase(c.base);
    port.textsize(c.size);
    port.textface(c.face);
    int w = -1, h = -1;
    qdtextsize(c.text, w, h);
    const qd::FontInfo fi = port.getfontinfo();
    EXPECT_EQ(w, port.stringwidth(c.text)) << c.base << " " << c.text;
    EXPECT_EQ(h, fi.ascent + fi.descent + fi.leading) << c.base;
    GLint base = 0;
    glGetIntegerv(GL_LIST_BASE, &base);
    EXPECT_EQ(base, c.base);
  }
  // Controls draw nothing and do not advance; codes past 127 have no lists.
  gl::glfontbase(1000);
  int w1, w2, h;
  qdtextsize("AB", w1, h);
  qdtextsize("A\t\nB\xE9", w2, h);
  EXPECT_EQ(w1, w2);
  // No font at the base: nothing to measure.
  gl::glfontbase(3000);
  qdtextsize("AB", w1, h);
  EXPECT_EQ(w1, 0);
  EXPECT_EQ(h, 0);
  gl::glfontfree(1000);
  gl::glfontfree(2000);
  EXPECT_EQ(pic.finish(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(GlFont, FreeDeletesTheListsAndControlsDrawNothing)
{
  GlPicture pic;
  ASSERT_TRUE(pic.ok());
  pixelframe();
  ASSERT_TRUE(gl::glfontmake(kBase, qd::mapfont("Monaco"), 16, false));
  EXPECT_TRUE(glIsList(kBase + 'A'));
  EXPECT_TRUE(glIsList(kBase + 9));
  EXPECT_TRUE(gl::glfonthas(kBase));
  gl::glfontbase(kBase);
  drawtext("\t\r\x01", 10, 40);  // controls: no ink, and the raster position stays
  GLfloat pos[4];
  glGetFloatv(GL_CURRENT_RASTER_POSITION, pos);
  EXPECT_FLOAT_EQ(pos[0], 10);
  gl::glfontfree(kBase);
  EXPECT_FALSE(glIsList(kBase + 'A'));
  EXPECT_FALSE(gl::glfonthas(kBase));
  ASSERT_EQ(pic.finish(), static_cast<GLenum>(GL_NO_ERROR));
  int ink = 0;
  for (int y = 0; y < kGlH; y++)
    for (int x = 0; x < kGlW; x++) ink += pic.at(x, y) != 0xFFFFFFu;
  EXPECT_EQ(ink, 0);
}

}  // namespace
}  // namespace vx
