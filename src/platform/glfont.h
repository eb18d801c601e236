// Bitmap fonts of the 3D labels: the glyphs of characters 0..127 drawn with Cairo (no
// antialiasing, full hinting) and compiled into glBitmap display lists, so the window
// canvas and the off-screen contexts show the same glyphs. Fonts are named as the
// program names them (Mac names such as "Monaco"); the font map picks the installed
// family.
//
// A label is drawn by setting the list base of its font, a raster position and calling
// the lists of its character codes; each list draws the glyph with its lower left at
// the glyph's own origin below and left of the raster position and then advances the
// raster position by the glyph's width.
#pragma once

namespace vx::gl {

// Makes lists base .. base + 127 in the current context from the font (family, size in
// pixels, italic). Characters without a glyph (controls) get lists that draw nothing
// and do not advance. The size is held to 1 .. 400 pixels. False when Cairo cannot
// draw the font (the lists are then not made).
bool glfontmake(int base, const char* family, int pixels, bool italic);

// Deletes the lists made at base (nothing when none were made there).
void glfontfree(int base);

// Sets OpenGL's list base and makes the font made there the one that qdtextsize
// measures.
void glfontbase(int base);

// Lists made at base are alive.
bool glfonthas(int base);

// Size in pixels of the font made at base (0 when none).
int glfontpixels(int base);

}  // namespace vx::gl

namespace vx {

// Width of a text and its line height (ascent + descent + leading) in pixels, in the
// font of the current list base: the width is the sum of the advances of the glyphs
// the lists draw. Both 0 when no font is made at that base.
void qdtextsize(const char* text, int& width, int& height);

}  // namespace vx
